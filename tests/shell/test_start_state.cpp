// The form as the user first sees it, right after construction.
#include "shell_fixture.h"

#include "add_event_button.h"
#include "add_operator_class.h"
#include "client_settings.h"
#include "schedule.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QValidator>
#include <QtTest>

// Qt Test suite that checks the state the constructor leaves the window in: widget properties
// through one data table, window members, and the validators on the PIN and password fields. Every
// slot reads the same window, so a slot that changed it would skew the rows that run after it.
class test_start_state : public QObject
{
    Q_OBJECT
    std::unique_ptr<window_in_folder> fixture;
    // Points into the fixture's window, so it is only valid between initTestCase and the reset in
    // cleanupTestCase.
    MainWindow *w = nullptr;

    QWidget *widget(const QString &name) const
    {
        // findChild searches all descendants by object name and gives null when none matches;
        // widgets() turns that null into a failure that names the widget.
        return w->findChild<QWidget *>(name);
    }

private slots:
    void initTestCase()
    {
        // Registers the compiled image resources before the window is built, so the images its
        // style sheets name can load.
        Q_INIT_RESOURCE(images);
        fixture.reset(new window_in_folder);
        w = &fixture->window;
        // A failure here ends the run before any test function, since they would all use this
        // window.
        QVERIFY(fixture->show());
    }

    void cleanupTestCase()
    {
        // Closes the window while the fixture still owns it, then destroys both; w dangles
        // afterwards, but no slot runs after this.
        w->close();
        fixture.reset();
    }

    void widgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property");  // a Qt property, or "hidden"
        QTest::addColumn<QVariant>("value");

