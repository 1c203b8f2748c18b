// Reactions of the wait-mode page (each switch enables the value behind
// it) and the clock edits of the device page.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// The argument is the switch's own state, so the rule holds after an
// applier's click as well.
void call_switch_clicked(MainWindow &w, QComboBox *list, bool checked)
{
    w.check_settings_changed();
    list->setEnabled(checked);
}

} // namespace

void MainWindow::on_checkBox_wait_interval_clicked(bool checked)
{
    check_settings_changed();
    ui->lineEdit_wait_interval->setEnabled(checked);
}

// Panels 0 to 4 are connections 1 to 5, panel 5 the server.
void MainWindow::on_checkBox_wait_on_call_1_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_on_call[0], checked);
}
void MainWindow::on_checkBox_wait_on_call_2_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_on_call[1], checked);
}
void MainWindow::on_checkBox_wait_on_call_3_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_on_call[2], checked);
}
void MainWindow::on_checkBox_wait_on_call_4_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_on_call[3], checked);
}
void MainWindow::on_checkBox_wait_on_call_5_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_on_call[4], checked);
}
void MainWindow::on_checkBox_wait_on_call_server_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_on_call[5], checked);
}
void MainWindow::on_checkBox_wait_off_call_1_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_off_call[0], checked);
}
void MainWindow::on_checkBox_wait_off_call_2_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_off_call[1], checked);
}
void MainWindow::on_checkBox_wait_off_call_3_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_off_call[2], checked);
}
void MainWindow::on_checkBox_wait_off_call_4_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_off_call[3], checked);
}
void MainWindow::on_checkBox_wait_off_call_5_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_off_call[4], checked);
}
void MainWindow::on_checkBox_wait_off_call_server_clicked(bool checked)
{
    call_switch_clicked(*this, ui->comboBox_wait_off_call[5], checked);
}

// An edited clock counts from the edit: the next one-minute advance comes
// a full minute later. The edited time itself stays as the user left it.
void MainWindow::on_timeEdit_current_time_hh_editingFinished()
{
    on_timeEdit_current_time_mm_editingFinished();
}

void MainWindow::on_timeEdit_current_time_mm_editingFinished()
{
    update_time_timer->stop();
    update_time_timer->start(60000);
}
