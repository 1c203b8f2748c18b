// The updater program end to end: the real executable in a temporary
// application folder, against an HTTP server inside this test on 127.0.0.1.

#include "app_folder.h"
#include "signed_list.h"
#include "test_http_server.h"
#include "test_keys.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each URL the updater is expected to request lies under this folder on the test server; publish
// and the hit counts both build their paths from it.
const QByteArray folder = "/upload/tervan/";

QByteArray tool_script(const char* tag)
{
    return QByteArray("#!/bin/sh\necho ") + tag + " > \"$TERVAN_APP_DIR/started\"\n";
}

// What the server offers.
struct offer
{
    // The defaults are one step above installed_offer: 110131 against 110130 for the tool and both
    // catalogues, and firmware 1.2.3-46 against 1.2.3-45.
    int tervan = 110131;
    int en = 110131;
    int ru = 110131;
    QString firmware = QStringLiteral("1.2.3-46");
    QByteArray app = tool_script("new");
    QByteArray en_bytes = "English catalogue 110131";
    QByteArray ru_bytes = "Russian catalogue 110131";
    QByteArray firmware_bytes = QByteArray(3000, 'f');

    // For en = 110131 this gives "tervan_en_110131.tmp", the name the file has on the server and
    // in temp; firmware_name gives "1.2.3-46.bin".
    QString en_name() const { return QStringLiteral("tervan_en_%1.tmp").arg(en); }
    QString ru_name() const { return QStringLiteral("tervan_ru_%1.tmp").arg(ru); }
    QString firmware_name() const { return firmware + QStringLiteral(".bin"); }

    // Builds the exact bytes that get signed. with_app_digest = false leaves out the tervan_sha256
    // line, to offer a tool that cannot be checked.
    QByteArray list(bool with_app_digest = true) const
    {
        QByteArray l = "[General]\n";
        l += "tervan=" + QByteArray::number(tervan) + "\n";
        l += "tervan_en=" + QByteArray::number(en) + "\n";
        l += "tervan_ru=" + QByteArray::number(ru) + "\n";
        l += "firmware=" + firmware.toLatin1() + "\n";
        if (with_app_digest)
            l += "tervan_sha256=" + sha256_hex(app) + "\n";
        l += "tervan_en_sha256=" + sha256_hex(en_bytes) + "\n";
        l += "tervan_ru_sha256=" + sha256_hex(ru_bytes) + "\n";
        l += "firmware_sha256=" + sha256_hex(firmware_bytes) + "\n";
        return l;
    }

    // The signature covers exactly the list served here. Any later server.set of versions.ini
    // without signing again, as the "list changed" row does, leaves the signature not matching.
    void publish(test_http_server& server, const test_signing_key& key) const
    {
        const QByteArray l = list();
        server.set(folder + "versions.ini", l);
        server.set(folder + "versions.ini.sig", key.sign(l));
        server.set(folder + "tervan.tmp", app);
        server.set(folder + en_name().toLatin1(), en_bytes);
        server.set(folder + ru_name().toLatin1(), ru_bytes);
        server.set(folder + firmware_name().toLatin1(), firmware_bytes);
    }
};

