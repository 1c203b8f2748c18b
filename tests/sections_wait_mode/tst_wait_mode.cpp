// The wait-mode section end to end: the simulated modem, a settings file,
// the applier's odd values, the enabling rules, the change mark and the
// clock edits of the device page.
#include "section_rig.h"
#include "snapshot.h"
#include "wait_mode.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Panel p of the form: 0 to 4 connections 1 to 5, 5 the server; the
// modem's group of panel p.
int group_of(int p) { return p == 5 ? 0 : p + 1; }

// Each panel owns three active and three passive lists, stored three per panel. An even i is
// active and an odd i is passive, with i/2 choosing GPIO 1 to 3; p=1, i=3 gives index 4 of the
// passive array.
QComboBox *gpio_list(MainWindow &w, int p, int i)
{
    const int at = p * 3 + i / 2;
    return i % 2 == 0 ? w.ui->comboBox_wait_gpio_active[at] : w.ui->comboBox_wait_gpio_passive[at];
}

// A form far from the factory values, different in every panel.
const QString word = QString::fromUtf8("Ждём,go!");
// Per-panel call switches and list indexes used by fill(); the indexes differ per panel so that a
// mix-up between panels shows.
const bool off_call_on[6] = {true, false, true, false, true, true};
const int off_call_index[6] = {0, 5, 4, 6, 8, 13};
const bool on_call_on[6] = {false, true, true, true, false, true};
const int on_call_index[6] = {3, 13, 0, 7, 2, 10};
// Runtime of 2:30, 12:31 up to 52:35, and periods of 168:59 down to 163:54, so every panel's
// minute total is distinct.
int runtime_hh(int p) { return 10 * p + 2; }
int runtime_mm(int p) { return p + 30; }
int period_hh(int p) { return 168 - p; }
int period_mm(int p) { return 59 - p; }
// GPIO indexes cycle 0, 1, 2 shifted by the panel; panel 5 gives 2,0,1,2,0,1.
int gpio_index(int p, int i) { return (p + i) % 3; }

// Sets every wait-mode control of the page to the values above.
void fill(MainWindow &w)
{
    auto *ui = w.ui;
    set_on(ui->checkBox_wait_interval, true);
    ui->lineEdit_wait_interval->setValue(15);
    ui->lineEdit_wait_word->setText(word);
    for (int p = 0; p < 6; ++p) {
        ui->spinBox_wait_runtime_hh[p]->setValue(runtime_hh(p));
        ui->spinBox_wait_runtime_mm[p]->setValue(runtime_mm(p));
        ui->spinBox_wait_period_hh[p]->setValue(period_hh(p));
        ui->spinBox_wait_period_mm[p]->setValue(period_mm(p));
        // Each call switch is turned on before its list index is set, then set to its final state.
        set_on(ui->checkBox_wait_off_call[p], true);
        ui->comboBox_wait_off_call[p]->setCurrentIndex(off_call_index[p]);
        set_on(ui->checkBox_wait_off_call[p], off_call_on[p]);
        set_on(ui->checkBox_wait_on_call[p], true);
        ui->comboBox_wait_on_call[p]->setCurrentIndex(on_call_index[p]);
        set_on(ui->checkBox_wait_on_call[p], on_call_on[p]);
        for (int i = 0; i < 6; ++i)
            gpio_list(w, p, i)->setCurrentIndex(gpio_index(p, i));
    }
}

// The page as a fresh window shows it.
void reset(MainWindow &w)
{
    auto *ui = w.ui;
    // A fresh page has the interval switch on and every call switch off, as
    // enabling_rules_follow_clicks checks.
    set_on(ui->checkBox_wait_interval, true);
    ui->lineEdit_wait_interval->setValue(0);
    ui->lineEdit_wait_word->clear();
    for (int p = 0; p < 6; ++p) {
        for (QSpinBox *spin : {ui->spinBox_wait_runtime_hh[p], ui->spinBox_wait_runtime_mm[p],
                               ui->spinBox_wait_period_hh[p], ui->spinBox_wait_period_mm[p]})
            spin->setValue(0);
        set_on(ui->checkBox_wait_off_call[p], false);
        ui->comboBox_wait_off_call[p]->setCurrentIndex(0);
        set_on(ui->checkBox_wait_on_call[p], false);
        ui->comboBox_wait_on_call[p]->setCurrentIndex(0);
        for (int i = 0; i < 6; ++i)
            gpio_list(w, p, i)->setCurrentIndex(0);
    }
}

