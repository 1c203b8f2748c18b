// The simulated modem itself: what the tool relies on it to do.
#include "kvl_settings.h"
#include "sim_fixture.h"
#include "xmodem.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Result lines exactly as the simulator frames them.
const QByteArray ok = "\r\nOK\r\n";
const QByteArray error = "\r\nERROR\r\n";

// Builds a tagged query answer: tagged("WDT_INTV", "24") gives "\r\n^WDT_INTV:24\r\n\r\nOK\r\n".
QByteArray tagged(const QByteArray &tag, const QByteArray &value)
{
    return "\r\n^" + tag + ':' + value + "\r\n" + ok;
}

} // namespace

class tst_kvl_sim : public QObject
{
    Q_OBJECT
private slots:
    void settings_store_data();
    void settings_store();
    void factory_keys();
    void login_and_new_password();
    void clock();
    void unsolicited_reports();
    void debug_chatter_only_while_on();
    void flash_log();
    void firmware_upload_data();
    void firmware_upload();
    void firmware_lost_ack_is_recovered();
    void firmware_bad_frame_is_asked_again();
    void firmware_cancelled_by_sender();
    void firmware_apply_reboots_with_new_version();
    void transcript_and_order();
    void program_prints_port_and_ends_on_sigterm();
};

// Each row sends one raw command and expects the exact reply after the echo, plus the stored value
// afterwards when a key is given.
void tst_kvl_sim::settings_store_data()
{
    QTest::addColumn<bool>("log_in");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("stored");  // the key's value afterwards

    QTest::newRow("query factory value") << true << QByteArray("at$wdt_intv?\r") << tagged("WDT_INTV", "24") << QByteArray("wdt_intv") << QByteArray("24");
    // The set keeps the value byte for byte, including leading and trailing blanks and the comma.
    QTest::newRow("set stores verbatim") << true << QByteArray("at$sim_apn1= internet, \xD0\xAF \r") << ok << QByteArray("sim_apn1") << QByteArray(" internet, \xD0\xAF ");
    QTest::newRow("set empty value") << true << QByteArray("at$tel_nb3=\r") << ok << QByteArray("tel_nb3") << QByteArray();
    QTest::newRow("upper-case command") << true << QByteArray("AT$CSD_SET?\r") << tagged("CSD_SET", "0") << QByteArray("csd_set") << QByteArray("0");
    // For an unknown key the simulator reports no stored value, so the stored column is empty.
    QTest::newRow("unknown key query") << true << QByteArray("at$no_such?\r") << error << QByteArray("no_such") << QByteArray();
    QTest::newRow("unknown key set") << true << QByteArray("at$no_such=1\r") << error << QByteArray("no_such") << QByteArray();
    // Before login both query and set get ERROR, and the factory value stays in place.
    QTest::newRow("before login query") << false << QByteArray("at$wdt_intv?\r") << error << QByteArray("wdt_intv") << QByteArray("24");
    QTest::newRow("before login set") << false << QByteArray("at$wdt_intv=5\r") << error << QByteArray("wdt_intv") << QByteArray("24");
    // A read-only key refuses a set and keeps its value.
    QTest::newRow("read-only key") << true << QByteArray("at$count_state1=5\r") << error << QByteArray("count_state1") << QByteArray("0");
    QTest::newRow("set-only key set") << true << QByteArray("at$sim_pin1=1234\r") << ok << QByteArray("sim_pin1") << QByteArray("1234");
    // A set-only key cannot be queried.
    QTest::newRow("set-only key query") << true << QByteArray("at$sms_pwd?\r") << error << QByteArray("sms_pwd") << QByteArray();
    // sms_count accepts only an empty value, which resets it to 0; any other value is refused.
    QTest::newRow("SMS counter reset") << true << QByteArray("at$sms_count=\r") << ok << QByteArray("sms_count") << QByteArray("0");
    QTest::newRow("SMS counter not settable") << true << QByteArray("at$sms_count=5\r") << error << QByteArray("sms_count") << QByteArray("0");
    // Rows with an empty key skip the stored-value check.
    QTest::newRow("boot") << true << QByteArray("at$boot_set\r") << ok << QByteArray() << QByteArray();
    // Plain AT, the signal query and the IMEI query work without login; text that is not an AT
    // command gets ERROR.
    QTest::newRow("plain at") << false << QByteArray("at\r") << ok << QByteArray() << QByteArray();
    QTest::newRow("not a command") << false << QByteArray("hello\r") << error << QByteArray() << QByteArray();
    QTest::newRow("signal") << false << QByteArray("at$kvl_csq?\r") << tagged("KVL_CSQ", "20") << QByteArray() << QByteArray();
    QTest::newRow("identity before login") << false << QByteArray("at$kvl_imei?\r") << tagged("KVL_IMEI", "861234567890125") << QByteArray() << QByteArray();
    QTest::newRow("hardware") << true << QByteArray("at$kvl_hard?\r") << tagged("KVL_HARD", "2.1") << QByteArray() << QByteArray();
}

