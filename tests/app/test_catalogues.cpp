// Finding the installed catalogues by name in the application folder.
#include "catalogues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class test_catalogues : public QObject
{
    Q_OBJECT
private slots:
    void scan_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<int>("ru_version");

        QTest::newRow("highest version wins")
            << QStringList{"tervan_ru_110130.qm", "tervan_ru_110200.qm"} << QStringList{}
            << "" << "tervan_ru_110200.qm" << 110200;
        QTest::newRow("containment is case-sensitive")
            << QStringList{"TERVAN_EN_110130.qm"} << QStringList{} << "" << "" << 0;
        QTest::newRow("folders are not taken")
            << QStringList{} << QStringList{"tervan_en_1.qm"} << "" << "" << 0;
        QTest::newRow("a backup name still contains both texts")
            << QStringList{"tervan_en_1.qm.bak"} << QStringList{} << "tervan_en_1.qm.bak" << "" << 0;
        QTest::newRow("one name can set both")
            << QStringList{"tervan_en_tervan_ru_100000.qm"} << QStringList{}
            << "tervan_en_tervan_ru_100000.qm" << "tervan_en_tervan_ru_100000.qm" << 100000;
        QTest::newRow("names sorting before the dot entries are seen")
            << QStringList{"!tervan_ru_123456.qm", "-x"} << QStringList{}
            << "" << "!tervan_ru_123456.qm" << 123456;
        QTest::newRow("version that is not a number")
            << QStringList{"tervan_ru_12a456.qm"} << QStringList{} << "" << "tervan_ru_12a456.qm" << 0;
    }

    void scan()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QString, en);
        QFETCH(QString, ru);
        QFETCH(int, ru_version);
        QTemporaryDir dir;
        for (const QString &f : files) {
            QFile file(dir.path() + "/" + f);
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
