// Services of the other subsystems that the window's construction calls,
// kept to what lets the window build and run until each subsystem brings
// its own: none of them claims work it has not done.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QTimer>

void MainWindow::setup_csq_plot() {}
bool MainWindow::ensure_operator_file() { return true; }
void MainWindow::load_operators() {}
void MainWindow::renew_operator_buttons() {}
void MainWindow::style_operator_combos() {}
void MainWindow::style_connection_buttons() {}

void MainWindow::update_app_and_firmware() {}
void MainWindow::renew_operator_buf() {}
void MainWindow::add_event() {}
void MainWindow::get_csq() {}
void MainWindow::close_access_settings() {}
