/*
 * Keeps, for each access line, the value it last settled with, why the last read left it unknown
 * and whether the user edited it since. held_back combines these: a line is sent when it was
 * marked edited or its value moved from that last value.
 */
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

void access_lines::settled(kind k, int line, const QString &value)
{
    at(k, line) = {value, unknown_reason::none, false};
}

void access_lines::unanswered(kind k, int line, unknown_reason reason)
{
    // The edit mark is kept, so a line edited before a failed read is still sent.
    at(k, line).unknown = reason;
}

void access_lines::edited(kind k, int line)
{
    at(k, line).edited = true;
}

access_lines::unknown_reason access_lines::held_back(kind k, int line, const QString &value) const
{
    // An edit since the line was last settled is still to be written.
    const line_state &s = at(k, line);
    if (s.edited || value != last_value(k, line))
        return unknown_reason::none;
    return s.unknown;
}
