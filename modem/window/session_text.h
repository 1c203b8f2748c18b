// Text rules of the modem session that need no widget: log lines and
// stamps, secrets hidden in shown modem text, the clock values, the login
// answer.
#ifndef SESSION_TEXT_H
#define SESSION_TEXT_H

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace session_text {

// "HH:mm:ss.zzz> "
QString log_stamp(const QTime &time);

// Every CR and every LF ends a line; a rest after the last one is the last
// line. So "a\r\nb" is a, an empty line, b; "OK\r\n" is one line.
QStringList log_lines(const QString &text);
// The same cut for a chunk of live data, each byte taken as Latin-1.
QStringList chunk_segments(const QByteArray &chunk);

// The keys whose values are never shown: passwords and PINs.
const QStringList &secret_keys();
// Every value of a secret key replaced by one "*" per character: after
// "at$key=" and after the ":" of the answer that follows "at$key?" (or a
// "^KEY:" tag), each up to the end of its line.
QString mask_secrets(const QString &text);

// The value behind `tag` ("^KVL_NAME:") up to the line end; null when the
// answer lacks the tag.
QString tag_value(const QByteArray &answer, const QByteArray &tag);

// The modem clock "year,month,day,hour,minute[,...]": blanks around a
// number are allowed, a field that is no number reads 0. False when it
// gives no valid date and time.
bool parse_modem_clock(const QString &value, QDate *date, QTime *time);
// One minute on, across midnight into the next day.
void advance_minute(QDate *date, QTime *time);
// "year,month,day,hour,minute,seconds" for at$rtc_set, no leading zeros
// except what `seconds` holds.
QString rtc_set_value(const QDate &date, int hour, int minute, const QString &seconds);

// What became of a login. Accepted only when a line "OK" follows the echo
// of the command and no line says "ERROR" or "ACCESS ERROR". Refused needs an answer that refuses ("ACCESS
// ERROR", or a line "ERROR" after the echo); a reply with no result line
// for the command is no answer at all. not_sent: the tool kept it back.
enum class login_outcome { accepted, refused, unanswered, not_sent };
login_outcome judge_login(const QByteArray &reply, const QByteArray &command);

} // namespace session_text

#endif
