// The operator profiles file config/opr.ini: one profile a line,
//     operator:<name>;user:<user>;password:<password>;apn:<apn>;
// in the local text encoding. Reading and building its text needs nothing
// but Qt Core, so the reader can be fed anything directly.
#ifndef OPERATOR_FILE_H
#define OPERATOR_FILE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

struct operator_profile
{
    QString operator_name;
    QString user;
    QString password;
    QString apn;

    bool operator==(const operator_profile &o) const
    {
        return operator_name == o.operator_name && user == o.user && password == o.password && apn == o.apn;
    }
};

namespace operator_file {

// Beyond these the file is not read at all (and not written to).
constexpr qint64 max_bytes = 1024 * 1024;
constexpr int max_lines = 1000;

struct line_result
{
    bool ok = false;
    operator_profile profile;
    QString problem;  // why the line is not a profile
};

// One line without its line end (a trailing CR is dropped). The values are
// taken by position: the first four ":"-introduced fields, each ended by
// ";"; the key texts only have to be somewhere in the line.
line_result parse_line(const QString &line);

enum class read_status { ok, too_large, too_many_lines };

struct contents
{
    read_status status = read_status::ok;
    int line_count = 0;
    QVector<operator_profile> profiles;
    // Lines that are no profile, as they stood (line end dropped), so a
    // rewrite keeps them; and one note a line for the log.
    QList<QByteArray> kept_lines;
    QStringList notes;
};

// The lines of a file (LF or CR LF; no line after a final line end).
int count_lines(const QByteArray &bytes);
// The whole file, as read from disk.
contents read(const QByteArray &bytes);

// One profile as a line, without the line end.
QString format_line(const operator_profile &profile);
// The file for the given profiles, followed by the kept lines; every line
// ends with the platform's line end.
QByteArray file_bytes(const QVector<operator_profile> &profiles, const QList<QByteArray> &kept_lines);
// `existing` with one more profile line; a last line without its line end
// gets one first.
QByteArray appended(const QByteArray &existing, const operator_profile &profile);
QByteArray line_end();

// The six profiles a first start writes.
const QVector<operator_profile> &default_profiles();

// Whether a text may be stored as a profile value: no control character,
// no ";" (it ends a value), and for what goes to the modem and into
// settings files no "%" either.
bool value_acceptable(const QString &value, bool sent_to_modem);

} // namespace operator_file

#endif
