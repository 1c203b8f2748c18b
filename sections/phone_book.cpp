// Phone book: 14 numbers (at$tel_nbK), 14 notes (at$tel_txtK, UCS-2 hex)
// and 14 groups (at$group_telN, the member mask of column N of the matrix).
#include "mainwindow.h"

#include "phone_book.h"
#include "plain_keys.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QLineEdit>

using phone_book::entries;

// ---- values -------------------------------------------------------------

namespace {

// Letters, digits, combining marks and underscore count as word characters when judging
// parentheses.
bool is_word_character(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

} // namespace

QString phone_book::number_text(const QString &field_text)
{
    // A lone "+" is the mask's prefix in a field with no digits, so it reads as an empty number.
    return field_text == QLatin1String("+") ? QString(QLatin1String("")) : field_text;
}

QString phone_book::number_command_value(const QString &field_text)
{
    const QString text = number_text(field_text);
    QString out;
    out.reserve(text.size());
    // Each parenthesis is judged by its neighbours in the text as it stands.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool parenthesis = c == QLatin1Char('(') || c == QLatin1Char(')');
        // A parenthesis with a word character on both sides is dropped; "12(3)4" becomes "1234",
        // while the ones in "(12)" stand at the ends and stay.
        if (parenthesis && i > 0 && i + 1 < text.size() && is_word_character(text.at(i - 1))
            && is_word_character(text.at(i + 1)))
            continue;
        out += c;
    }
    return out;
}

