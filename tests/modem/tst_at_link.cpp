// The answer readers and the set-command path against the simulated modem,
// over a pseudo-terminal.
#include "kvl_settings.h"
#include "port_enumeration.h"
#include "sim_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <ctime>

// Registers kvl_fault with Qt's meta-type system, so a fault value can be held in a QVariant
// inside a knobs data row.
Q_DECLARE_METATYPE(kvl_fault)

namespace {

// Per-row simulator settings for the data-driven tests. Rows build it positionally, so
// knobs{kvl_fault::none, false, 1} sets chunk to 1 and knobs{kvl_fault::none, false, 0, 40} sets
// garbage to 40. Reordering the fields silently changes every table row.
struct knobs
{
    // Applied only under the row's own key; none adds no fault entry at all.
    kvl_fault fault = kvl_fault::none;
    bool paced = false;
    // Passed through as the simulator's chunk_size; the "single bytes" rows set it to 1.
    int chunk = 0;
    int garbage = 0;
    int delay = 0;
};

// Starts from the quiet options and overlays the row's knobs. The fault is inserted only under the
// given key, so read_answer can still log in while a fault for its key is active.
kvl_sim_options options_for(const QByteArray &key, const knobs &k)
{
    kvl_sim_options o = sim_link::quiet_options();
    if (k.fault != kvl_fault::none)
        o.faults.insert(key, k.fault);
    o.paced = k.paced;
    o.chunk_size = k.chunk;
    // The gap between chunks is 1 ms in every row; only the chunk size varies.
    o.chunk_gap_ms = 1;
    o.garbage_bytes = k.garbage;
    o.answer_delay_ms = k.delay;
    return o;
}

// Returns CPU time used by this process, not wall time, so a busy-waiting reader shows up here
// while a sleeping one does not. For example, tv_sec 2 and tv_nsec 345678901 give 2000 + 345 =
// 2345 ms.
qint64 cpu_ms()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

// Needed so knobs can be a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(knobs)

class tst_at_link : public QObject
{
    Q_OBJECT
private slots:
    void check_write_answer_data();
    void check_write_answer();
    void read_answer_data();
    void read_answer();
    void silent_modem_does_not_spin();
    void late_answer_does_not_end_the_next_read();
    void slow_answer_gets_its_window();
    void unsafe_value_is_not_sent();
    void login_and_identity();
    void debug_switch_failure_text();
    void all_queries_paced();
    void device_vanishes_while_a_query_waits();
};

// Columns: the setting key, the value to write, the simulator knobs, whether to log in first, and
// whether the write should succeed.
void tst_at_link::check_write_answer_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<knobs>("k");
    QTest::addColumn<bool>("log_in");
    QTest::addColumn<bool>("written");

    QTest::newRow("echo and OK") << QByteArray("csd_set") << "3" << knobs{} << true << true;
    QTest::newRow("OK without echo") << QByteArray("csd_set") << "3" << knobs{kvl_fault::no_echo} << true << false;
    QTest::newRow("echo and ERROR") << QByteArray("csd_set") << "3" << knobs{kvl_fault::error} << true << false;
    QTest::newRow("echo alone") << QByteArray("csd_set") << "3" << knobs{kvl_fault::echo_only} << true << false;
    QTest::newRow("silence") << QByteArray("csd_set") << "3" << knobs{kvl_fault::silent} << true << false;
    // Without the login the simulator refuses the set, so the write must fail even with no fault.
    QTest::newRow("refused before login") << QByteArray("csd_set") << "3" << knobs{} << false << false;
    // Values containing the result words must not be taken for the modem's own result line.
    QTest::newRow("value holding ERROR") << QByteArray("id_keep") << "NO ERROR" << knobs{} << true << true;
    QTest::newRow("value holding OK") << QByteArray("id_text1") << "OK" << knobs{} << true << true;
    QTest::newRow("single bytes") << QByteArray("sim_apn1") << "internet.mts.ru" << knobs{kvl_fault::none, false, 1} << true << true;
    QTest::newRow("paced at 9600 baud") << QByteArray("sim_apn1") << "internet.mts.ru" << knobs{kvl_fault::none, true} << true << true;
    // Forty garbage bytes arrive before the real answer; the reader has to look past them.
    QTest::newRow("noise before the answer") << QByteArray("wdt_intv") << "12" << knobs{kvl_fault::none, false, 0, 40} << true << true;
    // The answer arrives 300 ms late and must still be waited for.
    QTest::newRow("answer 300 ms late") << QByteArray("wdt_intv") << "12" << knobs{kvl_fault::none, false, 0, 0, 300} << true << true;
    QTest::newRow("UTF-8 value") << QByteArray("id_text1") << QString::fromUtf8("\xD0\x9C\xD0\xAF") << knobs{} << true << true;
}

