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
    raw_text_validator(const QValidator *inner, QObject *parent) : QValidator(parent), inner_(inner) {}

    State validate(QString &input, int &pos) const override
    {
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

} // namespace

QString plain_value(MainWindow &w, const plain_key &row)
{
    switch (row.kind) {
    case plain_kind::index:
        return list_value(widget_as<QComboBox>(w, row));
    case plain_kind::number:
        return QString::number(widget_as<QSpinBox>(w, row)->value());
    case plain_kind::flag:
        return flag_text(widget_as<QAbstractButton>(w, row)->isChecked());
    case plain_kind::text:
        return widget_as<QLineEdit>(w, row)->text();
    case plain_kind::ucs2:
        return MainWindow::text_to_ucs2_hex(widget_as<QLineEdit>(w, row)->text());
    }
    return QString();
}

QString plain_record(MainWindow &w, const plain_key &row)
{
    if (row.kind == plain_kind::index)
        return list_value_record(w, row.key, plain_value(w, row));
    return key_record(w, row.key, plain_value(w, row));
}

bool send_plain(MainWindow &w, const plain_key &row)
{
    if (row.kind == plain_kind::index)
        return send_list_value(w, row.key, plain_value(w, row));
    return w.send_set_command(row.key, plain_value(w, row));
}

void apply_plain(MainWindow &w, const plain_key &row)
{
    apply_plain_value(w, row, row.kind == plain_kind::text ? raw_text_value(w, row.key) : key_value(w, row.key));
}

void apply_plain_value(MainWindow &w, const plain_key &row, const QString &value)
{
    if (value.isNull())
        return;
    switch (row.kind) {
    case plain_kind::index:
        set_list_index(w, widget_as<QComboBox>(w, row), settings_values::number(value), row.key, value);
        break;
    case plain_kind::number:
        set_spin_value(w, widget_as<QSpinBox>(w, row), settings_values::number(value), row.key);
        break;
    case plain_kind::flag:
        set_switch(widget_as<QAbstractButton>(w, row), settings_values::number(value) != 0);
        break;
    case plain_kind::text:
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
        if (row.snapshot_key.isEmpty())
            continue;
        if (row.compared_while) {
            plain_key plain = row;
            plain.compared_while = nullptr;
            for (const snapshot_entry &e : plain_snapshot_items({plain}))
                items.push_back(e.when(row.compared_while));
            continue;
        }
        const auto widget = row.widget;
        const QString &key = row.snapshot_key;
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
    if (!w.parse_modem_reply)
        return w.get_command_value(file_key);
    const settings_codec::reply_value reply = settings_codec::find_reply_value(w.last_answer, file_key);
    if (reply.status != settings_codec::reply_status::found)
        return w.get_command_value(file_key);  // its own log line for a missing answer
    // Control characters are refused by whoever applies the text.
    return utf8_or_latin1(reply.value.toLatin1());
}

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
    if (button->isChecked() != on)
        button->click();
}

void emit_switch(QAbstractButton *button, bool on)
{
    emit button->clicked(on);
    button->setChecked(on);
}

QString before_comma(const QString &value)
{
    const int comma = value.indexOf(QLatin1Char(','));
    return comma < 0 ? value : value.left(comma);
}

namespace {

// The kept value lives on the list itself, as a dynamic property that the
// list drops as soon as it shows an item again. A language switch refills
// the lists with their signals blocked and puts the empty choice back, so
// the value survives it.
const char *const kept_property = "kept_value";
const char *const kept_watch_property = "kept_value_watched";

void watch_list(QComboBox *list)
{
    if (list->property(kept_watch_property).toBool())
        return;
    list->setProperty(kept_watch_property, true);
    QObject::connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), list, [list](int index) {
        if (index >= 0)
            list->setProperty(kept_property, QVariant());
    });
}

// The list shows item `index` (-1: none) and keeps nothing. With no item
// its key is left out until an item is chosen.
void show_item(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    list->setProperty(kept_property, QVariant());
}

