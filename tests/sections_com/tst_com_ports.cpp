// The serial-port section end to end: the simulated modem, a settings
// file, the applier's odd values, the parallel mode as the user sees it on
// the COM, connections and CSD pages, and the mark.
#include "catalogues.h"
#include "plain_keys.h"
#include "list_keys.h"
#include "section_rig.h"
#include "form_values.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

QString rec(const QString &command)
{
    // Frames one record as a four-digit zero-padded length, the command, then "%%%OK^^^". For
    // example "at$port_mode=1" has 14 characters and becomes "0014at$port_mode=1%%%OK^^^";
    // rightJustified does not cut, so a command over 9999 characters would get a longer prefix.
    return QString::number(command.size()).rightJustified(4, '0') + command + "%%%OK^^^";
}

// Both ports and the lines away from their factory values; parallel mode off.
form_values filled(MainWindow &w)
{
    auto *ui = w.ui;
    form_values v;
    // These indexes are the ones the round trip expects on the wire: 485 gives "10,0,1,1" plus a
    // flow field of 0, 232 gives "12,1,2,2,1", and DCD, DSR, CTS, RING true, false, false, true
    // give "1,0,0,1".
    v(ui->checkBox_parallel_mode, false)
        (ui->comboBox_baud_rate_485, 10)(ui->comboBox_data_bits_485, 0)
        (ui->comboBox_stop_bits_485, 1)(ui->comboBox_parity_485, 1)
        (ui->comboBox_baud_rate_232, 12)(ui->comboBox_data_bits_232, 1)
        (ui->comboBox_stop_bits_232, 2)(ui->comboBox_parity_232, 2)(ui->comboBox_flow_232, 1)
        (ui->checkBox_dcd_232, true)(ui->checkBox_dsr_232, false)
        (ui->checkBox_cts_232, false)(ui->checkBox_ring_232, true);
    return v;
}

// Puts the filled values into the window's widgets; filled() alone only builds them.
void fill(MainWindow &w) { filled(w).apply(); }

void compare_with_filled(MainWindow &w)
{
    // Index 0 of both stacked widgets is the single-port page (see
    // parallel_mode_as_the_user_sees_it), which follows from parallel mode being off in the filled
    // form.
    QVERIFY_FORM_VALUES(filled(w));
    QCOMPARE(w.ui->stackedWidget_csd_interfaces->currentIndex(), 0);
    QCOMPARE(w.ui->stackedWidget_interfaces_server->currentIndex(), 0);
}

} // namespace

// Each slot builds its own section_rig, so no window or simulated modem state carries over between
// slots.
class tst_com_ports : public QObject
{
    Q_OBJECT

private slots:
    // The window's icons come from the images resource, which has to be registered before any
    // window is built.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void round_trip_through_the_modem()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        fill(*rig.w);
        // The sequence keeps the order of the writes, which the indexOf checks below need; as_map
        // gives the values by key.
        const auto sequence = rig.write_sequence();
        const QMap<QString, QString> sent = section_rig::as_map(sequence);
        // "1" means separate ports, because fill left parallel mode off.
        QCOMPARE(sent.value("port_mode"), QString("1"));
        // the RS-485 flow field is "0" whatever RS-232 uses
        QCOMPARE(sent.value("port_set0"), QString("10,0,1,1,0"));
        QCOMPARE(sent.value("port_set1"), QString("12,1,2,2,1"));
        QCOMPARE(sent.value("port_gpo1"), QString("1,0,0,1"));
        // The port section writes no modbus keys.
        QVERIFY(!sent.contains("modbus_set0"));
        QVERIFY(!sent.contains("modbus_set1"));
        const QStringList keys = section_rig::keys_of(sequence);
        QVERIFY(keys.indexOf("port_mode") < keys.indexOf("port_set0"));
        QVERIFY(keys.indexOf("port_set0") < keys.indexOf("port_set1"));
        QVERIFY(keys.indexOf("port_set1") < keys.indexOf("port_gpo1"));

