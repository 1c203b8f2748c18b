/*
 * Reads list-field values as decimal digit strings and compares them without ever converting to
 * int. all_digits and without_leading_zeros feed same_number, which list_choice::is, position_in
 * and operator== all rely on. read_field sorts one field into number, empty or odd. read_fields
 * first rejects values with too_many_fields, then splits the rest by the shape's separators, so a
 * field is read only after the value has been checked against the whole shape.
 */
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

// Always keeps at least the last character, so "000" gives "0" and "007" gives "7"; callers pass
// only strings that all_digits accepted.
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
    // A negative number never matches. Comparing as digits means "03" is 3.
    return known() && number >= 0 && same_number(digits_, QString::number(number));
}

int list_choice::position_in(const QStringList &numbers) const
{
    if (!known())
        return -1;
    // Returns the first match, so when a number appears twice the earlier index wins.
    for (int i = 0; i < numbers.size(); ++i)
        if (!numbers.at(i).isEmpty() && same_number(numbers.at(i), digits_))
            return i;
    return -1;
}

bool operator==(const list_choice &a, const list_choice &b)
{
    // Two unknown choices are equal, and an unknown choice never equals a known one.
    if (!a.known() || !b.known())
        return a.known() == b.known();
    return same_number(a.digits_, b.digits_);
}

bool same_number(const QString &a, const QString &b)
{
    return all_digits(a) && all_digits(b) && without_leading_zeros(a) == without_leading_zeros(b);
}

namespace {

QString separators_of(const value_shape &shape)
{
    QString out;
    // One separator for each field after the first: count 3 with separators ";" gives ";" then the
    // default ",", so ";,".
    for (int i = 1; i < shape.count; ++i)
        out += shape.separator_before(i);
    return out;
}

} // namespace

bool too_many_fields(const QString &value, const value_shape &shape)
{
    const QString separators = separators_of(shape);
    // The comma is always counted, even when the shape uses no comma. With count 2 and separators
    // ":", the value "1:2,3" has one comma where the shape allows none, so it has too many fields.
    for (const QChar c : separators + QLatin1Char(','))
        if (value.count(c) > separators.count(c))
            return true;
    return false;
}

QVector<field_reading> read_fields(const QString &value, const value_shape &shape)
{
    QVector<field_reading> out(shape.count);
    // Default field_reading entries already have state empty.
    if (value.trimmed().isEmpty())
        return out;  // all empty
    if (too_many_fields(value, shape)) {
        for (field_reading &r : out) {
            r.state = field_reading::kind::odd;
            r.text = value;
        }
        return out;
    }
    int from = 0;
    for (int i = 0; i < shape.count; ++i) {
        // from passes the value's end only after a field has taken the rest of the value. So "5"
        // with count 2 leaves field 1 not reached, while "5," gives field 1 an empty string, which
        // reads empty.
        if (from > value.size()) {
            out[i].state = field_reading::kind::not_reached;
            continue;
        }
        // The last field has no separator after it and takes everything that remains.
        const int end = i + 1 < shape.count ? value.indexOf(shape.separator_before(i + 1), from) : -1;
        const QString field = end < 0 ? value.mid(from) : value.mid(from, end - from);
        from = end < 0 ? value.size() + 1 : end + 1;
        // A non-empty text field is kept verbatim, blanks and all; an empty one goes through
        // read_field and reads empty.
        if (shape.is_text(i) && !field.isEmpty()) {
            out[i].state = field_reading::kind::text;
            out[i].text = field;
        } else {
            out[i] = read_field(field);
        }
    }
    return out;
}
