/*
 * Finds the application folder, from an environment variable when it is set, and builds paths and
 * executable names on it.
 */
#include "app_folder.h"

#include <QCoreApplication>
#include <QDir>

QString app_folder()
{
    const QByteArray env = qgetenv("TERVAN_APP_DIR");
    QString dir = env.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(env);
    // Trailing slashes are dropped so that "/config" appends without doubling; a bare "/" stays.
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

QString app_path(const QString &rel)
{
    return app_folder() + rel;
}

QString executable_name(const QString &base)
{
#ifdef Q_OS_WIN
    return base + QStringLiteral(".exe");
#else
    return base;
#endif
}