void keep_list_value(QComboBox *list, const QString &digits)
{
    watch_list(list);
    list->setCurrentIndex(-1);
    list->setProperty(kept_property, digits);
}

// Longer than any number a list stands for: such a value is no list value
// the modem could mean, and it could not go back in a command or a record.
constexpr int longest_kept_value = 16;

bool decimal_digits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

bool list_field_applies(const QString &given)
{
    return given.isEmpty() || decimal_digits(given.trimmed());
}

void log_list_field_refused(MainWindow &w, const QString &key, const QString &given)
{
    log_value_note(w, key, given.left(longest_kept_value), QStringLiteral("is not a number, not applied"));
}

QString char_field(const QString &value, int position)
{
    if (value.isEmpty())
        return QString(QLatin1String(""));
    if (position < 0 || position >= value.size())
        return QString();
    return value.mid(position, 1);
}

void set_list_index(MainWindow &w, QComboBox *list, int index, const QString &key, const QString &given)
{
    if (given.isNull()) {
        // A field a short value does not reach: its item, as always.
        if (list_item_selectable(list, index))
            show_item(list, index);
        return;
    }
    if (given.isEmpty()) {
        // No value at all is no value to keep: nothing goes out for it.
        show_item(list, -1);
        return;
    }
    if (!list_field_applies(given)) {
        log_list_field_refused(w, key, given);
        return;
    }
    if (list_item_selectable(list, index)) {
        show_item(list, index);
        return;
    }
    const QString digits = given.trimmed();
    if (digits.size() > longest_kept_value) {
        log_value_note(w, key, digits.left(longest_kept_value), QStringLiteral("is not in the list, not applied"));
        return;
    }
    log_value_note(w, key, digits, QStringLiteral("is not in the list, kept as it is"));
    keep_list_value(list, digits);
}

QString kept_list_value(const QComboBox *list)
{
    const QVariant kept = list->property(kept_property);
    return kept.isValid() ? kept.toString() : QString();
}

QString list_value(const QComboBox *list, int offset)
{
    const QString kept = kept_list_value(list);
    if (!kept.isEmpty())
        return kept;
    if (list->currentIndex() < 0)
        return QString();
    return QString::number(list->currentIndex() + offset);
}

QString joined_fields(const QStringList &fields)
{
    for (const QString &f : fields)
        if (f.isNull())
            return QString();
    return fields.join(QLatin1Char(','));
}

bool send_list_value(MainWindow &w, const QString &key, const QString &value)
{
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

bool list_item_selectable(const QComboBox *list, int index)
{
    if (index < 0 || index >= list->count())
        return false;
    return list->model()->flags(list->model()->index(index, list->modelColumn())).testFlag(Qt::ItemIsEnabled);
}

void set_spin_value(MainWindow &w, QSpinBox *spin, int value, const QString &key)
{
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
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || c == QLatin1Char('%'))
            return false;
    }
    return true;
}

void guard_raw_text(QLineEdit *edit)
{
    if (dynamic_cast<const raw_text_validator *>(edit->validator()))
        return;
    edit->setValidator(new raw_text_validator(edit->validator(), edit));
}

void limit_raw_text(QLineEdit *edit, const QString &key, int suffix)
{
    const int room = settings_codec::max_command_length - 1 - int(qstrlen("at$=")) - key.size() - suffix;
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
    const QString shown = secret ? QString(text.size(), QLatin1Char('*')) : text;
    if (!raw_text_acceptable(text)) {
        log_value_note(w, key, shown, QStringLiteral("holds a control character or \"%\", not applied"));
        return false;
    }
    if (edit->maxLength() < text.size())
        log_value_note(w, key, shown, QStringLiteral("is longer than %1 characters, cut").arg(edit->maxLength()));
    edit->setText(text);
    return true;
}

void log_value_note(MainWindow &w, const QString &key, const QString &value, const QString &what)
{
    QString shown = value;
    for (QChar &c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    log_view_line(w, QStringLiteral("Value of at$%1 \"%2\" %3").arg(key, shown, what));
}
