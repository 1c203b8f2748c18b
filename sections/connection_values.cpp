/*
 * Pure checks on the texts of the client and server keys, with no widgets: host_validator only
 * wraps host_acceptable, read_port clamps a port into 0 to max_port, and the two check functions
 * decide from a value and the server connection count.
 */
#include "connection_values.h"

namespace connection_values {

bool host_acceptable(const QString &host)
{
    for (const QChar c : host) {
        const ushort u = c.unicode();
        // Anything at or below 0x20 (control characters and the blank) and anything from 0x7F up
        // (DEL and all non-ASCII) is refused, as are the three separators; an empty host passes
        // because the loop never runs.
        if (u <= 0x20 || u >= 0x7F || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('%'))
            return false;
    }
    return true;
}

QValidator::State host_validator::validate(QString &input, int &) const
{
    return host_acceptable(input) ? Acceptable : Invalid;
}

port_reading read_port(const QString &digits)
{
    port_reading r;
    bool ok = false;
    // Worked: "70000" reads as 70000, is clamped to 65535 and sets out_of_range; "-5" gives 0 with
    // out_of_range; "", "  " or "12a" fail to convert and return port 0, out_of_range false.
    const qint64 port = digits.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return r;
    r.port = int(qBound<qint64>(0, port, max_port));
    r.out_of_range = r.port != port;
    return r;
}

bool ip_check_on(const QString &address, int server_connections)
{
    return !address.isEmpty() && address != QLatin1String("0.0.0.0") && server_connections > 0;
}

bool password_check_on(const QString &password, int server_connections)
{
    return !password.isEmpty() && server_connections > 0;
}

} // namespace connection_values
