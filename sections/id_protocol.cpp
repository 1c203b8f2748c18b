// Zelvo collector protocol and ID protocol.
#include "mainwindow.h"

void MainWindow::query_id_settings()
{
    query_zelvo_settings();
    for (const char *key : {"id_set", "id_text1", "id_text2", "id_intv", "id_keep"})
        query_setting(QLatin1String(key));
}

void MainWindow::query_zelvo_settings()
{
    for (const char *key : {"zelvo_start", "zelvo_pwd", "zelvo_login"})
        query_setting(QLatin1String(key));
}

void MainWindow::write_id_protocol_settings()
{
    // The protocol set commands come with the section's values.
}
