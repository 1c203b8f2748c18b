// Record framing, the file and modem-reply lookups and the value readers
// of the appliers, straight on text and bytes.
#include "list_choice.h"
#include "settings_codec.h"
#include "settings_values.h"

#include <QtTest>

using namespace settings_codec;

namespace {

// Frames a command as in a settings file: its length in UTF-16 code units as four zero-padded
// digits, the command, then the marker "%%%OK^^^". For example, "at$csd_set=3" has 12 units and
// becomes "0012at$csd_set=3%%%OK^^^".
QString rec(const QString &command)
{
    return QStringLiteral("%1").arg(command.size(), 4, 10, QLatin1Char('0')) + command + QStringLiteral("%%%OK^^^");
}

// The closing record: "at$boot_end" is 11 characters, so it gets the prefix "0011". It ends with
// "%%%OK" alone, without the "^^^" that rec appends.
QString end() { return QStringLiteral("0011at$boot_end%%%OK"); }

// A command of exactly n characters.
QString command_of(int n)
{
    // The head is 12 characters, so n must be at least 12. The rest is padding of '7'; for n = 100
    // that is 88 of them.
    const QString head = QStringLiteral("at$sms_text=");
    return head + QString(n - head.size(), QLatin1Char('7'));
}

} // namespace

// QTest columns and QFETCH need these enums registered as metatypes.
Q_DECLARE_METATYPE(settings_codec::file_problem)
Q_DECLARE_METATYPE(settings_codec::reply_status)

