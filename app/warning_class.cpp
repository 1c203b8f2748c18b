/*
 * Runs the modal message box. show_message picks one of three pages of the stacked widget and a
 * picture, fills in the title and text, and sizes the dialog. It then blocks in exec until a
 * button, the close button or Return closes the dialog. The constructor records the designed size,
 * text rectangle and OK position, so every later resize starts from the design. answer is reset to
 * false before each run and is set to true only by the two YES buttons.
 */
#include "warning_class.h"

#include "ui_warning_class.h"

#include <QKeyEvent>

warning_class::warning_class(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    ui = new Ui_warning_class;
    ui->setupUi(this);
    // Captured before any message is shown, so fit_info_text always measures against the designed
    // layout and never against an earlier enlargement.
    design_size = size();
    info_text_design = ui->label_info_text->geometry();
    ok_design = ui->pushButton_ok->pos();
    installEventFilter(this);
}

warning_class::~warning_class()
{
    delete ui;
}

int warning_class::show_message(int mode, const QString &title, const QString &text)
{
    ui->stackedWidget_warning->setCurrentIndex(0);
    switch (mode) {
    case 0:
        ui->stackedWidget_pictures->setCurrentIndex(1);
        ui->label_info_header_text->setText(tr("Error"));
        ui->label_info_text->setText(text);
        break;
    case 1:
        ui->stackedWidget_pictures->setCurrentIndex(0);
        ui->label_info_header_text->setText(title);
        ui->label_info_text->setText(text);
        break;
    case 2:
    case 3:
        ui->stackedWidget_warning->setCurrentIndex(1);
        ui->stackedWidget_pictures_2->setCurrentIndex(mode == 2 ? 1 : 0);
        ui->label_dialog_header_text->setText(title);
        ui->label_question_text->setText(text);
        break;
    case 4:
        ui->stackedWidget_warning->setCurrentIndex(2);
        ui->label_dialog_2_header_text->setText(title);
        ui->label_question_2_text->setText(text);
        break;
    default:
        // the information page keeps what the last message left on it
        break;
    }
    // Only the information page can grow; the question pages get an extra of 0, which also shrinks
    // a dialog that an earlier long message enlarged.
    fit_info_text(ui->stackedWidget_warning->currentIndex() == 0);
    answer = false;
    return exec();
}

void warning_class::fit_info_text(bool info_page)
{
    // Example: a text needing 90 px in a 60 px rectangle gives extra 30, and the label, the OK
    // button and the dialog all grow or move down by 30. A text that fits gives 0.
    const int extra = info_page ? qMax(0, ui->label_info_text->sizeHint().height() - info_text_design.height()) : 0;
    ui->label_info_text->setGeometry(info_text_design.adjusted(0, 0, 0, extra));
    ui->pushButton_ok->move(ok_design + QPoint(0, extra));
    const QSize size(design_size.width(), design_size.height() + extra);
    ui->stackedWidget_warning->resize(size);
    resize(size);
}

void warning_class::retranslate()
{
    ui->retranslateUi(this);
}

bool warning_class::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the dialog itself, so this sees key presses that reach the
    // dialog.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return never means yes: the answer stays false
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void warning_class::on_pushButton_ok_clicked()
{
    close();
}

void warning_class::on_toolButton_close_info_window_clicked()
{
    close();
}

void warning_class::on_pushButton_dialog_no_clicked()
{
    answer = false;
    close();
}

void warning_class::on_pushButton_dialog_yes_clicked()
{
    // The only path, with its twin on the second question page, that leaves answer true after exec
    // returns.
    answer = true;
    close();
}

void warning_class::on_pushButton_dialog_2_yes_clicked()
{
    answer = true;
    close();
}

void warning_class::on_pushButton_dialog_2_no_clicked()
{
    answer = false;
    close();
}
