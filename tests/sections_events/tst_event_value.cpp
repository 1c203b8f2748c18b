// The timed event value on its own: what becomes a row, what is refused,
// and the values a row builds.
#include "event_value.h"

#include <QtTest>

class tst_event_value : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a raw value, the status parse_event_value must report and, for valid and kept
    // rows, the six numbers expected back; for valid rows they are rebuilt by event_value_text, so
    // "1,0,0,0,07,05" comes back as "1,0,0,0,7,5".
    void parse_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("status");  // unused, valid, kept, invalid
        QTest::addColumn<QString>("numbers"); // T,P,W,D,H,M when valid or kept

        // A value counts as unused when it is empty or blank, or when it is six numbers with type
        // 0, whatever the other five hold.
        QTest::newRow("empty") << "" << "unused" << "";
        QTest::newRow("blanks") << "  " << "unused" << "";
        QTest::newRow("cleared") << "0,0,0,0,0,0" << "unused" << "";
        QTest::newRow("type 0, rest set") << "0,5,1,2,3,4" << "unused" << "";

        // Together the valid rows put the accepted ranges at type 1 to 4, weekday 0 to 7, month
        // day 0 to 33, hour 0 to 23 and minute 0 to 59, as the upper bounds row shows.
        QTest::newRow("close server 23:59") << "2,11,0,0,23,59" << "valid" << "2,11,0,0,23,59";
        QTest::newRow("gpio2 to 0 fridays") << "4,3,5,0,7,5" << "valid" << "4,3,5,0,7,5";
        QTest::newRow("sim2 even days") << "1,1,0,32,0,0" << "valid" << "1,1,0,32,0,0";
        QTest::newRow("restart day 31") << "3,0,0,31,12,30" << "valid" << "3,0,0,31,12,30";
        QTest::newRow("open server") << "2,10,0,0,8,0" << "valid" << "2,10,0,0,8,0";
        QTest::newRow("upper bounds") << "4,7,7,33,23,59" << "valid" << "4,7,7,33,23,59";
        QTest::newRow("weekday and day") << "1,0,3,15,7,5" << "valid" << "1,0,3,15,7,5";
        QTest::newRow("blanks around") << " 2 ,10, 0,0 ,8,0 " << "valid" << "2,10,0,0,8,0";
        QTest::newRow("leading zeros") << "1,0,0,0,07,05" << "valid" << "1,0,0,0,7,5";

        // Kept means six well-formed unsigned numbers with one outside its range: type 5, a
        // parameter past its type's list (SIM above 1, server above 11, restart above 0, GPIO
        // above 7), weekday 8, day 34, hour 24 or minute 60.
        QTest::newRow("type 5") << "5,0,0,0,0,0" << "kept" << "5,0,0,0,0,0";
        QTest::newRow("type -1") << "-1,0,0,0,0,0" << "invalid" << "";
        QTest::newRow("sign") << "+1,0,0,0,0,0" << "invalid" << "";
        QTest::newRow("sim parameter 2") << "1,2,0,0,0,0" << "kept" << "1,2,0,0,0,0";
        QTest::newRow("server parameter 12") << "2,12,0,0,0,0" << "kept" << "2,12,0,0,0,0";
        QTest::newRow("restart parameter 1") << "3,1,0,0,0,0" << "kept" << "3,1,0,0,0,0";
        QTest::newRow("gpio parameter 8") << "4,8,0,0,0,0" << "kept" << "4,8,0,0,0,0";
        QTest::newRow("weekday 8") << "1,0,8,0,0,0" << "kept" << "1,0,8,0,0,0";
        QTest::newRow("month day 34") << "1,0,0,34,0,0" << "kept" << "1,0,0,34,0,0";
        QTest::newRow("hour 24") << "1,0,0,0,24,0" << "kept" << "1,0,0,0,24,0";
        QTest::newRow("minute 60") << "1,0,0,0,0,60" << "kept" << "1,0,0,0,0,60";
        // Invalid covers shape errors: a field count other than six, an empty field, a sign, a
        // letter or a separator other than the comma.
        QTest::newRow("two fields") << "1,1" << "invalid" << "";
        QTest::newRow("seven fields") << "1,0,0,0,12,30,5" << "invalid" << "";
        QTest::newRow("empty field") << "1,,0,0,0,0" << "invalid" << "";
        QTest::newRow("letter") << "x,0,0,0,0,0" << "invalid" << "";
        QTest::newRow("digit and letter") << "1,0,0,0,12,3a" << "invalid" << "";
        // Fourteen digits still count as a number, so this value is kept, not refused.
        QTest::newRow("huge") << "1,0,0,0,0,99999999999999" << "kept" << "1,0,0,0,0,99999999999999";
        // kept exactly: blanks around the fields dropped, the digits as they came
        QTest::newRow("kept with blanks") << " 7 ,0,0,0, 012,0" << "kept" << "7,0,0,0,012,0";
        QTest::newRow("sixteen digits") << "5,0,0,0,0,1234567890123456" << "kept" << "5,0,0,0,0,1234567890123456";
        // The digit limit lies between sixteen and seventeen: the sixteen-digit field above is
        // kept, this one is refused.
        QTest::newRow("seventeen digits") << "5,0,0,0,0,12345678901234567" << "invalid" << "";
        // Six zeros with junk are invalid rather than unused, so the type 0 check only applies
        // once every field is a number.
        QTest::newRow("cleared with junk") << "0,0,0,0,0,0x" << "invalid" << "";
        QTest::newRow("semicolons") << "1;0;0;0;0;0" << "invalid" << "";
    }
    // The status is turned into its name so a failure prints both names; the numbers column is
    // checked only where the status carries numbers.
    void parse()
    {
        QFETCH(QString, value);
        QFETCH(QString, status);
        QFETCH(QString, numbers);
        const parsed_event_value parsed = parse_event_value(value);
        const QString got = parsed.status == event_value_status::valid ? "valid"
            : parsed.status == event_value_status::unused              ? "unused"
            : parsed.status == event_value_status::kept                ? "kept"
                                                                       : "invalid";
        QCOMPARE(got, status);
        if (parsed.status == event_value_status::valid)
            QCOMPARE(event_value_text(parsed.event), numbers);
        if (parsed.status == event_value_status::kept)
            QCOMPARE(parsed.kept, numbers);
    }

    // type_index is the position in a row's type list and list_index the position in that type's
    // item list; t and p are the codes they become. Client entries share type 2: connect item i
    // gives parameter 2i and disconnect item i gives 2i+1, so item 5 gives 10 and 11. A missing
    // item (-1) gives parameter 0, and a missing type is taken as the first type.
    void row_codes_data()
    {
        QTest::addColumn<int>("type_index");
        QTest::addColumn<int>("list_index");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("p");
        QTest::newRow("go to SIM2") << 0 << 1 << 1 << 1;
        QTest::newRow("connect client 1") << 1 << 0 << 2 << 0;
        QTest::newRow("open server") << 1 << 5 << 2 << 10;
        QTest::newRow("disconnect client 1") << 2 << 0 << 2 << 1;
        QTest::newRow("close server") << 2 << 5 << 2 << 11;
        QTest::newRow("restart") << 3 << 0 << 3 << 0;
        QTest::newRow("gpio2 to 0") << 4 << 3 << 4 << 3;
        QTest::newRow("no parameter item") << 4 << -1 << 4 << 0;
        QTest::newRow("no type item") << -1 << 1 << 1 << 1;
    }
    // Besides the codes, an event with these codes and its other fields left at their defaults
    // must parse back as valid, so no combination a row offers is refused on reading.
    void row_codes()
    {
        QFETCH(int, type_index);
        QFETCH(int, list_index);
        QFETCH(int, t);
        QFETCH(int, p);
        QCOMPARE(event_type_code(type_index), t);
        QCOMPARE(event_parameter_code(type_index, list_index), p);
        // what a row builds is always something the parser takes back
        timed_event e;
        e.type = t;
        e.parameter = p;
        QCOMPARE(parse_event_value(event_value_text(e)).status, event_value_status::valid);
    }

    // With weekday 3 the month day 15 makes no difference; with weekday 0 the month day, the
    // minute and the weekday itself each change the numbers.
    void schedule_numbers_ignore_the_day_under_a_weekday()
    {
        QCOMPARE(schedule_numbers(3, 15, 7, 5), schedule_numbers(3, 0, 7, 5));
        QVERIFY(schedule_numbers(0, 15, 7, 5) != schedule_numbers(0, 16, 7, 5));
        QVERIFY(schedule_numbers(0, 0, 7, 5) != schedule_numbers(0, 0, 7, 6));
        QVERIFY(schedule_numbers(1, 0, 0, 0) != schedule_numbers(2, 0, 0, 0));
    }
};

// No application object is created, as only plain functions are under test.
QTEST_APPLESS_MAIN(tst_event_value)
#include "tst_event_value.moc"
