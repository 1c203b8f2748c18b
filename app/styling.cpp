// Drop shadows behind the panels of the pages and the operator dialog.
#include "mainwindow.h"

#include "add_operator_class.h"
#include "ui_mainwindow.h"

#include <QGraphicsDropShadowEffect>

void MainWindow::add_drop_shadows()
{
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

// Stand-in: the combo boxes keep the form's own styles until their styling
// (pop-up flags, row heights, excluded interface items) is built.
void MainWindow::style_combo_boxes() {}
