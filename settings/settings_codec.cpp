#include "settings_codec.h"

namespace settings_codec {

namespace {

bool is_ascii_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool is_key_char(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || is_ascii_digit(c) || c == QLatin1Char('_');
}

bool is_word_byte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_blank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// "at$" + name + "=", the name of letters, digits and "_".
bool is_record_key(const QString &key)
{
    if (key.size() < 5 || !key.startsWith(QLatin1String("at$")) || !key.endsWith(QLatin1Char('=')))
        return false;
    for (int i = 3; i < key.size() - 1; ++i)
        if (!is_key_char(key.at(i)))
            return false;
    return true;
}

// An empty value is still a value: keep it apart from "no value" (null).
QString non_null(const QString &s) { return s.isNull() ? QString(QLatin1String("")) : s; }

} // namespace

QString frame_command(const QString &command)
{
    const int n = command.size();
    if (n >= max_command_length)
        return QStringLiteral("Error");
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + command + record_marker();
}

QString proposed_file_name(bool connected, const QString &soft_version)
{
    QString name = QStringLiteral("KVL2.A_B");
    if (connected) {
        name += QLatin1Char('-');
        for (const QChar c : soft_version)
            if (is_key_char(c) || c == QLatin1Char('.') || c == QLatin1Char('-'))
                name += c;
    }
    return name;
}

QString proposed_file_path(const QString &remembered_path, const QString &name)
{
    if (remembered_path.isEmpty())
        return name;
    return remembered_path.left(remembered_path.lastIndexOf(QLatin1Char('/')) + 1) + name + QStringLiteral(".kvl2");
}

QString decode_file_bytes(const QByteArray &bytes)
{
    QByteArray b = bytes;
    const int nul = b.indexOf('\0');
    if (nul >= 0)
        b.truncate(nul);
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    return QString::fromUtf8(b);
}

file_index::file_index(const QString &text)
{
    if (text.isEmpty()) {
        problem_ = file_problem::empty;
        return;
    }
    if (text.size() < 7 || !is_ascii_digit(text.at(0)) || !is_ascii_digit(text.at(1)) || !is_ascii_digit(text.at(2))
        || !is_ascii_digit(text.at(3)) || text.midRef(4, 3) != QLatin1String("at$")) {
        problem_ = file_problem::foreign;
        return;
    }
    if (!text.endsWith(end_record())) {
        problem_ = file_problem::no_end_record;
        return;
    }

    const int size = text.size();
    int p = 0;
    int number = 0;
    for (;;) {
        // Line breaks between records are tolerated (a file tidied by hand).
        while (p < size && is_blank(text.at(p)))
            ++p;
        if (p >= size) {
            problem_ = file_problem::no_end_record;
            return;
        }
        if (text.midRef(p).startsWith(end_record())) {
            if (p + end_record().size() == size)
                return;
            problem_ = file_problem::no_end_record;
            return;
        }
        ++number;
        bool digits = p + 4 <= size;
        for (int i = 0; digits && i < 4; ++i)
            digits = is_ascii_digit(text.at(p + i));
        if (!digits) {
            problem_ = file_problem::damaged_record;
            detail_ = QString::number(number);
            return;
        }
        const int length = text.midRef(p, 4).toInt();
        const int command_start = p + 4;
        QString command;
        int next = 0;
        if (command_start + length <= size && text.midRef(command_start, length).startsWith(QLatin1String("at$"))
            && text.midRef(command_start + length).startsWith(record_marker())) {
            // The length holds: the value is taken whole, "%" and all.
            command = text.mid(command_start, length);
            next = command_start + length + record_marker().size();
        } else {
            // A length that does not hold (edited by hand, or another code
            // page): the value then ends at its first "%".
            const int marker = text.indexOf(record_marker(), command_start);
            if (marker < 0) {
                problem_ = file_problem::damaged_record;
                detail_ = QString::number(number);
                return;
            }
            command = text.mid(command_start, marker - command_start);
            const int percent = command.indexOf(QLatin1Char('%'));
            if (percent >= 0)
                command.truncate(percent);
            next = marker + record_marker().size();
        }
        const int eq = command.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? QString() : command.left(eq + 1);
        if (!is_record_key(key)) {
            problem_ = file_problem::damaged_record;
            detail_ = QString::number(number);
            return;
        }
        if (first_.contains(key)) {
            problem_ = file_problem::duplicate_key;
            detail_ = key.left(key.size() - 1);
            return;
        }
        first_.insert(key, records_.size());
        records_.append(record{key, non_null(command.mid(eq + 1)), p});
        p = next;
    }
}

const record *file_index::find(const QString &key) const
{
    const auto it = first_.constFind(key);
    return it == first_.constEnd() ? nullptr : &records_.at(*it);
}

bool holds_control_character(const QString &value)
{
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

int find_key_end(const QByteArray &buffer, const QByteArray &key)
{
    if (key.isEmpty())
        return -1;
    const bool wordy = is_word_byte(key.back());
    int from = 0;
    for (;;) {
        const int i = buffer.indexOf(key, from);
        if (i < 0)
            return -1;
        const int end = i + key.size();
        if (!wordy || end >= buffer.size() || !is_word_byte(buffer.at(end)))
            return end;
        from = i + 1;
    }
}

namespace {

// Like find_key_end, but only where the key begins a line: the echo of a
// query stands at a line start, a key inside some other answer's value
// usually does not.
int find_echo_end(const QByteArray &buffer, const QByteArray &key)
{
    const bool wordy = is_word_byte(key.back());
    int from = 0;
    for (;;) {
        const int i = buffer.indexOf(key, from);
        if (i < 0)
            return -1;
        const int end = i + key.size();
        const bool line_start = i == 0 || buffer.at(i - 1) == '\r' || buffer.at(i - 1) == '\n';
        if (line_start && (!wordy || end >= buffer.size() || !is_word_byte(buffer.at(end))))
            return end;
        from = i + 1;
    }
}

} // namespace

namespace {

// The line of the key's own tagged answer ("^WDT_INTV: 24"), searched from
// `from` to the end of the buffer: an answer that came late may stand
// behind other commands' echoes, and another key's answer never counts.
// Returns the index just past the tag's ":", or -1.
int find_tag_value(const QByteArray &buffer, const QByteArray &name, int from)
{
    const int size = buffer.size();
    int i = from;
    while (i < size) {
        int eol = i;
        while (eol < size && buffer.at(eol) != '\r' && buffer.at(eol) != '\n')
            ++eol;
        int t = i;
        while (t < eol && (buffer.at(t) == ' ' || buffer.at(t) == '\t'))
            ++t;
        // The modem tags with "^"; "$" is the command set's own mark.
        if (t < eol && (buffer.at(t) == '^' || buffer.at(t) == '$')) {
            const int colon = t + 1 + name.size();
            if (colon < eol && buffer.at(colon) == ':'
                && qstrnicmp(buffer.constData() + t + 1, name.constData(), uint(name.size())) == 0)
                return colon + 1;
        }
        i = eol + 1;
    }
    return -1;
}

} // namespace

reply_value find_reply_value(const QByteArray &buffer, const QString &key)
{
    QByteArray k = key.toLatin1();
    k.replace("=", "");
    if (k.isEmpty())
        return {};
    int pos = find_echo_end(buffer, k);
    if (pos < 0)
        pos = find_key_end(buffer, k);
    if (pos < 0)
        return {};

    // The value is taken only from the key's own tagged answer.
    const QByteArray name = k.left(3).toLower() == "at$" ? k.mid(3) : k;
    if (!name.isEmpty()) {
        const int value_at = find_tag_value(buffer, name, pos);
        if (value_at >= 0) {
            int eol = value_at;
            while (eol < buffer.size() && buffer.at(eol) != '\r' && buffer.at(eol) != '\n')
                ++eol;
            return {reply_status::found, non_null(QString::fromLatin1(buffer.mid(value_at, eol - value_at)))};
        }
    }

    // None: say why, from what followed the echo up to its result line or
    // the next command's echo.
    const int size = buffer.size();
    int i = pos;
    bool echo_line = true;
    bool answered = false;
    for (;;) {
        int eol = i;
        while (eol < size && buffer.at(eol) != '\r' && buffer.at(eol) != '\n')
            ++eol;
        if (!echo_line) {
            const QByteArray line = buffer.mid(i, eol - i);
            const QByteArray t = line.trimmed();
            if (!t.isEmpty()) {
                answered = true;
                if (t == "OK")
                    return {reply_status::no_value, QString()};
                const int colon = line.indexOf(':');
                const int error = line.indexOf("ERROR");
                if (error >= 0 && (colon < 0 || error < colon))
                    return {reply_status::error, QString()};
                if (t.size() >= 3 && t.left(3).toLower() == "at$")
                    return {reply_status::absent, QString()};
            }
        }
        echo_line = false;
        if (eol >= size)
            break;
        i = eol + 1;
    }
    return {answered ? reply_status::no_value : reply_status::absent, QString()};
}

} // namespace settings_codec