// Logs in against a fault-free simulator, switches to the row's options, then checks the return
// value, the error text, the accumulated answer, the exact bytes the modem received and the stored
// value.
void tst_at_link::check_write_answer()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, value);
    QFETCH(knobs, k);
    QFETCH(bool, log_in);
    QFETCH(bool, written);

    sim_link s;
    // Starts without the row's fault so that the login at the next step is answered normally.
    QVERIFY(s.start(options_for(key, knobs{})));
    if (log_in)
        QVERIFY(s.login());
    // The row's options replace the simulator's options wholesale, so the fixture directory is
    // assigned again on the next line.
    s.sim->options() = options_for(key, k);
    s.sim->options().dir = s.dir.path();
    // Cleared so that the transcript comparison below sees only the set command: one write, with
    // no retry.
    s.sim->clear_transcript();

    // The "before" prefix proves that send_set_command appends to last_answer instead of
    // overwriting it.
    QByteArray last_answer = "before";
    QString errors;
    const bool ok = at_link::send_set_command(s.port, QString::fromLatin1(key), value, last_answer, errors);
    const QByteArray command = at_link::set_command(QString::fromLatin1(key), value);

    QCOMPARE(ok, written);
    // On failure the error text is "Error writing command: " followed by the raw command bytes.
    QCOMPARE(errors, written ? QString() : QString::fromUtf8("Error writing command: " + command));
    QVERIFY(last_answer.startsWith("before"));
    QCOMPARE(s.sim->transcript(), command);
    if (written) {
        QVERIFY(last_answer.endsWith("\r\nOK\r\n"));
        QCOMPARE(s.sim->value(key), value.toUtf8());
    } else if (k.fault != kvl_fault::silent && k.fault != kvl_fault::no_echo) {
        QVERIFY(last_answer.contains(command));
    }
}

// Each row gives a stored value and the exact bytes expected after the echo.
void tst_at_link::read_answer_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<knobs>("k");
    QTest::addColumn<QByteArray>("answer");  // after the echo; empty: nothing at all

    // The answer expected when wdt_intv holds 24, shared by the rows that only change timing or
    // chunking.
    const QByteArray wdt = "\r\n^WDT_INTV:24\r\n\r\nOK\r\n";
    QTest::newRow("plain") << QByteArray("wdt_intv") << QByteArray("24") << knobs{} << wdt;
    QTest::newRow("value is OK") << QByteArray("id_text1") << QByteArray("OK") << knobs{} << QByteArray("\r\n^ID_TEXT1:OK\r\n\r\nOK\r\n");
    QTest::newRow("value holds ERROR") << QByteArray("id_keep") << QByteArray("ERROR 5") << knobs{} << QByteArray("\r\n^ID_KEEP:ERROR 5\r\n\r\nOK\r\n");
    QTest::newRow("empty value") << QByteArray("tel_nb1") << QByteArray() << knobs{} << QByteArray("\r\n^TEL_NB1:\r\n\r\nOK\r\n");
    QTest::newRow("Cyrillic value") << QByteArray("sim_apn1") << QByteArray("\xD0\xB8\xD0\xBD\xD1\x82") << knobs{}
        << QByteArray("\r\n^SIM_APN1:\xD0\xB8\xD0\xBD\xD1\x82\r\n\r\nOK\r\n");
    QTest::newRow("single bytes") << QByteArray("wdt_intv") << QByteArray("24") << knobs{kvl_fault::none, false, 1} << wdt;
    QTest::newRow("paced at 9600 baud") << QByteArray("wdt_intv") << QByteArray("24") << knobs{kvl_fault::none, true} << wdt;
    QTest::newRow("paced single bytes") << QByteArray("wdt_intv") << QByteArray("24") << knobs{kvl_fault::none, true, 1} << wdt;
    // With the error fault the answer is the echo followed by ERROR, and the reader must still
    // return it.
    QTest::newRow("ERROR") << QByteArray("wdt_intv") << QByteArray("24") << knobs{kvl_fault::error} << QByteArray("\r\nERROR\r\n");
    // Silence: the expected answer is empty, without even the echo.
    QTest::newRow("silence") << QByteArray("wdt_intv") << QByteArray("24") << knobs{kvl_fault::silent} << QByteArray();
}

