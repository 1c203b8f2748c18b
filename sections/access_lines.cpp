#include "access_lines.h"

#include <QtGlobal>

QString access_lines::line_value(kind k, bool check_on, const QString &text)
{
    if (check_on)
        return text;
    return k == address ? QStringLiteral("0.0.0.0") : QString(QLatin1String(""));
}

access_lines::line_state &access_lines::at(kind k, int line)
{
    Q_ASSERT(line >= 1 && line <= line_count);
    return lines_[size_t(k)][size_t(line - 1)];
}

const access_lines::line_state &access_lines::at(kind k, int line) const
{
    Q_ASSERT(line >= 1 && line <= line_count);
    return lines_[size_t(k)][size_t(line - 1)];
}

QString access_lines::last_value(kind k, int line) const
{
    const QString &v = at(k, line).value;
    return v.isNull() ? line_value(k, false, QString()) : v;
}

void access_lines::answered(kind k, int line, const QString &value)
{
    at(k, line) = {value, false};
}

void access_lines::unanswered(kind k, int line, const QString &value)
{
    line_state &s = at(k, line);
    if (!s.unknown && value == last_value(k, line))
        s.unknown = true;
}

void access_lines::written(kind k, int line, const QString &value)
{
    at(k, line) = {value, false};
}

bool access_lines::to_write(kind k, int line, const QString &value) const
{
    return !at(k, line).unknown || value != last_value(k, line);
}
