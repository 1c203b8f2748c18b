// The device search against simulated modems: found, identity shown, lost
// and found again, the password dialog loop, ports that are not modems.
#include "modem_fixture.h"
#include "serial_port.h"
#include "service_mode_access.h"
#include "translucent_window.h"
#include "ui_service_mode_access.h"
#include "ui_warning_class.h"
#include "warning_class.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

class tst_device_search : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void found_within_two_ticks_with_identity()
    {
        window_folder folder;
        sim_modems modems;
        kvl_sim *sim = modems.add();
        QVERIFY(sim);
        auto w = quiet_window();

        int ticks = 0;
        while (!w->logged_in && ticks < 2) {
            tick(*w);
            ++ticks;
        }
        QVERIFY(w->connected);
        QVERIFY(w->logged_in);
        QCOMPARE(w->ui->lineEdit_device_name->text(), QString("KVL-3G"));
        QCOMPARE(w->ui->lineEdit_imei->text(), QString("861234567890125"));
        QCOMPARE(w->ui->lineEdit_hard_version->text(), QString("2.1"));
        QCOMPARE(w->ui->lineEdit_soft_version->text(), QString("1.4.7"));
        QCOMPARE(w->ui->dateTimeEdit_current_date->date(), QDate::currentDate());
        QVERIFY(w->ui->toolButton_update_firmware->isEnabled() || ticks == 1);

        // The login followed the name answer, with the factory password.
        const QStringList commands = received(*sim);
        QCOMPARE(commands.mid(0, 2), QStringList({"at$kvl_name?", "at$kvl_pwd=8163"}));
        QCOMPARE(commands.mid(2), QStringList({"at$kvl_dbg=0", "at$kvl_imei?", "at$kvl_hard?", "at$kvl_soft?",
                                               "at$rtc_set?", "at$kvl_build?", "at$kvl_dbg=1"}));
        QVERIFY(sim->debug_output());

        // The identity answers are in the log, the password is not.
        const QString log = w->ui->textEdit_logs->toPlainText();
        QVERIFY(log.contains(QRegularExpression("\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d> \\^KVL_IMEI:861234567890125\n")));
        QVERIFY(!log.contains("8163"));

        // The next tick is the presence check: buttons on, every 500 ms.
        tick(*w);
        QVERIFY(w->ui->pushButton_read_settings->isEnabled());
        QVERIFY(w->ui->pushButton_write_settings->isEnabled());
        QVERIFY(w->ui->toolButton_update_firmware->isEnabled());
        QCOMPARE(w->ui->pushButton_read_settings->toolTip(), QString("Read settings from modem"));
        QCOMPARE(w->search_device_timer->interval(), 500);
        QCOMPARE(received(*sim).size(), 9);  // a presence check sends nothing

        // nor does it list the ports: it asks after the one port
        const int listings = w->ports_seen.listings();
        for (int i = 0; i < 3; ++i)
            tick(*w);
        QVERIFY(w->logged_in);
        QCOMPARE(w->ports_seen.listings(), listings);
    }

    void lost_and_found_again()
    {
        window_folder folder;
        sim_modems modems;
        kvl_sim *sim = modems.add();
        QVERIFY(sim);
        auto w = quiet_window();
        tick(*w);
        QVERIFY(w->logged_in);

        sim->unplug();
        tick(*w);
        QVERIFY(!w->connected);
        QVERIFY(!w->logged_in);
        for (QLineEdit *field : {w->ui->lineEdit_device_name, w->ui->lineEdit_imei, w->ui->lineEdit_hard_version,
                                 w->ui->lineEdit_soft_version})
            QCOMPARE(field->text(), QString("-"));
        QCOMPARE(w->ui->label_current_csq->text(), QString("0%"));
        QVERIFY(!w->ui->pushButton_read_settings->isEnabled());
        QVERIFY(!w->ui->pushButton_write_settings->isEnabled());
        const QStringList lines = w->ui->textEdit_logs->toPlainText().split('\n');
        QVERIFY(lines.at(lines.size() - 2).endsWith("> Waiting for modem connection..."));
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}>  $").match(lines.last()).hasMatch());

        // Still gone: the search finds nothing and sends nothing, and once
        // the port list has settled it is not taken again while nothing
        // changes.
        tick(*w);
        QVERIFY(!w->connected);
        QCOMPARE(w->search_device_timer->interval(), 1000);
        tick(*w);
        const int listings = w->ports_seen.listings();
        for (int i = 0; i < 3; ++i)
            tick(*w);
        QCOMPARE(w->ports_seen.listings(), listings);
        QVERIFY(!w->connected);

        sim->clear_transcript();
        QVERIFY(sim->plug());
        tick(*w);
        QVERIFY(w->logged_in);
        QCOMPARE(w->ui->lineEdit_device_name->text(), QString("KVL-3G"));
        QCOMPARE(received(*sim).value(1), QString("at$kvl_pwd=8163"));
    }

    void wrong_then_right_password()
    {
        window_folder folder;
        sim_modems modems;
        kvl_sim_options o = sim_modems::options();
        o.password = "4321";
        kvl_sim *sim = modems.add(o);
        QVERIFY(sim);
        auto w = quiet_window();

        QStringList answers{"1111", "4321"};
        QStringList messages;
        modal_driver driver([&](QWidget *d) {
            if (auto *pw = qobject_cast<service_mode_access *>(d)) {
                pw->ui->lineEdit_service_pwd->setText(answers.takeFirst());
                pw->ui->toolButton_ok->click();
            } else if (auto *msg = qobject_cast<warning_class *>(d)) {
                messages << msg->ui->label_info_text->text();
                msg->ui->pushButton_ok->click();
            }
        });
        tick(*w);
        QVERIFY(w->logged_in);
        QCOMPARE(messages, QStringList({"WARNING:\nWrong service mode password"}));
        QCOMPARE(w->service_password, QByteArray("4321"));
        QVERIFY(!w->overlay->isVisible());
        const QStringList logins = received(*sim).filter("kvl_pwd");
        QCOMPARE(logins, QStringList({"at$kvl_pwd=8163", "at$kvl_pwd=1111", "at$kvl_pwd=4321"}));
        QVERIFY(!w->ui->textEdit_logs->toPlainText().contains("4321"));

        // The entered password is kept for the next plug-in.
        sim->unplug();
        tick(*w);
        sim->clear_transcript();
        QVERIFY(sim->plug());
        tick(*w);
        QVERIFY(w->logged_in);
        QCOMPARE(received(*sim).filter("kvl_pwd"), QStringList({"at$kvl_pwd=4321"}));
    }

    void unplugged_while_the_password_is_asked()
    {
        window_folder folder;
        sim_modems modems;
        kvl_sim_options o = sim_modems::options();
        o.password = "4321";
        kvl_sim *sim = modems.add(o);
        QVERIFY(sim);
        auto w = quiet_window();

        // The dialog stays up until a presence check (the timer runs during
        // it) finds the modem gone and takes the question away.
        int dialogs = 0;
        modal_driver driver([&](QWidget *d) {
            if (qobject_cast<service_mode_access *>(d)) {
                ++dialogs;
                sim->unplug();
            }
        });
        w->search_device_timer->start(500);
        QTimer::singleShot(0, w.get(), [&] { w->timeout_search_device_timer(); });
        QTRY_VERIFY_WITH_TIMEOUT(dialogs == 1 && !w->service_mode_dialog->isVisible() && !w->search_tick_running,
                                 20000);
        w->search_device_timer->stop();
        QVERIFY(!w->connected);
        QVERIFY(!w->logged_in);
        QVERIFY(!w->overlay->isVisible());
    }

    void silent_login_is_not_a_wrong_password_data()
    {
        QTest::addColumn<QByteArray>("password");  // the modem's
        QTest::addColumn<QStringList>("logins");
        QTest::newRow("first login") << QByteArray("8163") << QStringList({"at$kvl_pwd=8163", "at$kvl_pwd=8163"});
        QTest::newRow("login after the dialog")
            << QByteArray("4321") << QStringList({"at$kvl_pwd=8163", "at$kvl_pwd=4321", "at$kvl_pwd=4321"});
    }

    // A modem that answers its name but not the login is not asked for
    // another password, nor told the one given was wrong: it is let go, and
    // the next tick probes it again with the password last given.
    void silent_login_is_not_a_wrong_password()
    {
        QFETCH(QByteArray, password);
        QFETCH(QStringList, logins);
        window_folder folder;
        sim_modems modems;
        kvl_sim_options o = sim_modems::options();
        o.password = password;
        if (password == "8163")
            o.faults.insert("kvl_pwd", kvl_fault::silent);
        kvl_sim *sim = modems.add(o);
        QVERIFY(sim);
        auto w = quiet_window();

        int dialogs = 0;
        QStringList messages;
        modal_driver driver([&](QWidget *d) {
            if (auto *pw = qobject_cast<service_mode_access *>(d)) {
                // one question at most; a second one ends the loop
                if (++dialogs > 1)
                    w->connected = false;
                sim->options().faults.insert("kvl_pwd", kvl_fault::silent);
                pw->ui->lineEdit_service_pwd->setText(QString::fromUtf8(password));
                pw->ui->toolButton_ok->click();
            } else if (auto *msg = qobject_cast<warning_class *>(d)) {
                messages << msg->ui->label_info_text->text();
                msg->ui->pushButton_ok->click();
            }
        });
        tick(*w);
        // only the login answered in time with a wrong password asked for
        // one, once
        QCOMPARE(dialogs, password == "8163" ? 0 : 1);
        QCOMPARE(messages, QStringList());
        QVERIFY(!w->connected);
        QVERIFY(!w->logged_in);
        QVERIFY(!w->port->is_open());
        QVERIFY(!w->overlay->isVisible());

        sim->options().faults.clear();
        tick(*w);
        QVERIFY(w->logged_in);
        QCOMPARE(received(*sim).filter("kvl_pwd"), logins);
        QCOMPARE(received(*sim).filter("kvl_name").size(), 2);
    }

    // A login answer that comes after its window (here 400 ms), with the
    // right password and with a wrong one: no password question, no word
    // of a wrong password, but the live log says once for each plug that
    // the modem did not answer the login in time, however often it is
    // probed again. It says so again after the modem answered a login (a
    // login answered, but the modem not taken: its hardware query fails),
    // and after it was unplugged and plugged in again.
    void late_login_is_said_once_a_plug_data()
    {
        QTest::addColumn<QByteArray>("password");  // the modem's
        QTest::newRow("right password") << QByteArray("8163");
        QTest::newRow("wrong password") << QByteArray("4321");
    }
    void late_login_is_said_once_a_plug()
    {
        QFETCH(QByteArray, password);
        window_folder folder;
        sim_modems modems;
        kvl_sim_options o = sim_modems::options();
        o.password = password;
        o.command_delays_ms.insert("kvl_pwd", 400);
        kvl_sim *sim = modems.add(o);
        QVERIFY(sim);
        auto w = quiet_window();
        int dialogs = 0;
        modal_driver driver([&](QWidget *d) {
            ++dialogs;
            w->connected = false;
            if (auto *pw = qobject_cast<service_mode_access *>(d))
                pw->ui->toolButton_ok->click();
            else if (auto *msg = qobject_cast<warning_class *>(d))
                msg->ui->pushButton_ok->click();
        });
        const auto said = [&] {
            return w->ui->textEdit_logs->toPlainText().count("did not answer the login within 300 ms");
        };
        const auto logins = [&] { return received(*sim).filter("kvl_pwd").size(); };
        // Ticks until the modem has heard `more` more logins (a probe that
        // misses its window on a busy machine sends none; the next tick
        // probes again), each tick's answer in before the next.
        const auto tick_until_logins = [&](int more) {
            const int target = logins() + more;
            for (int i = 0; i < 30 && logins() < target; ++i) {
                tick(*w);
                QTest::qWait(450);
            }
            return logins() >= target;
        };
        QVERIFY(tick_until_logins(3));
        QCOMPARE(dialogs, 0);
        QVERIFY(!w->connected);
        QCOMPARE(said(), 1);

        // A login answered in time: the wrong password is asked for again
        // (the driver lets it go), the right one is accepted but the modem
        // is not taken. Late again afterwards: said again, once.
        sim->options().command_delays_ms.remove("kvl_pwd");
        sim->options().faults.insert("kvl_hard", kvl_fault::error);
        QVERIFY(tick_until_logins(1));
        QVERIFY(!w->connected);
        QCOMPARE(said(), 1);
        sim->options().faults.clear();
        sim->options().command_delays_ms.insert("kvl_pwd", 400);
        QVERIFY(tick_until_logins(3));
        QVERIFY(!w->connected);
        QCOMPARE(said(), 2);

        // Unplugged and plugged in again: a new plug, said again once.
        sim->unplug();
        tick(*w);
        QVERIFY(sim->plug());
        QVERIFY(tick_until_logins(3));
        QCOMPARE(said(), 3);
        // only the login answered in time with a wrong password asked for one
        QCOMPARE(dialogs > 0, password != "8163");
    }

    void configured_default_password()
    {
        window_folder folder;
        folder.set_ini("prog.ini", "default_access_password", "2580");
        sim_modems modems;
        kvl_sim_options o = sim_modems::options();
        o.password = "2580";
        kvl_sim *sim = modems.add(o);
        QVERIFY(sim);
        auto w = quiet_window();
        tick(*w);
        QVERIFY(w->logged_in);
        QCOMPARE(received(*sim).filter("kvl_pwd"), QStringList({"at$kvl_pwd=2580"}));
    }

    void identity_without_hardware_tag_is_probed_again()
    {
        window_folder folder;
        sim_modems modems;
        kvl_sim_options o = sim_modems::options();
        o.faults.insert("kvl_hard", kvl_fault::error);
        kvl_sim *sim = modems.add(o);
        QVERIFY(sim);
        auto w = quiet_window();
        tick(*w);
        QVERIFY(!w->connected);
        QVERIFY(!w->logged_in);
        QCOMPARE(received(*sim).filter("kvl_soft"), QStringList());

        // The port was closed, so the next tick probes it again.
        sim->options().faults.clear();
        sim->clear_transcript();
        tick(*w);
        QVERIFY(w->logged_in);
        QCOMPARE(received(*sim).value(0), QString("at$kvl_name?"));
    }

    void only_modem_candidates_are_opened_data()
    {
        QTest::addColumn<QString>("friendly");
        QTest::addColumn<QString>("enumerator");
        QTest::newRow("other device") << "Generic serial adapter" << "USB";
        QTest::newRow("not on USB") << "KVL modem" << "usb";
    }

    void only_modem_candidates_are_opened()
    {
        QFETCH(QString, friendly);
        QFETCH(QString, enumerator);
        window_folder folder;
        sim_modems modems;
        kvl_sim_options other = sim_modems::options("COM3");
        other.friendly_name = friendly;
        other.enumerator_name = enumerator;
        kvl_sim *stranger = modems.add(other);
        kvl_sim *modem = modems.add(sim_modems::options("COM8"));
        QVERIFY(stranger && modem);
        auto w = quiet_window();
        tick(*w);
        QVERIFY(w->logged_in);
        QVERIFY(w->port_name.endsWith("COM8"));
        QCOMPARE(stranger->transcript(), QByteArray());
    }

    void first_answering_candidate_is_taken()
    {
        window_folder folder;
        sim_modems modems;
        kvl_sim_options mute = sim_modems::options("COM4");
        mute.faults.insert("kvl_name", kvl_fault::silent);
        kvl_sim *first = modems.add(mute);
        kvl_sim_options lower = sim_modems::options("COM5");
        lower.friendly_name = "stm virtual com port";
        kvl_sim *second = modems.add(lower);
        kvl_sim *third = modems.add(sim_modems::options("COM6"));
        QVERIFY(first && second && third);
        auto w = quiet_window();
        tick(*w);
        QVERIFY(w->logged_in);
        QVERIFY(w->port_name.endsWith("COM5"));
        QCOMPARE(received(*first), QStringList({"at$kvl_name?"}));
        QCOMPARE(third->transcript(), QByteArray());
    }

    void minute_clock_runs_across_midnight()
    {
        window_folder folder;
        auto w = quiet_window();
        w->ui->dateTimeEdit_current_date->setDate(QDate(2016, 7, 5));
        w->ui->timeEdit_current_time_hh->setTime(QTime(23, 59));
        w->ui->timeEdit_current_time_mm->setTime(QTime(23, 59));
        w->timeout_update_time();
        QCOMPARE(w->ui->dateTimeEdit_current_date->date(), QDate(2016, 7, 6));
        QCOMPARE(w->ui->timeEdit_current_time_hh->time(), QTime(0, 0));
        QCOMPARE(w->ui->timeEdit_current_time_mm->time(), QTime(0, 0));
        QCOMPARE(w->update_time_timer->interval(), 60000);
    }
};

QTEST_MAIN(tst_device_search)
#include "tst_device_search.moc"
