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

QString mode_value(const client_mode &mode)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(mode.on ? 1 : 0)
        .arg(mode.interface_index)
        .arg(mode.reserve ? 1 : 0)
        .arg(mode.encapsulation ? 1 : 0);
}

client_mode parse_mode(const QString &value)
{
    const auto flag = [&value](int position) { return settings_values::char_is(value, position, QLatin1Char('1')); };
    client_mode m;
    m.on = flag(0);
    m.interface_index = flag(2) ? 1 : 0;
    m.reserve = flag(4);
    m.encapsulation = flag(6);
    return m;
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