// An installed tool: version 110130 with both catalogues and firmware 1.2.3-45 shown.
offer installed_offer()
{
    // Matches what installation::make writes to config/versions.ini, so comparing against these
    // fields tells which components the offer makes newer.
    offer o;
    o.tervan = o.en = o.ru = 110130;
    o.firmware = QStringLiteral("1.2.3-45");
    return o;
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Fails if the file cannot be opened or if fewer bytes were written than given.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    // An unreadable file yields the "<missing>" marker instead of an empty array, so it cannot
    // match expected empty or short content by accident.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Files beside the installed catalogues that are no catalogue the tool loads:
// a user's copy and names with other digit counts.
const QStringList catalogue_leftovers{"tervan_en_110130.qm.bak", "tervan_en_11013.qm",
                                      "tervan_en_1101300.qm", "tervan_ru_110130.qm.bak",
                                      "tervan_ru_9999999.qm"};

QStringList files_in(const QString& dir)
{
    // Hidden files count too, and the list is sorted so it can be compared with expected lists
    // regardless of directory order.
    QStringList l = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    l.sort();
    return l;
}

// A temporary folder laid out as an installed application. It has config/updater.ini for the
// updater's settings, config/update.ini as the hand-shake file shared with the tool,
// config/versions.ini for the installed versions, the tool script and one catalogue per language.
class installation
{
public:
    bool make(const QString& origin, const QString& public_hex)
    {
        if (!dir.isValid())
            return false;
        QDir d(dir.path());
        d.mkpath(QStringLiteral("config"));
        d.mkpath(QStringLiteral("temp"));
        {
            // Each QSettings sits in its own block so its changes are written when it is
            // destroyed, before the next step or the updater reads the file.
            QSettings ini(path("/config/updater.ini"), QSettings::IniFormat);
            ini.setValue("server", origin);
            ini.setValue("public_key", public_hex);
            // Short poll, pause and timeout values keep each run to seconds; the 1000 ms transfer
            // timeout is what ends the "silent" rows.
            ini.setValue("poll_interval_ms", 50);
            ini.setValue("install_pause_ms", 1);
            ini.setValue("transfer_timeout_ms", 1000);
            ini.setValue("download_deadline_ms", 15000);
        }
        // With check_firmware_update at yes the updater also runs a firmware check, which
        // checks_done waits for.
        set_update({{"running", "yes"}, {"allowed", "no"}, {"check_firmware_update", "yes"}});
        {
            QSettings ini(path("/config/versions.ini"), QSettings::IniFormat);
            ini.setValue("tervan", 110130);
            ini.setValue("tervan_en", 110130);
            ini.setValue("tervan_ru", 110130);
            ini.setValue("firmware", "1.2.3-45");
        }
        const QString tool = path("/" + tool_executable_name());
        // The tool must be executable by its owner for the updater to launch it after installing;
        // the chain stops at the first failed step and returns false.
        return write_file(tool, tool_script("old"))
            && QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                               | QFile::ReadGroup | QFile::ExeGroup)
            && write_file(path("/tervan_en_110130.qm"), "English catalogue 110130")
            && write_file(path("/tervan_ru_110130.qm"), "Russian catalogue 110130");
    }

    QString path(const QString& rel = QString()) const { return dir.path() + rel; }
    QString temp() const { return path("/temp"); }

    void set_update(std::initializer_list<std::pair<const char*, const char*>> keys)
    {
        // Only the given keys change; other keys already in update.ini are kept. The file is
        // written when ini goes out of scope at return.
        QSettings ini(path("/config/update.ini"), QSettings::IniFormat);
        for (const auto& k : keys)
            ini.setValue(QLatin1String(k.first), QLatin1String(k.second));
    }

    QVariant update_value(const char* key) const
    {
        // Opens the file again on each call so QTRY loops see the updater's latest writes. The
        // result is an invalid QVariant when the key is absent.
        return QSettings(path("/config/update.ini"), QSettings::IniFormat).value(QLatin1String(key));
    }

    // What the tool writes to the hand-shake file at every start.
    void tool_start_reset()
    {
        set_update({{"running", "yes"}, {"allowed", "no"}, {"update", "no"},
                    {"check_firmware_update", "no"}, {"update_firmware", "no"},
                    {"allowed_update_firmware", "no"}, {"firmware_path", ""}});
    }

    // Marks the tool and both catalogues as already installed at version, leaving the firmware
    // entry as it was.
    void set_versions(int version)
    {
        QSettings ini(path("/config/versions.ini"), QSettings::IniFormat);
        for (const char* key : {"tervan", "tervan_en", "tervan_ru"})
            ini.setValue(QLatin1String(key), version);
    }

    // Both the start-up check and a firmware check have written their results.
    bool checks_done() const
    {
        // make never writes "update", so its presence means the updater has answered the start-up
        // check. check_firmware_update going back from yes to no means the firmware request was
        // answered.
        return update_value("update").isValid()
            && update_value("check_firmware_update").toString() == QLatin1String("no");
    }

private:
    // Removed with everything in it when the installation is destroyed, which is after the
    // updater_process declared later in a test has been destroyed.
    QTemporaryDir dir;
};

class updater_process
{
public:
    explicit updater_process(const QString& app_dir)
    {
        // TERVAN_APP_DIR points the updater at the temporary installation, and the same variable
        // tells tool_script where to write.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TERVAN_APP_DIR"), app_dir);
        for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                              "ALL_PROXY"})
            env.remove(QLatin1String(v));
        p.setProcessEnvironment(env);
        // stdout and stderr are merged into one channel so the destructor can print everything the
        // updater said.
        p.setProcessChannelMode(QProcess::MergedChannels);
        // TERVAN_BUILD_APP_DIR must name the build output folder; initTestCase fails early if no
        // updater executable is found there.
        p.setProgram(qEnvironmentVariable("TERVAN_BUILD_APP_DIR") + "/" + updater_executable_name());
    }
    ~updater_process()
    {
        // A process still running, for example after a failed QTRY, is killed so it does not
        // outlive its temporary folder.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
        if (QTest::currentTestFailed())
            qWarning().noquote() << "updater output:\n" + QString::fromLocal8Bit(p.readAll());
    }

    void start() { p.start(); }
    bool started() { return p.waitForStarted(10000); }
    bool ended() const { return p.state() == QProcess::NotRunning; }
    // Only meaningful once ended() is true; a crash or a non-zero exit code both count as not
    // clean.
    bool ended_cleanly() const
    {
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QProcess p;
};

} // namespace

