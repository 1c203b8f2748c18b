// Rules of the signal monitor, the log files and the update hand-shake that
// need no widget: reading the signal and operator reports, the operator
// names, the proposed log file names, the waiting firmware image's path and
// the end of a modem log read.
#ifndef MONITOR_TEXT_H
#define MONITOR_TEXT_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace monitor_text {

// ---- signal report "^KVL_CSQ:<value>" ----

struct signal_reading
{
    int value = 0;
    // Shown in label_current_csq: "48%", or "0%" for the state codes.
    QString level;
    // False: nothing is written and the newest sample repeats the last one.
    bool sample_written = true;
    double sample = 0;
    // Source text of the log line (context MainWindow), null for none.
    const char *log_line = nullptr;
    // The radio is off (no supply, no SIM): the poll holds until "GSM: ON".
    bool radio_off = false;
};

// The value after the first "^KVL_CSQ:" of the report, up to CR or the end,
// read as a decimal number (blanks around it ignored; 0 when it is none).
int signal_value(const QByteArray &report);
signal_reading read_signal_report(const QByteArray &report);

// ---- operator report "+COPS: ...,\"<code>\"" ----

enum class operator_state {
    waiting,  // the report's line is not complete yet
    broken,   // its line ended without a quoted code
    found,
};

// The code between the first two double quotes after "+COPS:", both on the
// report's own line. `code` is set only when found.
operator_state read_operator_code(const QByteArray &text, QByteArray *code = nullptr);

// The network's name for a code (source text, context MainWindow), or null
// when the code is shown as its number.
const char *operator_name(int code);

// ---- log files ----

// The current date and time as digits and ".log" ("20240517120501.log").
QString proposed_log_name(const QDateTime &now);
// The folder of the remembered path (up to its last "/") and that name.
QString proposed_log_path(const QString &remembered, const QDateTime &now);

// ---- update hand-shake ----

// temp_dir + name + ".bin" when the name is a plain file name (no folder
// parts, no control characters); empty otherwise.
QString waiting_image_path(const QString &temp_dir, const QString &name);

// ---- modem log read ----

// The end of a modem log read: the captured bytes end with the modem's
// result line "OK" or "ERROR" (its line end may still be on its way), looked
// for across chunk boundaries in the kept tail of the data.
enum class log_read_state { open, ok, error };

// Adds a chunk to the kept tail (its last 16 bytes).
void keep_tail(QByteArray &tail, const QByteArray &chunk);
log_read_state log_read_tail(const QByteArray &tail);

// Until the modem echoes the read command it may still be finishing an
// earlier exchange (a signal poll answered late): those bytes belong to the
// live log, not to the log file. Splits what arrived since the command (the
// bytes held back last time first) at the echo.
struct echo_split
{
    QByteArray live;      // before the echo: modem output for the live log
    QByteArray held;      // may still become the echo: kept for the next chunk
    QByteArray captured;  // the echo and all after it (empty until found)
    bool found = false;
};
echo_split split_at_echo(const QByteArray &arrived, const QByteArray &echo);

} // namespace monitor_text

#endif
