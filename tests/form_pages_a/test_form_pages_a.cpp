// The device, help, SIM, connections, connection-control and protocols pages
// of the main form: widgets, the lists the modem exchange relies on, limits,
// focus, styles and images, and what a second application of the texts does.
#include "form_fixture.h"

#include <QTextDocument>

using namespace form_fixture;

namespace {

// Values the tool configures; the window hands them to the form.
const QString host1 = QStringLiteral("www.example.com");
const QString host2 = QStringLiteral("192.0.2.53");
const QString protocol_password = QStringLiteral("8163");

// Stores the configured ping hosts and protocol password as dynamic properties of the main window.
// It is handed to the Form constructor. The fields are expected to show these values, while a form
// set up without them leaves the fields empty.
void hand_over_settings(QMainWindow &w)
{
    w.setProperty("default_ping_host1", host1);
    w.setProperty("default_ping_host2", host2);
    w.setProperty("default_protocol_password", protocol_password);
}

// Both ends are included: numbers(1, 14) gives the 14 strings "1" to "14", and a start past the
// end gives an empty list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

// All slots share one Form built in initTestCase, and QtTest runs them in declaration order.
// Changes one slot makes, such as clicked radio buttons or the texts applied again, are therefore
// seen by the slots after it. The radio and PIN tests put their widgets back afterwards.
class test_form_pages_a : public QObject
{
    Q_OBJECT
    std::unique_ptr<Form> f;

    // Looks up a child of the form by object name and type. Callers verify the pointer before
    // using it.
    template <class T = QWidget> T *w(const QString &name) { return f->find<T>(name); }
    // The six pages whose contents these tests cover. page_client_settings is left out, and it has
    // no children anyway.
    QList<QWidget *> pages()
    {
        return {f->ui.page_device,          f->ui.page_help,            f->ui.page_sim,
                f->ui.page_server_settings, f->ui.page_connect_control, f->ui.page_id_settings};
    }

private slots:
    // Builds the form with the configured values and shows each page once before any check runs.
    void initTestCase()
    {
        // hand_over_settings is passed in because the configured-value tests expect the ping and
        // password fields to carry its values.
        f.reset(new Form(hand_over_settings));
        for (QWidget *page : pages())
            f->show_page(page);
    }

    // Destroys the form while the application still exists.
    void cleanupTestCase() { f.reset(); }

    // The sheet has one closing brace too many.
    void parse_warnings_are_caught()
    {
        // the check below only means something if a broken sheet is noticed
        QVERIFY(broken_sheet_caught(&f->window, QStringLiteral("QLabel{color: red;}}")));
    }

    void no_style_sheet_parse_warning()
    {
        // The collected warnings, one per line, become the failure message, so a failure shows
        // every warning.
        QVERIFY2(parse_warnings().isEmpty(), qPrintable(parse_warnings().join('\n')));
    }

