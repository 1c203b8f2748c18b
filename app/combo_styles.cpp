#include "combo_styles.h"

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QScrollBar>
#include <QSize>

namespace {

const char arrow[] = "url(:/debug/image/debug/images/arrow_down_for_combobox.png)";

QString all_rule(const char *font, const char *background)
{
    return QStringLiteral("*{\nbackground: none;\nborder-radius: 2px;\nbackground-repeat: none;\nfont: %1 \"Arial\";\n"
                          "color: rgb(0, 0, 0);\nselection-background-color: rgb(114, 173, 224);\n"
                          "background-color: %2;\n}\n")
        .arg(QLatin1String(font), QLatin1String(background));
}

QString build(combo_style style)
{
    const bool grey = style == combo_style::grey;
    QString s = grey ? all_rule("75 13pt", "rgb(226, 226, 226)") : all_rule("13pt", "rgb(255, 255, 255)");
    s += grey ? QStringLiteral("QComboBox:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(245, 245, 245);\n}\n")
              : QStringLiteral("QComboBox:disabled{\ncolor: rgb(204, 204, 204);\n}\n");
    s += QStringLiteral("QComboBox:on{\nborder-bottom-left-radius: 0px;\nborder-bottom-right-radius: 0px;\n}\n"
                        "QComboBox:off{\nborder: none;\n}\n"
                        "QComboBox QAbstractItemView{\nborder-bottom-right-radius: 2px;\nborder-bottom-left-radius: 2px;\n"
                        "background: white;\nborder: 1px solid gray;\nborder-color: rgb(207, 207, 207);\n}\n");
    s += QStringLiteral("QComboBox::down-arrow{\nimage: %1;\n}\n").arg(QLatin1String(arrow));
    s += grey ? QStringLiteral("QComboBox::drop-down{\nborder: none;\nbackground-color: rgb(255, 255, 255);\n}\n")
              : QStringLiteral("QComboBox::drop-down{\nborder: none;\n}\n");
    if (!grey)
        s += QStringLiteral("QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt \"Arial\";\nbackground-color: rgb(255, 255, 255);\n"
                            "border-style: solid;\nborder-width: 1px;\n}\n");
    // The small style repeats the white rule with the smaller font.
    if (style == combo_style::white_small)
        s += all_rule("11pt", "rgb(255, 255, 255)");
    return s;
}

} // namespace

QString combo_style_sheet(combo_style style)
{
    static const QString sheets[] = {build(combo_style::grey), build(combo_style::white),
                                     build(combo_style::white_small)};
    return sheets[static_cast<int>(style)];
}

QString combo_scroll_bar_style()
{
    return QStringLiteral("QScrollBar:vertical{\nbackground: white;\nwidth: 5px;\n}\n"
                          "QScrollBar::handle:vertical{\nbackground: rgb(214, 212, 211);\nmin-height: 20px;\n}");
}

void style_combo(QComboBox *combo, combo_style style, int rows, bool thin_scroll_bar)
{
    const QString sheet = combo_style_sheet(style);
    if (combo->styleSheet() != sheet)
        combo->setStyleSheet(sheet);
    QWidget *popup = combo->view()->window();
    const Qt::WindowFlags flags = Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    if (popup->windowFlags() != flags)
        popup->setWindowFlags(flags);
    QAbstractItemModel *model = combo->model();
    for (int r = 0; r < rows && r < model->rowCount(); ++r)
        model->setData(model->index(r, combo->modelColumn()), QSize(30, 30), Qt::SizeHintRole);
    if (thin_scroll_bar)
        combo->view()->verticalScrollBar()->setStyleSheet(combo_scroll_bar_style());
}

void disable_combo_item(QComboBox *combo, int index)
{
    if (index < 0 || index >= combo->count())
        return;
    // The standard item model keeps an item's flags under UserRole - 1.
    combo->setItemData(index, 0, Qt::UserRole - 1);
    combo->setItemData(index, QColor(207, 207, 207), Qt::ForegroundRole);
}
