// Client connections 1 to 5: main and reserve address, mode, protocol.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QPushButton>

void MainWindow::query_client_settings()
{
    // Every connection goes off first; the appliers switch on again what
    // the modem reports. A click, so the connection's reaction runs.
    for (QPushButton *connection : ui->checkBox_connections_connection)
        if (connection->isChecked())
            connection->click();
    for (int client = 1; client <= 5; ++client) {
        query_client_address(QStringLiteral("main"), client);
        query_client_address(QStringLiteral("reserve"), client);
        query_client_mode(client);
        query_client_protocol(client);
    }
}

void MainWindow::query_client_address(const QString &kind, int client)
{
    const QString key = kind == QLatin1String("main") ? QStringLiteral("clnt_ipp") : QStringLiteral("clnt_rsv");
    query_setting(key + QString::number(client));
}

void MainWindow::query_client_mode(int client)
{
    query_setting(QStringLiteral("clnt_set%1").arg(client));
}

void MainWindow::query_client_protocol(int client)
{
    query_setting(QStringLiteral("clnt_prtcl%1").arg(client));
}

void MainWindow::write_clients_settings()
{
    // The client set commands come with the client dialogs' values.
}
