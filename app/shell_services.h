// The services of other subsystems that the shell's actions and start state
// call, each behind one replaceable function. A subsystem plugs in by
// changing its entry's default in shell_services.cpp; tests replace entries.
#ifndef SHELL_SERVICES_H
#define SHELL_SERVICES_H

#include "batch_result.h"

#include <QString>
#include <functional>

class MainWindow;

// How a service that asks the user for a file ended.
enum class file_status { done, cancelled, failed };

struct file_result
{
    file_status status = file_status::cancelled;
    // The file chosen; on failure the one that could not be read or written.
    QString path;
};

struct shell_services
{
    // Modem exchange: the read and write batches (the caller has detached
    // the live log and stopped the search and signal timers), the firmware
    // upload, and the closing steps of a successful read or write.
    std::function<batch_result(MainWindow &)> read_batch;
    std::function<batch_result(MainWindow &)> write_batch;
    std::function<file_result(MainWindow &)> upload_firmware;
    std::function<void(MainWindow &)> finish_settings_exchange;

    // Settings files.
    std::function<file_result(MainWindow &)> save_settings_file;
    std::function<file_result(MainWindow &)> open_settings_file;

    // Change tracking: compare the form with the snapshot, mark the write button.
    std::function<void(MainWindow &)> check_settings_changed;

    // Dialogs: the operator question before a write (false: do not write),
    // the dialogs made while the form is prepared, the operator dialog's
    // "added from SIM" flags, the server-mode counter.
    std::function<bool(MainWindow &)> check_operator_profile;
    std::function<void(MainWindow &)> create_schedule_dialogs;
    std::function<void(MainWindow &)> create_client_dialogs;
    std::function<void(MainWindow &)> clear_operator_added_flags;
    std::function<void(MainWindow &)> update_enabled_connections;
};

// The one instance, filled with the defaults.
shell_services &services();

// The defaults, for tests that replace an entry and put it back.
shell_services default_shell_services();

#endif