class tst_updater_run : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startup_check_data();
    void startup_check();
    void file_in_temp_data();
    void file_in_temp();
    void install_and_restart_data();
    void install_and_restart();
    void tool_restarted_data();
    void tool_restarted();
    void ends_when_tool_not_running_data();
    void ends_when_tool_not_running();
    void second_updater_ends_at_once();
    void release_script_output_accepted();

private:
    test_signing_key key;
};

void tst_updater_run::initTestCase()
{
    // One key serves all tests; rows that need a mismatch make a second key on the spot.
    key = test_signing_key::make();
    QCOMPARE(key.public_key.size(), 32);
    QVERIFY(QFileInfo(qEnvironmentVariable("TERVAN_BUILD_APP_DIR") + "/" + updater_executable_name())
                .isExecutable());
}

void tst_updater_run::startup_check_data()
{
    // fault names one way to break the offer; an empty string is the unbroken release.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("update_firmware");
    // temp_after is the sorted list of files the updater leaves in temp.
    QTest::addColumn<QStringList>("temp_after");
    // list_kept says whether the accepted list was stored as config/versions_new.ini, and
    // program_requested whether tervan.tmp was fetched at all.
    QTest::addColumn<bool>("list_kept");
    QTest::addColumn<bool>("program_requested");

    const offer o;
    const QStringList all{o.firmware_name(), "tervan.tmp", o.en_name(), o.ru_name()};
    QStringList sorted_all = all;
    sorted_all.sort();

    QTest::newRow("newer tool, catalogues and firmware")
        << "" << "yes" << "yes" << sorted_all << true << true;
    QTest::newRow("equal versions") << "equal" << "no" << "no" << QStringList() << true << false;
    // The rows below offer only a newer tool, broken in one way.
    QTest::newRow("tampered byte") << "tampered byte" << "no" << "no" << QStringList() << true << true;
    // In these rows the list itself is refused, so nothing it names is ever requested.
    QTest::newRow("list changed after signing")
        << "list changed" << "no" << "no" << QStringList() << false << false;
    QTest::newRow("wrong key") << "wrong key" << "no" << "no" << QStringList() << false << false;
    QTest::newRow("configured key unusable")
        << "unusable key" << "no" << "no" << QStringList() << false << false;
    QTest::newRow("missing signature")
        << "missing signature" << "no" << "no" << QStringList() << false << false;
    QTest::newRow("bad signature") << "bad signature" << "no" << "no" << QStringList() << false << false;
    QTest::newRow("short signature")
        << "short signature" << "no" << "no" << QStringList() << false << false;
    QTest::newRow("list 404") << "list 404" << "no" << "no" << QStringList() << false << false;
    QTest::newRow("silent list") << "silent list" << "no" << "no" << QStringList() << false << false;
    QTest::newRow("program 404") << "program 404" << "no" << "no" << QStringList() << true << true;
    QTest::newRow("program redirect")
        << "program redirect" << "no" << "no" << QStringList() << true << true;
    QTest::newRow("program cut off")
        << "program truncated" << "no" << "no" << QStringList() << true << true;
    QTest::newRow("silent server") << "program silent" << "no" << "no" << QStringList() << true << true;
    // A trusted list without tervan_sha256 keeps the list but never requests the program, since
    // the download could not be checked.
    QTest::newRow("no digest for the program")
        << "no digest" << "no" << "no" << QStringList() << true << false;
    QTest::newRow("tampered firmware")
        << "tampered firmware" << "no" << "no" << QStringList() << true << false;
    QTest::newRow("firmware name with a path")
        << "firmware path" << "no" << "no" << QStringList() << true << false;
    // A seven-digit catalogue version, 1000000, one digit more than the installed 110130, is
    // refused.
    QTest::newRow("catalogue version out of range")
        << "catalogue range" << "no" << "no" << QStringList() << true << false;
}

