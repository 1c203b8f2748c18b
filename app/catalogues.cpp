#include "catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace {

const QRegularExpression &catalogue_name()
{
    static const QRegularExpression re(QStringLiteral("^tervan_(en|ru)_([0-9]{6})\\.qm$"));
    return re;
}

QPointer<QTranslator> &current_translator()
{
    static QPointer<QTranslator> current;
    return current;
}

} // namespace

catalogue_scan scan_catalogues(const QString &folder)
{
    catalogue_scan scan;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &e : entries) {
        const QRegularExpressionMatch m = catalogue_name().match(e.fileName());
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

void install_translator(QTranslator *translator)
{
    QPointer<QTranslator> &current = current_translator();
    if (current == translator)
        return;
    if (current)
        QCoreApplication::removeTranslator(current);
    current = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
}

QTranslator *installed_translator()
{
    return current_translator();
}