// Writes a query, reads it back with read_answer, and checks that both the returned text and the
// accumulated bytes equal the echo plus the row's answer.
void tst_at_link::read_answer()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, stored);
    QFETCH(knobs, k);
    QFETCH(QByteArray, answer);

    sim_link s;
    QVERIFY(s.start(options_for(key, k)));
    QVERIFY(s.login());
    // Overrides the factory value so each row controls what the tagged line carries.
    s.sim->set_value(key, stored);

    const QByteArray query = at_link::query_command(QString::fromLatin1(key));
    QByteArray last_answer;
    at_link::write_command(s.port, query);
    const QString text = at_link::read_answer(s.port, last_answer, query);

    // An empty answer column means nothing came back at all; otherwise the echo is prepended.
    const QByteArray expected = answer.isEmpty() ? QByteArray() : query + answer;
    QCOMPARE(last_answer, expected);
    QCOMPARE(text, QString::fromUtf8(expected));
    // Nothing was left behind for the next reader.
    at_link::wait_ms(50);
    // After a 50 ms pause the port must hold nothing, so the reader consumed the whole answer and
    // left no trailing OK to confuse the next command.
    QCOMPARE(s.port.read_all(), QByteArray());
}

// The set gets no answer; the check is that waiting for it does not burn CPU.
void tst_at_link::silent_modem_does_not_spin()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.faults.insert("wdt_intv", kvl_fault::silent);
    QVERIFY(s.start(o));
    QByteArray last_answer;
    QString errors;
    const qint64 cpu_before = cpu_ms();
    QVERIFY(!at_link::send_set_command(s.port, "wdt_intv", "5", last_answer, errors));
    // A loop that polls without sleeping would use far more than 300 ms of CPU over the full wait.
    QVERIFY2(cpu_ms() - cpu_before < 300, "waiting for a silent modem must sleep");
}

void tst_at_link::late_answer_does_not_end_the_next_read()
{
    // The first answer comes after its reader gave up; the next reader must
    // not take that late "OK" for its own.
    sim_link s;
    QVERIFY(s.start());
    QVERIFY(s.login());
    // 700 ms is longer than the 200 ms quiet window below, so the first reader gives up before the
    // answer arrives.
    s.sim->options().answer_delay_ms = 700;

    at_link::answer_timing short_wait;
    short_wait.quiet_ms = 200;
    QByteArray last_answer;
    const QByteArray q1 = at_link::query_command("csd_set");
    at_link::write_command(s.port, q1);
    // The first reader returns only its echo.
    QCOMPARE(at_link::read_answer(s.port, last_answer, q1, short_wait), QString::fromLatin1(q1));
    // From here on, answers come back without delay.
    s.sim->options().answer_delay_ms = 0;

    const QByteArray q2 = at_link::query_command("wdt_intv");
    at_link::write_command(s.port, q2);
    const QString second = at_link::read_answer(s.port, last_answer, q2);
    // The second reader receives the stale csd_set answer and then its own. Because that late OK
    // comes before the second echo, reading continues to the OK that follows q2.
    QCOMPARE(second, QString::fromLatin1("\r\n^CSD_SET:0\r\n\r\nOK\r\n" + q2 + "\r\n^WDT_INTV:24\r\n\r\nOK\r\n"));
    // last_answer accumulates across both reads: q1, then everything the second read collected.
    QCOMPARE(last_answer, q1 + "\r\n^CSD_SET:0\r\n\r\nOK\r\n" + q2 + "\r\n^WDT_INTV:24\r\n\r\nOK\r\n");
}

