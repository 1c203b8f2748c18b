/*
 * Declares the updater's window, whose private steps read the installed and offered versions of
 * the app, the two catalogues and the firmware, fetch files through http_download into a QFile,
 * and replace installed files. The fields carry the state those steps share: the addresses derived
 * from the settings, old and new version numbers, the update_ flags that mark what to install, the
 * digests, and the http, file and url of the current transfer.
 */
#pragma once

#include "http_download.h"
#include "updater_settings.h"

#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <initializer_list>
#include <utility>

// Forward declarations suffice because these types appear here only as pointers.
class QCloseEvent;
class QFile;
class QIODevice;
class QLockFile;
class QTimer;

namespace Ui {
// Declared only so that the ui field can be a pointer.
class MainWindow;
}

// The updater's only window. It is never shown: everything runs from the
// constructor and the poll timer, and closing it ends the process.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void check_confirm();

private:
    bool recheck_waiting_updates();
    void check_app_update();
    void read_current_versions();
    void read_new_versions();
    void read_current_firmware_version();
    void read_new_firmware_version();
    void make_translation_names();
    void download_app_updates();
    void check_new_firmware();
    void check_firmware_version();
    // Takes an optional expected digest and byte limit.
    bool download_file(const QString& address, const QByteArray& sha256 = QByteArray(),
                       qint64 max_bytes = 0);
    bool download_list();
    // Returns http_download's outcome for one request that writes into sink, so the caller can
    // tell how the transfer ended.
    http_download::outcome start_request(const QUrl& address, QIODevice* sink, qint64 max_bytes);

    void update_app();
    void replace_tervan();
    void replace_en();
    void replace_ru();
    // One routine serves both languages; what names the catalogue, and the digest is passed in
    // from the list.
    void replace_catalogue(const char* what, const QString& new_file, const QString& current_file,
                           const QByteArray& sha256);

    // Each pair is a key and its value, given as plain C strings.
    void write_update_keys(std::initializer_list<std::pair<const char*, const char*>> keys);
    QString update_ini() const;

    Ui::MainWindow* ui = nullptr;
    QTimer* timer = nullptr;
    QString current_en_file, current_ru_file;
    QString new_en_file, new_ru_file;
    QString versions_url;
    QString en_url, ru_url;
    QString app_url;
    QString firmware_url;
    QString temp_dir;
    QString firmware_version, new_firmware_version;
    // Start at 0, the same value version_number gives for missing or non-numeric text.
    int app_version = 0, en_version = 0, ru_version = 0;
    int new_app_version = 0, new_en_version = 0, new_ru_version = 0;
    bool update_tervan = false, update_en = false, update_ru = false;
    bool downloading = false;
    QUrl url;
    http_download* http = nullptr;
    QFile* file = nullptr;
    bool ini_mode = false;

    // Digests from the signed list, kept from the start-up check so that
    // installation checks against the list the files were fetched for.
    QByteArray app_sha256, en_sha256, ru_sha256, firmware_sha256;
    QString app_dir;
    QString base_location;
    updater_settings settings;
    // Held by pointer, like timer, http and file.
    QLockFile* lock = nullptr;
};
