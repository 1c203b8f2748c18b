// Watchdog: periodic reboot and reboot by call.
#include "mainwindow.h"

void MainWindow::query_wdt_settings()
{
    query_setting(QStringLiteral("wdt_intv"));
    query_setting(QStringLiteral("wdt_call"));
}

void MainWindow::write_wdt_interval()
{
    // The watchdog set commands come with the watchdog page's values.
}

void MainWindow::write_wdt_call()
{
}
