#include "list_choice.h"

namespace {

bool all_digits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QStringRef without_leading_zeros(const QString &digits)
{
    int i = 0;
    while (i + 1 < digits.size() && digits.at(i) == QLatin1Char('0'))
        ++i;
    return digits.midRef(i);
}

field_reading read_field(const QString &field)
{
    field_reading r;
    r.text = field;
    const QString trimmed = field.trimmed();
    if (trimmed.isEmpty()) {
        r.state = field_reading::kind::empty;
    } else if (all_digits(trimmed) && trimmed.size() <= longest_list_number) {
        r.state = field_reading::kind::number;
        r.digits = trimmed;
    } else {
        r.state = field_reading::kind::odd;
    }
    return r;
}

} // namespace

list_choice::list_choice(int number)
{
    if (number >= 0)
        digits_ = QString::number(number);
}

list_choice list_choice::digits(const QString &digits)
{
    list_choice c;
    if (all_digits(digits))
        c.digits_ = digits;
    return c;
}

bool list_choice::is(int number) const
{
    return known() && number >= 0 && same_number(digits_, QString::number(number));
}

int list_choice::position_in(const QStringList &numbers) const
{
    if (!known())
        return -1;
    for (int i = 0; i < numbers.size(); ++i)
        if (!numbers.at(i).isEmpty() && same_number(numbers.at(i), digits_))
            return i;
    return -1;
}

bool operator==(const list_choice &a, const list_choice &b)
{
    if (!a.known() || !b.known())
        return a.known() == b.known();
    return same_number(a.digits_, b.digits_);
}

bool same_number(const QString &a, const QString &b)
{
    return all_digits(a) && all_digits(b) && without_leading_zeros(a) == without_leading_zeros(b);
}

bool too_many_fields(const QString &value, int count)
{
    return value.count(QLatin1Char(',')) >= count;
}

QVector<field_reading> read_fields(const QString &value, int count)
{
    QVector<field_reading> out(count);
    if (value.trimmed().isEmpty())
        return out;  // all empty
    if (too_many_fields(value, count)) {
        for (field_reading &r : out) {
            r.state = field_reading::kind::odd;
            r.text = value;
        }
        return out;
    }
    const QStringList parts = value.split(QLatin1Char(','));
    for (int i = 0; i < count; ++i) {
        if (i < parts.size()) {
            out[i] = read_field(parts.at(i));
        } else {
            out[i].state = field_reading::kind::not_reached;
        }
    }
    return out;
}
