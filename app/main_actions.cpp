// The action buttons of the headline, the device page and the help page:
// the frame of timers, pinning, overlays and messages around the services
// of the other subsystems (reached through shell_services).
#include "mainwindow.h"

#include "help_links.h"
#include "serial_port.h"
#include "shell_services.h"
#include "shell_settings.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

namespace {

QObject *live_log_source(serial_port *port)
{
    return port;
}

// The commands named in the message, so nobody has to search the log for
// them: the first few, each cut to what a line of the dialog shows.
constexpr int named_commands = 3;
constexpr int named_command_length = 28;

QString shown_command(const QString &c)
{
    return c.size() > named_command_length ? c.left(named_command_length - 1) + QChar(0x2026) : c;
}

QString named_commands_text(const QString &heading, const QStringList &commands)
{
    if (commands.isEmpty())
        return heading;
    QStringList named;
    for (const QString &c : commands.mid(0, named_commands))
        named << shown_command(c);
    const int more = commands.size() - named.size();
    if (more > 0)
        return MainWindow::tr("%1\n%2\nand %3 more").arg(heading, named.join(QLatin1Char('\n'))).arg(more);
    return heading + QLatin1Char('\n') + named.join(QLatin1Char('\n'));
}

// What a batch did beside its commands, failed or not: keys it kept back
// and kept timed events it overwrote.
QStringList notes(const batch_result &r)
{
    QStringList lines;
    if (!r.left_out.isEmpty())
        lines << named_commands_text(MainWindow::tr("Not sent, no item chosen:"), r.left_out);
    const held_back_lines &held = r.held_lines;
    if (!held.not_read.isEmpty())
        lines << named_commands_text(MainWindow::tr("Not sent, no value read:"), held.not_read);
    if (!held.refused.isEmpty())
        lines << named_commands_text(MainWindow::tr("Not sent, value read refused:"), held.refused);
    if (!held.without_count.isEmpty())
        lines << named_commands_text(MainWindow::tr("Not sent, server count not read:"), held.without_count);
    if (r.kept_events_overwritten > 0)
        lines << MainWindow::tr("Timed events without a row\noverwritten by new rows: %1").arg(r.kept_events_overwritten);
    return lines;
}

// The lines of a failed batch's message, most basic cause first.
QString failure_text(const batch_result &r, bool write)
{
    QStringList lines;
    lines << (write ? MainWindow::tr("Settings were not written") : MainWindow::tr("Settings were not read"));
    if (r.not_sent)
        lines << MainWindow::tr("Modem is not connected");
    if (r.new_password_empty)
        lines << MainWindow::tr("The new password is empty");
    if (r.login_refused)
        lines << MainWindow::tr("The modem refused the login");
    if (r.stopped_answering) {
        lines << MainWindow::tr("The modem stopped answering at\n%1").arg(shown_command(r.stopped_at));
        if (r.no_setting_sent)
            lines << MainWindow::tr("No setting was sent");
        else if (r.commands_not_sent > 0)
            lines << MainWindow::tr("Commands not sent: %1").arg(r.commands_not_sent);
    }
    if (r.missing_answers > 0)
        lines << named_commands_text(MainWindow::tr("Answers missing: %1").arg(r.missing_answers),
                                     r.unanswered_commands);
    if (!r.failed_commands.isEmpty())
        lines << named_commands_text(MainWindow::tr("Commands failed:"), r.failed_commands);
    return (lines + notes(r)).join(QLatin1Char('\n'));
}

// A write that kept keys back or replaced kept timed events says so beside
// its success.
QString success_text(const batch_result &r, bool write)
{
    const QStringList lines(write ? MainWindow::tr("Settings were successfully written")
                                  : MainWindow::tr("Settings were successfully read"));
    return (lines + notes(r)).join(QLatin1Char('\n'));
}

} // namespace

// ---- pinning and the live log ---------------------------------------------

void MainWindow::pin_window()
{
    window_movable = false;
    saved_position = pos();
    pause_update_poll();
}

void MainWindow::unpin_window()
{
    window_movable = true;
    resume_update_poll();
}

void MainWindow::pause_update_poll()
{
    // The poll may start a firmware upload: never inside another exchange.
    if (update_timer && update_timer->isActive()) {
        update_timer->stop();
        update_poll_paused = true;
    }
}

void MainWindow::resume_update_poll()
{
    if (update_poll_paused && update_timer) {
        // same step of the poll series, counted again from now
        update_timer->start();
        update_poll_paused = false;
    }
}

void MainWindow::detach_live_log()
{
    // Every connection of the port's readyRead to this window, of any style.
    if (QObject *source = live_log_source(port))
        QObject::disconnect(source, SIGNAL(readyRead()), this, nullptr);
}