// The 32 keys with the values of fill(), in the order of the set group.
QList<QPair<QString, QString>> filled_values()
{
    // 2 single keys plus 5 stems of 6 keys each gives 32.
    QList<QPair<QString, QString>> out{{"wait_pause", "15"}, {"wait_word", word}};
    // Key number x maps back to a panel: x=0 is the server (panel 5), and x=1 to 5 are panels 0 to
    // 4, the reverse of group_of.
    const auto each_group = [&out](const char *stem, const std::function<QString(int)> &value) {
        for (int x = 0; x < 6; ++x) {
            const int p = x == 0 ? 5 : x - 1;
            out.append({stem + QString::number(x), value(p)});
        }
    };
    // A period is sent in minutes. The server's runtime of 52:35 gives 52*60+35 = 3155 as
    // wait_runtime0.
    each_group("wait_runtime", [](int p) { return QString::number(runtime_hh(p) * 60 + runtime_mm(p)); });
    each_group("wait_start_delay", [](int p) { return QString::number(period_hh(p) * 60 + period_mm(p)); });
    // A switched-on call sends its list index plus one, and a switched-off one sends 0; the
    // server's on switch with index 13 gives 14.
    each_group("wait_callup", [](int p) { return QString::number(off_call_on[p] ? off_call_index[p] + 1 : 0); });
    each_group("wait_calldn", [](int p) { return QString::number(on_call_on[p] ? on_call_index[p] + 1 : 0); });
    // The six list indexes go in the order active1, passive1, active2, passive2, active3,
    // passive3, joined by commas.
    each_group("wait_gpio_cnt", [](int p) {
        QStringList f;
        for (int i = 0; i < 6; ++i)
            f << QString::number(gpio_index(p, i));
        return f.join(',');
    });
    return out;
}

// The lists behind switches that are off are not part of any value.
void compare_with_filled(MainWindow &w)
{
    auto *ui = w.ui;
    QVERIFY(ui->checkBox_wait_interval->isChecked());
    QCOMPARE(ui->lineEdit_wait_interval->value(), 15);
    QCOMPARE(ui->lineEdit_wait_word->text(), word);
    for (int p = 0; p < 6; ++p) {
        const QByteArray where = "panel " + QByteArray::number(p);
        QVERIFY2(ui->spinBox_wait_runtime_hh[p]->value() == runtime_hh(p), where);
        QVERIFY2(ui->spinBox_wait_runtime_mm[p]->value() == runtime_mm(p), where);
        QVERIFY2(ui->spinBox_wait_period_hh[p]->value() == period_hh(p), where);
        QVERIFY2(ui->spinBox_wait_period_mm[p]->value() == period_mm(p), where);
        QVERIFY2(ui->checkBox_wait_off_call[p]->isChecked() == off_call_on[p], where);
        // A call list is enabled exactly while its switch is on, and its index is only compared
        // then.
        QVERIFY2(ui->comboBox_wait_off_call[p]->isEnabled() == off_call_on[p], where);
        if (off_call_on[p])
            QVERIFY2(ui->comboBox_wait_off_call[p]->currentIndex() == off_call_index[p], where);
        QVERIFY2(ui->checkBox_wait_on_call[p]->isChecked() == on_call_on[p], where);
        QVERIFY2(ui->comboBox_wait_on_call[p]->isEnabled() == on_call_on[p], where);
        if (on_call_on[p])
            QVERIFY2(ui->comboBox_wait_on_call[p]->currentIndex() == on_call_index[p], where);
        for (int i = 0; i < 6; ++i)
            QVERIFY2(gpio_list(w, p, i)->currentIndex() == gpio_index(p, i), where + " gpio " + QByteArray::number(i));
    }
}

// All 32 keys in the order the form writes them: pause, word, then each stem for groups 0 to 5.
QStringList wait_keys_in_order()
{
    QStringList keys{"wait_pause", "wait_word"};
    for (const char *stem : {"wait_runtime", "wait_start_delay", "wait_callup", "wait_calldn", "wait_gpio_cnt"})
        for (int x = 0; x < 6; ++x)
            keys << stem + QString::number(x);
    return keys;
}

} // namespace

using form_edit = std::function<void(MainWindow &)>;
// Registers the std::function type so it can be used as a QTest data column.
Q_DECLARE_METATYPE(form_edit)

class tst_wait_mode : public QObject
{
    Q_OBJECT

    // One window without a modem for the table rows, reset by each row.
    std::unique_ptr<section_rig> table_rig;
    // Builds one offline rig on first use and reuses it for every table row. The page is reset and
    // the log cleared each time, so a row never sees the edits or log lines of another.
    MainWindow &table_window()
    {
        if (!table_rig) {
            table_rig = std::make_unique<section_rig>();
            table_rig->offline();
        }
        reset(*table_rig->w);
        table_rig->w->ui->textEdit_logs->clear();
        return *table_rig->w;
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }
    // Releases the shared rig once every slot has run.
    void cleanupTestCase() { table_rig.reset(); }

