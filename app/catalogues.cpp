#include "catalogues.h"

#include <QDir>
#include <QFileInfo>

int catalogue_version(const QString &name, const QString &prefix)
{
    const int at = name.indexOf(prefix);
    if (at < 0)
        return 0;
    bool ok = false;
    const int v = name.mid(at + prefix.size(), 6).toInt(&ok);
    return ok ? v : 0;
}

catalogue_scan scan_catalogues(const QString &folder)
{
    catalogue_scan scan;
    // NoDotAndDotDot rather than skipping two entries: names starting with
    // "!" or "-" sort before "." on some systems.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &e : entries) {
        if (e.isDir())
            continue;
        const QString name = e.absoluteFilePath().section(QLatin1Char('/'), -1);
        if (!name.contains(QLatin1String("qm")))
            continue;
        if (name.contains(QLatin1String("tervan_en"))) {
            scan.en_name = name;
            scan.en_version = catalogue_version(name, QStringLiteral("tervan_en_"));
        }
        if (name.contains(QLatin1String("tervan_ru"))) {
            scan.ru_name = name;
            scan.ru_version = catalogue_version(name, QStringLiteral("tervan_ru_"));
        }
    }
    return scan;
}
