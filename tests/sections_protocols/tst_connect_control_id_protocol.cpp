// The connection-control and ID-protocol sections end to end: the simulated
// modem, a settings file, the appliers' odd values, the enabling rules, the
// raw-text guards and the mark.
#include "section_rig.h"
#include "form_values.h"
#include "snapshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

namespace {

// Every key of the two sections away from its factory value. Answers are
// read byte for byte, so the text that goes through the modem is ASCII.
const QString ascii_id = QStringLiteral("ID @01 boiler");
// Non-ASCII ID text, used only in the file round trip, where records are text rather than modem
// answers.
const QString utf8_id = QString::fromUtf8("ID @01 Котёл");

// Builds one list of widget values that both applies the values to the form and checks them later,
// so writing and reading are compared against the same data. Host 2 is left unmonitored with an
// empty host, keep-alive is set to 59:59, and the SMS group sits at combo index 13.
form_values filled(MainWindow &w, const QString &id_text)
{
    auto *ui = w.ui;
    form_values v;
    v(ui->checkBox_ping_ipp1, true)(ui->checkBox_ping_ipp2, false)
        (ui->lineEdit_ping_ip1, "monitor.example.net:8080")(ui->lineEdit_ping_ip2, "")
        (ui->spinBox_connect_check_interval, 17)(ui->spinBox_connect_attempt_interval, 200)
        (ui->checkBox_disconnect_interval_send_sms, true)
        (ui->comboBox_phone_disconnect_interval_send_sms, 13)
        (ui->spinBox_disconnect_interval_send_sms, 45)
        (ui->lineEdit_zelvo_protocol_password, "s3cr3t-Pw")
        (ui->checkBox_enable_id_protocol, true)(ui->checkBox_wait_server_msg, true)
        (ui->radioButton_id_server_custom_string, true)(ui->radioButton_wait_server_msg_first_id, true)
        (ui->lineEdit_id_protocol, id_text)(ui->lineEdit_id_server_string, "HELLO, modem")
        (ui->checkBox_enable_keep_alive, true)
        (ui->spinBox_period_send_keep_alive_mm, 59)(ui->spinBox_period_send_keep_alive_ss, 59)
        (ui->lineEdit_keep_alive_text, "ping $01");
    return v;
}

void fill(MainWindow &w, const QString &id_text) { filled(w, id_text).apply(); }

// Checks the values and the enabled states they imply. Host 1 is monitored and host 2 is not. The
// server string is enabled because waiting and the custom string are both chosen. Keep-alive is
// on.
void compare_with_filled(MainWindow &w, const QString &id_text)
{
    auto *ui = w.ui;
    QVERIFY_FORM_VALUES(filled(w, id_text));
    QVERIFY(ui->lineEdit_ping_ip1->isEnabled());
    QVERIFY(!ui->lineEdit_ping_ip2->isEnabled());
    QVERIFY(ui->lineEdit_id_server_string->isEnabled());
    QVERIFY(ui->lineEdit_keep_alive_text->isEnabled());
}

// One framed record of a settings file.
QString rec(const QString &command)
{
    // Frames a command as its length in four zero-padded digits, then the command, then the
    // terminator. For example, "at$err_atp=200" has 14 characters and becomes
    // "0014at$err_atp=200%%%OK^^^". rightJustified does not truncate here, so a command of 10000
    // or more characters gets a longer prefix.
    return QString::number(command.size()).rightJustified(4, '0') + command + "%%%OK^^^";
}

// The log pane as plain text, searched for expected messages and for leaked passwords.
QString log_text(MainWindow &w) { return w.ui->textEdit_logs->toPlainText(); }

} // namespace