void tst_updater_run::startup_check()
{
    QFETCH(QString, fault);
    QFETCH(QString, update);
    QFETCH(QString, update_firmware);
    QFETCH(QStringList, temp_after);
    QFETCH(bool, list_kept);
    QFETCH(bool, program_requested);

    test_http_server server;
    QVERIFY(server.listening());

    offer o;
    const offer installed = installed_offer();
    // In every faulty row only the tool is newer, so a failure cannot be hidden by another
    // component passing.
    if (!fault.isEmpty()) {
        // Only the tool is newer unless a row says otherwise.
        o.en = o.ru = installed.en;
        o.firmware = installed.firmware;
        o.en_bytes = installed.en_bytes;
        o.ru_bytes = installed.ru_bytes;
        if (fault == "equal")
            o.tervan = installed.tervan;
    }
    // These rows make the tool equal as well, so the one broken component is the only candidate.
    if (fault == "tampered firmware" || fault == "firmware path" || fault == "catalogue range")
        o.tervan = installed.tervan;
    if (fault == "tampered firmware" || fault == "firmware path")
        o.firmware = fault == "tampered firmware" ? QStringLiteral("1.2.3-46")
                                                  : QStringLiteral("../../1.2.3-46");
    if (fault == "catalogue range")
        o.en = 1000000;
    o.publish(server, key);

    const QByteArray list = folder + "versions.ini";
    const QByteArray sig = folder + "versions.ini.sig";
    const QByteArray program = folder + "tervan.tmp";
    if (fault == "tampered byte") {
        QByteArray bad = o.app;
        // Changes one byte near the end of the served program while the signed list still carries
        // the digest of o.app.
        bad[bad.size() - 2] = 'X';
        server.set(program, bad);
    } else if (fault == "list changed") {
        QByteArray changed = o.list();
        // Changes the list after publish signed it, so the served signature no longer matches.
        changed.replace("tervan=110131", "tervan=110132");
        server.set(list, changed);
    } else if (fault == "wrong key") {
        server.set(sig, test_signing_key::make().sign(o.list()));
    } else if (fault == "missing signature") {
        server.remove(sig);
    } else if (fault == "bad signature") {
        server.set(sig, QByteArray(64, 'x'));
    } else if (fault == "short signature") {
        // The first 63 bytes of a signature that is otherwise right.
        server.set(sig, key.sign(o.list()).left(63));
    } else if (fault == "list 404") {
        server.remove(list);
    } else if (fault == "silent list") {
        server.set(list, test_http_server::route{200, o.list(), test_http_server::mode::silent, {}});
    } else if (fault == "program 404") {
        server.remove(program);
    } else if (fault == "program redirect") {
        server.set(folder + "moved.tmp", o.app);
        // The target also holds the real program; checking it gets no hits shows the redirect is
        // not followed.
        server.set(program, test_http_server::route{301, {}, test_http_server::mode::normal,
                                                    folder + "moved.tmp"});
    } else if (fault == "program truncated") {
        server.set(program, test_http_server::route{200, o.app, test_http_server::mode::truncated, {}});
    } else if (fault == "program silent") {
        server.set(program, test_http_server::route{200, o.app, test_http_server::mode::silent, {}});
    } else if (fault == "no digest") {
        // The shorter list is signed again with the right key, so the missing digest line is the
        // only difference.
        const QByteArray l = o.list(false);
        server.set(list, l);
        server.set(sig, key.sign(l));
    } else if (fault == "tampered firmware") {
        QByteArray bad = o.firmware_bytes;
        // Byte 100 becomes 'g' among the 3000 'f' bytes, so the firmware digest in the list no
        // longer matches.
        bad[100] = 'g';
        server.set(folder + o.firmware_name().toLatin1(), bad);
    }

    installation inst;
    // A key setting that is no key trusts no list.
    QVERIFY(inst.make(server.origin(),
                      fault == "unusable key" ? QStringLiteral("0123456789abcdef") : key.public_hex()));
    updater_process up(inst.path());
    up.start();
    QVERIFY(up.started());
    // Waits until both checks have been answered, or the updater has already exited; the result
    // columns are checked afterwards either way.
    QTRY_VERIFY_WITH_TIMEOUT(inst.checks_done() || up.ended(), 30000);
    // Setting running to no is how the tool signals it has closed; the updater must then exit with
    // code 0.
    inst.set_update({{"running", "no"}});
    QTRY_VERIFY_WITH_TIMEOUT(up.ended(), 30000);
    QVERIFY(up.ended_cleanly());

    QCOMPARE(inst.update_value("update").toString(), update);
    QCOMPARE(inst.update_value("update_firmware").toString(), update_firmware);
    QCOMPARE(files_in(inst.temp()), temp_after);
    // versions_new.ini is where the updater stores a trusted list; it stays even when a download
    // from it fails.
    QCOMPARE(QFileInfo::exists(inst.path("/config/versions_new.ini")), list_kept);
    QCOMPARE(server.hits(program) > 0, program_requested);
    QCOMPARE(server.hits(folder + "moved.tmp"), 0);
    // Covers the firmware name "../../1.2.3-46": no path outside the folder may be requested.
    for (const QByteArray& p : server.requested())
        QVERIFY2(!p.contains(".."), p.constData());

    if (fault.isEmpty()) {
        QCOMPARE(read_file(inst.temp() + "/tervan.tmp"), o.app);
        QCOMPARE(read_file(inst.temp() + "/" + o.en_name()), o.en_bytes);
        QCOMPARE(read_file(inst.temp() + "/" + o.ru_name()), o.ru_bytes);
        QCOMPARE(read_file(inst.temp() + "/" + o.firmware_name()), o.firmware_bytes);
        // The tool finds the image to offer through the stored list.
        QCOMPARE(QSettings(inst.path("/config/versions_new.ini"), QSettings::IniFormat)
                     .value("firmware")
                     .toString(),
                 o.firmware);
    }
    if (fault == "equal") {
        // With nothing newer, the list and its signature are the only requests made.
        QCOMPARE(server.total_hits(), server.hits(list) + server.hits(sig));
    }
    // Nothing installed yet: that waits for the user's permission.
    QCOMPARE(read_file(inst.path("/" + tool_executable_name())), tool_script("old"));
}

