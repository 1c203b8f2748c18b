/*
 * Builds XMODEM-1K frames and their check values. frame pads or cuts the data to one block size
 * and ends it with crc16 or checksum of the padded body, whichever the receiver's mode asks for.
 */
#include "xmodem.h"

namespace xmodem {

quint16 crc16(const char *data, int size)
{
    quint16 crc = 0;
    for (int i = 0; i < size; ++i) {
        // Each byte enters the top of the register and is shifted out most significant bit first.
        crc ^= quint16(quint8(data[i])) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

quint16 crc16(const QByteArray &data)
{
    return crc16(data.constData(), data.size());
}

quint8 checksum(const QByteArray &data)
{
    quint8 sum = 0;
    for (const char c : data)
        sum = quint8(sum + quint8(c));
    return sum;
}

QByteArray frame(quint8 block_number, const QByteArray &data, bool crc_mode)
{
    // Up to 128 bytes, an empty array too, give a 128-byte SOH block. More data gives a 1024-byte
    // STX block, and anything past 1024 bytes is cut off.
    const int size = data.size() <= short_block ? short_block : long_block;
    QByteArray body = data.left(size);
    body.append(size - body.size(), padding);

    QByteArray out;
    out.reserve(3 + size + 2);
    out.append(size == short_block ? soh : stx);
    out.append(char(block_number));
    out.append(char(255 - block_number));
    out.append(body);
    if (crc_mode) {
        const quint16 crc = crc16(body);
        out.append(char(crc >> 8));
        out.append(char(crc & 0xFF));
    } else {
        out.append(char(checksum(body)));
    }
    return out;
}

} // namespace xmodem
