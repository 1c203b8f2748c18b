// Watchdog: the periodic reboot (at$wdt_intv, hours) and the reboot by a
// call of one phone group (at$wdt_call).
#include "mainwindow.h"

#include "plain_keys.h"
#include "settings_sections.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

// wdt_intv is read from a number field and wdt_call from a combo's index.
const plain_table &wdt_keys()
{
    static const plain_table keys{
        {"wdt_intv", plain_kind::number, UI_WIDGET(lineEdit_wdt_interval), "wdt_interval"},
        {"wdt_call", plain_kind::index, UI_WIDGET(comboBox_phone_group_reboot), "phone_group_reboot"},
    };
    return keys;
}

// The list keys come from this two-row table.
const bool list_keys_registered = register_list_keys([] { return plain_list_keys(wdt_keys()); });

const bool registered = register_settings_section(
    settings_section::watchdog, {[](MainWindow &w) { return w.form_watchdog_commands(); },
                                 [](MainWindow &w) { w.apply_wdt_settings(); }});

// The last items of the pass, after the wait mode's.
const bool snapshot_registered =
    register_snapshot_entries(snapshot_page::sms_wait_watchdog, 2, plain_snapshot_items(wdt_keys()));

} // namespace

void MainWindow::query_wdt_settings()
{
    // Queries both keys in table order.
    for (const plain_key &row : wdt_keys())
        query_setting(row.key);
}

// This writer and the one below each send only their own key, picked by name.
void MainWindow::write_wdt_interval()
{
    send_plain(*this, plain_row(wdt_keys(), QStringLiteral("wdt_intv")));
}

void MainWindow::write_wdt_call()
{
    send_plain(*this, plain_row(wdt_keys(), QStringLiteral("wdt_call")));
}

QString MainWindow::form_watchdog_commands()
{
    // Builds both records in table order.
    return plain_records(*this, wdt_keys());
}

void MainWindow::apply_wdt_settings()
{
    apply_plain_keys(*this, wdt_keys());
}
