/*
 * Sends an image over XMODEM-1K by reading the device one byte at a time. transmit waits for the
 * receiver's mode request, sends each frame until it is acknowledged, then repeats EOT until that
 * is acknowledged. read_byte is the only wait, and each failure returns a status; give_up sends
 * three CAN when the sender itself stops.
 */
#include "xmodem_sender.h"

#include "xmodem.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QSerialPort>
#include <QTimer>

namespace xmodem {

sender::sender(QIODevice &device, const timing &t) : device_(device), timing_(t) {}

const char *sender::status_name(int status)
{
    switch (status) {
    case cancelled:
        return "cancelled by the receiver";
    case not_started:
        return "the receiver never asked for the first block";
    case line_lost:
        return "the line closed";
    case block_refused:
        return "a block was not acknowledged";
    case end_refused:
        return "the end of transmission was not acknowledged";
    default:
        // Zero and any unlisted negative value read as "unknown"; each positive count reads as
        // "sent".
        return status > 0 ? "sent" : "unknown";
    }
}

int sender::read_byte(int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        char c;
        // Buffered bytes are taken first. A wake that brings no byte just loops and waits for the
        // time still left.
        if (device_.isOpen() && device_.bytesAvailable() > 0 && device_.getChar(&c))
            return quint8(c);
        const qint64 left = timeout_ms - clock.elapsed();
        if (!device_.isOpen() || left <= 0)
            return -1;
        // Wait for the next byte with the event loop turning: the port only
        // sees new bytes while events run, and the window stays alive.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&device_, &QIODevice::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(&device_, &QIODevice::aboutToClose, &loop, &QEventLoop::quit);
        timer.start(int(left));
        loop.exec();
    }
}

bool sender::send(const QByteArray &bytes)
{
    if (!device_.isOpen())
        return false;
    // A partial write counts as failure, which transmit reports as line_lost.
    if (device_.write(bytes) != bytes.size())
        return false;
    // Out at once, as the serial library of the modem link writes.
    if (auto *serial = qobject_cast<QSerialPort *>(&device_))
        serial->flush();
    return true;
}

void sender::give_up()
{
    send(QByteArray(3, can));
}

int sender::transmit(const QByteArray &image)
{
    frames_written_ = 0;

    // The receiver asks for the first block: "C" for CRC, NAK for checksum.
    bool started = false;
    // Each byte other than "C" or NAK, and each silent wait, uses one attempt. With the default
    // timing that is up to 16 waits of 2000 ms, about 32 s.
    for (int attempt = 0; attempt < timing_.start_attempts && !started; ++attempt) {
        const int b = read_byte(timing_.start_wait_ms);
        if (b == crc_request) {
            crc_ = true;
            started = true;
        } else if (b == nak) {
            crc_ = false;
            started = true;
        } else if (b == can) {
            // A single CAN followed by any other byte is ignored, and that second byte is
            // consumed.
            if (read_byte(timing_.cancel_wait_ms) == can) {
                send(QByteArray(1, ack));
                return cancelled;
            }
        }
        if (!started && !device_.isOpen())
            return line_lost;
    }
    if (!started) {
        give_up();
        return not_started;
    }

    const int length = image.size();
    int sent = 0;
    quint8 number = 1;
    for (;;) {
        const int remaining = length - sent;
        // For 2500 bytes, blocks at 0, 1024 and 2048 (the last 452 bytes padded) bring sent to
        // 3072; remaining becomes -572 and the loop ends. For 2048 bytes remaining reaches 0, so a
        // 128-byte padding block follows and sent ends at 2176. An empty image sends only that
        // block.
        if (remaining < 0)
            break;
        int block_size;
        QByteArray frame_bytes;
        if (remaining == 0) {
            block_size = short_block;
            // An empty data array makes frame choose a 128-byte SOH block filled with padding.
            frame_bytes = frame(number, QByteArray(), crc_);
        } else {
            // Every data block is a long one, a short last part padded.
            block_size = long_block;
            QByteArray data = image.mid(sent, long_block);
            // Padded to 1024 here so frame always picks STX, even when the last part is 128 bytes
            // or fewer.
            data.append(long_block - data.size(), padding);
            frame_bytes = frame(number, data, crc_);
        }

        bool acknowledged = false;
        bool repeat = true;
        // The frame is sent on the first attempt and again only after a NAK, or a CAN followed by
        // NAK. An ACK ends the loop at once.
        for (int attempt = 0; attempt < timing_.block_attempts; ++attempt) {
            if (repeat) {
                if (!send(frame_bytes))
                    return line_lost;
                ++frames_written_;
            }
            repeat = false;
            const int b = read_byte(timing_.block_wait_ms);
            if (b == ack) {
                acknowledged = true;
                break;
            }
            if (b == nak) {
                repeat = true;
            } else if (b == can) {
                const int second = read_byte(timing_.block_wait_ms);
                if (second == can) {
                    send(QByteArray(1, ack));
                    return cancelled;
                }
                repeat = second == nak;
            }
            // Silence, noise or a byte of 0x80 and up: the attempt is used
            // up and the frame not repeated; the receiver asks again itself.
            if (!device_.isOpen())
                return line_lost;
        }
        if (!acknowledged) {
            give_up();
            return device_.isOpen() ? block_refused : line_lost;
        }
        // The block number wraps from 255 to 0, and its complement in the frame follows.
        number = quint8(number + 1);
        sent += block_size;
    }

    // A NAK or silence after EOT sends EOT again, up to end_attempts times.
    for (int attempt = 0; attempt < timing_.end_attempts; ++attempt) {
        if (!send(QByteArray(1, eot)))
            return line_lost;
        if (read_byte(timing_.end_wait_ms) == ack)
            return sent;
        if (!device_.isOpen())
            return line_lost;
    }
    return end_refused;
}

} // namespace xmodem
