/*
 * Reads modem report text into values: the signal level and its plot sample, the operator code
 * between quotes, operator names, proposed log file names, a checked path for a waiting image, and
 * the end of a modem log read. The log-read helpers keep state across chunks in buffers the caller
 * owns: split_at_echo returns held bytes that the caller prepends to the next chunk, and keep_tail
 * feeds log_read_tail, which is asked again after every chunk.
 */
#include "monitor_text.h"

#include "settings_codec.h"

#include <QFileInfo>
#include <QtGlobal>

namespace monitor_text {

namespace {

const QByteArray signal_tag = "^KVL_CSQ:";
const QByteArray operator_tag = "+COPS:";

bool is_line_end(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

int signal_value(const QByteArray &report)
{
    // The decoder's lookup, on the report itself: the settings read's
    // source (last_answer, parse_modem_reply) is never touched.
    const int at = settings_codec::find_key_end(report, signal_tag);
    // No tag gives 0, the same value an unreadable number gives through toInt.
    if (at < 0)
        return 0;
    int end = report.indexOf('\r', at);
    if (end < 0)
        end = report.size();
    // Example: "^KVL_CSQ: 15\r\nOK" yields " 15", trimmed and read as 15.
    return report.mid(at, end - at).trimmed().toInt();
}

signal_reading read_signal_report(const QByteArray &report)
{
    signal_reading r;
    r.value = signal_value(report);
    r.level = QStringLiteral("0%");
    r.sample = 0;
    const int v = r.value;
    // Integer division truncates: 15 gives 1500/31 = 48, so "48%"; 35 gives "112%".
    if (v >= 0 && v <= 35) {
        // 31 is 100%; the modem's scale goes a little past it
        r.level = QString::number(v * 100 / 31) + QLatin1Char('%');
        r.sample = v;
        return r;
    }
    // The state codes keep level "0%" and sample 0, and a sample is still written for them.
    switch (v) {
    case 51:
        break;
    case 52:
        r.log_line = QT_TRANSLATE_NOOP("MainWindow", "Waiting for external supply voltage...\n");
        r.radio_off = true;
        break;
    case 53:
        r.log_line = QT_TRANSLATE_NOOP("MainWindow", "No SIM tray 1\n");
        r.radio_off = true;
        break;
    case 54:
        r.log_line = QT_TRANSLATE_NOOP("MainWindow", "No SIM tray 2\n");
        r.radio_off = true;
        break;
    case 55:
        r.log_line = QT_TRANSLATE_NOOP("MainWindow", "No SIM 1\n");
        r.radio_off = true;
        break;
    case 56:
        r.log_line = QT_TRANSLATE_NOOP("MainWindow", "No SIM 2\n");
        r.radio_off = true;
        break;
    case 57:
    case 99:
        r.log_line = QT_TRANSLATE_NOOP("MainWindow", "Unknown error\n");
        break;
    default:
        // Anything else (negative values too) is no level at all.
        r.log_line = QT_TRANSLATE_NOOP("MainWindow", "Unknown error\n");
        // Only here is no sample written, so the plot repeats its last point.
        r.sample_written = false;
        break;
    }
    return r;
}

operator_state read_operator_code(const QByteArray &text, QByteArray *code)
{
    const int at = settings_codec::find_key_end(text, operator_tag);
    if (at < 0)
        return operator_state::broken;
    int line_end = at;
    while (line_end < text.size() && !is_line_end(text.at(line_end)))
        ++line_end;
    // True only when a CR or LF follows the tag, so the whole report line has arrived.
    const bool line_complete = line_end < text.size();
    const int open = text.indexOf('"', at);
    const int close = open < 0 ? -1 : text.indexOf('"', open + 1);
    // Both quotes must come before the line end. Example: "+COPS: 0,2,\"25001\"\r" is found,
    // "+COPS: 0\r" is broken, and "+COPS: 0,2,\"250" is waiting.
    if (open >= 0 && close >= 0 && close < line_end) {
        if (code)
            *code = text.mid(open + 1, close - open - 1);
        return operator_state::found;
    }
    return line_complete ? operator_state::broken : operator_state::waiting;
}

const char *operator_name(int code)
{
    switch (code) {
    case 25001:
        return QT_TRANSLATE_NOOP("MainWindow", "MTS");
    case 25002:
        return QT_TRANSLATE_NOOP("MainWindow", "Megafon");
    case 25011:
        return QT_TRANSLATE_NOOP("MainWindow", "Yota");
    case 25020:
        return QT_TRANSLATE_NOOP("MainWindow", "Tele2");
    case 25037:
        return QT_TRANSLATE_NOOP("MainWindow", "SkyLink");
    case 25039:
        return QT_TRANSLATE_NOOP("MainWindow", "Rostelecom");
    case 25099:
    case 43701:
        return QT_TRANSLATE_NOOP("MainWindow", "Beeline");
    default:
        return nullptr;
    }
}

QString proposed_log_name(const QDateTime &now)
{
    return now.toString(QStringLiteral("yyyy:MM:dd:HH:mm:ss")).remove(QLatin1Char(':'))
        + QStringLiteral(".log");
}

QString proposed_log_path(const QString &remembered, const QDateTime &now)
{
    const int slash = remembered.lastIndexOf(QLatin1Char('/'));
    // A remembered path without a slash proposes the bare name, with no folder.
    const QString folder = slash < 0 ? QString() : remembered.left(slash + 1);
    return folder + proposed_log_name(now);
}

QString waiting_image_path(const QString &temp_dir, const QString &name)
{
    // Empty names and the dot entries would name a folder, not a file.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7F)
            return QString();
    }
    const QString path = temp_dir + name + QStringLiteral(".bin");
    // A last check that the built path's file name is exactly the name plus ".bin", beyond the
    // character scan.
    if (QFileInfo(path).fileName() != name + QStringLiteral(".bin"))
        return QString();
    return path;
}

void keep_tail(QByteArray &tail, const QByteArray &chunk)
{
    // "\r\nERROR\r\n" is the longest tail that matters.
    tail.append(chunk);
    // That tail is 9 bytes; 16 leaves room for the bytes before its first line end.
    if (tail.size() > 16)
        tail.remove(0, tail.size() - 16);
}

log_read_state log_read_tail(const QByteArray &tail)
{
    int end = tail.size();
    // Trailing line ends are skipped, so "OK" counts whether its CR LF has arrived or not.
    while (end > 0 && is_line_end(tail.at(end - 1)))
        --end;
    int begin = end;
    while (begin > 0 && !is_line_end(tail.at(begin - 1)))
        --begin;
    // The result line stands on a line of its own, after the echo at least.
    if (begin == 0)
        return log_read_state::open;
    // Example: a tail ending "data\r\nOK\r" gives "OK", so ok; a tail that is only "OK" has no
    // line end before it and stays open.
    const QByteArray line = tail.mid(begin, end - begin);
    if (line == "OK")
        return log_read_state::ok;
    if (line == "ERROR")
        return log_read_state::error;
    return log_read_state::open;
}

echo_split split_at_echo(const QByteArray &arrived, const QByteArray &echo)
{
    echo_split out;
    // An empty echo is found at 0, so everything that arrived is captured.
    const int at = echo.isEmpty() ? 0 : arrived.indexOf(echo);
    if (at >= 0) {
        out.live = arrived.left(at);
        out.captured = arrived.mid(at);
        out.found = true;
        return out;
    }
    // The longest end of the data that the echo begins with: the rest of
    // the echo may be in the next chunk.
    int keep = qMin(arrived.size(), echo.size() - 1);
    while (keep > 0 && !echo.startsWith(arrived.right(keep)))
        --keep;
    out.live = arrived.left(arrived.size() - keep);
    out.held = arrived.right(keep);
    return out;
}

} // namespace monitor_text
