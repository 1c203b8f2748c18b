// Operator profiles in config/opr.ini (stand-ins until the profiles are
// built; they do nothing and claim nothing).
#include "mainwindow.h"

bool MainWindow::ensure_operator_file() { return true; }
void MainWindow::load_operators() {}
void MainWindow::renew_operator_buttons() {}
void MainWindow::style_operator_combos() {}
void MainWindow::renew_operator_buf() {}
