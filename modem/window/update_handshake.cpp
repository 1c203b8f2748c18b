// The tool's side of the update hand-shake (stand-in until it is built).
#include "mainwindow.h"

void MainWindow::update_app_and_firmware() {}
