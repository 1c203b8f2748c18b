// Connection control: ping hosts, check and retry intervals, lost-link SMS.
#include "mainwindow.h"

void MainWindow::query_connect_control_settings()
{
    for (const char *key : {"ping_set1", "ping_set2", "ping_ipp1", "ping_ipp2", "err_check", "err_atp"})
        query_setting(QLatin1String(key));
    query_setting(QStringLiteral("err_sms"));
}

void MainWindow::write_connection_control_settings()
{
    // The connection-control set commands come with the section's values.
}
