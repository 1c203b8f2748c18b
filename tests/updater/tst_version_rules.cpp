/*
 * Table-driven Qt tests pin down the updater's version rules. Each *_data slot fills rows of
 * inputs and expected results. Its paired slot fetches one row at a time and compares the result
 * of firmware_number, firmware_text_usable, version_number, catalogue_version_usable or
 * scan_catalogues with the expected value. The catalogue name helpers are checked directly,
 * without a table. The scan test builds real empty files and folders in a temporary directory
 * before scanning it.
 */
#include "catalogue_names.h"
#include "version_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// QtTest runs each slot that has a matching _data slot once per row of that table, while
// catalogue_names has no table and runs once.
class tst_version_rules : public QObject
{
    Q_OBJECT

private slots:
    void firmware_numbers_data();
    void firmware_numbers();
    void firmware_newer_data();
    void firmware_newer();
    void firmware_text_from_server_data();
    void firmware_text_from_server();
    void version_numbers_data();
    void version_numbers();
    void catalogue_range_data();
    void catalogue_range();
    void catalogue_names();
    void catalogue_scan_data();
    void catalogue_scan();
};

// The rows expect the digits to be joined, with points and the dash dropped, so "1.2.3-45" becomes
// 12345. Malformed text, letters or a value outside a 32-bit int give 0 rather than a partial
// number.
void tst_version_rules::firmware_numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("points and dash") << "1.2.3-45" << 12345;
    QTest::newRow("next build") << "1.2.3-46" << 12346;
    QTest::newRow("two parts") << "2.0" << 20;
    QTest::newRow("two digits in a part") << "1.10" << 110;
    // Only a dash at the very start survives, as the sign, so "-1.2" reads as -12.
    QTest::newRow("leading dash stays") << "-1.2" << -12;
    QTest::newRow("two points in a row") << "1..2" << 0;
    QTest::newRow("trailing point") << "12." << 0;
    // 99999999999 exceeds 2147483647, the int maximum, so it must give 0 instead of wrapping.
    QTest::newRow("too large for 32 bits") << "99.999.999.999" << 0;
    // 2147483647 is exactly the int maximum, the edge value that must still parse.
    QTest::newRow("largest that fits") << "2147.483.647" << 2147483647;
    QTest::newRow("letters") << "v1.2" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_version_rules::firmware_numbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(firmware_number(text), number);
}

// Newer means a strictly smaller installed number, so equal numbers do not count as an update.
void tst_version_rules::firmware_newer_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("newer");
    QTest::newRow("build step") << "1.2.3-45" << "1.2.3-46" << true;
    QTest::newRow("same") << "1.2.3-46" << "1.2.3-46" << false;
    // The comparison is on joined digits, not part by part: "2.0" gives 20 and "1.10" gives 110,
    // and 20 < 110 makes the server's text newer.
    QTest::newRow("joined digits, not parts") << "2.0" << "1.10" << true;
    QTest::newRow("older on the server") << "1.2.3-46" << "1.2.3-45" << false;
}

void tst_version_rules::firmware_newer()
{
    QFETCH(QString, installed);
    QFETCH(QString, server);
    QFETCH(bool, newer);
    QCOMPARE(firmware_number(installed) < firmware_number(server), newer);
}

// In these rows, text made of digits, points and a dash is accepted. An empty string, or text with
// a slash, a query mark, a space or a letter, is refused.
void tst_version_rules::firmware_text_from_server_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    QTest::newRow("plain") << "1.2.3-46" << true;
    QTest::newRow("digits") << "12346" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("path") << "../../tervan" << false;
    QTest::newRow("slash") << "1/2" << false;
    QTest::newRow("query") << "1?x=2" << false;
    QTest::newRow("space") << "1 2" << false;
    QTest::newRow("letter") << "1.2a" << false;
}

void tst_version_rules::firmware_text_from_server()
{
    QFETCH(QString, text);
    QFETCH(bool, usable);
    QCOMPARE(firmware_text_usable(text), usable);
}

// A missing value, a non-numeric one and one beyond int range all give 0, while a negative number
// passes through, so "-5" gives -5.
void tst_version_rules::version_numbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("number");
    QTest::newRow("number") << QVariant(QStringLiteral("110130")) << 110130;
    QTest::newRow("missing") << QVariant() << 0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("11a")) << 0;
    QTest::newRow("negative") << QVariant(QStringLiteral("-5")) << -5;
    QTest::newRow("too large") << QVariant(QStringLiteral("99999999999")) << 0;
}

