/*
 * Tracks which item number each list field of a key holds and turns whole key values into form
 * state and back. A number that no item has is kept as a dynamic property on the combo box, and a
 * watcher drops it when the box next shows an item. Holders give a field's number one interface
 * (held, put, item_numbers), whether it lives in a plain list, a list behind an on/off switch, or
 * a dialog member. list_key_value joins field texts with the key's separators into set commands
 * and file records. apply_list_key_value first checks the whole value with refusal_of before it
 * touches any field, and the registry gathers every section's key tables.
 */
#include "list_keys.h"

#include "mainwindow.h"
#include "plain_keys.h"
#include "settings_prompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QVariant>
#include <algorithm>

namespace {

// The kept number lives on the list itself, as a dynamic property that the
// list drops as soon as it shows an item again. A language switch refills
// the lists with their signals blocked and puts the empty choice back, so
// the number survives it.
const char *const kept_property = "kept_value";
// Set once the kept-value watcher is connected, so watch_list connects at most one lambda per list
// however often a number is kept.
const char *const kept_watch_property = "kept_value_watched";
// A switched list whose switch is off while nothing is known of its field:
// the switch shows what it showed, but "off" is not known either. Dropped
// as soon as the switch or the list changes.
const char *const unknown_property = "value_unknown";
// Set on a list and on a switch once each carries its unknown-clearing connection, so repeated
// puts do not stack duplicate lambdas.
const char *const unknown_watch_property = "value_unknown_watched";

// The lambda's context object is the list itself, so the connection goes away with the list.
void watch_list(QComboBox *list)
{
    if (list->property(kept_watch_property).toBool())
        return;
    list->setProperty(kept_watch_property, true);
    QObject::connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), list, [list](int index) {
        // Index -1 is skipped because list_put_among moves to -1 exactly when it keeps a number,
        // and that move must not erase the number.
        if (index >= 0)
            list->setProperty(kept_property, QVariant());
    });
}

} // namespace

// Any item shown in the list, or any toggle of the switch in either direction, means the user has
// made the field known again.
void watch_switch_of_list(QAbstractButton *on_switch, QComboBox *list)
{
    if (!list->property(unknown_watch_property).toBool()) {
        list->setProperty(unknown_watch_property, true);
        QObject::connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), list, [list](int index) {
            if (index >= 0)
                list->setProperty(unknown_property, QVariant());
        });
    }
    if (!on_switch->property(unknown_watch_property).toBool()) {
        on_switch->setProperty(unknown_watch_property, true);
        // The context is the list, not the switch, so the lambda cannot outlive the list it writes
        // to.
        QObject::connect(on_switch, &QAbstractButton::toggled, list,
                         [list] { list->setProperty(unknown_property, QVariant()); });
    }
}

void mark_list_unknown(QComboBox *list, bool unknown)
{
    // False removes the property instead of storing false, so the property is only present while
    // the field is unknown.
    list->setProperty(unknown_property, unknown ? QVariant(true) : QVariant());
}

namespace {

bool marked_unknown(const QComboBox *list)
{
    return list->property(unknown_property).toBool();
}

QString shown_field(const QString &text)
{
    // Cuts a refused value to a bounded length for the log note, so a long garbage answer cannot
    // flood the log.
    return text.left(longest_list_number + 4);
}

} // namespace

// ---- lists of the form ----

QString kept_list_value(const QComboBox *list)
{
    const QVariant kept = list->property(kept_property);
    // An invalid property turns into a null string, and callers test isEmpty to mean nothing is
    // kept.
    return kept.isValid() ? kept.toString() : QString();
}

bool list_item_selectable(const QComboBox *list, int index)
{
    if (index < 0 || index >= list->count())
        return false;
    // Reads the enabled flag from the model at the list's display column, so items disabled
    // through the model count as not offered.
    return list->model()->flags(list->model()->index(index, list->modelColumn())).testFlag(Qt::ItemIsEnabled);
}

QStringList list_item_numbers(const QComboBox *list, int offset)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << (list_item_selectable(list, i) ? QString::number(i + offset) : QString(QLatin1String("")));
    return out;
}