void tst_updater_run::file_in_temp_data()
{
    // in_temp is put at temp/tervan.tmp before the updater starts; requests is how often
    // tervan.tmp must then be fetched.
    QTest::addColumn<QByteArray>("in_temp");
    QTest::addColumn<int>("requests");
    QTest::newRow("stale file is fetched again") << QByteArray("an older build") << 1;
    // The first 10 bytes of the right script, like a download cut off earlier.
    QTest::newRow("cut-off file is fetched again") << tool_script("new").left(10) << 1;
    // A file whose digest already matches the list is reused with no request.
    QTest::newRow("matching file is kept") << tool_script("new") << 0;
}

void tst_updater_run::file_in_temp()
{
    QFETCH(QByteArray, in_temp);
    QFETCH(int, requests);

    test_http_server server;
    offer o;
    const offer installed = installed_offer();
    // Only the tool is newer, so tervan.tmp is the only file expected in temp at the end.
    o.en = o.ru = installed.en;
    o.firmware = installed.firmware;
    o.en_bytes = installed.en_bytes;
    o.ru_bytes = installed.ru_bytes;
    o.publish(server, key);

    installation inst;
    QVERIFY(inst.make(server.origin(), key.public_hex()));
    QVERIFY(write_file(inst.temp() + "/tervan.tmp", in_temp));
    updater_process up(inst.path());
    up.start();
    QVERIFY(up.started());
    QTRY_VERIFY_WITH_TIMEOUT(inst.update_value("update").isValid() || up.ended(), 30000);
    inst.set_update({{"running", "no"}});
    QTRY_VERIFY_WITH_TIMEOUT(up.ended(), 30000);
    QVERIFY(up.ended_cleanly());

    QCOMPARE(inst.update_value("update").toString(), QStringLiteral("yes"));
    QCOMPARE(server.hits(folder + "tervan.tmp"), requests);
    QCOMPARE(read_file(inst.temp() + "/tervan.tmp"), o.app);
    QCOMPARE(files_in(inst.temp()), QStringList{"tervan.tmp"});
}

void tst_updater_run::install_and_restart_data()
{
    QTest::addColumn<bool>("tool_newer");
    QTest::addColumn<bool>("catalogues_newer");
    // tamper_in_temp names files in temp to corrupt after download and before permission;
    // tool_started is the tag expected in "started".
    QTest::addColumn<QStringList>("tamper_in_temp");
    QTest::addColumn<QByteArray>("tool_started");
    QTest::addColumn<bool>("en_installed");
    QTest::addColumn<bool>("ru_installed");
    // In these rows update.ini is gone exactly when a newer tool was offered, whether it was
    // installed or refused.
    QTest::addColumn<bool>("update_ini_kept");

    QTest::newRow("tool and catalogues") << true << true << QStringList() << QByteArray("new\n")
                                         << true << true << false;
    QTest::newRow("only catalogues") << false << true << QStringList() << QByteArray("old\n")
                                     << true << true << true;
    QTest::newRow("nothing flagged") << false << false << QStringList() << QByteArray("old\n")
                                     << false << false << true;
    // Corrupting the new tool and the Russian catalogue after download makes the updater restart
    // the old tool. It installs only the English catalogue and removes both corrupted files.
    QTest::newRow("tool and a catalogue changed after download")
        << true << true << QStringList{"tervan.tmp", "tervan_ru_110131.tmp"}
        << QByteArray("old\n") << true << false << false;
}

