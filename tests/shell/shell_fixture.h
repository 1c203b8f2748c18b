// What the shell tests add to the window fixture: the service seams put
// back, and the message dialog read and answered as its user would.
#ifndef SHELL_FIXTURE_H
#define SHELL_FIXTURE_H

#include "shell_services.h"
#include "ui_warning_class.h"
#include "warning_class.h"
#include "window_fixture.h"

// Puts every service seam back to its default when the test is done.
struct services_restorer
{
    ~services_restorer() { services() = default_shell_services(); }
};

// What a message dialog showed when it came up.
struct shown_message
{
    int page = -1;     // stackedWidget_warning
    int picture = -1;  // stackedWidget_pictures on the information page
    QString title;
    QString text;
};

inline shown_message read_message(QWidget *dialog)
{
    shown_message m;
    auto *w = qobject_cast<warning_class *>(dialog);
    if (!w)
        return m;
    m.page = w->ui->stackedWidget_warning->currentIndex();
    m.picture = w->ui->stackedWidget_pictures->currentIndex();
    if (m.page == 0) {
        m.title = w->ui->label_info_header_text->text();
        m.text = w->ui->label_info_text->text();
    } else if (m.page == 1) {
        m.title = w->ui->label_dialog_header_text->text();
        m.text = w->ui->label_question_text->text();
    } else {
        m.title = w->ui->label_dialog_2_header_text->text();
        m.text = w->ui->label_question_2_text->text();
    }
    return m;
}

// Closes a message dialog the way its user would: OK, or YES / NO.
inline void answer_message(QWidget *dialog, bool yes)
{
    auto *w = qobject_cast<warning_class *>(dialog);
    if (!w)
        return;
    switch (w->ui->stackedWidget_warning->currentIndex()) {
    case 0:
        w->ui->pushButton_ok->click();
        break;
    case 1:
        (yes ? w->ui->pushButton_dialog_yes : w->ui->pushButton_dialog_no)->click();
        break;
    default:
        (yes ? w->ui->pushButton_dialog_2_yes : w->ui->pushButton_dialog_2_no)->click();
        break;
    }
}

#endif
