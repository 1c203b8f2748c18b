#pragma once

#include <QByteArray>
#include <QString>

// What config/updater.ini may change. Missing or unusable values fall back to
// the build's defaults.
struct updater_settings
{
    QString server;            // scheme and host in front of the download folder
    QByteArray public_key;     // 32 raw bytes; empty when the configured key is unusable
    int poll_interval_ms = 5000;
    int install_pause_ms = 2000;
    int transfer_timeout_ms = 30000;   // no byte for this long ends a download
    int download_deadline_ms = 1800000; // whole download, however slow

    // Folder on the server that holds the version list and the files.
    QString base_location() const;
};

// The folder part of the download address; only the server in front of it is a setting.
inline const char* download_folder_path() { return "/upload/tervan/"; }

QString default_server();
QString default_public_key_hex();

updater_settings load_updater_settings(const QString& app_dir);

// 64 hex digits to 32 bytes; empty for anything else.
QByteArray public_key_from_hex(const QString& hex);
