/*
 * Frames AT commands and reads the modem's answers over a serial_port. A command is built with
 * query_command or set_command and sent with write_command. A reader then runs collect_answer,
 * which feeds each byte to an answer_scanner until a result line follows the command's echo or the
 * answer_timing deadlines pass. check_write_answer turns that into success or a failure text,
 * while direct_exchange skips the scanner and takes whatever arrived after a fixed wait. Callers
 * pass in the last_answer and write_errors buffers, which these functions only append to.
 */
#include "at_link.h"

#include "serial_port.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace at_link {

namespace {

bool is_line_end(char c)
{
    return c == '\r' || c == '\n';
}

// For a refused command: the control characters shown, not sent.
QString printable(const QByteArray &command)
{
    QString out;
    const QString text = QString::fromUtf8(command);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR that ends the command is its normal terminator and is shown as is; other C0
        // controls, DEL and the C1 range 0x80 to 0x9F are escaped.
        const bool final_cr = (i == text.size() - 1 && c == QLatin1Char('\r'));
        if (final_cr || (c.unicode() >= 0x20 && c.unicode() != 0x7F
                         && !(c.unicode() >= 0x80 && c.unicode() <= 0x9F))) {
            out += c;
        } else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\r");
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\n");
        } else {
            // Any other control character becomes \x and two lowercase hex digits, e.g. 0x1B gives
            // \x1b.
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

} // namespace

// Only a count of zero or less gets the slow window, 8000 ms for both quiet and total; a count of
// 1 already gives the defaults of 1000 ms quiet and 5000 ms total.
answer_timing answer_window(int unanswered_in_a_row)
{
    answer_timing t;
    if (unanswered_in_a_row <= 0) {
        t.quiet_ms = slow_answer_ms;
        t.total_ms = slow_answer_ms;
    }
    return t;
}

bool modem_gone(int unanswered_in_a_row)
{
    return unanswered_in_a_row >= unanswered_limit;
}

answer_scanner::answer_scanner(const QByteArray &echo)
    : echo_(echo)
{
    // With no echo expected, the echo counts as seen at offset 0, so result lines are judged from
    // the first byte.
    if (echo_.isEmpty())
        echo_end_ = 0;
}

result answer_scanner::judge(int begin, int end) const
{
    // Compares the whole line between begin and end, line end excluded, with the three result
    // words; an empty line, such as the gap between the CR and LF of a pair, gives none.
    const int n = end - begin;
    const char *p = data_.constData() + begin;
    if (n == 2 && qstrncmp(p, "OK", 2) == 0)
        return result::ok;
    if (n == 5 && qstrncmp(p, "ERROR", 5) == 0)
        return result::error;
    if (n == 12 && qstrncmp(p, "ACCESS ERROR", 12) == 0)
        return result::error;
    return result::none;
}

bool answer_scanner::feed(char c)
{
    // Once a result is known, further bytes are not stored, so data() ends at the result line plus
    // any line feed taken later.
    if (outcome_ != result::none)
        return true;
    data_.append(c);
    // Until the echo appears, every byte is kept but none is judged; endsWith lets the echo follow
    // leftover output, and the first line to judge starts right after it.
    if (echo_end_ < 0) {
        if (data_.endsWith(echo_)) {
            echo_end_ = data_.size();
            line_start_ = data_.size();
        }
        return false;
    }
    if (!is_line_end(c))
        return false;
    // The line ends just before the CR or LF. E.g. "\r\nOK\r" after the echo gives none at the
    // first CR and at the LF (empty lines), then ok at the last CR.
    outcome_ = judge(line_start_, data_.size() - 1);
    line_start_ = data_.size();
    return outcome_ != result::none;
}

result answer_scanner::finish()
{
    // Only a partial line after the echo is judged; before the echo there is nothing to judge.
    if (outcome_ == result::none && echo_end_ >= 0 && line_start_ < data_.size())
        outcome_ = judge(line_start_, data_.size());
    return outcome_;
}

result find_result(const QByteArray &collected, const QByteArray &echo, bool data_ended)
{
    answer_scanner scanner(echo);
    for (const char c : collected) {
        if (scanner.feed(c))
            return scanner.outcome();
    }
    // Without data_ended an unterminated last line is left unjudged, since more bytes could still
    // complete it.
    return data_ended ? scanner.finish() : result::none;
}

answer collect_answer(serial_port &port, const QByteArray &echo, const answer_timing &timing)
{
    answer_scanner scanner(echo);
    // Lets queued events run first so bytes the port has already received are readable before the
    // first read.
    QCoreApplication::processEvents();

    QElapsedTimer since_start;
    since_start.start();
    QElapsedTimer since_byte;
    since_byte.start();

    bool done = false;
    while (!done) {
        char c;
        bool got = false;
        while (port.read_byte(&c)) {
            got = true;
            // NUL bytes never reach the scanner, so they are absent from the bytes and cannot take
            // part in an echo match.
            if (c == '\0')
                continue;
            if (scanner.feed(c)) {
                // Take the LF of a CR LF pair with the result line.
                // The line feed may still be on its way.
                char next;
                // Only after a CR: waits up to line_feed_ms for a next byte and takes it only if
                // it is an LF, so anything else stays for the next reader.
                if (c == '\r' && (port.bytes_available() > 0 || port.wait_for_data(timing.line_feed_ms))
                    && port.peek_byte(&next) && next == '\n') {
                    port.read_byte(&next);
                    scanner.take_line_feed();
                }
                done = true;
                break;
            }
        }
        if (done)
            break;
        // The quiet window counts from the last batch of bytes read, not from each byte.
        if (got)
            since_byte.restart();
        // A port closed underneath, as serial_port does on a lost device, ends the wait with
        // whatever partial line is pending.
        if (!port.is_open()) {
            scanner.finish();
            break;
        }
        // The nearer deadline wins: with 1000 ms quiet and 5000 ms total, 300 ms after the last
        // byte and 4900 ms after the start, left is min(700, 100) = 100.
        const qint64 left = qMin<qint64>(timing.quiet_ms - since_byte.elapsed(),
                                         timing.total_ms - since_start.elapsed());
        if (left <= 0) {
            scanner.finish();
            break;
        }
        // At most one step, so both deadlines are checked at least every step_ms; wait_for_data
        // returns early when bytes arrive.
        port.wait_for_data(int(qMin<qint64>(left, timing.step_ms)));
    }

    answer a;
    a.bytes = scanner.data();
    a.outcome = scanner.outcome();
    a.echo_seen = scanner.echo_seen();
    return a;
}

QString read_answer(serial_port &port, QByteArray &last_answer, const QByteArray &echo,
                    const answer_timing &timing)
{
    const answer a = collect_answer(port, echo, timing);
    last_answer.append(a.bytes);
    return QString::fromUtf8(a.bytes);
}

QString failure_text(const QByteArray &command)
{
    return QStringLiteral("Error writing command: ") + printable(command);
}

bool check_write_answer(serial_port &port, const QByteArray &command, QByteArray &last_answer,
                        QString &write_errors, const answer_timing &timing)
{
    // The echo is compared only up to the first NUL because collect_answer drops NUL bytes; a
    // command holding one could otherwise never show its echo.
    QByteArray echo = command;
    const int nul = echo.indexOf('\0');
    if (nul >= 0)
        echo.truncate(nul);
    const answer a = collect_answer(port, echo, timing);
    last_answer.append(a.bytes);
    // No result at all is a failure too: silence must not pass for success.
    const bool written = a.echo_seen && a.outcome == result::ok;
    if (!written)
        write_errors += failure_text(command);
    return written;
}

QByteArray query_command(const QString &key)
{
    return "at$" + key.toUtf8() + "?\r";
}

QByteArray set_command(const QString &key, const QString &value)
{
    // E.g. key "a" and value "1" give "at$a=1\r"; no check of the value happens here.
    return "at$" + key.toUtf8() + '=' + value.toUtf8() + '\r';
}

bool is_safe_value(const QString &value)
{
    // An empty string has no characters and passes.
    for (const QChar c : value) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            return false;
    }
    return true;
}

