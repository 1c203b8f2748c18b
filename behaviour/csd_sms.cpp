// Reactions of the CSD and SMS pages: enabling rules and the counter reset.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

// The CSD switch turns every widget of the CSD page on or off together, including the interface
// pages.
void MainWindow::on_checkBox_csd_enable_clicked(bool checked)
{
    check_settings_changed();
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->label_phone_number_csd, ui->comboBox_phone_number_csd, ui->label_csd_protocol_type,
             ui->comboBox_csd_protocol_type, ui->label_csd_interface, ui->comboBox_csd_interface,
             ui->label_phone_number_any, ui->checkBox_phone_number_any, ui->stackedWidget_csd_interfaces})
        widget->setEnabled(checked);
    // The loop has just enabled the number label and list, so they are turned off again while any
    // number is accepted.
    if (checked && ui->checkBox_phone_number_any->isChecked()) {
        ui->label_phone_number_csd->setEnabled(false);
        ui->comboBox_phone_number_csd->setEnabled(false);
    }
}

void MainWindow::on_checkBox_phone_number_any_clicked(bool checked)
{
    check_settings_changed();
    // Only the fixed number list and its label follow the any-number box; they are disabled while
    // it is ticked.
    ui->comboBox_phone_number_csd->setEnabled(!checked);
    ui->label_phone_number_csd->setEnabled(!checked);
}

void MainWindow::on_checkBox_sms_password_change_clicked(bool checked)
{
    check_settings_changed();
    // The password field can be edited only while the change box is ticked.
    ui->lineEdit_sms_password->setEnabled(checked);
}

// The counter field's own change handler runs the comparison.
void MainWindow::on_pushButton_reset_sms_counter_value_clicked()
{
    ui->lineEdit_sms_counter_value->setText(QStringLiteral("0"));
}
