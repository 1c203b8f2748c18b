// Runs every seed of one libFuzzer target through its entry point, so the
// seeds and the promises the target checks hold in every build. A broken
// promise aborts inside the entry point. Built once per target, together
// with the target's source, with its corpus in SEED_CORPUS.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

class fuzz_seed_replay : public QObject
{
    Q_OBJECT

private slots:
    void seed_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(SEED_CORPUS));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY2(names.size() >= 10, "the seed corpus is missing");
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }

    void seed()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
    }
};

QTEST_GUILESS_MAIN(fuzz_seed_replay)
#include "fuzz_seed_replay.moc"
