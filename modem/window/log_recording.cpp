// Log recording (the live log mirrored to a file the user chose) and the
// read of the modem's own log memory into a file.
#include "mainwindow.h"

#include "app_folder.h"
#include "at_link.h"
#include "file_dialogs.h"
#include "monitor_text.h"
#include "serial_port.h"
#include "session_text.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTime>
#include <QTimer>

namespace {

// The result line ends the read once nothing follows it for this long; an
// "OK" line inside the log is followed by more of the log at once.
constexpr int flash_log_settle_ms = 250;

const QByteArray flash_read_command = QByteArrayLiteral("at$flash_read\r");

} // namespace

QString MainWindow::choose_log_file(const QString &key, QString &remembered)
{
    QSettings prog_ini(app_path(QStringLiteral("/config/prog.ini")), QSettings::IniFormat);
    remembered = prog_ini.value(key).toString();
    const QString proposed = monitor_text::proposed_log_path(remembered, QDateTime::currentDateTime());
    const QString chosen = save_file_dialog(this, tr("Select log file"), proposed,
                                            QStringLiteral("Log files (*.log);;"));
    if (chosen.isEmpty())
        return QString();
    remembered = chosen;
    prog_ini.setValue(key, chosen);
    prog_ini.sync();
    return chosen;
}

// ---- recording the live log ------------------------------------------------

void MainWindow::on_toolButton_start_logging_to_file_clicked(bool checked)
{
    if (!checked) {
        stop_log_recording();
        return;
    }
    const QString path = choose_log_file(QStringLiteral("fileLogsPath"), log_file_path);
    if (path.isEmpty()) {
        ui->toolButton_start_logging_to_file->setChecked(false);
        return;
    }
    auto *file = new QFile(path, this);
    // Appended: an existing log is continued, not replaced.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qDebug() << "Error: can't open file for writing logs";
        delete file;
        ui->toolButton_start_logging_to_file->setChecked(false);
        report_file_failure(path, tr("Select log file"), tr("Can't write the file\n%1"));
        return;
    }
    stop_log_recording();
    log_file = file;
    log_stream.setDevice(log_file);
    // What the modem sent meanwhile is not thrown away: it reaches the log
    // (and now the file) through the live log as usual.
    log_stream << "Start logging" << '\n';
    log_stream.flush();
    log_to_file = true;
}

void MainWindow::stop_log_recording()
{
    log_to_file = false;
    if (!log_file)
        return;
    log_stream.flush();
    log_stream.setDevice(nullptr);
    log_file->close();
    delete log_file;
    log_file = nullptr;
}

// ---- reading the modem's log memory ------------------------------------------

void MainWindow::on_toolButton_read_logs_from_modem_clicked()
{
    QToolButton *button = ui->toolButton_read_logs_from_modem;
    if (reading_flash_logs)
        return;
    if (!connected || !port || !port->is_open()) {
        qDebug() << "Modem is not connected";
        button->setChecked(false);
        return;
    }
    const QString path = choose_log_file(QStringLiteral("fileFlashLogsPath"), flash_log_file_path);
    if (path.isEmpty()) {
        button->setChecked(false);
        return;
    }
    // Written whole or not at all: a read that fails keeps the old file.
    auto *target = new QSaveFile(path, this);
    if (!target->open(QIODevice::WriteOnly)) {
        qDebug() << "Error: can't open file for writing logs";
        delete target;
        button->setChecked(false);
        report_file_failure(path, tr("Reading logs"), tr("Can't write the file\n%1"));
        return;
    }
    flash_log_target = target;
    flash_log_tail.clear();
    flash_log_echo_seen = false;
    flash_log_held.clear();

    // What the modem sent before the command belongs to the live log, not
    // to the modem's log file.
    read_port_data();

    pin_window();
    csq_timer->stop();
    search_device_timer->stop();
    wait_overlay->show_waiting(x(), y());

    if (!flash_log_idle_timer) {
        flash_log_idle_timer = new QTimer(this);
        flash_log_idle_timer->setSingleShot(true);
        connect(flash_log_idle_timer, &QTimer::timeout, this, [this] {
            finish_flash_log_read(flash_log_echo_seen ? log_read_outcome::stalled : log_read_outcome::unanswered);
        });
        flash_log_settle_timer = new QTimer(this);
        flash_log_settle_timer->setSingleShot(true);
        connect(flash_log_settle_timer, &QTimer::timeout, this, [this] {
            finish_flash_log_read(monitor_text::log_read_tail(flash_log_tail) == monitor_text::log_read_state::ok
                                      ? log_read_outcome::read
                                      : log_read_outcome::refused);
        });
    }

    reading_flash_logs = true;
    detach_live_log();
    connect(port, &serial_port::readyRead, this, &MainWindow::capture_flash_log, Qt::UniqueConnection);
    flash_log_lost_connection = connect(port, &serial_port::lost, this,
                                        [this] { finish_flash_log_read(log_read_outcome::lost); });
    flash_log_idle_timer->start(flash_log_idle_ms);
    if (!at_link::write_command(*port, flash_read_command))
        finish_flash_log_read(log_read_outcome::lost);
}

