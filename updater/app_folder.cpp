/*
 * Finds the folder the updater works in, letting TERVAN_APP_DIR override the executable's own
 * folder, and names both programs' executables for the platform.
 */
#include "app_folder.h"

#include <QCoreApplication>
#include <QDir>

QString app_folder()
{
    const QString over = qEnvironmentVariable("TERVAN_APP_DIR");
    if (!over.isEmpty())
        return QDir::cleanPath(QDir(over).absolutePath());
    return QCoreApplication::applicationDirPath();
}

QString tool_executable_name()
{
#ifdef Q_OS_WIN
    return QStringLiteral("tervan.exe");
#else
    return QStringLiteral("tervan");
#endif
}

QString updater_executable_name()
{
#ifdef Q_OS_WIN
    return QStringLiteral("updater.exe");
#else
    return QStringLiteral("updater");
#endif
}
