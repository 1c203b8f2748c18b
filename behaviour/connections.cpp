// Connection switches and the access dialog's closing (stand-ins until
// the connections are built).
#include "mainwindow.h"

void MainWindow::style_connection_buttons() {}
void MainWindow::close_access_settings() {}