void MainWindow::capture_flash_log()
{
    if (!reading_flash_logs || !flash_log_target)
        return;
    QByteArray chunk = port->read_all();
    if (chunk.isEmpty())
        return;
    QByteArray live;
    if (!flash_log_echo_seen) {
        // A poll answered late still arrives before the echo; its "OK" must
        // not end the read. The idle timer runs on from the command here:
        // a modem that never echoes fails the read instead of pinning the
        // window.
        monitor_text::echo_split split = monitor_text::split_at_echo(flash_log_held + chunk, flash_read_command);
        flash_log_held = split.held;
        flash_log_echo_seen = split.found;
        live = split.live;
        chunk = split.captured;
    }
    if (!chunk.isEmpty()) {
        // The bytes as the modem sent them: no line-end rewriting, no re-encoding.
        flash_log_target->write(chunk);
        monitor_text::keep_tail(flash_log_tail, chunk);
        flash_log_idle_timer->start(flash_log_idle_ms);
        if (monitor_text::log_read_tail(flash_log_tail) == monitor_text::log_read_state::open)
            flash_log_settle_timer->stop();
        else
            flash_log_settle_timer->start(flash_log_settle_ms);
    }
    if (!live.isEmpty()) {
        log_modem_output(live);
        // A signal report re-arms the poll; it waits for the end of the read.
        if (reading_flash_logs)
            csq_timer->stop();
    }
}

void MainWindow::finish_flash_log_read(log_read_outcome outcome)
{
    if (!reading_flash_logs)
        return;
    // Nothing re-enters the capture while the message below is up.
    detach_live_log();
    disconnect(flash_log_lost_connection);
    flash_log_idle_timer->stop();
    flash_log_settle_timer->stop();
    reading_flash_logs = false;
    // What waited for the rest of an echo that never came is modem output.
    log_modem_output(flash_log_held);
    flash_log_held.clear();
    wait_overlay->stop_wait_mode();
    wait_overlay->close();

    const QString file_name = QFileInfo(flash_log_target->fileName()).fileName();
    if (outcome == log_read_outcome::read) {
        if (!flash_log_target->commit()) {
            qDebug() << "Error: can't write the modem log file:" << flash_log_target->errorString();
            outcome = log_read_outcome::not_written;
        }
    } else {
        flash_log_target->cancelWriting();
    }
    delete flash_log_target;
    flash_log_target = nullptr;

    overlay->set_shadow_mode(x(), y());
    overlay->show();
    if (outcome == log_read_outcome::read) {
        warning_dialog->show_message(1, tr("Reading logs"), tr("Logs were successfully read"));
    } else {
        QString reason;
        switch (outcome) {
        case log_read_outcome::refused:
            reason = tr("The modem refused to read its logs");
            break;
        case log_read_outcome::stalled:
            reason = tr("The modem stopped sending its logs");
            break;
        case log_read_outcome::lost:
            reason = tr("The connection to the modem was lost");
            break;
        case log_read_outcome::unanswered:
            reason = tr("The modem did not answer the read command");
            break;
        default:
            reason = tr("Can't write the file\n%1").arg(file_name);
            break;
        }
        qDebug() << "modem log read failed:" << reason;
        warning_dialog->show_message(0, tr("Reading logs"),
                                     tr("Logs were not read") + QLatin1Char('\n') + reason);
    }
    overlay->close();

    // A bare time stamp closes the read in the log view (not in a log file).
    add_log_text(session_text::log_stamp(QTime::currentTime()) + QLatin1Char(' '));
    search_device_timer->start(500);
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(5000);
    get_csq();
    unpin_window();
    ui->toolButton_read_logs_from_modem->setChecked(false);
    attach_live_log();
}
