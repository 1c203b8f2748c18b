// The settings file format (.kvl2) and the value lookups over a file text
// and over collected modem replies. No widgets here: everything works on
// plain text and bytes so it can be tested and fuzzed directly.
//
// A record is a 4-digit length (UTF-16 code units of the command), the
// command "at$" key "=" value, and "%%%OK^^^". A file is records back to
// back, closed by the end record "0011at$boot_end%%%OK".
#ifndef SETTINGS_CODEC_H
#define SETTINGS_CODEC_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

namespace settings_codec {

inline QLatin1String end_record() { return QLatin1String("0011at$boot_end%%%OK"); }
inline QLatin1String record_marker() { return QLatin1String("%%%OK^^^"); }

// The name the save dialog proposes: "KVL2.A_B", and while a modem is
// connected "-" and its software version, of which only letters, digits,
// ".", "_" and "-" are kept.
QString proposed_file_name(bool connected, const QString &soft_version);
// With no remembered path the name alone; otherwise the remembered path's
// folder (up to its last "/"), the name and ".kvl2".
QString proposed_file_path(const QString &remembered_path, const QString &name);

// Commands of this many characters or more cannot be framed.
constexpr int max_command_length = 1000;
// Anything larger is not a settings file.
constexpr qint64 max_file_size = 1024 * 1024;

// The record of one command, or "Error" when the command is too long.
QString frame_command(const QString &command);

// File bytes as the reader takes them: UTF-8, a leading byte-order mark
// dropped, cut at the first NUL byte.
QString decode_file_bytes(const QByteArray &bytes);

struct record
{
    QString key;   // "at$csd_set=" (with its "=")
    QString value; // the rest of the command
    int start = 0; // index of the record's length field in the text
};

// Why a text is not taken as a settings file.
enum class file_problem {
    none,
    empty,
    foreign,            // does not begin with a record
    no_end_record,      // truncated, or something follows the end record
    damaged_record,     // a record whose frame cannot be read
    duplicate_key,      // the same setting twice
};

// The records of a file text, read from the start. Reading stops at the
// end record or at the first record that cannot be read.
class file_index
{
public:
    file_index() = default;
    explicit file_index(const QString &text);

    file_problem problem() const { return problem_; }
    // The key of a duplicate, or the number (from 1) of a damaged record.
    QString problem_detail() const { return detail_; }
    const QVector<record> &records() const { return records_; }

    // The record of a key given with its "=" ("at$tel_nb1="), matched only
    // at record starts; nullptr when the file has none.
    const record *find(const QString &key) const;

private:
    file_problem problem_ = file_problem::none;
    QString detail_;
    QVector<record> records_;
    QHash<QString, int> first_;
};

// True when a value holds a control character (CR, LF, NUL, ...): such a
// value is never put into the form, so it can never reach the modem link.
bool holds_control_character(const QString &value);

// Lookup in collected modem replies. The buffer holds, per query, its echo
// ("at$csd_set?"), the answer lines and a result line ("OK" or "ERROR").
// A value comes only from the key's own tagged line ("^CSD_SET:3"), found
// anywhere after its echo: a late answer may stand behind later echoes, and
// it never passes for the value of another key.
enum class reply_status {
    found,       // the key's tagged line is there
    absent,      // the key's echo is not in the buffer, or no answer followed it
    error,       // the modem answered the key with ERROR
    no_value,    // the answer ended without the key's tagged line
};

struct reply_value
{
    reply_status status = reply_status::absent;
    QString value; // bytes after the ":" up to the line end, as ISO 8859-1
};

// The key may be given with or without "="; every "=" is removed first.
reply_value find_reply_value(const QByteArray &buffer, const QString &key);

// Index just past the first whole occurrence of `key` in `buffer`, or -1.
// A key ending in a letter, digit or "_" does not match where the buffer
// goes on with one of those ("at$tel_nb1" does not match "at$tel_nb10").
int find_key_end(const QByteArray &buffer, const QByteArray &key);

} // namespace settings_codec

#endif