        auto row = [](const QString &name, const char *prop, const QVariant &v) {
            // Row names are "widget.property", for example "pushButton_read_settings.enabled", so
            // each pair may appear only once in the table.
            QTest::newRow(qPrintable(name + "." + prop)) << name << QString(prop) << v;
        };
        // modem buttons wait for a modem
        row("pushButton_read_settings", "enabled", false);
        row("pushButton_write_settings", "enabled", false);
        row("toolButton_read_logs_from_modem", "enabled", false);
        row("pushButton_read_settings", "toolTip", "Read settings from modem\n(Modem is not connected)");
        row("pushButton_write_settings", "toolTip", "Write settings to modem\n(Modem is not connected)");
        row("pushButton_write_settings", "checked", false);
        // device page shown, settings sub-menu folded, update link hidden
        row("stackedWidget_main", "currentIndex", 0);
        row("stackedWidget_settings", "currentIndex", 0);
        // The sub-menu group sits at y 100 with zero size, and the help button also starts at y
        // 100: the folded sub-menu takes no height at all.
        row("stackedWidget_main", "geometry", QRect(264, 71, 757, 702));
        row("groupBox_settings_buttons", "geometry", QRect(0, 100, 0, 0));
        row("pushButton_main_help", "geometry", QRect(0, 100, 264, 50));
        row("pushButton_update_app", "hidden", true);
        // clock
        row("timeEdit_current_time_hh", "time", QTime(0, 0));
        row("timeEdit_current_time_mm", "time", QTime(0, 0));
        row("dateTimeEdit_current_date", "date", QDate(2009, 1, 1));
        row("pushButton_sync_time_with_pc", "checked", true);
        // service-mode password armed off
        row("pushButton_change_service_mode_password", "checked", false);
        row("lineEdit_service_mode_password", "enabled", false);
        row("radioButton_main_sim1", "checked", true);
        // Five client/server pairs give 20 rows: every client button is on, every server button is
        // off, and all of them sit at the same offsets inside their panels.
        for (int n = 1; n <= 5; ++n) {
            const QString k = QString::number(n);
            row("pushButton_enable_client_" + k, "checked", true);
            row("pushButton_enable_server_" + k, "checked", false);
            row("pushButton_enable_client_" + k, "pos", QPoint(8, 28));
            row("pushButton_settings_client_" + k, "pos", QPoint(96, 35));
        }
        // Agrees with every server button being unchecked above.
        row("lineEdit_server_clients_enabled", "text", "0");
        // connection control
        row("checkBox_ping_ipp1", "checked", false);
        row("lineEdit_ping_ip1", "enabled", false);
        row("checkBox_ping_ipp2", "checked", false);
        row("lineEdit_ping_ip2", "enabled", false);
        row("checkBox_disconnect_interval_send_sms", "checked", false);
        row("label_disconnect_interval_send_sms", "enabled", false);
        row("spinBox_disconnect_interval_send_sms", "enabled", false);
        // The spin box already holds 30 while it is disabled.
        row("spinBox_disconnect_interval_send_sms", "value", 30);
        row("label_phone_disconnect_interval_send_sms", "enabled", false);
        row("comboBox_phone_disconnect_interval_send_sms", "enabled", false);
        row("label_connect_attempt_interval_warning_1", "hidden", true);
        row("label_connect_attempt_interval_warning_2", "hidden", true);
        // protocols
        row("radioButton_wait_server_msg_first_server_msg", "checked", true);
        row("checkBox_enable_id_protocol", "checked", false);
        row("checkBox_wait_server_msg", "checked", false);
        row("checkBox_enable_keep_alive", "checked", false);
        row("spinBox_period_send_keep_alive_mm", "value", 10);
        // GPIO panels folded, inputs without a function
        const int gpio_y[] = {11, 83, 155, 226};
        for (int n = 1; n <= 4; ++n) {
            const QString k = QString::number(n);
            row("groupBox_gpio" + k, "geometry", QRect(6, gpio_y[n - 1], 701, 56));
            row("stackedWidget_oper_alg_mode_gpio" + k, "currentIndex", 3);
            row("label_pulse_width_gpio" + k, "enabled", false);
            row("timeEdit_pulse_width_gpio" + k, "enabled", false);
            row("comboBox_output_type_gpio" + k, "currentIndex", 0);
        }
        // Direction, pulse-counter and SMS rows cover only GPIO 1 to 3, unlike the four-GPIO loop
        // above.
        for (int n = 1; n <= 3; ++n) {
            const QString k = QString::number(n);
            row("comboBox_direction_gpio" + k, "currentIndex", 0);
            row("stackedWidget_gpio" + k + "_in_out", "currentIndex", 0);
            row("stackedWidget_oper_alg_gpio" + k, "currentIndex", 0);
            row("stackedWidget_oper_alg_label_gpio" + k, "currentIndex", 0);
            row("stackedWidget_pull_up_down_label_gpio" + k, "currentIndex", 0);
            row("checkBox_enable_sms_gpio" + k, "checked", false);
            row("lineEdit_pulse_counter_gpio" + k + "_reset", "text", "0");
        }
        row("stackedWidget_voltage_current", "currentIndex", 0);
        row("scrollAreaWidgetContents_gpio", "minimumHeight", 681);
        // SMS
        row("lineEdit_sms_password", "enabled", false);
        row("checkBox_sms_password_change", "checked", false);
        // wait mode: panels folded 69 apart, call switches off
        const char *wait_panels[] = {"groupBox_wait_connection_1", "groupBox_wait_connection_2",
                                     "groupBox_wait_connection_3", "groupBox_wait_connection_4",
                                     "groupBox_wait_connection_5", "groupBox_wait_server"};
        for (int i = 0; i < 6; ++i)
            row(wait_panels[i], "geometry", QRect(7, 2 + 69 * i, 721, 56));
        // The key "server" yields checkBox_wait_on_call_server and checkBox_wait_off_call_server.
        for (const char *k : {"1", "2", "3", "4", "5", "server"}) {
            row(QString("checkBox_wait_on_call_") + k, "checked", false);
            row(QString("checkBox_wait_off_call_") + k, "checked", false);
        }
        row("scrollAreaWidgetContents_wait_mode", "minimumHeight", 509);
        // CSD and COM switches clicked once from their construction state
        row("checkBox_phone_number_any", "checked", true);
        row("checkBox_parallel_mode", "checked", true);
    }

    void widgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QWidget *target = widget(name);
        QVERIFY2(target, qPrintable(name));
        // isHidden is true only for a widget hidden on its own account, so a widget on a page that
        // is not shown still reads false here.
        const QVariant actual = property == "hidden" ? QVariant(target->isHidden())
                                                     : target->property(property.toLatin1().constData());
        // property() gives an invalid variant for an unknown name, so a misspelt property fails
        // here with its name rather than in a bare comparison.
        QVERIFY2(actual.isValid(), qPrintable(property));
        QCOMPARE(actual, value);
    }

    void window()
    {
        QCOMPARE(w->size(), QSize(1021, 773));
        // Equal minimum and maximum sizes keep the window at its fixed size.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!w->connected);
        QVERIFY(!w->settings_menu_unfolded);
        QVERIFY(w->window_movable);
        QVERIFY(w->add_event_button->isHidden());
        QVERIFY(!w->overlay->isVisible());
        QVERIFY(!w->wait_overlay->isVisible());
        // the device button is the highlighted one
        QVERIFY(w->ui->pushButton_main_device->styleSheet().contains("rgb(3, 88, 160)"));
        QVERIFY(w->ui->pushButton_main_settings->styleSheet().contains("rgb(0, 112, 202)"));
        QVERIFY(w->ui->pushButton_main_help->styleSheet().contains("rgb(0, 112, 202)"));
        // the ping hosts are configured values, the same ones the form's texts use
        QVERIFY(!w->ui->lineEdit_ping_ip1->text().isEmpty());
        QCOMPARE(w->ui->lineEdit_ping_ip1->text(), w->property("default_ping_host1").toString());
        QCOMPARE(w->ui->lineEdit_ping_ip2->text(), w->property("default_ping_host2").toString());
        // Each dialog pointer must be set; an empty container passes trivially.
        for (schedule *d : w->schedule_dialogs)
            QVERIFY(d);
        for (client_settings *d : w->client_settings_dialogs)
            QVERIFY(d);
        QCOMPARE(w->shadow_blur, 7);
        QVERIFY(w->ui->groupBox_logs->graphicsEffect());
        QVERIFY(w->add_operator_dialog->graphicsEffect());
    }

    void validators_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("pin 8 digits") << "lineEdit_pin_sim1" << "12345678" << true;
        QTest::newRow("pin 9 digits") << "lineEdit_pin_sim1" << "123456789" << false;
        QTest::newRow("pin letter") << "lineEdit_pin_sim2" << "12a4" << false;
        QTest::newRow("pin 2 digits") << "lineEdit_pin_sim2" << "87654321" << true;
        QTest::newRow("password 4 digits") << "lineEdit_service_mode_password" << "1234" << true;
        QTest::newRow("password 5 digits") << "lineEdit_service_mode_password" << "12345" << false;
        QTest::newRow("password sign") << "lineEdit_service_mode_password" << "12-4" << false;
    }

    void validators()
    {
        QFETCH(QString, field);
        QFETCH(QString, input);
        QFETCH(bool, acceptable);
        auto *edit = qobject_cast<QLineEdit *>(widget(field));
        QVERIFY(edit && edit->validator());
        // validate() takes the text by reference and may change it, so it works on a copy of the
        // fetched input.
        QString text = input;
        int pos = 0;
        QCOMPARE(edit->validator()->validate(text, pos) == QValidator::Acceptable, acceptable);
        // A rejected input must be Invalid, not Intermediate, so the user cannot go on typing
        // toward it.
        if (!acceptable)
            QVERIFY(edit->validator()->validate(text, pos) == QValidator::Invalid);
    }
};

// Supplies main(): it creates the application object and runs every private slot in order; the moc
// include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(test_start_state)
#include "test_start_state.moc"