list_choice list_held(const QComboBox *list, int offset)
{
    const QString kept = kept_list_value(list);
    // A kept number wins over the index, which is -1 while a number is kept.
    if (!kept.isEmpty())
        return list_choice::digits(kept);
    if (list->currentIndex() < 0)
        return list_choice();
    // Example: index 2 with offset 1 gives the choice 3.
    return list_choice(list->currentIndex() + offset);
}

bool list_put(QComboBox *list, const list_choice &choice, int offset)
{
    return list_put_among(list, choice, list_item_numbers(list, offset));
}

bool list_put_among(QComboBox *list, const list_choice &choice, const QStringList &numbers)
{
    const int position = choice.position_in(numbers);
    // Taken both for a number found among the items and for a choice that is not known; either way
    // nothing stays kept.
    if (position >= 0 || !choice.known()) {
        list->setCurrentIndex(position);
        list->setProperty(kept_property, QVariant());
        return true;
    }
    // Connected before the index moves, so from here on the first item the user shows drops the
    // kept digits.
    watch_list(list);
    list->setCurrentIndex(-1);
    // Stored after setCurrentIndex(-1), so the index change cannot clear it; choice.text() keeps
    // the digits exactly as they came.
    list->setProperty(kept_property, choice.text());
    return false;
}

QString list_snapshot_value(const QComboBox *list)
{
    const QString kept = kept_list_value(list);
    // The "kept " prefix keeps a kept 3 apart from a shown index 3 in the snapshot.
    if (!kept.isEmpty())
        return QStringLiteral("kept ") + kept;
    return QString::number(list->currentIndex());
}

// ---- holders ----

list_holder widget_list(std::function<QComboBox *(MainWindow &)> list, int offset)
{
    list_holder h;
    // Each lambda fetches the combo box through list(w) on every call, so the holder does not tie
    // itself to one window.
    h.held = [list, offset](MainWindow &w) { return list_held(list(w), offset); };
    h.put = [list, offset](MainWindow &w, const list_choice &c) { list_put(list(w), c, offset); };
    h.item_numbers = [list, offset](MainWindow &w) { return list_item_numbers(list(w), offset); };
    h.shown_list = list;
    return h;
}

list_holder switched_list(std::function<QAbstractButton *(MainWindow &)> on_switch,
                          std::function<QComboBox *(MainWindow &)> list, int offset,
                          std::function<void(QAbstractButton *, bool)> set_on)
{
    // With no setter given, the switch is set through set_switch.
    if (!set_on)
        set_on = set_switch;
    list_holder h;
    h.held = [on_switch, list, offset](MainWindow &w) {
        QComboBox *l = list(w);
        // The unknown mark is checked before the switch, so a field marked unknown reads unknown
        // even when its switch shows off.
        if (marked_unknown(l))
            return list_choice();
        // An off switch reads as 0 whatever the list shows.
        if (!on_switch(w)->isChecked())
            return list_choice(0);
        return list_held(l, offset);
    };
    h.put = [on_switch, list, offset, set_on](MainWindow &w, const list_choice &c) {
        QAbstractButton *s = on_switch(w);
        QComboBox *l = list(w);
        // Called on every put; the property guards keep it to one connection per object.
        watch_switch_of_list(s, l);
        if (!c.known()) {
            // the switch stays as it was
            list_put(l, c, offset);
            // The mark is set last because the index change from list_put can fire the watcher,
            // which clears it.
            mark_list_unknown(l, true);
        } else if (c.is(0)) {
            // the list keeps what it shows
            set_on(s, false);
            // Setting the switch off can clear the mark through the toggle watcher; clearing it
            // here also covers a switch that was already off and did not toggle.
            mark_list_unknown(l, false);
        } else {
            set_on(s, true);
            list_put(l, c, offset);
            mark_list_unknown(l, false);
        }
    };
    h.item_numbers = [list, offset](MainWindow &w) {
        // The leading "0" stands for switch off; with offset 1 and three items this gives
        // "0","1","2","3".
        return QStringList(QStringLiteral("0")) + list_item_numbers(list(w), offset);
    };
    h.shown_list = list;
    return h;
}

