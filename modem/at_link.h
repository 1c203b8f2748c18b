#pragma once

#include <QByteArray>
#include <QString>

class serial_port;

// The AT command link: framing, the two answer readers, the direct exchange
// and the waits. Nothing here knows about widgets; the main window keeps the
// buffers (last_answer, write_errors) and passes them in.
namespace at_link {

// Readers are bounded by time, not by a count of reads: at 9600 baud an
// answer takes tens of milliseconds to arrive.
struct answer_timing
{
    int quiet_ms = 1000;  // give up this long after the last byte (or the start)
    int total_ms = 5000;  // and never wait longer than this in all
    int step_ms = 20;     // one wait for more bytes
    int line_feed_ms = 100;  // how long the LF after the result line's CR may lag
};

// The window of one answer. A modem may take seconds over a command, so
// a reader waits about 8 s for it, as long as a set command was always
// given. Once a command has gone unanswered the modem may have gone: the
// next ones get the short window above, and a batch stops after
// `unanswered_limit` in a row, so a vanished modem costs seconds.
constexpr int slow_answer_ms = 8000;
constexpr int unanswered_limit = 3;
answer_timing answer_window(int unanswered_in_a_row);
bool modem_gone(int unanswered_in_a_row);

enum class result { none, ok, error };

// Watches the modem's output byte by byte for the result line. Only a whole
// line that is exactly "OK", "ERROR" or "ACCESS ERROR" counts, and only after
// the echo of the command when one is expected: a value holding "OK" or
// "ERROR", or a late "OK" of an earlier command, does not end the wait.
class answer_scanner
{
public:
    explicit answer_scanner(const QByteArray &echo = QByteArray());

    // Adds one byte; returns true once the result line is complete.
    bool feed(char c);
    // The LF of the result line's CR LF, taken along once the result is known.
    void take_line_feed() { data_.append('\n'); }
    // At the deadline: a last line without its line end counts as well.
    result finish();

    result outcome() const { return outcome_; }
    bool echo_seen() const { return echo_end_ >= 0; }
    const QByteArray &data() const { return data_; }

private:
    result judge(int begin, int end) const;

    QByteArray echo_;
    QByteArray data_;
    int echo_end_ = -1;
    int line_start_ = 0;
    result outcome_ = result::none;
};

// The result found in a complete stretch of collected text (same rule).
result find_result(const QByteArray &collected, const QByteArray &echo, bool data_ended);

struct answer
{
    QByteArray bytes;   // as received, NUL bytes dropped
    result outcome = result::none;
    bool echo_seen = false;
};

// Processes pending events once, then waits in small steps until the result
// line arrives or the deadline of `timing` passes, or the port closes. Stops
// right after the result line: what follows stays for the next reader.
answer collect_answer(serial_port &port, const QByteArray &echo,
                      const answer_timing &timing = answer_timing());

// Reader of a query: appends what it collected to last_answer and returns it
// decoded as UTF-8 (decoded once, so non-ASCII text survives).
QString read_answer(serial_port &port, QByteArray &last_answer,
                    const QByteArray &echo = QByteArray(),
                    const answer_timing &timing = answer_timing());

// Reader of a set command that has just been written: written only when the
// echo and then "OK" arrived. A failure adds "Error writing command: " and
// the command (CR included) to write_errors. Everything collected goes to
// last_answer either way.
bool check_write_answer(serial_port &port, const QByteArray &command,
                        QByteArray &last_answer, QString &write_errors,
                        const answer_timing &timing = answer_timing());

QString failure_text(const QByteArray &command);

// "at$" + key + "?" + CR
QByteArray query_command(const QString &key);
// "at$" + key + "=" + value (UTF-8) + CR
QByteArray set_command(const QString &key, const QString &value);
// A value must not hold CR, LF or any other control character: it would end
// the command early and put a second one on the link.
bool is_safe_value(const QString &value);

// Writes a framed command in one write and pushes it out.
bool write_command(serial_port &port, const QByteArray &command);

// The one place that sends set commands: refuses an unsafe value (recorded
// like a failed command, nothing sent), writes, optionally waits, then
// checks the answer.
bool send_set_command(serial_port &port, const QString &key, const QString &value,
                      QByteArray &last_answer, QString &write_errors,
                      int wait_before_check_ms = 0,
                      const answer_timing &timing = answer_timing());

// Probe, login and device queries: optionally drop waiting input, write,
// wait a fixed time, take everything waiting.
QByteArray direct_exchange(serial_port &port, const QByteArray &command,
                           int wait_msecs, bool drop_waiting_input);

// The value of a tagged answer: after the first ":" that follows the first
// "^", up to the first CR or the end; decoded as UTF-8 up to the first NUL.
QString tagged_value(const QByteArray &answer);

// "at$kvl_dbg=0" (then 200 ms) and "at$kvl_dbg=1", each checked like a set
// command.
bool debug_output_off(serial_port &port, QByteArray &last_answer, QString &write_errors,
                      const answer_timing &timing = answer_timing());
bool debug_output_on(serial_port &port, QByteArray &last_answer, QString &write_errors,
                     const answer_timing &timing = answer_timing());

// Waits msecs while the application keeps processing its events. Each call
// has its own timer and event loop, so a wait started from a slot that runs
// inside another wait ends after its own time and the outer one can end too.
void wait_ms(int msecs);

} // namespace at_link
