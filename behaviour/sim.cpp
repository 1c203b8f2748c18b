// Reactions of the SIM page: the operator lists and their edit buttons, the
// PIN toggles.
#include "mainwindow.h"

#include "add_operator_class.h"
#include "translucent_window.h"
#include "ui_add_operator_class.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void MainWindow::operator_list_changed(int sim, int index)
{
    if (index < 0)
        return;
    check_settings_changed();
    renew_operator_buttons();
    // A profile chosen: its credentials are written again.
    if (index > 0)
        keep_modem_credentials[sim - 1] = false;
}

void MainWindow::on_comboBox_operator_sim1_currentIndexChanged(int index)
{
    operator_list_changed(1, index);
}

void MainWindow::on_comboBox_operator_sim2_currentIndexChanged(int index)
{
    operator_list_changed(2, index);
}

// The user's own pick, "Without operator" included, even when it is the
// item already shown.
void MainWindow::on_comboBox_operator_sim1_activated(int index)
{
    if (index >= 0)
        keep_modem_credentials[0] = false;
}

void MainWindow::on_comboBox_operator_sim2_activated(int index)
{
    if (index >= 0)
        keep_modem_credentials[1] = false;
}

void MainWindow::edit_operator_clicked(int sim)
{
    if (operator_list(sim)->currentIndex() != 0) {
        edit_operator(sim);
        return;
    }
    add_operator_class *d = add_operator_dialog;
    (sim == 1 ? d->add_for_sim1 : d->add_for_sim2) = true;
    d->update_save_button();
    d->place_at(x(), y());
    d->ui->stackedWidget->setCurrentIndex(0);
    overlay->set_shadow_mode(x(), y());
    overlay->show();
    d->exec();
}

void MainWindow::on_pushButton_edit_operator1_clicked()
{
    edit_operator_clicked(1);
}

void MainWindow::on_pushButton_edit_operator2_clicked()
{
    edit_operator_clicked(2);
}

// Checked means the PIN is to be changed, whatever the name says.
void MainWindow::pin_toggle_clicked(int sim, bool checked)
{
    check_settings_changed();
    (sim == 1 ? ui->label_pin_sim1 : ui->label_pin_sim2)->setEnabled(checked);
    (sim == 1 ? ui->lineEdit_pin_sim1 : ui->lineEdit_pin_sim2)->setEnabled(checked);
}

void MainWindow::on_pushButton_not_change_pin1_clicked(bool checked)
{
    pin_toggle_clicked(1, checked);
}

void MainWindow::on_pushButton_not_change_pin2_clicked(bool checked)
{
    pin_toggle_clicked(2, checked);
}