list_holder member_list(std::function<list_choice &(MainWindow &)> member, const QStringList &numbers)
{
    list_holder h;
    // No shown_list: the number lives only in the member, read and written by reference.
    h.held = [member](MainWindow &w) { return member(w); };
    h.put = [member](MainWindow &w, const list_choice &c) { member(w) = c; };
    h.item_numbers = [numbers](MainWindow &) { return numbers; };
    return h;
}

value_field list_field(list_holder holder, list_choice when_short)
{
    value_field f;
    f.list = std::move(holder);
    f.when_short = when_short;
    return f;
}

value_field other_field(std::function<QString(MainWindow &, bool)> text,
                        std::function<void(MainWindow &, const QString &)> apply, const QString &sample)
{
    value_field f;
    f.text = std::move(text);
    f.apply = std::move(apply);
    f.sample = sample;
    return f;
}

value_field fixed_field(const QString &text)
{
    // apply does nothing, so whatever the value holds at this position is read but never applied.
    return other_field([text](MainWindow &, bool) { return text; }, [](MainWindow &, const QString &) {}, text);
}

value_field text_field(std::function<QString(MainWindow &, bool)> text,
                       std::function<void(MainWindow &, const QString &)> apply, const QString &sample,
                       std::function<bool(const QString &)> acceptable, const QString &refusal)
{
    value_field f = other_field(std::move(text), std::move(apply), sample);
    // Marked free text so the shape reads this field as text and not as a number.
    f.free_text = true;
    f.acceptable = std::move(acceptable);
    f.refusal = refusal;
    return f;
}

bool flag_field_on(const QString &field, bool otherwise)
{
    // Any field other than 1 or 0 falls through to otherwise.
    if (same_number(field, QStringLiteral("1")))
        return true;
    if (same_number(field, QStringLiteral("0")))
        return false;
    return otherwise;
}

value_shape shape_of(const list_key &k)
{
    value_shape shape;
    shape.count = int(k.fields.size());
    shape.separators = k.separators;
    for (const value_field &f : k.fields)
        shape.text_fields << f.free_text;
    return shape;
}

// ---- a key's value, its command, its record, its applier ----

QString list_key_value(MainWindow &w, const list_key &k, bool for_file)
{
    const value_shape shape = shape_of(k);
    QString out;
    for (size_t i = 0; i < k.fields.size(); ++i) {
        const value_field &f = k.fields[i];
        // A skipped field keeps its index i, so each later field still gets the separator of its
        // own position; with a trailing modem_only "0" the modem gets "1,2,0" and the file "1,2".
        if (for_file && f.modem_only)
            continue;
        if (i > 0)
            out += shape.separator_before(int(i));
        if (f.is_list()) {
            const list_choice c = f.list.held(w);
            if (!c.known())
                return QString();
            out += c.text();
        } else {
            out += f.text(w, for_file);
        }
    }
    return out;
}

bool send_list_value(MainWindow &w, const QString &key, const QString &value)
{
    // Only a null value is skipped; an empty but non-null value is still sent.
    if (value.isNull()) {
        log_view_line(w, QStringLiteral("at$%1 not sent: its list shows no item").arg(key));
        if (w.batch_running)
            w.left_out_keys << QStringLiteral("at$") + key;
        return false;
    }
    return w.send_set_command(key, value);
}

QString list_value_record(MainWindow &w, const QString &key, const QString &value)
{
    if (value.isNull()) {
        log_view_line(w, QStringLiteral("at$%1 not saved: its list shows no item").arg(key));
        return QString();
    }
    return key_record(w, key, value);
}

bool send_list_key(MainWindow &w, const list_key &k)
{
    return send_list_value(w, k.key, list_key_value(w, k));
}

QString list_key_record(MainWindow &w, const list_key &k)
{
    // for_file is true here, so modem_only fields are left out of the record.
    return list_value_record(w, k.key, list_key_value(w, k, true));
}

void apply_list_key(MainWindow &w, const list_key &k)
{
    const QString value = key_value(w, k.key);
    // A null value means the modem gave no answer, and the form is left as it is.
    if (!value.isNull())
        apply_list_key_value(w, k, value);
}

