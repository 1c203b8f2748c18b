/*
 * Builds the table of settings controls whose only reaction is the change check, and joins each
 * one's named signal to settings_control_changed. build fills the rows page by page through
 * bindings_builder, which stamps its current page on every row added. change_bindings builds the
 * table once, on first use, and keeps it. connect_change_handlers finds each control by object
 * name among the window's children, resolves the exact signal overload by its signature and
 * connects it uniquely. A row whose control or signal is not found is reported by its handler name
 * and skipped.
 */
#include "change_handlers.h"

#include "mainwindow.h"

#include <QDebug>
#include <QMetaMethod>
#include <QStringList>

namespace {

struct bindings_builder
{
    // Rows in the order they were added; page must be set before the add calls that belong to it.
    std::vector<change_binding> rows;
    QString page;

    // One row per object, all sharing the current page and the same signal.
    void add(const char *signal, std::initializer_list<QString> objects)
    {
        for (const QString &object : objects)
            rows.push_back({page, object, QLatin1String(signal)});
    }
    // `pattern` with %1 replaced by each of `values`.
    void add_each(const char *signal, const QString &pattern, const QStringList &values)
    {
        for (const QString &v : values)
            rows.push_back({page, pattern.arg(v), QLatin1String(signal)});
    }
};

// Inclusive at both ends: numbers(1, 3) gives "1", "2", "3"; a from greater than to gives an empty
// list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// Written in normalised form, so indexOfSignal can match them as they stand. clicked() and
// clicked(bool) are distinct overloads with distinct indices.
const char clicked[] = "clicked()";
const char clicked_bool[] = "clicked(bool)";
const char index_changed[] = "currentIndexChanged(int)";
const char text_changed[] = "textChanged(QString)";
const char value_text[] = "valueChanged(QString)";
const char value_int[] = "valueChanged(int)";
const char time_changed[] = "timeChanged(QTime)";

std::vector<change_binding> build()
{
    bindings_builder b;

    b.page = QStringLiteral("page_device");
    b.add(text_changed, {"lineEdit_service_mode_password"});

    b.page = QStringLiteral("page_sim");
    b.add(value_int, {"spinBox_main_sim_return_interval", "spinBox_sim_change_interval"});
    b.add(clicked_bool, {"radioButton_main_sim1", "radioButton_main_sim2", "pushButton_roaming_sim1",
                         "pushButton_roaming_sim2"});
    b.add(index_changed, {"comboBox_change_sim_on_gpio"});
    b.add(text_changed, {"lineEdit_pin_sim1", "lineEdit_pin_sim2"});

    b.page = QStringLiteral("page_server_settings");
    b.add(value_int, {"spinBox_server_port"});
    b.add(index_changed, {"comboBox_server_interface_all", "comboBox_phone_group_server"});

    b.page = QStringLiteral("page_connect_control");
    b.add(text_changed, {"lineEdit_ping_ip1", "lineEdit_ping_ip2"});
    b.add(value_int, {"spinBox_connect_attempt_interval", "spinBox_connect_check_interval",
                      "spinBox_disconnect_interval_send_sms"});
    b.add(index_changed, {"comboBox_phone_disconnect_interval_send_sms"});

    b.page = QStringLiteral("page_id_settings");
    b.add(text_changed, {"lineEdit_zelvo_protocol_password", "lineEdit_id_protocol", "lineEdit_id_server_string",
                         "lineEdit_keep_alive_text"});
    b.add(clicked, {"radioButton_wait_server_msg_first_id", "radioButton_wait_server_msg_first_server_msg"});
    b.add(value_text, {"spinBox_period_send_keep_alive_mm", "spinBox_period_send_keep_alive_ss"});

    b.page = QStringLiteral("page_gpio_settings");
    // GPIO 1 to 3 share the full set of controls; GPIO 4 gets its own shorter set below.
    for (const QString &g : numbers(1, 3)) {
        const QString n = QStringLiteral("_gpio") + g;
        b.add(index_changed, {"comboBox_pull_up_down" + n, "comboBox_auto_send_status" + n,
                              "comboBox_active_level" + n, "comboBox_status_save" + n, "comboBox_front_trigger" + n,
                              "comboBox_phone_number" + n});
        b.add(value_text, {"spinBox_pulse_counter" + n, "spinBox_data_absence" + n});
        b.add(time_changed, {"timeEdit_pulse_width" + n});
        b.add(text_changed, {"lineEdit_sms" + n, "lineEdit_pulse_counter" + n + "_reset"});
    }
    b.add(index_changed, {"comboBox_vcc_gpio4", "comboBox_active_level_gpio4", "comboBox_status_save_gpio4"});
    b.add(value_text, {"spinBox_data_absence_gpio4"});
    b.add(time_changed, {"timeEdit_pulse_width_gpio4"});
    b.add(value_text, {"spinBox_adc_voltage", "spinBox_adc_current", "spinBox_adc_period_hh", "spinBox_adc_period_mm",
                       "spinBox_adc_period_ss", "spinBox_adc_period_count"});

    b.page = QStringLiteral("page_events");
    b.add_each(text_changed, QStringLiteral("lineEdit_schedule_event_%1"), numbers(1, 30));

    b.page = QStringLiteral("page_com");
    b.add(index_changed, {"comboBox_baud_rate_232", "comboBox_data_bits_232", "comboBox_stop_bits_232",
                          "comboBox_parity_232", "comboBox_flow_232"});
    b.add(clicked, {"checkBox_dcd_232", "checkBox_dsr_232", "checkBox_cts_232", "checkBox_ring_232"});
    b.add(index_changed, {"comboBox_baud_rate_485", "comboBox_data_bits_485", "comboBox_stop_bits_485",
                          "comboBox_parity_485"});

    b.page = QStringLiteral("page_phone_no");
    b.add_each(text_changed, QStringLiteral("lineEdit_phone_number_%1"), numbers(1, 14));
    b.add_each(text_changed, QStringLiteral("lineEdit_phone_number_name_%1"), numbers(1, 14));
    // arg(n, "%1") replaces both placeholders in one pass, so the inserted %1 survives for
    // add_each. For n "2" the pattern is checkBox_tel2_group_%1, giving checkBox_tel2_group_1 to
    // _14; over all 14 numbers that makes 196 rows.
    for (const QString &n : numbers(1, 14))
        b.add_each(clicked, QStringLiteral("checkBox_tel%1_group_%2").arg(n, QStringLiteral("%1")), numbers(1, 14));

    b.page = QStringLiteral("page_csd");
    b.add(index_changed, {"comboBox_phone_number_csd", "comboBox_csd_interface", "comboBox_csd_protocol_type"});

    b.page = QStringLiteral("page_sms");
    b.add(text_changed, {"lineEdit_sms_password", "lineEdit_sms_text", "lineEdit_sms_counter_value"});
    b.add(value_text, {"lineEdit_sms_resending_timeout"});
    b.add(index_changed, {"comboBox_sms_resending_attempts"});
    b.add(clicked, {"checkBox_sms_add_time", "checkBox_add_sms_counter", "checkBox_add_extention_for_gpio"});

    b.page = QStringLiteral("page_wait_mode");
    b.add(text_changed, {"lineEdit_wait_word"});
    b.add(value_text, {"lineEdit_wait_interval"});
    // The stream operator appends to the returned list, giving six suffixes: 1 to 5 and server.
    const QStringList rows = numbers(1, 5) << QStringLiteral("server");
    for (const QString &x : rows) {
        b.add(index_changed, {"comboBox_wait_on_call_" + x, "comboBox_wait_off_call_" + x});
        b.add(value_text, {"spinBox_wait_runtime_hh_" + x, "spinBox_wait_runtime_mm_" + x,
                           "spinBox_wait_period_hh_" + x, "spinBox_wait_period_mm_" + x});
    }
    // Six rows times three GPIOs, two lists each, makes 36 rows. The GPIO number comes first in
    // the name: g "2" and r "5" give comboBox_wait_gpio2_active_5.
    for (const QString &r : numbers(1, 6))
        for (const QString &g : numbers(1, 3))
            b.add(index_changed, {QStringLiteral("comboBox_wait_gpio%1_active_%2").arg(g, r),
                                  QStringLiteral("comboBox_wait_gpio%1_passive_%2").arg(g, r)});

    b.page = QStringLiteral("page_wdt");
    b.add(value_text, {"lineEdit_wdt_interval"});
    b.add(index_changed, {"comboBox_phone_group_reboot"});

    return b.rows;
}

} // namespace

