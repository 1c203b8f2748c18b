// Reactions of the COM page: the parallel mode and its interface pages.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QPushButton>
#include <QStackedWidget>

// The interface lists of the two pages do not follow each other: each
// offers only what its mode allows, and the one shown is the one sent
// (sections/interface_lists.h).
void MainWindow::on_checkBox_parallel_mode_clicked(bool checked)
{
    check_settings_changed();
    const int page = checked ? 1 : 0;
    ui->stackedWidget_interfaces_server->setCurrentIndex(page);
    ui->stackedWidget_csd_interfaces->setCurrentIndex(page);
}
