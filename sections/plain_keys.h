// Plain settings: one modem key, one widget, a value that is the widget's
// state as it stands. A section describes each such key once, as a row of
// its table; the set command, the file record, the applier step and the
// snapshot item all come from that row. Keys whose value is made of several
// widgets or depends on conditions are written by hand with the helpers at
// the end of this file.
//
//     static const std::vector<plain_key> &csd_keys()
//     {
//         static const std::vector<plain_key> keys{
//             {"csd_ptcl", plain_kind::index, UI_WIDGET(comboBox_csd_protocol_type), "csd_protocol_type"},
//         };
//         return keys;
//     }
#ifndef PLAIN_KEYS_H
#define PLAIN_KEYS_H

#include "list_keys.h"
#include "snapshot.h"

#include <QString>
#include <functional>
#include <vector>

class MainWindow;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

// The widget of a row, by its object name in the form.
#define UI_WIDGET(name) [](MainWindow &w) -> QWidget * { return w.ui->name; }

enum class plain_kind {
    index,   // list: the chosen item's index, read and written as a list key (list_keys.h)
    number,  // spin box: its value; clamped into its range when applied
    flag,    // switch: "1" on, "0" off; applied by a click when it differs
    text,    // line edit, sent as typed; refuses control characters and "%"
    ucs2,    // line edit, sent as UCS-2 hex
};

// How the row's widget stands in the snapshot.
enum class plain_item {
    by_kind,     // flag, index, number or text, by the row's kind
    shown_text,  // the text a spin box shows
    secret,      // a keyed digest of the text
};

struct plain_key
{
    QString key;  // "csd_ptcl" for at$csd_ptcl
    plain_kind kind = plain_kind::index;
    std::function<QWidget *(MainWindow &)> widget;
    QString snapshot_key;  // empty: the row has no snapshot item
    plain_item item = plain_item::by_kind;
    // The snapshot item is compared only while this holds (empty: always).
    std::function<bool(MainWindow &)> compared_while;
};

using plain_table = std::vector<plain_key>;

// The set value the row's widget gives now.
QString plain_value(MainWindow &w, const plain_key &row);
// "at$" key "=" value, framed as a file record.
QString plain_record(MainWindow &w, const plain_key &row);
// Sends the set command; false when it failed (recorded by the link).
bool send_plain(MainWindow &w, const plain_key &row);
// Puts the value found for the key into the widget. A missing answer
// (null value) leaves the widget as it is.
void apply_plain(MainWindow &w, const plain_key &row);
void apply_plain_value(MainWindow &w, const plain_key &row, const QString &value);

QString plain_records(MainWindow &w, const plain_table &rows);
void send_plain_keys(MainWindow &w, const plain_table &rows);
void apply_plain_keys(MainWindow &w, const plain_table &rows);
// The snapshot items of the rows that name one.
std::vector<snapshot_entry> plain_snapshot_items(const plain_table &rows);
// The row of a key; the table must hold it.
const plain_key &plain_row(const plain_table &rows, const QString &key);
// The list keys of the rows of kind index, for the list key registry.
std::vector<list_key> plain_list_keys(const plain_table &rows);

// ---- helpers for the keys written by hand ----

// "at$" key "=" value, framed as a file record.
QString key_record(MainWindow &w, const QString &key, const QString &value);
// The value of "at$" key "=" through the decoder; null when the modem gave none.
QString key_value(MainWindow &w, const QString &key);
QString flag_text(bool on);
// The value of a free text the modem was sent as UTF-8: from a modem answer
// its bytes are read back as UTF-8 where they form it (the decoder reads
// answers byte by byte, which would garble or refuse such a text).
QString raw_text_value(MainWindow &w, const QString &key);
// Bytes as UTF-8 when they are valid UTF-8, else one character a byte.
QString utf8_or_latin1(const QByteArray &bytes);

// A switch set the way the appliers set it: clicked only when its state
// differs, so its clicked reaction runs.
void set_switch(QAbstractButton *button, bool on);
// A switch set the other way the appliers set it: its clicked signal is
// emitted with the state, then the state is set, so its reaction runs
// whether or not the state changes.
void emit_switch(QAbstractButton *button, bool on);
// A spin value kept within the widget's range; a value outside it is
// clamped and logged with the key.
void set_spin_value(MainWindow &w, QSpinBox *spin, int value, const QString &key);

// Free texts that go to the modem unchanged: no control characters and no
// "%" (a file record ends its value at the first "%").
bool raw_text_acceptable(const QString &text);
// Keeps such characters out of a line edit as the user types.
void guard_raw_text(QLineEdit *edit);
// Caps a line edit's length so that "at$" key "=" text, followed by
// `suffix` more characters, stays a command a file record can frame. A
// smaller limit the field already has is kept.
void limit_raw_text(QLineEdit *edit, const QString &key, int suffix = 0);
// guard_raw_text and limit_raw_text for every text row of a table.
void guard_raw_texts(MainWindow &w, const plain_table &rows);
// Sets a raw text from a file or an answer, or logs and leaves the field
// when the text breaks the rule above (a secret's text is never logged).
// False when not applied.
bool set_raw_text(MainWindow &w, QLineEdit *edit, const QString &text, const QString &key, bool secret = false);
// One log line about a value that was not applied as it came.
void log_value_note(MainWindow &w, const QString &key, const QString &value, const QString &what);

#endif