// Logs in if the row asks for it, sends one command and compares the full reply.
void tst_kvl_sim::settings_store()
{
    QFETCH(bool, log_in);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, stored);

    sim_link s;
    QVERIFY(s.start());
    if (log_in)
        QVERIFY(s.login());
    const at_link::answer a = s.exchange(command);
    // The reply is exactly the echo followed by the row's answer.
    QCOMPARE(a.bytes, command + answer);
    if (!key.isEmpty())
        QCOMPARE(s.sim->value(key), stored);
}

void tst_kvl_sim::factory_keys()
{
    const QList<QByteArray> keys = kvl_query_keys();
    QCOMPARE(keys.size(), 224);
    // Building a set from the list proves there are no duplicate keys.
    QCOMPARE(QSet<QByteArray>(keys.begin(), keys.end()).size(), 224);
    // Numbered keys are asked in rising order, so index 1 comes before 10.
    QVERIFY(keys.indexOf("tel_nb1") < keys.indexOf("tel_nb10"));
    QVERIFY(keys.indexOf("rtc_event1") < keys.indexOf("rtc_event10"));
    // The first and last keys of the batch are fixed.
    QCOMPARE(keys.first(), QByteArray("rtc_event1"));
    QCOMPARE(keys.last(), QByteArray("wait_gpio_cnt5"));
    // No set-only key appears in the query batch.
    for (const QByteArray &k : kvl_set_only_keys())
        QVERIFY(!keys.contains(k));
}

void tst_kvl_sim::login_and_new_password()
{
    sim_link s;
    QVERIFY(s.start());
    const at_link::answer refused = s.exchange("at$kvl_pwd=0000\r");
    // A wrong password gets exactly the echo and ACCESS ERROR, and the session stays logged out.
    QCOMPARE(refused.bytes, QByteArray("at$kvl_pwd=0000\r\r\nACCESS ERROR\r\n"));
    QVERIFY(!refused.bytes.contains("OK"));
    QVERIFY(!s.sim->logged_in());
    // Changing the password needs a login first.
    QCOMPARE(s.exchange("at$kvl_newpwd=1111\r").outcome, at_link::result::error);

    QVERIFY(s.login("8163"));
    // An empty new password is refused.
    QCOMPARE(s.exchange("at$kvl_newpwd=\r").outcome, at_link::result::error);
    QCOMPARE(s.exchange("at$kvl_newpwd=4321\r").outcome, at_link::result::ok);
    // Once changed, the old password is refused and the new one is accepted.
    QVERIFY(!s.login("8163"));
    QVERIFY(s.login("4321"));

    // A replugged modem wants the login again.
    s.sim->unplug();
    QVERIFY(s.sim->plug());
    QVERIFY(s.port.open());
    QCOMPARE(s.exchange("at$wdt_intv?\r").outcome, at_link::result::error);
    QVERIFY(s.login("4321"));
}

void tst_kvl_sim::clock()
{
    sim_link s;
    QVERIFY(s.start());
    // Setting the clock needs a login.
    QCOMPARE(s.exchange("at$rtc_set=2016,7,5,23,58,00\r").outcome, at_link::result::error);
    QVERIFY(s.login());
    QCOMPARE(s.exchange("at$rtc_set=2016,7,5,23,58,00\r").outcome, at_link::result::ok);
    const at_link::answer a = s.exchange("at$rtc_set?\r");
    // The last field is left uncompared; only the fields before it must match.
    QVERIFY2(at_link::tagged_value(a.bytes).startsWith("2016,7,5,23,58,"), a.bytes.constData());
    // Refuses 13 in the second field, and a value that is not a list of numbers.
    QCOMPARE(s.exchange("at$rtc_set=2016,13,5,23,58,0\r").outcome, at_link::result::error);
    QCOMPARE(s.exchange("at$rtc_set=now\r").outcome, at_link::result::error);
}

