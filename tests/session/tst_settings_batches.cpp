// The read and write batches against the simulated modem: what goes over
// the link in which order, what the log shows, what the batch reports.
#include "batch_result.h"
#include "kvl_settings.h"
#include "modem_fixture.h"
#include "ui_warning_class.h"
#include "warning_class.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Builds stem+number for each number from `from` to `to`, both included. For example keys("x", 1,
// 3) gives x1, x2, x3.
QStringList keys(const QString &stem, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << stem + QString::number(i);
    return out;
}

// The 224 keys of a read, in the order the modem must be asked.
QStringList read_order()
{
    // The groups add up to 224: 30 rtc_event, 12 sim, 20 clnt, 5 srv, 15 more srv, 7 ping/err, 8
    // zelvo/id, 21 and 12 gpio, 5 adc/vcc, 6 port/modbus, 42 tel, 5 csd/wdt, 4 sms, 2 wait and 30
    // wait timers.
    QStringList k = keys("rtc_event", 1, 30);
    k << "sim_main" << "sim_user1" << "sim_pwd1" << "sim_apn1" << "sim_user2" << "sim_pwd2" << "sim_apn2"
      << "sim_rtn" << "sim_chg" << "sim_roam1" << "sim_roam2" << "sim_gpio";
    for (int n = 1; n <= 5; ++n)
        k << QString("clnt_ipp%1").arg(n) << QString("clnt_rsv%1").arg(n) << QString("clnt_set%1").arg(n)
          << QString("clnt_prtcl%1").arg(n);
    k << "srv_rccnt" << "srv_port" << "srv_ident" << "srv_ipsms" << "srv_intf0";
    for (int n = 1; n <= 5; ++n)
        k << QString("srv_intf%1").arg(n) << QString("srv_rcip%1").arg(n) << QString("srv_rcpwd%1").arg(n);
    k << "ping_set1" << "ping_set2" << "ping_ipp1" << "ping_ipp2" << "err_check" << "err_atp" << "err_sms";
    k << "zelvo_start" << "zelvo_pwd" << "zelvo_login" << "id_set" << "id_text1" << "id_text2" << "id_intv"
      << "id_keep";
    for (int n = 1; n <= 3; ++n)
        for (const char *s : {"gpio_set", "gpio_sms", "gpio_ifnc", "gpio_text", "gpio_send", "count_state", "count_tau"})
            k << QString(s) + QString::number(n);
    for (int n = 1; n <= 4; ++n)
        for (const char *s : {"gpio_out", "gpio_ofnc", "gpio_impulse"})
            k << QString(s) + QString::number(n);
    k << "gpio_vcc4" << "adc_set" << "adc_spmv" << "adc_spma" << "adc_send";
    k << "port_mode" << "port_set0" << "port_set1" << "port_gpo1" << "modbus_set0" << "modbus_set1";
    for (int n = 1; n <= 14; ++n)
        k << QString("tel_nb%1").arg(n) << QString("group_tel%1").arg(n) << QString("tel_txt%1").arg(n);
    k << "csd_set" << "csd_ptcl" << "csd_intf" << "wdt_intv" << "wdt_call";
    k << "sms_set" << "sms_attp" << "sms_text" << "sms_count";
    k << "wait_pause" << "wait_word";
    for (const char *s : {"wait_runtime", "wait_start_delay", "wait_callup", "wait_calldn", "wait_gpio_cnt"})
        k << keys(s, 0, 5);
    return k;
}

QStringList queries(const QStringList &keys)
{
    QStringList out;
    // Turns each key into its query, for example "rtc_event1" into "at$rtc_event1?".
    for (const QString &k : keys)
        out << "at$" + k + "?";
    return out;
}

} // namespace

// The folder, simulated modems, modem and window are fields so that connect_modem can build them
// for a test and cleanup can tear them down after it.
class tst_settings_batches : public QObject
{
    Q_OBJECT

