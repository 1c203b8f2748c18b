// Which ports the device search looks at, and in what order.
#include "port_enumeration.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks how serial ports are found for the modem search. It covers which entries count as modem
// candidates, how describe_port fills an entry on each platform, and how TERVAN_EXTRA_PORTS
// entries are parsed, kept only while their path exists, and added after the system ports. It also
// covers when port_survey takes a fresh listing. Most tests build port_entry values with the entry
// helper and call the free functions directly. The environment and temporary-file tests share
// process state, so each clears TERVAN_EXTRA_PORTS before it returns. The metatype declaration
// lets port_platform be a QTest data column.
Q_DECLARE_METATYPE(port_platform)

class tst_port_enumeration : public QObject
{
    Q_OBJECT
private slots:
    void candidate_rule_data();
    void candidate_rule();
    void candidates_keep_order();
    void describe_data();
    void describe();
    void extra_ports_data();
    void extra_ports();
    void extras_come_after_the_system_ports();
    void listed_by_open_name();
    void survey_lists_only_when_something_may_have_changed();
    void presence_of_one_port();
    void fingerprint_follows_the_extra_ports();
};

// Sets open_name to the port name, so a test that needs a different open name, such as
// listed_by_open_name, must overwrite it afterwards.
static port_entry entry(const QString &name, const QString &enumerator, const QString &friendly,
                        bool usb_serial = false)
{
    port_entry e;
    e.port_name = name;
    e.enumerator_name = enumerator;
    e.friendly_name = friendly;
    e.open_name = name;
    e.usb_serial = usb_serial;
    return e;
}

// The rows expect these rules. The enumerator must be exactly "USB" and a Windows name must start
// with upper-case "COM". A Linux port needs usb_serial. Either way the friendly name must contain
// STM or KVL in any letter case, and only that maker text decides between two otherwise valid USB
// ports.
void tst_port_enumeration::candidate_rule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("enumerator");
    QTest::addColumn<QString>("friendly");
    QTest::addColumn<bool>("usb_serial");
    QTest::addColumn<bool>("candidate");
    QTest::newRow("STM virtual COM port") << "COM3" << "USB" << "STMicroelectronics Virtual COM Port (COM3)" << false << true;
    QTest::newRow("stm in lower case") << "COM4" << "USB" << "stm32 vcp" << false << true;
    QTest::newRow("Kvl in mixed case") << "COM12" << "USB" << "Kvl modem" << false << true;
    QTest::newRow("simulated modem") << "COM7" << "USB" << "KVL simulated modem" << false << true;
    QTest::newRow("usb in lower case") << "COM3" << "usb" << "STM" << false << false;
    QTest::newRow("com in lower case") << "com3" << "USB" << "STM" << false << false;
    QTest::newRow("other maker") << "COM5" << "USB" << "Prolific USB-to-Serial (COM5)" << false << false;
    QTest::newRow("built-in port") << "COM1" << "ACPI" << "Communications Port (COM1)" << false << false;
    QTest::newRow("no enumerator") << "COM9" << "" << "KVL" << false << false;
    QTest::newRow("Linux USB modem") << "ttyACM0" << "USB" << "KVL-3G Kvant" << true << true;
    QTest::newRow("Linux USB, other maker") << "ttyUSB0" << "USB" << "FT232R USB UART FTDI" << true << false;
    QTest::newRow("Linux built-in port") << "ttyS0" << "" << "KVL" << false << false;
}

void tst_port_enumeration::candidate_rule()
{
    QFETCH(QString, name);
    QFETCH(QString, enumerator);
    QFETCH(QString, friendly);
    QFETCH(bool, usb_serial);
    QFETCH(bool, candidate);
    QCOMPARE(is_modem_candidate(entry(name, enumerator, friendly, usb_serial)), candidate);
}

// COM8 comes before COM3 in the result because filtering keeps the input order rather than sorting
// by name.
void tst_port_enumeration::candidates_keep_order()
{
    const QList<port_entry> ports = {
        entry("COM1", "ACPI", "Communications Port"),
        entry("COM8", "USB", "KVL modem"),
        entry("COM5", "USB", "Prolific"),
        entry("COM3", "USB", "STMicroelectronics Virtual COM Port"),
    };
    const QList<port_entry> c = modem_candidates(ports);
    QCOMPARE(c.size(), 2);
    QCOMPARE(c.at(0).port_name, QStringLiteral("COM8"));
    QCOMPARE(c.at(1).port_name, QStringLiteral("COM3"));
    QVERIFY(modem_candidates({}).isEmpty());
}