void MainWindow::attach_live_log()
{
    // Cleared first so that exactly one is left, whoever connected before.
    detach_live_log();
    if (port)
        connect_port_signals();
}

// ---- read and write ---------------------------------------------------------

void MainWindow::run_settings_batch(bool write)
{
    detach_live_log();
    pin_window();
    search_device_timer->stop();
    csq_timer->stop();
    wait_overlay->show_waiting(x(), y());

    const batch_result result = write ? services().write_batch(*this) : services().read_batch(*this);

    wait_overlay->stop_wait_mode();
    wait_overlay->close();
    overlay->set_shadow_mode(x(), y());
    overlay->show();
    const QString title = write ? tr("Writing settings") : tr("Reading settings");
    if (result.ok())
        warning_dialog->show_message(1, title, success_text(result, write));
    else
        warning_dialog->show_message(0, title, failure_text(result, write));
    overlay->close();
    search_device_timer->start(500);
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(3000);
    unpin_window();
    if (result.ok()) {
        services().finish_settings_exchange(*this);
    } else if (write) {
        // The modem does not hold the form's values: the mark stays on.
        ui->pushButton_write_settings->setChecked(true);
    }
    attach_live_log();
}

void MainWindow::on_pushButton_read_settings_clicked()
{
    run_settings_batch(false);
}

void MainWindow::on_pushButton_write_settings_clicked()
{
    if (new_access_password_empty()) {
        // Refused before anything is sent; the click's toggle of the mark
        // is undone, nothing else changes.
        ui->pushButton_write_settings->setChecked(!ui->pushButton_write_settings->isChecked());
        batch_result refused;
        refused.new_password_empty = true;
        overlay->set_shadow_mode(x(), y());
        overlay->show();
        warning_dialog->show_message(0, tr("Writing settings"), failure_text(refused, true));
        overlay->close();
        return;
    }
    if (!services().check_operator_profile(*this)) {
        // Nothing was written: undo the click's toggle of the mark and let
        // change tracking say what it should be.
        ui->pushButton_write_settings->setChecked(!ui->pushButton_write_settings->isChecked());
        services().check_settings_changed(*this);
        return;
    }
    run_settings_batch(true);
}

// ---- files ------------------------------------------------------------------

void MainWindow::report_file_failure(const QString &path, const QString &title, const QString &what)
{
    overlay->set_shadow_mode(x(), y());
    overlay->show();
    warning_dialog->show_message(0, title, what.arg(QFileInfo(path).fileName()));
    overlay->close();
}

void MainWindow::on_pushButton_save_settings_clicked()
{
    csq_timer->stop();
    const file_result r = services().save_settings_file(*this);
    if (r.status == file_status::failed)
        report_file_failure(r.path, tr("Saving settings"), tr("Can't write the file\n%1"));
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(3000);
}

void MainWindow::on_pushButton_open_settings_clicked()
{
    csq_timer->stop();
    const file_result r = services().open_settings_file(*this);
    if (r.status == file_status::failed)
        report_file_failure(r.path, tr("Opening settings"), tr("Can't read the file\n%1"));
    else if (r.status == file_status::done)
        services().check_settings_changed(*this);
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(3000);
}

// ---- firmware -----------------------------------------------------------------

void MainWindow::on_toolButton_update_firmware_clicked()
{
    detach_live_log();
    if (connected) {
        pause_update_poll();
        const file_result r = services().upload_firmware(*this);
        if (r.status == file_status::failed)
            report_file_failure(r.path, tr("Firmware update"), tr("Can't read the firmware file\n%1"));
        search_device_timer->start(500);
        if (ui->pushButton_enable_csq_plot->isChecked())
            csq_timer->start(3000);
        unpin_window();
    } else {
        qDebug() << "Modem is not connected";
    }
    attach_live_log();
}

// ---- device page switch, title strip ----------------------------------------

void MainWindow::on_pushButton_change_service_mode_password_clicked(bool checked)
{
    services().check_settings_changed(*this);
    ui->lineEdit_service_mode_password->setEnabled(checked);
}

void MainWindow::on_toolButton_close_mainwindow_clicked()
{
    // A close in the middle of an exchange would leave the modem half done.
    if (!window_movable)
        return;
    close();
}

void MainWindow::on_toolButton_minimize_mainwindow_clicked()
{
    showMinimized();
}

// ---- help page --------------------------------------------------------------

void MainWindow::on_pushButton_ask_question_clicked()
{
    open_help_link(ask_question_url);
}

void MainWindow::on_pushButton_knowledge_base_clicked()
{
    open_help_link(knowledge_base_url);
}

void MainWindow::on_pushButton_download_center_clicked()
{
    open_help_link(download_center_url);
}

void MainWindow::on_pushButton_user_guide_clicked()
{
    open_help_link(user_guide_url);
}
