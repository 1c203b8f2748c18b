// The phone book's values without a window: the number sent for a field's
// text and the members a group value stands for.
#include "phone_book.h"

#include <QtTest>

// Qt Test runs each slot below as one test; a slot ending in _data builds a table of rows, and the
// slot of the same name runs once per row, reading the columns back with QFETCH.
class tst_phone_book_values : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a field's text with the value sent in the command and the text kept as the
    // record. The command value drops a parenthesis only where both of its neighbours are letters,
    // digits or underscores, while the record keeps the field as typed.
    void number_values_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("record");
        QTest::newRow("empty") << "" << "" << "";
        // A plus with no digits after it counts as an empty number in both values.
        QTest::newRow("the mask's plus alone") << "+" << "" << "";
        QTest::newRow("masked number") << "+79123456789" << "+79123456789" << "+79123456789";
        QTest::newRow("parentheses inside digits") << "1(234)567" << "1234567" << "1(234)567";
        // Trace: the leading "(" has no left neighbour and stays, while ")" sits between 3 and 4
        // and is dropped, giving "(1234567".
        QTest::newRow("parenthesis at the start") << "(123)4567" << "(1234567" << "(123)4567";
        QTest::newRow("next to blanks") << "+1 (234) 567" << "+1 (234) 567" << "+1 (234) 567";
        // Each parenthesis here has the other as a neighbour, so neither is dropped.
        QTest::newRow("two in a row") << "1()2" << "1()2" << "1()2";
        QTest::newRow("letters and underscore") << "a(b)_(1" << "ab_1" << "a(b)_(1";
        QTest::newRow("at the end") << "12)" << "12)" << "12)";
    }
    void number_values()
    {
        QFETCH(QString, field);
        QFETCH(QString, command);
        QFETCH(QString, record);
        QCOMPARE(phone_book::number_command_value(field), command);
        QCOMPARE(phone_book::number_text(field), record);
    }

    // Members form a bit mask with entry n at bit n-1, so 5 is entries 1 and 3. Regular means the
    // text is exactly how the group would be written. The rows read values above 16383, negatives,
    // a leading plus or a trailing letter without calling them regular, and text with a letter or
    // past 32 bits gives no members.
    void group_members_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("regular");
        QTest::newRow("5: entries 1 and 3") << "5" << 5 << true;
        QTest::newRow("16384: only entry 14") << "16384" << 8192 << false;
        // In binary, 16385 is a 1, thirteen 0s and a 1; keeping its first 14 digits gives 8192.
        QTest::newRow("16385: first 14 digits") << "16385" << 8192 << false;
        QTest::newRow("32767") << "32767" << 16383 << false;
        QTest::newRow("-1: all") << "-1" << 16383 << false;
        QTest::newRow("-16384: all") << "-16384" << 16383 << false;
        QTest::newRow("blank 12") << " 12" << 12 << true;
        QTest::newRow("12a") << "12a" << 0 << false;
        QTest::newRow("0") << "0" << 0 << true;
        QTest::newRow("16383") << "16383" << 16383 << true;
        QTest::newRow("8192: entry 14") << "8192" << 8192 << true;
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("plus 12") << "+12" << 12 << false;
        QTest::newRow("beyond 32 bits") << "2147483648" << 0 << false;
    }
    void group_members()
    {
        QFETCH(QString, value);
        QFETCH(int, members);
        QFETCH(bool, regular);
        QCOMPARE(int(phone_book::group_members(value)), members);
        QCOMPARE(phone_book::group_value_regular(value), regular);
    }

    // Every combination of boxes comes back from its own value.
    void every_group_value_gives_back_its_members()
    {
        // group_value writes the mask as plain decimal, as these three fixed cases show.
        QCOMPARE(phone_book::group_value(0), QString("0"));
        QCOMPARE(phone_book::group_value(5), QString("5"));
        QCOMPARE(phone_book::group_value(8194), QString("8194"));
        for (int m = 0; m <= phone_book::all_members; ++m) {
            const QString v = phone_book::group_value(quint16(m));
            QVERIFY(phone_book::group_value_regular(v));
            QCOMPARE(int(phone_book::group_members(v)), m);
        }
    }

    // A fitting number is an optional leading plus followed by at most 19 digits. An empty value
    // and a lone plus also fit, and leading zeros are allowed.
    void numbers_that_fit_the_mask_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("plus") << "+" << true;
        QTest::newRow("0012") << "0012" << true;
        QTest::newRow("+ and 19 digits") << "+1234567890123456789" << true;
        QTest::newRow("20 digits") << "12345678901234567890" << false;
        QTest::newRow("parentheses") << "1(234)567" << false;
        QTest::newRow("plus inside") << "12+3" << false;
        QTest::newRow("no digit") << "abc" << false;
    }
    void numbers_that_fit_the_mask()
    {
        QFETCH(QString, value);
        QFETCH(bool, fits);
        QCOMPARE(phone_book::number_fits_mask(value), fits);
    }
};

QTEST_MAIN(tst_phone_book_values)
#include "tst_phone_book_values.moc"