    std::unique_ptr<window_folder> folder;
    std::unique_ptr<sim_modems> modems;
    // Points into `modems`, which owns the simulated modem, so it is valid only while `modems`
    // lives.
    kvl_sim *sim = nullptr;
    std::unique_ptr<MainWindow> w;

    // Builds a fresh set for each test and logs in. It then clears the transcript so that
    // received() shows only the commands the test itself causes.
    void connect_modem(kvl_sim_options o = sim_modems::options())
    {
        folder = std::make_unique<window_folder>();
        modems = std::make_unique<sim_modems>();
        sim = modems->add(o);
        QVERIFY(sim);
        w = quiet_window();
        QVERIFY(tick_until_logged_in(*w));
        sim->clear_transcript();
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void cleanup()
    {
        // The window goes first, while the simulated modems and the folder it used still exist.
        w.reset();
        modems.reset();
        folder.reset();
    }

    void read_sends_every_query_in_order()
    {
        const QStringList order = read_order();
        QCOMPARE(order.size(), 224);
        // The set size equal to the list size proves no key appears twice.
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), 224);
        connect_modem();
        sim->set_value("zelvo_pwd", "8163");
        // Two connections are switched on and a GPIO panel is opened, so the checks after the read
        // can show that it turned them off and folded the panel.
        w->ui->checkBox_connections_connection_2->setChecked(true);
        w->ui->checkBox_connections_connection_4->setChecked(true);
        w->ui->pushButton_fold_unfold_gpio3->setChecked(true);

        const batch_result result = w->read_settings_from_modem();

        QVERIFY(result.ok());
        // The 224 queries are framed by debug off and debug on and followed by a clock query, 227
        // commands in all. The button test counts the same 224 + 3.
        const QStringList expected = QStringList("at$kvl_dbg=0") + queries(order)
            + QStringList({"at$kvl_dbg=1", "at$rtc_set?"});
        QCOMPARE(received(*sim), expected);
        // the simulated modem was built for the same order
        QStringList sim_order;
        // The simulated modem answers from its own key list, which must match the order used here.
        for (const QByteArray &k : kvl_query_keys())
            sim_order << QString::fromUtf8(k);
        QCOMPARE(sim_order, order);
        QVERIFY(!w->busy);
        QVERIFY(!w->parse_modem_reply);
        QVERIFY(w->last_answer.isEmpty());
        QVERIFY(!w->ui->pushButton_read_settings->isChecked());
        // the connections went off by a click, the open GPIO panel was folded
        QVERIFY(!w->ui->checkBox_connections_connection_2->isChecked());
        QVERIFY(!w->ui->checkBox_connections_connection_4->isChecked());
        QVERIFY(!w->ui->pushButton_fold_unfold_gpio3->isChecked());