void tst_port_enumeration::describe_data()
{
    QTest::addColumn<port_platform>("platform");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("vid");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("enumerator");
    QTest::addColumn<QString>("friendly");
    QTest::addColumn<QString>("open_name");
    QTest::addColumn<bool>("usb_serial");
    // On Windows, open_name is the bare port name, not the location. The friendly name is the
    // description followed by the name in parentheses. The enumerator is "USB" only when a vendor
    // id is present.
    QTest::newRow("Windows USB") << port_platform::windows << "COM3" << "\\\\.\\COM3" << true
        << "STMicroelectronics Virtual COM Port" << "STMicroelectronics"
        << "USB" << "STMicroelectronics Virtual COM Port (COM3)" << "COM3" << false;
    QTest::newRow("Windows built-in") << port_platform::windows << "COM1" << "\\\\.\\COM1" << false
        << "Communications Port" << "(Standard port types)"
        << "" << "Communications Port (COM1)" << "COM1" << false;
    // On Linux, open_name is the full location and the friendly name is description and
    // manufacturer joined by a space. usb_serial is set for ttyACM0 with a vendor id but not for
    // ttyS4, so the vendor id alone does not decide it.
    QTest::newRow("Linux ACM") << port_platform::unix_like << "ttyACM0" << "/dev/ttyACM0" << true
        << "KVL-3G" << "Kvant" << "USB" << "KVL-3G Kvant" << "/dev/ttyACM0" << true;
    QTest::newRow("Linux USB without vendor id") << port_platform::unix_like << "ttyUSB0" << "/dev/ttyUSB0" << false
        << "" << "" << "" << "" << "/dev/ttyUSB0" << false;
    QTest::newRow("Linux serial with vendor id") << port_platform::unix_like << "ttyS4" << "/dev/ttyS4" << true
        << "KVL" << "" << "USB" << "KVL" << "/dev/ttyS4" << false;
}

void tst_port_enumeration::describe()
{
    QFETCH(port_platform, platform);
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(bool, vid);
    QFETCH(QString, description);
    QFETCH(QString, manufacturer);
    QFETCH(QString, enumerator);
    QFETCH(QString, friendly);
    QFETCH(QString, open_name);
    QFETCH(bool, usb_serial);
    const port_entry e = describe_port(platform, name, location, vid, description, manufacturer);
    QCOMPARE(e.port_name, name);
    QCOMPARE(e.enumerator_name, enumerator);
    QCOMPARE(e.friendly_name, friendly);
    QCOMPARE(e.open_name, open_name);
    QCOMPARE(e.usb_serial, usb_serial);
}

void tst_port_enumeration::extra_ports_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");  // "port|enumerator|friendly|open"
    // Entries are separated by ';' and fields by '|'. The port name is the last path component and
    // open_name is the whole path. An empty entry is skipped, and a missing field becomes an empty
    // string.
    QTest::newRow("one port") << "/tmp/sim/COM7|USB|KVL simulated modem" << QStringList{"/tmp/sim/COM7"}
        << QStringList{"COM7|USB|KVL simulated modem|/tmp/sim/COM7"};
    QTest::newRow("gone") << "/tmp/sim/COM7|USB|KVL simulated modem" << QStringList{}
        << QStringList{};
    QTest::newRow("two, one gone") << "/a/COM7|USB|KVL one;/b/COM8|USB|KVL two" << QStringList{"/b/COM8"}
        << QStringList{"COM8|USB|KVL two|/b/COM8"};
    QTest::newRow("order kept") << "/a/COM7|USB|KVL one;/b/COM8|USB|KVL two" << QStringList{"/a/COM7", "/b/COM8"}
        << QStringList{"COM7|USB|KVL one|/a/COM7", "COM8|USB|KVL two|/b/COM8"};
    QTest::newRow("empty entries and missing fields") << ";;/a/COM7;" << QStringList{"/a/COM7"}
        << QStringList{"COM7|||/a/COM7"};
    QTest::newRow("empty") << "" << QStringList{"/a/COM7"} << QStringList{};
}

void tst_port_enumeration::extra_ports()
{
    QFETCH(QString, list);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    // The presence check answers from the row's existing list, so no file needs to exist.
    const QList<port_entry> got = ::extra_ports(list, [&](const QString &p) { return existing.contains(p); });
    QStringList flat;
    for (const port_entry &e : got)
        flat << QStringList{e.port_name, e.enumerator_name, e.friendly_name, e.open_name}.join('|');
    QCOMPARE(flat, expected);
}

void tst_port_enumeration::extras_come_after_the_system_ports()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("COM7");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    // Unset first so `system` holds only the machine's own ports. The later size checks assume
    // that list does not change between calls.
    qunsetenv("TERVAN_EXTRA_PORTS");
    const QList<port_entry> system = enumerate_ports();

    // COM9 is never created, so only COM7 passes the presence check and the list grows by exactly
    // one.
    qputenv("TERVAN_EXTRA_PORTS", (path + "|USB|KVL simulated modem;" + dir.filePath("COM9") + "|USB|gone").toUtf8());
    const QList<port_entry> all = enumerate_ports();
    QCOMPARE(all.size(), system.size() + 1);
    QCOMPARE(all.last().open_name, path);
    QCOMPARE(all.last().port_name, QStringLiteral("COM7"));
    QVERIFY(is_modem_candidate(all.last()));

    // Presence is checked on every enumeration, so deleting the file drops the extra entry at the
    // next call.
    QFile::remove(path);
    QCOMPARE(enumerate_ports().size(), system.size());
    qunsetenv("TERVAN_EXTRA_PORTS");
}