void tst_updater_run::install_and_restart()
{
    QFETCH(bool, tool_newer);
    QFETCH(bool, catalogues_newer);
    QFETCH(QStringList, tamper_in_temp);
    QFETCH(QByteArray, tool_started);
    QFETCH(bool, en_installed);
    QFETCH(bool, ru_installed);
    QFETCH(bool, update_ini_kept);

    test_http_server server;
    offer o;
    const offer installed = installed_offer();
    o.firmware = installed.firmware;
    if (!tool_newer)
        o.tervan = installed.tervan;
    if (!catalogues_newer) {
        o.en = o.ru = installed.en;
        o.en_bytes = installed.en_bytes;
        o.ru_bytes = installed.ru_bytes;
    }
    o.publish(server, key);

    installation inst;
    QVERIFY(inst.make(server.origin(), key.public_hex()));
    // The firmware check is turned off so only the start-up check writes update.ini.
    inst.set_update({{"check_firmware_update", "no"}});
    // Each leftover gets its own content so later reads show none was changed.
    for (const QString& name : catalogue_leftovers)
        QVERIFY(write_file(inst.path("/" + name), "kept: " + name.toLatin1()));
    updater_process up(inst.path());
    up.start();
    QVERIFY(up.started());
    QTRY_VERIFY_WITH_TIMEOUT(inst.update_value("update").isValid() || up.ended(), 30000);
    // The updater must still be running to receive the permission that follows.
    QVERIFY(!up.ended());

    for (const QString& name : tamper_in_temp) {
        QByteArray bytes = read_file(inst.temp() + "/" + name);
        // XOR with 0x20 changes one bit of the first byte, for example '#' of "#!/bin/sh" to 0x03,
        // so the file no longer matches its digest.
        bytes[0] = static_cast<char>(bytes[0] ^ 0x20);
        QVERIFY(write_file(inst.temp() + "/" + name, bytes));
    }

    // What the tool does when the user allows the update: permission, then
    // closing. Written at once here: the updater's pause, which covers the
    // gap between the two for the real tool, is cut to 1 ms in these tests.
    inst.set_update({{"allowed", "yes"}, {"running", "no"}});
    QTRY_VERIFY_WITH_TIMEOUT(up.ended(), 30000);
    QVERIFY(up.ended_cleanly());
    // Polled, because the launched script writes its tag on its own schedule after the updater has
    // ended.
    QTRY_COMPARE_WITH_TIMEOUT(read_file(inst.path("/started")), tool_started, 30000);

    const QString tool = inst.path("/" + tool_executable_name());
    QCOMPARE(read_file(tool), tool_started == "new\n" ? o.app : tool_script("old"));
    // The installed tool keeps its execute permission.
    QVERIFY(QFileInfo(tool).isExecutable());
    QCOMPARE(QFileInfo::exists(inst.path("/config/update.ini")), update_ini_kept);

    // Installing a catalogue replaces tervan_xx_110130.qm with tervan_xx_110131.qm; a refused one
    // keeps the old file and gets no new one.
    QCOMPARE(QFileInfo::exists(inst.path("/tervan_en_110131.qm")), en_installed);
    QCOMPARE(QFileInfo::exists(inst.path("/tervan_en_110130.qm")), !en_installed);
    QCOMPARE(QFileInfo::exists(inst.path("/tervan_ru_110131.qm")), ru_installed);
    QCOMPARE(QFileInfo::exists(inst.path("/tervan_ru_110130.qm")), !ru_installed);
    if (en_installed)
        QCOMPARE(read_file(inst.path("/tervan_en_110131.qm")), o.en_bytes);
    if (ru_installed)
        QCOMPARE(read_file(inst.path("/tervan_ru_110131.qm")), o.ru_bytes);
    // Only the catalogue the tool loads is replaced; nothing beside it is touched.
    for (const QString& name : catalogue_leftovers)
        QCOMPARE(read_file(inst.path("/" + name)), "kept: " + name.toLatin1());
    // Installed or refused, nothing of the program or catalogues stays in temp.
    QCOMPARE(files_in(inst.temp()), QStringList());
}

void tst_updater_run::tool_restarted_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("update");
    // The tool closed and started again while the first updater still polls:
    // the new tool's updater finds the lock held and ends.
    QTest::newRow("within one poll") << "quick" << "yes";
    // Temp is emptied while the first updater still polls, so after the reset it has nothing to
    // announce.
    QTest::newRow("within one poll, downloads gone from temp") << "quick, temp emptied" << "no";
    // versions.ini already lists 110131, so the waiting files are no longer newer.
    QTest::newRow("within one poll, the new build already installed") << "quick, new build" << "no";
    // The plain case: the updater ends with the tool; the next one takes over.
    QTest::newRow("after the updater ended") << "later" << "yes";
}

