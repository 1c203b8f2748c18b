/*
 * Text helpers of the modem session that use no widget. cut_lines splits text at each CR or LF,
 * both for the log view and for live serial chunks read as Latin-1. mask_secrets searches the
 * unchanged input for each secret key and writes asterisks into a copy, so masking never shifts or
 * hides a later match. The other functions read a tagged value or the modem clock, step the clock
 * by one minute, format the rtc value and classify a login reply by its result lines.
 */
#include "session_text.h"

#include <QRegularExpression>

namespace session_text {

namespace {

template <typename Text, typename Piece>
QStringList cut_lines(const Text &text, Piece (*piece)(const Text &, int, int))
{
    QStringList lines;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\r' || text.at(i) == '\n') {
            lines << piece(text, start, i - start);
            start = i + 1;
        }
    }
    if (start < text.size())
        lines << piece(text, start, text.size() - start);
    return lines;
}

QString string_piece(const QString &text, int at, int n)
{
    return text.mid(at, n);
}

QString latin1_piece(const QByteArray &text, int at, int n)
{
    // Each byte maps to the code point of the same value, so no byte sequence can fail to convert.
    return QString::fromLatin1(text.constData() + at, n);
}

void mask_range(QString &text, int from, int to)
{
    // Replaces characters in place and keeps the length, so positions found in the original text
    // stay valid in the copy; line_end never returns more than the text size.
    for (int i = from; i < to; ++i)
        text[i] = QLatin1Char('*');
}

int line_end(const QString &text, int from)
{
    int i = from;
    while (i < text.size() && text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n'))
        ++i;
    return i;
}

} // namespace

QString log_stamp(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("> ");
}

QStringList log_lines(const QString &text)
{
    return cut_lines<QString, QString>(text, string_piece);
}

QStringList chunk_segments(const QByteArray &chunk)
{
    return cut_lines<QByteArray, QString>(chunk, latin1_piece);
}

const QStringList &secret_keys()
{
    static const QStringList keys{
        QStringLiteral("kvl_pwd"),    QStringLiteral("kvl_newpwd"), QStringLiteral("sim_pin1"),
        QStringLiteral("sim_pin2"),   QStringLiteral("sim_pwd1"),   QStringLiteral("sim_pwd2"),
        QStringLiteral("zelvo_pwd"),  QStringLiteral("sms_pwd"),    QStringLiteral("srv_rcpwd1"),
        QStringLiteral("srv_rcpwd2"), QStringLiteral("srv_rcpwd3"), QStringLiteral("srv_rcpwd4"),
        QStringLiteral("srv_rcpwd5"),
    };
    return keys;
}

QString mask_secrets(const QString &text)
{
    // Matches are searched in text and written into out; both keep the same length because each
    // masked character becomes exactly one asterisk.
    QString out = text;
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    for (const QString &key : secret_keys()) {
        const QString k = QRegularExpression::escape(key);
        // the value of a set command, in its echo or in a failure text
        const QRegularExpression set_re(QStringLiteral("at\\$") + k + QStringLiteral("="), ci);
        for (auto it = set_re.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            mask_range(out, m.capturedEnd(), line_end(text, m.capturedEnd()));
        }
        // a tagged answer, wherever it stands
        const QRegularExpression tag_re(QStringLiteral("\\^") + k + QStringLiteral(":"), ci);
        for (auto it = tag_re.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            mask_range(out, m.capturedEnd(), line_end(text, m.capturedEnd()));
        }
        // the answer to a query: after the first ":" behind the echo, but
        // never in the answer to the next command
        const QRegularExpression query_re(QStringLiteral("at\\$") + k + QStringLiteral("\\?"), ci);
        for (auto it = query_re.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            // The first colon after the echo may be on a later line: in
            // "at$sim_pin1?\r\n^SIM_PIN1: 12" it is the tag's colon, so " 12" becomes "***" up to
            // the line end.
            const int colon = text.indexOf(QLatin1Char(':'), m.capturedEnd());
            if (colon < 0)
                continue;
            const int next = text.indexOf(QLatin1String("at$"), m.capturedEnd(), Qt::CaseInsensitive);
            if (next >= 0 && next < colon)
                continue;
            mask_range(out, colon + 1, line_end(text, colon + 1));
        }
    }
    return out;
}

QString tag_value(const QByteArray &answer, const QByteArray &tag)
{
    // Only the first occurrence of the tag counts; the value stops at CR, LF or NUL and is read as
    // UTF-8.
    const int at = answer.indexOf(tag);
    if (at < 0)
        return QString();
    const int from = at + tag.size();
    int to = from;
    while (to < answer.size() && answer.at(to) != '\r' && answer.at(to) != '\n' && answer.at(to) != '\0')
        ++to;
    return QString::fromUtf8(answer.constData() + from, to - from);
}

bool parse_modem_clock(const QString &value, QDate *date, QTime *time)
{
    const QStringList fields = value.split(QLatin1Char(','));
    // Fields after the fifth are ignored. Fewer than five fields fail at once and leave date and
    // time untouched.
    if (fields.size() < 5)
        return false;
    int v[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        v[i] = fields.at(i).trimmed().toInt(&ok);
        if (!ok)
            v[i] = 0;
    }
    // A 0 read from a bad year, month or day field makes the date invalid. A bad hour or minute
    // field also reads 0, but that is a valid time, so the clock still parses.
    const QDate d(v[0], v[1], v[2]);
    const QTime t(v[3], v[4], 0);
    if (!d.isValid() || !t.isValid())
        return false;
    *date = d;
    *time = t;
    return true;
}

void advance_minute(QDate *date, QTime *time)
{
    // Seconds and milliseconds are dropped: 10:15:59 becomes 10:16:00, and 23:59:30 becomes
    // 00:00:00 of the next day.
    int hour = time->hour();
    int minute = time->minute();
    if (minute == 59) {
        minute = 0;
        if (hour == 23) {
            hour = 0;
            *date = date->addDays(1);
        } else {
            ++hour;
        }
    } else {
        ++minute;
    }
    *time = QTime(hour, minute, 0);
}

QString rtc_set_value(const QDate &date, int hour, int minute, const QString &seconds)
{
    // arg(int) adds no padding, so hour 9 and minute 5 appear as "9" and "5".
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(hour)
        .arg(minute)
        .arg(seconds);
}

login_outcome judge_login(const QByteArray &reply, const QByteArray &command)
{
    // This is checked before the echo is located, so "ACCESS ERROR" anywhere in the reply refuses,
    // even ahead of the echo.
    if (reply.contains("ACCESS ERROR"))
        return login_outcome::refused;
    const int echo = reply.indexOf(command);
    if (echo < 0)
        return login_outcome::unanswered;
    bool ok = false;
    // Only the text after the first echo is judged. CR becomes LF, so a CR LF ending yields an
    // extra empty line, which matches neither result.
    QByteArray rest = reply.mid(echo + command.size());
    rest.replace('\r', '\n');
    for (const QByteArray &line : rest.split('\n')) {
        // A line must equal the word exactly, so " OK" or "OK " does not count. An ERROR line
        // refuses even when an OK line came before it.
        if (line == "ERROR")
            return login_outcome::refused;
        if (line == "OK")
            ok = true;
    }
    return ok ? login_outcome::accepted : login_outcome::unanswered;
}

} // namespace session_text
