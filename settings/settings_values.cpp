#include "settings_values.h"

#include <QVector>

namespace settings_values {

int number(const QString &value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

bool char_is(const QString &value, int position, QChar c)
{
    return position >= 0 && position < value.size() && value.at(position) == c;
}

QString up_to_cr(const QString &value)
{
    const int cr = value.indexOf(QLatin1Char('\r'));
    return cr < 0 ? value : value.left(cr);
}

QStringList fields(const QString &value, const QString &separators)
{
    QStringList out;
    int from = 0;
    bool reached = true;
    for (const QChar sep : separators) {
        if (!reached) {
            out << QString();
            continue;
        }
        const int at = value.indexOf(sep, from);
        if (at < 0) {
            out << value.mid(from);
            reached = false;
        } else {
            out << value.mid(from, at - from);
            from = at + 1;
        }
    }
    out << (reached ? up_to_cr(value.mid(from)) : QString());
    return out;
}

QVector<int> numbers(const QString &value, const QString &separators)
{
    QVector<int> out;
    for (const QString &f : fields(value, separators))
        out << number(f);
    return out;
}

} // namespace settings_values
