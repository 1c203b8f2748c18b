#pragma once

#include <QByteArray>

class QIODevice;

namespace xmodem {

// The waits of the sender: the published protocol's values.
struct sender_timing
{
    int start_wait_ms = 2000;
    int start_attempts = 16;
    int cancel_wait_ms = 1000;  // for the second CAN
    int block_wait_ms = 1000;
    int block_attempts = 10;
    int end_wait_ms = 2000;
    int end_attempts = 10;
};

// The sending side of XMODEM-1K over any open device (the modem's serial
// port in the tool). The receiver chooses CRC ("C") or checksum (NAK) mode;
// every data block is 1024 bytes, and an image whose length is a multiple
// of 1024 (an empty one too) is closed by a 128-byte block of padding.
// Waits keep the application's event loop turning.
class sender
{
public:
    // Results of transmit() below zero.
    enum status {
        cancelled = -1,      // the receiver sent two CAN in a row
        not_started = -2,    // neither "C" nor NAK during the start wait
        line_lost = -3,      // the device closed (the modem went away)
        block_refused = -4,  // a block not acknowledged within its attempts
        end_refused = -5,    // the EOT not acknowledged within its attempts
    };

    using timing = sender_timing;

    explicit sender(QIODevice &device, const timing &t = timing());

    // Sends the image. Returns the sum of the acknowledged block sizes (the
    // length rounded up to 1024, plus 128 when it already was a multiple of
    // 1024), or one of the statuses above.
    int transmit(const QByteArray &image);

    // One byte within timeout_ms, -1 when none came or the device closed.
    int read_byte(int timeout_ms);

    bool crc_mode() const { return crc_; }
    // Frames written, repeats included.
    int frames_written() const { return frames_written_; }

    // Text of a status for the debug output.
    static const char *status_name(int status);

private:
    bool send(const QByteArray &bytes);
    void give_up();

    QIODevice &device_;
    timing timing_;
    bool crc_ = true;
    int frames_written_ = 0;
};

} // namespace xmodem
