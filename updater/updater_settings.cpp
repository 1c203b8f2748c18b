/*
 * Reads config/updater.ini below the application folder into updater_settings. The server and
 * public key default to build macros, and each timing value keeps its struct default unless the
 * file gives a positive integer.
 */
#include "updater_settings.h"

#include <QSettings>

#ifndef TERVAN_UPDATE_SERVER
// Used only when the build defines no server.
#define TERVAN_UPDATE_SERVER "http://localhost"
#endif
#ifndef TERVAN_UPDATE_PUBLIC_KEY
#define TERVAN_UPDATE_PUBLIC_KEY ""
#endif

namespace {

// The value is read as text, then parsed: "2500" gives 2500, while missing, "0", "-5" or "abc"
// give the fallback.
int positive_setting(const QSettings& ini, const char* key, int fallback)
{
    bool ok = false;
    const int v = ini.value(QLatin1String(key)).toString().toInt(&ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

QString updater_settings::base_location() const
{
    QString s = server;
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s + QLatin1String(download_folder_path());
}

QString default_server()
{
    return QStringLiteral(TERVAN_UPDATE_SERVER);
}

QString default_public_key_hex()
{
    return QStringLiteral(TERVAN_UPDATE_PUBLIC_KEY);
}

QByteArray public_key_from_hex(const QString& hex)
{
    const QString t = hex.trimmed();
    // Each character is checked before fromHex, because fromHex skips invalid characters instead
    // of rejecting them.
    if (t.size() != 64)
        return {};
    for (const QChar c : t) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return {};
    }
    return QByteArray::fromHex(t.toLatin1());
}

updater_settings load_updater_settings(const QString& app_dir)
{
    const QSettings ini(app_dir + QStringLiteral("/config/updater.ini"), QSettings::IniFormat);
    updater_settings s;
    // Surrounding spaces are trimmed from the server.
    s.server = ini.value(QStringLiteral("server"), default_server()).toString().trimmed();
    // A key that is configured but unusable must not silently fall back to the
    // built-in one: then nothing verifies and nothing is installed.
    s.public_key = public_key_from_hex(
        ini.value(QStringLiteral("public_key"), default_public_key_hex()).toString());
    s.poll_interval_ms = positive_setting(ini, "poll_interval_ms", s.poll_interval_ms);
    s.install_pause_ms = positive_setting(ini, "install_pause_ms", s.install_pause_ms);
    s.transfer_timeout_ms = positive_setting(ini, "transfer_timeout_ms", s.transfer_timeout_ms);
    s.download_deadline_ms = positive_setting(ini, "download_deadline_ms", s.download_deadline_ms);
    return s;
}
