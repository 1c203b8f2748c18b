// The CSD, watchdog and SMS sections end to end: the simulated modem, a
// settings file, the appliers' odd values, the enabling rules and the mark.
#include "section_rig.h"
#include "form_values.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

namespace {

// A form far from the factory values of every key of the three sections.
form_values filled(MainWindow &w)
{
    auto *ui = w.ui;
    form_values v;
    // Each call pairs a widget with a value and returns the same object, so one chain builds the
    // whole list; group index 13 later goes out as csd_set "14" and the SMS marks true, false,
    // true as sms_set "1,0,1".
    v(ui->checkBox_csd_enable, true)(ui->checkBox_phone_number_any, false)
        (ui->comboBox_phone_number_csd, 13)(ui->comboBox_csd_protocol_type, 7)
        // "RS485+RS232": the parallel mode's one interface
        (ui->checkBox_parallel_mode, true)(ui->comboBox_csd_interface_2, 0)(ui->lineEdit_wdt_interval, 100)
        (ui->comboBox_phone_group_reboot, 9)(ui->checkBox_sms_add_time, true)
        (ui->checkBox_add_sms_counter, false)(ui->checkBox_add_extention_for_gpio, true)
        (ui->lineEdit_sms_resending_timeout, 42)
        (ui->lineEdit_sms_text, QString::fromUtf8("Котёл %1 ok"));
    return v;
}

// Each helper rebuilds the list from the window it is given, because the list is made of that
// window's own widgets.
void fill(MainWindow &w) { filled(w).apply(); }
void compare_with_filled(MainWindow &w) { QVERIFY_FORM_VALUES(filled(w)); }

} // namespace

// Each slot builds its own section_rig, except the rows of appliers_odd_values, which share
// file_rig so the whole table runs against one window.
class tst_csd_sms_watchdog : public QObject
{
    Q_OBJECT

    std::unique_ptr<section_rig> file_rig;

private slots:
    // Registers the resource collection named images once, before any rig builds a window.
    void initTestCase() { Q_INIT_RESOURCE(images); }
    // Releases the window shared by appliers_odd_values, which that table's first row creates on
    // demand.
    void cleanupTestCase() { file_rig.reset(); }

    void round_trip_through_the_modem()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        fill(*rig.w);
        const auto sequence = rig.write_sequence();
        const QMap<QString, QString> sent = section_rig::as_map(sequence);
        // With CSD on and any caller off, csd_set carries the group counted from 1, so index 13
        // goes out as 14.
        QCOMPARE(sent.value("csd_set"), QString("14"));
        QCOMPARE(sent.value("csd_ptcl"), QString("7"));
        // In parallel mode the interface comes from the second list, whose index 0 goes out as 2.
        QCOMPARE(sent.value("csd_intf"), QString("2"));
        QCOMPARE(sent.value("wdt_intv"), QString("100"));
        QCOMPARE(sent.value("wdt_call"), QString("9"));
        // The three marks go out in the order add time, add counter, GPIO extension, each as 1 or
        // 0.
        QCOMPARE(sent.value("sms_set"), QString("1,0,1"));
        QCOMPARE(sent.value("sms_attp"), QString("42"));
        // Each UTF-16 code unit of the text goes out as four uppercase hex digits, so the space
        // becomes 0020 and the Cyrillic К becomes 041A.
        QCOMPARE(sent.value("sms_text"), QString("041A043E04420451043B0020002500310020006F006B"));
        // a fresh form shows the counter "0": the write resets it
        QVERIFY(sent.contains("sms_count"));
        QVERIFY(sent.value("sms_count").isEmpty());
        // The password switch is off on a fresh form, so sms_pwd stays out of the write.
        QVERIFY(!sent.contains("sms_pwd"));
        // the groups' order
        const QStringList keys = section_rig::keys_of(sequence);
        const QStringList order{"csd_set", "csd_ptcl", "csd_intf", "wdt_intv", "wdt_call",
                                "sms_set", "sms_attp", "sms_text", "sms_count"};
        // Starting at -1 makes a missing key fail as well, since indexOf then returns -1 and -1 is
        // not above -1.
        int last = -1;
        for (const QString &k : order) {
            const int at = keys.indexOf(k);
            QVERIFY2(at > last, qPrintable(k));
            last = at;
        }
        // The empty sms_count write left the simulated modem holding "0".
        QCOMPARE(QString::fromUtf8(rig.sim->value("sms_count")), QString("0"));

