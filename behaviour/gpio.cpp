// Reactions of the GPIO page: the pages of a line follow its direction and
// operating algorithm, the SMS widgets follow the direction and the SMS
// switch, and an open panel takes the height of what it shows.
#include "mainwindow.h"

#include "panel_folds.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <array>

using namespace panel_folds;

namespace {

// Zero-based index of GPIO 3, the one line whose input algorithm 2 opens the analogue page.
constexpr int gpio3 = 2;            // the line that also measures analogue values
constexpr int activity_in_channel = 5; // output algorithm with a data-absence time

int short_height(int line) { return line == 3 ? 340 : 461; }
int tall_height(int line) { return line == 3 ? 382 : 514; }
constexpr int analogue_height = 592;

// The six widgets that describe the SMS of an input edge.
std::array<QWidget *, 6> sms_details(Ui_MainWindow *ui, size_t i)
{
    // The enable label and switch are not among these; callers set them on their own.
    return {ui->label_sms_gpio[i],          ui->lineEdit_sms_gpio[i],         ui->label_phone_number_gpio[i],
            ui->comboBox_phone_number_gpio[i], ui->comboBox_front_trigger_gpio[i], ui->label_front_trigger_gpio[i]};
}

} // namespace

void MainWindow::refit_gpio_area(int line, bool forward)
{
    // Passes the panel's top and the line numbered from 1.
    resize_fold_area(QStringLiteral("gpio"), ui->groupBox_gpio[size_t(line)]->y(), forward, line + 1);
}

void MainWindow::gpio_direction_changed(int line, int index)
{
    check_settings_changed();
    // Direction index 0 is input and any other index is output. Nothing acts while retranslating
    // or on the -1 of a cleared list.
    if (retranslating || index < 0)
        return;
    const size_t i = size_t(line);
    for (QStackedWidget *stack : {ui->stackedWidget_gpio_in_out[i], ui->stackedWidget_oper_alg_gpio[i],
                                  ui->stackedWidget_oper_alg_label_gpio[i], ui->stackedWidget_pull_up_down_label_gpio[i]})
        stack->setCurrentIndex(index);
    QStackedWidget *mode = ui->stackedWidget_oper_alg_mode_gpio[i];
    QWidget *panel = ui->groupBox_gpio[i];
    // The mode page before the change decides later whether the panel must fold back.
    const int before = mode->currentIndex();

    // An output sends no SMS, so the switch and all its details are disabled.
    if (index != 0) {
        ui->label_enable_sms_gpio[i]->setEnabled(false);
        ui->checkBox_enable_sms_gpio[i]->setEnabled(false);
        for (QWidget *w : sms_details(ui, i))
            w->setEnabled(false);
        // The data-absence page needs the tall height. From GPIO 3's analogue height the fold
        // shortens to reach it; from the short height it grows.
        if (ui->comboBox_gpio_oper_alg_out[i]->currentIndex() == activity_in_channel) {
            mode->setCurrentIndex(data_absence);
            if (busy || panel->height() == tall_height(line))
                return;
            // from the analogue height, shortening gives the tall height
            animate_gpio_fold(panel, !(line == gpio3 && panel->height() == analogue_height));
            refit_gpio_area(line);
            return;
        }
        mode->setCurrentIndex(empty);
    } else {
        ui->label_enable_sms_gpio[i]->setEnabled(true);
        ui->checkBox_enable_sms_gpio[i]->setEnabled(true);
        // Its own reaction enables the details again.
        if (ui->checkBox_enable_sms_gpio[i]->isChecked()) {
            // Two clicks toggle the switch twice, so it ends ticked, and check_settings_changed
            // runs twice more.
            ui->checkBox_enable_sms_gpio[i]->click();
            ui->checkBox_enable_sms_gpio[i]->click();
        }
        const int algorithm = ui->comboBox_gpio_oper_alg_in[i]->currentIndex();
        // Algorithm 1 opens the pulse counter and grows the panel unless it is already tall.
        // Algorithm 2 on GPIO 3 opens the analogue page and grows with no height check.
        if (algorithm == 1) {
            mode->setCurrentIndex(pulse_counter);
            if (busy || panel->height() == tall_height(line))
                return;
            animate_gpio_fold(panel, true);
            refit_gpio_area(line);
            return;
        }
        if (algorithm == 2 && line == gpio3) {
            mode->setCurrentIndex(analogue);
            if (busy)
                return;
            animate_gpio_fold(panel, true);
            refit_gpio_area(line);
            return;
        }
        mode->setCurrentIndex(empty);
    }

    // Here the new page is empty. A panel that was on a taller page folds back, and every line
    // except GPIO 2 re-fits the area, even when nothing folded.
    if (busy)
        return;
    const bool was_taller = before == pulse_counter || before == data_absence || (line == gpio3 && before == analogue);
    if (was_taller)
        animate_gpio_fold(panel, false);
    if (line != 1)
        refit_gpio_area(line);
}

