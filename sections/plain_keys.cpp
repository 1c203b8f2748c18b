/*
 * Turns each row of a plain table into its set value, file record, sent command, applied widget
 * state and snapshot item by switching on the row's kind, while rows of kind index are rebuilt as
 * one-field list keys so the list-key code does their work. Helpers for hand-written keys frame
 * "at$key=" records, read values back (raw texts from a modem answer as UTF-8 where they form it),
 * set switches and spin boxes, and keep control characters and "%" out of raw texts. Appliers
 * report any value they clamp, cut or refuse through log_value_note.
 */
#include "plain_keys.h"

#include "mainwindow.h"
#include "settings_codec.h"
#include "settings_prompts.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextCodec>
#include <QValidator>

namespace {

// Casts the row's widget to the type its kind promises; the assertion, naming the key, catches a
// table row whose widget is of another type.
template<typename T>
T *widget_as(MainWindow &w, const plain_key &row)
{
    T *widget = qobject_cast<T *>(row.widget(w));
    Q_ASSERT_X(widget, "plain key", qPrintable(row.key));
    return widget;
}

// Refuses what a raw modem text must not hold, then asks the validator the
// field had before (a mask of its own), if any.
class raw_text_validator : public QValidator
{
public:
    // The earlier validator is held through a QPointer, so once it is destroyed the pointer reads
    // null and only the raw-text rule is checked.
    raw_text_validator(const QValidator *inner, QObject *parent) : QValidator(parent), inner_(inner) {}

    State validate(QString &input, int &pos) const override
    {
        // The own rule comes first, so a forbidden character is Invalid even where the inner mask
        // would take it.
        if (!raw_text_acceptable(input))
            return Invalid;
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }
    void fixup(QString &input) const override
    {
        if (inner_)
            inner_->fixup(input);
    }

private:
    QPointer<const QValidator> inner_;
};

// A row of kind index as the list key it is: one field, its list.
list_key index_key(const plain_key &row)
{
    // The widget getter is copied into the lambda, so the list key keeps no reference to the row.
    const auto widget = row.widget;
    return {row.key, {list_field(widget_list([widget](MainWindow &w) { return qobject_cast<QComboBox *>(widget(w)); }))}};
}

} // namespace

QString plain_value(MainWindow &w, const plain_key &row)
{
    switch (row.kind) {
    case plain_kind::index:
        return list_key_value(w, index_key(row));
    case plain_kind::number:
        return QString::number(widget_as<QSpinBox>(w, row)->value());
    case plain_kind::flag:
        return flag_text(widget_as<QAbstractButton>(w, row)->isChecked());
    case plain_kind::text:
        return widget_as<QLineEdit>(w, row)->text();
    // Sent as the UCS-2 hex the main window makes of the field's text.
    case plain_kind::ucs2:
        return MainWindow::text_to_ucs2_hex(widget_as<QLineEdit>(w, row)->text());
    }
    // Reached only for a kind outside the listed ones.
    return QString();
}

QString plain_record(MainWindow &w, const plain_key &row)
{
    if (row.kind == plain_kind::index)
        return list_key_record(w, index_key(row));
    return key_record(w, row.key, plain_value(w, row));
}

bool send_plain(MainWindow &w, const plain_key &row)
{
    if (row.kind == plain_kind::index)
        return send_list_key(w, index_key(row));
    return w.send_set_command(row.key, plain_value(w, row));
}

void apply_plain(MainWindow &w, const plain_key &row)
{
    // Text rows read through raw_text_value so a UTF-8 text from a modem answer comes back whole;
    // every other kind goes through key_value.
    apply_plain_value(w, row, row.kind == plain_kind::text ? raw_text_value(w, row.key) : key_value(w, row.key));
}

