// What the shell tests share: a temporary application folder, the window's
// process end replaced, the service seams put back, and a driver for
// modal dialogs (the test answers them, nobody waits for a person).
#ifndef SHELL_FIXTURE_H
#define SHELL_FIXTURE_H

#include "mainwindow.h"
#include "shell_services.h"
#include "ui_warning_class.h"
#include "warning_class.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QDialog>
#include <functional>
#include <memory>

struct app_folder
{
    QTemporaryDir dir;
    app_folder()
    {
        QDir(dir.path()).mkdir("config");
        QDir(dir.path()).mkdir("temp");
        qputenv("TERVAN_APP_DIR", dir.path().toLocal8Bit());
    }
};

// Counts the window's attempts to end the process instead of ending it.
struct process_end_counter
{
    int calls = 0;
    process_end_counter()
    {
        MainWindow::end_process = [this](int) { ++calls; };
    }
};

// Puts every service seam back to its default when the test is done.
struct services_restorer
{
    ~services_restorer() { services() = default_shell_services(); }
};

// Calls `act` with the modal dialog as soon as one is up (polled from the
// event loop that the dialog's own exec() runs). `seen` counts the dialogs.
class modal_driver : public QObject
{
public:
    std::function<void(QWidget *)> act;
    int seen = 0;

    explicit modal_driver(std::function<void(QWidget *)> a) : act(std::move(a))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) {
                last = nullptr;  // the next dialog may be the same object
                return;
            }
            if (modal == last)
                return;
            last = modal;
            if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                // the same dialog may come up again right after it closes
                auto once = std::make_shared<QMetaObject::Connection>();
                *once = QObject::connect(dialog, &QDialog::finished, this, [this, once] {
                    last = nullptr;
                    QObject::disconnect(*once);
                });
            }
            ++seen;
            act(modal);
        });
        timer.start();
    }
private:
    QTimer timer;
    QPointer<QWidget> last;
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
