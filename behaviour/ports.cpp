// Reactions of the COM page: the parallel mode and its interface pages.
#include "mainwindow.h"

#include "access_settings.h"
#include "client_settings.h"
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
    // The closed dialogs show their interface lists for the new mode too, so
    // what they show never depends on whether the mode changed before or
    // after their values came in.
    for (client_settings *d : client_settings_dialogs)
        if (d && !d->isVisible())
            d->restore_values();
    if (access_settings_dialog && !access_settings_dialog->isVisible())
        access_settings_dialog->restore_values();
}