void apply_plain_value(MainWindow &w, const plain_key &row, const QString &value)
{
    // Only a null value (no answer) is skipped; an empty string is still applied.
    if (value.isNull())
        return;
    switch (row.kind) {
    case plain_kind::index:
        apply_list_key_value(w, index_key(row), value);
        break;
    case plain_kind::number:
        // Any value outside the spin box's range is logged by set_spin_value before the box clamps
        // it.
        set_spin_value(w, widget_as<QSpinBox>(w, row), settings_values::number(value), row.key);
        break;
    case plain_kind::flag:
        // Any nonzero number turns the switch on, so "2" checks it as "1" does.
        set_switch(widget_as<QAbstractButton>(w, row), settings_values::number(value) != 0);
        break;
    case plain_kind::text:
        // The secret flag makes the log show stars in place of the text.
        set_raw_text(w, widget_as<QLineEdit>(w, row), value, row.key, row.item == plain_item::secret);
        break;
    case plain_kind::ucs2:
        widget_as<QLineEdit>(w, row)->setText(MainWindow::ucs2_hex_to_text(value));
        break;
    }
}

QString plain_records(MainWindow &w, const plain_table &rows)
{
    QString out;
    for (const plain_key &row : rows)
        out += plain_record(w, row);
    return out;
}

void send_plain_keys(MainWindow &w, const plain_table &rows)
{
    for (const plain_key &row : rows)
        send_plain(w, row);
}

void apply_plain_keys(MainWindow &w, const plain_table &rows)
{
    for (const plain_key &row : rows)
        apply_plain(w, row);
}

std::vector<snapshot_entry> plain_snapshot_items(const plain_table &rows)
{
    std::vector<snapshot_entry> items;
    for (const plain_key &row : rows) {
        // Rows without a snapshot key add nothing.
        if (row.snapshot_key.isEmpty())
            continue;
        // The row is copied with its condition cleared and run through once more to build its
        // ordinary item, which is then wrapped with when(); the copy has no condition, so the
        // recursion stops there.
        if (row.compared_while) {
            plain_key plain = row;
            plain.compared_while = nullptr;
            for (const snapshot_entry &e : plain_snapshot_items({plain}))
                items.push_back(e.when(row.compared_while));
            continue;
        }
        const auto widget = row.widget;
        const QString &key = row.snapshot_key;
        // The item setting overrides the kind: shown_text and secret are chosen before the switch
        // on kind.
        if (row.item == plain_item::shown_text) {
            items.push_back(snapshot_shown_text(key, [widget](MainWindow &w) {
                return qobject_cast<QAbstractSpinBox *>(widget(w));
            }));
            continue;
        }
        if (row.item == plain_item::secret) {
            items.push_back(snapshot_secret(key, [widget](MainWindow &w) { return qobject_cast<QLineEdit *>(widget(w)); }));
            continue;
        }
        switch (row.kind) {
        case plain_kind::index:
            items.push_back(snapshot_index(key, [widget](MainWindow &w) { return qobject_cast<QComboBox *>(widget(w)); }));
            break;
        case plain_kind::number:
            items.push_back(snapshot_number(key, [widget](MainWindow &w) { return qobject_cast<QSpinBox *>(widget(w)); }));
            break;
        case plain_kind::flag:
            items.push_back(
                snapshot_flag(key, [widget](MainWindow &w) { return qobject_cast<QAbstractButton *>(widget(w)); }));
            break;
        case plain_kind::text:
        case plain_kind::ucs2:
            items.push_back(snapshot_text(key, [widget](MainWindow &w) { return qobject_cast<QLineEdit *>(widget(w)); }));
            break;
        }
    }
    return items;
}

std::vector<list_key> plain_list_keys(const plain_table &rows)
{
    std::vector<list_key> out;
    for (const plain_key &row : rows)
        if (row.kind == plain_kind::index)
            out.push_back(index_key(row));
    return out;
}

// A linear search that returns the first row with the key; a missing key trips the assertion and
// otherwise yields the first row.
const plain_key &plain_row(const plain_table &rows, const QString &key)
{
    for (const plain_key &row : rows)
        if (row.key == key)
            return row;
    Q_ASSERT_X(false, "plain_row", qPrintable(key));
    return rows.front();
}

QString key_record(MainWindow &w, const QString &key, const QString &value)
{
    return w.command_formation(QStringLiteral("at$") + key + QLatin1Char('=') + value);
}

QString key_value(MainWindow &w, const QString &key)
{
    return w.get_command_value(QStringLiteral("at$") + key + QLatin1Char('='));
}