namespace {

// Why a value is not of the key's shape; null when it is.
QString refusal_of(const list_key &k, const QString &value, const QVector<field_reading> &fields)
{
    const int count = int(k.fields.size());
    for (int i = 0; i < count; ++i) {
        // Only the first odd field decides the message; the fields before it were normal and are
        // not reported.
        if (fields.at(i).state != field_reading::kind::odd)
            continue;
        if (count == 1)
            return QStringLiteral("is not a number, not applied");
        // For several fields the count message is tried before the generic one, because an
        // overlong value also reads as odd.
        if (too_many_fields(value, shape_of(k)))
            return QStringLiteral("has more than %1 fields, not applied").arg(count);
        return QStringLiteral("is not a value of this key, not applied");
    }
    for (int i = 0; i < count; ++i) {
        const value_field &f = k.fields[size_t(i)];
        // Acceptance is tested only once no field is odd, and only for fields read as text that
        // have a test.
        if (fields.at(i).state == field_reading::kind::text && f.acceptable && !f.acceptable(fields.at(i).text))
            return f.refusal;
    }
    return QString();
}

} // namespace

void apply_list_key_value(MainWindow &w, const list_key &k, const QString &value)
{
    const int count = int(k.fields.size());
    // A value that is not of the key's shape says nothing of any of its
    // fields: the key keeps all it has, and so does what follows from it.
    const QVector<field_reading> fields = read_fields(value, shape_of(k));
    const QString refusal = refusal_of(k, value, fields);
    // Logged once, then nothing is applied, so a refused value never changes part of a key.
    if (!refusal.isNull()) {
        log_value_note(w, k.key, shown_field(value), refusal);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const value_field &f = k.fields[size_t(i)];
        const field_reading &r = fields.at(i);
        if (!f.is_list()) {
            switch (r.state) {
            case field_reading::kind::number:
                f.apply(w, r.digits);
                break;
            case field_reading::kind::text:
                f.apply(w, r.text);
                break;
            case field_reading::kind::not_reached:
                // A null string tells apply that the value ended before this field, as distinct
                // from the empty text passed for an empty field.
                f.apply(w, QString());
                break;
            case field_reading::kind::empty:
                // Nothing known: what it would set stays, unless the key
                // reads an empty field as a value of its own.
                if (k.empty_fields_apply)
                    f.apply(w, QString(QLatin1String("")));
                break;
            case field_reading::kind::odd:  // refused above
                break;
            }
            continue;
        }
        switch (r.state) {
        case field_reading::kind::odd:  // refused above
        case field_reading::kind::text:  // a list field is never text
            break;
        case field_reading::kind::empty:
            // An empty list field is nothing known: the list shows no item, and for a switched
            // list the switch stays as it is.
            f.list.put(w, list_choice());
            break;
        case field_reading::kind::not_reached:
            // A short value gives the field's when_short choice, 0 by default, which turns a
            // switched list's switch off.
            f.list.put(w, f.when_short);
            break;
        case field_reading::kind::number: {
            const list_choice c = list_choice::digits(r.digits);
            if (c.position_in(f.list.item_numbers(w)) < 0)
                log_value_note(w, k.key, r.digits, QStringLiteral("is not in the list, kept as it is"));
            f.list.put(w, c);
            break;
        }
        }
    }
}

const list_key &list_key_named(const std::vector<list_key> &keys, const QString &name)
{
    for (const list_key &k : keys)
        if (k.key == name)
            return k;
    // A missing name stops debug builds; in release builds the first key is returned.
    Q_ASSERT_X(false, "list key", qPrintable(name));
    return keys.front();
}

// ---- the registry ----

namespace {

std::vector<std::vector<list_key> (*)()> &registry()
{
    // A function-local static is built on first use, so sections registering from their own static
    // initializers always find it ready.
    static std::vector<std::vector<list_key> (*)()> r;
    return r;
}

} // namespace

bool register_list_keys(std::vector<list_key> (*keys)())
{
    registry().push_back(keys);
    // Returns true so a section can call it while initializing a namespace-scope bool.
    return true;
}

std::vector<list_key> registered_list_keys()
{
    std::vector<list_key> out;
    // Each table function is called again here and its keys moved out, in registration order.
    for (auto keys : registry())
        for (list_key &k : keys())
            out.push_back(std::move(k));
    return out;
}
