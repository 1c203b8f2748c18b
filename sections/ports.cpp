// Serial ports RS-485 and RS-232.
#include "mainwindow.h"

void MainWindow::query_com_settings()
{
    for (const char *key : {"port_mode", "port_set0", "port_set1", "port_gpo1", "modbus_set0", "modbus_set1"})
        query_setting(QLatin1String(key));
}

void MainWindow::write_ports_settings()
{
    // The serial-port set commands come with the section's values.
}
