// The application-wide event filter and the dragging of the frameless
// window by its title strip.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

namespace {

// A fixed leading '+' followed by 19 digit positions.
const QString phone_mask = QStringLiteral("+9999999999999999999;");

bool is_key_input(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride
        || type == QEvent::Shortcut || type == QEvent::InputMethod;
}

} // namespace

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();

    // Wheel events are swallowed on every combo box, so scrolling the page never changes a list's
    // value; wheel events on other widgets go on.
    if (type == QEvent::Wheel)
        return qobject_cast<QComboBox *>(watched) != nullptr;

    // After the close handler has run the form is gone.
    if (!ui)
        return QMainWindow::eventFilter(watched, event);

    // While the window is locked, closing it is refused and key input to any widget inside it is
    // eaten.
    if (!window_movable) {
        if (type == QEvent::Close && watched == this) {
            event->ignore();
            return true;
        }
        if (is_key_input(type) && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this)
            return true;
    }

    // In hint mode tool tips show everywhere; otherwise only the hint switch keeps its own.
    if (type == QEvent::ToolTip) {
        if (ui->pushButton_switch_hint->isChecked())
            return false;
        return watched != ui->pushButton_switch_hint;
    }

    // The two warning labels are visible only while the attempt interval spin box has focus.
    if (watched == ui->spinBox_connect_attempt_interval) {
        if (type == QEvent::FocusIn) {
            ui->label_connect_attempt_interval_warning_1->setVisible(true);
            ui->label_connect_attempt_interval_warning_2->setVisible(true);
        } else if (type == QEvent::FocusOut) {
            ui->label_connect_attempt_interval_warning_1->setVisible(false);
            ui->label_connect_attempt_interval_warning_2->setVisible(false);
        }
        return QMainWindow::eventFilter(watched, event);
    }

    // A locked window snaps back to saved_position after every move.
    if (type == QEvent::Move && !window_movable)
        move(saved_position);

    // The title strip only records whether it is pressed; mouseMoveEvent does the dragging.
    if (watched == ui->label_toolBar) {
        if (type == QEvent::MouseButtonPress)
            title_bar_pressed = true;
        else if (type == QEvent::MouseButtonRelease)
            title_bar_pressed = false;
        return QMainWindow::eventFilter(watched, event);
    }

    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && qobject_cast<QLineEdit *>(watched)) {
        auto *field = static_cast<QLineEdit *>(watched);
        const auto &phones = ui->lineEdit_phone_number;
        // Only a phone field that is empty or holds one character changes. On focus it gains the
        // mask, left alignment and a cursor after the '+'; on leaving, the mask goes and the text
        // is centred. A field holding a number keeps its state.
        if (std::find(phones.begin(), phones.end(), field) != phones.end() && field->text().size() <= 1) {
            if (type == QEvent::FocusIn) {
                field->setAlignment(Qt::AlignLeft);
                field->setInputMask(phone_mask);
                field->setCursorPosition(1);
            } else {
                field->setInputMask(QString());
                field->setAlignment(Qt::AlignHCenter);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Storing the offset from the window's corner keeps the grabbed point under the cursor
        // while dragging.
        drag_offset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The window moves only while a title-strip press is active and the left button is held;
    // presses elsewhere set drag_offset but move nothing.
    if (title_bar_pressed && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - drag_offset);
        event->accept();
    }
}