QString raw_text_value(MainWindow &w, const QString &key)
{
    const QString file_key = QStringLiteral("at$") + key + QLatin1Char('=');
    // Values from a file go through the decoder as they are.
    if (!w.parse_modem_reply)
        return w.get_command_value(file_key);
    const settings_codec::reply_value reply = settings_codec::find_reply_value(w.last_answer, file_key);
    if (reply.status != settings_codec::reply_status::found)
        return w.get_command_value(file_key);  // its own log line for a missing answer
    // Control characters are refused by whoever applies the text.
    return utf8_or_latin1(reply.value.toLatin1());
}

// Invalid sequences or an unfinished one at the end (remainingChars) make the whole text Latin-1:
// bytes C3 A9 give "é", a lone E9 gives "é" too, one character a byte.
QString utf8_or_latin1(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return QString::fromLatin1(bytes);
    return text;
}

QString flag_text(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void set_switch(QAbstractButton *button, bool on)
{
    // click() both toggles the state and emits clicked, so the switch's reaction runs; no click
    // when the state already matches.
    if (button->isChecked() != on)
        button->click();
}

void emit_switch(QAbstractButton *button, bool on)
{
    // The signal goes out before the state is set, so a reaction that reads isChecked still sees
    // the old state.
    emit button->clicked(on);
    button->setChecked(on);
}

void set_spin_value(MainWindow &w, QSpinBox *spin, int value, const QString &key)
{
    // The note names the clamped value; setValue clamps into the range by itself.
    if (value < spin->minimum() || value > spin->maximum())
        log_value_note(w, key, QString::number(value),
                       QStringLiteral("is out of range, set to %1")
                           .arg(qBound(spin->minimum(), value, spin->maximum())));
    spin->setValue(value);
}

bool raw_text_acceptable(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Refuses C0 controls, DEL, the C1 range 0x80 to 0x9F and "%".
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || c == QLatin1Char('%'))
            return false;
    }
    return true;
}

void guard_raw_text(QLineEdit *edit)
{
    // Guarding a field twice would wrap the wrapper; this check makes the call repeatable.
    if (dynamic_cast<const raw_text_validator *>(edit->validator()))
        return;
    // The field's current validator becomes the inner one, and the new one is parented to the
    // edit.
    edit->setValidator(new raw_text_validator(edit->validator(), edit));
}

void limit_raw_text(QLineEdit *edit, const QString &key, int suffix)
{
    // Room is the command length less 1, the 4 characters of "at$=", the key and the suffix: key
    // "apn" with suffix 0 leaves max_command_length minus 8.
    const int room = settings_codec::max_command_length - 1 - int(qstrlen("at$=")) - key.size() - suffix;
    // Only lowers the limit, never raises it.
    if (edit->maxLength() > room)
        edit->setMaxLength(room);
}

void guard_raw_texts(MainWindow &w, const plain_table &rows)
{
    for (const plain_key &row : rows) {
        if (row.kind != plain_kind::text)
            continue;
        QLineEdit *edit = widget_as<QLineEdit>(w, row);
        guard_raw_text(edit);
        limit_raw_text(edit, row.key);
    }
}

bool set_raw_text(MainWindow &w, QLineEdit *edit, const QString &text, const QString &key, bool secret)
{
    // One star per character, so a secret's length is all the log shows.
    const QString shown = secret ? QString(text.size(), QLatin1Char('*')) : text;
    if (!raw_text_acceptable(text)) {
        log_value_note(w, key, shown, QStringLiteral("holds a control character or \"%\", not applied"));
        return false;
    }
    // QLineEdit::setText cuts a longer text to maxLength, so the cut is logged first.
    if (edit->maxLength() < text.size())
        log_value_note(w, key, shown, QStringLiteral("is longer than %1 characters, cut").arg(edit->maxLength()));
    edit->setText(text);
    return true;
}

void log_value_note(MainWindow &w, const QString &key, const QString &value, const QString &what)
{
    QString shown = value;
    // C0 controls and DEL become "?", so a value cannot break the log line.
    for (QChar &c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    log_view_line(w, QStringLiteral("Value of at$%1 \"%2\" %3").arg(key, shown, what));
}