        // A new counter on the modem, then a fresh connection and read, shows that the written
        // form comes back intact and that the counter follows the modem.
        rig.sim->set_value("sms_count", "17");
        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        compare_with_filled(*rig.w);
        QCOMPARE(rig.w->ui->lineEdit_sms_counter_value->text(), QString("17"));
        // after a read of "17" no reset goes out
        QVERIFY(!rig.write().contains("sms_count"));
    }

    void csd_set_rules_data()
    {
        QTest::addColumn<bool>("csd");
        QTest::addColumn<bool>("any");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("value");
        // CSD off gives 0 whatever the rest shows; on with any caller gives 15; otherwise the
        // group index plus one.
        QTest::newRow("off, any on") << false << true << 5 << "0";
        QTest::newRow("off, any off") << false << false << 5 << "0";
        QTest::newRow("on, any on") << true << true << 5 << "15";
        QTest::newRow("on, group 1") << true << false << 0 << "1";
        QTest::newRow("on, group 14") << true << false << 13 << "14";
    }
    void csd_set_rules()
    {
        QFETCH(bool, csd);
        QFETCH(bool, any);
        QFETCH(int, group);
        QFETCH(QString, value);
        section_rig rig;
        QVERIFY(rig.connect());
        // The any-caller switch is disabled while CSD is off (see enabling_rules_follow_clicks),
        // so CSD goes on before the other two are set and takes the row's state last.
        set_on(rig.w->ui->checkBox_csd_enable, true);
        set_on(rig.w->ui->checkBox_phone_number_any, any);
        rig.w->ui->comboBox_phone_number_csd->setCurrentIndex(group);
        set_on(rig.w->ui->checkBox_csd_enable, csd);
        QCOMPARE(rig.write().value("csd_set"), value);
        // The saved file must carry the same csd_set as the modem write.
        QCOMPARE(section_rig::records(rig.save()).value("csd_set"), value);
    }

    // CSD on with "any caller" on is 15 whatever the group list shows, also
    // after an empty value left the list knowing nothing; a group chosen
    // afterwards is its own number. From a fresh window (CSD on, any
    // caller on: the empty value leaves them, and 15 is what they show),
    // over a read of group 3 and over a read of CSD off, the empty value
    // from the modem and from a file without the record, then what follows
    // from the modem, a file or by hand.
    void csd_set_after_an_empty_value_data()
    {
        // Three starts times two sources give six rows, and every row then runs all six
        // follow-ups.
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("empty_from_modem");
        for (const char *start : {"fresh", "group 3", "CSD off"})
            for (bool modem : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, empty from %2")
                                             .arg(QLatin1String(start), QLatin1String(modem ? "the modem" : "a file"))))
                    << QString(QLatin1String(start)) << modem;
    }
    void csd_set_after_an_empty_value()
    {
        QFETCH(QString, start);
        QFETCH(bool, empty_from_modem);
        // what follows the empty value, and what then goes out
        const QList<QPair<QString, QString>> follow_ups{{"read 15", "15"}, {"open 15", "15"}, {"any by hand", "15"},
                                                       {"read 7", "7"},   {"open 7", "7"},   {"group by hand", "9"}};
        // Each follow-up gets a fresh rig, so nothing carries over; 15 is expected wherever any
        // caller ends on, 7 after a read or file of 7, and 9 for group index 8 chosen by hand.
        for (const auto &follow_up : follow_ups) {
            const QString &then = follow_up.first;
            const QString &value = follow_up.second;
            // Names the follow-up in failure messages, since all six run inside one data row.
            const QByteArray where = then.toLatin1();
            section_rig rig;
            QVERIFY(rig.connect());
            auto *ui = rig.w->ui;
            if (start != QLatin1String("fresh")) {
                // Group 3 arrives as "3", and CSD off as "0".
                rig.sim->set_value("csd_set", start == QLatin1String("group 3") ? "3" : "0");
                QVERIFY(rig.read());
                // "0" leaves any caller as it was (on)
                QCOMPARE(ui->checkBox_csd_enable->isChecked(), start == QLatin1String("group 3"));
                QCOMPARE(ui->checkBox_phone_number_any->isChecked(), start != QLatin1String("group 3"));
            } else {
                QVERIFY(ui->checkBox_csd_enable->isChecked());
                QVERIFY(ui->checkBox_phone_number_any->isChecked());
            }
            // The empty value comes either as an empty modem answer or from a file whose only
            // record is csd_ptcl, so csd_set is missing there.
            if (empty_from_modem) {
                rig.sim->set_value("csd_set", "");
                QVERIFY(rig.read());
            } else {
                QVERIFY(rig.write_file(section_rig::framed_file({"at$csd_ptcl=2"})));
                QVERIFY(rig.open());
            }
            // Either way the group list is left with no current item.
            QCOMPARE(ui->comboBox_phone_number_csd->currentIndex(), -1);
            // Nothing known goes out as nothing, but for the whole value
            // the two switches show.
            QCOMPARE(rig.write().value("csd_set"), start == QLatin1String("fresh") ? QString("15") : QString());

            if (then.startsWith(QLatin1String("read"))) {
                // mid(5) skips "read " or "open ", leaving "15" or "7".
                rig.sim->set_value("csd_set", then.mid(5).toLatin1());
                QVERIFY(rig.read());
            } else if (then.startsWith(QLatin1String("open"))) {
                QVERIFY(rig.write_file(section_rig::framed_file({"at$csd_set=" + then.mid(5)})));
                QVERIFY(rig.open());
            } else if (then.startsWith(QLatin1String("any"))) {
                set_on(ui->checkBox_csd_enable, true);
                set_on(ui->checkBox_phone_number_any, true);
            } else {
                set_on(ui->checkBox_csd_enable, true);
                set_on(ui->checkBox_phone_number_any, false);
                // Index 8 is group 9, the "9" this follow-up expects.
                ui->comboBox_phone_number_csd->setCurrentIndex(8);
            }
            // Every follow-up ends with CSD on, with any caller on only where 15 is expected, and
            // with the same value in the write and in a saved file.
            QVERIFY2(ui->checkBox_csd_enable->isChecked(), where);
            QVERIFY2(ui->checkBox_phone_number_any->isChecked() == (value == "15"), where);
            QVERIFY2(rig.write().value("csd_set") == value, where);
            QVERIFY2(section_rig::records(rig.save()).value("csd_set") == value, where);
        }
    }

    void counter_reset_only_at_exactly_zero_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("reset");
        // Only the exact text "0" asks for a reset; a second zero, a leading blank, an empty field
        // or another number keep sms_count out of the write.
        QTest::newRow("0") << "0" << true;
        QTest::newRow("00") << "00" << false;
        QTest::newRow("blank 0") << " 0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("17") << "17" << false;
    }
    void counter_reset_only_at_exactly_zero()
    {
        QFETCH(QString, counter);
        QFETCH(bool, reset);
        section_rig rig;
        QVERIFY(rig.connect());
        // The counter is set right after connecting, so the write alone decides whether sms_count
        // goes out.
        rig.w->ui->lineEdit_sms_counter_value->setText(counter);
        QCOMPARE(rig.write().contains("sms_count"), reset);
    }

    void reset_button_sets_the_counter_to_zero()
    {
        section_rig rig;
        // No modem is needed: the button only sets the field, and a later write of that "0" is
        // what sends the reset.
        rig.offline();
        rig.w->ui->lineEdit_sms_counter_value->setText("17");
        rig.w->ui->pushButton_reset_sms_counter_value->click();
        QCOMPARE(rig.w->ui->lineEdit_sms_counter_value->text(), QString("0"));
    }

    void sms_password_only_while_its_switch_is_on()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        auto *ui = rig.w->ui;
        // With the switch off the password is neither sent nor cleared.
        ui->lineEdit_sms_password->setText("905517");
        QVERIFY(!ui->checkBox_sms_password_change->isChecked());
        QVERIFY(!rig.write().contains("sms_pwd"));
        QCOMPARE(ui->lineEdit_sms_password->text(), QString("905517"));

        // Switching on enables the field; the write then sends the password, clears it, turns the
        // switch off and disables the field again.
        ui->checkBox_sms_password_change->click();
        QVERIFY(ui->lineEdit_sms_password->isEnabled());
        const auto sequence = rig.write_sequence();
        const QMap<QString, QString> sent = section_rig::as_map(sequence);
        QCOMPARE(sent.value("sms_pwd"), QString("905517"));
        QVERIFY(ui->lineEdit_sms_password->text().isEmpty());
        QVERIFY(!ui->checkBox_sms_password_change->isChecked());
        QVERIFY(!ui->lineEdit_sms_password->isEnabled());
        // the log shows it masked
        for (const QString &line : ui->textEdit_logs->toPlainText().split('\n'))
            QVERIFY2(!line.contains("905517"), qPrintable(line));
        // never in a file
        ui->checkBox_sms_password_change->click();
        // Even with the switch on and a new password typed, the saved file holds neither the
        // password nor its key.
        ui->lineEdit_sms_password->setText("481526");
        const QString file = rig.save();
        QVERIFY(!file.contains("481526"));
        QVERIFY(!file.contains("sms_pwd"));
    }

    void round_trip_through_a_file()
    {
        section_rig rig;
        rig.offline();
        fill(*rig.w);
        rig.w->ui->lineEdit_sms_counter_value->setText("17");
        const QString text = rig.save();
        // Each record is the command's length as four decimal digits, then the command, then
        // %%%OK^^^; at$csd_set=14 has 13 characters, so it starts with 0013.
        QVERIFY(text.contains("0013at$csd_set=14%%%OK^^^0013at$csd_ptcl=7%%%OK^^^0013at$csd_intf=2%%%OK^^^"));
        QVERIFY(text.contains("0015at$wdt_intv=100%%%OK^^^0013at$wdt_call=9%%%OK^^^"));
        QVERIFY(text.contains("0016at$sms_set=1,0,1%%%OK^^^0014at$sms_attp=42%%%OK^^^"));
        // Unlike the modem write, the file keeps the counter's actual value, 17.
        QVERIFY(text.contains("0015at$sms_count=17%%%OK^^^"));

        rig.offline();
        // A counter of 3 before the open shows whether the file's 17 replaces it.
        rig.w->ui->lineEdit_sms_counter_value->setText("3");
        QVERIFY(rig.open());
        compare_with_filled(*rig.w);
        // the counter is the modem's, not the file's
        QCOMPARE(rig.w->ui->lineEdit_sms_counter_value->text(), QString("3"));
    }

    void appliers_odd_values_data()
    {
        QTest::addColumn<QStringList>("commands");
        // A 1 or 0 is a switch, other numbers are an index or a value, and -1 is no current item;
        // for example "csd 1,2" gives 0,0,5,3,-1, so the preset CSD switches and group 6 stay and
        // only protocol index 3 comes from the file.
        QTest::addColumn<QString>("expect");  // csd,any,group,ptcl,intf | wdt,call | time,counter,gpio,attp
        // A file that lacks a record applies an empty value: numbers 0, every
        // SMS mark on; a list shows no item and keeps none (nothing goes out
        // for it), and CSD stays as it was. A CSD value that is not a number
        // changes nothing.
        QTest::newRow("no records") << QStringList{} << "0,0,-1,-1,-1|0,-1|1,1,1,0";
        QTest::newRow("sms_set empty") << QStringList{"at$sms_set="} << "0,0,-1,-1,-1|0,-1|1,1,1,0";
        QTest::newRow("sms_set 0,1,0") << QStringList{"at$sms_set=0,1,0"} << "0,0,-1,-1,-1|0,-1|0,1,0,0";
        QTest::newRow("sms_set short") << QStringList{"at$sms_set=0"} << "0,0,-1,-1,-1|0,-1|0,1,1,0";
        // 2 counts as on, and a short list sets only the marks it has, the rest taking the empty
        // value's on.
        QTest::newRow("sms_set 2,0,0") << QStringList{"at$sms_set=2,0,0"} << "0,0,-1,-1,-1|0,-1|1,0,0,0";
        // no value of the key: the marks stay as they were (off, on, off)
        QTest::newRow("sms_set x") << QStringList{"at$sms_set=x,0,0"} << "0,0,-1,-1,-1|0,-1|0,1,0,0";
        QTest::newRow("sms_set four") << QStringList{"at$sms_set=1,1,1,1"} << "0,0,-1,-1,-1|0,-1|0,1,0,0";
        // Numbers above range are clamped to the widget's top, 255 for the resend timeout and 125
        // for the interval, and blanks around a number are ignored.
        QTest::newRow("attp above 255") << QStringList{"at$sms_attp=300"} << "0,0,-1,-1,-1|0,-1|1,1,1,255";
        QTest::newRow("wdt above 125") << QStringList{"at$wdt_intv=200"} << "0,0,-1,-1,-1|125,-1|1,1,1,0";
        QTest::newRow("wdt blank 24") << QStringList{"at$wdt_intv= 24 "} << "0,0,-1,-1,-1|24,-1|1,1,1,0";
        // 15 turns CSD and any caller on but keeps the group; 0 turns CSD off and keeps the rest;
        // 20 turns CSD on with no group; 1 and " 3" pick indexes 0 and 2; a wdt_call of 99 leaves
        // no item.
        QTest::newRow("csd 15") << QStringList{"at$csd_set=15", "at$csd_ptcl=3"} << "1,1,5,3,-1|0,-1|1,1,1,0";
        QTest::newRow("csd 0") << QStringList{"at$csd_set=0", "at$csd_intf=1"} << "0,0,5,-1,1|0,-1|1,1,1,0";
        QTest::newRow("csd 20") << QStringList{"at$csd_set=20"} << "1,0,-1,-1,-1|0,-1|1,1,1,0";
        QTest::newRow("csd 1") << QStringList{"at$csd_set=1", "at$wdt_call=99"} << "1,0,0,-1,-1|0,-1|1,1,1,0";
        QTest::newRow("csd 1,2") << QStringList{"at$csd_set=1,2", "at$csd_ptcl=3"} << "0,0,5,3,-1|0,-1|1,1,1,0";
        QTest::newRow("csd blank 3") << QStringList{"at$csd_set= 3"} << "1,0,2,-1,-1|0,-1|1,1,1,0";
    }
    void appliers_odd_values()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, expect);
        // one window for the whole table: each row sets what it looks at
        if (!file_rig) {
            // The first row creates the shared window offline and later rows reuse it, so each row
            // presets the fields it checks.
            file_rig = std::make_unique<section_rig>();
            file_rig->offline();
        }
        section_rig &rig = *file_rig;
        auto *ui = rig.w->ui;
        // CSD off, any caller off, group 6: what an applier leaves alone
        // stays visible
        set_on(ui->checkBox_csd_enable, true);
        set_on(ui->checkBox_phone_number_any, false);
        set_on(ui->checkBox_csd_enable, false);
        ui->comboBox_phone_number_csd->setCurrentIndex(5);
        set_on(ui->checkBox_sms_add_time, false);
        set_on(ui->checkBox_add_sms_counter, true);
        set_on(ui->checkBox_add_extention_for_gpio, false);
        // framed_file turns the row's commands into a settings file, which open applies to the
        // window.
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        QVERIFY(rig.open());
        // The expectation splits on | into CSD, watchdog and SMS groups, and each group splits on
        // commas.
        const QStringList parts = expect.split('|');
        const QStringList csd = parts[0].split(',');
        QCOMPARE(ui->checkBox_csd_enable->isChecked(), csd[0] == "1");
        QCOMPARE(ui->checkBox_phone_number_any->isChecked(), csd[1] == "1");
        QCOMPARE(ui->comboBox_phone_number_csd->currentIndex(), csd[2].toInt());
        QCOMPARE(ui->comboBox_csd_protocol_type->currentIndex(), csd[3].toInt());
        QCOMPARE(ui->comboBox_csd_interface->currentIndex(), csd[4].toInt());
        const QStringList wdt = parts[1].split(',');
        QCOMPARE(ui->lineEdit_wdt_interval->value(), wdt[0].toInt());
        QCOMPARE(ui->comboBox_phone_group_reboot->currentIndex(), wdt[1].toInt());
        const QStringList sms = parts[2].split(',');
        QCOMPARE(ui->checkBox_sms_add_time->isChecked(), sms[0] == "1");
        QCOMPARE(ui->checkBox_add_sms_counter->isChecked(), sms[1] == "1");
        QCOMPARE(ui->checkBox_add_extention_for_gpio->isChecked(), sms[2] == "1");
        QCOMPARE(ui->lineEdit_sms_resending_timeout->value(), sms[3].toInt());
    }

    void unanswered_keys_leave_the_form()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        fill(*rig.w);
        // The simulator answers these three keys with an error.
        rig.sim->options().faults.insert("csd_set", kvl_fault::error);
        rig.sim->options().faults.insert("wdt_intv", kvl_fault::error);
        rig.sim->options().faults.insert("sms_set", kvl_fault::error);
        // The read reports failure, yet the keys that were answered still reach the form.
        QVERIFY(!rig.read());
        auto *ui = rig.w->ui;
        // The keys that failed keep their filled values: CSD on with group index 13, an interval
        // of 100 and the counter mark off.
        QVERIFY(ui->checkBox_csd_enable->isChecked());
        QCOMPARE(ui->comboBox_phone_number_csd->currentIndex(), 13);
        QCOMPARE(ui->lineEdit_wdt_interval->value(), 100);
        QVERIFY(!ui->checkBox_add_sms_counter->isChecked());
        // the others come from the modem
        QCOMPARE(ui->comboBox_csd_protocol_type->currentIndex(), 0);
        QCOMPARE(ui->lineEdit_sms_resending_timeout->value(), 100);
    }

    void enabling_rules_follow_clicks()
    {
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        // Reads the group list's enabled state afresh at each call.
        const auto group_enabled = [ui] { return ui->comboBox_phone_number_csd->isEnabled(); };
        // The group list is enabled with CSD on and any caller off.
        set_on(ui->checkBox_csd_enable, true);
        set_on(ui->checkBox_phone_number_any, false);
        QVERIFY(group_enabled());
        QVERIFY(ui->stackedWidget_csd_interfaces->isEnabled());
        ui->checkBox_phone_number_any->click();
        QVERIFY(!group_enabled());
        QVERIFY(!ui->label_phone_number_csd->isEnabled());
        // Turning CSD off disables the whole section, the any-caller switch included.
        ui->checkBox_csd_enable->click();
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->comboBox_phone_number_csd, ui->comboBox_csd_protocol_type, ui->comboBox_csd_interface,
                 ui->checkBox_phone_number_any, ui->stackedWidget_csd_interfaces})
            QVERIFY(!widget->isEnabled());
        // Back on, the group stays disabled because any caller is still on, while the protocol
        // list is enabled again.
        ui->checkBox_csd_enable->click();
        QVERIFY(!group_enabled());
        QVERIFY(ui->comboBox_csd_protocol_type->isEnabled());
        ui->checkBox_phone_number_any->click();
        QVERIFY(group_enabled());
    }

    void change_mark_follows_edits()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        // The snapshot follows a read, so the mark measures edits against the modem's values.
        QVERIFY(rig.read());
        rig.take_snapshot();
        QVERIFY(!rig.marked());
        auto *ui = rig.w->ui;
        ui->lineEdit_sms_text->setText("x");
        rig.w->check_settings_changed();
        QVERIFY(rig.marked());
        // Clearing the text drops the mark again: the check compares with the snapshot, not with
        // earlier edits.
        ui->lineEdit_sms_text->clear();
        rig.w->check_settings_changed();
        QVERIFY(!rig.marked());
        // CSD off: its lists do not count
        QVERIFY(!ui->checkBox_csd_enable->isChecked());
        // While CSD is off, a protocol change leaves the mark off.
        ui->comboBox_csd_protocol_type->setCurrentIndex(4);
        rig.w->check_settings_changed();
        QVERIFY(!rig.marked());
        // A click on the CSD switch updates the mark without a check_settings_changed call;
        // switching back off clears it, and the changed protocol is again ignored.
        ui->checkBox_csd_enable->click();
        QVERIFY(rig.marked());
        ui->checkBox_csd_enable->click();
        QVERIFY(!rig.marked());
        // the SMS password counts only while its switch is on
        ui->lineEdit_sms_password->setText("1");
        rig.w->check_settings_changed();
        QVERIFY(!rig.marked());
        ui->checkBox_sms_password_change->click();
        QVERIFY(rig.marked());
        // The interval bump keeps the form changed after the password switch goes off; undoing it
        // clears the mark, so the password no longer counts.
        ui->lineEdit_wdt_interval->setValue(ui->lineEdit_wdt_interval->value() + 1);
        ui->checkBox_sms_password_change->click();
        rig.w->check_settings_changed();
        QVERIFY(rig.marked());
        ui->lineEdit_wdt_interval->setValue(ui->lineEdit_wdt_interval->value() - 1);
        rig.w->check_settings_changed();
        QVERIFY(!rig.marked());
    }
};

// Supplies main, which builds the application object and runs this class's slots in order,
// initTestCase first and cleanupTestCase last.
QTEST_MAIN(tst_csd_sms_watchdog)
#include "tst_csd_sms_watchdog.moc"