void tst_updater_run::tool_restarted()
{
    QFETCH(QString, how);
    QFETCH(QString, update);

    test_http_server server;
    offer o;
    // The firmware is equal, so only the tool and two catalogues are downloaded.
    o.firmware = installed_offer().firmware;
    o.publish(server, key);
    installation inst;
    QVERIFY(inst.make(server.origin(), key.public_hex()));
    inst.set_update({{"check_firmware_update", "no"}});

    updater_process first(inst.path());
    first.start();
    QVERIFY(first.started());
    QTRY_COMPARE_WITH_TIMEOUT(inst.update_value("update").toString(), QStringLiteral("yes"), 30000);
    const QStringList waiting = files_in(inst.temp());
    // The three waiting files are the tool and the two catalogues.
    QCOMPARE(waiting.size(), 3);

    if (how == "later") {
        inst.set_update({{"running", "no"}});
        QTRY_VERIFY_WITH_TIMEOUT(first.ended(), 30000);
        QVERIFY(first.ended_cleanly());
        QCOMPARE(inst.update_value("update").toString(), QStringLiteral("yes"));
    } else if (how == "quick, temp emptied") {
        for (const QString& name : waiting)
            QVERIFY(QFile::remove(inst.temp() + "/" + name));
    } else if (how == "quick, new build") {
        inst.set_versions(110131);
    }

    // Resets update.ini as the restarted tool would, clearing update back to "no" before the
    // second updater starts.
    inst.tool_start_reset();
    updater_process second(inst.path());
    second.start();
    QVERIFY(second.started());
    if (how == "later") {
        QTRY_COMPARE_WITH_TIMEOUT(inst.update_value("update").toString(), update, 30000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(second.ended(), 30000);
        QVERIFY(second.ended_cleanly());
        // Two firmware checks asked and answered: the poll that first read
        // the reset file has ended.
        for (int i = 0; i < 2; ++i) {
            inst.set_update({{"check_firmware_update", "yes"}});
            QTRY_COMPARE_WITH_TIMEOUT(inst.update_value("check_firmware_update").toString(),
                                      QStringLiteral("no"), 30000);
        }
        QVERIFY(!first.ended());
        // The first updater, still polling, answers the reset file from what waits in temp and
        // from the installed versions.
        QCOMPARE(inst.update_value("update").toString(), update);
    }
    // Announced from what waits in temp, not fetched again.
    QCOMPARE(server.hits(folder + "tervan.tmp"), 1);
    QCOMPARE(server.hits(folder + o.en_name().toLatin1()), 1);
    // In the emptied row the files were deleted by the test, so temp is not compared.
    if (how != "quick, temp emptied")
        QCOMPARE(files_in(inst.temp()), waiting);

    inst.set_update({{"running", "no"}});
    // One running = no ends every updater still polling.
    QTRY_VERIFY_WITH_TIMEOUT(first.ended() && second.ended(), 30000);
    QVERIFY(first.ended_cleanly());
    QVERIFY(second.ended_cleanly());
}

void tst_updater_run::ends_when_tool_not_running_data()
{
    QTest::addColumn<QString>("running"); // "<none>": key missing, "<no file>": no update.ini
    QTest::newRow("no") << "no";
    // "YES" in capitals counts as not running: only the exact lower-case "yes" keeps the updater
    // going.
    QTest::newRow("capitals") << "YES";
    QTest::newRow("key missing") << "<none>";
    QTest::newRow("no hand-shake file") << "<no file>";
}

void tst_updater_run::ends_when_tool_not_running()
{
    QFETCH(QString, running);
    test_http_server server;
    offer().publish(server, key);
    installation inst;
    QVERIFY(inst.make(server.origin(), key.public_hex()));
    const QString update_ini = inst.path("/config/update.ini");
    // The file from make is replaced so each row controls the running key alone; allowed = yes
    // shows that permission alone installs nothing.
    QFile::remove(update_ini);
    if (running != "<no file>") {
        QSettings ini(update_ini, QSettings::IniFormat);
        ini.setValue("allowed", "yes");
        if (running != "<none>")
            ini.setValue("running", running);
    }
    updater_process up(inst.path());
    up.start();
    QVERIFY(up.started());
    QTRY_VERIFY_WITH_TIMEOUT(up.ended(), 30000);
    QVERIFY(up.ended_cleanly());
    // The updater makes no requests at all when the tool is not running.
    QCOMPARE(server.total_hits(), 0);
    QVERIFY(!inst.update_value("update").isValid());
    QCOMPARE(read_file(inst.path("/" + tool_executable_name())), tool_script("old"));
    QVERIFY(!QFileInfo::exists(inst.path("/started")));
}

void tst_updater_run::second_updater_ends_at_once()
{
    test_http_server server;
    // The installed versions are published, so nothing is newer and update is expected to be "no".
    installed_offer().publish(server, key);
    installation inst;
    QVERIFY(inst.make(server.origin(), key.public_hex()));

    updater_process first(inst.path());
    first.start();
    QVERIFY(first.started());
    QTRY_VERIFY_WITH_TIMEOUT(inst.checks_done() || first.ended(), 30000);
    QVERIFY(!first.ended());

    // "untouched" is a marker: if the second updater wrote the start-up answer, it would be
    // overwritten.
    inst.set_update({{"update", "untouched"}, {"check_firmware_update", "yes"}});
    // The first one may be in the middle of a firmware check; let it settle.
    QTRY_COMPARE_WITH_TIMEOUT(inst.update_value("check_firmware_update").toString(),
                              QStringLiteral("no"), 30000);
    // Hits before the second firmware request, so the answer to it can be shown to reach the
    // server.
    const int hits = server.total_hits();
    // A pending firmware request that the second updater must leave to the first.
    inst.set_update({{"check_firmware_update", "yes"}, {"update_firmware", "untouched"}});

    {
        updater_process second(inst.path());
        second.start();
        QVERIFY(second.started());
        QTRY_VERIFY_WITH_TIMEOUT(second.ended(), 30000);
        QVERIFY(second.ended_cleanly());
    }
    // The first one is still the one polling: it takes the request.
    QTRY_COMPARE_WITH_TIMEOUT(inst.update_value("check_firmware_update").toString(),
                              QStringLiteral("no"), 30000);
    QCOMPARE(inst.update_value("update").toString(), QStringLiteral("untouched"));
    // More requests than before show the first updater did the check.
    QVERIFY(server.total_hits() > hits);

    inst.set_update({{"running", "no"}});
    QTRY_VERIFY_WITH_TIMEOUT(first.ended(), 30000);
    QVERIFY(first.ended_cleanly());

    // Its lock is gone with it: the next updater does its work.
    inst.set_update({{"running", "yes"}});
    updater_process third(inst.path());
    third.start();
    QVERIFY(third.started());
    // update was left "untouched" by the test, so "no" here shows the third updater ran its own
    // start-up check.
    QTRY_COMPARE_WITH_TIMEOUT(inst.update_value("update").toString(), QStringLiteral("no"), 30000);
    inst.set_update({{"running", "no"}});
    QTRY_VERIFY_WITH_TIMEOUT(third.ended(), 30000);
    QVERIFY(third.ended_cleanly());
}

void tst_updater_run::release_script_output_accepted()
{
    // The release script needs bash and openssl; without them the test is skipped, not failed.
    if (QStandardPaths::findExecutable("openssl").isEmpty()
        || QStandardPaths::findExecutable("bash").isEmpty())
        QSKIP("needs bash and openssl");

    const offer o;
    QTemporaryDir work;
    const QString release = work.filePath("release");
    QVERIFY(QDir().mkpath(release));
    // The plain list has no digests; the script is expected to add them and sign the result.
    const QByteArray plain_list = "[General]\ntervan=110131\ntervan_en=110131\ntervan_ru=110131\n"
                                  "firmware=1.2.3-46\n";
    QVERIFY(write_file(release + "/versions.ini", plain_list));
    QVERIFY(write_file(release + "/tervan.tmp", o.app));
    QVERIFY(write_file(release + "/" + o.en_name(), o.en_bytes));
    QVERIFY(write_file(release + "/" + o.ru_name(), o.ru_bytes));
    QVERIFY(write_file(release + "/" + o.firmware_name(), o.firmware_bytes));
    const QString pem = work.filePath("signing.pem");
    QVERIFY(write_file(pem, key.private_pem()));

    // TERVAN_SOURCE_DIR must name the source tree holding the release script.
    const QString script = qEnvironmentVariable("TERVAN_SOURCE_DIR") + "/tools/release/prepare_release.sh";
    QByteArray first_list;
    for (int run = 0; run < 2; ++run) { // a second run gives the same list
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("bash", {script, release, pem});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
        const QByteArray now = read_file(release + "/versions.ini");
        if (run == 0)
            first_list = now;
        QCOMPARE(now, first_list);
    }
    const QByteArray list = read_file(release + "/versions.ini");
    const QByteArray sig = read_file(release + "/versions.ini.sig");
    QVERIFY(list_signature_valid(list, sig, key.public_key));
    // The digest the script added must be the one the test computes for the same program bytes.
    QVERIFY(list.contains("tervan_sha256=" + sha256_hex(o.app)));

    test_http_server server;
    // Everything the script left in the release folder, signature included, is served under
    // folder.
    for (const QString& name : QDir(release).entryList(QDir::Files))
        server.set(folder + name.toLatin1(), read_file(release + "/" + name));
    installation inst;
    QVERIFY(inst.make(server.origin(), key.public_hex()));
    updater_process up(inst.path());
    up.start();
    QVERIFY(up.started());
    QTRY_VERIFY_WITH_TIMEOUT(inst.checks_done() || up.ended(), 30000);
    inst.set_update({{"running", "no"}});
    QTRY_VERIFY_WITH_TIMEOUT(up.ended(), 30000);
    // The updater accepts the script's output: both the tool and the firmware are offered.
    QCOMPARE(inst.update_value("update").toString(), QStringLiteral("yes"));
    QCOMPARE(inst.update_value("update_firmware").toString(), QStringLiteral("yes"));
}

QTEST_GUILESS_MAIN(tst_updater_run)
#include "tst_updater_run.moc"