// Unlike the direction reaction, choosing the empty page always folds the panel back, whatever its
// height. Every path that animates also re-fits the area.
void MainWindow::gpio_input_algorithm_changed(int line, int index)
{
    check_settings_changed();
    if (retranslating || index < 0)
        return;
    const size_t i = size_t(line);
    QStackedWidget *mode = ui->stackedWidget_oper_alg_mode_gpio[i];
    QWidget *panel = ui->groupBox_gpio[i];
    if (index == 1) {
        mode->setCurrentIndex(pulse_counter);
        if (busy || panel->height() == tall_height(line))
            return;
        // From GPIO 3's analogue height, the pulse page is reached by shortening.
        animate_gpio_fold(panel, !(line == gpio3 && panel->height() == analogue_height));
    } else if (index == 2 && line == gpio3) {
        mode->setCurrentIndex(analogue);
        if (busy || panel->height() == analogue_height)
            return;
        animate_gpio_fold(panel, true);
    } else {
        mode->setCurrentIndex(empty);
        if (busy)
            return;
        animate_gpio_fold(panel, false);
    }
    refit_gpio_area(line);
}

void MainWindow::gpio_output_algorithm_changed(int line, int index)
{
    check_settings_changed();
    // Output 4 has no direction and also follows a refill of its list.
    if ((line < 3 && retranslating) || index < 0)
        return;
    const size_t i = size_t(line);
    QStackedWidget *mode = ui->stackedWidget_oper_alg_mode_gpio[i];
    QWidget *panel = ui->groupBox_gpio[i];
    if (index == activity_in_channel) {
        mode->setCurrentIndex(data_absence);
        if (busy || panel->height() == tall_height(line))
            return;
        animate_gpio_fold(panel, true);
        // GPIO 1 re-fits too: its panel grew, and the content must still
        // hold the panels below it.
        refit_gpio_area(line);
        return;
    }
    mode->setCurrentIndex(empty);
    if (busy)
        return;
    // Folding back to the empty page differs by line. GPIO 1 folds unless short and does not
    // re-fit. GPIO 2 folds unless short and always re-fits. GPIO 3 stops if already short. GPIO 4
    // always folds and re-fits with forward false.
    const bool is_short = panel->height() == short_height(line);
    switch (line) {
    case 0:
        if (!is_short)
            animate_gpio_fold(panel, false);
        break;
    case 1:
        if (!is_short)
            animate_gpio_fold(panel, false);
        refit_gpio_area(line);
        break;
    case 2:
        if (is_short)
            return;
        animate_gpio_fold(panel, false);
        refit_gpio_area(line);
        break;
    default:
        animate_gpio_fold(panel, false);
        refit_gpio_area(line, false);
        break;
    }
}

