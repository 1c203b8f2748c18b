// CSD data calls.
#include "mainwindow.h"

void MainWindow::query_csd_settings()
{
    for (const char *key : {"csd_set", "csd_ptcl", "csd_intf"})
        query_setting(QLatin1String(key));
}

void MainWindow::write_csd_settings()
{
    // The CSD set commands come with the CSD page's values.
}
