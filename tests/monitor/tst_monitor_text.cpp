// Rules of the monitor without a window: the signal and operator reports,
// the proposed log names, the waiting image's path and the end of a modem
// log read.
#include "window/monitor_text.h"

#include <QtTest>

using namespace monitor_text;

// Each *_data slot fills rows, and its partner slot reads them back by the column names declared
// there, so the names and types in QFETCH must match the addColumn calls exactly.
class tst_monitor_text : public QObject
{
    Q_OBJECT
private slots:
    // The expected level is the value times 100 over 31, truncated, with no cap at 100: 15 gives
    // 48.39, so 48%; 20 gives 64.5, so 64%; 33 gives 106%. In these rows 51 to 99 write a zero
    // sample and show 0%. Only 52 to 56 also give a log line and set radio_off, while 57 and 99
    // log "Unknown error" with the radio left on. Neither 40 nor a negative value writes a sample.
    void signal_report_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("written");
        QTest::addColumn<double>("sample");
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("radio_off");
        // The tag is found inside a whole reply framed by line ends and a trailing OK, not only in
        // a bare line.
        QTest::newRow("31 is 100%") << QByteArray("\r\n^KVL_CSQ:31\r\n\r\nOK\r\n") << "100%" << true << 31.0 << "" << false;
        QTest::newRow("15") << QByteArray("^KVL_CSQ:15") << "48%" << true << 15.0 << "" << false;
        QTest::newRow("33 goes past 100") << QByteArray("^KVL_CSQ:33\r") << "106%" << true << 33.0 << "" << false;
        QTest::newRow("0") << QByteArray("^KVL_CSQ:0\r") << "0%" << true << 0.0 << "" << false;
        QTest::newRow("blanks around") << QByteArray("^KVL_CSQ: 20 \r") << "64%" << true << 20.0 << "" << false;
        // Text that does not parse as a number counts as 0, and that still writes a sample.
        QTest::newRow("no number") << QByteArray("^KVL_CSQ:abc\r") << "0%" << true << 0.0 << "" << false;
        // Another tag earlier in the same text does not hide the CSQ line that follows it.
        QTest::newRow("after another tag") << QByteArray("^KVL_NAME:x\r\n^KVL_CSQ:10\r") << "32%" << true << 10.0 << "" << false;
        QTest::newRow("51") << QByteArray("^KVL_CSQ:51\r") << "0%" << true << 0.0 << "" << false;
        QTest::newRow("52 no supply") << QByteArray("^KVL_CSQ:52\r") << "0%" << true << 0.0 << "Waiting for external supply voltage...\n" << true;
        QTest::newRow("53") << QByteArray("^KVL_CSQ:53\r") << "0%" << true << 0.0 << "No SIM tray 1\n" << true;
        QTest::newRow("54") << QByteArray("^KVL_CSQ:54\r") << "0%" << true << 0.0 << "No SIM tray 2\n" << true;
        QTest::newRow("55") << QByteArray("^KVL_CSQ:55\r") << "0%" << true << 0.0 << "No SIM 1\n" << true;
        QTest::newRow("56") << QByteArray("^KVL_CSQ:56\r") << "0%" << true << 0.0 << "No SIM 2\n" << true;
        QTest::newRow("57") << QByteArray("^KVL_CSQ:57\r") << "0%" << true << 0.0 << "Unknown error\n" << false;
        QTest::newRow("99") << QByteArray("^KVL_CSQ:99\r") << "0%" << true << 0.0 << "Unknown error\n" << false;
        QTest::newRow("40 repeats the last sample") << QByteArray("^KVL_CSQ:40\r") << "0%" << false << 0.0 << "Unknown error\n" << false;
        QTest::newRow("negative is no level") << QByteArray("^KVL_CSQ:-3\r") << "0%" << false << 0.0 << "Unknown error\n" << false;
    }
    void signal_report()
    {
        QFETCH(QByteArray, report);
        QFETCH(QString, level);
        QFETCH(bool, written);
        QFETCH(double, sample);
        QFETCH(QString, log);
        QFETCH(bool, radio_off);
        const signal_reading r = read_signal_report(report);
        QCOMPARE(r.level, level);
        QCOMPARE(r.sample_written, written);
        // The sample is compared only when one was written, so for rows that write none the sample
        // column is only a placeholder.
        if (written)
            QCOMPARE(r.sample, sample);
        QCOMPARE(QString::fromLatin1(r.log_line), log);
        QCOMPARE(r.radio_off, radio_off);
    }

    // A code is found only when its closing quote comes on the +COPS line itself, and an empty
    // pair of quotes still counts as found. A report cut off with no line end yet is waiting,
    // because the rest may still arrive. A line end before the closing quote, or a +COPS line with
    // no code, is broken, even if quotes appear later.
    void operator_report_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("whole") << QByteArray("\r\n+COPS: 0,2,\"25001\"\r\n") << int(operator_state::found) << QByteArray("25001");
        QTest::newRow("whole without line end") << QByteArray("+COPS: 0,2,\"43701\"") << int(operator_state::found) << QByteArray("43701");
        QTest::newRow("empty code") << QByteArray("+COPS: 0,2,\"\"\r\n") << int(operator_state::found) << QByteArray();
        QTest::newRow("cut in the code") << QByteArray("\r\n+COPS: 0,2,\"250") << int(operator_state::waiting) << QByteArray();
        QTest::newRow("cut before the quotes") << QByteArray("\r\n+COPS: 0,") << int(operator_state::waiting) << QByteArray();
        QTest::newRow("line without a code") << QByteArray("+COPS: 0\r\n") << int(operator_state::broken) << QByteArray();
        QTest::newRow("quotes only on a later line") << QByteArray("+COPS: 0\r\nDBG: \"x\"\r\n") << int(operator_state::broken) << QByteArray();
        QTest::newRow("one quote on its line") << QByteArray("+COPS: 0,2,\"250\r\n\"") << int(operator_state::broken) << QByteArray();
    }
    void operator_report()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, state);
        QFETCH(QByteArray, code);
        // The sentinel shows that the out parameter is written only for a found code. Waiting and
        // broken results must leave it as it was.
        QByteArray got = "untouched";
        QCOMPARE(int(read_operator_code(text, &got)), state);
        if (state == int(operator_state::found))
            QCOMPARE(got, code);
        else
            QCOMPARE(got, QByteArray("untouched"));
    }

    // operator_name gives a null pointer for codes outside its table, checked with 25007 and 0.
    // Two codes, 25099 and 43701, give the same name.
    void operator_names()
    {
        QCOMPARE(QString(operator_name(25001)), QString("MTS"));
        QCOMPARE(QString(operator_name(25002)), QString("Megafon"));
        QCOMPARE(QString(operator_name(25011)), QString("Yota"));
        QCOMPARE(QString(operator_name(25020)), QString("Tele2"));
        QCOMPARE(QString(operator_name(25037)), QString("SkyLink"));
        QCOMPARE(QString(operator_name(25039)), QString("Rostelecom"));
        QCOMPARE(QString(operator_name(25099)), QString("Beeline"));
        QCOMPARE(QString(operator_name(43701)), QString("Beeline"));
        QVERIFY(!operator_name(25007));
        QVERIFY(!operator_name(0));
    }

    void log_names()
    {
        const QDateTime t(QDate(2024, 5, 7), QTime(9, 3, 1));
        // The name is the given time as year, month, day, hour, minute and second, each zero
        // padded: 9:03:01 on 7 May becomes 090301 after 20240507.
        QCOMPARE(proposed_log_name(t), QString("20240507090301.log"));
        // The previous path only lends its folder. An empty path, or one with no folder part,
        // gives the bare name, and a path ending in a slash is taken whole as the folder.
        QCOMPARE(proposed_log_path(QString(), t), QString("20240507090301.log"));
        QCOMPARE(proposed_log_path("/home/u/logs/old.log", t), QString("/home/u/logs/20240507090301.log"));
        QCOMPARE(proposed_log_path("C:/logs/", t), QString("C:/logs/20240507090301.log"));
        QCOMPARE(proposed_log_path("old.log", t), QString("20240507090301.log"));
    }

    // Only a plain name is usable. The rows reject an empty name, "..", forward and back slashes,
    // a drive colon and a line end, and an unusable name comes back as an empty path.
    void waiting_image_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::newRow("version") << "1.5.0" << true;
        QTest::newRow("with a dash") << "2.0-3" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../../tervan" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("sub folder") << "fw/1.5.0" << false;
        QTest::newRow("back slash") << "..\\x" << false;
        QTest::newRow("drive") << "C:x" << false;
        QTest::newRow("line end") << "1.5\n0" << false;
    }
    void waiting_image()
    {
        QFETCH(QString, name);
        QFETCH(bool, usable);
        // The folder already ends in a slash, and the expected result appends the name and ".bin"
        // to it directly.
        const QString path = waiting_image_path("/app/temp/", name);
        QCOMPARE(!path.isEmpty(), usable);
        if (usable)
            QCOMPARE(path, "/app/temp/" + name + ".bin");
    }

    // keep_tail keeps at most the last 16 bytes of everything fed to it, so an OK split across
    // chunks, or sent one byte at a time, is still seen. log_read_tail gives ok when OK starts a
    // line, even before its line end arrives, and error for ERROR. It gives open otherwise: when
    // more log follows the OK line, when OK sits inside a word such as BOOK, or when the kept 16
    // bytes hold no line end before OK, as in the 27-byte row.
    void log_read_end_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<int>("state");
        using L = QList<QByteArray>;
        QTest::newRow("echo only") << L{"at$flash_read\r"} << int(log_read_state::open);
        QTest::newRow("final OK") << L{"at$flash_read\r\r\nline\r\n\r\nOK\r\n"} << int(log_read_state::ok);
        QTest::newRow("OK split across chunks") << L{"at$flash_read\r\r\nline\r\n\r\nO", "K\r\n"} << int(log_read_state::ok);
        QTest::newRow("OK, line end still coming") << L{"x\r\nOK"} << int(log_read_state::ok);
        QTest::newRow("OK line, then more log") << L{"a\r\nOK\r\n", "b\r\n"} << int(log_read_state::open);
        QTest::newRow("OK inside a line") << L{"a\r\nBOOK\r\n"} << int(log_read_state::open);
        QTest::newRow("ERROR") << L{"at$flash_read\r\r\nERROR\r\n"} << int(log_read_state::error);
        QTest::newRow("one byte at a time") << L{"\r", "\n", "O", "K", "\r", "\n"} << int(log_read_state::ok);
        QTest::newRow("long last line") << L{"0123456789012345678901234OK"} << int(log_read_state::open);
    }
    void log_read_end()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(int, state);
        // The tail starts empty and is carried across chunks by reference, as a reader would keep
        // it between reads.
        QByteArray tail;
        for (const QByteArray &c : chunks)
            keep_tail(tail, c);
        // The 16-byte bound must hold after every row, however long its chunks.
        QVERIFY(tail.size() <= 16);
        QCOMPARE(int(log_read_tail(tail)), state);
    }

    // The modem's output after the read command, chunk by chunk as the
    // window takes it: before the echo to the live log, from it on captured.
    void log_read_echo_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QByteArray>("live");
        QTest::addColumn<QByteArray>("captured");
        QTest::addColumn<QByteArray>("held");
        using L = QList<QByteArray>;
        // With the echo at the very start, nothing goes live and the whole chunk, echo included,
        // is captured.
        QTest::newRow("echo first") << L{"at$flash_read\r\r\n[1] a\r\n"} << QByteArray()
                                    << QByteArray("at$flash_read\r\r\n[1] a\r\n") << QByteArray();
        // Output that arrives before the echo in the same chunk, here a late poll answer, is split
        // off to the live log.
        QTest::newRow("late poll answer, echo in the same chunk")
            << L{"at$kvl_csq?\r", "\r\n^KVL_CSQ:20\r\n\r\nOK\r\nat$flash_read\r\r\n[1]"}
            << QByteArray("at$kvl_csq?\r\r\n^KVL_CSQ:20\r\n\r\nOK\r\n") << QByteArray("at$flash_read\r\r\n[1]")
            << QByteArray();
        QTest::newRow("echo split across chunks") << L{"OK\r\nat$fl", "ash_r", "ead\r\r\nOK\r\n"}
                                                  << QByteArray("OK\r\n") << QByteArray("at$flash_read\r\r\nOK\r\n")
                                                  << QByteArray();
        QTest::newRow("one byte at a time") << L{"K", "\n", "a", "t", "$", "f", "l", "a", "s", "h", "_", "r", "e", "a", "d", "\r"}
                                            << QByteArray("K\n") << QByteArray("at$flash_read\r") << QByteArray();
        // "at$" is held only while it could still begin the echo. Once the next chunk shows
        // another command, the held bytes are released to the live log.
        QTest::newRow("a beginning that is another command")
            << L{"OK\r\nat$", "kvl_csq?\r"} << QByteArray("OK\r\nat$kvl_csq?\r") << QByteArray() << QByteArray();
        // A trailing "a" could be the first byte of the echo, so it is held back instead of going
        // live until the next chunk decides.
        QTest::newRow("an end that may begin the echo") << L{"\r\nDBG: data"} << QByteArray("\r\nDBG: dat")
                                                         << QByteArray() << QByteArray("a");
        QTest::newRow("no echo at all") << L{"\r\n[1] POWER ON\r\n", "\r\nOK\r\n"}
                                        << QByteArray("\r\n[1] POWER ON\r\n\r\nOK\r\n") << QByteArray() << QByteArray();
        // The echo match is case-sensitive, so the upper-case command goes live.
        QTest::newRow("echo in other case is no echo") << L{"AT$FLASH_READ\r"} << QByteArray("AT$FLASH_READ\r")
                                                       << QByteArray() << QByteArray();
    }
    void log_read_echo()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QByteArray, live);
        QFETCH(QByteArray, captured);
        QFETCH(QByteArray, held);
        const QByteArray echo("at$flash_read\r");
        QByteArray got_live, got_captured, got_held;
        bool found = false;
        // After the echo is found, later chunks skip split_at_echo and go straight to captured, as
        // they do for the window.
        for (const QByteArray &c : chunks) {
            if (found) {
                got_captured += c;
                continue;
            }
            // The bytes held from the last chunk go back in front of the new one, so an echo split
            // as "at$fl", "ash_r", "ead" is matched whole.
            const echo_split s = split_at_echo(got_held + c, echo);
            // Nothing may be captured before the echo has been found.
            QVERIFY(s.found || s.captured.isEmpty());
            found = s.found;
            got_live += s.live;
            got_captured += s.captured;
            got_held = s.held;
        }
        QCOMPARE(got_live, live);
        QCOMPARE(got_captured, captured);
        QCOMPARE(got_held, held);
        // The echo counts as found exactly when the row expects captured output.
        QCOMPARE(found, !captured.isEmpty());
    }
};

QTEST_MAIN(tst_monitor_text)
#include "tst_monitor_text.moc"
