// The value of one list field, and how a value from the modem or a file is
// read into such fields. No widgets here.
//
// A list field carries a number: the number of the item chosen (its index,
// or the index plus one for the phone-group lists), or a number no item
// has, which the form keeps exactly as the modem or a file gave it and
// sends back unchanged until an item is chosen. Or nothing is known of it,
// and then its key is neither sent nor saved. Numbers are compared as
// decimal digits, with no int on the way, so no length a modem may use is
// cut, overflows or turns into another number.
#ifndef LIST_CHOICE_H
#define LIST_CHOICE_H

#include <QString>
#include <QStringList>
#include <QVector>

class list_choice
{
public:
    // Nothing known.
    list_choice() = default;
    // An item's number; a negative one is nothing known.
    list_choice(int number);
    // A number as the modem or a file gave it: decimal digits.
    static list_choice digits(const QString &digits);

    bool known() const { return !digits_.isNull(); }
    // The number as it is sent and saved; null when nothing is known.
    const QString &text() const { return digits_; }
    // Whether it is that number (leading zeros aside).
    bool is(int number) const;
    // The position of the first of `numbers` that is this number, -1 when
    // none is (an empty entry stands for an item that cannot be chosen).
    int position_in(const QStringList &numbers) const;

    friend bool operator==(const list_choice &a, const list_choice &b);
    friend bool operator!=(const list_choice &a, const list_choice &b) { return !(a == b); }

private:
    QString digits_;
};

// How a choice stands in the snapshot of the form.
inline QString choice_snapshot_text(const list_choice &c)
{
    return c.known() ? c.text() : QStringLiteral("none");
}

// Whether two digit strings are the same number.
bool same_number(const QString &a, const QString &b);

// The longest number a list field takes: longer digits are no list value
// a modem could mean, and could not go back in a command or a record.
constexpr int longest_list_number = 16;

// One field of a value as it reads.
struct field_reading
{
    enum class kind {
        number,       // decimal digits, blanks around them ignored
        text,         // a free-text field (a host): the text as it stands
        empty,        // nothing: nothing is known of the field
        not_reached,  // the value ends before the field: the field's short rule
        odd,          // anything else: not applied
    };
    kind state = kind::empty;
    QString digits;  // kind number: the digits
    QString text;    // the field as it stood, for a log line (kind text: the text)
};

// How a value is cut into fields: the separator in front of each field
// after the first (commas where none is given), and the fields that are
// free text, taken as they stand; every other field is a number.
struct value_shape
{
    int count = 1;
    QString separators;
    QVector<bool> text_fields;

    bool is_text(int field) const { return field < text_fields.size() && text_fields.at(field); }
    QChar separator_before(int field) const
    {
        return field - 1 < separators.size() ? separators.at(field - 1) : QLatin1Char(',');
    }
};

// Cuts a value into the shape's fields. A blank value gives empty fields; a
// value with fewer fields leaves the rest not reached; a value with more
// fields than the shape is not of the key's shape, and then every field
// reads odd.
QVector<field_reading> read_fields(const QString &value, const value_shape &shape);

// Whether a value has more fields than the shape: more of a separator than
// the shape has.
bool too_many_fields(const QString &value, const value_shape &shape);

#endif
