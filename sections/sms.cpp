// SMS options, header and counter.
#include "mainwindow.h"

void MainWindow::query_sms_settings()
{
    for (const char *key : {"sms_set", "sms_attp", "sms_text", "sms_count"})
        query_setting(QLatin1String(key));
}

void MainWindow::write_sms_settings()
{
    // The SMS set commands come with the SMS page's values.
}
