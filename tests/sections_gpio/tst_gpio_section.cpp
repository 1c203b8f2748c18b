// The GPIO and ADC section end to end: the simulated modem, a settings
// file, the applier's odd values, the folded layout after every apply and
// the write button's mark.
#include "section_rig.h"
#include "snapshot.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

namespace {

// A form far from the factory values of every key of the page. Line 1 is
// an output whose SMS was set up while it was an input: its switch is on
// but disabled.
void fill(MainWindow &w)
{
    auto *ui = w.ui;
    // line 1
    set_on(ui->checkBox_enable_sms_gpio[0], true);
    ui->comboBox_phone_number_gpio[0]->setCurrentIndex(13);
    ui->comboBox_front_trigger_gpio[0]->setCurrentIndex(2);
    ui->lineEdit_sms_gpio[0]->setText("Hi!");
    ui->comboBox_auto_send_status_gpio[0]->setCurrentIndex(3);
    ui->spinBox_pulse_counter_gpio[0]->setValue(10);
    ui->comboBox_pull_up_down_gpio[0]->setCurrentIndex(1);
    ui->comboBox_direction_gpio[0]->setCurrentIndex(1);
    // line 2: input, pulse counter, no SMS
    ui->comboBox_gpio_oper_alg_in[1]->setCurrentIndex(1);
    ui->comboBox_front_trigger_gpio[1]->setCurrentIndex(2);
    ui->comboBox_auto_send_status_gpio[1]->setCurrentIndex(5);
    ui->spinBox_pulse_counter_gpio[1]->setValue(250);
    // line 3: input, analogue
    ui->comboBox_gpio_oper_alg_in[2]->setCurrentIndex(2);
    set_on(ui->checkBox_enable_sms_gpio[2], true);
    ui->comboBox_phone_number_gpio[2]->setCurrentIndex(2);
    ui->comboBox_front_trigger_gpio[2]->setCurrentIndex(1);
    ui->lineEdit_sms_gpio[2]->setText(QString::fromUtf8("Дверь %1"));
    ui->comboBox_pull_up_down_gpio[2]->setCurrentIndex(1);
    ui->spinBox_pulse_counter_gpio[2]->setValue(1000);
    // outputs
    const int out[4][3] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    const int algorithm[4] = {5, 3, 6, 2};
    const QTime width[4] = {QTime(0, 0, 1, 500), QTime(1, 0), QTime(0, 10, 0, 250), QTime(23, 59, 59)};
    for (size_t m = 0; m < 4; ++m) {
        ui->comboBox_output_type_gpio[m]->setCurrentIndex(out[m][0]);
        ui->comboBox_status_save_gpio[m]->setCurrentIndex(out[m][1]);
        ui->comboBox_active_level_gpio[m]->setCurrentIndex(out[m][2]);
        ui->comboBox_gpio_oper_alg_out[m]->setCurrentIndex(algorithm[m]);
        ui->timeEdit_pulse_width_gpio[m]->setTime(width[m]);
    }
    ui->comboBox_vcc_gpio4->setCurrentIndex(1);
    // analogue input
    ui->comboBox_adc_voltage_current->setCurrentIndex(1);
    ui->spinBox_adc_voltage->setValue(2500);
    ui->spinBox_adc_current->setValue(20);
    ui->spinBox_adc_period_count->setValue(5);
    ui->spinBox_adc_period_hh->setValue(1);
    ui->spinBox_adc_period_mm->setValue(2);
    ui->spinBox_adc_period_ss->setValue(3);
}

// What the page's keys carry, widget by widget; a line's phone group only
// while its SMS switch is on (without it no key carries the group).
QStringList gpio_form(MainWindow &w)
{
    auto *ui = w.ui;
    QStringList out;
    const auto idx = [](QComboBox *c) { return QString::number(c->currentIndex()); };
    for (size_t i = 0; i < 3; ++i) {
        const bool sms = ui->checkBox_enable_sms_gpio[i]->isChecked();
        out << QString("line %1: %2 %3 sms %4 group %5 front %6 text %7 in %8 send %9 tau %10")
                   .arg(i + 1)
                   .arg(idx(ui->comboBox_direction_gpio[i]), idx(ui->comboBox_pull_up_down_gpio[i]))
                   .arg(sms)
                   .arg(sms ? idx(ui->comboBox_phone_number_gpio[i]) : QString("-"),
                        idx(ui->comboBox_front_trigger_gpio[i]), ui->lineEdit_sms_gpio[i]->text(),
                        idx(ui->comboBox_gpio_oper_alg_in[i]), idx(ui->comboBox_auto_send_status_gpio[i]))
                   .arg(ui->spinBox_pulse_counter_gpio[i]->value());
    }
    for (size_t m = 0; m < 4; ++m)
        out << QString("output %1: %2,%3,%4 alg %5 width %6")
                   .arg(m + 1)
                   .arg(idx(ui->comboBox_output_type_gpio[m]), idx(ui->comboBox_status_save_gpio[m]),
                        idx(ui->comboBox_active_level_gpio[m]), idx(ui->comboBox_gpio_oper_alg_out[m]),
                        ui->timeEdit_pulse_width_gpio[m]->time().toString("hh:mm:ss.zzz"));
    out << QString("vcc %1 adc %2 mv %3 ma %4 period %5 %6:%7:%8")
               .arg(idx(ui->comboBox_vcc_gpio4), idx(ui->comboBox_adc_voltage_current))
               .arg(ui->spinBox_adc_voltage->value())
               .arg(ui->spinBox_adc_current->value())
               .arg(ui->spinBox_adc_period_count->value())
               .arg(ui->spinBox_adc_period_hh->value())
               .arg(ui->spinBox_adc_period_mm->value())
               .arg(ui->spinBox_adc_period_ss->value());
    return out;
}

// Every panel folded to its header, at its resting place, with its
// button unchecked.
void verify_folded_at_rest(MainWindow &w)
{
    const int rest_y[] = {11, 79, 149, 219};
    for (size_t i = 0; i < 4; ++i) {
        QGroupBox *panel = w.ui->groupBox_gpio[i];
        QCOMPARE(panel->height(), 56);
        QCOMPARE(panel->y(), rest_y[i]);
        QCOMPARE(panel->x(), w.ui->groupBox_gpio[0]->x());
        QVERIFY(!w.ui->pushButton_fold_unfold_gpio[i]->isChecked());
    }
}

// The pages each line shows for what it was given by fill().
void verify_filled_pages(MainWindow &w)
{
    auto *ui = w.ui;
    // line 1 an output: its SMS widgets disabled, the switch still on
    QCOMPARE(ui->stackedWidget_gpio_in_out[0]->currentIndex(), 1);
    QCOMPARE(ui->stackedWidget_oper_alg_gpio[0]->currentIndex(), 1);
    QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[0]->currentIndex(), 2);
    QVERIFY(!ui->checkBox_enable_sms_gpio[0]->isEnabled());
    QVERIFY(!ui->lineEdit_sms_gpio[0]->isEnabled());
    // line 2 an input counting pulses
    QCOMPARE(ui->stackedWidget_gpio_in_out[1]->currentIndex(), 0);
    QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[1]->currentIndex(), 0);
    QVERIFY(ui->checkBox_enable_sms_gpio[1]->isEnabled());
    QVERIFY(!ui->lineEdit_sms_gpio[1]->isEnabled());
    // line 3 the analogue input, measuring current
    QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[2]->currentIndex(), 1);
    QCOMPARE(ui->stackedWidget_voltage_current->currentIndex(), 1);
    QVERIFY(ui->lineEdit_sms_gpio[2]->isEnabled());
    // output 4 with its pulse width enabled
    QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[3]->currentIndex(), 3);
    QVERIFY(ui->timeEdit_pulse_width_gpio[3]->isEnabled());
}

