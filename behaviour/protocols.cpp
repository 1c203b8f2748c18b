// Reactions of the connection-control and protocols pages: enabling rules.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Gives every listed widget the same enabled state, so a switch and everything behind it change
// together.
void set_enabled(std::initializer_list<QWidget *> widgets, bool on)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(on);
}

// The send order matters only while the ID protocol waits for the server.
void enable_id_send_order(Ui_MainWindow *ui, bool on)
{
    // Both send-order radio buttons and their labels follow `on`. Callers work `on` out from the
    // wait switch and the ID protocol switch together.
    set_enabled({ui->radioButton_wait_server_msg_first_server_msg, ui->radioButton_wait_server_msg_first_id,
                 ui->label_wait_server_msg_first_id, ui->label_wait_server_msg_first_server_msg},
                on);
}

} // namespace

// The argument is the switch's new state. The change check comes first, then the address field
// behind the switch follows it.
void MainWindow::on_checkBox_ping_ipp1_clicked(bool checked)
{
    check_settings_changed();
    ui->lineEdit_ping_ip1->setEnabled(checked);
}

void MainWindow::on_checkBox_ping_ipp2_clicked(bool checked)
{
    check_settings_changed();
    ui->lineEdit_ping_ip2->setEnabled(checked);
}

void MainWindow::on_checkBox_disconnect_interval_send_sms_clicked(bool checked)
{
    check_settings_changed();
    // The interval, the phone list and both labels are enabled or disabled as one group.
    set_enabled({ui->spinBox_disconnect_interval_send_sms, ui->comboBox_phone_disconnect_interval_send_sms,
                 ui->label_disconnect_interval_send_sms, ui->label_phone_disconnect_interval_send_sms},
                checked);
}


// The ID string field always follows this switch. The send order follows it only while the wait
// switch is on.
void MainWindow::on_checkBox_enable_id_protocol_clicked(bool checked)
{
    check_settings_changed();
    ui->lineEdit_id_protocol->setEnabled(checked);
    // Otherwise the wait switch keeps them disabled.
    if (ui->checkBox_wait_server_msg->isChecked())
        enable_id_send_order(ui, checked);
}

void MainWindow::on_checkBox_enable_keep_alive_clicked(bool checked)
{
    check_settings_changed();
    // Minutes, separator, seconds and text of the keep-alive all follow the switch.
    set_enabled({ui->label_period_send_keep_alive, ui->spinBox_period_send_keep_alive_mm,
                 ui->label_separator_period_send_keep_alive, ui->spinBox_period_send_keep_alive_ss,
                 ui->label_keep_alive_text, ui->lineEdit_keep_alive_text},
                checked);
}

void MainWindow::on_checkBox_wait_server_msg_clicked(bool checked)
{
    check_settings_changed();
    set_enabled({ui->radioButton_wait_server_msg_first_server_msg, ui->radioButton_wait_server_msg_first_id,
                 ui->radioButton_id_server_custom_string, ui->radioButton_id_server_any_string},
                checked);
    // This runs after the radio buttons were enabled above. The send-order call then disables them
    // again when the ID protocol is off, so the order of these steps matters.
    if (checked) {
        const bool custom = ui->radioButton_id_server_custom_string->isChecked();
        // Exactly one of the string field and the "any string" label is enabled, matching
        // whichever radio button is checked.
        ui->label_id_server_any_string->setEnabled(!custom);
        ui->lineEdit_id_server_string->setEnabled(custom);
        enable_id_send_order(ui, ui->checkBox_enable_id_protocol->isChecked());
    } else {
        // With waiting off, the field, the label and the send order are all disabled, whatever the
        // radio buttons hold.
        ui->label_id_server_any_string->setEnabled(false);
        ui->lineEdit_id_server_string->setEnabled(false);
        enable_id_send_order(ui, false);
    }
}

void MainWindow::on_radioButton_id_server_custom_string_clicked(bool checked)
{
    check_settings_changed();
    // This handler and the next are mirror images: custom enables the field and disables the
    // label, any does the reverse.
    ui->lineEdit_id_server_string->setEnabled(checked);
    ui->label_id_server_any_string->setEnabled(!checked);
}

void MainWindow::on_radioButton_id_server_any_string_clicked(bool checked)
{
    check_settings_changed();
    ui->lineEdit_id_server_string->setEnabled(!checked);
    ui->label_id_server_any_string->setEnabled(checked);
}
