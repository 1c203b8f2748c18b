/*
 * Drives the updater as a window that is never shown. It takes a lock so that only one updater
 * acts, downloads the signed version list, and fetches newer program, catalogue and firmware files
 * into temp after checking each one's digest. After that it polls config/update.ini on a
 * single-shot timer. The hand-shake with the tool runs through that file: this side writes update
 * and update_firmware and reads running, allowed and check_firmware_update. When allowed becomes
 * yes, the waiting files are installed, the tool is started again and the window closes, which
 * ends the process. Downloads block in http_download's local loop, and ini_mode tells
 * download_file whether to fetch the signed list or an ordinary file.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app_folder.h"
#include "catalogue_names.h"
#include "file_install.h"
#include "signed_list.h"
#include "version_rules.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cstdlib>

namespace {

// Size caps per kind of download: far above any real file, low enough that a
// broken server cannot fill the disk.
constexpr qint64 list_cap = 64 * 1024;
constexpr qint64 signature_cap = 1024;
constexpr qint64 program_cap = 256LL * 1024 * 1024;
constexpr qint64 catalogue_cap = 32LL * 1024 * 1024;
constexpr qint64 firmware_cap = 64LL * 1024 * 1024;

// These are the values written to and compared against update.ini; any other text counts as not
// yes.
const char* yes = "yes";
const char* no = "no";

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    timer = new QTimer(this);
    timer->setSingleShot(true); // each poll arms the next one when it is done

    app_dir = app_folder();
    settings = load_updater_settings(app_dir);
    base_location = settings.base_location();
    // The program is always fetched as tervan.tmp from the same base location as the list.
    versions_url = base_location + QStringLiteral("versions.ini");
    app_url = base_location + QStringLiteral("tervan.tmp");
    temp_dir = app_dir + QStringLiteral("/temp/");
    http = new http_download(this);

    connect(timer, &QTimer::timeout, this, &MainWindow::check_confirm);

    // The tool starts an updater at every start; only one may act on the hand-shake.
    lock = new QLockFile(app_dir + QStringLiteral("/config/updater.lock"));
    lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    // An earlier updater that has just seen the tool closed may still be on
    // its way out; waiting a moment keeps a restarted tool from being left
    // with no updater at all.
    if (!lock->tryLock(2000)) {
        // LockFailedError after the two-second wait means another process still holds the lock;
        // any other error means the lock file could not be created at all.
        if (lock->error() == QLockFile::LockFailedError)
            qDebug() << "another updater is running";
        else
            qDebug() << "can't create the lock file in config";
        // close() leads to closeEvent, which ends the process; the return stops the constructor
        // from going on.
        close();
        return;
    }

    // Without running = yes the tool is not up, so there is nobody to hand updates to.
    if (QSettings(update_ini(), QSettings::IniFormat).value(QStringLiteral("running")).toString()
        != QLatin1String(yes)) {
        close();
        return;
    }

    if (settings.public_key.isEmpty())
        qDebug() << "the configured public key is unusable: no version list will be trusted";

    // This runs synchronously inside the constructor, before app.exec starts the main event loop,
    // and it arms the first poll at its end.
    check_app_update();
}

MainWindow::~MainWindow()
{
    delete ui;
    delete lock;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    qDebug() << "closeEvent";
    delete ui;
    ui = nullptr;
    // std::_Exit below skips every destructor and the rest of the event loop, so the lock is
    // released here explicitly.
    if (lock)
        lock->unlock();
    std::_Exit(0);
}

QString MainWindow::update_ini() const
{
    return app_dir + QStringLiteral("/config/update.ini");
}

void MainWindow::write_update_keys(std::initializer_list<std::pair<const char*, const char*>> keys)
{
    // Each call opens the file and sets all the given keys on one QSettings, which saves them
    // together when it goes out of scope.
    QSettings ini(update_ini(), QSettings::IniFormat);
    for (const auto& k : keys)
        ini.setValue(QLatin1String(k.first), QLatin1String(k.second));
}

void MainWindow::check_confirm()
{
    ui->label->setText(QStringLiteral("Waiting for confirmation..."));

    QString check_firmware, allowed, running, update;
    {
        // All four keys come from one reading of the file, and that QSettings is closed before any
        // branch below writes to it.
        const QSettings ini(update_ini(), QSettings::IniFormat);
        check_firmware = ini.value(QStringLiteral("check_firmware_update")).toString();
        allowed = ini.value(QStringLiteral("allowed")).toString();
        running = ini.value(QStringLiteral("running")).toString();
        update = ini.value(QStringLiteral("update")).toString();
    }

    if (check_firmware == QLatin1String(yes)) {
        // The firmware check does not return from this poll, so the same poll may still install or
        // close. If the check returns early, the timer is armed again at the end of the poll.
        timer->stop();
        check_new_firmware();
    }
    // allowed before running: the tool writes allowed = yes and then, while
    // closing, running = no.
    if (allowed == QLatin1String(yes)) {
        timer->stop();
        update_app();
        return;
    }
    if (running != QLatin1String(yes)) {
        qDebug() << "the app is not running";
        close();
        return;
    }
    // The tool resets `update` at every start. Started again while this
    // updater kept polling, its own new updater found the lock held and
    // ended, so this one tells the tool again what waits in temp.
    if (update != QLatin1String(yes) && recheck_waiting_updates()) {
        qDebug() << "update=yes again for the restarted tool";
        write_update_keys({{"update", yes}});
    }
    timer->start(settings.poll_interval_ms);
}

bool MainWindow::recheck_waiting_updates()
{
    if (!update_tervan && !update_en && !update_ru)
        return false;
    // Against what the restarted tool reports now: a download that is no
    // longer newer, or no longer the verified file, is neither announced
    // nor installed.
    read_current_versions();
    // Clears a flag when the version the tool now reports is no longer older than the list's, or
    // when the temp file is missing or no longer matches its digest. For example, a restarted tool
    // at version 5 against a list saying 5 drops update_tervan.
    const auto still_waits = [this](bool& flag, bool newer, const QString& name,
                                    const QByteArray& sha256) {
        if (flag && !(newer && file_matches(temp_dir + name, sha256))) {
            qDebug().noquote() << name << "no longer waits for installation";
            flag = false;
        }
    };
    still_waits(update_tervan, app_version < new_app_version, QStringLiteral("tervan.tmp"),
                app_sha256);
    still_waits(update_en, en_version < new_en_version, new_en_file, en_sha256);
    still_waits(update_ru, ru_version < new_ru_version, new_ru_file, ru_sha256);
    return update_tervan || update_en || update_ru;
}

void MainWindow::check_app_update()
{
    // Compares the installed versions.ini with a freshly downloaded list; read_new_versions reads
    // only what download_list stored.
    read_current_versions();
    // ini_mode sends the next download_file call to download_list; both functions reset it.
    ini_mode = true;
    download_file(versions_url);
    read_new_versions();
    download_app_updates();
}

void MainWindow::read_current_versions()
{
    const QSettings ini(app_dir + QStringLiteral("/config/versions.ini"), QSettings::IniFormat);
    app_version = version_number(ini.value(QStringLiteral("tervan")));
    en_version = version_number(ini.value(QStringLiteral("tervan_en")));
    ru_version = version_number(ini.value(QStringLiteral("tervan_ru")));
}

void MainWindow::read_new_versions()
{
    // Only a list whose signature held is ever stored under this name.
    const QSettings ini(app_dir + QStringLiteral("/config/versions_new.ini"), QSettings::IniFormat);
    new_app_version = version_number(ini.value(QStringLiteral("tervan")));
    new_en_version = version_number(ini.value(QStringLiteral("tervan_en")));
    new_ru_version = version_number(ini.value(QStringLiteral("tervan_ru")));
    // A digest can come back empty, and download_file refuses any file that has none.
    app_sha256 = sha256_from_list(ini.value(QStringLiteral("tervan_sha256")).toString());
    en_sha256 = sha256_from_list(ini.value(QStringLiteral("tervan_en_sha256")).toString());
    ru_sha256 = sha256_from_list(ini.value(QStringLiteral("tervan_ru_sha256")).toString());
}

void MainWindow::read_current_firmware_version()
{
    const QSettings ini(app_dir + QStringLiteral("/config/versions.ini"), QSettings::IniFormat);
    firmware_version = ini.value(QStringLiteral("firmware")).toString();
}

void MainWindow::read_new_firmware_version()
{
    const QSettings ini(app_dir + QStringLiteral("/config/versions_new.ini"), QSettings::IniFormat);
    new_firmware_version = ini.value(QStringLiteral("firmware")).toString();
    firmware_sha256 = sha256_from_list(ini.value(QStringLiteral("firmware_sha256")).toString());
}

void MainWindow::make_translation_names()
{
    // By the tool's own rule: only the catalogue it loads is ever replaced,
    // never a copy or leftover beside it.
    const catalogue_scan installed = scan_catalogues(app_dir);
    current_en_file = installed.en_name;
    current_ru_file = installed.ru_name;
    // The new names come from the list's version, so the file name in temp and the one in the
    // server URL are the same.
    new_en_file = new_catalogue_name(QStringLiteral("en"), new_en_version);
    new_ru_file = new_catalogue_name(QStringLiteral("ru"), new_ru_version);
    en_url = base_location + new_en_file;
    ru_url = base_location + new_ru_file;
}

void MainWindow::download_app_updates()
{
    make_translation_names();

    // The program download has no range check; only catalogue versions become part of file names.
    if (app_version < new_app_version)
        update_tervan = download_file(app_url, app_sha256, program_cap);

    if (en_version < new_en_version) {
        if (catalogue_version_usable(new_en_version))
            update_en = download_file(en_url, en_sha256, catalogue_cap);
        else
            qDebug() << "English catalogue version out of range, ignored:" << new_en_version;
    }
    if (ru_version < new_ru_version) {
        if (catalogue_version_usable(new_ru_version))
            update_ru = download_file(ru_url, ru_sha256, catalogue_cap);
        else
            qDebug() << "Russian catalogue version out of range, ignored:" << new_ru_version;
    }

    // update = yes tells the tool that files are waiting; installation happens only after the tool
    // answers with allowed = yes at a later poll.
    if (update_tervan || update_en || update_ru) {
        ui->label->setText(QStringLiteral("Updating 1"));
        qDebug() << "if(update_tervan || update_en || update_ru)";
        write_update_keys({{"update", yes}});
        timer->start(settings.poll_interval_ms);
    } else {
        ui->label->setText(QStringLiteral("Nothing to update"));
        write_update_keys({{"update", no}});
        qDebug() << "Nothing to update app";
        // Firmware is checked here only when no program or catalogue update is waiting; otherwise
        // it is checked only when the tool asks through check_firmware_update.
        check_new_firmware();
        timer->start(settings.poll_interval_ms);
    }
}

void MainWindow::check_new_firmware()
{
    read_current_firmware_version();
    // With no installed firmware text there is nothing to compare against, so neither the list nor
    // the image is fetched and check_firmware_update keeps its value.
    if (firmware_version.isEmpty())
        return; // asked again at the next poll
    ini_mode = true;
    // The list is downloaded again, so the comparison uses the server's current list.
    download_file(versions_url);
    read_new_firmware_version();
    check_firmware_version();
}

void MainWindow::check_firmware_version()
{
    // The server's text names a file and an address: use it only when it is plain.
    const bool usable = firmware_text_usable(new_firmware_version);
    if (!usable && !new_firmware_version.isEmpty())
        qDebug() << "unusable firmware version on the server:" << new_firmware_version;
    // When the text is usable, 1.2.3 becomes base_location + 1.2.3.bin; otherwise the URL stays
    // empty.
    firmware_url = usable ? base_location + new_firmware_version + QStringLiteral(".bin") : QString();

    bool fetched = false;
    // The values are compared by firmware_number, not as text, and only a strictly greater number
    // on the server is fetched.
    if (usable && firmware_number(firmware_version) < firmware_number(new_firmware_version))
        fetched = download_file(firmware_url, firmware_sha256, firmware_cap);

    // check_firmware_update goes back to no either way, so each request from the tool is answered
    // once.
    if (fetched) {
        qDebug() << "update_firmware=yes";
        write_update_keys({{"check_firmware_update", no}, {"update_firmware", yes}});
    } else {
        qDebug() << "Nothing to update firmware";
        write_update_keys({{"update_firmware", no}, {"check_firmware_update", no}});
    }
    timer->start(settings.poll_interval_ms);
}

bool MainWindow::download_file(const QString& address, const QByteArray& sha256, qint64 max_bytes)
{
    downloading = true;
    url = QUrl(address);
    // In list mode the digest and cap are ignored, because download_list has its own target and
    // caps.
    if (ini_mode)
        return download_list();

    // The temp name is the decoded last segment of the URL path; an address ending in / gives an
    // empty name, which is refused below.
    const QString name = QFileInfo(url.path(QUrl::FullyDecoded)).fileName();
    const QString target = temp_dir + name;
    qDebug().noquote() << target;
    ui->label->setText(QStringLiteral("Downloading files"));

    const auto give_up = [this]() {
        downloading = false;
        ini_mode = false;
        return false;
    };

    if (name.isEmpty() || sha256.isEmpty()) {
        qDebug().noquote() << "no digest for" << address << "in the signed list, not downloaded";
        return give_up();
    }
    if (!QDir().mkpath(temp_dir)) {
        qDebug().noquote() << "can't create" << temp_dir;
        return give_up();
    }
    // A file kept from an earlier run is reused only if it still hashes to the list's digest;
    // otherwise it is deleted and fetched again.
    if (QFileInfo::exists(target)) {
        if (file_matches(target, sha256)) {
            downloading = false;
            return true; // already here and still the file the list names
        }
        qDebug().noquote() << "stale or damaged file in temp, fetching again:" << target;
        QFile::remove(target);
    }
    qDebug().noquote() << "Downloading file: " + target;

    // Bytes go to a .part file and reach the real name only after the whole body has matched the
    // digest, so a partial body never sits under the real name.
    const QString part = target + QStringLiteral(".part");
    file = new QFile(part);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "can't open" << part << "for writing:" << file->errorString();
        delete file;
        file = nullptr;
        return give_up();
    }

    const http_download::outcome got = start_request(url, file, max_bytes);
    bool ok = got == http_download::outcome::ok && file->flush();
    file->close();
    if (got != http_download::outcome::ok) {
        qDebug().noquote() << "download of" << address << "failed:" << outcome_name(got) << "-"
                           << http->last_error();
    } else if (ok && !file_matches(part, sha256)) {
        qDebug().noquote() << "download of" << address << "does not match the signed list";
        ok = false;
    }
    if (ok) {
        // QFile::rename does not overwrite, so any existing target is removed first.
        QFile::remove(target);
        ok = QFile::rename(part, target);
    }
    // On any failure the .part file is removed, so nothing half-written stays in temp.
    if (!ok)
        QFile::remove(part);
    delete file;
    file = nullptr;
    downloading = false;
    ini_mode = false;
    return ok;
}

bool MainWindow::download_list()
{
    const QString target = app_dir + QStringLiteral("/config/versions_new.ini");
    qDebug().noquote() << "Downloading ini: " + url.toString();
    ui->label->setText(QStringLiteral("Downloading ini"));
    // The old list is deleted first, so versions_new.ini exists only while it holds a list whose
    // signature held; after a failed download there is no list to read.
    QFile::remove(target);

    bool ok = false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "can't write" << target << ":" << out.errorString();
    } else {
        QBuffer list, signature;
        list.open(QIODevice::WriteOnly);
        signature.open(QIODevice::WriteOnly);
        // The signature is fetched from the list's address with .sig appended.
        const QUrl signature_url(url.toString() + QStringLiteral(".sig"));
        // Both downloads go to memory, and the file is written only after the signature over the
        // list's exact bytes checks out against the configured public key.
        http_download::outcome got = start_request(url, &list, list_cap);
        if (got != http_download::outcome::ok) {
            qDebug().noquote() << "version list download failed:" << outcome_name(got) << "-"
                               << http->last_error();
        } else if ((got = start_request(signature_url, &signature, signature_cap))
                   != http_download::outcome::ok) {
            qDebug().noquote() << "version list signature download failed, list ignored:"
                               << outcome_name(got) << "-" << http->last_error();
        } else if (!list_signature_valid(list.data(), signature.data(), settings.public_key)) {
            qDebug() << "version list signature check failed, list ignored";
        } else if (out.write(list.data()) == list.data().size() && out.commit()) {
            ok = true;
        } else {
            qDebug().noquote() << "can't write" << target << ":" << out.errorString();
        }
        // cancelWriting stops QSaveFile from creating the target, so a failed check leaves no list
        // at all.
        if (!ok)
            out.cancelWriting();
    }
    downloading = false;
    ini_mode = false;
    return ok;
}

http_download::outcome MainWindow::start_request(const QUrl& address, QIODevice* sink,
                                                 qint64 max_bytes)
{
    http_download::limits lim;
    lim.max_bytes = max_bytes;
    lim.transfer_timeout_ms = settings.transfer_timeout_ms;
    lim.deadline_ms = settings.download_deadline_ms;
    return http->fetch(address, sink, lim);
}

void MainWindow::update_app()
{
    ui->label->setText(QStringLiteral("update_app()"));
    qDebug() << "update_app()";
    // Waits install_pause_ms before touching any file, while the tool that set allowed is closing.
    QThread::msleep(static_cast<unsigned long>(settings.install_pause_ms));

    if (update_tervan)
        replace_tervan();
    if (update_en)
        replace_en();
    if (update_ru)
        replace_ru();

    // The tool is started again whether or not each replacement worked.
    const QString tool = app_dir + QLatin1Char('/') + tool_executable_name();
    QProcess process;
    process.setProgram(QDir::toNativeSeparators(tool));
    process.setArguments({});
    if (!process.startDetached()) {
        const QString reason = process.errorString().isEmpty() ? QStringLiteral("can't start")
                                                               : process.errorString();
        qDebug().noquote() << "Runnig " + tool_executable_name() + ": " + reason;
    }
    close();
}

void MainWindow::replace_tervan()
{
    qDebug() << "replace_tervan";
    const QString source = temp_dir + QStringLiteral("tervan.tmp");
    const QString target = app_dir + QLatin1Char('/') + tool_executable_name();
    const install_result r = install_verified_file(source, target, app_sha256, program_cap, true);
    // A rejected file is deleted so it is not installed later. A missing one has nothing to
    // delete, and after a write failure the verified file stays in temp.
    if (r == install_result::installed || r == install_result::rejected)
        QFile::remove(source);
    if (r != install_result::installed)
        qDebug().noquote() << "tervan.tmp not installed:" << install_result_name(r);
    // update.ini is removed after the program install has been attempted, whatever the result.
    QFile::remove(update_ini());
}

void MainWindow::replace_en()
{
    qDebug() << "replace_en";
    replace_catalogue("English", new_en_file, current_en_file, en_sha256);
}

void MainWindow::replace_ru()
{
    qDebug() << "replace_ru";
    replace_catalogue("Russian", new_ru_file, current_ru_file, ru_sha256);
}

void MainWindow::replace_catalogue(const char* what, const QString& new_file,
                                   const QString& current_file, const QByteArray& sha256)
{
    const QString source = temp_dir + new_file;
    const QString installed_name = installed_catalogue_name(new_file);
    const install_result r = install_verified_file(
        source, app_dir + QLatin1Char('/') + installed_name, sha256, catalogue_cap, false);
    if (r == install_result::installed || r == install_result::rejected)
        QFile::remove(source);
    if (r != install_result::installed) {
        qDebug().noquote() << what << "catalogue" << new_file
                           << "not installed:" << install_result_name(r);
        return;
    }
    // The previously loaded catalogue is removed only after the new one is in place, and never
    // when both share a name, since that would delete the file just installed.
    if (!current_file.isEmpty() && current_file != installed_name)
        QFile::remove(app_dir + QLatin1Char('/') + current_file);
}