    // Checks the wait_mode helpers on their own, with no window.
    void value_rules()
    {
        using namespace wait_mode;
        // periods: 2 h 30 min, the spin boxes' top, past it
        QCOMPARE(period_minutes(2, 30), 150);
        // 168*60+59 = 10139 is the largest period the spin boxes can show.
        QCOMPARE(period_minutes(168, 59), 10139);
        QCOMPARE(split_period(10139).hours, 168);
        QCOMPARE(split_period(10139).minutes, 59);
        // split_period does not cap: 20000 minutes is 333*60+20, giving 333 h 20 min.
        QCOMPARE(split_period(20000).hours, 333);
        QCOMPARE(split_period(20000).minutes, 20);
        // a codeword comes back as the UTF-8 it went out as
        QCOMPARE(reply_text(QString::fromUtf8("Ждём").toUtf8()), QString::fromUtf8("Ждём"));
        QCOMPARE(reply_text("plain"), QString("plain"));
        // Bytes that are not valid UTF-8 are read as Latin-1 rather than rejected.
        QCOMPARE(reply_text("\xE9t\xE9"), QString::fromLatin1("\xE9t\xE9"));
    }

    // Writes a filled form to the modem, checks the wait_ commands against filled_values in order,
    // and then reads them back into a fresh read.
    void round_trip_through_the_modem()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        fill(*rig.w);
        const auto sequence = rig.write_sequence();
        QList<QPair<QString, QString>> sent;
        for (const auto &kv : sequence)
            if (kv.first.startsWith("wait_"))
                sent.append(kv);
        QCOMPARE(sent, filled_values());
        // the modem holds the codeword as UTF-8
        QCOMPARE(rig.sim->value("wait_word"), word.toUtf8());
        // A write with every value in range must record no write error.
        QVERIFY(rig.w->write_errors.isEmpty());