QString change_binding::handler() const
{
    // Example: object spinBox_server_port with signal valueChanged(int) gives
    // on_spinBox_server_port_valueChanged.
    return QStringLiteral("on_") + object + QLatin1Char('_') + signal.left(signal.indexOf(QLatin1Char('(')));
}

const std::vector<change_binding> &change_bindings()
{
    // A function-local static, so the table is built on the first call only and every later call
    // returns the same vector.
    static const std::vector<change_binding> rows = build();
    return rows;
}

// The single slot that every binding connects to.
void MainWindow::settings_control_changed()
{
    check_settings_changed();
}

void MainWindow::connect_change_handlers()
{
    // Looked up by signature so it can be passed to the QMetaMethod overload of connect, alongside
    // the signal's QMetaMethod.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("settings_control_changed()"));
    for (const change_binding &b : change_bindings()) {
        // Searched recursively by default; the first child with that name is used.
        QObject *control = findChild<QObject *>(b.object);
        const int signal = control ? control->metaObject()->indexOfSignal(qPrintable(b.signal)) : -1;
        if (signal < 0) {
            // section after '(' gives, for example, "int)", so the message reads like
            // "on_spinBox_server_port_valueChanged(int)".
            qWarning().noquote() << "No matching signal for" << b.handler() + QLatin1Char('(')
                                        + b.signal.section(QLatin1Char('('), 1);
            continue;
        }
        // UniqueConnection lets a second call leave each existing pair as it is rather than
        // connecting it twice.
        connect(control, control->metaObject()->method(signal), this, slot, Qt::UniqueConnection);
    }
}
