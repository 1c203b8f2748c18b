// Reading and writing all settings: the frame of each batch around the
// query and set groups of the sections, the report in the log, and the
// result for the read and write buttons.
#include "mainwindow.h"

#include "at_link.h"
#include "batch_result.h"
#include "serial_port.h"
#include "session_text.h"
#include "settings_codec.h"
#include "settings_sections.h"
#include "ui_mainwindow.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>

namespace {

QString text_up_to_nul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

bool link_up(const MainWindow &w)
{
    return w.connected && w.port_open && w.port->is_open();
}

} // namespace

void MainWindow::start_batch_accounting()
{
    batch_running = true;
    unanswered_commands.clear();
    exchange_failures.clear();
    silent_answers_in_a_row = 0;
    first_silent_command.clear();
    modem_gone_silent = false;
    commands_not_sent = 0;
    queried_keys.clear();
    left_out_keys.clear();
    held_lines = {};
    kept_events_overwritten = 0;
}

void MainWindow::query_setting(const QString &key)
{
    if (batch_running)
        queried_keys << key;
    write_command(at_link::query_command(key));
    read_answer();
}

namespace {

// What the accounting of a batch tells its caller. Commands are named as
// sent, secrets masked.
void account_batch(MainWindow &w, batch_result &result)
{
    const auto lines = [](const QString &text) {
        return session_text::mask_secrets(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    if (w.modem_gone_silent) {
        // Where it went still: the first of the unanswered run, else (the
        // port closed under an answered command) the last command.
        const QByteArray at = w.first_silent_command.isEmpty() ? w.last_command : w.first_silent_command;
        result.stopped_answering = true;
        result.stopped_at = lines(QString::fromUtf8(at)).value(0).trimmed();
        result.commands_not_sent = w.commands_not_sent;
    } else {
        result.unanswered_commands = lines(w.unanswered_commands);
        result.missing_answers = result.unanswered_commands.size();
    }
    result.failed_commands = lines(w.exchange_failures);
    result.left_out = w.left_out_keys;
    result.held_lines = w.held_lines;
    result.kept_events_overwritten = w.kept_events_overwritten;
}

// Queries the modem answered "OK" to without a line tagged with their own
// key: no value came for them, so no field changed, and they count as
// failed rather than read.
QStringList answered_without_value(const QByteArray &answers, const QStringList &keys)
{
    QStringList out;
    for (const QString &key : keys)
        if (settings_codec::find_reply_value(answers, QStringLiteral("at$") + key).status
            == settings_codec::reply_status::no_value)
            out << QStringLiteral("at$") + key + QLatin1Char('?');
    return out;
}

} // namespace

batch_result MainWindow::read_settings_from_modem()
{
    batch_result result;
    if (!link_up(*this)) {
        result.not_sent = true;
        return result;
    }
    if (!logged_in) {
        result.login_refused = true;
        return result;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // Held for the whole batch: a panel fold inside it must not bring the
    // live log or the timers back. The caller attaches the log again.
    ++port_activity_holds;
    detach_live_log();

    ui->pushButton_read_settings->setChecked(true);
    busy = true;
    parse_modem_reply = true;
    last_answer.clear();
    port->drain();
    add_log_text(QStringLiteral("\nREADING SETTIGS\n"));
    scroll_logs_to_bottom();

    start_batch_accounting();
    debug_output_off();
    query_events();
    query_sim_settings();
    query_client_settings();
    query_server_settings();
    query_connect_control_settings();
    query_id_settings();
    query_gpio_settings();
    query_com_settings();
    query_phone_settings();
    query_csd_settings();
    query_wdt_settings();
    query_sms_settings();
    query_wait_settings();
    debug_output_on();
    const bool gave_up = modem_gone_silent;
    batch_running = false;

    // late answers still belong to the batch
    wait_ms(200);
    if (port->is_open())
        last_answer.append(port->read_all());

    add_log_text(session_text::mask_secrets(text_up_to_nul(last_answer)));
    add_log_text(QString::number(last_answer.size()));
    scroll_logs_to_bottom();

    if (gave_up) {
        // Half an answer set would overwrite good values with gaps.
        append_log(QStringLiteral("The modem stopped answering: reading stopped, the form was not changed"));
    } else {
        for (const QString &query : answered_without_value(last_answer, queried_keys)) {
            append_log(QStringLiteral("No value in the answer to ") + query);
            exchange_failures += query + QLatin1Char('\n');
        }
        apply_sections(*this, modem_apply_order());
    }

    last_answer.clear();
    busy = false;
    parse_modem_reply = false;
    port->drain();
    ui->pushButton_read_settings->setChecked(false);
    add_log_text(QStringLiteral("Passed time: %1 ms").arg(elapsed.elapsed()));
    if (link_up(*this) && !gave_up)
        query_modem_time();
    scroll_logs_to_bottom();
    --port_activity_holds;

    account_batch(*this, result);
    return result;
}

batch_result MainWindow::write_settings_to_modem()
{
    batch_result result;
    if (!link_up(*this)) {
        result.not_sent = true;
        return result;
    }
    if (new_access_password_empty()) {
        result.new_password_empty = true;
        return result;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    ++port_activity_holds;
    detach_live_log();

    ui->pushButton_write_settings->setChecked(true);
    last_answer.clear();
    write_errors.clear();
    add_log_text(QStringLiteral("\nWRITING SETTIGS\n"));
    scroll_logs_to_bottom();
    port->drop_input();

    start_batch_accounting();
    debug_output_off();
    bool settings_sent = false;
    // Gone before the login: it is not sent, and goes unanswered all the same.
    const bool reachable = !modem_gone_silent && port->is_open() && connected;
    const session_text::login_outcome login =
        reachable ? send_access_password() : session_text::login_outcome::unanswered;
    if (login == session_text::login_outcome::unanswered) {
        // Nothing can be written without the login, and nobody refused it:
        // the modem went silent (the login counted itself in the run).
        modem_gone_silent = true;
        append_log(QStringLiteral("The modem stopped answering: settings were not written"));
    } else if (login == session_text::login_outcome::refused) {
        // Every command would be refused: nothing is sent.
        result.login_refused = true;
        append_log(QStringLiteral("The modem refused the service mode password: settings were not written"));
    } else if (login == session_text::login_outcome::not_sent) {
        // Listed among the failed commands; the modem heard nothing.
        append_log(QStringLiteral("The service mode password cannot be sent: settings were not written"));
    } else {
        settings_sent = true;
        if (ui->pushButton_change_service_mode_password->isChecked())
            write_new_access_password();
        write_rtc_events();
        write_sim_settings();
        write_clients_settings();
        write_server_settings();
        write_connection_control_settings();
        write_id_protocol_settings();
        write_gpio_settings();
        write_ports_settings();
        write_phone_book();
        write_csd_settings();
        write_wdt_interval();
        write_wdt_call();
        write_sms_settings();
        write_wait_settings();
        write_rtc_time();
        write_boot_set();
    }
    debug_output_on();
    batch_running = false;

    wait_ms(200);
    if (port->is_open())
        last_answer.append(port->read_all());
    add_log_text(session_text::mask_secrets(text_up_to_nul(last_answer)));
    add_log_text(QString::number(last_answer.size()));
    add_log_text(session_text::mask_secrets(write_errors));
    scroll_logs_to_bottom();

    port->drain();
    last_answer.clear();
    ui->pushButton_write_settings->setChecked(false);
    add_log_text(QStringLiteral("Passed time: %1 ms").arg(elapsed.elapsed()));
    scroll_logs_to_bottom();
    --port_activity_holds;

    account_batch(*this, result);
    result.no_setting_sent = result.stopped_answering && !settings_sent;
    return result;
}

void MainWindow::write_rtc_time()
{
    QString value;
    if (ui->pushButton_sync_time_with_pc->isChecked()) {
        const QDateTime now = QDateTime::currentDateTime();
        const QTime time = now.time();
        ui->timeEdit_current_time_hh->setTime(QTime(time.hour(), time.minute()));
        ui->timeEdit_current_time_mm->setTime(QTime(time.hour(), time.minute()));
        ui->dateTimeEdit_current_date->setDate(now.date());
        value = session_text::rtc_set_value(now.date(), time.hour(), time.minute(), QString::number(time.second()));
    } else {
        value = session_text::rtc_set_value(ui->dateTimeEdit_current_date->date(),
                                            ui->timeEdit_current_time_hh->time().hour(),
                                            ui->timeEdit_current_time_mm->time().minute(), QStringLiteral("00"));
    }
    send_set_command(QStringLiteral("rtc_set"), value);
}

void MainWindow::write_boot_set()
{
    const QByteArray command("at$boot_set\r");
    write_command(command);
    if (!modem_gone_silent)
        wait_ms(200);
    check_write_answer(command);
}
