// The session's text rules, without a window or a modem.
#include "app_folder.h"
#include "window/access_passwords.h"
#include "window/session_text.h"

#include <QtTest>

using namespace session_text;

class tst_session_text : public QObject
{
    Q_OBJECT

private slots:
    void lines_of_a_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // The rows fit a split at each CR and at each LF that drops one empty piece after a final
        // break. "a\r\nb" gives a, "", b; "OK\r\n" gives OK, ""; an empty text gives no lines.
        QTest::newRow("one") << "OK" << QStringList{"OK"};
        QTest::newRow("ends with CR LF") << "OK\r\n" << QStringList({"OK", ""});
        QTest::newRow("CR LF between") << "a\r\nb" << QStringList({"a", "", "b"});
        QTest::newRow("waiting line") << "Waiting for modem connection...\n \n"
                                      << QStringList({"Waiting for modem connection...", " "});
        QTest::newRow("empty") << "" << QStringList();
    }

    void lines_of_a_text()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(log_lines(text), lines);
    }

    void segments_of_a_chunk_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<QStringList>("segments");
        // Chunks split like whole texts. "\r\nOK\r\n" gives four segments: two empty, "OK", and
        // one empty piece left open for what follows.
        QTest::newRow("open line") << QByteArray("ab") << QStringList{"ab"};
        QTest::newRow("line end") << QByteArray("x\r\n") << QStringList({"x", ""});
        QTest::newRow("answer") << QByteArray("\r\nOK\r\n") << QStringList({"", "", "OK", ""});
        // Bytes are read as Latin-1, one character per byte, so 0xE9 becomes U+00E9. The trailing
        // CR only ends the line.
        QTest::newRow("latin-1") << QByteArray("\xe9\r") << QStringList{QString(QChar(0xe9))};
    }

    void segments_of_a_chunk()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(QStringList, segments);
        QCOMPARE(chunk_segments(chunk), segments);
    }

    void stamp()
    {
        // Each field is zero-padded and milliseconds take three digits, so 9:5:3 and 27 ms become
        // "09:05:03.027> ".
        QCOMPARE(log_stamp(QTime(9, 5, 3, 27)), QString("09:05:03.027> "));
    }

    void secrets_are_masked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The value after "=" in a set command, or after the tag in a query answer, is replaced by
        // one '*' per character. "1234" gives "****" and "secret" gives six stars.
        QTest::newRow("echo of a set command") << "at$sim_pin1=1234\r\r\nOK\r\n" << "at$sim_pin1=****\r\r\nOK\r\n";
        QTest::newRow("failure text") << "Error writing command: at$sms_pwd=abc\r"
                                      << "Error writing command: at$sms_pwd=***\r";
        QTest::newRow("query answer") << "at$zelvo_pwd?\r\r\n^ZELVO_PWD:8163\r\n\r\nOK\r\n"
                                      << "at$zelvo_pwd?\r\r\n^ZELVO_PWD:****\r\n\r\nOK\r\n";
        QTest::newRow("SIM password") << "at$sim_pwd2?\r\r\n^SIM_PWD2:secret\r\n" << "at$sim_pwd2?\r\r\n^SIM_PWD2:******\r\n";
        QTest::newRow("server line password") << "^SRV_RCPWD5:pw\r\n" << "^SRV_RCPWD5:**\r\n";
        QTest::newRow("login") << "at$kvl_pwd=8163\r" << "at$kvl_pwd=****\r";
        QTest::newRow("new password") << "at$kvl_newpwd=99\r\nOK" << "at$kvl_newpwd=**\r\nOK";
        // An answer is masked only when it answers the secret query itself. Here the password
        // query got no answer, and the login answer after it stays readable.
        QTest::newRow("unanswered query keeps the next answer")
            << "at$zelvo_pwd?\rat$zelvo_login?\r\r\n^ZELVO_LOGIN:1\r\n"
            << "at$zelvo_pwd?\rat$zelvo_login?\r\r\n^ZELVO_LOGIN:1\r\n";
        QTest::newRow("other keys shown") << "at$sim_apn1?\r\r\n^SIM_APN1:internet\r\n"
                                          << "at$sim_apn1?\r\r\n^SIM_APN1:internet\r\n";
        // An ERROR answer carries no value and is left as it is.
        QTest::newRow("PIN in a query is answered ERROR") << "at$sim_pin1?\r\r\nERROR\r\n"
                                                          << "at$sim_pin1?\r\r\nERROR\r\n";
    }

    void secrets_are_masked()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(mask_secrets(text), shown);
    }

    void tag_values()
    {
        // The value runs from just after the tag to the line end, and the leading blank is kept. A
        // missing tag gives a null string, not merely an empty one.
        QCOMPARE(tag_value("at$kvl_name?\r\r\n^KVL_NAME: KVL-3G\r\n\r\nOK\r\n", "^KVL_NAME:"), QString(" KVL-3G"));
        QVERIFY(tag_value("\r\nERROR\r\n", "^KVL_NAME:").isNull());
    }

    void modem_clock_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        // Fields are year, month, day, hour and minute, with blanks around them allowed. A sixth
        // field (seconds) is ignored, a field that is not a number reads as 0, and fewer than five
        // fields or an invalid date such as 0,0,0 fail.
        QTest::newRow("plain") << "2016,7,5,23,59" << true << QDate(2016, 7, 5) << QTime(23, 59);
        QTest::newRow("blanks and seconds") << " 2016 , 7,5, 9 ,3,41" << true << QDate(2016, 7, 5) << QTime(9, 3);
        QTest::newRow("no number is 0") << "2016,7,5,x,3" << true << QDate(2016, 7, 5) << QTime(0, 3);
        QTest::newRow("too short") << "2016,7,5" << false << QDate() << QTime();
        QTest::newRow("no date") << "0,0,0,0,0" << false << QDate() << QTime();
    }

    void modem_clock()
    {
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QDate d;
        QTime t;
        // The outputs are compared only on success, because failing rows carry no expected date or
        // time.
        QCOMPARE(parse_modem_clock(value, &d, &t), ok);
        if (ok) {
            QCOMPARE(d, date);
            QCOMPARE(t, time);
        }
    }

    void minute_advance_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDate>("next_date");
        QTest::addColumn<QTime>("next_time");
        QTest::newRow("minute") << QDate(2016, 7, 5) << QTime(9, 3) << QDate(2016, 7, 5) << QTime(9, 4);
        QTest::newRow("hour") << QDate(2016, 7, 5) << QTime(9, 59) << QDate(2016, 7, 5) << QTime(10, 0);
        QTest::newRow("midnight") << QDate(2016, 7, 5) << QTime(23, 59) << QDate(2016, 7, 6) << QTime(0, 0);
        // One minute after 23:59 on 31 December rolls minute, hour, day, month and year together.
        QTest::newRow("year") << QDate(2016, 12, 31) << QTime(23, 59) << QDate(2017, 1, 1) << QTime(0, 0);
    }

    void minute_advance()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QDate, next_date);
        QFETCH(QTime, next_time);
        advance_minute(&date, &time);
        QCOMPARE(date, next_date);
        QCOMPARE(time, next_time);
    }

    void clock_values()
    {
        // The seconds string is appended exactly as given, so "00" stays two digits while the date
        // and time fields are unpadded.
        QCOMPARE(rtc_set_value(QDate(2016, 7, 5), 9, 3, "7"), QString("2016,7,5,9,3,7"));
        QCOMPARE(rtc_set_value(QDate(2016, 7, 5), 9, 3, "00"), QString("2016,7,5,9,3,00"));
    }

    void login_answer_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        // any result line at all, refusing or not: the modem is there
        QTest::addColumn<bool>("answered");
        const QByteArray echo = "at$kvl_pwd=8163\r";
        // Only an OK line after the echo of the login counts as accepted. ACCESS ERROR or ERROR is
        // refused but still answered. "BOOK" does not count because OK must be a whole line, and
        // an OK before the echo is ignored.
        QTest::newRow("echo and OK") << echo + "\r\nOK\r\n" << true << true;
        QTest::newRow("access error") << echo + "\r\nACCESS ERROR\r\n" << false << true;
        QTest::newRow("access error and OK") << echo + "\r\nACCESS ERROR\r\n\r\nOK\r\n" << false << true;
        QTest::newRow("access error without echo") << QByteArray("\r\nACCESS ERROR\r\n") << false << true;
        QTest::newRow("error") << echo + "\r\nERROR\r\n" << false << true;
        QTest::newRow("OK without echo") << QByteArray("\r\nOK\r\n") << false << false;
        QTest::newRow("OK inside a line") << echo + "\r\nBOOK\r\n" << false << false;
        QTest::newRow("echo alone") << echo << false << false;
        QTest::newRow("earlier OK only") << "\r\nOK\r\n" + echo << false << false;
        QTest::newRow("nothing") << QByteArray() << false << false;
    }

    void login_answer()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        QFETCH(bool, answered);
        // The outcome has three states. The two comparisons separate accepted,
        // answered-but-not-accepted and unanswered.
        const login_outcome outcome = judge_login(reply, "at$kvl_pwd=8163\r");
        QCOMPARE(outcome == login_outcome::accepted, accepted);
        QCOMPARE(outcome != login_outcome::unanswered, answered);
    }

    void configured_passwords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("access");
        QTest::addColumn<QByteArray>("placeholder");
        // A stored value is used, for both the access password and the close placeholder, only
        // when it is exactly four digits. Anything else falls back to "8163" and "6039".
        QTest::newRow("none") << QString() << QByteArray("8163") << QByteArray("6039");
        QTest::newRow("four digits") << "2580" << QByteArray("2580") << QByteArray("2580");
        QTest::newRow("not four digits") << "25801" << QByteArray("8163") << QByteArray("6039");
        QTest::newRow("letters") << "abcd" << QByteArray("8163") << QByteArray("6039");
    }

    void configured_passwords()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, access);
        QFETCH(QByteArray, placeholder);
        app_folder app;
        // The "none" row writes no key at all, so the defaults come from an absent setting rather
        // than an empty one.
        if (!stored.isNull()) {
            app.set_ini("prog.ini", "default_access_password", stored);
            app.set_ini("prog.ini", "close_placeholder_password", stored);
        }
        QCOMPARE(default_access_password(), access);
        QCOMPARE(close_placeholder_password(), placeholder);
    }
};

// These rules need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_session_text)
#include "tst_session_text.moc"
