// What the snapshot holds of the device page: the clock-synchronisation
// switch, and the rule that a new service-mode password waiting to be
// written always counts as a change (it is never stored).
#include "mainwindow.h"

#include "snapshot.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const bool snapshot_registered = register_snapshot_entries(
    snapshot_page::sim_connections_protocols, 0,
    {
        snapshot_flag("sync_time_with_pc", [](MainWindow &w) { return w.ui->pushButton_sync_time_with_pc; }),
        snapshot_custom([](MainWindow &, QSettings &) {},
                        [](MainWindow &w, QSettings &) {
                            return w.ui->pushButton_change_service_mode_password->isChecked()
                                && !w.ui->lineEdit_service_mode_password->text().isEmpty();
                        }),
    });

} // namespace