void tst_at_link::slow_answer_gets_its_window()
{
    // A modem that has answered so far is given seconds for an answer; once
    // commands go unanswered the window is short, and a few in a row mean
    // the modem has gone.
    sim_link s;
    QVERIFY(s.start());
    QVERIFY(s.login());
    // The delay applies to the command text "csd_set?", that is, without the at$ prefix and the
    // CR.
    s.sim->options().command_delays_ms.insert("csd_set?", 2500);
    const QByteArray query = at_link::query_command("csd_set");

    // answer_window(0) is the window for a modem with no unanswered commands; it must cover the
    // 2500 ms delay.
    const at_link::answer slow = s.exchange(query, at_link::answer_window(0));
    QCOMPARE(slow.outcome, at_link::result::ok);
    QCOMPARE(slow.bytes, query + "\r\n^CSD_SET:0\r\n\r\nOK\r\n");

    // After one unanswered command the window is shorter than 2500 ms, so only the echo is
    // collected and the outcome is none.
    const at_link::answer after_a_miss = s.exchange(query, at_link::answer_window(1));
    QCOMPARE(after_a_miss.outcome, at_link::result::none);
    QCOMPARE(after_a_miss.bytes, query);
    // Drains the delayed answer so it cannot leak into later reads.
    QVERIFY(s.read_until("OK\r\n", 5000).endsWith("OK\r\n"));

    // The boundary: modem_gone turns true exactly at unanswered_limit and not one below it.
    QVERIFY(!at_link::modem_gone(at_link::unanswered_limit - 1));
    QVERIFY(at_link::modem_gone(at_link::unanswered_limit));
}

void tst_at_link::unsafe_value_is_not_sent()
{
    sim_link s;
    QVERIFY(s.start());
    QVERIFY(s.login());
    s.sim->clear_transcript();

    QByteArray last_answer;
    QString errors;
    QVERIFY(!at_link::send_set_command(s.port, "id_keep", "1\rat$kvl_newpwd=0000", last_answer, errors));
    // In the error text the CR inside the value appears escaped as backslash and r, while the
    // command's closing CR stays a raw byte.
    QCOMPARE(errors, QStringLiteral("Error writing command: at$id_keep=1\\rat$kvl_newpwd=0000\r"));
    QVERIFY(!at_link::send_set_command(s.port, "id_keep", "a\nb", last_answer, errors));
    at_link::wait_ms(100);
    // Neither unsafe value reached the simulator.
    QCOMPARE(s.sim->transcript(), QByteArray());
    // The password is unchanged, so the newpwd command embedded in the first value never ran.
    QCOMPARE(s.sim->password(), QByteArray("8163"));
    // Nothing was sent, so nothing was added to last_answer.
    QCOMPARE(last_answer, QByteArray());

    // The link is still in step afterwards.
    QVERIFY(at_link::send_set_command(s.port, "id_keep", "ping", last_answer, errors));
    QCOMPARE(s.sim->value("id_keep"), QByteArray("ping"));
}

void tst_at_link::login_and_identity()
{
    sim_link s;
    QVERIFY(s.start());
    const QByteArray refused = at_link::direct_exchange(s.port, "at$kvl_pwd=1234\r", 300, false);
    QVERIFY(refused.contains("ACCESS ERROR"));
    // "ACCESS ERROR" must not be read as a success, and it carries no OK.
    QVERIFY(!refused.contains("OK"));
    const QByteArray accepted = at_link::direct_exchange(s.port, "at$kvl_pwd=8163\r", 300, false);
    QVERIFY(accepted.contains("OK"));

    // Unread noise is left waiting on the port before the name query; tagged_value must still find
    // the name.
    s.sim->send_unsolicited("\r\nline noise nobody asked for\r\n");
    at_link::wait_ms(100);
    QVERIFY(s.port.bytes_available() > 0);
    const QByteArray name = at_link::direct_exchange(s.port, "at$kvl_name?\r", 100, true);
    QCOMPARE(at_link::tagged_value(name), QStringLiteral("KVL-3G"));
    const QByteArray soft = at_link::direct_exchange(s.port, "at$kvl_soft?\r", 200, false);
    QCOMPARE(at_link::tagged_value(soft), QStringLiteral("1.4.7"));
}

void tst_at_link::debug_switch_failure_text()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.faults.insert("kvl_dbg", kvl_fault::error);
    QVERIFY(s.start(o));
    QByteArray last_answer;
    QString errors;
    QVERIFY(!at_link::debug_output_off(s.port, last_answer, errors));
    // The error text names the exact switch command that failed.
    QCOMPARE(errors, QStringLiteral("Error writing command: at$kvl_dbg=0\r"));
    // last_answer holds the echo and the ERROR line, nothing more.
    QCOMPARE(last_answer, QByteArray("at$kvl_dbg=0\r\r\nERROR\r\n"));

    s.sim->options().faults.clear();
    errors.clear();
    QVERIFY(at_link::debug_output_on(s.port, last_answer, errors));
    QVERIFY(at_link::debug_output_off(s.port, last_answer, errors));
    QVERIFY(errors.isEmpty());
    // After switching on and then off again, the simulator's debug output is off.
    QVERIFY(!s.sim->debug_output());
}

