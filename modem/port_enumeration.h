#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QSerialPortInfo;

// One serial port as the device search sees it.
struct port_entry
{
    QString port_name;        // what the candidate rule looks at ("COM3", "ttyACM0", "COM7")
    QString enumerator_name;  // "USB" for USB devices
    QString friendly_name;    // the text the user would recognise the device by
    QString open_name;        // what serial_port::set_port_name() gets (a name or a path)
    bool usb_serial = false;  // a Linux ttyACM*/ttyUSB* with a USB vendor id

    bool operator==(const port_entry &o) const
    {
        return port_name == o.port_name && enumerator_name == o.enumerator_name
            && friendly_name == o.friendly_name && open_name == o.open_name && usb_serial == o.usb_serial;
    }
    bool operator!=(const port_entry &o) const { return !(*this == o); }
};

enum class port_platform { windows, unix_like };

#ifdef Q_OS_WIN
constexpr port_platform this_platform = port_platform::windows;
#else
constexpr port_platform this_platform = port_platform::unix_like;
#endif

// How one port reported by the system is described on the given platform.
port_entry describe_port(port_platform platform, const QString &port_name,
                         const QString &system_location, bool has_vendor_id,
                         const QString &description, const QString &manufacturer);
port_entry describe_port(const QSerialPortInfo &info);

// Extra ports named by `path|enumerator name|friendly name` entries separated
// by ";" (the TERVAN_EXTRA_PORTS variable). Each entry is listed only while
// `exists` says its path is there; its port name is the path's last component.
QList<port_entry> extra_ports(const QString &list,
                              const std::function<bool(const QString &)> &exists);

// The system's serial ports, then the extra ports of TERVAN_EXTRA_PORTS.
QList<port_entry> enumerate_ports();

// A port is a modem candidate when its port name contains "COM", its
// enumerator name contains "USB" (both case-sensitive) and its friendly name
// contains "STM" or "KVL" in any letter case. A Linux USB serial device
// stands in for the first two tests.
bool is_modem_candidate(const port_entry &port);
QList<port_entry> modem_candidates(const QList<port_entry> &ports);

// Whether a port opened as `open_name` is still among `ports`.
bool port_listed(const QList<port_entry> &ports, const QString &open_name);

// Whether the port opened as `open_name` is still there, asked of the system
// for that one port: its device node on Linux (for a pseudo-terminal of
// TERVAN_EXTRA_PORTS, the link it is reached by), the serial-port map of
// the registry on Windows. A stat or one registry key instead of a listing
// of every port, which costs tens of milliseconds.
bool port_present(const QString &open_name);

// A cheap fingerprint of the port list: it changes whenever a port may have
// come or gone (the names of the device folders on Linux, the registry's
// serial-port map on Windows, and TERVAN_EXTRA_PORTS with which of its
// paths exist). An unchanged fingerprint means a listing would find what
// the last one found.
QByteArray port_list_fingerprint();

// The device search's view of the ports. It lists every port only when
// something may have changed: the fingerprint differs from the one of the
// last listing, the last two listings disagreed (a port the system is still
// describing), or forget() was called; otherwise it hands out the last
// listing again.
class port_survey
{
public:
    using lister = std::function<QList<port_entry>()>;
    using fingerprinter = std::function<QByteArray()>;

    explicit port_survey(lister list = enumerate_ports, fingerprinter fingerprint = port_list_fingerprint);

    QList<port_entry> ports();
    void forget() { settled_ = false; }
    // Full listings made so far.
    int listings() const { return listings_; }

private:
    lister list_;
    fingerprinter fingerprint_of_;
    QByteArray fingerprint_;
    QList<port_entry> ports_;
    bool settled_ = false;
    int listings_ = 0;
};
