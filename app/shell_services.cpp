// Defaults of the services the shell calls. Where a subsystem has not
// brought its service yet, the default is a stand-in that does only what
// can be done without it and never reports work it has not done.
#include "shell_services.h"

#include "add_operator_class.h"
#include "mainwindow.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"

#include <QCoreApplication>

namespace {

// After a successful read or write: the snapshot (which clears
// snapshot_saved again when it cannot be written), then the mark.
void finish_settings_exchange(MainWindow &w)
{
    w.snapshot_saved = true;
    w.save_set_file();
    w.ui->pushButton_write_settings->setChecked(false);
}

bool ask_for_operator_profile(MainWindow &w)
{
    if (w.ui->comboBox_operator_sim1->currentIndex() != 0 || w.ui->comboBox_operator_sim2->currentIndex() != 0)
        return true;
    w.overlay->set_shadow_mode(w.x(), w.y());
    w.overlay->show();
    w.warning_dialog->show_message(
        4, QCoreApplication::translate("MainWindow", "Warning"),
        QCoreApplication::translate("MainWindow", "The operator profile is not configured.\nGo to operator selection?"));
    w.overlay->close();
    if (w.warning_dialog->answer) {
        w.ui->pushButton_settings_sim->click();
        return false;
    }
    return true;
}

} // namespace

shell_services default_shell_services()
{
    shell_services s;
    s.read_batch = [](MainWindow &w) { return w.read_settings_from_modem(); };
    s.write_batch = [](MainWindow &w) { return w.write_settings_to_modem(); };
    s.upload_firmware = [](MainWindow &w) { return w.update_firmware_from_file(); };
    s.finish_settings_exchange = finish_settings_exchange;
    s.save_settings_file = [](MainWindow &w) { return w.save_settings_file(); };
    s.open_settings_file = [](MainWindow &w) { return w.open_settings_file(); };
    s.check_settings_changed = [](MainWindow &w) { w.check_settings_changed(); };
    s.check_operator_profile = ask_for_operator_profile;
    // Rows hidden, every row's first parameter page shown.
    s.create_schedule_dialogs = [](MainWindow &w) { w.create_schedule_dialogs(); };
    s.create_client_dialogs = [](MainWindow &w) { w.create_client_dialogs(); };
    s.clear_operator_added_flags = [](MainWindow &w) {
        w.add_operator_dialog->add_for_sim1 = false;
        w.add_operator_dialog->add_for_sim2 = false;
    };
    s.update_enabled_connections = [](MainWindow &w) { w.update_enabled_connections(); };
    return s;
}

shell_services &services()
{
    static shell_services instance = default_shell_services();
    return instance;
}
