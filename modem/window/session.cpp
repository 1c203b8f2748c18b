// The modem session: the device search on its timer, the login with the
// password dialog, the identity and clock of the modem, and its presence.
#include "mainwindow.h"

#include "access_passwords.h"
#include "at_link.h"
#include "port_enumeration.h"
#include "serial_port.h"
#include "service_mode_access.h"
#include "shell_services.h"
#include "session_text.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"

#include <QDateTime>
#include <QTimer>

namespace {

// The answer of a direct exchange as text: UTF-8 up to its first NUL.
QString answer_text(const QByteArray &answer)
{
    const int nul = answer.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? answer : answer.left(nul));
}

} // namespace

void MainWindow::timeout_search_device_timer()
{
    // A tick can fall into the waits of another one. It only runs there
    // while the password dialog is up: its presence check is what ends the
    // password loop when the modem goes away.
    if (search_tick_running && !password_dialog_open)
        return;
    const bool outermost = !search_tick_running;
    search_tick_running = true;

    block_port_signals(true);
    show_connection_state(connected);
    if (connected) {
        ui->pushButton_read_settings->setEnabled(true);
        ui->pushButton_write_settings->setEnabled(true);
        ui->toolButton_read_logs_from_modem->setEnabled(true);
        ui->pushButton_read_settings->setToolTip(tr("Read settings from modem"));
        ui->pushButton_write_settings->setToolTip(tr("Write settings to modem"));
        search_device_timer->start(500);
        check_device_present();
    } else {
        ui->pushButton_read_settings->setToolTip(tr("Read settings from modem\n(Modem is not connected)"));
        ui->pushButton_write_settings->setToolTip(tr("Write settings to modem\n(Modem is not connected)"));
        ui->pushButton_write_settings->setChecked(false);
        snapshot_saved = false;
        if (search_device()) {
            switch (send_access_password()) {
            case session_text::login_outcome::accepted:
                read_device_info();
                break;
            case session_text::login_outcome::unanswered:
                let_go_of_unanswering_modem();
                break;
            default:
                run_password_loop();
            }
        }
        search_device_timer->start(1000);
    }
    block_port_signals(false);

    if (outermost)
        search_tick_running = false;
}

bool MainWindow::search_device()
{
    const QList<port_entry> ports = ports_seen.ports();
    // Unplugged: a modem plugged in there again is a new one.
    if (!silent_login_port.isEmpty() && !port_listed(ports, silent_login_port))
        silent_login_port.clear();
    if (ports.isEmpty())
        return false;
    connected = false;
    // Only candidates are opened: nothing is ever written to another port.
    for (const port_entry &candidate : modem_candidates(ports)) {
        if (probe_port(candidate.open_name))
            return true;
    }
    return false;
}

bool MainWindow::probe_port(const QString &name)
{
    block_port_signals(true);
    port_name = name;
    if (!open_port(name))
        return false;
    const QByteArray answer = direct_exchange(QByteArrayLiteral("at$kvl_name?\r"), 100, true);
    block_port_signals(false);
    if (!answer.contains("^KVL_NAME:")) {
        connected = false;
        close_port();
        return false;
    }
    ui->lineEdit_device_name->setText(session_text::tag_value(answer, "^KVL_NAME:"));
    connected = true;
    // A new modem (or the same one restarted) has its radio on until it
    // says otherwise: the signal poll must not stay held from before.
    gsm_on = true;
    search_device_timer->start(500);
    return true;
}

void MainWindow::check_device_present()
{
    if (!connected)
        return;
    // A device that vanished under the open port has closed it already.
    // The port itself is asked first; the whole list only when that says
    // it is gone.
    if (port->is_open()) {
        if (port_present(port_name))
            return;
        ports_seen.forget();
        if (port_listed(ports_seen.ports(), port_name))
            return;
    }
    drop_lost_modem();
}

void MainWindow::drop_lost_modem()
{
    close_port();
    if (port->is_open())
        port->close();
    port_open = 0;
    append_log_detached(QStringLiteral("Waiting for modem connection...\n \n"));
    const QString none = QStringLiteral("-");
    ui->lineEdit_device_name->setText(none);
    ui->lineEdit_hard_version->setText(none);
    ui->lineEdit_soft_version->setText(none);
    ui->lineEdit_imei->setText(none);
    ui->label_current_csq->setText(QStringLiteral("0%"));
    ui->pushButton_read_settings->setEnabled(false);
    ui->pushButton_write_settings->setEnabled(false);
    ui->toolButton_read_logs_from_modem->setEnabled(false);
    connected = false;
    logged_in = false;
    // Nobody to log in to any more: the password question goes away.
    if (password_dialog_open)
        service_mode_dialog->reject();
}

session_text::login_outcome MainWindow::send_access_password()
{
    using session_text::login_outcome;
    // Blocked until the end of the search tick: the answer is read here.
    block_port_signals(true);
    // Only a port that answered the name query hears the password.
    if (!connected || !port->is_open())
        return login_outcome::not_sent;
    const QByteArray password = service_password.isEmpty() ? default_access_password() : service_password;
    const QByteArray command = "at$kvl_pwd=" + password + '\r';
    // A line end in the password would put a second command on the link.
    if (!at_link::is_safe_value(QString::fromUtf8(password))) {
        note_not_sent(command);
        return login_outcome::not_sent;
    }
    const QByteArray answer = direct_exchange(command, 300, true);
    const login_outcome outcome = session_text::judge_login(answer, command);
    // In a batch the login counts like any other exchange; its refusal is
    // reported on its own.
    note_answer(outcome != login_outcome::unanswered, false, command);
    if (outcome != login_outcome::unanswered)
        silent_login_port.clear();
    return outcome;
}

