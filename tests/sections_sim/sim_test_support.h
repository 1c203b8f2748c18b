// What the SIM and operator profile tests share: a known profiles file, and
// reading and answering the message dialog from a modal driver.
#ifndef SIM_TEST_SUPPORT_H
#define SIM_TEST_SUPPORT_H

#include "add_operator_class.h"
#include "ui_add_operator_class.h"
#include "ui_warning_class.h"
#include "warning_class.h"
#include "window_fixture.h"

#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QTimer>
#include <QToolButton>
#include <functional>

// Profiles 1 to 5; Echo carries Delta's credentials again.
inline QByteArray test_profiles()
{
    return "operator:Alpha;user:alpha_u;password:alpha_pw;apn:alpha.apn;\n"
           "operator:Beta;user:no login;password:beta_pw;apn:beta.apn;\n"
           "operator:Gamma;user:;password:;apn:gamma.apn;\n"
           "operator:Delta;user:d_u;password:d_pw;apn:delta.apn;\n"
           "operator:Echo;user:d_u;password:d_pw;apn:delta.apn;\n";
}

inline bool write_bytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray read_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A message as "title: text" (page 0 shows the information title).
inline QString message_text(warning_class *m)
{
    switch (m->ui->stackedWidget_warning->currentIndex()) {
    case 0:
        return m->ui->label_info_header_text->text() + ": " + m->ui->label_info_text->text();
    case 1:
        return m->ui->label_dialog_header_text->text() + ": " + m->ui->label_question_text->text();
    default:
        return m->ui->label_dialog_2_header_text->text() + ": " + m->ui->label_question_2_text->text();
    }
}

inline void answer_message(warning_class *m, bool yes)
{
    switch (m->ui->stackedWidget_warning->currentIndex()) {
    case 0:
        m->ui->pushButton_ok->click();
        break;
    case 1:
        (yes ? m->ui->pushButton_dialog_yes : m->ui->pushButton_dialog_no)->click();
        break;
    default:
        (yes ? m->ui->pushButton_dialog_2_yes : m->ui->pushButton_dialog_2_no)->click();
        break;
    }
}

// Acts on the operator dialog from a fresh turn of its event loop: the
// driver's timer does not fire again while it is inside its own callback,
// and the dialog's messages need it.
inline void later(add_operator_class *d, std::function<void()> act)
{
    QTimer::singleShot(0, d, std::move(act));
}

// Fills the add page and presses ADD.
inline void add_on_page(add_operator_class *d, const QString &name, const QString &user, const QString &password,
                        const QString &apn)
{
    d->ui->lineEdit_operator_add->setText(name);
    d->ui->lineEdit_user_add->setText(user);
    d->ui->lineEdit_password_add->setText(password);
    d->ui->lineEdit_apn_add->setText(apn);
    d->ui->toolButton_operator_add->click();
}

#endif
