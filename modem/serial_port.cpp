/*
 * Wraps one QSerialPort, created as its child, through which every call goes. The port's readyRead
 * is passed on as this object's readyRead, and its error reports go to on_error, which counts them
 * and, on a read or resource error, closes the port and emits lost. set_port_name must come before
 * open, which configures the line anew each time. While the port is closed the helpers return
 * false, 0, an empty array or -1, so callers may keep calling them after a loss.
 */
#include "serial_port.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

serial_port::serial_port(QObject *parent)
    : QObject(parent)
    , port_(new QSerialPort(this))
{
    connect(port_, &QSerialPort::readyRead, this, &serial_port::readyRead);
    connect(port_, &QSerialPort::errorOccurred, this, &serial_port::on_error);
}

serial_port::~serial_port()
{
    // Closes explicitly before the QSerialPort child is deleted along with this object.
    close();
}

void serial_port::set_port_name(const QString &name)
{
    port_->setPortName(name);
}

QString serial_port::port_name() const
{
    return port_->portName();
}

bool serial_port::open()
{
    // Reopening closes first; the error count and error state start over for the new session.
    if (port_->isOpen())
        port_->close();
    errors_seen_ = 0;
    port_->clearError();
    // Unbuffered is refused by QSerialPort; writes are flushed at once instead.
    if (!port_->open(QIODevice::ReadWrite))
        return false;
    // The chain stops at the first refused setting; a port that can't take 9600 8N1 is closed
    // again rather than left half-configured.
    const bool ok = port_->setBaudRate(QSerialPort::Baud9600)
        && port_->setDataBits(QSerialPort::Data8)
        && port_->setParity(QSerialPort::NoParity)
        && port_->setStopBits(QSerialPort::OneStop)
        && port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        qWarning() << "serial port" << port_->portName() << "refused 9600 8N1:" << port_->errorString();
        port_->close();
        return false;
    }
    // USB CDC devices want DTR before they talk; a pseudo-terminal has no
    // modem lines and says UnsupportedOperation, which does not matter.
    port_->setDataTerminalReady(true);
    // Clears the error a pseudo-terminal leaves after the DTR request, so error() reads NoError
    // after a successful open.
    port_->clearError();
    return true;
}

void serial_port::close()
{
    if (port_->isOpen())
        port_->close();
}

bool serial_port::is_open() const
{
    return port_->isOpen();
}

qint64 serial_port::bytes_available() const
{
    return port_->isOpen() ? port_->bytesAvailable() : 0;
}

bool serial_port::read_byte(char *c)
{
    // Checking bytesAvailable first means false reliably stands for no byte, with *c keeping its
    // value.
    if (!port_->isOpen() || port_->bytesAvailable() <= 0)
        return false;
    return port_->getChar(c);
}

bool serial_port::peek_byte(char *c) const
{
    if (!port_->isOpen() || port_->bytesAvailable() <= 0)
        return false;
    return port_->peek(c, 1) == 1;
}

QByteArray serial_port::read_all()
{
    if (!port_->isOpen())
        return QByteArray();
    return port_->readAll();
}

void serial_port::drop_input()
{
    if (!port_->isOpen())
        return;
    port_->clear(QSerialPort::Input);
    // Whatever is still readable is read out and discarded as well.
    port_->readAll();
}

qint64 serial_port::write(const QByteArray &data)
{
    if (!port_->isOpen())
        return -1;
    const qint64 n = port_->write(data);
    // flush hands the bytes to the driver without waiting for the event loop; the count returned
    // is what write accepted.
    port_->flush();
    return n;
}

bool serial_port::drain(int msecs)
{
    if (!port_->isOpen())
        return false;
    port_->flush();
    // Returns false on timeout or failure; a TimeoutError is cleared so it doesn't linger as the
    // port's error state.
    if (port_->bytesToWrite() > 0 && !port_->waitForBytesWritten(msecs)) {
        if (port_->error() == QSerialPort::TimeoutError)
            port_->clearError();
        return false;
    }
    return true;
}

bool serial_port::wait_for_data(int msecs)
{
    if (!port_->isOpen())
        return false;
    // Data already waiting returns at once without running a loop.
    if (port_->bytesAvailable() > 0)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop also ends on readyRead and on aboutToClose, so a closing port doesn't hold the
    // caller for the whole msecs.
    connect(port_, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    connect(port_, &QSerialPort::aboutToClose, &loop, &QEventLoop::quit);
    timer.start(qMax(0, msecs));
    loop.exec();
    // Asked again after the loop, so a close or a plain timeout gives false.
    return bytes_available() > 0;
}

QString serial_port::error_text() const
{
    return port_->errorString();
}

void serial_port::on_error(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    // Every report other than NoError is counted, including those that don't close the port.
    ++errors_seen_;
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    // A vanished device makes QSerialPort report ReadError on every turn of
    // the event loop while the port stays open; close once and let the
    // device search notice that the port is gone.
    if (!port_->isOpen())
        return;
    const QString reason = port_->errorString();
    qWarning() << "serial port" << port_->portName() << "lost:" << reason;
    port_->close();
    // Emitted after the close, so a handler already sees is_open() false.
    emit lost(reason);
}