void tst_kvl_sim::unsolicited_reports()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    // Unsolicited lines begin 100 ms after start.
    o.unsolicited_after_ms = 100;
    o.cops = "+COPS: 0,2,\"25099\"";
    QVERIFY(s.start(o));
    // read_until returns everything up to and including the terminator.
    const QByteArray got = s.read_until("\"25099\"\r\n", 3000);
    // The GSM line comes first, followed by the configured network report.
    QCOMPARE(got, QByteArray("\r\nGSM: ON\r\n\r\n+COPS: 0,2,\"25099\"\r\n"));

    // A report injected on demand is delivered on its own.
    s.sim->send_unsolicited("\r\n+COPS: 0,2,\"25001\"\r\n");
    QCOMPARE(s.read_until("25001\"\r\n", 3000), QByteArray("\r\n+COPS: 0,2,\"25001\"\r\n"));
}

void tst_kvl_sim::debug_chatter_only_while_on()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.debug_chatter_ms = 50;
    QVERIFY(s.start(o));
    // Chatter arrives while debug output is on.
    QVERIFY(s.read_until("DBG: ", 2000).contains("DBG: "));
    QCOMPARE(s.exchange("at$kvl_dbg=0\r").outcome, at_link::result::ok);
    // The first read discards chatter already in flight; after 300 ms more, an empty port shows
    // the chatter has stopped.
    at_link::wait_ms(100);
    s.port.read_all();
    at_link::wait_ms(300);
    QCOMPARE(s.port.read_all(), QByteArray());
    // A value of 2 for the switch is refused.
    QCOMPARE(s.exchange("at$kvl_dbg=2\r").outcome, at_link::result::error);
}

void tst_kvl_sim::flash_log()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    // Forty short lines, sent in 64-byte chunks 5 ms apart, so reading the log takes many chunks.
    for (int i = 0; i < 40; ++i)
        o.flash_log += "event " + QByteArray::number(i) + "\r\n";
    o.flash_chunk = 64;
    o.flash_gap_ms = 5;
    QVERIFY(s.start(o));
    // Reading the flash log needs a login.
    QCOMPARE(s.exchange("at$flash_read\r").outcome, at_link::result::error);
    QVERIFY(s.login());
    at_link::write_command(s.port, "at$flash_read\r");
    const QByteArray got = s.read_until("\r\nOK\r\n", 5000);
    // The whole log arrives between the echo with its CRLF and the closing OK.
    QCOMPARE(got, "at$flash_read\r\r\n" + o.flash_log + "\r\nOK\r\n");
}

namespace {

// A minimal XMODEM-1K sender for driving the receiver.
struct xmodem_sender
{
    // The fixture must outlive the sender, which only refers to it.
    sim_link &s;
    // Set by start() from the receiver's first byte.
    bool crc = true;

    // Sends the load command and needs OK. The receiver's first byte then picks the mode:
    // crc_request means CRC, nak means the simple checksum. Any other byte, or none within 3 s,
    // fails.
    bool start()
    {
        at_link::write_command(s.port, "at$frm_load=u\r");
        if (at_link::collect_answer(s.port, "at$frm_load=u\r").outcome != at_link::result::ok)
            return false;
        const int c = s.read_byte(3000);
        if (c == xmodem::crc_request)
            crc = true;
        else if (c == xmodem::nak)
            crc = false;
        else
            return false;
        return true;
    }

    // Returns the receiver's answer to the frame (-1 for none).
    int send(quint8 number, const QByteArray &data, int wait = 2000)
    {
        // Writes the whole frame in one call, then waits for the single reply byte.
        s.port.write(xmodem::frame(number, data, crc));
        return s.read_byte(wait);
    }

    // Sends 1024-byte parts numbered from 1, then EOT, and needs an ACK to each. Since i runs up
    // to image.size() inclusive, a size that is a multiple of 1024 ends with an empty frame: 2048
    // sends frames 1, 2 and an empty 3, while 1500 sends a full frame 1 and 476 bytes in frame 2.
    bool send_image(const QByteArray &image)
    {
        // quint8, so block numbers wrap after 255 as XMODEM expects.
        quint8 number = 1;
        for (int i = 0; i <= image.size(); i += 1024) {
            const QByteArray part = image.mid(i, 1024);
            if (i == image.size() && !part.isEmpty())
                break;
            if (send(number++, part) != xmodem::ack)
                return false;
            if (part.size() < 1024)
                break;
        }
        // A single EOT byte ends the transfer.
        s.port.write(QByteArray(1, xmodem::eot));
        return s.read_byte(2000) == xmodem::ack;
    }
};

} // namespace

// A zero-size row is refused by the simulator.
void tst_kvl_sim::firmware_upload_data()
{
    QTest::addColumn<bool>("checksum_mode");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("CRC, 2048 bytes") << false << 2048 << true;
    QTest::newRow("CRC, 1500 bytes") << false << 1500 << true;
    QTest::newRow("checksum, 3000 bytes") << true << 3000 << true;
    QTest::newRow("empty image") << false << 0 << false;
}

