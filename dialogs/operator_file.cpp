/*
 * Reads and writes the operator profiles file in the locale's text encoding. read() first rejects
 * input over the byte limit, then input over the line limit. It splits the rest into lines and
 * runs parse_line on each, collecting the profiles and keeping each unparsed line's original bytes
 * with a numbered note. file_bytes() and appended() build file text from format_line(), whose
 * shape parse_line accepts back, and parse_line checks every value with value_acceptable().
 */
#include "operator_file.h"

#include <QTextCodec>

namespace operator_file {

namespace {

// One codec decodes in read() and encodes in file_bytes() and appended(), so reading and writing
// use the same encoding.
QTextCodec *codec()
{
    return QTextCodec::codecForLocale();
}

// The value of the field whose ":" is the first at or after `from`: up to
// the next ";". `next` becomes the position of that ";".
bool take_field(const QString &line, int from, QString &value, int &next, QString &problem)
{
    const int colon = line.indexOf(QLatin1Char(':'), from);
    if (colon < 0) {
        problem = QStringLiteral("has fewer than four fields");
        return false;
    }
    // The search starts after the colon, so a value may itself hold ':': for
    // "operator:a:b;user:..." the value is "a:b". Passing `next` back as `from` makes each call
    // find the following field's colon.
    const int end = line.indexOf(QLatin1Char(';'), colon + 1);
    if (end < 0) {
        problem = QStringLiteral("has a value without its closing \";\"");
        return false;
    }
    value = line.mid(colon + 1, end - colon - 1);
    next = end;
    return true;
}

QList<QByteArray> split_lines(const QByteArray &bytes)
{
    // For "a\r\nb\n" split gives "a\r", "b" and an empty piece. The empty last piece is dropped
    // and the CR chopped, giving "a" and "b". Empty lines inside the file stay, so they get notes
    // and are kept.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

} // namespace

bool value_acceptable(const QString &value, bool sent_to_modem)
{
    for (const QChar c : value) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || c == QLatin1Char(';'))
            return false;
        // parse_line checks the operator name with sent_to_modem false, so only the name may
        // contain '%'.
        if (sent_to_modem && c == QLatin1Char('%'))
            return false;
    }
    return true;
}

line_result parse_line(const QString &text)
{
    line_result r;
    QString line = text;
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.isEmpty()) {
        r.problem = QStringLiteral("is empty");
        return r;
    }
    // Only presence is tested here; the values come from take_field by position, so the keys'
    // order does not matter to this test.
    for (const char *key : {"operator:", "user:", "password:", "apn:"}) {
        if (!line.contains(QLatin1String(key))) {
            r.problem = QStringLiteral("lacks \"%1\"").arg(QLatin1String(key));
            return r;
        }
    }
    QString *values[] = {&r.profile.operator_name, &r.profile.user, &r.profile.password, &r.profile.apn};
    int at = 0;
    for (QString *value : values) {
        if (!take_field(line, at, *value, at, r.problem)) {
            // Reset so that a failed line returns no partly filled profile.
            r.profile = operator_profile();
            return r;
        }
    }
    if (!value_acceptable(r.profile.operator_name, false) || !value_acceptable(r.profile.user, true)
        || !value_acceptable(r.profile.password, true) || !value_acceptable(r.profile.apn, true)) {
        r.profile = operator_profile();
        r.problem = QStringLiteral("holds a control character or \"%\"");
        return r;
    }
    r.ok = true;
    return r;
}

int count_lines(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return 0;
    // "a\nb" gives 1 + 1 = 2, "a\nb\n" gives 2 + 0 = 2 and "\n" gives 1, the same counts
    // split_lines produces.
    return bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1);
}

contents read(const QByteArray &bytes)
{
    contents c;
    if (bytes.size() > max_bytes) {
        c.status = read_status::too_large;
        return c;
    }
    // Counted before the limit check, so line_count is filled in even for too_many_lines.
    c.line_count = count_lines(bytes);
    if (c.line_count > max_lines) {
        c.status = read_status::too_many_lines;
        return c;
    }
    const QList<QByteArray> lines = split_lines(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        const line_result r = parse_line(codec()->toUnicode(lines[i]));
        if (r.ok) {
            c.profiles.append(r.profile);
        } else {
            // The raw bytes, not the decoded text, are kept so that a rewrite writes the line's
            // original bytes; notes count lines from 1.
            c.kept_lines.append(lines[i]);
            c.notes.append(QStringLiteral("line %1 %2").arg(i + 1).arg(r.problem));
        }
    }
    return c;
}

QString format_line(const operator_profile &p)
{
    // Every value, the last one included, is closed by ';', which take_field needs in order to
    // find it.
    return QStringLiteral("operator:") + p.operator_name + QStringLiteral(";user:") + p.user
        + QStringLiteral(";password:") + p.password + QStringLiteral(";apn:") + p.apn + QLatin1Char(';');
}

QByteArray line_end()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

QByteArray file_bytes(const QVector<operator_profile> &profiles, const QList<QByteArray> &kept_lines)
{
    QByteArray out;
    // Profiles come first and kept lines after them, so unparsed lines move to the end on a
    // rewrite.
    for (const operator_profile &p : profiles)
        out += codec()->fromUnicode(format_line(p)) + line_end();
    for (const QByteArray &l : kept_lines)
        out += l + line_end();
    return out;
}

QByteArray appended(const QByteArray &existing, const operator_profile &profile)
{
    QByteArray out = existing;
    // For "x" with no final newline, the result is "x", a line end, the new profile line and
    // another line end; the existing bytes are not altered.
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += line_end();
    return out + codec()->fromUnicode(format_line(profile)) + line_end();
}

// Built once, on the first call; the returned reference stays valid for the rest of the program.
const QVector<operator_profile> &default_profiles()
{
    // The operators' public internet access points, as their users know them.
    static const QVector<operator_profile> profiles{
        {QStringLiteral("Megafon"), QStringLiteral("wexol"), QStringLiteral("wexol"), QStringLiteral("internet")},
        {QStringLiteral("Beeline"), QStringLiteral("tusrami"), QStringLiteral("tusrami"),
         QStringLiteral("internet.beeline.ru")},
        {QStringLiteral("Tele2"), QString(), QString(), QStringLiteral("internet.tele2.ru")},
        {QStringLiteral("MTS"), QStringLiteral("kqz"), QStringLiteral("kqz"), QStringLiteral("internet.mts.ru")},
        {QStringLiteral("Fix_megafon"), QStringLiteral("wexol"), QStringLiteral("wexol"), QStringLiteral("internet")},
        {QStringLiteral("beeline_fix"), QString(), QString(), QStringLiteral("internet.beeline.ru")},
    };
    return profiles;
}

} // namespace operator_file
