// SIM section: main SIM, credentials of both SIMs, return and change
// intervals, roaming, the input that forces a change.
#include "mainwindow.h"

void MainWindow::query_sim_settings()
{
    query_setting(QStringLiteral("sim_main"));
    query_sim_apn(1);
    query_sim_apn(2);
    for (const char *key : {"sim_rtn", "sim_chg", "sim_roam1", "sim_roam2", "sim_gpio"})
        query_setting(QLatin1String(key));
}

void MainWindow::query_sim_apn(int sim)
{
    for (const char *key : {"sim_user", "sim_pwd", "sim_apn"})
        query_setting(QLatin1String(key) + QString::number(sim));
}

void MainWindow::write_sim_settings()
{
    // The SIM set commands come with the SIM section's values.
}