// The modem answered its name but not the login: it is not taken, so the
// next tick probes it again. Silence says nothing about the password.
void MainWindow::let_go_of_unanswering_modem()
{
    connected = false;
    close_port();
    // Probed again on every tick: said once for this plug, not every second.
    if (silent_login_port != port_name) {
        silent_login_port = port_name;
        append_log_detached(
            QStringLiteral("The modem on %1 did not answer the login within 300 ms; it is probed again\n").arg(port_name));
    }
}

void MainWindow::run_password_loop()
{
    while (connected) {
        overlay->set_shadow_mode(x(), y());
        overlay->show();
        password_dialog_open = true;
        service_mode_dialog->exec();
        password_dialog_open = false;
        if (!connected)
            break;
        service_password = service_mode_dialog->password;
        const session_text::login_outcome outcome = send_access_password();
        if (outcome == session_text::login_outcome::accepted) {
            overlay->close();
            read_device_info();
            return;
        }
        if (outcome == session_text::login_outcome::unanswered)
            let_go_of_unanswering_modem();
        if (!connected)
            break;
        overlay->set_shadow_mode(x(), y());
        overlay->show();
        warning_dialog->show_message(0, QString(), tr("WARNING:\nWrong service mode password"));
        overlay->close();
    }
    overlay->close();
}

void MainWindow::read_device_info()
{
    detach_live_log();
    csq_timer->stop();
    debug_output_off();
    query_imei();
    query_hard_version();
    // Without its hardware answer the modem is not taken: the port is
    // closed and the next tick probes again.
    if (connected) {
        query_soft_version();
        query_modem_time();
        query_build();
        debug_output_on();
    }
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(5000);
    if (port_activity_holds == 0)
        attach_live_log();
    logged_in = connected;
}

void MainWindow::query_imei()
{
    const QByteArray answer = direct_exchange(QByteArrayLiteral("at$kvl_imei?\r"), 200, true);
    append_log(answer_text(answer));
    if (answer.contains("^KVL_IMEI:"))
        ui->lineEdit_imei->setText(session_text::tag_value(answer, "^KVL_IMEI:"));
}

void MainWindow::query_hard_version()
{
    const QByteArray answer = direct_exchange(QByteArrayLiteral("at$kvl_hard?\r"), 200, false);
    append_log(answer_text(answer));
    if (answer.contains("^KVL_HARD:")) {
        ui->lineEdit_hard_version->setText(session_text::tag_value(answer, "^KVL_HARD:"));
        return;
    }
    connected = false;
    close_port();
}

void MainWindow::query_soft_version()
{
    const QByteArray answer = direct_exchange(QByteArrayLiteral("at$kvl_soft?\r"), 200, false);
    append_log(answer_text(answer));
    if (answer.contains("^KVL_SOFT:"))
        ui->lineEdit_soft_version->setText(session_text::tag_value(answer, "^KVL_SOFT:"));
}

void MainWindow::query_modem_time()
{
    const QByteArray answer = direct_exchange(QByteArrayLiteral("at$rtc_set?\r"), 200, true);
    append_log(answer_text(answer));
    if (!answer.contains("^RTC_SET:"))
        return;
    QDate date;
    QTime time;
    if (!session_text::parse_modem_clock(session_text::tag_value(answer, "^RTC_SET:"), &date, &time)) {
        append_log(QStringLiteral("Modem clock not understood"));
        return;
    }
    ui->dateTimeEdit_current_date->setDate(date);
    ui->timeEdit_current_time_hh->setTime(time);
    ui->timeEdit_current_time_mm->setTime(time);
}

void MainWindow::query_build()
{
    const QByteArray answer = direct_exchange(QByteArrayLiteral("at$kvl_build?\r"), 200, true);
    append_log(answer_text(answer));
}

void MainWindow::show_connection_state(bool is_connected)
{
    if (is_connected) {
        for (QWidget *w : {static_cast<QWidget *>(ui->groupBox_update_firmware),
                           static_cast<QWidget *>(ui->pushButton_write_settings),
                           static_cast<QWidget *>(ui->pushButton_read_settings),
                           static_cast<QWidget *>(ui->toolButton_read_logs_from_modem)})
            w->setCursor(Qt::PointingHandCursor);
        ui->toolButton_update_firmware->setEnabled(true);
    } else {
        ui->groupBox_update_firmware->setCursor(Qt::ArrowCursor);
        ui->toolButton_update_firmware->setEnabled(false);
    }
}

void MainWindow::timeout_update_time()
{
    update_time_timer->start(60000);
    QDate date = ui->dateTimeEdit_current_date->date();
    QTime time(ui->timeEdit_current_time_hh->time().hour(), ui->timeEdit_current_time_mm->time().minute());
    session_text::advance_minute(&date, &time);
    ui->timeEdit_current_time_hh->setTime(time);
    ui->timeEdit_current_time_mm->setTime(time);
    ui->dateTimeEdit_current_date->setDate(date);
}

void MainWindow::check_service_password()
{
    overlay->close();
    service_mode_dialog->close();
}

// The switch asks for a new password but none was typed: the modem would
// refuse the command, and nothing of the write may go out for it.
bool MainWindow::new_access_password_empty() const
{
    return ui->pushButton_change_service_mode_password->isChecked()
        && ui->lineEdit_service_mode_password->text().isEmpty();
}

void MainWindow::write_new_access_password()
{
    const QString text = ui->lineEdit_service_mode_password->text();
    // Kept only once the modem took it: otherwise the next login would
    // send a password the modem never heard of.
    if (send_set_command(QStringLiteral("kvl_newpwd"), text))
        service_password = text.toUtf8();
    ui->lineEdit_service_mode_password->clear();
    ui->pushButton_change_service_mode_password->click();
}
