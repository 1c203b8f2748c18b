// Hint mode: the pointer over the explained labels. The tool tips follow the
// hint switch in the event filter; the cursors follow this handler.
#include "mainwindow.h"

#include "access_settings.h"
#include "add_operator_class.h"
#include "client_settings.h"
#include "language.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QSet>

// Object names are matched exactly, so a label renamed in the form silently drops out of hint
// mode. The fixed list is followed by names generated per connection, GPIO pin and wait block.
QStringList hint_labels()
{
    QStringList names{
        // device page
        "label_hard_version", "label_CSQ_plot_2", "label_modem_rtc", "label_logging", "label_soft_version",
        "label_service_mode_password",
        // SIM page
        "label_sim1_settings", "label_operator_sim1", "label_roaming_sim1", "label_not_change_pin1",
        "label_pin_sim1", "label_sim2_settings", "label_operator_sim2", "label_roaming_sim2",
        "label_not_change_pin2", "label_pin_sim2", "label_sim1_settings_2", "label_main_sim", "label_main_sim1",
        "label_main_sim2", "label_sim_change_interval", "label_main_sim_return_interval",
        "label_change_sim_on_gpio",
        // connections page
        "label_connections", "label_server_access_settings", "label_server_header", "label_server_port",
        "label_phone_group_server", "label_server_clients_enabled", "label_server_interface_all",
        // connection control page
        "label_server_identifier_2", "label_ping_ipp1", "label_ping_ipp2", "label_connect_attempt_interval",
        "label_connect_check_interval", "label_phone_disconnect_interval_send_sms",
        "label_disconnect_interval_send_sms", "label_disconnect_interval_send_sms_2",
        // protocols page
        "label_id_settings_main_3", "label_zelvo_protocol_password", "label_id_settings_main",
        "label_enable_keep_alive_3", "label_keep_alive", "label_enable_keep_alive", "label_wait_server_msg",
        "label_id_send_order", "label_wait_server_msg_first_id", "label_wait_server_msg_first_server_msg",
        "label_id_server_any_string", "label_period_send_keep_alive", "label_keep_alive_text",
        // CSD page
        "label_id_settings_main_2", "label_phone_number_any", "label_csd_interface", "label_csd_protocol_type",
        "label_phone_number_csd",
        // COM page
        "label_sim1_settings_4", "label_baud_rate_232", "label_data_bits_232", "label_stop_bits_232",
        "label_parity_232", "label_flow_232", "label_cap_time_232", "label_sim1_settings_3", "label_baud_rate_485",
        "label_data_bits_485", "label_stop_bits_485", "label_parity_485", "label_cap_time_485",
        "label_parallel_mode", "label_dcd_232", "label_cts_232", "label_dsr_232", "label_ring_232",
        // GPIO page: the ADC and GPO 4
        "label_adc_voltage_current", "label_adc_period", "label_adc_period_count", "label_direction_gpio4",
        "label_pull_up_down_gpio4", "label_active_level_gpio4", "label_gpio4_oper_alg", "label_output_type_gpio4",
        "label_status_save_gpio4", "label_pulse_width_gpio4", "label_data_absence_gpio4",
        // wait mode page: the global group
        "label_wdt_5", "label_wait_word", "label_wait_interval",
        // SMS page
        "label_sms", "label_sms_password_change", "label_sms_password", "label_sms_2", "label_sms_text",
        "label_sms_resending_timeout", "label_sms_resending_attempts", "label_sms_add_time",
        "label_add_sms_counter", "label_add_extention_for_gpio", "label_sms_counter_value",
        // phone book page
        "label_phone_no", "label_phone_no_2", "label_phone_no_names",
        // watchdog page
        "label_wdt", "label_wdt_interval", "label_phone_group_reboot",
    };
    // The five connection captions, label_connections_connection_1 to _5.
    for (int n = 1; n <= 5; ++n)
        names << QStringLiteral("label_connections_connection_%1").arg(n);
    // Sixteen patterns for each of GPIO 1 to 3, 48 names in all, such as label_direction_gpio2 or
    // label_gpio3_oper_alg_in; GPIO 4's labels are in the fixed list.
    for (int n = 1; n <= 3; ++n)
        for (const char *pattern :
             {"label_direction_gpio%1", "label_active_level_gpio%1", "label_status_save_gpio%1",
              "label_output_type_gpio%1", "label_pulse_width_gpio%1", "label_auto_send_status_gpio%1",
              "label_pulse_counter_gpio%1", "label_enable_sms_gpio%1", "label_sms_gpio%1",
              "label_front_trigger_gpio%1", "label_phone_number_gpio%1", "label_gpio%1_oper_alg_in",
              "label_gpio%1_oper_alg_out", "label_data_absence_gpio%1", "label_pull_up_down_gpio%1_out",
              "label_pull_up_down_gpio%1_in"})
            names << QString::fromLatin1(pattern).arg(n);
    // the five client blocks and the server block of the wait mode page
    const QStringList blocks{"1", "2", "3", "4", "5", "server"};
    // Seven names per block, 42 in all, such as label_wait_runtime_3 or
    // label_on_off_wait_mode_server.
    for (const QString &block : blocks)
        for (const char *pattern :
             {"label_wait_on_call_%1", "label_wait_off_call_%1", "label_wait_runtime_%1", "label_wait_period_%1",
              "label_wait_active_front_gpio_%1", "label_wait_passive_front_gpio_%1", "label_on_off_wait_mode_%1"})
            names << QString::fromLatin1(pattern).arg(block);
    // The GPIO number comes first: label_wait_gpio2_5 is pin 2 of block 5, and six blocks of three
    // pins give 18 names.
    for (int n = 1; n <= 6; ++n)
        for (int gpio = 1; gpio <= 3; ++gpio)
            names << QStringLiteral("label_wait_gpio%1_%2").arg(gpio).arg(n);
    return names;
}

void MainWindow::on_pushButton_switch_hint_clicked(bool checked)
{
    // The dialogs set their own label cursors, so the switch state is passed to each of them; null
    // client dialog slots are skipped.
    add_operator_dialog->set_hint_cursor(checked);
    access_settings_dialog->set_hint_cursor(checked);
    for (client_settings *d : client_settings_dialogs)
        if (d)
            d->set_hint_cursor(checked);
    const Qt::CursorShape shape = checked ? Qt::WhatsThisCursor : Qt::ArrowCursor;
    const QStringList names = hint_labels();
    // A set turns each label's lookup into a hash check instead of a scan of the list.
    const QSet<QString> explained(names.begin(), names.end());
    // Only labels under the central widget are visited, and when hint mode is off they all go back
    // to the arrow cursor.
    for (QLabel *label : ui->centralWidget->findChildren<QLabel *>())
        if (explained.contains(label->objectName()))
            label->setCursor(shape);
}