bool phone_book::number_fits_mask(const QString &value)
{
    const QString trimmed = value.trimmed();
    const QString digits = trimmed.startsWith(QLatin1Char('+')) ? trimmed.mid(1) : trimmed;
    // After an optional leading "+", at most 19 ASCII digits are allowed; an empty text or a lone
    // "+" also passes.
    if (digits.size() > 19)
        return false;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString phone_book::group_value(quint16 members)
{
    // Bits outside all_members are dropped before the number is written out.
    return QString::number(members & all_members);
}

quint16 phone_book::group_members(const QString &value)
{
    const qint64 n = settings_values::number(value);
    // A negative number is cast to quint64 before it is turned into binary digits.
    QString bits = QString::number(static_cast<quint64>(n), 2);
    if (bits.size() < entries)
        bits = bits.rightJustified(entries, QLatin1Char('0'));
    quint16 members = 0;
    for (int k = 0; k < entries; ++k)
        if (bits.at(k) != QLatin1Char('0'))
            members |= quint16(1u << (entries - 1 - k));
    return members;
}

bool phone_book::group_value_regular(const QString &value)
{
    const QString trimmed = value.trimmed();
    // More than five characters is refused before toInt, so an overlong text cannot overflow; an
    // empty text reads as 0 and passes.
    if (trimmed.size() > 5)
        return false;
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return trimmed.toInt() <= phone_book::all_members;
}

// ---- the section --------------------------------------------------------

namespace {

QLineEdit *number_field(MainWindow &w, int entry) { return w.ui->lineEdit_phone_number[entry - 1]; }

QCheckBox *cell(MainWindow &w, int entry, int group)
{
    // The cells are stored row by row (row is the entry, column is the group); entry 2, group 3
    // with 14 entries is cell 16.
    return w.ui->checkBox_tel_group[(entry - 1) * entries + (group - 1)];
}

QString number_key(int entry) { return QStringLiteral("tel_nb%1").arg(entry); }
QString group_key(int group) { return QStringLiteral("group_tel%1").arg(group); }

// The notes are plain UCS-2 texts, one row per entry.
const plain_table &note_keys()
{
    // Built once, on the first call, and shared by query, write, record and apply.
    static const plain_table keys = [] {
        plain_table t;
        for (int k = 1; k <= entries; ++k)
            t.push_back({QStringLiteral("tel_txt%1").arg(k), plain_kind::ucs2,
                         [k](MainWindow &w) -> QWidget * { return w.ui->lineEdit_phone_number_name[k - 1]; },
                         QStringLiteral("phone_number_note_%1").arg(k)});
        return t;
    }();
    return keys;
}

quint16 column_members(MainWindow &w, int group)
{
    quint16 members = 0;
    for (int k = 1; k <= entries; ++k)
        if (cell(w, k, group)->isChecked())
            members |= quint16(1u << (k - 1));
    return members;
}

const bool registered = register_settings_section(
    settings_section::phone_book, {[](MainWindow &w) { return w.form_phone_book_commands(); },
                                   [](MainWindow &w) { w.apply_phone_settings(); }});

// One flag per cell, row by row.
const bool matrix_registered = [] {
    std::vector<snapshot_entry> items;
    for (int k = 1; k <= entries; ++k)
        for (int n = 1; n <= entries; ++n)
            items.push_back(snapshot_flag(QStringLiteral("tel%1_group_%2").arg(k).arg(n),
                                          [k, n](MainWindow &w) { return cell(w, k, n); }));
    return register_snapshot_entries(snapshot_page::phone_groups, 0, std::move(items));
}();

// The numbers, then the notes; before the CSD items of the same page.
const bool numbers_registered = [] {
    std::vector<snapshot_entry> items;
    for (int k = 1; k <= entries; ++k) {
        snapshot_entry e = snapshot_text(QStringLiteral("phone_number_%1").arg(k),
                                         [k](MainWindow &w) { return number_field(w, k); });
        // Focusing an empty field puts up the mask's "+": not a change.
        e.current = [k](MainWindow &w) { return QVariant(phone_book::number_text(number_field(w, k)->text())); };
        items.push_back(std::move(e));
    }
    for (const snapshot_entry &e : plain_snapshot_items(note_keys()))
        items.push_back(e);
    return register_snapshot_entries(snapshot_page::phone_numbers_csd, 0, std::move(items));
}();

} // namespace

void MainWindow::query_phone_settings()
{
    // Ascending: the answer of index 1 must stand before those of 10 to
    // 14, whose keys begin with it.
    for (int i = 1; i <= entries; ++i) {
        query_phone_number(i);
        query_phone_group(i);
        query_phone_text(i);
    }
}

void MainWindow::query_phone_number(int entry)
{
    query_setting(number_key(entry));
}

void MainWindow::query_phone_group(int group)
{
    query_setting(group_key(group));
}

void MainWindow::query_phone_text(int entry)
{
    query_setting(note_keys()[entry - 1].key);
}

void MainWindow::write_phone_book()
{
    // Goes entry by entry, with i standing both for the entry and for the group column written in
    // the same pass.
    for (int i = 1; i <= entries; ++i) {
        write_phone_number(i);
        write_phone_group(i);
        write_phone_text(i);
    }
}

void MainWindow::write_phone_number(int entry)
{
    // The set command gets the number with its inner parentheses removed, while the file record at
    // 815 keeps the field text as it is.
    send_set_command(number_key(entry), phone_book::number_command_value(number_field(*this, entry)->text()));
}

void MainWindow::write_phone_group(int group)
{
    send_set_command(group_key(group), phone_book::group_value(column_members(*this, group)));
}

void MainWindow::write_phone_text(int entry)
{
    send_plain(*this, note_keys()[entry - 1]);
}

QString MainWindow::form_phone_book_commands()
{
    // Grouped by key, where the set commands go entry by entry.
    QString out;
    for (int k = 1; k <= entries; ++k)
        out += key_record(*this, number_key(k), phone_book::number_text(number_field(*this, k)->text()));
    for (int n = 1; n <= entries; ++n)
        out += key_record(*this, group_key(n), phone_book::group_value(column_members(*this, n)));
    return out + plain_records(*this, note_keys());
}

void MainWindow::apply_phone_settings()
{
    // Under the mask a number keeps its digits behind the "+"; fields left
    // without digits lose the mask again.
    set_phone_masks();
    for (int k = 1; k <= entries; ++k) {
        const QString value = key_value(*this, number_key(k));
        // Entries with no answer keep what their fields show.
        if (value.isNull())
            continue;
        QLineEdit *field = number_field(*this, k);
        field->setText(value);
        if (!phone_book::number_fits_mask(value))
            log_value_note(*this, number_key(k), value,
                           QStringLiteral("is not a phone number, shown as \"%1\"").arg(field->text()));
    }
    clear_empty_phone_masks();
    for (int n = 1; n <= entries; ++n)
        apply_phone_group(n);
    apply_plain_keys(*this, note_keys());
}

void MainWindow::apply_phone_group(int group)
{
    const QString key = group_key(group);
    const QString value = key_value(*this, key);
    if (value.isNull())
        return;
    // An irregular value is still applied as it reads; the log only tells what was read from it.
    const quint16 members = phone_book::group_members(value);
    if (!phone_book::group_value_regular(value))
        log_value_note(*this, key, value, QStringLiteral("is not a group mask, read as %1").arg(members));
    // Set, not clicked: the cells' click reactions stay silent.
    for (int k = 1; k <= entries; ++k)
        cell(*this, k, group)->setChecked((members >> (k - 1)) & 1u);
}