void tst_kvl_sim::firmware_upload()
{
    QFETCH(bool, checksum_mode);
    QFETCH(int, size);
    QFETCH(bool, accepted);

    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    // The receiver's mode; the sender must follow it.
    o.xmodem_checksum = checksum_mode;
    o.start_interval_ms = 100;
    QVERIFY(s.start(o));
    QVERIFY(s.login());

    QByteArray image;
    for (int i = 0; i < size; ++i)
        image.append(char((i * 7 + 3) & 0xFF));
    xmodem_sender x{s};
    QVERIFY(x.start());
    QCOMPARE(x.crc, !checksum_mode);
    QVERIFY(x.send_image(image));
    // Read in two parts: the first read_until stops at the leading CRLF, the second returns the OK
    // or ERROR line.
    const QByteArray result = s.read_until("\r\n", 2000) + s.read_until("\r\n", 500);
    QCOMPARE(result, accepted ? ok : error);
    // Even the refused empty image is recorded as the last firmware.
    QCOMPARE(s.sim->last_firmware(), image);
    // Back in command mode.
    QCOMPARE(s.exchange("at$wdt_intv?\r").outcome, at_link::result::ok);
}

void tst_kvl_sim::firmware_lost_ack_is_recovered()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.start_interval_ms = 100;
    // The receiver drops its ACK to block 2; the sender waits up to 3 s and gets a NAK instead.
    o.drop_ack_blocks = {2};
    o.ack_delay_ms = 50;
    QVERIFY(s.start(o));
    QVERIFY(s.login());
    // Exactly three full blocks, so an empty block 4 closes the image.
    const QByteArray image(3 * 1024, 'f');
    xmodem_sender x{s};
    QVERIFY(x.start());
    QCOMPARE(x.send(1, image.mid(0, 1024)), int(xmodem::ack));
    // The ACK of block 2 is lost: after a second the receiver asks again...
    QCOMPARE(x.send(2, image.mid(1024, 1024), 3000), int(xmodem::nak));
    // ...and takes the repeated block as a duplicate.
    QCOMPARE(x.send(2, image.mid(1024, 1024)), int(xmodem::ack));
    QCOMPARE(x.send(3, image.mid(2048, 1024)), int(xmodem::ack));
    QCOMPARE(x.send(4, QByteArray()), int(xmodem::ack));
    s.port.write(QByteArray(1, xmodem::eot));
    QCOMPARE(s.read_byte(2000), int(xmodem::ack));
    // The ACK to EOT is followed by the OK result line.
    QCOMPARE(s.read_until(ok, 2000), ok);
    QCOMPARE(s.sim->last_firmware(), image);
}

void tst_kvl_sim::firmware_bad_frame_is_asked_again()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.start_interval_ms = 100;
    QVERIFY(s.start(o));
    QVERIFY(s.login());
    xmodem_sender x{s};
    QVERIFY(x.start());
    QByteArray bad = xmodem::frame(1, QByteArray(1024, 'a'), true);
    // Corrupting one data byte breaks the CRC, so the receiver asks for block 1 again.
    bad[500] = 'b';
    s.port.write(bad);
    QCOMPARE(s.read_byte(2000), int(xmodem::nak));
    QByteArray wrong_complement = xmodem::frame(1, QByteArray(1024, 'a'), true);
    // Byte 2 is the complement of the block number; zeroing it also gets a NAK.
    wrong_complement[2] = 0;
    s.port.write(wrong_complement);
    QCOMPARE(s.read_byte(2000), int(xmodem::nak));
    QCOMPARE(x.send(1, QByteArray(1024, 'a')), int(xmodem::ack));
    QCOMPARE(x.send(2, QByteArray(10, 'z')), int(xmodem::ack));
    s.port.write(QByteArray(1, xmodem::eot));
    QCOMPARE(s.read_byte(2000), int(xmodem::ack));
    // The stored image has the padding of the short last block stripped.
    QCOMPARE(s.sim->last_firmware(), QByteArray(1024, 'a') + QByteArray(10, 'z'));
}

void tst_kvl_sim::firmware_cancelled_by_sender()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.start_interval_ms = 100;
    QVERIFY(s.start(o));
    QVERIFY(s.login());
    xmodem_sender x{s};
    QVERIFY(x.start());
    QCOMPARE(x.send(1, QByteArray(1024, 'a')), int(xmodem::ack));
    // Three CAN bytes abort the transfer with ERROR; the half-sent image cannot be applied
    // afterwards.
    s.port.write(QByteArray(3, xmodem::can));
    QCOMPARE(s.read_until(error, 2000), error);
    QCOMPARE(s.exchange("at$frm_apply=u\r").outcome, at_link::result::error);
    QCOMPARE(s.exchange("at$wdt_intv?\r").outcome, at_link::result::ok);
}