void tst_at_link::all_queries_paced()
{
    // The whole read batch against a modem that talks at 9600 baud: every
    // answer is collected whole, by its own reader.
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.paced = true;
    QVERIFY(s.start(o));
    QVERIFY(s.login());

    const auto settings = kvl_factory_settings();
    // The batch covers all 224 factory settings.
    QCOMPARE(settings.size(), 224);
    QByteArray last_answer;
    QByteArray expected_all;
    int whole = 0;
    for (const auto &kv : settings) {
        const QByteArray query = at_link::query_command(QString::fromLatin1(kv.first));
        // Each answer is the echo, "^", the upper-case key, ":", the value, a blank line and OK.
        const QByteArray expected = query + "\r\n^" + kv.first.toUpper() + ':' + kv.second + "\r\n\r\nOK\r\n";
        at_link::write_command(s.port, query);
        const QString text = at_link::read_answer(s.port, last_answer, query);
        // Mismatches are counted and logged rather than failing at once, so every broken answer
        // gets reported.
        if (text == QString::fromLatin1(expected))
            ++whole;
        else
            qWarning() << "not whole:" << text;
        expected_all += expected;
    }
    QCOMPARE(whole, 224);
    // last_answer is every answer concatenated, in query order.
    QCOMPARE(last_answer, expected_all);
}

void tst_at_link::device_vanishes_while_a_query_waits()
{
    sim_link s;
    kvl_sim_options o = sim_link::quiet_options();
    o.faults.insert("csd_set", kvl_fault::vanish);
    o.reboot_ms = 0;
    QVERIFY(s.start(o));
    QVERIFY(s.login());
    // Set from the simulator's entry so the listing checks below can find its link; it is removed
    // again at the end.
    qputenv("TERVAN_EXTRA_PORTS", s.sim->extra_ports_entry().toUtf8());
    QVERIFY(port_listed(enumerate_ports(), s.sim->link_path()));

    // Counts each emission of lost, which must happen exactly once.
    QSignalSpy lost(&s.port, &serial_port::lost);
    const QByteArray query = at_link::query_command("csd_set");
    QByteArray last_answer;
    at_link::write_command(s.port, query);
    // collect_answer returns both the outcome and the bytes; the bytes are appended to last_answer
    // by hand.
    const at_link::answer a = at_link::collect_answer(s.port, query);
    last_answer += a.bytes;

    QCOMPARE(a.outcome, at_link::result::none);
    QCOMPARE(last_answer, query);
    // The port has closed by itself after the device vanished.
    QVERIFY(!s.port.is_open());
    QCOMPARE(lost.count(), 1);
    // No storm afterwards, and the port stays closed.
    at_link::wait_ms(300);
    QCOMPARE(lost.count(), 1);
    // Bounds the number of errors recorded while the device was gone.
    QVERIFY2(s.port.errors_seen() < 10, qPrintable(QString::number(s.port.errors_seen())));
    QVERIFY(!s.port.is_open());
    // The vanished link no longer appears in the port listing.
    QVERIFY(!port_listed(enumerate_ports(), s.sim->link_path()));

    // Readers on the closed port return at once with nothing.
    QString errors;
    // A set on the closed port fails.
    QVERIFY(!at_link::send_set_command(s.port, "csd_set", "1", last_answer, errors));

    // Plugged in again: found, opened and answering.
    s.sim->options().faults.clear();
    // Faults are cleared first, so the replugged device answers normally.
    QVERIFY(s.sim->plug());
    QVERIFY(port_listed(enumerate_ports(), s.sim->link_path()));
    QVERIFY(s.port.open());
    QVERIFY(s.login());
    // After reopening and logging in again, an ordinary exchange succeeds.
    QCOMPARE(s.exchange(query).outcome, at_link::result::ok);
    qunsetenv("TERVAN_EXTRA_PORTS");
}

QTEST_GUILESS_MAIN(tst_at_link)
#include "tst_at_link.moc"