    // Makes one row per expected widget, carrying its name, its class and the object name of its
    // parent. The row tag is the widget name.
    void widget_exists_once_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        // parent, class, names
        struct Group { QString parent, cls, names; };
        // Each group lists several space-separated names of one class under one parent. Names of
        // repeated families are appended by the loops below.
        QVector<Group> groups = {
            {"stackedWidget_main", "QWidget", "page_device page_help"},
            {"stackedWidget_settings", "QWidget",
             "page_sim page_client_settings page_server_settings page_connect_control page_id_settings"},
            // device page
            {"page_device", "QGroupBox",
             "groupBox_main_info groupBox_current_time groupBox_csq_plot groupBox_logs groupBox_update_firmware"},
            {"groupBox_main_info", "QLabel",
             "label_device_name label_IMEI label_hard_version label_soft_version "
             "label_change_service_mode_password label_service_mode_password"},
            {"groupBox_main_info", "QLineEdit",
             "lineEdit_device_name lineEdit_imei lineEdit_soft_version lineEdit_hard_version "
             "lineEdit_service_mode_password"},
            {"groupBox_main_info", "QFrame", "line line_2 line_5 line_6 line_7 line_8 line_240"},
            {"groupBox_main_info", "QPushButton", "pushButton_change_service_mode_password"},
            {"groupBox_current_time", "QLabel", "label_modem_rtc label_lineEdit_current_time_hh label_modem_rtc_2"},
            {"groupBox_current_time", "QPushButton", "pushButton_sync_time_with_pc"},
            {"groupBox_current_time", "QDateTimeEdit", "dateTimeEdit_current_date"},
            {"groupBox_current_time", "QTimeEdit", "timeEdit_current_time_mm timeEdit_current_time_hh"},
            {"groupBox_csq_plot", "QLabel",
             "label_CSQ_plot label_current_csq label_current_operator_2 label_current_operator label_CSQ_plot_2"},
            {"groupBox_csq_plot", "QCustomPlot", "customPlot"},
            {"groupBox_csq_plot", "QPushButton", "pushButton_enable_csq_plot"},
            {"customPlot", "QWidget", "widget_2 widget_3"},
            {"groupBox_logs", "QTextEdit", "textEdit_logs"},
            {"groupBox_logs", "QToolButton",
             "toolButton_start_logging_to_file toolButton_read_logs_from_modem toolButton_clear_logs"},
            {"groupBox_logs", "QLabel", "label_logging"},
            {"groupBox_update_firmware", "QToolButton", "toolButton_update_firmware"},
            // help page
            {"page_help", "QGroupBox", "groupBox_help"},
            {"groupBox_help", "QLabel",
             "label_build_version label_build_date label_wdt_interval_4 label_CSQ_plot_3 label label_2 label_3 label_4"},
            {"groupBox_help", "QLineEdit", "build_version lineEdit_build_date"},
            {"groupBox_help", "QPushButton",
             "pushButton_ask_question pushButton_knowledge_base pushButton_download_center pushButton_user_guide"},
            // SIM page
            {"page_sim", "QGroupBox", "groupBox_sim1_settings groupBox_sim2_settings groupBox_sim_work_mode"},
            {"groupBox_sim_work_mode", "QRadioButton", "radioButton_main_sim1 radioButton_main_sim2"},
            {"groupBox_sim_work_mode", "QLabel",
             "label_main_sim_return_interval label_sim_change_interval label_change_sim_on_gpio label_main_sim "
             "label_main_sim1 label_main_sim2 label_sim1_settings_2"},
            {"groupBox_sim_work_mode", "QSpinBox", "spinBox_main_sim_return_interval spinBox_sim_change_interval"},
            {"groupBox_sim_work_mode", "QComboBox", "comboBox_change_sim_on_gpio"},
            {"groupBox_sim_work_mode", "QFrame", "line_12"},
            {"groupBox_sim1_settings", "QFrame", "line_11 line_14"},
            {"groupBox_sim2_settings", "QFrame", "line_13 line_15"},
            // connections page
            {"page_server_settings", "QGroupBox", "groupBox_server_settings groupBox_connections"},
            {"groupBox_server_settings", "QLabel",
             "label_server_port label_phone_group_server label_server_interface_all label_server_clients_enabled "
             "label_server_access_settings label_server_header"},
            {"groupBox_server_settings", "QSpinBox", "spinBox_server_port"},
            {"groupBox_server_settings", "QComboBox", "comboBox_phone_group_server"},
            {"groupBox_server_settings", "QStackedWidget", "stackedWidget_interfaces_server"},
            {"groupBox_server_settings", "QToolButton", "pushButton_access_settigns"},
            {"groupBox_server_settings", "QLineEdit", "lineEdit_server_clients_enabled"},
            {"groupBox_server_settings", "QFrame", "line_271"},
            {"stackedWidget_interfaces_server", "QWidget", "page_nonparallel_7 page_parallel_7"},
            {"page_nonparallel_7", "QComboBox", "comboBox_server_interface_all"},
            {"page_parallel_7", "QComboBox", "comboBox_server_interface_all_2"},
            {"groupBox_connections", "QLabel", "label_connections"},
            // connection control page
            {"page_connect_control", "QGroupBox",
             "groupBox_monitor_tcp_ip_connections groupBox_connection_settings groupBox_sms_disconnection"},
            {"groupBox_monitor_tcp_ip_connections", "QLabel", "label_ping_ipp1 label_server_identifier_2 label_ping_ipp2"},
            {"groupBox_monitor_tcp_ip_connections", "QPushButton", "checkBox_ping_ipp1 checkBox_ping_ipp2"},
            {"groupBox_monitor_tcp_ip_connections", "QLineEdit", "lineEdit_ping_ip1 lineEdit_ping_ip2"},
            {"groupBox_monitor_tcp_ip_connections", "QFrame", "line_47 line_48"},
            {"groupBox_connection_settings", "QSpinBox",
             "spinBox_connect_attempt_interval spinBox_connect_check_interval"},
            {"groupBox_connection_settings", "QLabel",
             "label_connect_attempt_interval label_connect_attempt_interval_warning_1 "
             "label_connect_attempt_interval_warning_2 label_connect_check_interval"},
            {"groupBox_sms_disconnection", "QSpinBox", "spinBox_disconnect_interval_send_sms"},
            {"groupBox_sms_disconnection", "QLabel",
             "label_disconnect_interval_send_sms label_disconnect_interval_send_sms_2 "
             "label_phone_disconnect_interval_send_sms"},
            {"groupBox_sms_disconnection", "QPushButton", "checkBox_disconnect_interval_send_sms"},
            {"groupBox_sms_disconnection", "QComboBox", "comboBox_phone_disconnect_interval_send_sms"},
            // protocols page
            {"page_id_settings", "QGroupBox", "groupBox_keep_alive groupBox_zelvo_protocol"},
            {"groupBox_keep_alive", "QLabel",
             "label_enable_keep_alive label_keep_alive label_period_send_keep_alive "
             "label_separator_period_send_keep_alive label_keep_alive_text label_id_settings_main "
             "label_enable_keep_alive_3 label_wait_server_msg label_wait_server_msg_first_id "
             "label_wait_server_msg_first_server_msg label_id_send_order label_id_server_any_string"},
            {"groupBox_keep_alive", "QPushButton", "checkBox_enable_keep_alive checkBox_enable_id_protocol "
                                                   "checkBox_wait_server_msg"},
            {"groupBox_keep_alive", "QLineEdit", "lineEdit_keep_alive_text lineEdit_id_protocol lineEdit_id_server_string"},
            {"groupBox_keep_alive", "QSpinBox", "spinBox_period_send_keep_alive_mm spinBox_period_send_keep_alive_ss"},
            {"groupBox_keep_alive", "QFrame", "line_53 line_54 line_49 line_51 line_52 line_50 line_241 line_242"},
            {"groupBox_keep_alive", "QWidget", "widget_for_radioButtons widget_for_radioButtons_2"},
            {"widget_for_radioButtons", "QRadioButton",
             "radioButton_id_server_custom_string radioButton_id_server_any_string"},
            {"widget_for_radioButtons_2", "QRadioButton",
             "radioButton_wait_server_msg_first_id radioButton_wait_server_msg_first_server_msg"},
            {"groupBox_zelvo_protocol", "QLabel", "label_id_settings_main_3 label_zelvo_protocol_password"},
            {"groupBox_zelvo_protocol", "QLineEdit", "lineEdit_zelvo_protocol_password"},
            {"groupBox_zelvo_protocol", "QFrame", "line_55"},
        };
        // The two SIM boxes hold the same widgets with the number in their names. For n = 2,
        // groupBox_sim2_settings must hold label_pin_sim2, lineEdit_pin_sim2 and so on.
        for (int n = 1; n <= 2; ++n) {
            const QString box = QString("groupBox_sim%1_settings").arg(n);
            groups << Group{box, "QLabel", QString("label_sim%1_settings label_operator_sim%1 label_roaming_sim%1 "
                                                   "label_pin_sim%1 label_not_change_pin%1").arg(n)}
                   << Group{box, "QComboBox", QString("comboBox_operator_sim%1").arg(n)}
                   << Group{box, "QPushButton", QString("pushButton_roaming_sim%1 pushButton_not_change_pin%1").arg(n)}
                   << Group{box, "QLineEdit", QString("lineEdit_pin_sim%1").arg(n)}
                   << Group{box, "QToolButton", QString("pushButton_edit_operator%1").arg(n)};
        }
        // Five connection boxes, each inside groupBox_connections with its own label and a
        // separator line numbered 265 + n: n = 1 gives line_266 and n = 5 gives line_270.
        for (int n = 1; n <= 5; ++n) {
            const QString box = QString("groupBox_work_mode_connection_%1").arg(n);
            groups << Group{"groupBox_connections", "QGroupBox", box}
                   << Group{"groupBox_connections", "QLabel", QString("label_connections_connection_%1").arg(n)}
                   << Group{box, "QToolButton", QString("pushButton_settings_client_%1").arg(n)}
                   << Group{box, "QFrame", QString("line_%1").arg(265 + n)}
                   << Group{box, "QPushButton", QString("pushButton_enable_server_%1 pushButton_enable_client_%1 "
                                                        "checkBox_connections_connection_%1").arg(n)};
        }
        // SkipEmptyParts ignores doubled or trailing blanks in a group's name list.
        for (const Group &g : groups)
            for (const QString &name : g.names.split(' ', Qt::SkipEmptyParts))
                QTest::newRow(qPrintable(name)) << name << g.cls << g.parent;
    }

