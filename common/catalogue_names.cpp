/*
 * Scans a folder's files in name order and matches each bare file name against the two-language
 * catalogue pattern. For each language it keeps the match with the highest six-digit version.
 * Because the test is a strict "greater than", a later file with an equal version never replaces
 * the first one. An empty name makes the first match win even at version 000000.
 */
#include "catalogue_names.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

catalogue_scan scan_catalogues(const QString &folder)
{
    static const QRegularExpression rule(QStringLiteral("^tervan_(en|ru)_([0-9]{6})\\.qm$"));
    catalogue_scan scan;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &e : entries) {
        const QRegularExpressionMatch m = rule.match(e.fileName());
        if (!m.hasMatch())
            continue;
        const int version = m.captured(2).toInt();
        const bool english = m.captured(1) == QLatin1String("en");
        QString &name = english ? scan.en_name : scan.ru_name;
        int &best = english ? scan.en_version : scan.ru_version;
        if (name.isEmpty() || version > best) {
            name = e.fileName();
            best = version;
        }
    }
    return scan;
}
