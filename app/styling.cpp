// Drop shadows behind the panels of the pages and the operator dialog, and
// the looks of the form's drop-down lists.
#include "mainwindow.h"

#include "add_operator_class.h"
#include "combo_styles.h"
#include "ui_mainwindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QScrollBar>
#include <QStackedWidget>

// Gives each listed panel its own drop-shadow effect, parented to that panel so it is deleted with
// it. A widget holds one graphics effect, so calling this again replaces the earlier shadows
// instead of stacking them. Blur and offset come from the same three members for every panel.
void MainWindow::add_drop_shadows()
{
    // The operator dialog is the one entry that is a separate window rather than a part of the
    // form; it gets the same shadow.
    QWidget *const shadowed[] = {
        ui->groupBox_main_info, ui->groupBox_current_time, ui->groupBox_logs, ui->groupBox_update_firmware,
        ui->label_headline, ui->groupBox_sim1_settings, ui->groupBox_sim2_settings, ui->groupBox_sim_work_mode,
        add_operator_dialog, ui->groupBox_server_settings, ui->groupBox_csq_plot,
        ui->groupBox_monitor_tcp_ip_connections, ui->groupBox_connection_settings, ui->groupBox_sms_disconnection,
        ui->groupBox_keep_alive, ui->groupBox_zelvo_protocol, ui->groupBox_gpio1, ui->groupBox_gpio2,
        ui->groupBox_gpio3, ui->groupBox_gpio4, ui->groupBox_parallel_mode, ui->groupBox_port_485,
        ui->groupBox_port_232, ui->groupBox_csd, ui->groupBox_sms, ui->groupBox_events, ui->groupBox_phone_numbers,
        ui->groupBox_wdt, ui->groupBox_wait_mode, ui->groupBox_wait_connection_1, ui->groupBox_wait_connection_2,
        ui->groupBox_wait_connection_3, ui->groupBox_wait_connection_4, ui->groupBox_wait_connection_5,
        ui->groupBox_wait_server, ui->groupBox_help, ui->groupBox_connections,
    };
    for (QWidget *w : shadowed) {
        auto *effect = new QGraphicsDropShadowEffect(w);
        effect->setBlurRadius(shadow_blur);
        effect->setOffset(shadow_offset_x, shadow_offset_y);
        w->setGraphicsEffect(effect);
    }
}