class tst_connect_control_id_protocol : public QObject
{
    Q_OBJECT

private slots:
    // Registers the images resource once, before any test builds a window.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    // Fills both sections and writes them to the simulated modem. It then reconnects and reads
    // them back.
    void round_trip_through_the_modem()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        fill(*rig.w, ascii_id);
        // write_sequence returns the commands that were sent, and as_map turns them into
        // key-to-value pairs.
        const auto sequence = rig.write_sequence();
        const auto sent = section_rig::as_map(sequence);
        QCOMPARE(sent.value("ping_set1"), QString("1"));
        QCOMPARE(sent.value("ping_set2"), QString("0"));
        QCOMPARE(sent.value("ping_ipp1"), QString("monitor.example.net:8080,0"));
        // an empty host still goes out, with its ",0"
        QCOMPARE(sent.value("ping_ipp2"), QString(",0"));
        // Combo index 13 goes out as group 14, followed by the interval.
        QCOMPARE(sent.value("err_sms"), QString("14,45"));
        QCOMPARE(sent.value("err_atp"), QString("200"));
        QCOMPARE(sent.value("err_check"), QString("17"));
        QCOMPARE(sent.value("zelvo_pwd"), QString("s3cr3t-Pw"));
        // Four fields: ID protocol on, waiting for the server, custom string, ID sent first.
        QCOMPARE(sent.value("id_set"), QString("1,1,1,1"));
        QCOMPARE(sent.value("id_text1"), ascii_id);
        QCOMPARE(sent.value("id_text2"), QString("HELLO, modem"));
        // The 59:59 keep-alive period goes out in seconds: 59 * 60 + 59 = 3599.
        QCOMPARE(sent.value("id_intv"), QString("3599"));
        QCOMPARE(sent.value("id_keep"), QString("ping $01"));
        QVERIFY(!sent.contains("zelvo_start"));
        QVERIFY(!sent.contains("zelvo_login"));
        const QStringList keys = section_rig::keys_of(sequence);
        const QStringList order{"ping_set1", "ping_set2", "ping_ipp1", "ping_ipp2", "err_sms", "err_atp",
                                "err_check", "zelvo_pwd", "id_set", "id_text1", "id_text2", "id_intv", "id_keep"};
        // Each key must sit after the one before it. A missing key gives -1 and so fails, since
        // last is never below -1.
        int last = -1;
        for (const QString &k : order) {
            const int at = keys.indexOf(k);
            QVERIFY2(at > last, qPrintable(k));
            last = at;
        }
        // the protocol password never shows in the log
        QVERIFY(!log_text(*rig.w).contains("s3cr3t-Pw"));