        const QString log = w->ui->textEdit_logs->toPlainText();
        QVERIFY(log.contains("\nREADING SETTIGS\n"));
        QVERIFY(log.contains("at$wait_gpio_cnt5?"));
        // The zelvo_pwd value "8163" is logged as four stars. The next check shows the digits
        // appear nowhere else in the log, not even through the login.
        QVERIFY(log.contains("^ZELVO_PWD:****\n"));
        QVERIFY(!log.contains("8163"));
        // The timing line must be followed by a stamped line, the clock answer checked next.
        QVERIFY(log.contains(QRegularExpression("\nPassed time: \\d+ ms\n\\d\\d:\\d\\d:\\d\\d\\.\\d{3}> ")));
        QVERIFY(log.contains("> ^RTC_SET:"));
    }

    void silent_modem_ends_the_read_with_a_failure_data()
    {
        QTest::addColumn<bool>("vanish");
        QTest::newRow("modem falls silent") << false;
        QTest::newRow("modem unplugged") << true;
    }

    void silent_modem_ends_the_read_with_a_failure()
    {
        QFETCH(bool, vanish);
        connect_modem();
        // As the read button does: no signal poll or search in between.
        w->csq_timer->stop();
        w->search_device_timer->stop();
        const QString trigger = "at$clnt_ipp1?";
        QObject guard;  // the modem lives on into cleanup(): the connection goes with the locals
        // The handler reacts only to the trigger query. Unplugging is deferred to the event loop,
        // so it happens after the handler returns.
        connect(sim, &kvl_sim::command_received, &guard, [&](const QByteArray &line) {
            if (line != trigger.toUtf8())
                return;
            if (vanish) {
                QTimer::singleShot(0, sim, &kvl_sim::unplug);
            } else {
                // Every read key, plus kvl_dbg and rtc_set, is made silent, so nothing from here
                // on gets an answer, including the closing debug command.
                for (const QString &k : read_order())
                    sim->options().faults.insert(k.toUtf8(), kvl_fault::silent);
                sim->options().faults.insert("kvl_dbg", kvl_fault::silent);
                sim->options().faults.insert("rtc_set", kvl_fault::silent);
            }
        });

        const batch_result result = w->read_settings_from_modem();

        QVERIFY(!result.ok());
        const QStringList sent = received(*sim);
        const int from = sent.indexOf(trigger);
        // At least "at$kvl_dbg=0" and the earlier queries come before the trigger, so its index is
        // above 0.
        QVERIFY(from > 0);
        // given up after a few silent answers: the rest is not sent, and the
        // report names where the modem went still and counts what was left
        QVERIFY2(sent.size() - from <= 3, qPrintable(sent.mid(from).join(' ')));
        QVERIFY(result.stopped_answering);
        QCOMPARE(result.stopped_at, trigger);
        // clnt_ipp1 is at index 42 (30 + 12), so 182 queries remain, counting the trigger. If the
        // trigger and two more queries are sent, 182 - 3 + 1 = 180 commands count as not sent, the
        // 1 being "at$kvl_dbg=1".
        const int queries_left = 224 - read_order().indexOf("clnt_ipp1");
        QCOMPARE(result.commands_not_sent, queries_left - (sent.size() - from) + 1);  // and at$kvl_dbg=1
        QVERIFY(!w->busy);
        QVERIFY(!w->parse_modem_reply);
        QVERIFY(w->last_answer.isEmpty());
        QVERIFY(!w->batch_running);
        QVERIFY(w->ui->textEdit_logs->toPlainText().contains("The modem stopped answering"));
    }

    void write_frame_data()
    {
        QTest::addColumn<bool>("new_password");
        QTest::newRow("password kept") << false;
        QTest::newRow("new password") << true;
    }

    void write_frame()
    {
        QFETCH(bool, new_password);
        connect_modem();
        // PC sync is off and the date and both time edits are fixed. The clock command therefore
        // reads 2016,7,5,9,3 with seconds "00".
        w->ui->pushButton_sync_time_with_pc->setChecked(false);
        w->ui->dateTimeEdit_current_date->setDate(QDate(2016, 7, 5));
        w->ui->timeEdit_current_time_hh->setTime(QTime(9, 3));
        w->ui->timeEdit_current_time_mm->setTime(QTime(9, 3));
        w->ui->lineEdit_service_mode_password->setText("5555");
        w->ui->pushButton_change_service_mode_password->setChecked(new_password);
        // The password field is enabled only in the new-password row, matching the switch.
        w->ui->lineEdit_service_mode_password->setEnabled(new_password);

        const batch_result result = w->write_settings_to_modem();

        QVERIFY(result.ok());
        QStringList expected{"at$kvl_dbg=0", "at$kvl_pwd=8163"};
        if (new_password)
            expected << "at$kvl_newpwd=5555";
        expected << "at$rtc_set=2016,7,5,9,3,00" << "at$boot_set" << "at$kvl_dbg=1";
        // the frame around the sections' set commands
        QStringList frame;
        // Only the frame commands are picked out of everything sent. The word boundary keeps each
        // name from matching a longer key.
        for (const QString &c : received(*sim))
            if (QRegularExpression("^at\\$(kvl_dbg|kvl_pwd|kvl_newpwd|rtc_set|boot_set)\\b").match(c).hasMatch())
                frame << c;
        QCOMPARE(frame, expected);
        // The login, and the new password when set, are the very first commands sent, and the last
        // three are the clock, boot and debug-on commands.
        QCOMPARE(received(*sim).mid(0, new_password ? 3 : 2), expected.mid(0, new_password ? 3 : 2));
        QCOMPARE(received(*sim).mid(received(*sim).size() - 3), expected.mid(expected.size() - 3));
        QVERIFY(!w->ui->pushButton_change_service_mode_password->isChecked());
        QVERIFY(!w->ui->pushButton_write_settings->isChecked());
        // With a new password the field is emptied, the tool keeps "5555" as its service password,
        // and the modem's password changes. Without one the tool's value stays empty and the modem
        // keeps "8163".
        QCOMPARE(w->ui->lineEdit_service_mode_password->text().isEmpty(), new_password);
        QCOMPARE(w->service_password, new_password ? QByteArray("5555") : QByteArray());
        QCOMPARE(sim->password(), new_password ? QByteArray("5555") : QByteArray("8163"));

        const QString log = w->ui->textEdit_logs->toPlainText();
        QVERIFY(log.contains("\nWRITING SETTIGS\n"));
        QVERIFY(!log.contains("5555"));
        QCOMPARE(log.contains("at$kvl_newpwd=****\n"), new_password);
        QVERIFY(log.contains(QRegularExpression("\nPassed time: \\d+ ms$")));
    }

    void clock_from_the_pc_has_plain_seconds()
    {
        connect_modem();
        w->ui->pushButton_sync_time_with_pc->setChecked(true);
        w->write_rtc_time();
        // value(0) gives an empty string when nothing was sent, so the pattern check fails with a
        // message instead of reading out of range.
        const QString sent = received(*sim).value(0);
        QVERIFY2(QRegularExpression("^at\\$rtc_set=\\d{4},\\d{1,2},\\d{1,2},\\d{1,2},\\d{1,2},\\d{1,2}$")
                     .match(sent).hasMatch(),
                 qPrintable(sent));
        // With PC sync on, the date edit is moved to today's date.
        QCOMPARE(w->ui->dateTimeEdit_current_date->date(), QDate::currentDate());
    }

    void refused_new_password_is_not_kept()
    {
        kvl_sim_options o = sim_modems::options();
        o.faults.insert("kvl_newpwd", kvl_fault::error);
        connect_modem(o);
        w->ui->lineEdit_service_mode_password->setText("5555");
        w->ui->pushButton_change_service_mode_password->setChecked(true);

        const batch_result result = w->write_settings_to_modem();

        QVERIFY(!result.ok());
        // The refused command is reported in its masked form, and the tool does not keep the new
        // password the modem rejected.
        QCOMPARE(result.failed_commands, QStringList("at$kvl_newpwd=****"));
        QCOMPARE(w->service_password, QByteArray());
        QVERIFY(w->ui->textEdit_logs->toPlainText().contains("Error writing command: at$kvl_newpwd=****"));
    }

    void refused_login_stops_the_write_data()
    {
        QTest::addColumn<QByteArray>("modem_password");
        QTest::addColumn<QByteArray>("given_password");
        QTest::addColumn<bool>("refused");  // by the modem
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QStringList>("sent");
        // In the first row the modem's password is "9999", so the default "8163" that is sent gets
        // refused. In the second the given password holds a control byte, so the login is never
        // sent. Both write nothing but the debug commands and the login attempt.
        QTest::newRow("by the modem") << QByteArray("9999") << QByteArray() << true << QStringList()
                                      << QStringList({"at$kvl_dbg=0", "at$kvl_pwd=8163", "at$kvl_dbg=1"});
        // a control character would split the line: the tool keeps it back
        QTest::newRow("by the tool") << QByteArray("8163") << QByteArray("81\x01") << false
                                     << QStringList("at$kvl_pwd=******")
                                     << QStringList({"at$kvl_dbg=0", "at$kvl_dbg=1"});
    }

    void refused_login_stops_the_write()
    {
        QFETCH(QByteArray, modem_password);
        QFETCH(QByteArray, given_password);
        QFETCH(bool, refused);
        QFETCH(QStringList, failed);
        QFETCH(QStringList, sent);
        connect_modem();
        sim->options().password = modem_password;
        // An empty given password makes the batch log in with the default "8163", as the first
        // row's sent list shows.
        w->service_password = given_password;

        const batch_result result = w->write_settings_to_modem();

        QCOMPARE(result.login_refused, refused);
        QCOMPARE(result.failed_commands, failed);
        QVERIFY(!result.stopped_answering);
        QVERIFY(!result.ok());
        QCOMPARE(received(*sim), sent);
    }

    void buttons_run_the_batches()
    {
        connect_modem();
        QStringList shown;
        // The driver handles each dialog that opens. It records the header and text of information
        // pages and presses OK, and it answers "no" on the question page.
        modal_driver driver([&](QWidget *d) {
            auto *msg = qobject_cast<warning_class *>(d);
            if (!msg)
                return;
            const int page = msg->ui->stackedWidget_warning->currentIndex();
            if (page == 0) {
                shown << msg->ui->label_info_header_text->text() + ": " + msg->ui->label_info_text->text();
                msg->ui->pushButton_ok->click();
            } else {
                // no operator profile chosen: write all the same
                msg->ui->pushButton_dialog_2_no->click();
            }
        });
        w->on_pushButton_read_settings_clicked();
        QCOMPARE(shown, QStringList("Reading settings: Settings were successfully read"));
        // The read button runs the full 224 queries plus its three framing commands.
        QCOMPARE(received(*sim).size(), 224 + 3);
        sim->clear_transcript();
        shown.clear();
        w->on_pushButton_write_settings_clicked();
        QCOMPARE(shown, QStringList("Writing settings: Settings were successfully written"));
        QCOMPARE(received(*sim).value(1), QString("at$kvl_pwd=8163"));
        // After the write the search timer runs again at 500 ms. It is stopped so that its polling
        // does not reach the modem in the next part.
        QCOMPARE(w->search_device_timer->interval(), 500);
        w->search_device_timer->stop();

        // Without the login the write is reported as failed.
        sim->options().password = "9999";
        shown.clear();
        w->on_pushButton_write_settings_clicked();
        w->search_device_timer->stop();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.at(0).startsWith("Error: Settings were not written\nThe modem refused the login"),
                 qPrintable(shown.at(0)));
    }

    // The new-password switch on and its field empty: the write is refused
    // before anything goes to the modem, and the form keeps what it had.
    void empty_new_password_is_refused_before_sending()
    {
        connect_modem();
        QStringList shown;
        modal_driver driver([&](QWidget *d) {
            if (auto *msg = qobject_cast<warning_class *>(d)) {
                shown << msg->ui->label_info_header_text->text() + ": " + msg->ui->label_info_text->text();
                msg->ui->pushButton_ok->click();
            }
        });
        // A real click turns the switch on while the field is empty.
        w->ui->pushButton_change_service_mode_password->click();
        QVERIFY(w->ui->pushButton_change_service_mode_password->isChecked());
        QVERIFY(w->ui->lineEdit_service_mode_password->text().isEmpty());
        w->search_device_timer->stop();
        w->ui->pushButton_write_settings->setEnabled(true);  // as the next tick enables it

        // The button is clicked once while checked and once while unchecked. Each time it must end
        // up as it was, so the refusal restores the check state that the click toggled.
        for (bool mark : {false, true}) {
            w->ui->pushButton_write_settings->setChecked(mark);
            shown.clear();
            w->ui->pushButton_write_settings->click();
            QCOMPARE(shown, QStringList("Error: Settings were not written\nThe new password is empty"));
            QCOMPARE(received(*sim), QStringList());
            QCOMPARE(w->ui->pushButton_write_settings->isChecked(), mark);
            QVERIFY(w->ui->pushButton_change_service_mode_password->isChecked());
            QVERIFY(w->window_movable);
            QVERIFY(!w->search_device_timer->isActive());
        }
        // Called directly, the batch refuses too.
        const batch_result result = w->write_settings_to_modem();
        QVERIFY(result.new_password_empty);
        QVERIFY(!result.ok());
        QCOMPARE(received(*sim), QStringList());
        QCOMPARE(sim->password(), QByteArray("8163"));
    }

    // A failed write names its failed commands in the message: the first
    // few, cut to a line, then how many more.
    void failed_write_names_the_failed_commands_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("named");
        QTest::newRow("one") << QStringList{"csd_ptcl"} << "at$csd_ptcl=4";
        QTest::newRow("three") << QStringList{"sim_rtn", "csd_ptcl", "wdt_intv"}
                               << "at$sim_rtn=0\nat$csd_ptcl=4\nat$wdt_intv=24";
        // Up to three failed commands are named, and the rest are counted. Five refused give three
        // lines and "and 2 more".
        QTest::newRow("five") << QStringList{"sim_rtn", "gpio_set2", "tel_nb3", "csd_ptcl", "wdt_intv"}
                              << "at$sim_rtn=0\nat$gpio_set2=0,0\nat$tel_nb3=\nand 2 more";
        // The long sms_text command is shown as its first 27 characters, "at$sms_text=" plus 15
        // more, followed by an ellipsis.
        QTest::newRow("a long command is cut") << QStringList{"sms_text"}
                                               << "at$sms_text=" + QString("0041").repeated(4).left(15) + QChar(0x2026);
    }

    void failed_write_names_the_failed_commands()
    {
        QFETCH(QStringList, refused);
        QFETCH(QString, named);
        kvl_sim_options o = sim_modems::options();
        for (const QString &key : refused)
            o.faults.insert(key.toUtf8(), kvl_fault::error);
        connect_modem(o);
        // Forty characters make the sms_text command long enough to be cut in the message.
        w->ui->lineEdit_sms_text->setText(QString(40, 'A'));
        QStringList shown;
        // The flag starts false, so the test fails if no information dialog ever appears.
        bool fits = false;
        modal_driver driver([&](QWidget *d) {
            auto *msg = qobject_cast<warning_class *>(d);
            if (!msg)
                return;
            if (msg->ui->stackedWidget_warning->currentIndex() == 0) {
                shown << msg->ui->label_info_text->text();
                // Every line of it is on the dialog, above the OK button.
                const QLabel *text = msg->ui->label_info_text;
                const QRect ok = msg->ui->pushButton_ok->geometry();
                // The text fits when the label is at least as tall as its size hint, the OK button
                // starts below the label, and the dialog reaches past the button.
                fits = text->height() >= text->sizeHint().height() && ok.top() > text->geometry().bottom()
                    && msg->height() > ok.bottom();
                msg->ui->pushButton_ok->click();
            } else {
                msg->ui->pushButton_dialog_2_no->click();
            }
        });
        w->on_pushButton_write_settings_clicked();
        w->search_device_timer->stop();
        QCOMPARE(shown, QStringList("Settings were not written\nCommands failed:\n" + named));
        QVERIFY(fits);
    }

    void nothing_is_sent_without_a_modem()
    {
        folder = std::make_unique<window_folder>();
        w = quiet_window();
        // Without a modem both batches report not_sent and the window is not left busy.
        QVERIFY(w->read_settings_from_modem().not_sent);
        QVERIFY(w->write_settings_to_modem().not_sent);
        QVERIFY(!w->busy);
    }
};

QTEST_MAIN(tst_settings_batches)
#include "tst_settings_batches.moc"
