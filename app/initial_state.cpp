// The start state of the form, brought about once by the constructor. Much
// of it comes from the switch handlers that the clicks below run, in this
// fixed order.
#include "mainwindow.h"

#include "plain_keys.h"
#include "shell_services.h"
#include "shell_settings.h"
#include "ui_mainwindow.h"

#include <QDate>
#include <QRegularExpressionValidator>
#include <QTime>

void MainWindow::init_ui_state()
{
    // 1: settings sub-menu folded, update link hidden
    ui->groupBox_settings_buttons->resize(0, 0);
    // The help button moves up to y 100, into the room that the folded sub-menu leaves.
    ui->pushButton_main_help->move(0, 100);
    ui->pushButton_update_app->hide();

    // 2
    append_log_detached(QStringLiteral("Waiting for modem connection...\n \n"));

    // 3
    ui->lineEdit_service_mode_password->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{4}")), this));
    // Like the four-digit password, each PIN is limited to eight digits; the validator lets
    // shorter text through while typing, so it does not require the full length.
    ui->lineEdit_pin_sim1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{8}")), this));
    ui->lineEdit_pin_sim2->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{8}")), this));

    // 4
    setFixedSize(1021, 773);

    // 5
    services().create_schedule_dialogs(*this);
    services().create_client_dialogs(*this);

    // 6
    connected = false;
    services().clear_operator_added_flags(*this);

    // 7
    ui->pushButton_write_settings->setEnabled(false);
    ui->pushButton_read_settings->setEnabled(false);
    ui->toolButton_read_logs_from_modem->setEnabled(false);
    // While no modem is connected, the tool tips give the reason that reading and writing are off.
    ui->pushButton_read_settings->setToolTip(tr("Read settings from modem\n(Modem is not connected)"));
    ui->pushButton_write_settings->setToolTip(tr("Write settings to modem\n(Modem is not connected)"));

    // 8
    ui->stackedWidget_main->setCurrentIndex(0);
    // A real click runs the device button's handler as well, not just selecting page 0.
    ui->pushButton_main_device->click();
    ui->stackedWidget_settings->setCurrentIndex(0);

    // 9
    ui->timeEdit_current_time_hh->setTime(QTime(0, 0));
    ui->timeEdit_current_time_mm->setTime(QTime(0, 0));
    ui->dateTimeEdit_current_date->setDate(QDate(2009, 1, 1));

    // 10
    emit ui->pushButton_sync_time_with_pc->clicked(true);
    // Emitting clicked(true) runs the sync handlers without toggling the button; the check state
    // is then set to match.
    ui->pushButton_sync_time_with_pc->setChecked(true);

    // 11
    ui->pushButton_change_service_mode_password->click();
    // Each click toggles its switch from the form's default state and runs the switch's handler,
    // so the resulting state depends on how the form checks these buttons.
    ui->pushButton_not_change_pin1->click();
    ui->pushButton_not_change_pin2->click();
    ui->pushButton_roaming_sim1->click();
    ui->pushButton_roaming_sim2->click();

    // 12
    ui->radioButton_main_sim1->setChecked(true);

    // 13
    for (QPushButton *b : ui->checkBox_connections_connection)
        b->click();

    // 14
    for (int i = 0; i < 5; ++i) {
        // Every connection starts as a client and none as a server, and its buttons move to their
        // client positions.
        ui->pushButton_enable_client[i]->setChecked(true);
        ui->pushButton_enable_server[i]->setChecked(false);
        ui->pushButton_enable_client[i]->move(8, 28);
        ui->pushButton_settings_client[i]->move(96, 35);
    }

    // 15
    enabled_connections = 0;
    // The count is zeroed on both sides of the update, so whatever the update leaves in it is
    // discarded and the form starts with zero.
    services().update_enabled_connections(*this);
    enabled_connections = 0;

    // 16: the ping hosts; the form's texts take them from these properties too
    if (!property("default_ping_host1").isValid())
        setProperty("default_ping_host1", default_ping_host1);
    if (!property("default_ping_host2").isValid())
        setProperty("default_ping_host2", default_ping_host2);
    // Both ping checks start off, with their fields disabled but showing the property's host, so a
    // host set as a property before this runs wins over the default.
    ui->checkBox_ping_ipp1->setChecked(false);
    ui->lineEdit_ping_ip1->setEnabled(false);
    ui->lineEdit_ping_ip1->setText(property("default_ping_host1").toString());
    ui->checkBox_ping_ipp2->setChecked(false);
    ui->lineEdit_ping_ip2->setEnabled(false);
    ui->lineEdit_ping_ip2->setText(property("default_ping_host2").toString());

    // 17
    ui->checkBox_disconnect_interval_send_sms->setChecked(false);
    ui->label_disconnect_interval_send_sms->setEnabled(false);
    ui->spinBox_disconnect_interval_send_sms->setEnabled(false);
    // The SMS interval holds 30 while its controls are disabled.
    ui->spinBox_disconnect_interval_send_sms->setValue(30);
    ui->label_phone_disconnect_interval_send_sms->setEnabled(false);
    ui->comboBox_phone_disconnect_interval_send_sms->setEnabled(false);

    // 18: shown only while the attempt interval is being edited
    ui->label_connect_attempt_interval_warning_1->hide();
    ui->label_connect_attempt_interval_warning_2->hide();

    // 19
    ui->radioButton_wait_server_msg_first_server_msg->setChecked(true);

    // 20
    emit ui->checkBox_enable_id_protocol->clicked(false);
    // Emitting clicked(false) and then setting the check runs the off handlers even when the box
    // is already unchecked, which a click could not ensure.
    ui->checkBox_enable_id_protocol->setChecked(false);
    emit ui->checkBox_wait_server_msg->clicked(false);
    ui->checkBox_wait_server_msg->setChecked(false);

    // 21
    emit ui->checkBox_enable_keep_alive->clicked(true);
    ui->checkBox_enable_keep_alive->setChecked(true);
    ui->spinBox_period_send_keep_alive_mm->setValue(10);
    // The period is set to 10 while keep-alive is on, then a real click turns keep-alive off; the
    // box ends unchecked and the period stays at 10.
    ui->checkBox_enable_keep_alive->click();

    // 22: GPIO panels folded to their headers
    for (int i = 0; i < 4; ++i) {
        QWidget *panel = ui->groupBox_gpio[i];
        // Each panel shrinks to the height of its fold button.
        panel->resize(panel->width(), ui->pushButton_fold_unfold_gpio[i]->height());
    }
    // Each folded panel moves up by the height the panels above it gave up: GPIO 2 by 458, GPIO 3
    // by 916, GPIO 4 by 1453.
    const int gpio_shift[] = {0, 458, 916, 1453};
    for (int i = 1; i < 4; ++i) {
        QWidget *panel = ui->groupBox_gpio[i];
        panel->move(panel->x(), panel->y() - gpio_shift[i]);
    }
    // With every panel folded, the scroll content needs only the visible area's height.
    ui->scrollAreaWidgetContents_gpio->setMinimumHeight(ui->scrollArea_gpio->height());

    // 23: GPIO 1 to 3 as inputs without a function
    for (int i = 0; i < 3; ++i) {
        ui->comboBox_direction_gpio[i]->setCurrentIndex(0);
        ui->stackedWidget_gpio_in_out[i]->setCurrentIndex(0);
        ui->stackedWidget_oper_alg_label_gpio[i]->setCurrentIndex(0);
        ui->stackedWidget_pull_up_down_label_gpio[i]->setCurrentIndex(0);
        ui->comboBox_output_type_gpio[i]->setCurrentIndex(0);
        ui->stackedWidget_oper_alg_gpio[i]->setCurrentIndex(0);
        ui->label_pulse_width_gpio[i]->setEnabled(false);
        ui->timeEdit_pulse_width_gpio[i]->setEnabled(false);
        // Mode page 3 for each pin, the same as for GPIO 4 below.
        ui->stackedWidget_oper_alg_mode_gpio[i]->setCurrentIndex(3);
        emit ui->checkBox_enable_sms_gpio[i]->clicked(false);
        ui->checkBox_enable_sms_gpio[i]->setChecked(false);
        // The pulse counter reset field starts at 0.
        ui->lineEdit_pulse_counter_gpio_reset[i]->setText(QStringLiteral("0"));
    }

    // 24: GPIO 4
    ui->stackedWidget_voltage_current->setCurrentIndex(0);
    ui->comboBox_output_type_gpio[3]->setCurrentIndex(0);
    ui->label_pulse_width_gpio[3]->setEnabled(false);
    ui->timeEdit_pulse_width_gpio[3]->setEnabled(false);
    ui->stackedWidget_oper_alg_mode_gpio[3]->setCurrentIndex(3);

    // 25
    ui->lineEdit_sms_password->setEnabled(false);
    // Clicked only when checked, so its handler runs once to uncheck it; an unchecked box is left
    // alone.
    if (ui->checkBox_sms_password_change->isChecked())
        ui->checkBox_sms_password_change->click();

    // 26: connections 1 to 5, then the server
    for (int i = 0; i < 6; ++i) {
        // Index 5 is the server block; each click toggles the box from its form state and runs its
        // handler.
        ui->checkBox_wait_on_call[i]->click();
        ui->checkBox_wait_off_call[i]->click();
    }

    // 27: wait-mode panels folded, each 69 below the one before
    for (int i = 0; i < 6; ++i) {
        QWidget *panel = ui->groupBox_wait[i];
        panel->resize(panel->width(), ui->pushButton_fold_unfold_wait[i]->height());
    }
    for (int i = 1; i < 6; ++i) {
        QWidget *panel = ui->groupBox_wait[i];
        // Each panel is placed from the y the previous one has just received, so the loop must run
        // upward: with panel 0 at y 10, panel 1 goes to 79 and panel 2 to 148.
        panel->move(panel->x(), ui->groupBox_wait[i - 1]->y() + 69);
    }
    // Once folded, the wait-mode content needs only the visible area's height.
    ui->scrollAreaWidgetContents_wait_mode->setMinimumHeight(ui->scrollArea_wait_mode->height());

    // 28
    ui->checkBox_phone_number_any->click();
    // Both are real clicks that toggle from the form's own checks and run their handlers.
    ui->checkBox_parallel_mode->click();

    // Free texts that reach the modem as typed
    guard_raw_text(ui->lineEdit_wait_word);
}