void tst_port_enumeration::listed_by_open_name()
{
    // port_listed compares against open_name, so "COM3" is not found even though it is the entry's
    // port_name.
    QList<port_entry> ports = {entry("COM3", "USB", "STM")};
    ports[0].open_name = "/tmp/x/COM3";
    QVERIFY(port_listed(ports, "/tmp/x/COM3"));
    QVERIFY(!port_listed(ports, "COM3"));
    QVERIFY(!port_listed({}, "/tmp/x/COM3"));
}

void tst_port_enumeration::survey_lists_only_when_something_may_have_changed()
{
    QByteArray print = "a";
    QList<port_entry> system = {entry("COM3", "USB", "STM")};
    int listed = 0;
    // The first function counts listings and returns the current system list. The second returns
    // the fingerprint that port_survey compares between calls.
    port_survey survey([&] { ++listed; return system; }, [&] { return print; });

    // The first two calls list: one listing alone could have caught a port
    // half described.
    QCOMPARE(survey.ports(), system);
    QCOMPARE(survey.ports(), system);
    QCOMPARE(listed, 2);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(survey.ports(), system);
    QCOMPARE(listed, 2);

    // A port comes: the fingerprint changes, the list is taken again, and
    // once more to see it settled.
    print = "ab";
    // The fingerprint changes with this append. Listing 3 sees two ports and listing 4 agrees, so
    // the call at 219 does not list again.
    system.append(entry("COM4", "USB", "KVL"));
    QCOMPARE(survey.ports().size(), 2);
    QCOMPARE(listed, 3);
    QCOMPARE(survey.ports().size(), 2);
    QCOMPARE(listed, 4);
    survey.ports();
    QCOMPARE(listed, 4);

    // The system fills in a port's details after it appeared: listings go on
    // until two of them agree.
    print = "abc";
    // Listing 5 sees COM5 without details and listing 6 sees them filled in. Because the two
    // differ, listing 7 is needed before the list counts as settled, and the call at 232 does not
    // list.
    system.append(entry("COM5", "", "port"));
    survey.ports();
    system.last().enumerator_name = "USB";
    system.last().friendly_name = "KVL modem";
    QCOMPARE(survey.ports().last().friendly_name, QString("KVL modem"));
    survey.ports();
    QCOMPARE(listed, 7);
    survey.ports();
    QCOMPARE(listed, 7);

    // Told to forget: one listing, settled at once when nothing changed.
    survey.forget();
    survey.ports();
    survey.ports();
    QCOMPARE(listed, 8);
    QCOMPARE(survey.listings(), 8);
}

void tst_port_enumeration::presence_of_one_port()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString node = dir.filePath("node");
    const QString link = dir.filePath("COM7");
    QFile f(node);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(QFile::link(node, link));
    QVERIFY(port_present(node));
    QVERIFY(port_present(link));
    QVERIFY(!port_present(QString()));
    QVERIFY(!port_present(dir.filePath("COM8")));
#ifndef Q_OS_WIN
    // A bare name is a node of /dev.
    QVERIFY(port_present("null"));
    QVERIFY(!port_present("ttyACM_not_there"));
#endif
    // The device gone: the link leads nowhere.
    QVERIFY(QFile::remove(node));
    QVERIFY(!port_present(link));
}

// The fingerprint depends on both the extra-port text and whether the listed file exists. It is
// stable across repeated calls and returns to its earlier value when the same state comes back.
void tst_port_enumeration::fingerprint_follows_the_extra_ports()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("COM7");
    qputenv("TERVAN_EXTRA_PORTS", (path + "|USB|KVL simulated modem").toUtf8());
    const QByteArray absent = port_list_fingerprint();
    QCOMPARE(port_list_fingerprint(), absent);

    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray present = port_list_fingerprint();
    QVERIFY(present != absent);
    QCOMPARE(port_list_fingerprint(), present);

    // Only the friendly text changes here, with the file still present, yet the fingerprint
    // differs. Editing the variable alone is therefore enough to trigger a new listing.
    qputenv("TERVAN_EXTRA_PORTS", (path + "|USB|another name").toUtf8());
    QVERIFY(port_list_fingerprint() != present);

    QFile::remove(path);
    qputenv("TERVAN_EXTRA_PORTS", (path + "|USB|KVL simulated modem").toUtf8());
    QCOMPARE(port_list_fingerprint(), absent);
    qunsetenv("TERVAN_EXTRA_PORTS");
}

// A guiless main uses a QCoreApplication, since these tests create no widgets.
QTEST_GUILESS_MAIN(tst_port_enumeration)
#include "tst_port_enumeration.moc"
