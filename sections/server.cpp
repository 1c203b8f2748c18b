// Server section: connections in server mode, port, client identification.
#include "mainwindow.h"

void MainWindow::query_server_settings()
{
    for (const char *key : {"srv_rccnt", "srv_port", "srv_ident", "srv_ipsms", "srv_intf0"})
        query_setting(QLatin1String(key));
    for (int line = 1; line <= 5; ++line) {
        for (const char *key : {"srv_intf", "srv_rcip", "srv_rcpwd"})
            query_setting(QLatin1String(key) + QString::number(line));
    }
}

void MainWindow::write_server_settings()
{
    // The server set commands come with the server section's values.
}
