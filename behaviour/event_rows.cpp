// Event rows (stand-in until the rows are built).
#include "mainwindow.h"

void MainWindow::add_event() {}
