#include "file_install.h"
#include "signed_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_file_install : public QObject
{
    Q_OBJECT

private slots:
    void install_data();
    void install();
    void keeps_run_bit();
    void new_executable_gets_run_bit();
};

void tst_file_install::install_data()
{
    QTest::addColumn<QByteArray>("source");    // "<none>": no source file
    QTest::addColumn<QByteArray>("digest_of"); // what the list's digest was made from
    QTest::addColumn<bool>("target_is_folder");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("target_after");

    const QByteArray fresh = "new build";
    QTest::newRow("verified") << fresh << fresh << false << qint64(1000)
                              << int(install_result::installed) << fresh;
    QTest::newRow("one byte changed since download")
        << QByteArray("new bujld") << fresh << false << qint64(1000)
        << int(install_result::rejected) << QByteArray("old build");
    QTest::newRow("cut short") << fresh.left(5) << fresh << false << qint64(1000)
                               << int(install_result::rejected) << QByteArray("old build");
    QTest::newRow("larger than the cap") << fresh << fresh << false << qint64(4)
                                         << int(install_result::rejected) << QByteArray("old build");
    QTest::newRow("no source") << QByteArray("<none>") << fresh << false << qint64(1000)
                               << int(install_result::missing) << QByteArray("old build");
    QTest::newRow("target cannot be replaced") << fresh << fresh << true << qint64(1000)
                                               << int(install_result::write_failed) << QByteArray();
}

void tst_file_install::install()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, digest_of);
    QFETCH(bool, target_is_folder);
    QFETCH(qint64, cap);
    QFETCH(int, result);
    QFETCH(QByteArray, target_after);

    QTemporaryDir dir;
    const QString src = dir.filePath("temp_file.tmp");
    const QString target = dir.filePath("installed");
    if (source != "<none>")
        QVERIFY(write_file(src, source));
    if (target_is_folder)
        QVERIFY(QDir(dir.path()).mkdir("installed"));
    else
        QVERIFY(write_file(target, "old build"));

    QCOMPARE(int(install_verified_file(src, target, sha256_hex(digest_of), cap, false)), result);
    if (target_is_folder)
        QVERIFY(QFileInfo(target).isDir());
    else
        QCOMPARE(read_file(target), target_after);
    // Nothing half-written is left beside the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
             (source != "<none>" ? 1 : 0) + (target_is_folder ? 0 : 1));
}

void tst_file_install::keeps_run_bit()
{
    QTemporaryDir dir;
    const QString src = dir.filePath("tervan.tmp");
    const QString target = dir.filePath("tervan");
    QVERIFY(write_file(src, "#!/bin/sh\n"));
    QVERIFY(write_file(target, "old"));
    const QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(target, perms));
    QCOMPARE(install_verified_file(src, target, sha256_hex(QByteArray("#!/bin/sh\n")), 100, false),
             install_result::installed);
    QCOMPARE(read_file(target), QByteArray("#!/bin/sh\n"));
    QCOMPARE(QFile::permissions(target) & (perms | QFile::ReadOther | QFile::ExeOther), perms);
}

void tst_file_install::new_executable_gets_run_bit()
{
    QTemporaryDir dir;
    const QString src = dir.filePath("tervan.tmp");
    const QString target = dir.filePath("tervan");
    QVERIFY(write_file(src, "x"));
    QCOMPARE(install_verified_file(src, target, sha256_hex(QByteArray("x")), 100, true),
             install_result::installed);
    QVERIFY(QFile::permissions(target) & QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(tst_file_install)
#include "tst_file_install.moc"
