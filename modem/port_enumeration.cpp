#include "port_enumeration.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QPair>
#include <qt_windows.h>
#else
#include <dirent.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The serial-port map of the registry (HKLM\HARDWARE\DEVICEMAP\SERIALCOMM):
// one value a port, its data the COM name. Drivers keep it as ports come
// and go; reading it is what a presence check can afford twice a second.
QList<QPair<QString, QString>> registry_serial_map()
{
    QList<QPair<QString, QString>> out;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE, &key)
        != ERROR_SUCCESS)
        return out;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD name_length = 256;
        wchar_t data[256];
        DWORD data_bytes = sizeof data;
        DWORD type = 0;
        const LONG rc = RegEnumValueW(key, i, name, &name_length, nullptr, &type,
                                      reinterpret_cast<BYTE *>(data), &data_bytes);
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        if (rc != ERROR_SUCCESS || type != REG_SZ)
            continue;  // a name or value too long for a COM port is none
        // The data need not end in a NUL.
        QString com = QString::fromWCharArray(data, int(data_bytes / sizeof(wchar_t)));
        const int nul = com.indexOf(QChar(0));
        if (nul >= 0)
            com.truncate(nul);
        out.append({QString::fromWCharArray(name, int(name_length)), com});
    }
    RegCloseKey(key);
    return out;
}
#else
// The names in a folder, sorted (empty when there is no such folder).
QByteArray folder_names(const char *path)
{
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(path)) {
        while (const dirent *e = ::readdir(dir))
            names.append(QByteArray(e->d_name));
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names.join('\n');
}
#endif

} // namespace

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

bool port_present(const QString &open_name)
{
    if (open_name.isEmpty())
        return false;
#ifdef Q_OS_WIN
    // An extra port is named by a path, a system port by its COM name.
    if (open_name.contains(QLatin1Char('/')) || open_name.contains(QLatin1Char('\\')))
        return QFileInfo::exists(open_name);
    const auto map = registry_serial_map();
    return std::any_of(map.begin(), map.end(), [&](const QPair<QString, QString> &port) {
        return port.second.compare(open_name, Qt::CaseInsensitive) == 0;
    });
#else
    // The node goes with its device; a link to a pseudo-terminal that is
    // gone no longer leads anywhere.
    const QString node = open_name.startsWith(QLatin1Char('/')) ? open_name : QStringLiteral("/dev/") + open_name;
    return QFileInfo::exists(node);
#endif
}

QByteArray port_list_fingerprint()
{
    QByteArray print;
#ifdef Q_OS_WIN
    for (const auto &port : registry_serial_map())
        print += port.first.toUtf8() + '=' + port.second.toUtf8() + '\n';
#else
    // A device node appears in /dev; udev links a USB serial device under
    // /dev/serial once it has described it (maker, product), which is what
    // makes it a candidate.
    for (const char *folder : {"/dev", "/dev/serial/by-id", "/dev/serial/by-path"})
        print += folder_names(folder) + '\0';
#endif
    const QString list = qEnvironmentVariable("TERVAN_EXTRA_PORTS");
    print += list.toUtf8() + '\0';
    if (!list.isEmpty()) {
        for (const port_entry &e : extra_ports(list, [](const QString &path) { return QFileInfo::exists(path); }))
            print += e.open_name.toUtf8() + '\n';
    }
    return print;
}

port_survey::port_survey(lister list, fingerprinter fingerprint)
    : list_(std::move(list))
    , fingerprint_of_(std::move(fingerprint))
{
}

QList<port_entry> port_survey::ports()
{
    // Taken before the listing: a change in between shows at the next call.
    const QByteArray now = fingerprint_of_();
    if (settled_ && now == fingerprint_)
        return ports_;
    const QList<port_entry> fresh = list_();
    settled_ = listings_ > 0 && now == fingerprint_ && fresh == ports_;
    ++listings_;
    fingerprint_ = now;
    ports_ = fresh;
    return ports_;
}
