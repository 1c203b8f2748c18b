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

void MainWindow::write_command(const QByteArray &command)
{
    last_command = command;
    at_link::write_command(*port, command);
}

QString MainWindow::read_answer()
{
    return at_link::read_answer(*port, last_answer, last_command);
}

void MainWindow::check_write_answer(const QByteArray &command)
{
    at_link::check_write_answer(*port, command, last_answer, write_errors);
}

bool MainWindow::send_set_command(const QString &key, const QString &value, int wait_before_check_ms)
{
    return at_link::send_set_command(*port, key, value, last_answer, write_errors, wait_before_check_ms);
}

QByteArray MainWindow::direct_exchange(const QByteArray &command, int wait, bool drop_first)
{
    return at_link::direct_exchange(*port, command, wait, drop_first);
}

void MainWindow::debug_output_off()
{
    at_link::debug_output_off(*port, last_answer, write_errors);
}

void MainWindow::debug_output_on()
{
    at_link::debug_output_on(*port, last_answer, write_errors);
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