    void widget_exists_once()
    {
        // An empty result from census_row_mismatch means the row passes; any other text is shown
        // as the failure message.
        const QString mismatch = census_row_mismatch(&f->window);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void page_indexes()
    {
        QCOMPARE(f->ui.stackedWidget_main->indexOf(f->ui.page_device), 0);
        // page_help sits at index 2, so index 1 of the main stack holds a page these tests do not
        // cover.
        QCOMPARE(f->ui.stackedWidget_main->indexOf(f->ui.page_help), 2);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_sim), 0);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_client_settings), 1);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_server_settings), 2);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_connect_control), 3);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_id_settings), 4);
        QCOMPARE(f->ui.stackedWidget_interfaces_server->indexOf(f->ui.page_nonparallel_7), 0);
        QCOMPARE(f->ui.stackedWidget_interfaces_server->indexOf(f->ui.page_parallel_7), 1);
        // The interfaces stack holds exactly these two pages.
        QCOMPARE(f->ui.stackedWidget_interfaces_server->count(), 2);
        // page_client_settings is an empty page in this form.
        QCOMPARE(f->ui.page_client_settings->children().size(), 0);
    }

    void families_follow_the_numbers()
    {
        // The array families are indexed from 0 while the names count from 1: index 0 must be the
        // widget named with _1, and index 4 the one with _5.
        for (int i = 0; i < 5; ++i) {
            const QString n = QString::number(i + 1);
            QCOMPARE(f->ui.pushButton_enable_server[i]->objectName(), "pushButton_enable_server_" + n);
            QCOMPARE(f->ui.pushButton_enable_client[i]->objectName(), "pushButton_enable_client_" + n);
            QCOMPARE(f->ui.pushButton_settings_client[i]->objectName(), "pushButton_settings_client_" + n);
            QCOMPARE(f->ui.checkBox_connections_connection[i]->objectName(), "checkBox_connections_connection_" + n);
            // Each enable-server button must sit, at any depth, inside the connection box of the
            // same index.
            QVERIFY(f->ui.groupBox_work_mode_connection[i]->isAncestorOf(f->ui.pushButton_enable_server[i]));
        }
    }

    // The positions of these lists are the values of modem commands, settings
    // files and the snapshot.
    void list_items_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        // Each operator list holds only this entry on the form.
        QTest::newRow("operator sim1") << "comboBox_operator_sim1" << QStringList{"Without operator"};
        QTest::newRow("operator sim2") << "comboBox_operator_sim2" << QStringList{"Without operator"};
        QTest::newRow("at$sim_gpio") << "comboBox_change_sim_on_gpio"
                                     << QStringList{"Off", "GPIO1", "GPIO2", "GPIO3"};
        // Off followed by 1 to 14 gives 15 entries, so position 0 is off and position n is group
        // n.
        QTest::newRow("at$srv_ipsms") << "comboBox_phone_group_server" << (QStringList{"Off"} + numbers(1, 14));
        QTest::newRow("at$srv_intf0") << "comboBox_server_interface_all"
                                      << QStringList{"RS485", "RS232", "RS485+RS232"};
        // The parallel variant lists the combined interface first, so the same text sits at a
        // different position than in the list above.
        QTest::newRow("parallel interfaces") << "comboBox_server_interface_all_2"
                                             << QStringList{"RS485+RS232", "RS485", "RS232"};
        // Here position 0 is group 1; there is no off entry.
        QTest::newRow("at$err_sms group") << "comboBox_phone_disconnect_interval_send_sms" << numbers(1, 14);
    }

    void list_items()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        auto *combo = w<QComboBox>(name);
        QVERIFY(combo);
        // The entries and their order, position 0 as the start, and a fixed, non-editable list are
        // all checked, because the positions are the values.
        QCOMPARE(items(combo), expected);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!combo->isEditable());
    }

    // Makes one row per widget property with its construction value.
    void limits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        // Echo mode is held as its integer value; limits converts the enum it reads to int before
        // comparing.
        const QVariant password = QVariant::fromValue(int(QLineEdit::Password));
        // The row tag joins the widget and property names, for example "lineEdit_pin_sim1
        // maxLength".
        auto row = [](const char *name, const char *prop, const QVariant &v) {
            QTest::newRow(qPrintable(QString("%1 %2").arg(name, prop))) << QString(name) << QByteArray(prop) << v;
        };
        // the validator allows 4 digits later; the field itself takes 6
        row("lineEdit_service_mode_password", "maxLength", 6);
        row("lineEdit_service_mode_password", "echoMode", password);
        row("lineEdit_service_mode_password", "readOnly", false);
        // Fields that only display what the program fills in are read-only.
        for (const char *n : {"lineEdit_device_name", "lineEdit_imei", "lineEdit_hard_version",
                              "lineEdit_soft_version", "build_version", "lineEdit_build_date",
                              "lineEdit_server_clients_enabled"})
            row(n, "readOnly", true);
        // The log can be selected with the mouse but not edited. The flag is compared as an int.
        row("textEdit_logs", "readOnly", true);
        row("textEdit_logs", "textInteractionFlags", int(Qt::TextSelectableByMouse));
        // The firmware button starts disabled; the firmware test shows it following the connection
        // once the window runs.
        row("toolButton_update_firmware", "enabled", false);
        row("dateTimeEdit_current_date", "calendarPopup", false);
        // The date and time editors show no arrows.
        for (const char *n : {"dateTimeEdit_current_date", "timeEdit_current_time_hh", "timeEdit_current_time_mm"})
            row(n, "buttonSymbols", int(QAbstractSpinBox::NoButtons));
        for (const char *n : {"lineEdit_pin_sim1", "lineEdit_pin_sim2"}) {
            row(n, "maxLength", 8);
            row(n, "echoMode", password);
            // The PIN fields have no input mask on the form;
            // second_application_resets_fields_and_lists shows the texts clearing a mask set
            // later.
            row(n, "inputMask", QString());
        }
        // The SIM intervals range from 0 to 255; the change interval starts at 10 and the return
        // interval at 0.
        row("spinBox_sim_change_interval", "maximum", 255);
        row("spinBox_sim_change_interval", "minimum", 0);
        row("spinBox_sim_change_interval", "value", 10);
        row("spinBox_main_sim_return_interval", "maximum", 255);
        row("spinBox_main_sim_return_interval", "value", 0);
        row("spinBox_server_port", "minimum", 0);
        // The port takes the full unsigned 16-bit range.
        row("spinBox_server_port", "maximum", 65535);
        row("spinBox_server_port", "value", 5000);
        row("lineEdit_server_clients_enabled", "maxLength", 5);
        for (const char *n : {"lineEdit_ping_ip1", "lineEdit_ping_ip2"})
            row(n, "maxLength", 100);
        // All three intervals range from 0 to 255 and start at 30.
        for (const char *n : {"spinBox_connect_attempt_interval", "spinBox_connect_check_interval",
                              "spinBox_disconnect_interval_send_sms"}) {
            row(n, "minimum", 0);
            row(n, "maximum", 255);
            row(n, "value", 30);
        }
        // Minutes and seconds of the keep-alive period each run up to 59, starting at 10 minutes 0
        // seconds.
        row("spinBox_period_send_keep_alive_mm", "maximum", 59);
        row("spinBox_period_send_keep_alive_mm", "value", 10);
        row("spinBox_period_send_keep_alive_ss", "maximum", 59);
        row("spinBox_period_send_keep_alive_ss", "value", 0);
        // The protocol password takes up to 20 characters and is hidden.
        row("lineEdit_zelvo_protocol_password", "maxLength", 20);
        row("lineEdit_zelvo_protocol_password", "echoMode", password);
        // the ID texts have no limit of their own
        for (const char *n : {"lineEdit_id_protocol", "lineEdit_id_server_string", "lineEdit_keep_alive_text"})
            row(n, "maxLength", 32767);
        // construction values of the switches (the start state changes them later)
        for (const char *n : {"pushButton_change_service_mode_password", "pushButton_sync_time_with_pc",
                              "pushButton_enable_csq_plot", "pushButton_roaming_sim1", "pushButton_roaming_sim2",
                              "pushButton_not_change_pin1", "pushButton_not_change_pin2", "checkBox_ping_ipp1",
                              "checkBox_ping_ipp2", "checkBox_disconnect_interval_send_sms",
                              "checkBox_enable_keep_alive", "checkBox_enable_id_protocol", "checkBox_wait_server_msg",
                              "radioButton_main_sim1", "radioButton_id_server_any_string",
                              "radioButton_wait_server_msg_first_id"})
            row(n, "checked", true);
        // These names are built at run time, so the rows are added directly rather than through
        // row, which takes C string names.
        for (int i = 1; i <= 5; ++i)
            for (const char *p : {"pushButton_enable_server_%1", "pushButton_enable_client_%1",
                                  "checkBox_connections_connection_%1"})
                QTest::newRow(qPrintable(QString(p).arg(i) + " checked"))
                    << QString(p).arg(i) << QByteArray("checked") << QVariant(true);
        // The other member of each radio pair starts unchecked.
        for (const char *n : {"radioButton_main_sim2", "radioButton_id_server_custom_string",
                              "radioButton_wait_server_msg_first_server_msg"})
            row(n, "checked", false);
        // the toggles and the read-logs button are checkable; clearing the log is not
        row("toolButton_read_logs_from_modem", "checkable", true);
        row("toolButton_start_logging_to_file", "checkable", true);
        row("toolButton_clear_logs", "checkable", false);
    }

    void limits()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        // Looked up as QObject so that any widget class and any property can be read.
        QObject *o = w<QObject>(name);
        QVERIFY(o);
        QVariant actual = o->property(property.constData());
        // An invalid value means the object has no property of that name. The failure reports that
        // name.
        QVERIFY2(actual.isValid(), property.constData());
        // Enum properties such as echoMode or buttonSymbols come back as their own enum types.
        // Converting them to int lets them equal the int in the row, so QLineEdit::Password is
        // compared as its integer. Other types, such as bools and strings, are compared as they
        // are.
        if (expected.userType() == QMetaType::Int && actual.userType() != QMetaType::Int)
            actual = QVariant(actual.toInt());
        QCOMPARE(actual, expected);
    }

    // What the Tab key can reach on each settings page (and nothing on the
    // help page): switches, radio buttons, tool buttons and lists take no
    // keyboard focus.
    void tab_reachable_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("expected");
        // The help page must offer no Tab stop at all.
        QTest::newRow("help") << "page_help" << QStringList{};
        QTest::newRow("sim") << "page_sim"
                             << QStringList{"lineEdit_pin_sim1", "lineEdit_pin_sim2", "spinBox_main_sim_return_interval",
                                            "spinBox_sim_change_interval"};
        QTest::newRow("connections") << "page_server_settings" << QStringList{"spinBox_server_port"};
        QTest::newRow("connect control")
            << "page_connect_control"
            << QStringList{"lineEdit_ping_ip1", "lineEdit_ping_ip2", "spinBox_connect_attempt_interval",
                           "spinBox_connect_check_interval", "spinBox_disconnect_interval_send_sms"};
        QTest::newRow("protocols") << "page_id_settings"
                                   << QStringList{"lineEdit_keep_alive_text", "spinBox_period_send_keep_alive_mm",
                                                  "spinBox_period_send_keep_alive_ss", "lineEdit_id_protocol",
                                                  "lineEdit_id_server_string", "lineEdit_zelvo_protocol_password"};
    }

    void tab_reachable()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, expected);
        QStringList reachable;
        // findChildren is recursive, so widgets in nested group boxes are included.
        for (QWidget *child : w(page)->findChildren<QWidget *>()) {
            // the inner editor of a spin box and the pop-up of a list belong to them
            bool inner = false;
            // Every ancestor up to the top is checked, so an editor nested at any depth inside a
            // spin box or a list is skipped.
            for (QWidget *p = child->parentWidget(); p; p = p->parentWidget())
                inner = inner || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p);
            if (inner)
                continue;
            // TabFocus is a bit of the policy: StrongFocus and WheelFocus contain it, while
            // ClickFocus and NoFocus do not.
            if (child->focusPolicy() & Qt::TabFocus)
                reachable << child->objectName();
        }
        // Both lists are sorted so that only membership counts. They are joined with spaces so
        // that a failure prints both sets.
        reachable.sort();
        expected.sort();
        QCOMPARE(reachable.join(' '), expected.join(' '));
    }

    void radio_pairs_exclude_only_each_other()
    {
        // The two pairs on the protocols page live in separate containers, so choosing within one
        // pair must leave the other untouched. The SIM pair is checked the same way below.
        f->show_page(f->ui.page_id_settings);
        f->ui.radioButton_id_server_custom_string->click();
        QVERIFY(f->ui.radioButton_id_server_custom_string->isChecked());
        QVERIFY(!f->ui.radioButton_id_server_any_string->isChecked());
        // The second pair is still at its construction choice after the first pair changed.
        QVERIFY(f->ui.radioButton_wait_server_msg_first_id->isChecked());
        f->ui.radioButton_wait_server_msg_first_server_msg->click();
        QVERIFY(!f->ui.radioButton_wait_server_msg_first_id->isChecked());
        QVERIFY(f->ui.radioButton_id_server_custom_string->isChecked());
        // Both protocol pairs are put back to their construction choices.
        f->ui.radioButton_id_server_any_string->click();
        f->ui.radioButton_wait_server_msg_first_id->click();

        f->show_page(f->ui.page_sim);
        f->ui.radioButton_main_sim2->click();
        QVERIFY(!f->ui.radioButton_main_sim1->isChecked());
        // Clicking the other button of the SIM pair returns it to sim 1, which is also its
        // construction state.
        f->ui.radioButton_main_sim1->click();
        QVERIFY(f->ui.radioButton_main_sim1->isChecked());
        QVERIFY(!f->ui.radioButton_main_sim2->isChecked());
    }

    void images_exist_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("path");
        int found = 0;
        for (QWidget *page : pages())
            for (QWidget *child : page->findChildren<QWidget *>())
                for (const QString &path : style_urls(child->styleSheet())) {
                    // One row per widget and image path, so a widget with several images gives
                    // several rows.
                    QTest::newRow(qPrintable(child->objectName() + " " + path)) << child->objectName() << path;
                    ++found;
                }
        // The pages must yield more than 40 image references, so the rows cannot pass by finding
        // none.
        QVERIFY(found > 40);
    }

    void images_exist()
    {
        QFETCH(QString, path);
        // Every style image must come from this resource prefix, exist there and decode as an
        // image.
        QVERIFY2(path.startsWith(":/debug/image/debug/images/"), qPrintable(path));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }

    void icons_and_pixmaps_load_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"toolButton_update_firmware", "pushButton_edit_operator1", "pushButton_edit_operator2",
                              "pushButton_access_settigns", "pushButton_settings_client_1",
                              "pushButton_settings_client_5"})
            QTest::newRow(n) << QString(n);
    }

    void icons_and_pixmaps_load()
    {
        QFETCH(QString, name);
        auto *button = w<QAbstractButton>(name);
        QVERIFY(button);
        // An icon must offer at least one size and must render a 16 by 16 pixmap.
        QVERIFY(!button->icon().availableSizes().isEmpty());
        QVERIFY(!button->icon().pixmap(16, 16).isNull());
    }

    void help_logo_survives_the_texts()
    {
        // the empty caption of the logo label must not remove its picture
        QVERIFY(!f->ui.label_wdt_interval_4->pixmap(Qt::ReturnByValue).isNull());
    }

    // Every explanatory tool tip of these pages is rich text set in 10 points.
    void tool_tips_are_ten_point_rich_text()
    {
        // Counts the tips checked; it must exceed 50, so the check cannot pass by finding no tips.
        int seen = 0;
        for (QWidget *page : pages())
            for (QWidget *child : page->findChildren<QWidget *>()) {
                const QString tip = child->toolTip();
                if (tip.isEmpty())
                    continue;
                ++seen;
                // mightBeRichText is Qt's heuristic test for markup, so a plain-text tip fails
                // here.
                QVERIFY2(Qt::mightBeRichText(tip), qPrintable(child->objectName()));
                QVERIFY2(tip.contains(QLatin1String("font-size:10pt;")), qPrintable(child->objectName()));
                // A tip made only of markup would parse to empty plain text and fail.
                QTextDocument doc;
                doc.setHtml(tip);
                QVERIFY2(!doc.toPlainText().trimmed().isEmpty(), qPrintable(child->objectName()));
            }
        QVERIFY(seen > 50);
    }

    void configured_values_reach_the_fields()
    {
        // The values come from the window properties set by hand_over_settings.
        QCOMPARE(f->ui.lineEdit_ping_ip1->text(), host1);
        QCOMPARE(f->ui.lineEdit_ping_ip2->text(), host2);
        QCOMPARE(f->ui.lineEdit_zelvo_protocol_password->text(), protocol_password);
    }

    void fields_without_configured_values_stay_empty()
    {
        // This window is set up straight from the form file, without the properties. Its empty
        // fields show that the values come from hand_over_settings and not from the form file.
        QMainWindow bare;
        Ui_MainWindow bare_ui;
        bare_ui.setupUi(&bare);
        QVERIFY(bare_ui.lineEdit_ping_ip1->text().isEmpty());
        QVERIFY(bare_ui.lineEdit_zelvo_protocol_password->text().isEmpty());
    }

    // A language switch runs the texts again: lists refill at position 0 and
    // the fields the texts write hold their form values again.
    void second_application_resets_fields_and_lists()
    {
        // Every field the texts write is given a different value first, so the checks after
        // retranslateUi show what it resets.
        f->ui.comboBox_phone_group_server->setCurrentIndex(7);
        f->ui.comboBox_server_interface_all->setCurrentIndex(1);
        f->ui.lineEdit_server_clients_enabled->setText("3");
        f->ui.lineEdit_pin_sim1->setText("1234");
        // A mask is set too, to show that the texts clear it.
        f->ui.lineEdit_pin_sim1->setInputMask("9999");
        f->ui.lineEdit_pin_sim2->setText("5678");
        f->ui.lineEdit_ping_ip1->setText("typed.example.org");
        f->ui.lineEdit_zelvo_protocol_password->setText("0000");
        f->ui.lineEdit_id_protocol->setText("id");
        f->ui.lineEdit_id_server_string->setText("srv");
        f->ui.lineEdit_keep_alive_text->setText("ka");
        f->ui.lineEdit_device_name->setText("KVL-1");
        f->ui.lineEdit_service_mode_password->setText("1111");
        f->ui.label_current_csq->setText("55%");
        f->ui.textEdit_logs->setPlainText("12:00:00.000> line");
        // The spy watches a list that is not touched above, so it records only the signals the
        // refill emits by itself.
        QSignalSpy index_changes(f->ui.comboBox_change_sim_on_gpio, SIGNAL(currentIndexChanged(int)));

        // Applies all texts a second time, as a language switch does.
        f->ui.retranslateUi(&f->window);

        QCOMPARE(f->ui.comboBox_phone_group_server->currentIndex(), 0);
        // The list is refilled, not appended to, so it still has 15 entries.
        QCOMPARE(f->ui.comboBox_phone_group_server->count(), 15);
        QCOMPARE(f->ui.comboBox_server_interface_all->currentIndex(), 0);
        QCOMPARE(index_changes.size(), 2);   // -1 on clearing, 0 on refilling
        QCOMPARE(index_changes.at(0).at(0).toInt(), -1);
        QCOMPARE(index_changes.at(1).at(0).toInt(), 0);
        // The field holds "0" after the texts, not the value typed before.
        QCOMPARE(f->ui.lineEdit_server_clients_enabled->text(), QString("0"));
        QVERIFY(f->ui.lineEdit_pin_sim1->text().isEmpty());
        QVERIFY(f->ui.lineEdit_pin_sim1->inputMask().isEmpty());
        QVERIFY(f->ui.lineEdit_pin_sim2->text().isEmpty());
        // Configured fields get their configured values back, replacing the typed text.
        QCOMPARE(f->ui.lineEdit_ping_ip1->text(), host1);
        QCOMPARE(f->ui.lineEdit_zelvo_protocol_password->text(), protocol_password);
        QVERIFY(f->ui.lineEdit_id_protocol->text().isEmpty());
        QVERIFY(f->ui.lineEdit_id_server_string->text().isEmpty());
        QVERIFY(f->ui.lineEdit_keep_alive_text->text().isEmpty());
        // The device name returns to its dash and the CSQ label to 0%, while the log is emptied.
        QCOMPARE(f->ui.lineEdit_device_name->text(), QString("-"));
        QVERIFY(f->ui.lineEdit_service_mode_password->text().isEmpty());
        QCOMPARE(f->ui.label_current_csq->text(), QString("0%"));
        QVERIFY(f->ui.textEdit_logs->toPlainText().isEmpty());
        // nothing but texts changes: construction values stay
        QCOMPARE(f->ui.spinBox_server_port->value(), 5000);
        QVERIFY(f->ui.pushButton_enable_csq_plot->isChecked());
    }

    void captions_that_carry_blanks_and_breaks()
    {
        // These captions keep their leading line breaks and spaces and their inner break through
        // the texts.
        QVERIFY(f->ui.pushButton_ask_question->text().startsWith("\n\n"));
        QVERIFY(f->ui.label->text().startsWith("    Our specialists"));
        QCOMPARE(f->ui.label_connect_attempt_interval_warning_2->text().count('\n'), 1);
        // The whats-this text is an empty HTML paragraph, compared exactly.
        QCOMPARE(f->ui.label_device_name->whatsThis(), QString("<html><head/><body><p><br/></p></body></html>"));
        // Date, hours and minutes are edited in separate editors with these display formats.
        QCOMPARE(f->ui.dateTimeEdit_current_date->displayFormat(), QString("dd.MM.yyyy"));
        QCOMPARE(f->ui.timeEdit_current_time_hh->displayFormat(), QString("HH"));
        QCOMPARE(f->ui.timeEdit_current_time_mm->displayFormat(), QString("mm"));
    }

    // A disabled PIN field greys its text: the own style sheet reaches it.
    void disabled_pin_field_is_grey()
    {
        // The page is shown so the field can be grabbed. Because
        // second_application_resets_fields_and_lists ran earlier, the field starts empty.
        f->show_page(f->ui.page_sim);
        // Normal echo mode draws the digits themselves rather than masked characters.
        f->ui.lineEdit_pin_sim1->setEchoMode(QLineEdit::Normal);
        f->ui.lineEdit_pin_sim1->setText("88888888");
        f->ui.lineEdit_pin_sim1->setEnabled(false);
        // The rendering is taken while the field is disabled and is converted to RGB32, so every
        // pixel reads as an opaque RGB value.
        const QImage img = f->ui.lineEdit_pin_sim1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Echo mode, enabled state and text are put back for any later use of the field.
        f->ui.lineEdit_pin_sim1->setEnabled(true);
        f->ui.lineEdit_pin_sim1->setEchoMode(QLineEdit::Password);
        f->ui.lineEdit_pin_sim1->clear();
        int grey = 0, dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Grey means every channel lies within 10 of 204: (200, 208, 199) counts, but
                // (190, 204, 204) does not.
                if (qAbs(c.red() - 204) < 10 && qAbs(c.green() - 204) < 10 && qAbs(c.blue() - 204) < 10)
                    ++grey;
                // Dark means every channel is below 90, as black text would be.
                if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                    ++dark;
            }
        // More than 5 grey pixels show that grey text was drawn, and not a single dark pixel is
        // allowed.
        QVERIFY(grey > 5);
        QCOMPARE(dark, 0);
    }
};

QTEST_MAIN(test_form_pages_a)
#include "test_form_pages_a.moc"
