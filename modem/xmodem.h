#pragma once

#include <QByteArray>
#include <QtGlobal>

// XMODEM-1K parts shared by the firmware sender and the simulated modem's
// receiver.
namespace xmodem {

constexpr char soh = 0x01;   // 128-byte block
constexpr char stx = 0x02;   // 1024-byte block
constexpr char eot = 0x04;
constexpr char ack = 0x06;
constexpr char nak = 0x15;   // also: receiver asks for checksum mode
constexpr char can = 0x18;
constexpr char crc_request = 'C';
constexpr char padding = 0x1A;

constexpr int short_block = 128;
constexpr int long_block = 1024;

// CRC-16/XMODEM: polynomial 0x1021, initial 0, no reflection, no final XOR.
quint16 crc16(const char *data, int size);
quint16 crc16(const QByteArray &data);

// Sum of the bytes modulo 256 (the receiver's checksum mode).
quint8 checksum(const QByteArray &data);

// One frame: header (SOH for up to 128 data bytes, STX otherwise), block
// number, its complement, the data padded with 0x1A to 128 or 1024 bytes,
// then the CRC (high byte first) or the checksum.
QByteArray frame(quint8 block_number, const QByteArray &data, bool crc_mode);

} // namespace xmodem
