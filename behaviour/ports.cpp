// Reactions of the COM page: the parallel mode and its interface pages.
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The CSD interface lists name the same three interfaces in two orders:
// "RS485", "RS232", "RS485+RS232" and, for parallel mode,
// "RS485+RS232", "RS485", "RS232".
int parallel_interface_index(int index) { return (index + 1) % 3; }
int interface_index(int parallel_index) { return (parallel_index + 2) % 3; }

} // namespace

void MainWindow::on_checkBox_parallel_mode_clicked(bool checked)
{
    check_settings_changed();
    const int page = checked ? 1 : 0;
    ui->stackedWidget_interfaces_server->setCurrentIndex(page);
    ui->stackedWidget_csd_interfaces->setCurrentIndex(page);
}

// Only the first CSD list is sent (at$csd_intf) and stored; the list shown
// in parallel mode follows it and leads it, so the modem gets the interface
// the user sees.
void MainWindow::setup_com_page()
{
    QComboBox *single = ui->comboBox_csd_interface;
    QComboBox *parallel = ui->comboBox_csd_interface_2;
    const auto follow = [this](QComboBox *list, int index) {
        // -1 comes from refills; the language switch restores both lists.
        if (index < 0 || retranslating)
            return;
        list->setCurrentIndex(index);
    };
    connect(single, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [=](int index) { follow(parallel, index < 0 ? index : parallel_interface_index(index)); });
    connect(parallel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [=](int index) { follow(single, index < 0 ? index : interface_index(index)); });
    if (single->currentIndex() >= 0)
        parallel->setCurrentIndex(parallel_interface_index(single->currentIndex()));
}
