// The link's text rules: UCS-2 hex, CRC-16/XMODEM, the result line, the
// value check on set commands and the tagged value.
#include "at_link.h"
#include "ucs2_hex.h"
#include "xmodem.h"

#include <QtTest>

class tst_link_text : public QObject
{
    Q_OBJECT
private slots:
    void ucs2_both_ways_data();
    void ucs2_both_ways();
    void ucs2_decode_only_data();
    void ucs2_decode_only();
    void crc16_data();
    void crc16();
    void frame_layout();
    void result_line_data();
    void result_line();
    void safe_value_data();
    void safe_value();
    void set_command_framing();
    void tagged_value_data();
    void tagged_value();
};

// Round-trips each UTF-16 code unit as four upper-case hex digits; for example, 'a' is 0x61 and
// gives "0061".
void tst_link_text::ucs2_both_ways_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("006100620063");
    QTest::newRow("A and Cyrillic Ya") << QString::fromUtf8("A\xD0\xAF") << QStringLiteral("0041042F");
    // A character outside the BMP becomes its two surrogate code units, four digits each.
    QTest::newRow("surrogate pair") << QString::fromUtf8("\xF0\x9F\x98\x80") << QStringLiteral("D83DDE00");
    QTest::newRow("Hi!") << QStringLiteral("Hi!") << QStringLiteral("004800690021");
    QTest::newRow("high code unit") << QString(QChar(0xFFFD)) << QStringLiteral("FFFD");
}

void tst_link_text::ucs2_both_ways()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QCOMPARE(text_to_ucs2_hex(text), hex);
    QCOMPARE(ucs2_hex_to_text(hex), text);
}

// Decoding is lenient: the input is read in groups of four characters.
void tst_link_text::ucs2_decode_only_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("lower-case digits") << QStringLiteral("0041042f") << QString::fromUtf8("A\xD0\xAF");
    // A final group shorter than four characters is dropped.
    QTest::newRow("trailing partial group") << QStringLiteral("00410") << QStringLiteral("A");
    QTest::newRow("three left over") << QStringLiteral("0041004") << QStringLiteral("A");
    // Only the leading hex digits of a group count. "41zz" decodes as 0x41, and a group that
    // starts with a non-digit yields nothing.
    QTest::newRow("group without digits skipped") << QStringLiteral("0041zz000042") << QStringLiteral("AB");
    QTest::newRow("group stops at non-digit") << QStringLiteral("41zz0042") << QStringLiteral("AB");
}

void tst_link_text::ucs2_decode_only()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QCOMPARE(ucs2_hex_to_text(hex), text);
}

void tst_link_text::crc16_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    // The standard CRC-16/XMODEM check value for "123456789".
    QTest::newRow("check string") << QByteArray("123456789") << 0x31C3;
    // With no data the CRC stays at its initial value, zero.
    QTest::newRow("empty") << QByteArray() << 0x0000;
    QTest::newRow("one A") << QByteArray("A") << 0x58E5;
    // This row only checks that the result stays the same when computed again.
    QTest::newRow("128 padding bytes") << QByteArray(128, 0x1A) << int(xmodem::crc16(QByteArray(128, 0x1A)));
}

void tst_link_text::crc16()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QCOMPARE(int(xmodem::crc16(data)), crc);
}

// A CRC frame is 1 + 2 + 1024 + 2 = 1029 bytes, and 476 data bytes are padded with 548 bytes of
// 0x1A. Block 2 has complement 253, and the CRC follows high byte first. A checksum frame is 1 + 2
// + 128 + 1 = 132 bytes.
void tst_link_text::frame_layout()
{
    const QByteArray data(1500 - 1024, 'x');
    const QByteArray crc_frame = xmodem::frame(2, data, true);
    QCOMPARE(crc_frame.size(), 1029);
    QCOMPARE(crc_frame.at(0), xmodem::stx);
    QCOMPARE(quint8(crc_frame.at(1)), quint8(2));
    QCOMPARE(quint8(crc_frame.at(2)), quint8(253));
    QCOMPARE(crc_frame.mid(3 + 476, 548), QByteArray(548, 0x1A));
    const quint16 crc = xmodem::crc16(crc_frame.mid(3, 1024));
    QCOMPARE(quint8(crc_frame.at(1027)), quint8(crc >> 8));
    QCOMPARE(quint8(crc_frame.at(1028)), quint8(crc & 0xFF));

    const QByteArray closing = xmodem::frame(0, QByteArray(), false);
    QCOMPARE(closing.size(), 132);
    QCOMPARE(closing.at(0), xmodem::soh);
    QCOMPARE(quint8(closing.at(2)), quint8(255));
    QCOMPARE(quint8(closing.at(131)), xmodem::checksum(QByteArray(128, 0x1A)));
}

