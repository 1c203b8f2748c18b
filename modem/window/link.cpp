// The window's side of the AT command link: thin members over the link
// functions of modem/, so every exchange shares last_answer and write_errors.
#include "mainwindow.h"

#include "at_link.h"
#include "serial_port.h"
#include "ucs2_hex.h"

#include <QDebug>
#include <QTimer>

bool MainWindow::open_port(const QString &name)
{
    if (name.isEmpty())
        return false;
    port->set_port_name(name);
    port_open = port->open() ? 1 : 0;
    if (!port_open)
        qDebug() << "Port is closed!";
    return port_open;
}

void MainWindow::close_port()
{
    if (!port_open || !port || !port->is_open())
        return;
    if (interval_timer)
        interval_timer->stop();
    port->close();
    connected = false;
    port_open = 0;
}

void MainWindow::wait_ms(int msec)
{
    at_link::wait_ms(msec);
}

namespace {

bool given_up(const MainWindow &w)
{
    return w.batch_running && w.modem_gone_silent;
}

// Inside a batch the window shrinks once answers go missing.
at_link::answer_timing window_for(const MainWindow &w)
{
    return at_link::answer_window(w.batch_running ? w.silent_answers_in_a_row : 0);
}

// A command as the batch's report names it: as sent, without its CR.
QString command_line(const QByteArray &command)
{
    // as sent, without the failure text's lead and the final CR
    static const int lead = at_link::failure_text(QByteArray()).size();
    return at_link::failure_text(command).mid(lead).trimmed();
}

} // namespace

void MainWindow::note_answer(bool answered, bool failed, const QByteArray &command)
{
    if (!batch_running)
        return;
    if (!answered) {
        unanswered_commands += command_line(command) + QLatin1Char('\n');
        if (silent_answers_in_a_row++ == 0)
            first_silent_command = command;
        if (at_link::modem_gone(silent_answers_in_a_row) || !port->is_open())
            modem_gone_silent = true;
        return;
    }
    silent_answers_in_a_row = 0;
    if (failed)
        exchange_failures += command_line(command) + QLatin1Char('\n');
}

void MainWindow::note_not_sent(const QByteArray &command)
{
    // Nothing went out, so nothing was answered: the silent run stands.
    if (batch_running)
        exchange_failures += command_line(command) + QLatin1Char('\n');
}

void MainWindow::write_command(const QByteArray &command)
{
    last_command = command;
    if (given_up(*this)) {
        ++commands_not_sent;
        return;
    }
    at_link::write_command(*port, command);
}

QString MainWindow::read_answer()
{
    if (given_up(*this))
        return QString();  // its command was not sent
    const at_link::answer a = at_link::collect_answer(*port, last_command, window_for(*this));
    last_answer.append(a.bytes);
    note_answer(a.outcome != at_link::result::none, a.outcome == at_link::result::error, last_command);
    return QString::fromUtf8(a.bytes);
}

void MainWindow::check_write_answer(const QByteArray &command)
{
    if (given_up(*this)) {
        // not sent (write_command counted it); the log lists it all the same
        write_errors += at_link::failure_text(command);
        return;
    }
    QByteArray echo = command;
    const int nul = echo.indexOf('\0');
    if (nul >= 0)
        echo.truncate(nul);
    const at_link::answer a = at_link::collect_answer(*port, echo, window_for(*this));
    last_answer.append(a.bytes);
    // No result at all is a failure too: silence must not pass for success.
    const bool written = a.echo_seen && a.outcome == at_link::result::ok;
    if (!written)
        write_errors += at_link::failure_text(command);
    note_answer(a.outcome != at_link::result::none, !written, command);
}

bool MainWindow::send_set_command(const QString &key, const QString &value, int wait_before_check_ms)
{
    const QByteArray command = at_link::set_command(key, value);
    if (!at_link::is_safe_value(key) || !at_link::is_safe_value(value)) {
        write_errors += at_link::failure_text(command);
        note_not_sent(command);
        return false;
    }
    write_command(command);
    if (wait_before_check_ms > 0 && !given_up(*this))
        wait_ms(wait_before_check_ms);
    const int errors_before = write_errors.size();
    check_write_answer(command);
    return write_errors.size() == errors_before;
}

QByteArray MainWindow::direct_exchange(const QByteArray &command, int wait, bool drop_first)
{
    return at_link::direct_exchange(*port, command, wait, drop_first);
}

void MainWindow::debug_output_off()
{
    const QByteArray command("at$kvl_dbg=0\r");
    write_command(command);
    if (!given_up(*this))
        wait_ms(200);
    check_write_answer(command);
}

void MainWindow::debug_output_on()
{
    const QByteArray command("at$kvl_dbg=1\r");
    write_command(command);
    check_write_answer(command);
}

QString MainWindow::text_to_ucs2_hex(const QString &text)
{
    return ::text_to_ucs2_hex(text);
}

QString MainWindow::ucs2_hex_to_text(const QString &hex)
{
    return ::ucs2_hex_to_text(hex);
}

void MainWindow::connect_port_signals()
{
    // Unique: the live log must never get a line twice.
    connect(port, &serial_port::readyRead, this, &MainWindow::read_port_data, Qt::UniqueConnection);
}

void MainWindow::block_port_signals(bool block)
{
    port->blockSignals(block);
}