class test_settings_codec : public QObject
{
    Q_OBJECT

private slots:
    // The cases test the edges of the four-digit prefix: 9, 12, 100 and 999 are framed, while 1000
    // needs a fifth digit and gives "Error". "at$sim_apn1=" is 12 units, so "Я" (one unit) makes
    // 13 and the emoji (a surrogate pair) makes 14.
    void framing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("record");
        QTest::newRow("12, the csd record") << "at$csd_set=3" << "0012at$csd_set=3%%%OK^^^";
        QTest::newRow("9") << "at$a=1234" << "0009at$a=1234%%%OK^^^";
        QTest::newRow("100") << command_of(100) << "0100" + command_of(100) + "%%%OK^^^";
        QTest::newRow("999") << command_of(999) << "0999" + command_of(999) + "%%%OK^^^";
        QTest::newRow("1000 is not framed") << command_of(1000) << "Error";
        QTest::newRow("a Cyrillic letter counts once") << QString::fromUtf8("at$sim_apn1=Я") << QString::fromUtf8("0013at$sim_apn1=Я%%%OK^^^");
        QTest::newRow("outside the BMP: two code units") << QString::fromUtf8("at$id_text1=😀") << QString::fromUtf8("0014at$id_text1=😀%%%OK^^^");
    }

    void framing()
    {
        QFETCH(QString, command);
        QFETCH(QString, record);
        QCOMPARE(frame_command(command), record);
    }

    void file_structure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<file_problem>("problem");
        QTest::addColumn<QString>("detail");
        // Two records and the closing record. The first record alone is 4 + 12 + 8 = 24
        // characters, which the cut cases below rely on.
        const QString good = rec("at$csd_set=3") + rec("at$wdt_intv=24") + end();
        QTest::newRow("good") << good << file_problem::none << "";
        // A file holding only the closing record has a sound structure. Refusing it as "no
        // settings" is left to the window-level check shown in the other test.
        QTest::newRow("only the end record") << end() << file_problem::none << "";
        QTest::newRow("empty") << "" << file_problem::empty << "";
        QTest::newRow("foreign") << "<?xml version=\"1.0\"?><kvl/>" << file_problem::foreign << "";
        // Four digits alone do not make a record. Without "at$" after them, the text is judged
        // foreign rather than damaged.
        QTest::newRow("four digits, no at$") << "0012xx$csd_set=3%%%OK^^^" + end() << file_problem::foreign << "";
        // Dropping the last 4 characters cuts the closing record's "%%%OK", so no closing record
        // is recognised.
        QTest::newRow("truncated") << good.left(good.size() - 4) << file_problem::no_end_record << "";
        // 30 characters keep the whole first record (24 characters) and 6 characters of the
        // second.
        QTest::newRow("cut inside a record") << good.left(30) << file_problem::no_end_record << "";
        QTest::newRow("no end record") << rec("at$csd_set=3") << file_problem::no_end_record << "";
        // The closing record must be the last thing in the file. Any record after it counts as a
        // missing closing record, not as an extra setting.
        QTest::newRow("something after the end") << good + rec("at$csd_set=4") << file_problem::no_end_record << "";
        // The detail names the repeated key without its "=".
        QTest::newRow("duplicate key") << rec("at$csd_set=1") + rec("at$csd_set=2") + end()
                                       << file_problem::duplicate_key << "at$csd_set";
        // For damaged records the detail is the 1-based record number, here the second record,
        // which has no "=".
        QTest::newRow("record without value") << rec("at$csd_set=3") + rec("at$boot_set") + end()
                                              << file_problem::damaged_record << "2";
        // The second record has its length but no marker after it, so it is reported as damaged
        // rather than as a missing closing record.
        QTest::newRow("record without marker") << rec("at$csd_set=3") + "0012at$wdt_intv=24" + end()
                                               << file_problem::damaged_record << "2";
        QTest::newRow("garbage between records") << rec("at$csd_set=3") + "xyz" + rec("at$wdt_intv=24") + end()
                                                 << file_problem::damaged_record << "2";
        // A blank inside the key damages the first record.
        QTest::newRow("odd characters in a key") << rec("at$csd set=3") + end() << file_problem::damaged_record << "1";
        // CR and LF between records are skipped; any other stray text (see "xyz" above) damages
        // the record.
        QTest::newRow("line breaks between records") << rec("at$csd_set=3") + "\r\n" + rec("at$wdt_intv=24") + "\n" + end()
                                                     << file_problem::none << "";
        // The length prefix, not the line ends, bounds a record, so a CR inside a value is kept.
        QTest::newRow("a CR inside a value is still a record") << rec("at$sim_apn1=a\rb") + end() << file_problem::none << "";
    }

    void file_structure()
    {
        QFETCH(QString, text);
        QFETCH(file_problem, problem);
        QFETCH(QString, detail);
        // One parse fills both the problem kind and its detail; detail is empty when the problem
        // needs none.
        const file_index index(text);
        QCOMPARE(index.problem(), problem);
        QCOMPARE(index.problem_detail(), detail);
    }

    void file_lookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        // The file is built with traps for a naive text search. tel_nb10 comes before tel_nb1, one
        // value contains another key, one value contains the marker, and there are an empty and a
        // Cyrillic value.
        const QString file = rec("at$csd_set=3") + rec("at$tel_nb10=+7999") + rec("at$tel_nb1=+7111")
            + rec("at$sms_text=at$wdt_intv=99") + rec("at$sim_pwd1=pa%ss%%%OK^^^x") + rec("at$sim_apn1=")
            + rec(QString::fromUtf8("at$sim_user1=Юзер")) + end();
        QTest::newRow("plain") << file << "at$csd_set=" << true << "3";
        QTest::newRow("key 1 is not key 10") << file << "at$tel_nb1=" << true << "+7111";
        QTest::newRow("key 10") << file << "at$tel_nb10=" << true << "+7999";
        // at$wdt_intv= occurs only inside the sms_text value. Lookup walks whole records by their
        // lengths, so text inside a value never counts as a key.
        QTest::newRow("a key inside another value is no record")
            << file << "at$wdt_intv=" << false << "";
        // The length prefix lets the value keep a '%' and an embedded "%%%OK^^^" in full.
        QTest::newRow("a value keeps its % and markers") << file << "at$sim_pwd1=" << true << "pa%ss%%%OK^^^x";
        QTest::newRow("empty value") << file << "at$sim_apn1=" << true << "";
        QTest::newRow("Cyrillic value") << file << "at$sim_user1=" << true << QString::fromUtf8("Юзер");
        QTest::newRow("absent") << file << "at$wait_word=" << false << "";
        // Keys are matched with their "=" included, so a bare key name finds nothing.
        QTest::newRow("the key needs its =") << file << "at$csd_set" << false << "";
        // When "0099" overruns the real record, the value falls back to the text up to the first
        // '%', which is "ab" here.
        QTest::newRow("a length that does not hold: up to the first %")
            << "0099at$sim_pwd1=ab%cd%%%OK^^^" + end() << "at$sim_pwd1=" << true << "ab";
        // After a length that does not hold, the parse still finds the record that follows.
        QTest::newRow("the record after a bad length")
            << "0099at$csd_set=3%%%OK^^^" + rec("at$wdt_intv=24") + end() << "at$wdt_intv=" << true << "24";
    }

    void file_lookup()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, value);
        const file_index index(text);
        // find returns null when the key is absent; otherwise it points into the index, which must
        // outlive the pointer.
        const record *r = index.find(key);
        QCOMPARE(r != nullptr, present);
        if (r) {
            QCOMPARE(r->value, value);
            // A present but empty value is an empty string, never a null one; this separates it
            // from an absent key.
            QVERIFY(!r->value.isNull());
            // start is the position of the record's four length digits, so the key begins 4
            // characters later.
            QCOMPARE(text.mid(r->start + 4, key.size()), key);
        }
    }

    void decoding_file_bytes()
    {
        // A UTF-8 byte order mark is dropped, text ends at the first NUL, and the remaining bytes
        // are read as UTF-8 (D0 AF is "Я").
        QCOMPARE(decode_file_bytes("\xEF\xBB\xBF" "0012at$csd_set=3"), QString("0012at$csd_set=3"));
        QCOMPARE(decode_file_bytes(QByteArray("abc\0def", 7)), QString("abc"));
        QCOMPARE(decode_file_bytes("\xD0\xAF"), QString::fromUtf8("Я"));
        QCOMPARE(decode_file_bytes(""), QString());
    }

    void reply_lookup_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QString>("key");
        QTest::addColumn<reply_status>("status");
        QTest::addColumn<QString>("value");
        // A query reply as the modem sends it: the echoed query, the tagged value line, then OK.
        // The text after the colon is kept as is, so " 24" keeps its blank.
        const QByteArray batch = "at$kvl_dbg=0\r\r\nOK\r\n"
                                 "at$wdt_intv?\r\r\n$WDT_INTV: 24\r\n\r\nOK\r\n"
                                 "at$wdt_call?\r\r\n$WDT_CALL:3\r\n\r\nOK\r\n";
        QTest::newRow("value with a blank") << batch << "at$wdt_intv=" << reply_status::found << " 24";
        QTest::newRow("plain") << batch << "at$wdt_call=" << reply_status::found << "3";
        // The trailing "=" is optional in reply lookup, unlike in file lookup.
        QTest::newRow("key given without =") << batch << "at$wdt_call" << reply_status::found << "3";
        QTest::newRow("absent") << batch << "at$csd_set=" << reply_status::absent << "";
        QTest::newRow("empty buffer") << QByteArray() << "at$csd_set=" << reply_status::absent << "";
        // An ERROR ends its own query's reply, so the CSD_PTCL answer that follows is never taken
        // as csd_set's value.
        QTest::newRow("ERROR answer does not borrow the next answer")
            << QByteArray("at$csd_set?\r\r\nERROR\r\nat$csd_ptcl?\r\r\n$CSD_PTCL:4\r\n\r\nOK\r\n") << "at$csd_set="
            << reply_status::error << "";
        QTest::newRow("the next answer is its own")
            << QByteArray("at$csd_set?\r\r\nERROR\r\nat$csd_ptcl?\r\r\n$CSD_PTCL:4\r\n\r\nOK\r\n") << "at$csd_ptcl="
            << reply_status::found << "4";
        // An echo followed directly by the next echo means the answer never came, which gives
        // absent rather than an error.
        QTest::newRow("missing answer, next echo follows")
            << QByteArray("at$csd_set?\rat$csd_ptcl?\r\r\n$CSD_PTCL:4\r\n\r\nOK\r\n") << "at$csd_set="
            << reply_status::absent << "";
        QTest::newRow("echo only, nothing after") << QByteArray("at$rtc_event1?\r") << "at$rtc_event1="
                                                  << reply_status::absent << "";
        // The tel_nb10 echo must not match a search for at$tel_nb1, whether the longer key comes
        // before or after the shorter one.
        QTest::newRow("prefix of another key, queried later")
            << QByteArray("at$tel_nb10?\r\r\n$TEL_NB10:+7999\r\n\r\nOK\r\nat$tel_nb1?\r\r\n$TEL_NB1:+7111\r\n\r\nOK\r\n")
            << "at$tel_nb1=" << reply_status::found << "+7111";
        QTest::newRow("the longer key")
            << QByteArray("at$tel_nb1?\r\r\n$TEL_NB1:+7111\r\n\r\nOK\r\nat$tel_nb10?\r\r\n$TEL_NB10:+7999\r\n\r\nOK\r\n")
            << "at$tel_nb10=" << reply_status::found << "+7999";
        // An OK with no tagged line gives no_value, which differs from absent (no echo) and error.
        QTest::newRow("OK without a value") << QByteArray("at$sim_apn1?\r\r\nOK\r\n") << "at$sim_apn1="
                                            << reply_status::no_value << "";
        QTest::newRow("CME error") << QByteArray("at$sim_apn1?\r\r\n+CME ERROR: 3\r\n") << "at$sim_apn1="
                                   << reply_status::error << "";
        QTest::newRow("ACCESS ERROR") << QByteArray("at$sim_apn1?\r\r\nACCESS ERROR\r\n") << "at$sim_apn1="
                                      << reply_status::error << "";
        // "ERROR" counts as an error only as a whole reply line; inside a tagged value it is plain
        // data.
        QTest::newRow("ERROR inside a value is a value")
            << QByteArray("at$sim_apn1?\r\r\n$SIM_APN1:ERRORNET\r\n\r\nOK\r\n") << "at$sim_apn1="
            << reply_status::found << "ERRORNET";
        QTest::newRow("empty value") << QByteArray("at$sim_apn1?\r\r\n$SIM_APN1:\r\n\r\nOK\r\n") << "at$sim_apn1="
                                     << reply_status::found << "";
        // A value line may end at a bare LF as well as at CR LF.
        QTest::newRow("value ends at LF too") << QByteArray("at$sim_apn1?\n$SIM_APN1:net\nOK\n") << "at$sim_apn1="
                                              << reply_status::found << "net";
        // Reply bytes are read as ISO 8859-1, one byte to one character, not as UTF-8 like
        // settings files.
        QTest::newRow("bytes above 127 are ISO 8859-1")
            << QByteArray("at$sms_text?\r\r\n$SMS_TEXT:\xE9\xFF\r\nOK\r\n") << "at$sms_text="
            << reply_status::found << QString::fromLatin1("\xE9\xFF");
        // "at$csd_set" inside the sim_apn1 value is not taken as an echo; the real echo later is
        // found.
        QTest::newRow("a key inside an earlier value is not its echo")
            << QByteArray("at$sim_apn1?\r\r\n$SIM_APN1:at$csd_set:9\r\n\r\nOK\r\n"
                          "at$csd_set?\r\r\n$CSD_SET:3\r\n\r\nOK\r\n")
            << "at$csd_set=" << reply_status::found << "3";
        // A reply cut off before OK still yields its value.
        QTest::newRow("answer cut before OK still has its value")
            << QByteArray("at$csd_set?\r\r\n$CSD_SET:3") << "at$csd_set=" << reply_status::found << "3";
        // A late answer that arrives behind the next command's echo.
        const QByteArray late = "at$csd_ptcl?\rat$wdt_intv?\r\r\n^CSD_PTCL:3\r\n\r\nOK\r\n"
                                "\r\n^WDT_INTV:24\r\n\r\nOK\r\n";
        // Here csd_ptcl's answer arrives after wdt_intv's echo. Tagged lines are matched by their
        // tag, so each key takes only its own answer, whatever their order.
        QTest::newRow("a late answer is not the next key's value") << late << "at$wdt_intv=" << reply_status::found << "24";
        QTest::newRow("a late answer is its own key's value") << late << "at$csd_ptcl=" << reply_status::found << "3";
        // A line tagged for another key is skipped, which leaves no_value.
        QTest::newRow("another key's answer only")
            << QByteArray("at$wdt_intv?\r\r\n^CSD_PTCL:3\r\n\r\nOK\r\n") << "at$wdt_intv="
            << reply_status::no_value << "";
        // Only a line tagged with the key's own name counts as a value.
        QTest::newRow("an untagged line is no value")
            << QByteArray("at$wdt_intv?\r\r\nwdt: 5\r\n\r\nOK\r\n") << "at$wdt_intv=" << reply_status::no_value << "";
        // Tags are matched without regard to letter case.
        QTest::newRow("the tag in another letter case") << QByteArray("at$wdt_intv?\r\r\n^wdt_intv:7\r\nOK\r\n")
                                                        << "at$wdt_intv=" << reply_status::found << "7";
        QTest::newRow("a longer key's tag is not the shorter key's")
            << QByteArray("at$tel_nb1?\rat$tel_nb10?\r\r\n^TEL_NB10:+7999\r\nOK\r\n\r\n^TEL_NB1:+7111\r\nOK\r\n")
            << "at$tel_nb1=" << reply_status::found << "+7111";
    }

    void reply_lookup()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QString, key);
        QFETCH(reply_status, status);
        QFETCH(QString, value);
        // The value is null exactly when the status is not found, so callers can tell an empty
        // value from a missing one.
        const reply_value r = find_reply_value(buffer, key);
        QCOMPARE(r.status, status);
        QCOMPARE(r.value, value);
        QCOMPARE(r.value.isNull(), status != reply_status::found);
    }

    void key_positions_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("end");
        // find_key_end returns the index just past the match: 2 for "\r\n" plus 9 for "^KVL_CSQ:"
        // gives 11. It returns -1 when the key is not there.
        QTest::newRow("tag") << QByteArray("\r\n^KVL_CSQ:17\r\n") << QByteArray("^KVL_CSQ:") << 11;
        QTest::newRow("tag with a digit after it") << QByteArray("+COPS:0") << QByteArray("+COPS:") << 6;
        QTest::newRow("missing") << QByteArray("OK\r\n") << QByteArray("+COPS:") << -1;
        // The first "at$tel_nb1" is followed by '0', so it belongs to a longer key and is skipped.
        // The second starts at 12 ("at$tel_nb10?" is 12 characters) and ends at 12 + 10 = 22.
        QTest::newRow("not inside a longer key") << QByteArray("at$tel_nb10?at$tel_nb1?") << QByteArray("at$tel_nb1") << 22;
        // A match that ends exactly at the end of the buffer is accepted.
        QTest::newRow("at the very end") << QByteArray("xat$tel_nb1") << QByteArray("at$tel_nb1") << 11;
    }

    void key_positions()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QByteArray, key);
        QFETCH(int, end);
        QCOMPARE(find_key_end(buffer, key), end);
    }

    void control_characters_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("control");
        QTest::newRow("plain") << "internet.mts.ru" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Привет") << false;
        QTest::newRow("percent and blanks") << "a % b" << false;
        // A CR followed by another command's text is one of the cases that must be flagged.
        QTest::newRow("CR") << "a\rat$kvl_pwd=1" << true;
        QTest::newRow("LF") << "a\n" << true;
        QTest::newRow("tab") << "a\tb" << true;
        // NUL, DEL and the C1 character U+0085 count as control characters, as do tab, CR and LF.
        QTest::newRow("NUL") << QString(QChar(0)) << true;
        QTest::newRow("DEL") << QString(QChar(0x7F)) << true;
        QTest::newRow("C1 next line") << QString(QChar(0x85)) << true;
    }

    void control_characters()
    {
        QFETCH(QString, value);
        QFETCH(bool, control);
        QCOMPARE(holds_control_character(value), control);
    }

    void proposed_names_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("soft");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("proposed");
        // When nothing is connected the version is ignored. With nothing remembered the proposal
        // is the bare name, without folder or extension.
        QTest::newRow("nothing remembered") << false << "2.0.7" << "" << "KVL2.A_B";
        // A remembered path gives its folder to the new name, and ".kvl2" is added.
        QTest::newRow("remembered folder") << false << "" << "/home/u/kvl/old.kvl2" << "/home/u/kvl/KVL2.A_B.kvl2";
        QTest::newRow("remembered name without folder") << false << "" << "old.kvl2" << "KVL2.A_B.kvl2";
        // When connected, the version follows the base name after a '-'.
        QTest::newRow("connected") << true << "2.0.7_b-3" << "/d/x.kvl2" << "/d/KVL2.A_B-2.0.7_b-3.kvl2";
        QTest::newRow("version cannot leave the folder")
            << true << "../../etc/x y:*?\"<>|\\" << "/d/x.kvl2" << "/d/KVL2.A_B-....etcxy.kvl2";
    }

    void proposed_names()
    {
        QFETCH(bool, connected);
        QFETCH(QString, soft);
        QFETCH(QString, remembered);
        QFETCH(QString, proposed);
        QCOMPARE(proposed_file_path(remembered, proposed_file_name(connected, soft)), proposed);
    }

    void value_readers()
    {
        using namespace settings_values;
        // number gives 0 for empty text, for trailing letters and for a value beyond int range.
        // Surrounding blanks are trimmed and a leading minus is accepted.
        QCOMPARE(number(""), 0);
        QCOMPARE(number(" 24 "), 24);
        QCOMPARE(number("-3"), -3);
        QCOMPARE(number("12a"), 0);
        QCOMPARE(number("99999999999"), 0);
    }

    // How a value is cut into the fields of its key's shape: each field a
    // number, a free text, empty, not reached, or odd; a value with more
    // fields than the shape reads odd as a whole.
    void value_fields_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("separators");
        QTest::addColumn<bool>("host_first");
        QTest::addColumn<QString>("fields");  // n<digits> t<text> e - ! joined by "|"
        // With no separators given, fields are split at commas. A field past the end of the value
        // is not reached, unlike a field that is present but empty.
        QTest::newRow("four flags") << "1,0,1,1" << 4 << "" << false << "n1|n0|n1|n1";
        QTest::newRow("short") << "1,0" << 4 << "" << false << "n1|n0|-|-";
        QTest::newRow("empty") << "" << 4 << "" << false << "e|e|e|e";
        QTest::newRow("blank") << "  " << 2 << "" << false << "e|e";
        QTest::newRow("empty last field") << "1,0,1," << 4 << "" << false << "n1|n0|n1|e";
        QTest::newRow("blanks around digits") << " 2 ,3" << 2 << "" << false << "n2|n3";
        // A sign is odd in a number field, but the same "-1" is accepted as text when the first
        // field is a host.
        QTest::newRow("sign") << "-1,0" << 2 << "" << false << "!|n0";
        QTest::newRow("letter") << "1,x" << 2 << "" << false << "n1|!";
        QTest::newRow("one too many") << "1,1,1" << 2 << "" << false << "!|!";
        // Text after a CR run-on (a reply's "OK") makes the last field odd.
        QTest::newRow("run on after CR") << "1,12\r\nOK" << 2 << "" << false << "n1|!";
        // The separators string lists the separator before each later field: a comma, then two
        // colons. Digits are kept as written, so "01" stays "n01".
        QTest::newRow("adc period") << "5,01:02:03" << 4 << ",::" << false << "n5|n01|n02|n03";
        QTest::newRow("adc period short") << "5,1" << 4 << ",::" << false << "n5|n1|-|-";
        // A separator out of its place makes every field odd, not only the one where it appears.
        QTest::newRow("adc period, a comma too many") << "5,6,1:2:3" << 4 << ",::" << false << "!|!|!|!";
        QTest::newRow("adc period, a colon too many") << "5,1:2:3:4" << 4 << ",::" << false << "!|!|!|!";
        QTest::newRow("host and port") << "srv.example,80" << 2 << "" << true << "tsrv.example|n80";
        QTest::newRow("host alone") << "srv.example" << 2 << "" << true << "tsrv.example|-";
        // An empty host still lets the port after the comma be read.
        QTest::newRow("empty host") << ",80" << 2 << "" << true << "e|n80";
        QTest::newRow("host of digits and signs") << "-1" << 2 << "" << true << "t-1|-";
        QTest::newRow("host, port no number") << "h,x" << 2 << "" << true << "th|!";
    }

    void value_fields()
    {
        QFETCH(QString, value);
        QFETCH(int, count);
        QFETCH(QString, separators);
        QFETCH(bool, host_first);
        QFETCH(QString, fields);
        // text_fields holds one flag here, so only the first field can be free text; the others
        // are read as numbers.
        value_shape shape;
        shape.count = count;
        shape.separators = separators;
        shape.text_fields = {host_first};
        QStringList got;
        // Each reading becomes the short code used by the fields column. Number fields show their
        // digit text, not a converted int.
        for (const field_reading &r : read_fields(value, shape)) {
            switch (r.state) {
            case field_reading::kind::number:
                got << "n" + r.digits;
                break;
            case field_reading::kind::text:
                got << "t" + r.text;
                break;
            case field_reading::kind::empty:
                got << "e";
                break;
            case field_reading::kind::not_reached:
                got << "-";
                break;
            case field_reading::kind::odd:
                got << "!";
                break;
            }
        }
        QCOMPARE(got.join('|'), fields);
    }
};

// The codec works on plain strings and bytes, so no GUI application object is needed.
QTEST_GUILESS_MAIN(test_settings_codec)
#include "test_settings_codec.moc"
