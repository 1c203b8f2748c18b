#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>

// The one serial port of the modem link. It owns a QSerialPort and offers
// what the link uses of it: name, open/close, byte reads, writes that go out
// at once, and a wait for data that keeps the event loop turning.
//
// QSerialPort only sees new bytes while events run (or inside its own
// blocking waits), so every reader here pumps it through wait_for_data().
class serial_port : public QObject
{
    Q_OBJECT
public:
    explicit serial_port(QObject *parent = nullptr);
    ~serial_port() override;

    // A port name such as "COM3" or "ttyACM0", or a full path.
    void set_port_name(const QString &name);
    QString port_name() const;

    // Read-write at 9600 baud, 8N1, no flow control, set explicitly.
    bool open();
    void close();
    bool is_open() const;

    qint64 bytes_available() const;
    // One byte if one is waiting; false (and *c untouched) otherwise.
    bool read_byte(char *c);
    // The next byte without taking it.
    bool peek_byte(char *c) const;
    QByteArray read_all();
    // Throws away whatever has arrived so far.
    void drop_input();

    // Writes in one go and pushes the bytes towards the device at once.
    qint64 write(const QByteArray &data);
    // Blocks until the output has been handed to the device (or msecs).
    bool drain(int msecs = 1000);

    // Runs the event loop until data is waiting, the port closes, or msecs
    // pass. Returns whether data is waiting. Never spins.
    bool wait_for_data(int msecs);

    // The port as a plain device, for protocols that run over it (XMODEM).
    QIODevice *device() { return port_; }

    QString error_text() const;
    // How many errors the underlying port reported since the last open.
    int errors_seen() const { return errors_seen_; }

signals:
    void readyRead();
    // The device went away under an open port; the port has been closed.
    void lost(const QString &reason);

private:
    void on_error(QSerialPort::SerialPortError error);

    QSerialPort *port_;
    int errors_seen_ = 0;
};