void tst_link_text::result_line_data()
{
    // ended tells find_result that the reading deadline has passed.
    QTest::addColumn<QByteArray>("collected");
    QTest::addColumn<QByteArray>("echo");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<int>("expected");
    const int none = int(at_link::result::none);
    const int ok = int(at_link::result::ok);
    const int error = int(at_link::result::error);
    const QByteArray q = "at$sim_pwd1?\r";
    QTest::newRow("echo and OK") << QByteArray(q + "\r\n^SIM_PWD1:x\r\n\r\nOK\r\n") << q << false << ok;
    // OK counts only as a line of its own; inside the tagged value it is no result.
    QTest::newRow("OK inside a value") << QByteArray(q + "\r\n^SIM_PWD1:OK\r\n") << q << false << none;
    QTest::newRow("ERROR inside a value") << QByteArray(q + "\r\n^SIM_PWD1:NO ERROR\r\n\r\nOK\r\n") << q << false << ok;
    QTest::newRow("echo and ERROR") << QByteArray(q + "\r\nERROR\r\n") << q << false << error;
    QTest::newRow("ACCESS ERROR") << QByteArray("at$kvl_pwd=1\r\r\nACCESS ERROR\r\n") << QByteArray("at$kvl_pwd=1\r") << false << error;
    // An OK before the echo belongs to an earlier command.
    QTest::newRow("OK before the echo is stale") << QByteArray("\r\nOK\r\n" + q) << q << false << none;
    // Without the echo, OK is no result even at the deadline.
    QTest::newRow("OK without the echo") << QByteArray("\r\nOK\r\n") << q << true << none;
    QTest::newRow("OK line not ended yet") << QByteArray(q + "\r\nOK") << q << false << none;
    // An unterminated OK line counts only once the deadline has passed.
    QTest::newRow("OK line at the deadline") << QByteArray(q + "\r\nOK") << q << true << ok;
    // With an empty echo, any OK line counts.
    QTest::newRow("no echo expected") << QByteArray("\r\nOK\r\n") << QByteArray() << false << ok;
    // Matching is case-sensitive.
    QTest::newRow("lower-case ok is no result") << QByteArray(q + "\r\nok\r\n") << q << true << none;
    // A noise byte inside the echo means the echo is not found.
    QTest::newRow("echo split by noise") << QByteArray("at$sim_\x01pwd1?\r\r\nOK\r\n") << q << true << none;
}

void tst_link_text::result_line()
{
    QFETCH(QByteArray, collected);
    QFETCH(QByteArray, echo);
    QFETCH(bool, ended);
    QFETCH(int, expected);
    QCOMPARE(int(at_link::find_result(collected, echo, ended)), expected);
}

// Control characters are refused, including CR, LF, NUL, ESC, DEL and C1 codes; non-ASCII letters
// are allowed.
void tst_link_text::safe_value_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("safe");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("digits and commas") << QStringLiteral("1,0,1") << true;
    QTest::newRow("blank and symbols") << QStringLiteral("internet.mts.ru,0 %$") << true;
    QTest::newRow("Cyrillic") << QString::fromUtf8("\xD0\xAF") << true;
    QTest::newRow("CR") << QStringLiteral("1\rat$kvl_newpwd=0000") << false;
    QTest::newRow("LF") << QStringLiteral("a\nb") << false;
    QTest::newRow("NUL") << QString(QChar(0)) << false;
    QTest::newRow("escape") << QStringLiteral("\x1b[2J") << false;
    QTest::newRow("DEL") << QStringLiteral("a\x7f") << false;
    QTest::newRow("C1 control") << QString(QChar(0x85)) << false;
}

void tst_link_text::safe_value()
{
    QFETCH(QString, value);
    QFETCH(bool, safe);
    QCOMPARE(at_link::is_safe_value(value), safe);
}

void tst_link_text::set_command_framing()
{
    // A set is "at$", the key, "=", the UTF-8 value and CR; a query uses "?" before the CR.
    QCOMPARE(at_link::set_command(QStringLiteral("csd_set"), QStringLiteral("15")), QByteArray("at$csd_set=15\r"));
    QCOMPARE(at_link::set_command(QStringLiteral("sms_count"), QString()), QByteArray("at$sms_count=\r"));
    QCOMPARE(at_link::set_command(QStringLiteral("id_text1"), QString::fromUtf8("\xD0\xAF")), QByteArray("at$id_text1=\xD0\xAF\r"));
    QCOMPARE(at_link::query_command(QStringLiteral("tel_nb1")), QByteArray("at$tel_nb1?\r"));
    QCOMPARE(at_link::failure_text("at$kvl_dbg=0\r"), QStringLiteral("Error writing command: at$kvl_dbg=0\r"));
}

// The value is the text after the tag's colon, up to a CR or the end of the input; blanks are
// kept, and no tag gives an empty string.
void tst_link_text::tagged_value_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("value");
    QTest::newRow("name") << QByteArray("at$kvl_name?\r\r\n^KVL_NAME:KVL-3G\r\n\r\nOK\r\n") << QStringLiteral("KVL-3G");
    QTest::newRow("leading blank kept") << QByteArray("\r\n^KVL_NAME: KVL\r\n") << QStringLiteral(" KVL");
    QTest::newRow("no CR") << QByteArray("^KVL_SOFT:1.4.7") << QStringLiteral("1.4.7");
    QTest::newRow("no tag") << QByteArray("\r\nERROR\r\n") << QString();
    QTest::newRow("UTF-8 value") << QByteArray("^KVL_NAME:\xD0\xAF\r\n") << QString::fromUtf8("\xD0\xAF");
    QTest::newRow("clock") << QByteArray("^RTC_SET:2016,7,5,23,59\r\n") << QStringLiteral("2016,7,5,23,59");
}

void tst_link_text::tagged_value()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, value);
    QCOMPARE(at_link::tagged_value(answer), value);
}

QTEST_GUILESS_MAIN(tst_link_text)
#include "tst_link_text.moc"
