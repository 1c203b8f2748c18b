// The keys whose values are read field by field, described once: every
// key with a list field (the number of an item, or a number no item has,
// kept; list_choice.h), and every key of several fields. A field is a list
// field or a field of another kind that rides along (a flag, a number, a
// fixed "0", a free text such as a host). The set command, the file record
// and the applier of such a key all come from its description, so every
// such key is read and written by the same rules:
//
// - a value is cut into its fields at its separators (commas unless the
//   key says otherwise), never by position, and blanks around a number
//   are ignored;
// - a field of decimal digits shows the item of that number, or, when no
//   item has it, shows no item and keeps the digits, which go back exactly
//   in the write and in a saved file until an item is chosen;
// - an empty list field (a missing record, an empty answer, an empty field
//   between commas) is nothing known: the list shows no item, the switch
//   that goes with it stays as it was, and the key is left out of the
//   write and of a saved file (logged) until an item is chosen; an empty
//   field of another kind changes nothing, unless the key reads its empty
//   fields as values (the keys without lists keep their own readings);
// - a field a short value does not reach takes the field's short rule;
// - a value with a field that is anything else (a number or a flag that
//   does not read, a text its field refuses), or with more fields than the
//   key takes, is not of the key's shape: it is logged once and changes
//   nothing of the key, neither its lists and switches nor its other
//   fields, nor what follows from them;
// - no answer at all from the modem changes nothing.
//
// Each section registers its keys, so a check can walk every such key
// the form has.
#ifndef LIST_KEYS_H
#define LIST_KEYS_H

#include "list_choice.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class MainWindow;
class QAbstractButton;
class QComboBox;

// Where a list field's number lives.
struct list_holder
{
    std::function<list_choice(MainWindow &)> held;
    // Shows the item of the number, or keeps a number no item has, or
    // (nothing known) shows no item.
    std::function<void(MainWindow &, const list_choice &)> put;
    // The numbers of the items, in list order; "" for an item that cannot
    // be chosen.
    std::function<QStringList(MainWindow &)> item_numbers;
    // The list that shows the field in the form, if a list of the main
    // window does (a dialog's member has none).
    std::function<QComboBox *(MainWindow &)> shown_list;
};

struct value_field
{
    // A list field: `list` is set.
    list_holder list;
    // What the field takes when the value ends before it.
    list_choice when_short = list_choice(0);

    // A field of another kind: its text, and how its text (null when the
    // value ends before it) goes back into the form.
    std::function<QString(MainWindow &, bool for_file)> text;
    std::function<void(MainWindow &, const QString &)> apply;
    // A text the field takes and gives back as it is.
    QString sample;
    // A free-text field (a host): taken as it stands, not as a number. A
    // text `acceptable` refuses makes the whole value refused, logged with
    // `refusal`.
    bool free_text = false;
    std::function<bool(const QString &)> acceptable;
    QString refusal;
    // Sent to the modem, never in a file (the modem's trailing ",0").
    bool modem_only = false;

    bool is_list() const { return bool(list.held); }
};

struct list_key
{
    QString key;  // "gpio_set1" for at$gpio_set1
    std::vector<value_field> fields;
    // False: the key travels only to and from the modem, never in a file.
    bool in_files = true;
    // The separator in front of each field after the first; commas where
    // none is given.
    QString separators;
    // True: an empty field (and the empty value) goes to its field's apply
    // as a text of nothing, for keys whose own reading gives it a meaning.
    bool empty_fields_apply = false;
};

// How the key's values are cut into fields.
value_shape shape_of(const list_key &k);

value_field list_field(list_holder holder, list_choice when_short = list_choice(0));
value_field other_field(std::function<QString(MainWindow &, bool for_file)> text,
                        std::function<void(MainWindow &, const QString &)> apply, const QString &sample);
// A field always sent as `text`; what stands there in a value is not read.
value_field fixed_field(const QString &text);
// A free-text field; `acceptable` (none: any text) and its `refusal` note.
value_field text_field(std::function<QString(MainWindow &, bool for_file)> text,
                       std::function<void(MainWindow &, const QString &)> apply, const QString &sample,
                       std::function<bool(const QString &)> acceptable = nullptr, const QString &refusal = QString());

// A list of the form; item i has the number i + offset.
list_holder widget_list(std::function<QComboBox *(MainWindow &)> list, int offset = 0);
// A list with the switch that goes with it: "0" is the switch off (the
// list keeps what it shows), any other number the switch on and that
// number in the list, whose item i has the number i + offset.
list_holder switched_list(std::function<QAbstractButton *(MainWindow &)> on_switch,
                          std::function<QComboBox *(MainWindow &)> list, int offset = 1,
                          std::function<void(QAbstractButton *, bool)> set_on = nullptr);
// Another switch whose change makes a switched list's field known again
// (switched_list watches its own).
void watch_switch_of_list(QAbstractButton *on_switch, QComboBox *list);
// Whether a switched list's field is nothing known (switched_list sets it).
void mark_list_unknown(QComboBox *list, bool unknown);
// A member of a dialog; `numbers` are its list's item numbers in order.
list_holder member_list(std::function<list_choice &(MainWindow &)> member, const QStringList &numbers);

// A flag field as a key reads it: on for 1, off for 0; any other number,
// an empty field or one a short value does not reach (null) gives
// `otherwise`.
bool flag_field_on(const QString &field, bool otherwise);

// The value of a key as the form gives it (for the modem, or with
// for_file for a settings file); null while one of its lists holds nothing.
QString list_key_value(MainWindow &w, const list_key &k, bool for_file = false);
// The set command; a null value is not sent (the modem keeps what it has)
// and the key is logged. False when not sent or failed.
bool send_list_key(MainWindow &w, const list_key &k);
// The file record; nothing for a null value (logged).
QString list_key_record(MainWindow &w, const list_key &k);
// The value the decoder finds for the key into the form; no value (a
// missing answer) changes nothing.
void apply_list_key(MainWindow &w, const list_key &k);
void apply_list_key_value(MainWindow &w, const list_key &k, const QString &value);
// The key of a table by name; the table must hold it.
const list_key &list_key_named(const std::vector<list_key> &keys, const QString &name);

// The same for a set command or a record whose value lists stand in,
// built by hand: a null value is left out and logged.
bool send_list_value(MainWindow &w, const QString &key, const QString &value);
QString list_value_record(MainWindow &w, const QString &key, const QString &value);

// The number a list of the form shows or keeps (item i: i + offset).
list_choice list_held(const QComboBox *list, int offset = 0);
// Shows the item of the number, keeps a number no item has, or shows no
// item; returns false when it kept the number.
bool list_put(QComboBox *list, const list_choice &choice, int offset = 0);
// The same for a list whose items have the given numbers ("" for an item
// that cannot be chosen).
bool list_put_among(QComboBox *list, const list_choice &choice, const QStringList &numbers);
// The number a list keeps (null when it shows an item or keeps none).
QString kept_list_value(const QComboBox *list);
// The item numbers of a list: i + offset, "" for a disabled item.
QStringList list_item_numbers(const QComboBox *list, int offset = 0);
// Whether the list offers item `index` (in range and not disabled).
bool list_item_selectable(const QComboBox *list, int index);
// How a list stands in the snapshot: its index, or the number it keeps.
QString list_snapshot_value(const QComboBox *list);

// Every section's list keys, for the checks that cover them all.
bool register_list_keys(std::vector<list_key> (*keys)());
std::vector<list_key> registered_list_keys();

#endif
