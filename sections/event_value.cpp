/*
 * Reads and writes the six-number timed event value and maps an event row's list indexes to its T
 * and P codes. parse_event_value splits on commas, reads each field with read_field, then sorts
 * the value into unused, valid, kept or invalid; event_value_text writes a valid event back, and
 * schedule_numbers gives the schedule part that change tracking compares.
 */
#include "event_value.h"

#include <QStringList>
#include <QVector>

namespace {

// One field: one to sixteen digits, blanks around them allowed (sixteen
// digits fit a 64-bit number).
bool read_field(const QString &text, QString *digits, qint64 *out)
{
    const QString field = text.trimmed();
    if (field.isEmpty() || field.size() > 16)
        return false;
    // No sign is accepted: "+5" or "-5" fails here, so the whole value is invalid.
    for (const QChar c : field)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    *digits = field;
    *out = field.toLongLong();
    return true;
}

} // namespace

bool event_parameter_valid(int type, int parameter)
{
    switch (type) {
    case 1:
        return parameter >= 0 && parameter <= 1;
    case 2:
        return parameter >= 0 && parameter <= 11;
    case 3:
        return parameter == 0;
    case 4:
        return parameter >= 0 && parameter <= 7;
    default:
        return false;
    }
}

parsed_event_value parse_event_value(const QString &value)
{
    parsed_event_value result;
    if (value.trimmed().isEmpty())
        return result;
    // From here on every early return reports invalid, since the value is not blank.
    result.status = event_value_status::invalid;
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 6)
        return result;
    qint64 n[6];
    QStringList digits;
    for (int i = 0; i < 6; ++i) {
        QString d;
        if (!read_field(parts.at(i), &d, &n[i]))
            return result;
        digits << d;
    }
    // Type 0 wins over everything else: "0,99,99,99,99,99" is unused, not kept.
    if (n[0] == 0) {
        result.status = event_value_status::unused;
        return result;
    }
    const bool in_range = n[0] <= 4 && n[1] <= 11 && n[2] <= 7 && n[3] <= 33 && n[4] <= 23 && n[5] <= 59;
    // Worked: "4, 8 ,0,0,1,2" passes in_range (8 ≤ 11) but type 4 allows only 0 to 7, so it is
    // kept as "4,8,0,0,1,2"; "2,5,0,0,8,30" is valid.
    if (in_range && event_parameter_valid(int(n[0]), int(n[1]))) {
        timed_event &e = result.event;
        e.type = int(n[0]);
        e.parameter = int(n[1]);
        e.weekday = int(n[2]);
        e.month_day = int(n[3]);
        e.hour = int(n[4]);
        e.minute = int(n[5]);
        result.status = event_value_status::valid;
        return result;
    }
    result.status = event_value_status::kept;
    // The kept text keeps leading zeros ("007" stays "007"), only the blanks are gone.
    result.kept = digits.join(QLatin1Char(','));
    return result;
}

QString event_value_text(const timed_event &e)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(e.type)
        .arg(e.parameter)
        .arg(e.weekday)
        .arg(e.month_day)
        .arg(e.hour)
        .arg(e.minute);
}

int event_type_code(int type_index)
{
    // Connect (1) and disconnect (2) share type code 2 and differ only in the parameter's parity;
    // an unknown index falls back to type 1.
    switch (type_index) {
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 4;
    default:
        return 1;
    }
}

int event_parameter_code(int type_index, int parameter_index)
{
    // Worked: index 3 on the connect list gives 6, on the disconnect list 7; an index of -1 counts
    // as 0.
    const int i = parameter_index < 0 ? 0 : parameter_index;
    switch (type_index) {
    case 1:
        return 2 * i;
    case 2:
        return 2 * i + 1;
    case 3:
    case 4:
        return i;
    default:
        return i;
    }
}

QString schedule_numbers(int weekday, int month_day, int hour, int minute)
{
    // Worked: weekday 3 with month day 15 at 8:05 gives "3,0,8,5"; weekday 0 keeps the month day.
    return QStringLiteral("%1,%2,%3,%4").arg(weekday).arg(weekday != 0 ? 0 : month_day).arg(hour).arg(minute);
}
