// Wait mode: idle interval, codeword and the six per-connection groups.
#include "mainwindow.h"

void MainWindow::query_wait_settings()
{
    query_setting(QStringLiteral("wait_pause"));
    query_setting(QStringLiteral("wait_word"));
    for (const char *key : {"wait_runtime", "wait_start_delay", "wait_callup", "wait_calldn", "wait_gpio_cnt"}) {
        for (int group = 0; group <= 5; ++group)
            query_setting(QLatin1String(key) + QString::number(group));
    }
}

void MainWindow::write_wait_settings()
{
    // The wait-mode set commands come with the wait-mode page's values.
}