void tst_version_rules::version_numbers()
{
    QFETCH(QVariant, value);
    QFETCH(int, number);
    QCOMPARE(version_number(value), number);
}

// Usable catalogue versions are exactly six digits, 100000 to 999999, so zero and negatives fail
// along with five- and seven-digit values.
void tst_version_rules::catalogue_range_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("usable");
    QTest::newRow("lowest") << 100000 << true;
    QTest::newRow("highest") << 999999 << true;
    QTest::newRow("five digits") << 99999 << false;
    QTest::newRow("seven digits") << 1000000 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("negative") << -110130 << false;
}

void tst_version_rules::catalogue_range()
{
    QFETCH(int, version);
    QFETCH(bool, usable);
    QCOMPARE(catalogue_version_usable(version), usable);
}

// While downloading, a catalogue is named tervan_<language>_<version>.tmp, and installing swaps
// only the .tmp extension for .qm. Version 0 is still formatted, so the name helper does no range
// check.
void tst_version_rules::catalogue_names()
{
    QCOMPARE(new_catalogue_name(QStringLiteral("en"), 110131), QStringLiteral("tervan_en_110131.tmp"));
    QCOMPARE(new_catalogue_name(QStringLiteral("ru"), 0), QStringLiteral("tervan_ru_0.tmp"));
    QCOMPARE(installed_catalogue_name(QStringLiteral("tervan_en_110131.tmp")),
             QStringLiteral("tervan_en_110131.qm"));
}

// Each row lists files and folders to create and the names expected for English and Russian, with
// an empty name meaning none is found. The rows require the highest version to win and names to
// match in exact case. A catalogue must end in .qm with a six-digit version, and folders are
// ignored even when named like a catalogue.
void tst_version_rules::catalogue_scan_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("ru");
    QTest::newRow("one each") << QStringList{"tervan_en_110130.qm", "tervan_ru_110130.qm", "tervan"}
                              << QStringList{} << "tervan_en_110130.qm" << "tervan_ru_110130.qm";
    QTest::newRow("two English, the higher wins")
        << QStringList{"tervan_en_110131.qm", "tervan_en_110130.qm"} << QStringList{}
        << "tervan_en_110131.qm" << "";
    QTest::newRow("a copy with a further extension is no catalogue")
        << QStringList{"tervan_en_110130.qm", "tervan_en_110130.qm.bak"} << QStringList{}
        << "tervan_en_110130.qm" << "";
    QTest::newRow("five or seven digits are no catalogue")
        << QStringList{"tervan_en_11013.qm", "tervan_en_1101300.qm", "tervan_ru_110130.qm",
                       "tervan_ru_9999999.qm"}
        << QStringList{} << "" << "tervan_ru_110130.qm";
    QTest::newRow("letter case counts")
        << QStringList{"TERVAN_EN_110130.qm", "tervan_ru_110130.QM"} << QStringList{} << "" << "";
    QTest::newRow("download in progress is no catalogue")
        << QStringList{"tervan_ru_110130.tmp"} << QStringList{} << "" << "";
    QTest::newRow("folders are skipped")
        << QStringList{"tervan_ru_110130.qm"} << QStringList{"tervan_ru_999999.qm"} << ""
        << "tervan_ru_110130.qm";
    QTest::newRow("nothing") << QStringList{"tervan", "updater"} << QStringList{"config", "temp"}
                             << "" << "";
}

void tst_version_rules::catalogue_scan()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, en);
    QFETCH(QString, ru);
    // Each row gets a fresh temporary directory that is removed when dir goes out of scope, so
    // rows never see each other's files.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Opening a file for writing creates it empty; only its name matters to the scan.
    for (const QString& f : files) {
        QFile file(dir.filePath(f));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    for (const QString& d : folders)
        QVERIFY(QDir(dir.path()).mkdir(d));
    // The tool's own scan: the updater replaces exactly what the tool loads.
    const ::catalogue_scan found = scan_catalogues(dir.path());
    QCOMPARE(found.en_name, en);
    QCOMPARE(found.ru_name, ru);
}

QTEST_GUILESS_MAIN(tst_version_rules)
#include "tst_version_rules.moc"
