// Services of the other subsystems that the window's construction calls,
// kept to what lets the window build and run until each subsystem brings
// its own: none of them claims work it has not done.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QTimer>

void MainWindow::show_start_page()
{
    shadow_blur = 7;
    shadow_offset_x = 1;
    shadow_offset_y = 0;
    ui->stackedWidget_main->setCurrentIndex(0);
}

void MainWindow::init_ui_state()
{
    ui->groupBox_settings_buttons->resize(0, 0);
    ui->pushButton_main_help->move(0, 100);
    ui->pushButton_update_app->hide();
    setFixedSize(1021, 773);
    connected = false;
    ui->pushButton_write_settings->setEnabled(false);
    ui->pushButton_read_settings->setEnabled(false);
    ui->pushButton_read_settings->setToolTip(tr("Read settings from modem\n(Modem is not connected)"));
    ui->pushButton_write_settings->setToolTip(tr("Write settings to modem\n(Modem is not connected)"));
    ui->stackedWidget_main->setCurrentIndex(0);
    ui->stackedWidget_settings->setCurrentIndex(0);
}

void MainWindow::append_log_detached(const QString &) {}
void MainWindow::setup_csq_plot() {}
bool MainWindow::ensure_operator_file() { return true; }
void MainWindow::load_operators() {}
void MainWindow::renew_operator_buttons() {}
void MainWindow::style_operator_combos() {}
void MainWindow::style_connection_buttons() {}

void MainWindow::timeout_search_device_timer()
{
    // No modem link yet: the buttons say so, and the search keeps ticking.
    ui->pushButton_read_settings->setToolTip(connected ? tr("Read settings from modem")
                                                       : tr("Read settings from modem\n(Modem is not connected)"));
    ui->pushButton_write_settings->setToolTip(connected ? tr("Write settings to modem")
                                                        : tr("Write settings to modem\n(Modem is not connected)"));
    search_device_timer->start(1000);
}

void MainWindow::update_app_and_firmware() {}
void MainWindow::renew_operator_buf() {}
void MainWindow::timeout_update_time() { update_time_timer->start(60000); }
void MainWindow::check_service_password() {}
void MainWindow::add_event() {}
void MainWindow::get_csq() {}
void MainWindow::read_port_data() {}
void MainWindow::close_access_settings() {}