void MainWindow::gpio_output_type_changed(int line, int index)
{
    check_settings_changed();
    if (index < 0)
        return;
    const size_t i = size_t(line);
    // The pulse width applies to every output type but the first.
    ui->label_pulse_width_gpio[i]->setEnabled(index != 0);
    ui->timeEdit_pulse_width_gpio[i]->setEnabled(index != 0);
}

void MainWindow::gpio_sms_switch_clicked(int line, bool checked)
{
    check_settings_changed();
    // The six details follow the switch; the switch itself is enabled by the direction reaction.
    for (QWidget *w : sms_details(ui, size_t(line)))
        w->setEnabled(checked);
}

void MainWindow::on_comboBox_direction_gpio1_currentIndexChanged(int index) { gpio_direction_changed(0, index); }
void MainWindow::on_comboBox_direction_gpio2_currentIndexChanged(int index) { gpio_direction_changed(1, index); }
void MainWindow::on_comboBox_direction_gpio3_currentIndexChanged(int index) { gpio_direction_changed(2, index); }

void MainWindow::on_comboBox_gpio1_oper_alg_in_currentIndexChanged(int index) { gpio_input_algorithm_changed(0, index); }
void MainWindow::on_comboBox_gpio2_oper_alg_in_currentIndexChanged(int index) { gpio_input_algorithm_changed(1, index); }
void MainWindow::on_comboBox_gpio3_oper_alg_in_currentIndexChanged(int index) { gpio_input_algorithm_changed(2, index); }

void MainWindow::on_comboBox_gpio1_oper_alg_out_currentIndexChanged(int index) { gpio_output_algorithm_changed(0, index); }
void MainWindow::on_comboBox_gpio2_oper_alg_out_currentIndexChanged(int index) { gpio_output_algorithm_changed(1, index); }
void MainWindow::on_comboBox_gpio3_oper_alg_out_currentIndexChanged(int index) { gpio_output_algorithm_changed(2, index); }
void MainWindow::on_comboBox_gpio4_oper_alg_out_currentIndexChanged(int index) { gpio_output_algorithm_changed(3, index); }

void MainWindow::on_comboBox_output_type_gpio1_currentIndexChanged(int index) { gpio_output_type_changed(0, index); }
void MainWindow::on_comboBox_output_type_gpio2_currentIndexChanged(int index) { gpio_output_type_changed(1, index); }
void MainWindow::on_comboBox_output_type_gpio3_currentIndexChanged(int index) { gpio_output_type_changed(2, index); }
void MainWindow::on_comboBox_output_type_gpio4_currentIndexChanged(int index) { gpio_output_type_changed(3, index); }

void MainWindow::on_checkBox_enable_sms_gpio1_clicked(bool checked) { gpio_sms_switch_clicked(0, checked); }
void MainWindow::on_checkBox_enable_sms_gpio2_clicked(bool checked) { gpio_sms_switch_clicked(1, checked); }
void MainWindow::on_checkBox_enable_sms_gpio3_clicked(bool checked) { gpio_sms_switch_clicked(2, checked); }

// The counter field's own change handler runs the comparison.
void MainWindow::on_pushButton_pulse_counter_gpio1_reset_clicked()
{
    ui->lineEdit_pulse_counter_gpio_reset[0]->setText(QStringLiteral("0"));
}

void MainWindow::on_pushButton_pulse_counter_gpio2_reset_clicked()
{
    ui->lineEdit_pulse_counter_gpio_reset[1]->setText(QStringLiteral("0"));
}

void MainWindow::on_pushButton_pulse_counter_gpio3_reset_clicked()
{
    ui->lineEdit_pulse_counter_gpio_reset[2]->setText(QStringLiteral("0"));
}

void MainWindow::on_comboBox_adc_voltage_current_currentIndexChanged(int index)
{
    check_settings_changed();
    // The voltage or current page follows the list; the -1 of a cleared list leaves it as it is.
    if (index >= 0)
        ui->stackedWidget_voltage_current->setCurrentIndex(index);
}
