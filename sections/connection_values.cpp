#include "connection_values.h"

#include "settings_values.h"

namespace connection_values {

bool host_acceptable(const QString &host)
{
    for (const QChar c : host) {
        const ushort u = c.unicode();
        if (u <= 0x20 || u >= 0x7F || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('%'))
            return false;
    }
    return true;
}

QValidator::State host_validator::validate(QString &input, int &) const
{
    return host_acceptable(input) ? Acceptable : Invalid;
}

QString address_value(const QString &host, int port)
{
    return host + QLatin1Char(',') + QString::number(port);
}

address parse_address(const QString &value)
{
    address a;
    const int comma = value.indexOf(QLatin1Char(','));
    if (comma < 0) {
        a.host = value;
        return a;
    }
    a.host = value.left(comma);
    const int port = settings_values::number(settings_values::up_to_cr(value.mid(comma + 1)));
    a.port = qBound(0, port, max_port);
    a.port_out_of_range = a.port != port;
    return a;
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
