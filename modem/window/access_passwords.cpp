/*
 * Reads the tool's two passwords from prog.ini, keeping each configured value only when it is
 * exactly four ASCII digits and otherwise returning the factory constant.
 */
#include "access_passwords.h"

#include "app_folder.h"

#include <QSettings>

namespace {

// The file is opened anew on each call, so edits apply at once; a missing key reads as empty and
// falls back.
QByteArray configured(const QString &key, const QByteArray &fallback)
{
    const QSettings ini(app_path(QStringLiteral("/config/prog.ini")), QSettings::IniFormat);
    const QByteArray value = ini.value(key).toString().toLatin1();
    return is_four_digits(value) ? value : fallback;
}

} // namespace

bool is_four_digits(const QByteArray &text)
{
    if (text.size() != 4)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

QByteArray default_access_password()
{
    return configured(QStringLiteral("default_access_password"), factory_access_password);
}

QByteArray close_placeholder_password()
{
    return configured(QStringLiteral("close_placeholder_password"), factory_close_placeholder);
}
