// The XMODEM-1K sender against the simulated modem's firmware loader: what
// arrives, byte for byte, and how the sender ends when the receiver does
// not play along.
#include "../modem/sim_fixture.h"
#include "xmodem.h"
#include "xmodem_sender.h"

#include <QtTest>

namespace {

const QByteArray ok = "\r\nOK\r\n";
const QByteArray error = "\r\nERROR\r\n";

// Bytes that are not padding at the end, so the receiver keeps them all.
QByteArray image_of(int size)
{
    QByteArray image;
    image.reserve(size);
    for (int i = 0; i < size; ++i)
        image.append(char((i * 7 + 3) & 0xFF));
    if (size > 0)
        image[size - 1] = 'E';
    return image;
}

// What a whole transfer acknowledges: the image in 1024-byte blocks, then a
// 128-byte closing block when it filled its last block exactly.
int acknowledged_size(int size)
{
    const int blocks = (size + 1023) / 1024;
    return size % 1024 == 0 ? blocks * 1024 + 128 : blocks * 1024;
}

int frames_for(int size)
{
    return (size + 1023) / 1024 + (size % 1024 == 0 ? 1 : 0);
}

struct loader : sim_link
{
    bool start_loader(kvl_sim_options o = quiet_options())
    {
        o.start_interval_ms = 100;
        if (!start(o) || !login())
            return false;
        return exchange("at$frm_load=u\r").outcome == at_link::result::ok;
    }
};

} // namespace

class tst_xmodem_sender : public QObject
{
    Q_OBJECT
private slots:
    void image_arrives_whole_data();
    void image_arrives_whole();
    void lost_ack_is_repeated();
    void nak_storm_data();
    void nak_storm();
    void silent_receiver_never_starts();
    void receiver_cancels();
    void receiver_vanishes();
};

void tst_xmodem_sender::image_arrives_whole_data()
{
    QTest::addColumn<bool>("checksum_mode");
    QTest::addColumn<int>("size");
    QTest::newRow("CRC, 2048 bytes: closing block") << false << 2048;
    QTest::newRow("CRC, 1500 bytes: last block padded") << false << 1500;
    QTest::newRow("CRC, one byte") << false << 1;
    QTest::newRow("checksum, 3000 bytes") << true << 3000;
    QTest::newRow("CRC, 257 blocks: the number wraps") << false << 256 * 1024 + 10;
    QTest::newRow("empty: closing block only") << false << 0;
}

void tst_xmodem_sender::image_arrives_whole()
{
    QFETCH(bool, checksum_mode);
    QFETCH(int, size);
    loader s;
    kvl_sim_options o = sim_link::quiet_options();
    o.xmodem_checksum = checksum_mode;
    QVERIFY(s.start_loader(o));

    const QByteArray image = image_of(size);
    xmodem::sender sender(*s.port.device());
    const int sent = sender.transmit(image);
    QCOMPARE(sent, acknowledged_size(size));
    QCOMPARE(sender.crc_mode(), !checksum_mode);
    QCOMPARE(sender.frames_written(), frames_for(size));
    // The receiver checked every block number (the 256th is 0) and check.
    QCOMPARE(s.sim->firmware_frames(), frames_for(size));
    QCOMPARE(s.sim->last_firmware(), image);
    QCOMPARE(s.sim->last_firmware_blocks().size(), sent);
    QCOMPARE(s.sim->last_firmware_blocks().left(size), image);
    QVERIFY(s.sim->last_firmware_blocks().mid(size).count(xmodem::padding) == sent - size);
    // The loader's verdict: an empty image is refused.
    QCOMPARE(s.read_until("\r\n", 2000) + s.read_until("\r\n", 500), size > 0 ? ok : error);
}

void tst_xmodem_sender::lost_ack_is_repeated()
{
    loader s;
    kvl_sim_options o = sim_link::quiet_options();
    o.drop_ack_blocks = {2};
    QVERIFY(s.start_loader(o));
    const QByteArray image = image_of(3 * 1024 + 100);
    xmodem::sender sender(*s.port.device());
    QCOMPARE(sender.transmit(image), 4 * 1024);
    // Block 2 went twice: the receiver asked for it again and took the copy
    // as a duplicate.
    QCOMPARE(sender.frames_written(), frames_for(image.size()) + 1);
    QCOMPARE(s.sim->last_firmware(), image);
}

void tst_xmodem_sender::nak_storm_data()
{
    QTest::addColumn<int>("naks");
    QTest::addColumn<int>("result");
    QTest::newRow("three NAKs, then taken") << 3 << 3 * 1024;
    QTest::newRow("NAK after NAK: given up") << 50 << int(xmodem::sender::block_refused);
}

void tst_xmodem_sender::nak_storm()
{
    QFETCH(int, naks);
    QFETCH(int, result);
    loader s;
    kvl_sim_options o = sim_link::quiet_options();
    o.nak_blocks = {{2, naks}};
    QVERIFY(s.start_loader(o));
    const QByteArray image = image_of(2 * 1024 + 7);
    s.sim->clear_transcript();
    xmodem::sender sender(*s.port.device());
    QCOMPARE(sender.transmit(image), result);
    if (result > 0) {
        QCOMPARE(sender.frames_written(), frames_for(image.size()) + naks);
        QCOMPARE(s.sim->last_firmware(), image);
        return;
    }
    // One block 1, then ten tries of block 2, then three CAN.
    QCOMPARE(sender.frames_written(), 1 + 10);
    QTRY_VERIFY(s.sim->transcript().endsWith(QByteArray(3, xmodem::can)));
    const QByteArray after = s.read_until(error, 2000);
    QVERIFY2(after == error, after.toHex().constData());
    QCOMPARE(s.exchange("at$wdt_intv?\r").outcome, at_link::result::ok);
}

void tst_xmodem_sender::silent_receiver_never_starts()
{
    // The modem is not in its loader: nobody asks for the first block.
    sim_link s;
    QVERIFY(s.start());
    QVERIFY(s.login());
    s.sim->clear_transcript();
    xmodem::sender::timing t;
    t.start_wait_ms = 100;
    t.start_attempts = 3;
    xmodem::sender sender(*s.port.device(), t);
    QCOMPARE(sender.transmit(image_of(100)), int(xmodem::sender::not_started));
    QCOMPARE(sender.frames_written(), 0);
    QTRY_COMPARE(s.sim->transcript(), QByteArray(3, xmodem::can));
}

void tst_xmodem_sender::receiver_cancels()
{
    loader s;
    kvl_sim_options o = sim_link::quiet_options();
    o.cancel_at_block = 2;
    QVERIFY(s.start_loader(o));
    s.sim->clear_transcript();
    xmodem::sender sender(*s.port.device());
    QCOMPARE(sender.transmit(image_of(3000)), int(xmodem::sender::cancelled));
    // The cancel is answered with one ACK, which closes the loader.
    QTRY_VERIFY(s.sim->transcript().endsWith(QByteArray(1, xmodem::ack)));
    QCOMPARE(s.read_until(error, 2000), error);
}

void tst_xmodem_sender::receiver_vanishes()
{
    loader s;
    kvl_sim_options o = sim_link::quiet_options();
    o.vanish_at_block = 2;
    QVERIFY(s.start_loader(o));
    xmodem::sender sender(*s.port.device());
    // The closed line ends it, not ten attempts at a block.
    QCOMPARE(sender.transmit(image_of(5000)), int(xmodem::sender::line_lost));
    QVERIFY(!s.port.is_open());
    QCOMPARE(sender.frames_written(), 2);
}

QTEST_MAIN(tst_xmodem_sender)
#include "tst_xmodem_sender.moc"
