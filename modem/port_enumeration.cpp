#include "port_enumeration.h"

#include <QFileInfo>
#include <QSerialPortInfo>

port_entry describe_port(port_platform platform, const QString &port_name,
                         const QString &system_location, bool has_vendor_id,
                         const QString &description, const QString &manufacturer)
{
    port_entry e;
    e.port_name = port_name;
    e.open_name = system_location.isEmpty() ? port_name : system_location;
    if (platform == port_platform::windows) {
        // Windows lists USB virtual COM ports with a vendor id; its friendly
        // name is the device description followed by the port in brackets.
        e.enumerator_name = has_vendor_id ? QStringLiteral("USB") : QString();
        e.friendly_name = description.isEmpty()
            ? port_name
            : QStringLiteral("%1 (%2)").arg(description, port_name);
        e.open_name = port_name;
        return e;
    }
    const bool usb_tty = port_name.startsWith(QLatin1String("ttyACM"))
        || port_name.startsWith(QLatin1String("ttyUSB"));
    e.usb_serial = usb_tty && has_vendor_id;
    e.enumerator_name = has_vendor_id ? QStringLiteral("USB") : QString();
    e.friendly_name = QStringLiteral("%1 %2").arg(description, manufacturer).simplified();
    return e;
}

port_entry describe_port(const QSerialPortInfo &info)
{
    return describe_port(this_platform, info.portName(), info.systemLocation(),
                         info.hasVendorIdentifier(), info.description(), info.manufacturer());
}

QList<port_entry> extra_ports(const QString &list,
                              const std::function<bool(const QString &)> &exists)
{
    QList<port_entry> out;
    const QStringList entries = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        const QString path = parts.value(0).trimmed();
        if (path.isEmpty() || !exists(path))
            continue;
        port_entry e;
        e.open_name = path;
        e.port_name = path.section(QLatin1Char('/'), -1);
        e.enumerator_name = parts.value(1);
        e.friendly_name = parts.value(2);
        out.append(e);
    }
    return out;
}

QList<port_entry> enumerate_ports()
{
    QList<port_entry> out;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        out.append(describe_port(info));
    const QString list = qEnvironmentVariable("TERVAN_EXTRA_PORTS");
    if (!list.isEmpty())
        out.append(extra_ports(list, [](const QString &path) { return QFileInfo::exists(path); }));
    return out;
}

bool is_modem_candidate(const port_entry &port)
{
    const bool com = port.usb_serial || port.port_name.contains(QLatin1String("COM"));
    const bool usb = port.usb_serial || port.enumerator_name.contains(QLatin1String("USB"));
    const bool maker = port.friendly_name.contains(QLatin1String("STM"), Qt::CaseInsensitive)
        || port.friendly_name.contains(QLatin1String("KVL"), Qt::CaseInsensitive);
    return com && usb && maker;
}

QList<port_entry> modem_candidates(const QList<port_entry> &ports)
{
    QList<port_entry> out;
    for (const port_entry &p : ports) {
        if (is_modem_candidate(p))
            out.append(p);
    }
    return out;
}

bool port_listed(const QList<port_entry> &ports, const QString &open_name)
{
    for (const port_entry &p : ports) {
        if (p.open_name == open_name)
            return true;
    }
    return false;
}
