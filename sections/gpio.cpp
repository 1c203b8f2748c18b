// GPIO lines 1 to 3, output 4 and the analogue input.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QPushButton>

void MainWindow::query_gpio_settings()
{
    for (int line = 1; line <= 3; ++line) {
        for (const char *key : {"gpio_set", "gpio_sms", "gpio_ifnc", "gpio_text", "gpio_send", "count_state",
                                "count_tau"})
            query_setting(QLatin1String(key) + QString::number(line));
    }
    for (int output = 1; output <= 4; ++output) {
        for (const char *key : {"gpio_out", "gpio_ofnc", "gpio_impulse"})
            query_setting(QLatin1String(key) + QString::number(output));
    }
    for (const char *key : {"gpio_vcc4", "adc_set", "adc_spmv", "adc_spma", "adc_send"})
        query_setting(QLatin1String(key));

    // The answers are applied with every panel folded.
    for (int i = 0; i < 4; ++i) {
        QPushButton *fold = ui->pushButton_fold_unfold_gpio[size_t(i)];
        if (fold->isChecked())
            fold->click();
        if (i < 3)
            wait_ms(10);
    }
}

void MainWindow::write_gpio_settings()
{
    // The GPIO and ADC set commands come with the GPIO section's values.
}