        // a fresh window starts in parallel mode and reads it off
        QVERIFY(rig.reconnect());
        // A fresh window starts in parallel mode, so the read has to switch it off for
        // compare_with_filled to pass.
        QVERIFY(rig.w->ui->checkBox_parallel_mode->isChecked());
        QVERIFY(rig.read());
        compare_with_filled(*rig.w);

        // After the read parallel mode is off, so this click turns it on and the write sends "0".
        // The next fresh window is switched off by hand, and reading "0" has to turn it back on
        // and show the parallel CSD page.
        rig.w->ui->checkBox_parallel_mode->click();
        QCOMPARE(rig.write().value("port_mode"), QString("0"));
        QVERIFY(rig.reconnect());
        rig.w->ui->checkBox_parallel_mode->click();
        QVERIFY(!rig.w->ui->checkBox_parallel_mode->isChecked());
        QVERIFY(rig.read());
        QVERIFY(rig.w->ui->checkBox_parallel_mode->isChecked());
        QCOMPARE(rig.w->ui->stackedWidget_csd_interfaces->currentIndex(), 1);
    }

    void round_trip_through_a_file()
    {
        section_rig rig;
        // Works without a modem, so save and open go through a file only.
        rig.offline();
        fill(*rig.w);
        const QString text = rig.save();
        // The four port records have to appear next to each other and in this order, each framed
        // as rec() frames it.
        QVERIFY(text.contains(rec("at$port_mode=1") + rec("at$port_set0=10,0,1,1,0") + rec("at$port_set1=12,1,2,2,1")
                              + rec("at$port_gpo1=1,0,0,1")));
        QVERIFY(!text.contains("modbus"));

        // A second offline start gives a window back in parallel mode, so opening the file has to
        // switch it off again.
        rig.offline();
        QVERIFY(rig.w->ui->checkBox_parallel_mode->isChecked());
        QVERIFY(rig.open());
        compare_with_filled(*rig.w);
    }

    void applier_odd_values_data()
    {
        QTest::addColumn<QStringList>("commands");
        // RS-485 baud,data,stop,parity | RS-232 baud,data,stop,parity,flow | DCD,DSR,CTS,RING
        QTest::addColumn<QString>("expect");
        // A port without its record shows no item and keeps none: nothing
        // goes out for it. A field that is not a digit is not applied: the
        // form was filled with 10,0,1,1 and 12,1,2,2,1 before.
        const QString none = "-1,-1,-1,-1|-1,-1,-1,-1,-1|1,1,1,1";
        // With no records every port list shows no item (-1) and all four lines end up checked,
        // rather than the filled 1,0,0,1.
        QTest::newRow("no records") << QStringList{} << none;
        QTest::newRow("232 with flow control") << QStringList{"at$port_set1=12,1,2,2,1"}
                                               << "-1,-1,-1,-1|12,1,2,2,1|1,1,1,1";
        // A single-digit baud is read as its own value, not as part of a longer field.
        QTest::newRow("232 one-digit baud") << QStringList{"at$port_set1=5,1,0,1,1"} << "-1,-1,-1,-1|5,1,0,1,1|1,1,1,1";
        QTest::newRow("485 ignores its flow field") << QStringList{"at$port_set0=5,1,0,0,1"}
                                                    << "5,1,0,0|-1,-1,-1,-1,-1|1,1,1,1";
        // Fields missing after the baud come out as 0.
        QTest::newRow("485 baud alone") << QStringList{"at$port_set0=5"} << "5,0,0,0|-1,-1,-1,-1,-1|1,1,1,1";
        QTest::newRow("232 short") << QStringList{"at$port_set1=7,1"} << "-1,-1,-1,-1|7,1,0,0,0|1,1,1,1";
        // A record with a letter in it leaves the RS-232 lists on the filled values, while RS-485,
        // having no record, shows no item.
        QTest::newRow("not digits") << QStringList{"at$port_set1=x,a,2,b,1"} << "-1,-1,-1,-1|12,1,2,2,1|1,1,1,1";
        // Baud 13 is not in the list, so only that list shows no item; the remaining fields still
        // apply.
        QTest::newRow("baud out of the list") << QStringList{"at$port_set0=13,1,0,0,0"}
                                              << "-1,1,0,0|-1,-1,-1,-1,-1|1,1,1,1";
        QTest::newRow("lines 1,0,0,1") << QStringList{"at$port_gpo1=1,0,0,1"} << "-1,-1,-1,-1|-1,-1,-1,-1,-1|1,0,0,1";
        // The missing lines come out checked, as they do with no record at all.
        QTest::newRow("lines 0 alone") << QStringList{"at$port_gpo1=0"} << "-1,-1,-1,-1|-1,-1,-1,-1,-1|0,1,1,1";
        // Any nonzero field turns a line on: 2 and 7 both give 1.
        QTest::newRow("lines other than 0") << QStringList{"at$port_gpo1=2,0,7,0"}
                                            << "-1,-1,-1,-1|-1,-1,-1,-1,-1|1,0,1,0";
        // A value that is no value of the key changes none of the lines.
        QTest::newRow("lines with a letter") << QStringList{"at$port_gpo1=0,x,1,1"}
                                             << "-1,-1,-1,-1|-1,-1,-1,-1,-1|1,0,0,1";
        // Like the letter case, -1 and a fifth field leave the lines at the filled 1,0,0,1.
        QTest::newRow("lines minus one") << QStringList{"at$port_gpo1=-1"} << "-1,-1,-1,-1|-1,-1,-1,-1,-1|1,0,0,1";
        QTest::newRow("five lines") << QStringList{"at$port_gpo1=0,1,1,0,1"}
                                    << "-1,-1,-1,-1|-1,-1,-1,-1,-1|1,0,0,1";
    }
    // Fills the form first, so a field that is not applied shows up as a filled index rather than
    // as a default.
    void applier_odd_values()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, expect);
        section_rig rig;
        rig.offline();
        fill(*rig.w);
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        QVERIFY(rig.open());
        auto *ui = rig.w->ui;
        // The parts are, in order, the RS-485 lists, the RS-232 lists and the four lines.
        const QStringList parts = expect.split('|');
        const QList<QList<QComboBox *>> lists{
            {ui->comboBox_baud_rate_485, ui->comboBox_data_bits_485, ui->comboBox_stop_bits_485,
             ui->comboBox_parity_485},
            {ui->comboBox_baud_rate_232, ui->comboBox_data_bits_232, ui->comboBox_stop_bits_232,
             ui->comboBox_parity_232, ui->comboBox_flow_232}};
        for (int port = 0; port < 2; ++port) {
            const QStringList want = parts[port].split(',');
            // Only as many lists as the part names are compared: four for RS-485 and five for
            // RS-232.
            for (int i = 0; i < want.size(); ++i)
                QVERIFY2(lists[port][i]->currentIndex() == want[i].toInt(), qPrintable(lists[port][i]->objectName()));
        }
        const QStringList want_lines = parts[2].split(',');
        const QList<QPushButton *> lines{ui->checkBox_dcd_232, ui->checkBox_dsr_232, ui->checkBox_cts_232,
                                         ui->checkBox_ring_232};
        // A line has to be checked exactly when its field in the expectation is "1".
        for (int i = 0; i < 4; ++i)
            QVERIFY2(lines[i]->isChecked() == (want_lines[i] == "1"), qPrintable(lines[i]->objectName()));
        // A port with a list that neither shows an item nor keeps a value
        // is left out of a saved file.
        const auto saved = section_rig::records(rig.save());
        // A port's record is saved only when every one of its lists has a known value, whether
        // shown or kept. For example, in "baud out of the list" port_set0 is expected to be
        // missing from the saved file.
        for (int port = 0; port < 2; ++port) {
            bool whole = true;
            for (QComboBox *list : lists[port])
                whole = whole && list_held(list).known();
            QCOMPARE(saved.contains(QStringLiteral("port_set%1").arg(port)), whole);
        }
    }

    // "0" is parallel mode; the switch is clicked only when it differs, and
    // any other value (also a missing one) means separate ports.
    void port_mode_applied_twice_clicks_once()
    {
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        set_on(ui->checkBox_parallel_mode, false);
        // The spy counts every click on the switch, including clicks made while applying a file.
        QSignalSpy clicks(ui->checkBox_parallel_mode, &QAbstractButton::clicked);
        QVERIFY(rig.write_file(section_rig::framed_file({"at$port_mode=0"})));
        QVERIFY(rig.open());
        // Opening the same "0" a second time finds the switch already on, so the count stays at
        // one.
        QVERIFY(rig.open());
        QCOMPARE(clicks.count(), 1);
        QVERIFY(ui->checkBox_parallel_mode->isChecked());
        // Index 1 of both stacked widgets is the parallel page.
        QCOMPARE(ui->stackedWidget_interfaces_server->currentIndex(), 1);
        QCOMPARE(ui->stackedWidget_csd_interfaces->currentIndex(), 1);

        // A change to "1" is one more click, and opening it again adds none, so the count goes to
        // 2.
        QVERIFY(rig.write_file(section_rig::framed_file({"at$port_mode=1"})));
        QVERIFY(rig.open());
        QVERIFY(rig.open());
        QCOMPARE(clicks.count(), 2);
        QVERIFY(!ui->checkBox_parallel_mode->isChecked());
        QCOMPARE(ui->stackedWidget_csd_interfaces->currentIndex(), 0);

        set_on(ui->checkBox_parallel_mode, true);
        // A file without port_mode counts as separate ports, so the switch that was on goes off.
        QVERIFY(rig.write_file(section_rig::framed_file({})));
        QVERIFY(rig.open());
        QVERIFY(!ui->checkBox_parallel_mode->isChecked());
    }

    void parallel_mode_as_the_user_sees_it()
    {
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        // the start state: parallel mode on, its list on its one choice
        QVERIFY(ui->checkBox_parallel_mode->isChecked());
        // The start state has the parallel pages with their single "RS485+RS232" choice, before
        // any read or file.
        QCOMPARE(ui->stackedWidget_interfaces_server->currentWidget(), ui->page_parallel_7);
        QCOMPARE(ui->stackedWidget_csd_interfaces->currentWidget(), ui->page_parallel_csd);
        QCOMPARE(ui->comboBox_csd_interface_2->currentText(), QString("RS485+RS232"));
        QCOMPARE(ui->comboBox_server_interface_all_2->currentText(), QString("RS485+RS232"));

        // Turning parallel mode off swaps both stacked widgets to the single-port pages, and the
        // server widget is then at index 0.
        ui->checkBox_parallel_mode->click();
        QCOMPARE(ui->stackedWidget_interfaces_server->currentWidget(), ui->page_nonparallel_7);
        QCOMPARE(ui->stackedWidget_csd_interfaces->currentWidget(), ui->page_nonparallel_csd);
        QCOMPARE(ui->stackedWidget_interfaces_server->currentIndex(), 0);

        // the single-port list names what is saved; the parallel list keeps
        // its one choice whatever is chosen here
        for (int index : {1, 0}) {
            // The index goes to 1 and then to 0, so the single-port list ends on 0, which is
            // checked after the switch back on.
            ui->comboBox_csd_interface->setCurrentIndex(index);
            QCOMPARE(ui->comboBox_csd_interface_2->currentIndex(), 0);
            QCOMPARE(section_rig::records(rig.save()).value("csd_intf"), QString::number(index));
        }
        // With parallel mode back on the saved csd_intf is "2", whatever the single-port list
        // holds.
        ui->checkBox_parallel_mode->click();
        QCOMPARE(ui->stackedWidget_interfaces_server->currentWidget(), ui->page_parallel_7);
        QCOMPARE(ui->stackedWidget_csd_interfaces->currentWidget(), ui->page_parallel_csd);
        QCOMPARE(section_rig::records(rig.save()).value("csd_intf"), QString("2"));
        QCOMPARE(ui->comboBox_csd_interface->currentIndex(), 0);

        // a value the parallel list does not offer: it shows no item and the
        // value stays; the single-port list shows it where it offers it
        QVERIFY(rig.write_file(section_rig::framed_file({"at$port_mode=0", "at$csd_intf=1"})));
        // The file turns on parallel mode and gives csd_intf 1, which the parallel list does not
        // offer.
        QVERIFY(rig.open());
        QCOMPARE(ui->stackedWidget_csd_interfaces->currentIndex(), 1);
        QCOMPARE(ui->comboBox_csd_interface_2->currentIndex(), -1);
        QCOMPARE(ui->comboBox_csd_interface->currentText(), QString("RS232"));
        // The kept value is saved as it came, not replaced by the parallel list's single choice.
        QCOMPARE(section_rig::records(rig.save()).value("csd_intf"), QString("1"));
    }

    void interface_lists_show_what_is_sent_data()
    {
        QTest::addColumn<bool>("parallel");
        QTest::newRow("parallel mode") << true;
        QTest::newRow("single ports") << false;
    }

    // The four interface lists after the start, a read, a file and a
    // language switch: none stands on an item its mode excludes, and the
    // modem and the file get the interface each page shows.
    void interface_lists_show_what_is_sent()
    {
        // Each row runs the whole check sequence once in its own mode.
        QFETCH(bool, parallel);
        section_rig rig;
        {
            // Copies the English and Russian catalogues found in the built application's folder
            // into the rig's folder before connect; the language switches at the end of this slot
            // run after that.
            const QString built = qEnvironmentVariable("TERVAN_BUILD_APP_DIR");
            const catalogue_scan scan = scan_catalogues(built);
            for (const QString &name : {scan.en_name, scan.ru_name})
                QFile::copy(built + '/' + name, rig.folder->path('/' + name));
        }
        QVERIFY(rig.connect());
        auto *ui = rig.w->ui;
        // Checks the mode, then that no interface list stands on a disabled or absent item, then
        // that the write and the save carry the interface the visible page names.
        const auto check = [&](const char *when) {
            QVERIFY2(ui->checkBox_parallel_mode->isChecked() == parallel, when);
            for (QComboBox *list : {ui->comboBox_csd_interface, ui->comboBox_csd_interface_2,
                                    ui->comboBox_server_interface_all, ui->comboBox_server_interface_all_2}) {
                const int at = list->currentIndex();
                // An index of -1 fails as well, so a list showing nothing counts as a failure
                // here.
                const bool offered = at >= 0
                    && list->model()->flags(list->model()->index(at, 0)).testFlag(Qt::ItemIsEnabled);
                QVERIFY2(offered, qPrintable(QStringLiteral("%1: %2 at %3").arg(when, list->objectName()).arg(at)));
            }
            // the interface a shown list names, as the single-port list numbers them
            const auto shown = [&](QComboBox *single, QComboBox *both) {
                // Looks up the text of whichever list is shown in the single-port list. In
                // parallel mode "RS485+RS232" gives the value the saves in
                // parallel_mode_as_the_user_sees_it expect, "2".
                return QString::number(single->findText((parallel ? both : single)->currentText()));
            };
            const QString csd = shown(ui->comboBox_csd_interface, ui->comboBox_csd_interface_2);
            const QString server = shown(ui->comboBox_server_interface_all, ui->comboBox_server_interface_all_2);
            // The write to the modem and the save to a file each have to give the same csd_intf.
            const auto sent = rig.write();
            QVERIFY2(sent.value("csd_intf") == csd, when);
            QVERIFY2(sent.value("srv_intf0") == server, when);
            QVERIFY2(section_rig::records(rig.save()).value("csd_intf") == csd, when);
        };

        // Sets the switch without a click before the first check, so "start" tests the row's own
        // mode.
        set_on(ui->checkBox_parallel_mode, parallel);
        check("start");

        // what a modem in that mode holds
        const QByteArray interface = parallel ? "2" : "1";
        rig.sim->set_value("port_mode", parallel ? "0" : "1");
        rig.sim->set_value("csd_intf", interface);
        rig.sim->set_value("srv_intf0", interface);
        QVERIFY(rig.read());
        check("read");
        // Reading and then writing back leaves the modem's interface values as they were.
        QCOMPARE(rig.sim->value("csd_intf"), interface);
        QCOMPARE(rig.sim->value("srv_intf0"), interface);

        // In single-port mode the file carries csd_intf 0, not the modem's 1, so the file check
        // sees a different item from the read.
        QVERIFY(rig.write_file(section_rig::framed_file(
            {parallel ? "at$port_mode=0" : "at$port_mode=1", parallel ? "at$csd_intf=2" : "at$csd_intf=0"})));
        QVERIFY(rig.open());
        check("file");

        // Each language switch has to leave all four lists on offered items and keep what is sent
        // the same.
        rig.w->on_pushButton_change_language_clicked();
        check("language switch");
        rig.w->on_pushButton_change_language_clicked();
        check("second language switch");
    }

    void csd_interface_sent_as_shown()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        auto *ui = rig.w->ui;
        // Switches CSD on so that the write sends its interface.
        set_on(ui->checkBox_csd_enable, true);
        QVERIFY(ui->checkBox_parallel_mode->isChecked());
        ui->comboBox_csd_interface_2->setCurrentIndex(0);  // "RS485+RS232"
        const auto sent = rig.write();
        // Index 0 of the parallel list is sent as "2", together with port_mode "0" for parallel
        // mode.
        QCOMPARE(sent.value("csd_intf"), QString("2"));
        QCOMPARE(sent.value("port_mode"), QString("0"));
    }

    void change_mark_follows_edits()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        QVERIFY(rig.read());
        // The snapshot is taken after the read, so the mark compares against the modem's values.
        rig.take_snapshot();
        QVERIFY(!rig.marked());
        auto *ui = rig.w->ui;
        // Edits to lists and buttons only mark after check_settings_changed runs, so each step
        // calls it before asking for the mark.
        const auto check = [&rig] {
            rig.w->check_settings_changed();
            return rig.marked();
        };
        // Index 3 differs from the read value and marks; going back to 5 clears the mark, so 5 is
        // the value the snapshot holds.
        ui->comboBox_baud_rate_485->setCurrentIndex(3);
        QVERIFY(check());
        ui->comboBox_baud_rate_485->setCurrentIndex(5);
        QVERIFY(!check());
        ui->comboBox_flow_232->setCurrentIndex(1);
        QVERIFY(check());
        ui->comboBox_flow_232->setCurrentIndex(0);
        QVERIFY(!check());
        // A second click brings the line back to its read state and clears the mark.
        ui->checkBox_ring_232->click();
        QVERIFY(check());
        ui->checkBox_ring_232->click();
        QVERIFY(!check());
        // the parallel-mode switch marks by itself
        ui->checkBox_parallel_mode->click();
        QVERIFY(rig.marked());
        ui->checkBox_parallel_mode->click();
        QVERIFY(!rig.marked());
        // the time fields have no item
        ui->lineEdit_cap_time_232->setValue(ui->lineEdit_cap_time_232->value() + 7);
        QVERIFY(!check());
    }
};

// Builds the application object and runs every private slot of tst_com_ports, with the data rows
// where a slot has them.
QTEST_MAIN(tst_com_ports)
#include "tst_com_ports.moc"
