// The profiles file's reader and writer on their own: odd lines, odd files,
// the limits, and what a rewrite keeps.
#include "operator_file.h"

#include <QtTest>

// Tests operator_file's line parser, file reader, writer and built-in profiles directly. The main
// is QTEST_APPLESS_MAIN, so no application object or window exists while they run.
class tst_operator_file : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a raw line, whether parse_line must accept it, and for accepted lines the four
    // values in the order operator, user, password, apn.
    void a_line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields");  // operator, user, password, apn

        QTest::newRow("plain") << "operator:MTS;user:kqz;password:kqz;apn:internet.mts.ru;" << true
                               << QStringList{"MTS", "kqz", "kqz", "internet.mts.ru"};
        // A key followed directly by ";" is accepted and gives an empty value; it is not treated
        // as missing.
        QTest::newRow("empty user and password") << "operator:Tele2;user:;password:;apn:internet.tele2.ru;" << true
                                                 << QStringList{"Tele2", "", "", "internet.tele2.ru"};
        // A single CR at the very end, as left by a CR LF file, is dropped and does not end up in
        // the apn.
        QTest::newRow("CR LF") << "operator:A;user:u;password:p;apn:a;\r" << true << QStringList{"A", "u", "p", "a"};
        // Only the first ":" of a field separates key from value, so later colons stay in the
        // value; "p::" keeps both of its colons.
        QTest::newRow(": in a value") << "operator:A:1;user:u:2;password:p::;apn:a:b;" << true
                                      << QStringList{"A:1", "u:2", "p::", "a:b"};
        // the value is cut at the ";", the next one starts at the next ":"
        QTest::newRow("; in a value") << "operator:A;B;user:u;password:p;apn:a;" << true
                                      << QStringList{"A", "u", "p", "a"};
        // Fields are counted by ";": "q:r;" is the fourth field here, so the apn becomes "r" and
        // the real apn field after it is never read.
        QTest::newRow("; in the password") << "operator:A;user:u;password:p;q:r;apn:a;" << true
                                           << QStringList{"A", "u", "p", "r"};
        // positional: the first field names the profile, whatever its key
        QTest::newRow("swapped fields") << "user:u;operator:A;password:p;apn:a;" << true
                                        << QStringList{"u", "A", "p", "a"};
        // Anything after the fourth ";" is ignored, even when it looks like another key:value
        // field.
        QTest::newRow("after the fourth ;") << "operator:A;user:u;password:p;apn:a;junk:x;" << true
                                            << QStringList{"A", "u", "p", "a"};
        // Non-ASCII text in a value is accepted and returned unchanged.
        QTest::newRow("Cyrillic name") << QString::fromUtf8("operator:Мой;user:u;password:p;apn:a;") << true
                                       << QStringList{QString::fromUtf8("Мой"), "u", "p", "a"};
        // Lines that are empty or hold only spaces are rejected, not read as an empty profile.
        QTest::newRow("blank") << "" << false << QStringList();
        QTest::newRow("spaces") << "   " << false << QStringList();
        // Three fields are not enough, and a fourth value with no closing ";" is also rejected.
        QTest::newRow("no apn key") << "operator:A;user:u;password:p;" << false << QStringList();
        QTest::newRow("no closing ;") << "operator:A;user:u;password:p;apn:a" << false << QStringList();
        // With an empty apn closed by ";" the line still parses, and the trailing "x" falls after
        // the fourth ";" and is ignored.
        QTest::newRow("empty apn") << "operator:A;user:u;password:p;apn:;x" << true
                                        << QStringList{"A", "u", "p", ""};
        QTest::newRow("keys without colons") << "operator user password apn:a;" << false << QStringList();
        // A tab or a CR inside a value rejects the line, unlike the trailing CR of the "CR LF"
        // row.
        QTest::newRow("tab in a value") << "operator:A;user:u\tv;password:p;apn:a;" << false << QStringList();
        QTest::newRow("CR inside") << "operator:A;user:u\rv;password:p;apn:a;" << false << QStringList();
        // "%" is refused in the apn but allowed in the operator name, as the next row shows.
        QTest::newRow("% in the apn") << "operator:A;user:u;password:p;apn:a%b;" << false << QStringList();
        QTest::newRow("% in the name") << "operator:50%;user:u;password:p;apn:a;" << true
                                       << QStringList{"50%", "u", "p", "a"};
    }
    // Runs parse_line on one row. A rejected line must come with a non-empty problem text, and its
    // profile is then not looked at.
    void a_line()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        const operator_file::line_result r = operator_file::parse_line(line);
        QCOMPARE(r.ok, ok);
        if (!ok) {
            QVERIFY(!r.problem.isEmpty());
            return;
        }
        // The four profile fields are compared by position against the row's expected list.
        QCOMPARE(QStringList({r.profile.operator_name, r.profile.user, r.profile.password, r.profile.apn}), fields);
    }

    // Each row is the raw file bytes, the profile names expected in file order, and how many lines
    // read() sets aside because they do not parse.
    void a_file_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("kept");

        const QByteArray a = "operator:A;user:u;password:p;apn:a;";
        const QByteArray b = "operator:B;user:u;password:p;apn:b;";
        // An empty file still reads with status ok and yields no profiles and no notes.
        QTest::newRow("empty") << QByteArray() << QStringList() << 0;
        QTest::newRow("LF") << a + "\n" + b + "\n" << QStringList{"A", "B"} << 0;
        QTest::newRow("CR LF") << a + "\r\n" + b + "\r\n" << QStringList{"A", "B"} << 0;
        // A last line without a line end is still read as a profile.
        QTest::newRow("no final line end") << a + "\n" + b << QStringList{"A", "B"} << 0;
        // odd lines are passed over, later lines still load
        QTest::newRow("blank line") << a + "\n\n" + b + "\n" << QStringList{"A", "B"} << 1;
        // The unparsable line between A and B is set aside, and B after it still loads.
        QTest::newRow("line without apn") << a + "\noperator:X;user:u;password:p;\n" + b + "\n"
                                          << QStringList{"A", "B"} << 1;
        QTest::newRow("no closing ;") << "operator:X;user:u;password:p;apn:x\n" + b + "\n" << QStringList{"B"} << 1;
        // A line of non-text bytes is set aside like any other bad line, and the profile after it
        // loads.
        QTest::newRow("binary junk") << QByteArray("\x01\x02\xff\xfe\n", 5) + a + "\n" << QStringList{"A"} << 1;
    }
    // Every row must read with status ok. Odd lines alone never fail the read, and each set-aside
    // line gets exactly one note.
    void a_file()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(int, kept);
        const operator_file::contents c = operator_file::read(bytes);
        QCOMPARE(c.status, operator_file::read_status::ok);
        QStringList got;
        for (const operator_profile &p : c.profiles)
            got << p.operator_name;
        QCOMPARE(got, names);
        QCOMPARE(c.kept_lines.size(), kept);
        QCOMPARE(c.notes.size(), kept);
    }

    void notes_name_the_line()
    {
        const operator_file::contents c =
            operator_file::read("operator:A;user:u;password:p;apn:a;\noperator:X;user:u;password:p;apn:x\n");
        QCOMPARE(c.notes.size(), 1);
        // QVERIFY2 prints the actual note when the check fails.
        QVERIFY2(c.notes[0].startsWith("line 2 "), qPrintable(c.notes[0]));
        QCOMPARE(c.kept_lines, QList<QByteArray>{"operator:X;user:u;password:p;apn:x"});
    }

    // Exactly 1000 lines is accepted and all 1000 load. At 1001 the whole file is refused with
    // too_many_lines and no profile at all, not just the first 1000.
    void limits()
    {
        const QByteArray line = "operator:A;user:u;password:p;apn:a;\n";
        QCOMPARE(operator_file::read(line.repeated(1000)).status, operator_file::read_status::ok);
        QCOMPARE(operator_file::read(line.repeated(1000)).profiles.size(), 1000);
        const operator_file::contents many = operator_file::read(line.repeated(1001));
        QCOMPARE(many.status, operator_file::read_status::too_many_lines);
        QVERIFY(many.profiles.isEmpty());
        // The apn alone is max_bytes long, so with the 33 bytes before it and the closing ";\n"
        // the file is max_bytes + 35 bytes. It is refused as too_large with nothing loaded.
        QByteArray huge = "operator:A;user:u;password:p;apn:" + QByteArray(operator_file::max_bytes, 'a') + ";\n";
        const operator_file::contents big = operator_file::read(huge);
        QCOMPARE(big.status, operator_file::read_status::too_large);
        QVERIFY(big.profiles.isEmpty());
        // Line counting rules: empty is 0 lines; a lone "\n" is 1; a last line without an end
        // still counts, so "a\nb" is 2; and "\r\n" is one line end, so "a\r\nb\r\n" is 2.
        QCOMPARE(operator_file::count_lines(""), 0);
        QCOMPARE(operator_file::count_lines("\n"), 1);
        QCOMPARE(operator_file::count_lines("a\nb"), 2);
        QCOMPARE(operator_file::count_lines("a\r\nb\r\n"), 2);
    }

    // file_bytes writes every profile first and then the kept lines. The odd line therefore moves
    // from the middle of the file to its end, and its CR LF is replaced by line_end().
    void a_rewrite_keeps_odd_lines()
    {
        const QByteArray odd = "operator:X;user:u;password:p;apn:x";
        const operator_file::contents c = operator_file::read(
            "operator:A;user:u;password:p;apn:a;\n" + odd + "\r\noperator:B;user:;password:;apn:b;\n");
        QCOMPARE(c.profiles.size(), 2);
        // Whatever line_end() returns is expected after every line, including the last one.
        const QByteArray le = operator_file::line_end();
        const QByteArray text = operator_file::file_bytes(c.profiles, c.kept_lines);
        QCOMPARE(text, "operator:A;user:u;password:p;apn:a;" + le + "operator:B;user:;password:;apn:b;" + le + odd + le);
        // read back: the same profiles, the same odd line
        const operator_file::contents again = operator_file::read(text);
        // Comparing the profile vectors needs operator== on operator_profile.
        QCOMPARE(again.profiles, c.profiles);
        QCOMPARE(again.kept_lines, c.kept_lines);
    }

    // appended() returns the existing bytes followed by the formatted profile line, and that new
    // line always ends with line_end().
    void appending()
    {
        // The placeholder texts are passed through as ordinary values and appear verbatim in the
        // formatted line.
        const operator_profile p{"N", "no login", "no password", "n.apn"};
        const QByteArray le = operator_file::line_end();
        const QByteArray line = "operator:N;user:no login;password:no password;apn:n.apn;" + le;
        // With an empty file the result is just the new line.
        QCOMPARE(operator_file::appended(QByteArray(), p), line);
        // An existing "\n" is kept as it is and is not converted to line_end().
        QCOMPARE(operator_file::appended("x\n", p), "x\n" + line);
        // a last line without its line end is not joined to the new one
        QCOMPARE(operator_file::appended("x", p), "x" + le + line);
    }

    // default_profiles() must give six profiles in a fixed order. Each must have a non-empty apn
    // and must survive a format_line then parse_line round trip.
    void defaults()
    {
        const QVector<operator_profile> &d = operator_file::default_profiles();
        QStringList names;
        for (const operator_profile &p : d) {
            names << p.operator_name;
            QVERIFY(!p.apn.isEmpty());
            // Whatever format_line produces must be accepted again by parse_line.
            QVERIFY(operator_file::parse_line(operator_file::format_line(p)).ok);
        }
        QCOMPARE(names, QStringList({"Megafon", "Beeline", "Tele2", "MTS", "Fix_megafon", "beeline_fix"}));
        // Fixed credentials are checked for entries 0, 1 and 3, while entries 2 and 5 must have
        // both user and password empty.
        QCOMPARE(d[0].user, QString("wexol"));
        QCOMPARE(d[1].password, QString("tusrami"));
        QVERIFY(d[2].user.isEmpty() && d[2].password.isEmpty());
        QCOMPARE(d[3].user, QString("kqz"));
        QVERIFY(d[5].user.isEmpty() && d[5].password.isEmpty());
    }
};

// QTEST_APPLESS_MAIN builds a main that runs the slots without creating an application object,
// which is enough because nothing here creates a widget.
QTEST_APPLESS_MAIN(tst_operator_file)
#include "tst_operator_file.moc"
