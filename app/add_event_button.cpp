/*
 * Builds an 81 by 82 widget holding one borderless tool button that only its style-sheet images
 * draw, and turns the button's click into the pressed() signal. set_position places the widget at
 * a fixed offset from a given point.
 */
#include "add_event_button.h"

#include <QToolButton>

add_event_button::add_event_button(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("add_event_button"));
    resize(81, 82);
    toolButton_add_event = new QToolButton(this);
    toolButton_add_event->setObjectName(QStringLiteral("toolButton_add_event"));
    toolButton_add_event->setGeometry(QRect(0, 0, 81, 82));
    toolButton_add_event->setCursor(QCursor(Qt::PointingHandCursor));
    toolButton_add_event->setStyleSheet(QStringLiteral(
        "#toolButton_add_event{\nbackground: none;\nborder: none;\nbackground-repeat: none;\n"
        "background-image: url(:/debug/image/debug/images/add_event.png);\n}\n"
        "#toolButton_add_event:hover{\nbackground-image: url(:/debug/image/debug/images/add_event_hover.png);\n}\n"
        "QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt \"Arial\";\n}"));
    toolButton_add_event->setIconSize(QSize(500, 500));
    toolButton_add_event->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolButton_add_event->setArrowType(Qt::NoArrow);
    setWindowTitle(tr("Form"));
    toolButton_add_event->setToolTip(tr("<html><head/><body><p><span style=\" font-size:10pt;\">"
                                        "Добавить новое событие</span></p></body></html>"));
    toolButton_add_event->setText(QString());
    // The button's clicked signal reaches on_toolButton_add_event_clicked only through the object
    // name set above, so renaming either the button or the slot silently breaks the link.
    QMetaObject::connectSlotsByName(this);
}

void add_event_button::set_position(int x, int y)
{
    move(position_for(x, y));
}

QPoint add_event_button::position_for(int x, int y)
{
    // Example: a caption at (100, 20) puts the button at (490, 650).
    return QPoint(x + 390, y + 630);
}

void add_event_button::on_toolButton_add_event_clicked()
{
    emit pressed();
}
