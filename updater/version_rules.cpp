/*
 * Turns version text into integers that can be compared and builds the temporary and installed
 * catalogue file names.
 */
#include "version_rules.h"

#include <QRegularExpression>

int version_number(const QVariant& value)
{
    return value.toString().toInt(); // 0 when missing or not a number
}

int firmware_number(const QString& text)
{
    static const QRegularExpression joints(QStringLiteral("\\b[.-]\\b"));
    QString digits = text;
    digits.remove(joints);
    return digits.toInt();
}

bool firmware_text_usable(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // For example "1.2-3" is accepted and "1.2a" or "v1" is rejected.
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('.')
            && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

bool catalogue_version_usable(int version)
{
    // A six-digit number with no leading zero: 123456 passes, 99999 and 1000000 do not.
    return version >= 100000 && version <= 999999;
}

QString new_catalogue_name(const QString& language, int version)
{
    return QStringLiteral("tervan_%1_%2.tmp").arg(language).arg(version);
}

QString installed_catalogue_name(const QString& temp_name)
{
    // "tervan_en_123456.tmp" becomes "tervan_en_123456.qm"; a name not ending in "tmp" is returned
    // unchanged.
    if (!temp_name.endsWith(QLatin1String("tmp")))
        return temp_name;
    return temp_name.left(temp_name.size() - 3) + QStringLiteral("qm");
}