void tst_kvl_sim::firmware_apply_reboots_with_new_version()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.start_interval_ms = 100;
    o.reboot_ms = 300;
    QVERIFY(s.start(o));
    QVERIFY(s.login());
    xmodem_sender x{s};
    QVERIFY(x.start());
    QByteArray image(1500, '\0');
    // Writes a 15-byte marker, ending in a NUL, at offset 100; the version reported after the
    // reboot comes from this marker.
    image.replace(100, 15, "KVL_SOFT:1.5.0\0", 15);
    QVERIFY(x.send_image(image));
    QCOMPARE(s.read_until(ok, 2000), ok);

    QSignalSpy gone(s.sim.get(), &kvl_sim::unplugged);
    QSignalSpy back(s.sim.get(), &kvl_sim::plugged_in);
    at_link::write_command(s.port, "at$frm_apply=u\r\r");
    // The symlink disappears while the simulator reports itself unplugged, then returns when it is
    // plugged in again.
    QVERIFY(gone.wait(3000));
    QVERIFY(!QFileInfo(s.sim->link_path()).isSymLink());
    QVERIFY(back.wait(3000));
    QVERIFY(QFileInfo::exists(s.sim->link_path()));

    // The old descriptor is closed and the port reopened after the replug.
    s.port.close();
    QVERIFY(s.port.open());
    QCOMPARE(at_link::tagged_value(s.exchange("at$kvl_soft?\r").bytes), QStringLiteral("1.5.0"));
    // The reboot drops the login.
    QVERIFY(!s.sim->logged_in());
}

void tst_kvl_sim::transcript_and_order()
{
    // Commands written back to back are answered one after the other, in order.
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    // A 30 ms delay per answer, so later commands arrive while earlier ones are still being
    // answered.
    o.answer_delay_ms = 30;
    QVERIFY(s.start(o));
    QVERIFY(s.login());
    s.sim->clear_transcript();
    const QByteArray batch = "at$csd_set?\rat$csd_ptcl?\rat$csd_intf?\r";
    // All three commands go out in a single write.
    s.port.write(batch);
    const QByteArray got = s.read_until("CSD_INTF:0\r\n\r\nOK\r\n", 3000);
    QCOMPARE(got, QByteArray("at$csd_set?\r") + tagged("CSD_SET", "0")
                      + "at$csd_ptcl?\r" + tagged("CSD_PTCL", "0")
                      + "at$csd_intf?\r" + tagged("CSD_INTF", "0"));
    // The transcript holds the raw bytes; commands() gives each command without its CR.
    QCOMPARE(s.sim->transcript(), batch);
    QCOMPARE(s.sim->commands(), (QList<QByteArray>{"at$csd_set?", "at$csd_ptcl?", "at$csd_intf?"}));
}

void tst_kvl_sim::program_prints_port_and_ends_on_sigterm()
{
    // Runs the simulator as a separate program; the test is skipped when the variable is empty.
    const QString program = qEnvironmentVariable("TERVAN_KVL_SIM");
    if (program.isEmpty())
        QSKIP("TERVAN_KVL_SIM is not set");
    QTemporaryDir dir;
    QProcess p;
    p.start(program, {"--dir", dir.path(), "--port-name", "COM9", "--no-unsolicited", "--paced"});
    QVERIFY(p.waitForStarted());
    QVERIFY(p.waitForReadyRead(5000));
    const QString line = QString::fromUtf8(p.readLine()).trimmed();
    // The first line on stdout is the link path, "USB" and a description, separated by "|".
    QCOMPARE(line, dir.filePath("COM9") + "|USB|KVL simulated modem");
    QVERIFY(QFileInfo(dir.filePath("COM9")).isSymLink());

    serial_port port;
    port.set_port_name(dir.filePath("COM9"));
    QVERIFY(port.open());
    at_link::write_command(port, "at$kvl_name?\r");
    const at_link::answer a = at_link::collect_answer(port, "at$kvl_name?\r");
    QCOMPARE(a.bytes, QByteArray("at$kvl_name?\r\r\n^KVL_NAME:KVL-3G\r\n\r\nOK\r\n"));
    port.close();

    // terminate() sends SIGTERM; the program must exit normally with code 0 and remove its link.
    p.terminate();
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(!QFileInfo(dir.filePath("COM9")).isSymLink());
}

QTEST_GUILESS_MAIN(tst_kvl_sim)
#include "tst_kvl_sim.moc"
