// Finding the installed catalogues by name in the application folder:
// exactly tervan_en_NNNNNN.qm or tervan_ru_NNNNNN.qm, the highest version.
#include "catalogues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each data row fills a temporary folder with empty files and subfolders, runs scan_catalogues on
// it, and checks the chosen English name, Russian name and Russian version.
class test_catalogues : public QObject
{
    Q_OBJECT
private slots:
    void scan_data()
    {
        // files become empty regular files and folders become directories. en and ru are the
        // expected names, empty when no file qualifies, and ru_version is 0 in that case.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<int>("ru_version");

        // Of the two Russian catalogues, 110200 beats 110130, and with no English file en_name
        // stays empty.
        QTest::newRow("highest version wins")
            << QStringList{"tervan_ru_110130.qm", "tervan_ru_110200.qm"} << QStringList{}
            << "" << "tervan_ru_110200.qm" << 110200;
        QTest::newRow("both languages")
            << QStringList{"tervan_en_110130.qm", "tervan_ru_110200.qm"} << QStringList{}
            << "tervan_en_110130.qm" << "tervan_ru_110200.qm" << 110200;
        // An upper-case prefix or extension disqualifies the file, so both languages stay empty
        // and the version is 0.
        QTest::newRow("letter case counts")
            << QStringList{"TERVAN_EN_110130.qm", "tervan_ru_110130.QM"} << QStringList{} << "" << "" << 0;
        QTest::newRow("folders are not taken")
            << QStringList{} << QStringList{"tervan_en_1.qm", "tervan_ru_110130.qm"} << "" << "" << 0;
        // Only the exact .qm name counts: the .bak copies are ignored even where their version is
        // higher, which leaves 110130.
        QTest::newRow("a backup copy is not taken")
            << QStringList{"tervan_en_1.qm.bak", "tervan_ru_110200.qm.bak", "tervan_ru_110130.qm"}
            << QStringList{} << "" << "tervan_ru_110130.qm" << 110130;
        QTest::newRow("one name sets one language at most")
            << QStringList{"tervan_en_tervan_ru_100000.qm"} << QStringList{} << "" << "" << 0;
        QTest::newRow("nothing before or after the name")
            << QStringList{"!tervan_ru_123456.qm", "-x", "old_tervan_ru_123457.qm", "tervan_ru_123458.qm~"}
            << QStringList{} << "" << "" << 0;
        QTest::newRow("version that is not a number")
            << QStringList{"tervan_ru_12a456.qm"} << QStringList{} << "" << "" << 0;
        // Five and seven digits are both rejected, and so is a valid six-digit name followed by
        // .tmp.
        QTest::newRow("other digit counts")
            << QStringList{"tervan_ru_12345.qm", "tervan_ru_1234567.qm", "tervan_ru_999999.qm.tmp"}
            << QStringList{} << "" << "" << 0;
    }

    void scan()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QString, en);
        QFETCH(QString, ru);
        QFETCH(int, ru_version);
        // A fresh temporary folder for each row keeps rows from seeing each other's files; it is
        // removed when the row ends.
        QTemporaryDir dir;
        for (const QString &f : files) {
            QFile file(dir.path() + "/" + f);
            // Opening for writing creates the empty file; the scan needs no content.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const QString &f : folders)
            QVERIFY(QDir(dir.path()).mkdir(f));
        const catalogue_scan scan = scan_catalogues(dir.path());
        QCOMPARE(scan.en_name, en);
        QCOMPARE(scan.ru_name, ru);
        QCOMPARE(scan.ru_version, ru_version);
    }
};

QTEST_GUILESS_MAIN(test_catalogues)
#include "test_catalogues.moc"
