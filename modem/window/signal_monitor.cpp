// Signal monitor: the plot and the periodic signal query (stand-ins until
// the monitor is built; they do nothing and claim nothing).
#include "mainwindow.h"

void MainWindow::setup_csq_plot() {}
void MainWindow::get_csq() {}