// Unfolds a panel as the user does; the device search that the fold
// brings back is held again (the tests drive it).
void unfold(MainWindow &w, size_t i)
{
    if (!w.ui->pushButton_fold_unfold_gpio[i]->isChecked())
        w.ui->pushButton_fold_unfold_gpio[i]->click();
    w.search_device_timer->stop();
}

} // namespace

class tst_gpio_section : public QObject
{
    Q_OBJECT

    std::unique_ptr<section_rig> table_rig;

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }
    void cleanupTestCase() { table_rig.reset(); }

    void round_trip_through_the_modem()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        fill(*rig.w);
        const QStringList filled = gpio_form(*rig.w);
        const auto sequence = rig.write_sequence();
        QStringList gpio_commands;
        for (const auto &kv : sequence)
            if (kv.first.startsWith("gpio_") || kv.first.startsWith("count_") || kv.first.startsWith("adc_"))
                gpio_commands << kv.first + "=" + kv.second;
        const QStringList expected{
            "gpio_set1=1,1", "gpio_sms1=14,2", "gpio_ifnc1=0", "gpio_text1=004800690021", "gpio_send1=3",
            "count_tau1=10",
            "gpio_set2=0,0", "gpio_sms2=0,2", "gpio_ifnc2=1", "gpio_text2=", "gpio_send2=5", "count_tau2=250",
            "gpio_set3=0,1", "gpio_sms3=3,1", "gpio_ifnc3=2", "gpio_text3=0414043204350440044C002000250031",
            "gpio_send3=0", "count_tau3=1000",
            "gpio_out1=1,1,1", "gpio_ofnc1=5", "gpio_impulse1=1500",
            "gpio_out2=0,1,0", "gpio_ofnc2=3", "gpio_impulse2=3600000",
            "gpio_out3=1,0,1", "gpio_ofnc3=6", "gpio_impulse3=600250",
            "gpio_out4=1,1,1", "gpio_ofnc4=2", "gpio_impulse4=86399000",
            "gpio_vcc4=1",
            "adc_set=1", "adc_spma=20", "adc_spmv=2500", "adc_send=5,01:02:03"};
        QCOMPARE(gpio_commands, expected);

        // A fresh window with two panels left open reads it all back, with
        // every panel folded at its resting place.
        QVERIFY(rig.reconnect());
        unfold(*rig.w, 0);
        unfold(*rig.w, 2);
        QVERIFY(rig.w->ui->groupBox_gpio[0]->height() > 56);
        QVERIFY(rig.read());
        QCOMPARE(gpio_form(*rig.w), filled);
        verify_filled_pages(*rig.w);
        verify_folded_at_rest(*rig.w);
        // the folds inside the batch brought neither the timers nor the
        // live log back
        QVERIFY(!rig.w->search_device_timer->isActive());
        QCOMPARE(rig.w->port_activity_holds, 0);
        for (QPushButton *b : rig.w->ui->pushButton_fold_unfold_gpio)
            QVERIFY(b->isEnabled());
    }

    void adc_send_time_fields_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QTime>("period");
        QTest::addColumn<QString>("value");
        QTest::newRow("1 h 2 min 3 s, 5") << 5 << QTime(1, 2, 3) << "5,01:02:03";
        QTest::newRow("zero") << 0 << QTime(0, 0, 0) << "0,00:00:00";
        QTest::newRow("ten and up") << 150 << QTime(10, 59, 10) << "150,10:59:10";
        QTest::newRow("nine") << 9 << QTime(9, 9, 9) << "9,09:09:09";
    }
    void adc_send_time_fields()
    {
        QFETCH(int, count);
        QFETCH(QTime, period);
        QFETCH(QString, value);
        section_rig rig;
        rig.offline();
        auto *ui = rig.w->ui;
        ui->spinBox_adc_period_count->setValue(count);
        ui->spinBox_adc_period_hh->setValue(period.hour());
        ui->spinBox_adc_period_mm->setValue(period.minute());
        ui->spinBox_adc_period_ss->setValue(period.second());
        QCOMPARE(section_rig::records(rig.save()).value("adc_send"), value);
    }

    void hours_up_to_24_in_the_period()
    {
        section_rig rig;
        rig.offline();
        rig.w->ui->spinBox_adc_period_hh->setValue(24);
        QCOMPARE(section_rig::records(rig.save()).value("adc_send"), QString("0,24:00:00"));
    }

    void round_trip_through_a_file()
    {
        section_rig rig;
        rig.offline();
        fill(*rig.w);
        const QStringList filled = gpio_form(*rig.w);
        const QString text = rig.save();
        // the records grouped by key, in their order
        QStringList keys;
        for (const auto &kv : section_rig::record_sequence(text))
            if (kv.first.startsWith("gpio_") || kv.first.startsWith("count_") || kv.first.startsWith("adc_"))
                keys << kv.first;
        const QStringList order{
            "gpio_set1", "gpio_set2", "gpio_set3", "gpio_sms1", "gpio_sms2", "gpio_sms3",
            "gpio_out1", "gpio_out2", "gpio_out3", "gpio_out4", "gpio_ifnc1", "gpio_ifnc2", "gpio_ifnc3",
            "gpio_ofnc1", "gpio_ofnc2", "gpio_ofnc3", "gpio_ofnc4",
            "gpio_impulse1", "gpio_impulse2", "gpio_impulse3", "gpio_impulse4",
            "gpio_text1", "gpio_text2", "gpio_text3", "gpio_send1", "gpio_send2", "gpio_send3", "gpio_vcc4",
            "count_tau1", "count_tau2", "count_tau3", "adc_set", "adc_spmv", "adc_spma", "adc_send"};
        QCOMPARE(keys, order);
        QVERIFY(text.contains("0016at$gpio_set1=1,1%%%OK^^^0016at$gpio_set2=0,0%%%OK^^^"));
        QVERIFY(text.contains("0018at$gpio_out4=1,1,1%%%OK^^^0015at$gpio_ifnc1=0%%%OK^^^"));
        QVERIFY(text.contains("0025at$gpio_impulse4=86399000%%%OK^^^"));
        QVERIFY(text.contains("0026at$gpio_text1=004800690021%%%OK^^^"));
        QVERIFY(text.contains("0022at$adc_send=5,01:02:03%%%OK^^^"));
        QVERIFY(!text.contains("count_state"));

        // into a fresh window whose user left panels open
        rig.offline();
        unfold(*rig.w, 1);
        unfold(*rig.w, 3);
        QVERIFY(rig.open());
        QCOMPARE(gpio_form(*rig.w), filled);
        verify_filled_pages(*rig.w);
        verify_folded_at_rest(*rig.w);
    }

    // The file is applied without a nested event loop: the panels fold at
    // once and nothing restarts the timers or the live log meanwhile.
    void a_file_folds_the_panels_without_waiting()
    {
        section_rig rig;
        rig.offline();
        rig.save();
        for (size_t i = 0; i < 4; ++i)
            unfold(*rig.w, i);
        rig.w->search_device_timer->stop();
        bool events_ran = false;
        QObject guard;  // a timer that has not fired when a check fails dies with the local
        QTimer::singleShot(0, &guard, [&events_ran] { events_ran = true; });
        QVERIFY(rig.open());
        QVERIFY(!events_ran);
        verify_folded_at_rest(*rig.w);
        QVERIFY(!rig.w->search_device_timer->isActive());
        QCOMPARE(rig.w->port_activity_holds, 0);
        QCOMPARE(rig.w->ui->scrollAreaWidgetContents_gpio->minimumHeight(), 650);
        QTest::qWait(1);
        QVERIFY(events_ran);
    }

    void appliers_odd_values_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("sms_before");  // SMS switches of the lines on before the file
        QTest::addColumn<QString>("expect");   // the widgets of that key, as shown below

        // at$gpio_setN: direction, pull
        QTest::newRow("set 1,1") << "at$gpio_set2=1,1" << false << "1,1";
        QTest::newRow("set 1") << "at$gpio_set2=1" << false << "1,0";
        // no value: no item and nothing kept, so nothing goes out for it
        QTest::newRow("set empty") << "at$gpio_set2=" << false << "-1,-1";
        // a field that is not a number: no value of the key, both lists
        // keep what they showed
        QTest::newRow("set x,1") << "at$gpio_set2=x,1" << false << "0,0";
        QTest::newRow("set 1,x") << "at$gpio_set2=1,x" << false << "0,0";
        QTest::newRow("set 7,0") << "at$gpio_set2=7,0" << false << "-1,0";
        // at$gpio_smsN: switch, group, front
        QTest::newRow("sms 0,2 while on") << "at$gpio_sms1=0,2" << true << "0,4,2";
        QTest::newRow("sms 14,0 while off") << "at$gpio_sms1=14,0" << false << "1,13,0";
        QTest::newRow("sms 14,0 while on") << "at$gpio_sms1=14,0" << true << "1,13,0";
        // no value: the switch stays, the lists show nothing and nothing goes out
        QTest::newRow("sms empty") << "at$gpio_sms2=" << false << "0,-1,-1";
        // a group that is not a number: the switch, the group and the front
        // stay as they were
        QTest::newRow("sms 1 2,1") << "at$gpio_sms2=1 2,1" << false << "0,4,0";
        QTest::newRow("sms 3 alone") << "at$gpio_sms2=3" << false << "1,2,0";
        QTest::newRow("sms 15,1") << "at$gpio_sms2=15,1" << false << "1,-1,1";
        QTest::newRow("sms 0") << "at$gpio_sms2=0" << true << "0,4,0";
        // at$gpio_outM: type, save, level
        QTest::newRow("out 1,0,1") << "at$gpio_out3=1,0,1" << false << "1,0,1";
        QTest::newRow("out 0") << "at$gpio_out3=0" << false << "0,1,1";
        QTest::newRow("out empty") << "at$gpio_out3=" << false << "-1,-1,-1";
        // a number no item has is kept, not read as the second item
        QTest::newRow("out 2,0,1") << "at$gpio_out3=2,0,1" << false << "-1,0,1";
        QTest::newRow("out 0,0,0") << "at$gpio_out3=0,0,0" << false << "0,0,0";
        // at$gpio_impulseM: the time shown
        QTest::newRow("impulse 1500") << "at$gpio_impulse1=1500" << false << "00:00:01.500";
        QTest::newRow("impulse widened range") << "at$gpio_impulse1=86399123" << false << "23:59:59.123";
        QTest::newRow("impulse a day") << "at$gpio_impulse1=86400000" << false << "00:00:07.000";
        QTest::newRow("impulse 25 h") << "at$gpio_impulse1=90000000" << false << "00:00:07.000";
        QTest::newRow("impulse huge") << "at$gpio_impulse1=99999999999" << false << "00:00:07.000";
        QTest::newRow("impulse negative") << "at$gpio_impulse1=-5" << false << "00:00:07.000";
        QTest::newRow("impulse text") << "at$gpio_impulse1=abc" << false << "00:00:00.000";
        QTest::newRow("impulse empty") << "at$gpio_impulse4=" << false << "00:00:00.000";
        // at$adc_send: count, hours, minutes, seconds
        QTest::newRow("adc_send two digits") << "at$adc_send=5,01:02:03" << false << "5,1,2,3";
        QTest::newRow("adc_send one digit") << "at$adc_send=5,1:2:3" << false << "5,1,2,3";
        QTest::newRow("adc_send count only") << "at$adc_send=7" << false << "7,0,0,0";
        QTest::newRow("adc_send empty") << "at$adc_send=" << false << "0,0,0,0";
        QTest::newRow("adc_send clamped") << "at$adc_send=200,30:70:4" << false << "150,24,59,4";
        // no value of the key: the period stays as the form had it
        QTest::newRow("adc_send negative") << "at$adc_send=5,1:2:-4" << false << "3,4,5,6";
        QTest::newRow("adc_send letter") << "at$adc_send=5,1:x:3" << false << "3,4,5,6";
        QTest::newRow("adc_send too many") << "at$adc_send=5,1:2:3:4" << false << "3,4,5,6";
        QTest::newRow("adc_send two counts") << "at$adc_send=5,6,1:2:3" << false << "3,4,5,6";
        // at$adc_set: the quantity
        QTest::newRow("adc_set 0") << "at$adc_set=0" << false << "0";
        QTest::newRow("adc_set 1") << "at$adc_set=1" << false << "1";
        QTest::newRow("adc_set empty") << "at$adc_set=" << false << "-1";
        QTest::newRow("adc_set 2") << "at$adc_set=2" << false << "-1";
        // plain numbers kept within their boxes
        QTest::newRow("count_tau 5") << "at$count_tau1=5" << false << "10";
        QTest::newRow("count_tau 5000") << "at$count_tau1=5000" << false << "1000";
        QTest::newRow("spmv 99999") << "at$adc_spmv=99999" << false << "40000";
        QTest::newRow("ofnc 9") << "at$gpio_ofnc2=9" << false << "-1";
        QTest::newRow("vcc4 1") << "at$gpio_vcc4=1" << false << "1";
    }
    void appliers_odd_values()
    {
        QFETCH(QString, command);
        QFETCH(bool, sms_before);
        QFETCH(QString, expect);
        // One window for the table, brought back to the fresh form's
        // values before each row.
        if (!table_rig) {
            table_rig = std::make_unique<section_rig>();
            table_rig->offline();
            QVERIFY(!table_rig->save("fresh.kvl2").isEmpty());
        }
        section_rig &rig = *table_rig;
        QVERIFY(rig.open("fresh.kvl2"));
        auto *ui = rig.w->ui;
        // The file holds the form as it stands, but for the one record.
        for (size_t i = 0; i < 3; ++i) {
            set_on(ui->checkBox_enable_sms_gpio[i], true);
            ui->comboBox_phone_number_gpio[i]->setCurrentIndex(4);
            set_on(ui->checkBox_enable_sms_gpio[i], sms_before);
        }
        for (QTimeEdit *t : ui->timeEdit_pulse_width_gpio)
            t->setTime(QTime(0, 0, 7));
        ui->spinBox_adc_period_count->setValue(3);
        ui->spinBox_adc_period_hh->setValue(4);
        ui->spinBox_adc_period_mm->setValue(5);
        ui->spinBox_adc_period_ss->setValue(6);
        QStringList commands;
        const int eq = command.indexOf('=');
        const QString key = command.mid(3, eq - 3);
        for (const auto &kv : section_rig::record_sequence(rig.save()))
            commands << (kv.first == key ? command : "at$" + kv.first + "=" + kv.second);
        QVERIFY(commands.contains(command));
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        QVERIFY(rig.open());

        const auto idx = [](QComboBox *c) { return QString::number(c->currentIndex()); };
        const int n = key.right(1).toInt();
        const size_t i = size_t(qMax(0, n - 1));
        QString shown;
        if (key.startsWith("gpio_set"))
            shown = idx(ui->comboBox_direction_gpio[i]) + "," + idx(ui->comboBox_pull_up_down_gpio[i]);
        else if (key.startsWith("gpio_sms"))
            shown = QString::number(ui->checkBox_enable_sms_gpio[i]->isChecked()) + ","
                + idx(ui->comboBox_phone_number_gpio[i]) + "," + idx(ui->comboBox_front_trigger_gpio[i]);
        else if (key.startsWith("gpio_out"))
            shown = idx(ui->comboBox_output_type_gpio[i]) + "," + idx(ui->comboBox_status_save_gpio[i]) + ","
                + idx(ui->comboBox_active_level_gpio[i]);
        else if (key.startsWith("gpio_impulse"))
            shown = ui->timeEdit_pulse_width_gpio[i]->time().toString("hh:mm:ss.zzz");
        else if (key == "adc_send")
            shown = QString("%1,%2,%3,%4")
                        .arg(ui->spinBox_adc_period_count->value())
                        .arg(ui->spinBox_adc_period_hh->value())
                        .arg(ui->spinBox_adc_period_mm->value())
                        .arg(ui->spinBox_adc_period_ss->value());
        else if (key == "adc_set")
            shown = idx(ui->comboBox_adc_voltage_current);
        else if (key.startsWith("count_tau"))
            shown = QString::number(ui->spinBox_pulse_counter_gpio[i]->value());
        else if (key == "adc_spmv")
            shown = QString::number(ui->spinBox_adc_voltage->value());
        else if (key.startsWith("gpio_ofnc"))
            shown = idx(ui->comboBox_gpio_oper_alg_out[i]);
        else if (key == "gpio_vcc4")
            shown = idx(ui->comboBox_vcc_gpio4);
        QCOMPARE(shown, expect);
        verify_folded_at_rest(*rig.w);
    }

    void a_widened_pulse_width_is_written_back()
    {
        section_rig rig;
        rig.offline();
        QVERIFY(rig.write_file(section_rig::framed_file({"at$gpio_impulse2=86399123"})));
        QVERIFY(rig.open());
        QCOMPARE(section_rig::records(rig.save()).value("gpio_impulse2"), QString("86399123"));
    }

    void unanswered_keys_leave_the_form()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        auto *ui = rig.w->ui;
        ui->comboBox_pull_up_down_gpio[1]->setCurrentIndex(1);
        ui->spinBox_adc_period_count->setValue(9);
        ui->timeEdit_pulse_width_gpio[2]->setTime(QTime(0, 0, 2));
        rig.sim->options().faults.insert("gpio_set2", kvl_fault::error);
        rig.sim->options().faults.insert("adc_send", kvl_fault::error);
        rig.sim->options().faults.insert("gpio_impulse3", kvl_fault::error);
        rig.read();
        QCOMPARE(ui->comboBox_pull_up_down_gpio[1]->currentIndex(), 1);
        QCOMPARE(ui->spinBox_adc_period_count->value(), 9);
        QCOMPARE(ui->timeEdit_pulse_width_gpio[2]->time(), QTime(0, 0, 2));
        // the others come from the modem
        QCOMPARE(ui->spinBox_adc_voltage->value(), 1000);
        verify_folded_at_rest(*rig.w);
    }

    void change_mark_follows_edits()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        QVERIFY(rig.read());
        rig.take_snapshot();
        QVERIFY(!rig.marked());
        // the page's sixty items, the output voltage under two keys
        {
            QSettings snapshot(snapshot_path(), QSettings::IniFormat);
            int items = 0;
            for (const QString &key : snapshot.allKeys())
                if (key.startsWith("gpio_") || key.startsWith("adc_"))
                    ++items;
            QCOMPARE(items, 60);
            QCOMPARE(snapshot.value("gpio_output_vol4"), snapshot.value("gpio_vcc4"));
            QCOMPARE(snapshot.value("gpio_sms_text2").toString(), QString());
        }
        auto *ui = rig.w->ui;
        const auto edited = [&](const std::function<void()> &edit) {
            edit();
            rig.w->check_settings_changed();
            return rig.marked();
        };
        // a pulse width differing only in its milliseconds
        QVERIFY(edited([&] { ui->timeEdit_pulse_width_gpio[1]->setTime(QTime(0, 0, 0, 1)); }));
        QVERIFY(!edited([&] { ui->timeEdit_pulse_width_gpio[1]->setTime(QTime(0, 0)); }));
        // the output voltage
        QVERIFY(edited([&] { ui->comboBox_vcc_gpio4->setCurrentIndex(1); }));
        QVERIFY(!edited([&] { ui->comboBox_vcc_gpio4->setCurrentIndex(0); }));
        // the current step also while voltage is shown
        QVERIFY(edited([&] { ui->spinBox_adc_current->setValue(7); }));
        QVERIFY(!edited([&] { ui->spinBox_adc_current->setValue(1); }));
        // the data absence time has no key but an item
        QVERIFY(edited([&] { ui->spinBox_data_absence_gpio[3]->setValue(12); }));
        QVERIFY(!edited([&] { ui->spinBox_data_absence_gpio[3]->setValue(0); }));
        // a pulse counter field has none
        QVERIFY(!edited([&] { ui->lineEdit_pulse_counter_gpio_reset[1]->setText("33"); }));
        ui->pushButton_pulse_counter_gpio_reset[1]->click();
        QCOMPARE(ui->lineEdit_pulse_counter_gpio_reset[1]->text(), QString("0"));

        // SMS details count only while the switch is on
        QVERIFY(!ui->checkBox_enable_sms_gpio[1]->isChecked());
        QVERIFY(!edited([&] {
            ui->lineEdit_sms_gpio[1]->setText("x");
            ui->comboBox_phone_number_gpio[1]->setCurrentIndex(6);
            ui->comboBox_front_trigger_gpio[1]->setCurrentIndex(2);
        }));
        ui->checkBox_enable_sms_gpio[1]->click();
        QVERIFY(rig.marked());
        ui->checkBox_enable_sms_gpio[1]->click();
        QVERIFY(!rig.marked());
    }

    // A checked SMS switch keeps the line's SMS items in the comparison,
    // also while an output line shows it disabled.
    void a_checked_sms_switch_compares_its_text()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        rig.w->ui->checkBox_enable_sms_gpio[2]->click();
        rig.w->ui->lineEdit_sms_gpio[2]->setText("alarm");
        rig.w->ui->comboBox_direction_gpio[2]->setCurrentIndex(1);
        rig.write();
        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        rig.take_snapshot();
        auto *ui = rig.w->ui;
        QVERIFY(ui->checkBox_enable_sms_gpio[2]->isChecked());
        QVERIFY(!ui->checkBox_enable_sms_gpio[2]->isEnabled());
        QCOMPARE(ui->lineEdit_sms_gpio[2]->text(), QString("alarm"));
        ui->lineEdit_sms_gpio[2]->setText("alarm!");
        rig.w->check_settings_changed();
        QVERIFY(rig.marked());
        ui->lineEdit_sms_gpio[2]->setText("alarm");
        rig.w->check_settings_changed();
        QVERIFY(!rig.marked());
        // back to an input: the switch is on and its details enabled again
        ui->comboBox_direction_gpio[2]->setCurrentIndex(0);
        QVERIFY(ui->checkBox_enable_sms_gpio[2]->isChecked());
        QVERIFY(ui->checkBox_enable_sms_gpio[2]->isEnabled());
        QVERIFY(ui->lineEdit_sms_gpio[2]->isEnabled());
        QVERIFY(rig.marked());
    }
};

QTEST_MAIN(tst_gpio_section)
#include "tst_gpio_section.moc"