        // After reconnecting, the read must rebuild the whole filled form from the modem.
        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        compare_with_filled(*rig.w);
    }

    // Each row is a key, its expected record value (a null value means the key must be absent) and
    // an edit applied to a reset form.
    void set_values_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<form_edit>("edit");
        using edit_fn = form_edit;
        QTest::newRow("interval on at 0") << "wait_pause" << "0" << edit_fn([](MainWindow &w) {
            set_on(w.ui->checkBox_wait_interval, true);
            w.ui->lineEdit_wait_interval->setValue(0);
        });
        // With the switch off, pause is written as 0 even though the field shows 30.
        QTest::newRow("interval off") << "wait_pause" << "0" << edit_fn([](MainWindow &w) {
            w.ui->lineEdit_wait_interval->setValue(30);
            set_on(w.ui->checkBox_wait_interval, false);
        });
        QTest::newRow("interval 255") << "wait_pause" << "255" << edit_fn([](MainWindow &w) {
            set_on(w.ui->checkBox_wait_interval, true);
            w.ui->lineEdit_wait_interval->setValue(255);
        });
        QTest::newRow("empty word") << "wait_word" << ""
                                    << edit_fn([](MainWindow &w) { w.ui->lineEdit_wait_word->clear(); });
        // Panel 1 is connection 2, so its runtime goes out as wait_runtime2; 2*60+30 = 150.
        QTest::newRow("runtime 2:30") << "wait_runtime2" << "150" << edit_fn([](MainWindow &w) {
            w.ui->spinBox_wait_runtime_hh[1]->setValue(2);
            w.ui->spinBox_wait_runtime_mm[1]->setValue(30);
        });
        // Panel 5 is the server, so its key carries group 0.
        QTest::newRow("exit period 168:59, server") << "wait_start_delay0" << "10139" << edit_fn([](MainWindow &w) {
            w.ui->spinBox_wait_period_hh[5]->setValue(168);
            w.ui->spinBox_wait_period_mm[5]->setValue(59);
        });
        // The reset form's 0:00 goes out as 0 and is not left out.
        QTest::newRow("runtime 0:00") << "wait_runtime5" << "0" << edit_fn([](MainWindow &) {});
        // Index 6 is set, but the switch stays off from the reset, so 0 is written.
        QTest::newRow("exit call off") << "wait_callup3" << "0" << edit_fn([](MainWindow &w) {
            w.ui->comboBox_wait_off_call[2]->setCurrentIndex(6);
        });
        // Switching on over the reset index 0 writes group 1.
        QTest::newRow("exit call group 1") << "wait_callup1" << "1" << edit_fn([](MainWindow &w) {
            set_on(w.ui->checkBox_wait_off_call[0], true);
        });
        QTest::newRow("exit call group 14, server") << "wait_callup0" << "14" << edit_fn([](MainWindow &w) {
            set_on(w.ui->checkBox_wait_off_call[5], true);
            w.ui->comboBox_wait_off_call[5]->setCurrentIndex(13);
        });
        // a list that chooses nothing while its switch is on: no record
        QTest::newRow("exit call with no group") << "wait_callup4" << QString() << edit_fn([](MainWindow &w) {
            set_on(w.ui->checkBox_wait_off_call[3], true);
            w.ui->comboBox_wait_off_call[3]->setCurrentIndex(-1);
        });
        // Panel 4 is connection 5, so the key is wait_calldn5; index 6 gives group 7.
        QTest::newRow("wait call group 7") << "wait_calldn5" << "7" << edit_fn([](MainWindow &w) {
            set_on(w.ui->checkBox_wait_on_call[4], true);
            w.ui->comboBox_wait_on_call[4]->setCurrentIndex(6);
        });
        QTest::newRow("GPIO all -") << "wait_gpio_cnt2" << "0,0,0,0,0,0" << edit_fn([](MainWindow &) {});
        // Panel 0 goes out as key 1, with the first GPIO's active then passive value leading the
        // list.
        QTest::newRow("GPIO1 On / Off") << "wait_gpio_cnt1" << "2,1,0,0,0,0" << edit_fn([](MainWindow &w) {
            w.ui->comboBox_wait_gpio_active[0]->setCurrentIndex(2);
            w.ui->comboBox_wait_gpio_passive[0]->setCurrentIndex(1);
        });
        // connection 5's lists (_5) must not leak into the server's (_6)
        QTest::newRow("server GPIO from _6") << "wait_gpio_cnt0" << "0,0,0,0,1,2" << edit_fn([](MainWindow &w) {
            // Indexes 12 to 14 are panel 4's lists; they are set to 2 so that any leak into the
            // server's record would show.
            for (int i = 0; i < 3; ++i) {
                w.ui->comboBox_wait_gpio_active[4 * 3 + i]->setCurrentIndex(2);
                w.ui->comboBox_wait_gpio_passive[4 * 3 + i]->setCurrentIndex(2);
            }
            w.ui->comboBox_wait_gpio3_active_6->setCurrentIndex(1);
            w.ui->comboBox_wait_gpio3_passive_6->setCurrentIndex(2);
        });
        // Panel 2 is key 3, and a single list with no item drops that whole record.
        QTest::newRow("GPIO list with no item") << "wait_gpio_cnt3" << QString() << edit_fn([](MainWindow &w) {
            for (int i = 0; i < 6; ++i)
                gpio_list(w, 2, i)->setCurrentIndex(2);
            gpio_list(w, 2, 2)->setCurrentIndex(-1);
        });
    }
    // The values of the set group and of the file records are one; the
    // records are checked here, the commands in the modem round trip.
    void set_values()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(form_edit, edit);
        MainWindow &w = table_window();
        edit(w);
        // form_wait_commands builds the file records, which record_sequence splits into key/value
        // pairs.
        const auto records = section_rig::record_sequence(w.form_wait_commands());
        QStringList keys = wait_keys_in_order();
        // A null expected value means the key must be missing from the sequence.
        if (value.isNull())
            keys.removeOne(key);
        QCOMPARE(section_rig::keys_of(records), keys);
        QMap<QString, QString> by_key;
        for (const auto &kv : records)
            by_key.insert(kv.first, kv.second);
        // QMap::value gives a null QString for a missing key, which matches a null expected value.
        QCOMPARE(by_key.value(key), value);
    }

    void round_trip_through_a_file()
    {
        section_rig rig;
        rig.offline();
        fill(*rig.w);
        const QString text = rig.save();
        // The count before each command is its length in characters. at$wait_word= plus the 8
        // characters of word makes 21, even though the UTF-8 form of word is longer.
        QVERIFY(text.contains("0016at$wait_pause=15%%%OK^^^0021at$wait_word=" + word + "%%%OK^^^"));
        QVERIFY(text.contains("0021at$wait_runtime0=3155%%%OK^^^0020at$wait_runtime1=150%%%OK^^^"));
        QVERIFY(text.contains("0018at$wait_callup0=14%%%OK^^^0017at$wait_callup1=1%%%OK^^^"));
        QVERIFY(text.contains("0029at$wait_gpio_cnt0=2,0,1,2,0,1%%%OK^^^"));
        // the wait mode closes the file
        QVERIFY(text.endsWith("0029at$wait_gpio_cnt5=1,2,0,1,2,0%%%OK^^^0011at$boot_end%%%OK"));
        const auto records = section_rig::record_sequence(text);
        // The last 32 records of the file are exactly the wait keys in their write order.
        QCOMPARE(section_rig::keys_of(records).mid(records.size() - 32), wait_keys_in_order());

        // Behind switches that are off the file's values do not count: the
        // interval and those lists keep what they showed.
        rig.offline();
        auto *ui = rig.w->ui;
        // The interval switch is on in the file, so 99 is replaced by 15. Panels 1 and 0 have
        // these call switches off, so 11 and 12 survive the open.
        ui->lineEdit_wait_interval->setValue(99);
        ui->comboBox_wait_off_call[1]->setCurrentIndex(11);
        ui->comboBox_wait_on_call[0]->setCurrentIndex(12);
        QVERIFY(rig.open());
        compare_with_filled(*rig.w);
        QCOMPARE(ui->comboBox_wait_off_call[1]->currentIndex(), 11);
        QCOMPARE(ui->comboBox_wait_on_call[0]->currentIndex(), 12);

        // Saving with the interval switch off and opening again leaves the switch off, the field
        // disabled, and the 99 set in between untouched.
        set_on(ui->checkBox_wait_interval, false);
        rig.save();
        rig.offline();
        rig.w->ui->lineEdit_wait_interval->setValue(99);
        QVERIFY(rig.open());
        QVERIFY(!rig.w->ui->checkBox_wait_interval->isChecked());
        QVERIFY(!rig.w->ui->lineEdit_wait_interval->isEnabled());
        QCOMPARE(rig.w->ui->lineEdit_wait_interval->value(), 99);
    }

    // The applier's odd values, one key at a time from a file (the file's
    // other keys come as empty values); the form starts with every switch
    // off, the interval at 77 and the call lists on group 7, so what a value
    // leaves alone shows.
    void applier_values_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // null: the file has no such record
        // expect holds different fields per key; applier_values reads them according to the key.
        QTest::addColumn<QString>("expect");
        QTest::addColumn<bool>("logged");    // a log line names the key
        // pause: switch, interval
        QTest::newRow("pause 0") << "wait_pause" << "0" << "0,77" << false;
        QTest::newRow("pause 15") << "wait_pause" << "15" << "1,15" << false;
        // 300 turns the switch on with the field clamped to 255, and the clamp is logged.
        QTest::newRow("pause 300") << "wait_pause" << "300" << "1,255" << true;
        // A value that is no number, or no record at all, turns the switch on with 0 and logs
        // nothing.
        QTest::newRow("pause not a number") << "wait_pause" << "abc" << "1,0" << false;
        QTest::newRow("pause missing") << "wait_pause" << QString() << "1,0" << false;
        // periods: hours, minutes of connection 3's operating period
        QTest::newRow("runtime 150") << "wait_runtime3" << "150" << "2,30" << false;
        QTest::newRow("runtime 10139") << "wait_runtime3" << "10139" << "168,59" << false;
        // 20000 is 333:20, so the hours are clamped to 168 and the minutes keep 20. A negative
        // value gives 0:00, and both are logged.
        QTest::newRow("runtime 20000") << "wait_runtime3" << "20000" << "168,20" << true;
        QTest::newRow("runtime -5") << "wait_runtime3" << "-5" << "0,0" << true;
        QTest::newRow("runtime missing") << "wait_runtime3" << QString() << "0,0" << false;
        // calls: switch and list of the server's exit on a call
        QTest::newRow("call 3") << "wait_callup0" << "3" << "1,2" << false;
        QTest::newRow("call 0") << "wait_callup0" << "0" << "0,6" << false;
        // 15 is past the 14 groups: the switch goes on with no item in the list, and this is
        // logged.
        QTest::newRow("call 15") << "wait_callup0" << "15" << "1,-1" << true;
        // a call value is one number: more fields are not applied
        QTest::newRow("call 4 and more") << "wait_callup0" << "4,1,9" << "0,6" << true;
        // no value: the switch stays, no group and none kept; the writer
        // leaves the key out and says so
        QTest::newRow("call missing") << "wait_callup0" << QString() << "0,-1" << true;
        // a group that is not a number changes neither the switch nor the list
        QTest::newRow("call 1 2") << "wait_callup0" << "1 2" << "0,6" << true;
        // GPIO lists of connection 2
        QTest::newRow("gpio 2,1,0,0,0,0") << "wait_gpio_cnt2" << "2,1,0,0,0,0" << "2,1,0,0,0,0" << false;
        // "2,1" fills only the first two lists, and the remaining four become 0.
        QTest::newRow("gpio three characters") << "wait_gpio_cnt2" << "2,1" << "2,1,0,0,0,0" << false;
        // 3 is kept (no item); a value with a field that is no number is no
        // value: every list keeps its item
        QTest::newRow("gpio digit above 2") << "wait_gpio_cnt2" << "1,3,2,0,1" << "1,-1,2,0,1,0" << true;
        // A letter makes the whole value unusable, so all six lists keep their index 1.
        QTest::newRow("gpio a letter") << "wait_gpio_cnt2" << "1,3,2,x,1" << "1,1,1,1,1,1" << true;
        // With no record, every list ends without an item and nothing is logged.
        QTest::newRow("gpio missing") << "wait_gpio_cnt2" << QString() << "-1,-1,-1,-1,-1,-1" << false;
        // the codeword
        QTest::newRow("word") << "wait_word" << "open sesame" << "open sesame" << false;
        // With no word record the field is emptied, while a word with a tab is refused and logged,
        // so the field keeps "kept".
        QTest::newRow("word missing") << "wait_word" << QString() << "" << false;
        QTest::newRow("word with a tab") << "wait_word" << "a\tb" << "kept" << true;
    }
    // Starts from a form with every switch off, interval 77, word "kept", call lists at 6,
    // runtimes 5:05 and GPIO lists at 1. It then opens a file holding at most the row's one
    // record.
    void applier_values()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expect);
        QFETCH(bool, logged);
        MainWindow &w = table_window();
        section_rig &rig = *table_rig;
        auto *ui = w.ui;
        set_on(ui->checkBox_wait_interval, false);
        ui->lineEdit_wait_interval->setValue(77);
        ui->lineEdit_wait_word->setText("kept");
        for (int p = 0; p < 6; ++p) {
            ui->comboBox_wait_off_call[p]->setCurrentIndex(6);
            ui->comboBox_wait_on_call[p]->setCurrentIndex(6);
            ui->spinBox_wait_runtime_hh[p]->setValue(5);
            ui->spinBox_wait_runtime_mm[p]->setValue(5);
            for (int i = 0; i < 6; ++i)
                gpio_list(w, p, i)->setCurrentIndex(1);
        }
        QStringList commands;
        // A null value leaves the record out of the file entirely.
        if (!value.isNull())
            commands << "at$" + key + "=" + value;
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        QVERIFY(rig.open());

        const QStringList e = expect.split(',');
        if (key == "wait_pause") {
            QCOMPARE(ui->checkBox_wait_interval->isChecked(), e[0] == "1");
            QCOMPARE(ui->lineEdit_wait_interval->isEnabled(), e[0] == "1");
            QCOMPARE(ui->lineEdit_wait_interval->value(), e[1].toInt());
        } else if (key == "wait_runtime3") {
            // wait_runtime3 belongs to panel 2, since group_of(2) is 3.
            QCOMPARE(ui->spinBox_wait_runtime_hh[2]->value(), e[0].toInt());
            QCOMPARE(ui->spinBox_wait_runtime_mm[2]->value(), e[1].toInt());
        } else if (key == "wait_callup0") {
            // wait_callup0 is the server's, which is panel 5.
            QCOMPARE(ui->checkBox_wait_off_call[5]->isChecked(), e[0] == "1");
            QCOMPARE(ui->comboBox_wait_off_call[5]->isEnabled(), e[0] == "1");
            QCOMPARE(ui->comboBox_wait_off_call[5]->currentIndex(), e[1].toInt());
            // a list with no group keeps a number as it came for the write;
            // with no value at all the key is left out
            if (e[1] == "-1" && value.isEmpty())
                QVERIFY(!w.form_wait_commands().contains("at$wait_callup0="));
            else if (e[1] == "-1")
                QVERIFY(w.form_wait_commands().contains("at$wait_callup0=" + value + "%"));
        } else if (key == "wait_gpio_cnt2") {
            // wait_gpio_cnt2 belongs to panel 1.
            for (int i = 0; i < 6; ++i)
                QCOMPARE(gpio_list(w, 1, i)->currentIndex(), e[i].toInt());
        } else {
            QCOMPARE(ui->lineEdit_wait_word->text(), expect);
        }
        const QString log = ui->textEdit_logs->toPlainText();
        // The key must be followed by a space or a line end, or close the log, so a longer key
        // that merely starts with it does not count.
        QCOMPARE(log.contains("at$" + key + " ") || log.contains("at$" + key + "\n") || log.endsWith("at$" + key),
                 logged);
    }

    // The codeword field drops "%" and control characters, accepts non-ASCII letters, and holds at
    // most 32 characters.
    void word_refuses_control_characters_and_percent()
    {
        section_rig rig;
        rig.offline();
        QLineEdit *edit = rig.w->ui->lineEdit_wait_word;
        edit->clear();
        // The typed "%" is dropped and the other five characters remain.
        QTest::keyClicks(edit, "50%off");
        QCOMPARE(edit->text(), QString("50off"));
        // A key press that carries only text and no key code still enters the letter.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ё"));
        QApplication::sendEvent(edit, &key);
        QCOMPARE(edit->text(), QString::fromUtf8("50offё"));
        // at most 32 characters
        QTest::keyClicks(edit, QString(40, 'x'));
        QCOMPARE(edit->text().size(), 32);
    }

    // Keys the modem did not answer leave their widgets; a codeword the
    // form cannot hold is logged and left out.
    void unanswered_and_refused_values_leave_the_form()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        // A codeword with "%" is refused by the form; callup2 is panel 1, where 5 means its switch
        // on with index 4.
        rig.sim->set_value("wait_word", "50%off");
        rig.sim->set_value("wait_callup2", "5");
        // Errors for pause, panel 0's runtime, panel 3's on-call and the server's GPIO; these
        // widgets must keep fill()'s values.
        rig.sim->options().faults.insert("wait_pause", kvl_fault::error);
        rig.sim->options().faults.insert("wait_runtime1", kvl_fault::error);
        rig.sim->options().faults.insert("wait_calldn4", kvl_fault::error);
        rig.sim->options().faults.insert("wait_gpio_cnt0", kvl_fault::error);
        // The form is filled before the read, so whatever the read leaves alone shows fill()'s
        // values.
        fill(*rig.w);
        // Any unanswered key makes the read as a whole report failure.
        QVERIFY(!rig.read());
        auto *ui = rig.w->ui;
        QVERIFY(ui->checkBox_wait_interval->isChecked());
        QCOMPARE(ui->lineEdit_wait_interval->value(), 15);
        QCOMPARE(ui->lineEdit_wait_word->text(), word);
        QCOMPARE(ui->spinBox_wait_runtime_hh[0]->value(), runtime_hh(0));
        QCOMPARE(ui->spinBox_wait_runtime_mm[0]->value(), runtime_mm(0));
        QCOMPARE(ui->checkBox_wait_on_call[3]->isChecked(), on_call_on[3]);
        QCOMPARE(ui->comboBox_wait_on_call[3]->currentIndex(), on_call_index[3]);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(gpio_list(*rig.w, 5, i)->currentIndex(), gpio_index(5, i));
        // the answered ones come from the modem
        QCOMPARE(ui->spinBox_wait_runtime_hh[1]->value(), 0);
        QVERIFY(ui->checkBox_wait_off_call[1]->isChecked());
        QCOMPARE(ui->comboBox_wait_off_call[1]->currentIndex(), 4);
        // Panel 0's first passive list comes from the modem as 0, where fill() had set 1.
        QCOMPARE(gpio_list(*rig.w, 0, 1)->currentIndex(), 0);
        const QString log = ui->textEdit_logs->toPlainText();
        QVERIFY(log.contains("No command: at$wait_pause"));
        QVERIFY(log.contains("at$wait_word \"50%off\""));
    }

    // Checks the start state of the switches, then clicks each switch to show that it enables or
    // disables only its own list.
    void enabling_rules_follow_clicks()
    {
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        // the start state: the interval on, every call switch off
        QVERIFY(ui->checkBox_wait_interval->isChecked());
        QVERIFY(ui->lineEdit_wait_interval->isEnabled());
        for (int p = 0; p < 6; ++p) {
            QVERIFY(!ui->checkBox_wait_on_call[p]->isChecked());
            QVERIFY(!ui->comboBox_wait_on_call[p]->isEnabled());
            QVERIFY(!ui->checkBox_wait_off_call[p]->isChecked());
            QVERIFY(!ui->comboBox_wait_off_call[p]->isEnabled());
        }
        ui->checkBox_wait_interval->click();
        QVERIFY(!ui->lineEdit_wait_interval->isEnabled());
        ui->checkBox_wait_interval->click();
        QVERIFY(ui->lineEdit_wait_interval->isEnabled());
        // each switch enables its own list only
        for (int p = 0; p < 6; ++p) {
            ui->checkBox_wait_on_call[p]->click();
            QVERIFY(ui->comboBox_wait_on_call[p]->isEnabled());
            QVERIFY(!ui->comboBox_wait_off_call[p]->isEnabled());
            ui->checkBox_wait_off_call[p]->click();
            QVERIFY(ui->comboBox_wait_off_call[p]->isEnabled());
            // The next panel's on-call list stays disabled, so a click reaches only its own panel.
            if (p < 5)
                QVERIFY(!ui->comboBox_wait_on_call[p + 1]->isEnabled());
        }
        // After the loop the server's switches are on, so this click turns its off-call list off
        // while its on-call list stays enabled.
        ui->checkBox_wait_off_call_server->click();
        QVERIFY(!ui->comboBox_wait_off_call_server->isEnabled());
        QVERIFY(ui->comboBox_wait_on_call_server->isEnabled());
    }

    // Checks which edits set the change mark and which keys the snapshot file holds.
    void change_mark_follows_edits()
    {
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        rig.take_snapshot();
        QVERIFY(!rig.marked());
        // every key is written, switches off or not
        {
            // The snapshot is read as an INI file through QSettings, and all 87 keys must be
            // present.
            QSettings file(snapshot_path(), QSettings::IniFormat);
            QStringList keys{"wait_word", "wait_interval_enable", "wait_interval"};
            for (const char *sfx : {"1", "2", "3", "4", "5", "srv"})
                for (const char *stem : {"wait_on_call_%1_enable", "wait_on_call_%1", "wait_off_call_%1_enable",
                                         "wait_off_call_%1", "wait_runtime_hh_%1", "wait_runtime_mm_%1",
                                         "wait_period_hh_%1", "wait_period_mm_%1", "wait_gpio1_active_%1",
                                         "wait_gpio1_passive_%1", "wait_gpio2_active_%1", "wait_gpio2_passive_%1",
                                         "wait_gpio3_active_%1", "wait_gpio3_passive_%1"})
                    keys << QString(stem).arg(sfx);
            // 3 single keys plus 14 keys for each of 6 blocks gives 87.
            QCOMPARE(keys.size(), 87);
            for (const QString &k : keys)
                QVERIFY2(file.contains(k), qPrintable(k));
        }
        // Runs the comparison against the snapshot and then reports the mark.
        const auto check = [&rig] {
            rig.w->check_settings_changed();
            return rig.marked();
        };
        ui->lineEdit_wait_word->setText("x");
        QVERIFY(check());
        ui->lineEdit_wait_word->clear();
        QVERIFY(!check());

        // the interval counts only while its switch is on
        ui->lineEdit_wait_interval->setValue(40);
        QVERIFY(check());
        ui->checkBox_wait_interval->click();
        QVERIFY(check());  // the switch itself is an item
        ui->checkBox_wait_interval->click();
        // Switch back on and field back at 0 match the snapshot again.
        ui->lineEdit_wait_interval->setValue(0);
        QVERIFY(!check());

        // a list behind a switched-off call switch does not count
        ui->comboBox_wait_off_call[2]->setCurrentIndex(9);
        // Panel 2's off-call switch is off, so moving its list to 9 does not count.
        QVERIFY(!check());
        // The click alone updates the mark: with the switch on, the list now counts and its 9
        // differs from the snapshot.
        ui->checkBox_wait_off_call[2]->click();
        QVERIFY(rig.marked());
        ui->checkBox_wait_off_call[2]->click();
        QVERIFY(!rig.marked());

        // the server block: keys "_srv", lists "_6"
        ui->comboBox_wait_gpio2_passive_6->setCurrentIndex(2);
        QVERIFY(check());
        ui->comboBox_wait_gpio2_passive_6->setCurrentIndex(0);
        QVERIFY(!check());
        ui->spinBox_wait_period_mm_server->setValue(1);
        QVERIFY(check());
        ui->spinBox_wait_period_mm_server->setValue(0);
        QVERIFY(!check());

        // after a snapshot with the switch on, the list counts
        ui->checkBox_wait_off_call[2]->click();
        rig.take_snapshot();
        // With the switch on in the new snapshot, 3 differs from the snapshot's 9 and sets the
        // mark.
        ui->comboBox_wait_off_call[2]->setCurrentIndex(3);
        QVERIFY(check());
        ui->comboBox_wait_off_call[2]->setCurrentIndex(9);
        QVERIFY(!check());
    }

    // Finishing an edit of either clock field must restart the update timer for a full minute and
    // keep the edited time.
    void clock_edit_restarts_the_minute()
    {
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        QTimer *timer = rig.w->update_time_timer;
        for (QTimeEdit *edit : {ui->timeEdit_current_time_hh, ui->timeEdit_current_time_mm}) {
            // 40 s after the last advance, 20 s would be left
            timer->start(20000);
            ui->timeEdit_current_time_hh->setTime(QTime(7, 42));
            ui->timeEdit_current_time_mm->setTime(QTime(7, 42));
            // editingFinished is emitted directly instead of typing into the field.
            emit edit->editingFinished();
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 60000);
            // More than 50 s left shows a restart from 60 s, where without it only 20 s would
            // remain.
            QVERIFY(timer->remainingTime() > 50000);
            QCOMPARE(ui->timeEdit_current_time_hh->time().hour(), 7);
            QCOMPARE(ui->timeEdit_current_time_mm->time().minute(), 42);
            // The timer is stopped so that the next pass starts from the same state.
            timer->stop();
        }
    }
};

// QTEST_MAIN creates the application object that the windows need.
QTEST_MAIN(tst_wait_mode)
#include "tst_wait_mode.moc"