// Hands every drop-down to style_combo with its colour style, the row count for that list and the
// scroll-bar flag. It then disables the interface entries that the parallel mode rules out and
// puts the matching hints on the interface pages.
void MainWindow::style_combo_boxes()
{
    // The long lists scroll with a thin bar.
    struct styled
    {
        QComboBox *combo;
        // The count passed to style_combo together with this combo.
        int rows;
        // Defaults to false, so short lists can be written as just {combo, rows}.
        bool thin_scroll_bar = false;
    };
    // For separate combos, each with its own row count and bar flag.
    const auto style_all = [](std::initializer_list<styled> combos, combo_style style) {
        for (const styled &c : combos)
            style_combo(c.combo, style, c.rows, c.thin_scroll_bar);
    };
    // For a family: any range of QComboBox pointers, such as the form's arrays of like controls,
    // all styled with one row count and one bar flag.
    const auto style_family = [](const auto &family, combo_style style, int rows, bool thin_scroll_bar = false) {
        for (QComboBox *combo : family)
            style_combo(combo, style, rows, thin_scroll_bar);
    };

    // Grey lists of the settings pages, page by page.
    style_all({{ui->comboBox_change_sim_on_gpio, 4}}, combo_style::grey);
    style_all({{ui->comboBox_server_interface_all, 3}, {ui->comboBox_server_interface_all_2, 3},
               {ui->comboBox_phone_group_server, 15, true},
               {ui->comboBox_phone_disconnect_interval_send_sms, 14, true}},
              combo_style::grey);
    style_all({{ui->comboBox_gpio1_oper_alg_in, 2}, {ui->comboBox_gpio2_oper_alg_in, 2},
               {ui->comboBox_gpio3_oper_alg_in, 3}},
              combo_style::grey);
    // comboBox_gpio_oper_alg_out is iterated as a whole family, so every combo in it gets 7 rows.
    style_family(ui->comboBox_gpio_oper_alg_out, combo_style::grey, 7);
    style_family(ui->comboBox_phone_number_gpio, combo_style::grey, 14, true);
    style_all({{ui->comboBox_baud_rate_485, 13, true}, {ui->comboBox_data_bits_485, 2}, {ui->comboBox_stop_bits_485, 3},
               {ui->comboBox_parity_485, 3}, {ui->comboBox_baud_rate_232, 13, true}, {ui->comboBox_data_bits_232, 2},
               {ui->comboBox_stop_bits_232, 3}, {ui->comboBox_parity_232, 3}, {ui->comboBox_flow_232, 2}},
              combo_style::grey);
    style_all({{ui->comboBox_phone_number_csd, 14, true}, {ui->comboBox_csd_protocol_type, 11, true},
               {ui->comboBox_csd_interface, 3}, {ui->comboBox_csd_interface_2, 3}},
              combo_style::grey);
    style_all({{ui->comboBox_sms_resending_attempts, 6}, {ui->comboBox_phone_group_reboot, 15, true}}, combo_style::grey);
    style_family(ui->comboBox_wait_on_call, combo_style::grey, 14);
    style_family(ui->comboBox_wait_off_call, combo_style::grey, 14);
    style_family(ui->comboBox_wait_gpio_active, combo_style::grey, 3);
    style_family(ui->comboBox_wait_gpio_passive, combo_style::grey, 3);

    // White lists of the GPIO panels.
    style_family(ui->comboBox_direction_gpio, combo_style::white, 2);
    style_family(ui->comboBox_active_level_gpio, combo_style::white, 2);
    style_family(ui->comboBox_output_type_gpio, combo_style::white, 2);
    style_family(ui->comboBox_status_save_gpio, combo_style::white, 2);
    style_family(ui->comboBox_pull_up_down_gpio, combo_style::white, 2);
    style_family(ui->comboBox_front_trigger_gpio, combo_style::white, 3);
    style_family(ui->comboBox_auto_send_status_gpio, combo_style::white, 6);
    style_all({{ui->comboBox_adc_voltage_current, 2}, {ui->comboBox_vcc_gpio4, 2}}, combo_style::white);

    // The event rows' six lists, small.
    for (const auto *family : {&ui->comboBox_schedule_event_type, &ui->comboBox_schedule_event_sim,
                               &ui->comboBox_schedule_server_number_on, &ui->comboBox_schedule_server_number_off,
                               &ui->comboBox_schedule_wdt, &ui->comboBox_schedule_event_gpio})
        style_family(*family, combo_style::white_small, 10);

    // Each interface list offers only what the parallel mode allows: one
    // port or the other when it is off, both together when it is on.
    for (QComboBox *single : {ui->comboBox_server_interface_all, ui->comboBox_csd_interface})
        disable_combo_item(single, 2);
    // The single-port lists lose only item 2. Their _2 twins lose items 1 and 2, keeping item 0
    // and any item after 2.
    for (QComboBox *both : {ui->comboBox_server_interface_all_2, ui->comboBox_csd_interface_2}) {
        disable_combo_item(both, 1);
        disable_combo_item(both, 2);
    }
    // Russian on purpose: these hints are not translated.
    const QString setting = QStringLiteral("\"Параллельный режим\"");
    // Both hints are built around the same quoted setting name.
    const QString parallel_tip = parallel_page_tip(setting);
    const QString single_tip = single_port_page_tip(setting);
    // Each of the two texts goes to both the server pages (_7) and the CSD pages, so the two pairs
    // always show the same wording.
    ui->page_parallel_7->setToolTip(parallel_tip);
    ui->page_parallel_csd->setToolTip(parallel_tip);
    ui->page_nonparallel_7->setToolTip(single_tip);
    ui->page_nonparallel_csd->setToolTip(single_tip);
}