bool write_command(serial_port &port, const QByteArray &command)
{
    return port.write(command) == command.size();
}

bool send_set_command(serial_port &port, const QString &key, const QString &value,
                      QByteArray &last_answer, QString &write_errors,
                      int wait_before_check_ms, const answer_timing &timing)
{
    // Built before the check so a refused command is still reported, its control characters made
    // visible by printable.
    const QByteArray command = set_command(key, value);
    if (!is_safe_value(key) || !is_safe_value(value)) {
        write_errors += failure_text(command);
        return false;
    }
    // The outcome is judged from the answer alone; the count returned by write_command is not
    // used.
    write_command(port, command);
    if (wait_before_check_ms > 0)
        wait_ms(wait_before_check_ms);
    return check_write_answer(port, command, last_answer, write_errors, timing);
}

QByteArray direct_exchange(serial_port &port, const QByteArray &command, int wait_msecs,
                           bool drop_waiting_input)
{
    // Dropping first keeps bytes left over from earlier exchanges out of the reply.
    if (drop_waiting_input)
        port.drop_input();
    write_command(port, command);
    wait_ms(wait_msecs);
    // Only what arrived within wait_msecs is taken; later bytes stay for the next reader.
    QByteArray reply = port.read_all();
    return reply;
}

QString tagged_value(const QByteArray &answer)
{
    // Empty when there is no "^" or no ":" after it; e.g. "x^TAG: 1\r\nOK" gives " 1", the space
    // after the colon kept.
    const int caret = answer.indexOf('^');
    if (caret < 0)
        return QString();
    const int colon = answer.indexOf(':', caret);
    if (colon < 0)
        return QString();
    QByteArray value = answer.mid(colon + 1);
    const int cr = value.indexOf('\r');
    if (cr >= 0)
        value.truncate(cr);
    const int nul = value.indexOf('\0');
    if (nul >= 0)
        value.truncate(nul);
    return QString::fromUtf8(value);
}

bool debug_output_off(serial_port &port, QByteArray &last_answer, QString &write_errors,
                      const answer_timing &timing)
{
    const QByteArray command("at$kvl_dbg=0\r");
    write_command(port, command);
    // Waits 200 ms with events running before collecting the answer, whereas debug_output_on
    // collects at once.
    wait_ms(200);
    return check_write_answer(port, command, last_answer, write_errors, timing);
}

bool debug_output_on(serial_port &port, QByteArray &last_answer, QString &write_errors,
                     const answer_timing &timing)
{
    const QByteArray command("at$kvl_dbg=1\r");
    write_command(port, command);
    return check_write_answer(port, command, last_answer, write_errors, timing);
}

void wait_ms(int msecs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A negative msecs is clamped to 0, so the call still returns only after the event loop has
    // run.
    timer.start(qMax(0, msecs));
    loop.exec();
}

} // namespace at_link