        // The simulated modem keeps the written values, so reading them after a reconnect must
        // rebuild the same form. The password must stay out of the log while reading, too.
        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        compare_with_filled(*rig.w, ascii_id);
        QVERIFY(!log_text(*rig.w).contains("s3cr3t-Pw"));
    }

    // Saves both sections to a file while offline, then opens that file again.
    void round_trip_through_a_file()
    {
        section_rig rig;
        rig.offline();
        fill(*rig.w, utf8_id);
        // save returns the written file's text, which is a chain of framed records.
        const QString text = rig.save();
        // hosts without ",0"; the intervals in the query order
        QVERIFY(text.contains(rec("at$ping_set1=1") + rec("at$ping_set2=0") + rec("at$ping_ipp1=monitor.example.net:8080")
                              + rec("at$ping_ipp2=") + rec("at$err_check=17") + rec("at$err_atp=200")
                              + rec("at$err_sms=14,45")));
        QVERIFY(text.contains(rec("at$zelvo_pwd=s3cr3t-Pw") + rec("at$id_set=1,1,1,1")
                              + rec("at$id_text1=" + utf8_id) + rec("at$id_text2=HELLO, modem")
                              + rec("at$id_intv=3599") + rec("at$id_keep=ping $01")));
        // record_sequence parses the framed text back into commands so their order can be checked.
        const QStringList keys = section_rig::keys_of(section_rig::record_sequence(text));
        QVERIFY(keys.indexOf("err_sms") < keys.indexOf("zelvo_pwd"));
        QVERIFY(!keys.contains("zelvo_start"));
        QVERIFY(!keys.contains("zelvo_login"));

        // open reads the saved file back into the window, and the non-ASCII ID text must survive
        // the trip.
        rig.offline();
        QVERIFY(rig.open());
        compare_with_filled(*rig.w, utf8_id);
    }

    // Each row sets up part of the form offline, saves, and checks one record. err_sms holds the
    // group (or 0 when the switch is off) followed by the interval. id_intv is the keep-alive
    // period in seconds, or 0 when keep-alive is off.
    void record_values_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("sms off, interval 30") << "sms off" << "err_sms" << "0,30";
        QTest::newRow("sms off keeps its interval") << "sms off, interval 45" << "err_sms" << "0,45";
        // Combo index 0 is group 1. The interval 30 is the form's starting value, since only the
        // 45 row changes it.
        QTest::newRow("sms on, group 1") << "sms on" << "err_sms" << "1,30";
        QTest::newRow("keep-alive 10:00") << "keep-alive 10:00" << "id_intv" << "600";
        QTest::newRow("keep-alive 0:00") << "keep-alive 0:00" << "id_intv" << "0";
        QTest::newRow("keep-alive off") << "keep-alive off" << "id_intv" << "0";
        QTest::newRow("all off, any, server first") << "id all off" << "id_set" << "0,0,0,0";
        // With neither send-order button checked, the last field of id_set is left empty.
        QTest::newRow("neither send order") << "no send order" << "id_set" << "1,0,1,";
    }
    void record_values()
    {
        QFETCH(QString, setup);
        QFETCH(QString, key);
        QFETCH(QString, value);
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        if (setup.startsWith("sms")) {
            set_on(ui->checkBox_disconnect_interval_send_sms, setup == "sms on");
            ui->comboBox_phone_disconnect_interval_send_sms->setCurrentIndex(0);
            if (setup.endsWith("45"))
                ui->spinBox_disconnect_interval_send_sms->setValue(45);
        } else if (setup.startsWith("keep-alive")) {
            set_on(ui->checkBox_enable_keep_alive, setup != "keep-alive off");
            ui->spinBox_period_send_keep_alive_mm->setValue(setup.endsWith("10:00") ? 10 : 0);
            ui->spinBox_period_send_keep_alive_ss->setValue(0);
            // The period is changed only after keep-alive is switched off, and it still saves as
            // 0.
            if (setup == "keep-alive off")
                ui->spinBox_period_send_keep_alive_mm->setValue(12);
        } else if (setup == "id all off") {
            set_on(ui->checkBox_enable_id_protocol, false);
            set_on(ui->checkBox_wait_server_msg, false);
            // These checks confirm the starting radios, so the zeros in the expected record come
            // from them.
            QVERIFY(ui->radioButton_id_server_any_string->isChecked());
            QVERIFY(ui->radioButton_wait_server_msg_first_server_msg->isChecked());
        } else if (setup == "no send order") {
            set_on(ui->checkBox_enable_id_protocol, true);
            set_on(ui->checkBox_wait_server_msg, false);
            ui->radioButton_id_server_custom_string->setChecked(true);
            for (QRadioButton *b : {ui->radioButton_wait_server_msg_first_id,
                                    ui->radioButton_wait_server_msg_first_server_msg}) {
                // Auto-exclusive buttons cannot be unchecked with setChecked(false), so
                // exclusivity is turned off first to leave both buttons unchecked.
                b->setAutoExclusive(false);
                b->setChecked(false);
            }
        }
        // records maps each saved key to its value.
        QCOMPARE(section_rig::records(rig.save()).value(key), value);
    }

    // Each row opens a file with the listed commands over a known starting form, then checks three
    // sections. For err_sms, a first field of 0 means off, and a group n shows at combo index n-1.
    // Group 15 has no entry and shows index -1, and intervals above 255 are clamped. id_set treats
    // only "1" as on, reads missing fields as 0, and rejects malformed text. id_intv sets minutes
    // and seconds, clamping minutes at 59, while 0 or a non-number switches keep-alive off and
    // keeps the period.
    void appliers_odd_values_data()
    {
        QTest::addColumn<QStringList>("commands");
        // sms: switch,group index,interval | id: id,wait,custom,first id | keep-alive: on,mm,ss
        QTest::addColumn<QString>("expect");
        // Before each row: SMS off at group index 5 and interval 7, keep-alive
        // off at 12:34, ID protocol on, custom string, ID first.
        QTest::newRow("sms 0,30") << QStringList{"at$err_sms=0,30"} << "0,5,30|0,0,0,0|0,12,34";
        QTest::newRow("sms 3,45") << QStringList{"at$err_sms=3,45"} << "1,2,45|0,0,0,0|0,12,34";
        QTest::newRow("sms 3 alone") << QStringList{"at$err_sms=3"} << "1,2,0|0,0,0,0|0,12,34";
        QTest::newRow("sms 0 alone") << QStringList{"at$err_sms=0"} << "0,5,0|0,0,0,0|0,12,34";
        QTest::newRow("sms group 15") << QStringList{"at$err_sms=15,5"} << "1,-1,5|0,0,0,0|0,12,34";
        QTest::newRow("sms interval 300") << QStringList{"at$err_sms=2,300"} << "1,1,255|0,0,0,0|0,12,34";
        QTest::newRow("id 1,1,0,1") << QStringList{"at$id_set=1,1,0,1"} << "0,-1,7|1,1,0,1|0,12,34";
        QTest::newRow("id 1,0,1, (no send order)") << QStringList{"at$id_set=1,0,1,"} << "0,-1,7|1,0,1,0|0,12,34";
        QTest::newRow("id 1") << QStringList{"at$id_set=1"} << "0,-1,7|1,0,0,0|0,12,34";
        QTest::newRow("id 2,1,1,1") << QStringList{"at$id_set=2,1,1,1"} << "0,-1,7|0,1,1,1|0,12,34";
        QTest::newRow("id empty") << QStringList{"at$id_set="} << "0,-1,7|0,0,0,0|0,12,34";
        // No value of the key: the ID protocol stays as it was.
        QTest::newRow("id x") << QStringList{"at$id_set=x"} << "0,-1,7|1,1,1,1|0,12,34";
        QTest::newRow("id 1,0,x,0") << QStringList{"at$id_set=1,0,x,0"} << "0,-1,7|1,1,1,1|0,12,34";
        QTest::newRow("id five fields") << QStringList{"at$id_set=0,0,0,0,0"} << "0,-1,7|1,1,1,1|0,12,34";
        // Rows without an id_set record switch the ID protocol fully off, just as the empty value
        // does.
        QTest::newRow("intv 600") << QStringList{"at$id_intv=600"} << "0,-1,7|0,0,0,0|1,10,0";
        // 75 seconds is 1 minute 15.
        QTest::newRow("intv 75") << QStringList{"at$id_intv=75"} << "0,-1,7|0,0,0,0|1,1,15";
        QTest::newRow("intv 0 keeps the period") << QStringList{"at$id_intv=0"} << "0,-1,7|0,0,0,0|0,12,34";
        QTest::newRow("intv 3600") << QStringList{"at$id_intv=3600"} << "0,-1,7|0,0,0,0|1,59,0";
        // 7199 seconds is 119 minutes 59 seconds. The minutes clamp to 59 and the seconds stay.
        QTest::newRow("intv 7199") << QStringList{"at$id_intv=7199"} << "0,-1,7|0,0,0,0|1,59,59";
        QTest::newRow("intv not a number") << QStringList{"at$id_intv=ten"} << "0,-1,7|0,0,0,0|0,12,34";
    }
    // Sets the starting state that the data rows assume. The radios are clicked rather than set,
    // which also emits their clicked signals.
    void appliers_odd_values()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, expect);
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        set_on(ui->checkBox_disconnect_interval_send_sms, false);
        ui->comboBox_phone_disconnect_interval_send_sms->setCurrentIndex(5);
        ui->spinBox_disconnect_interval_send_sms->setValue(7);
        set_on(ui->checkBox_enable_keep_alive, false);
        ui->spinBox_period_send_keep_alive_mm->setValue(12);
        ui->spinBox_period_send_keep_alive_ss->setValue(34);
        set_on(ui->checkBox_enable_id_protocol, true);
        set_on(ui->checkBox_wait_server_msg, true);
        ui->radioButton_id_server_custom_string->click();
        ui->radioButton_wait_server_msg_first_id->click();
        // A file that lacks a record applies an empty value: an empty
        // at$err_sms leaves the SMS switch and the interval, and shows no
        // group.
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        QVERIFY(rig.open());

        // The expected text has three parts separated by "|", each a comma list in the order the
        // column's comment gives.
        const QStringList parts = expect.split('|');
        const QStringList sms = parts[0].split(',');
        QCOMPARE(ui->checkBox_disconnect_interval_send_sms->isChecked(), sms[0] == "1");
        QCOMPARE(ui->comboBox_phone_disconnect_interval_send_sms->currentIndex(), sms[1].toInt());
        QCOMPARE(ui->spinBox_disconnect_interval_send_sms->value(), sms[2].toInt());
        // The interval box is enabled exactly when the SMS switch is on.
        QCOMPARE(ui->spinBox_disconnect_interval_send_sms->isEnabled(), sms[0] == "1");
        const QStringList id = parts[1].split(',');
        QCOMPARE(ui->checkBox_enable_id_protocol->isChecked(), id[0] == "1");
        QCOMPARE(ui->checkBox_wait_server_msg->isChecked(), id[1] == "1");
        QCOMPARE(ui->radioButton_id_server_custom_string->isChecked(), id[2] == "1");
        QCOMPARE(ui->radioButton_id_server_any_string->isChecked(), id[2] != "1");
        QCOMPARE(ui->radioButton_wait_server_msg_first_id->isChecked(), id[3] == "1");
        QCOMPARE(ui->radioButton_wait_server_msg_first_server_msg->isChecked(), id[3] != "1");
        // the enabling rules hold after the values
        QCOMPARE(ui->lineEdit_id_protocol->isEnabled(), id[0] == "1");
        // The server string needs both waiting and the custom string. The any-string label needs
        // waiting with the other choice. The send order needs both the ID protocol and waiting.
        QCOMPARE(ui->lineEdit_id_server_string->isEnabled(), id[1] == "1" && id[2] == "1");
        QCOMPARE(ui->label_id_server_any_string->isEnabled(), id[1] == "1" && id[2] != "1");
        QCOMPARE(ui->radioButton_wait_server_msg_first_id->isEnabled(), id[0] == "1" && id[1] == "1");
        const QStringList keep = parts[2].split(',');
        QCOMPARE(ui->checkBox_enable_keep_alive->isChecked(), keep[0] == "1");
        QCOMPARE(ui->lineEdit_keep_alive_text->isEnabled(), keep[0] == "1");
        QCOMPARE(ui->spinBox_period_send_keep_alive_mm->value(), keep[1].toInt());
        QCOMPARE(ui->spinBox_period_send_keep_alive_ss->value(), keep[2].toInt());
        // a value the form cannot show is logged once
        if (commands.contains("at$id_intv=3600"))
            QCOMPARE(log_text(*rig.w).count("Value of at$id_intv \"3600\" is out of range, period set to 59:0"), 1);
        // 300 is past the 255 that the interval is clamped to.
        if (commands.contains("at$err_sms=2,300"))
            QCOMPARE(log_text(*rig.w).count("Value of at$err_sms \"300\" is out of range, set to 255"), 1);
    }

    // The custom-string choice survives a file whose wait switch is off
    // (its button is disabled then), so saving again keeps it.
    void custom_string_kept_while_not_waiting()
    {
        // The file turns waiting off but chooses the custom string. So the server string field is
        // disabled while its radio stays checked.
        section_rig rig;
        rig.offline();
        QVERIFY(rig.write_file(section_rig::framed_file({"at$id_set=1,0,1,0", "at$id_text2=OK?"})));
        QVERIFY(rig.open());
        auto *ui = rig.w->ui;
        QVERIFY(ui->radioButton_id_server_custom_string->isChecked());
        QVERIFY(!ui->lineEdit_id_server_string->isEnabled());
        // Saving to a second file writes the same four fields back.
        QCOMPARE(section_rig::records(rig.save("again.kvl2")).value("id_set"), QString("1,0,1,0"));
        // Switching waiting on at once enables the kept custom string and leaves the any-string
        // label disabled.
        ui->checkBox_wait_server_msg->click();
        QVERIFY(ui->lineEdit_id_server_string->isEnabled());
        QVERIFY(!ui->label_id_server_any_string->isEnabled());
    }

    // Host records are accepted with or without the modem's ",0" suffix, and the field shows only
    // the host.
    void hosts_with_and_without_port_field()
    {
        section_rig rig;
        rig.offline();
        QVERIFY(rig.write_file(section_rig::framed_file(
            {"at$ping_set1=1", "at$ping_ipp1=10.1.2.3:80,0", "at$ping_set2=2", "at$ping_ipp2=10.1.2.3:80"})));
        QVERIFY(rig.open());
        auto *ui = rig.w->ui;
        QCOMPARE(ui->lineEdit_ping_ip1->text(), QString("10.1.2.3:80"));
        QCOMPARE(ui->lineEdit_ping_ip2->text(), QString("10.1.2.3:80"));
        QVERIFY(ui->checkBox_ping_ipp1->isChecked());
        // only exactly "1" switches monitoring on
        QVERIFY(!ui->checkBox_ping_ipp2->isChecked());
        // Because host 2 is unmonitored, its field is disabled even though a host was read into
        // it.
        QVERIFY(!ui->lineEdit_ping_ip2->isEnabled());

        // A host followed by more than the modem's ",0", or by no number,
        // is no value of the key: the host stays, and the line says so.
        QVERIFY(rig.write_file(section_rig::framed_file({"at$ping_ipp1=other.example,0,5", "at$ping_ipp2=other.example,x"})));
        QVERIFY(rig.open());
        QCOMPARE(ui->lineEdit_ping_ip1->text(), QString("10.1.2.3:80"));
        QCOMPARE(ui->lineEdit_ping_ip2->text(), QString("10.1.2.3:80"));
        // Each rejection is logged exactly once, naming the key and quoting the value.
        QCOMPARE(log_text(*rig.w).count("Value of at$ping_ipp1 \"other.example,0,5\" has more than 2 fields"), 1);
        QCOMPARE(log_text(*rig.w).count("Value of at$ping_ipp2 \"other.example,x\" is not a value of this key"), 1);
    }

    // The monitoring and keep-alive reactions run on every application,
    // also when the state does not change.
    void applying_twice_runs_the_reactions_again()
    {
        section_rig rig;
        rig.offline();
        QVERIFY(rig.write_file(section_rig::framed_file(
            {"at$ping_set1=1", "at$ping_set2=0", "at$id_set=1,1,1,1", "at$id_intv=600"})));
        QVERIFY(rig.open());
        auto *ui = rig.w->ui;
        // The spies are attached only after the first open, so their counts cover the second open
        // alone. The enabled states are broken by hand in between. The second open, with unchanged
        // values, must emit clicked once for each of the five boxes and restore those states.
        QSignalSpy ping1(ui->checkBox_ping_ipp1, &QAbstractButton::clicked);
        QSignalSpy ping2(ui->checkBox_ping_ipp2, &QAbstractButton::clicked);
        QSignalSpy id(ui->checkBox_enable_id_protocol, &QAbstractButton::clicked);
        QSignalSpy wait(ui->checkBox_wait_server_msg, &QAbstractButton::clicked);
        QSignalSpy keep(ui->checkBox_enable_keep_alive, &QAbstractButton::clicked);
        ui->lineEdit_ping_ip1->setEnabled(false);
        ui->lineEdit_keep_alive_text->setEnabled(false);
        QVERIFY(rig.open());
        for (QSignalSpy *spy : {&ping1, &ping2, &id, &wait, &keep})
            QCOMPARE(spy->count(), 1);
        QVERIFY(ui->lineEdit_ping_ip1->isEnabled());
        QVERIFY(ui->lineEdit_keep_alive_text->isEnabled());
    }

    // Texts that go to the modem unchanged: no control characters or "%"
    // from the keyboard, a file or an answer, and a length that keeps the
    // command framable.
    void raw_texts_are_guarded()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        auto *ui = rig.w->ui;
        for (QLineEdit *edit : {ui->lineEdit_ping_ip1, ui->lineEdit_zelvo_protocol_password, ui->lineEdit_id_protocol,
                                ui->lineEdit_id_server_string, ui->lineEdit_keep_alive_text}) {
            edit->setEnabled(true);
            edit->clear();
            // Each raw text rejects a typed "%", so "a%b" becomes "ab".
            QTest::keyClicks(edit, "a%b");
            QCOMPARE(edit->text(), QString("ab"));
        }
        QCOMPARE(ui->lineEdit_ping_ip1->maxLength(), 100);
        QCOMPARE(ui->lineEdit_zelvo_protocol_password->maxLength(), 20);
        const std::pair<QLineEdit *, QString> fields[] = {{ui->lineEdit_id_protocol, "at$id_text1="},
                                                          {ui->lineEdit_id_server_string, "at$id_text2="},
                                                          {ui->lineEdit_keep_alive_text, "at$id_keep="}};
        for (const auto &f : fields) {
            // Each text's maximum length plus its command prefix is 999 characters. "at$id_text1="
            // has 12, so that field holds 987. Setting 2000 characters is cut to the maximum, and
            // saving must still produce a file.
            QCOMPARE(f.second.size() + f.first->maxLength(), 999);
            f.first->setText(QString(2000, 'x'));
        }
        QVERIFY(!rig.save().isEmpty());

        ui->lineEdit_id_protocol->setText("kept");
        ui->lineEdit_zelvo_protocol_password->setText("keep-pw");
        // Values containing "%" from the modem are refused on reading, so both fields keep their
        // text. The log quotes the rejected ID text but shows the password only as asterisks.
        rig.sim->set_value("id_text1", "50% off");
        rig.sim->set_value("zelvo_pwd", "pw%42");
        QVERIFY(rig.read());
        QCOMPARE(ui->lineEdit_id_protocol->text(), QString("kept"));
        QCOMPARE(ui->lineEdit_zelvo_protocol_password->text(), QString("keep-pw"));
        const QString log = log_text(*rig.w);
        QVERIFY(log.contains("at$id_text1 \"50% off\""));
        QVERIFY(log.contains("at$zelvo_pwd \"*****\""));
        QVERIFY(!log.contains("pw%42"));
    }

    // Each row clicks the named buttons in order from the starting form, then lists whether each
    // widget group ends up enabled. Waiting alone enables the string choice but not the send
    // order, which also needs the ID protocol. Choosing the custom string enables the server
    // string and disables the any-string label, and that choice survives turning waiting off and
    // on.
    void enabling_rules_follow_clicks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        // enabled: id text, string radios, server string, any-string label,
        // send order, keep-alive widgets, host 1, host 2, SMS widgets
        QTest::addColumn<QString>("enabled");
        QTest::newRow("start") << QStringList{} << "0,0,0,0,0,0,0,0,0";
        QTest::newRow("id on, not waiting") << QStringList{"id"} << "1,0,0,0,0,0,0,0,0";
        QTest::newRow("id on, then wait") << QStringList{"id", "wait"} << "1,1,0,1,1,0,0,0,0";
        QTest::newRow("wait without id") << QStringList{"wait"} << "0,1,0,1,0,0,0,0,0";
        QTest::newRow("wait, then id") << QStringList{"wait", "id"} << "1,1,0,1,1,0,0,0,0";
        QTest::newRow("waiting, id off again") << QStringList{"id", "wait", "id"} << "0,1,0,1,0,0,0,0,0";
        QTest::newRow("custom string") << QStringList{"wait", "custom"} << "0,1,1,0,0,0,0,0,0";
        QTest::newRow("custom, then any") << QStringList{"wait", "custom", "any"} << "0,1,0,1,0,0,0,0,0";
        QTest::newRow("wait off") << QStringList{"id", "wait", "custom", "wait"} << "1,0,0,0,0,0,0,0,0";
        QTest::newRow("wait off and on, custom kept") << QStringList{"id", "wait", "custom", "wait", "wait"}
                                                      << "1,1,1,0,1,0,0,0,0";
        QTest::newRow("keep-alive") << QStringList{"keep"} << "0,0,0,0,0,1,0,0,0";
        QTest::newRow("keep-alive off again") << QStringList{"keep", "keep"} << "0,0,0,0,0,0,0,0,0";
        QTest::newRow("host 2") << QStringList{"ping2"} << "0,0,0,0,0,0,0,1,0";
        // Hosts are independent: switching host 2 off again leaves host 1 enabled.
        QTest::newRow("hosts 1 and 2, 2 off") << QStringList{"ping1", "ping2", "ping2"} << "0,0,0,0,0,0,1,0,0";
        QTest::newRow("lost-link SMS") << QStringList{"sms"} << "0,0,0,0,0,0,0,0,1";
    }
    void enabling_rules_follow_clicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, enabled);
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        // Maps the names used in the rows to the buttons they click.
        const QMap<QString, QAbstractButton *> buttons{
            {"id", ui->checkBox_enable_id_protocol},         {"wait", ui->checkBox_wait_server_msg},
            {"custom", ui->radioButton_id_server_custom_string}, {"any", ui->radioButton_id_server_any_string},
            {"keep", ui->checkBox_enable_keep_alive},        {"ping1", ui->checkBox_ping_ipp1},
            {"ping2", ui->checkBox_ping_ipp2},               {"sms", ui->checkBox_disconnect_interval_send_sms}};
        for (const QString &c : clicks)
            buttons.value(c)->click();
        // The widget groups are in the same order as the fields of the expected text. Every widget
        // in a group must match its field, and a failure names the widget.
        const QList<QList<QWidget *>> groups{
            {ui->lineEdit_id_protocol},
            {ui->radioButton_id_server_custom_string, ui->radioButton_id_server_any_string},
            {ui->lineEdit_id_server_string},
            {ui->label_id_server_any_string},
            {ui->radioButton_wait_server_msg_first_id, ui->radioButton_wait_server_msg_first_server_msg,
             ui->label_wait_server_msg_first_id, ui->label_wait_server_msg_first_server_msg},
            {ui->label_period_send_keep_alive, ui->spinBox_period_send_keep_alive_mm,
             ui->label_separator_period_send_keep_alive, ui->spinBox_period_send_keep_alive_ss,
             ui->label_keep_alive_text, ui->lineEdit_keep_alive_text},
            {ui->lineEdit_ping_ip1},
            {ui->lineEdit_ping_ip2},
            {ui->spinBox_disconnect_interval_send_sms, ui->comboBox_phone_disconnect_interval_send_sms,
             ui->label_disconnect_interval_send_sms, ui->label_phone_disconnect_interval_send_sms},
        };
        const QStringList expect = enabled.split(',');
        for (int g = 0; g < groups.size(); ++g)
            for (QWidget *widget : groups[g])
                QVERIFY2(widget->isEnabled() == (expect[g] == "1"), qPrintable(widget->objectName()));
    }

    // Reads the modem and stores a snapshot of the form. It then checks that the change mark
    // appears only for edits that count under the sections' rules.
    void change_mark_follows_edits()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        QVERIFY(rig.read());
        rig.take_snapshot();
        QVERIFY(!rig.marked());
        auto *ui = rig.w->ui;
        // Sets a field's text, recomputes the mark, and returns whether the mark is shown.
        const auto edit = [&rig](QLineEdit *e, const QString &text) {
            e->setText(text);
            rig.w->check_settings_changed();
            return rig.marked();
        };
        // a host counts only while it is monitored
        QVERIFY(!ui->checkBox_ping_ipp1->isChecked());
        // Editing host 1 while it is unmonitored leaves the mark off. Turning monitoring on makes
        // the changed host count, and turning it off again clears the mark.
        QVERIFY(!edit(ui->lineEdit_ping_ip1, "other.example"));
        ui->checkBox_ping_ipp1->click();
        QVERIFY(rig.marked());
        ui->checkBox_ping_ipp1->click();
        QVERIFY(!rig.marked());
        // the lost-link SMS group counts while its switch is off
        ui->comboBox_phone_disconnect_interval_send_sms->setCurrentIndex(3);
        rig.w->check_settings_changed();
        QVERIFY(rig.marked());
        ui->comboBox_phone_disconnect_interval_send_sms->setCurrentIndex(0);
        rig.w->check_settings_changed();
        QVERIFY(!rig.marked());
        // the server string counts only with the custom string chosen
        QVERIFY(!edit(ui->lineEdit_id_server_string, "abc"));
        // keep-alive period and text only while keep-alive is on
        QVERIFY(!ui->checkBox_enable_keep_alive->isChecked());
        // Seconds 5 and the text "k" both differ from the snapshot, but they are ignored while
        // keep-alive is off.
        ui->spinBox_period_send_keep_alive_ss->setValue(5);
        QVERIFY(!edit(ui->lineEdit_keep_alive_text, "k"));
        // the password is compared as a digest
        QVERIFY(edit(ui->lineEdit_zelvo_protocol_password, "9999"));
        // Returning the password to the value that matches the stored digest clears the mark. This
        // also shows that every earlier edit above is ignored.
        QVERIFY(!edit(ui->lineEdit_zelvo_protocol_password, "8163"));
        QVERIFY(edit(ui->lineEdit_id_protocol, "x"));
        // Clearing the ID text clears the mark, so the snapshot holds an empty ID text.
        QVERIFY(!edit(ui->lineEdit_id_protocol, ""));

        ui->lineEdit_zelvo_protocol_password->setText("Zx9-secret");
        rig.take_snapshot();
        // The snapshot is an INI file that stores the password only as the result of
        // snapshot_secret_digest. Its raw bytes never contain the password, and the any-string
        // choice is stored as "true".
        QSettings set_file(snapshot_path(), QSettings::IniFormat);
        QCOMPARE(set_file.value("zelvo_pwd_text").toString(), snapshot_secret_digest("Zx9-secret"));
        QFile raw(snapshot_path());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!raw.readAll().contains("Zx9-secret"));
        QCOMPARE(set_file.value("id_srv_any_str").toString(), QString("true"));
    }
};

QTEST_MAIN(tst_connect_control_id_protocol)
#include "tst_connect_control_id_protocol.moc"
