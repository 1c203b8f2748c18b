// CSD data calls: at$csd_set (on/off, any caller or one phone group),
// at$csd_ptcl and at$csd_intf.
#include "mainwindow.h"

#include "interface_lists.h"
#include "plain_keys.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const plain_table &csd_keys()
{
    static const plain_table keys{
        {"csd_ptcl", plain_kind::index, UI_WIDGET(comboBox_csd_protocol_type), "csd_protocol"},
    };
    return keys;
}

// at$csd_intf: the interface the CSD page shows (interface_lists.h).
QString csd_intf_value(MainWindow &w)
{
    return interface_value(w, csd_interface_lists(w));
}

// "0" off, "15" any caller, else the phone group 1 to 14.
QString csd_set_value(MainWindow &w)
{
    if (!w.ui->checkBox_csd_enable->isChecked())
        return QStringLiteral("0");
    if (w.ui->checkBox_phone_number_any->isChecked())
        return QStringLiteral("15");
    return list_value(w.ui->comboBox_phone_number_csd, 1);
}

bool csd_on(MainWindow &w) { return w.ui->checkBox_csd_enable->isChecked(); }

const bool registered = register_settings_section(
    settings_section::csd, {[](MainWindow &w) { return w.form_csd_commands(); },
                            [](MainWindow &w) { w.apply_csd_settings(); }});

const bool snapshot_registered = [] {
    std::vector<snapshot_entry> items{
        snapshot_flag("csd_enable", [](MainWindow &w) { return w.ui->checkBox_csd_enable; }),
        snapshot_flag("csd_any_number", [](MainWindow &w) { return w.ui->checkBox_phone_number_any; }).when(csd_on),
        snapshot_index("csd_number", [](MainWindow &w) { return w.ui->comboBox_phone_number_csd; })
            .when([](MainWindow &w) { return csd_on(w) && !w.ui->checkBox_phone_number_any->isChecked(); }),
    };
    for (snapshot_entry &e : plain_snapshot_items(csd_keys()))
        items.push_back(e.when(csd_on));
    // The single-port list, whichever list the page shows.
    items.push_back(
        snapshot_index("csd_interface", [](MainWindow &w) { return w.ui->comboBox_csd_interface; }).when(csd_on));
    return register_snapshot_entries(snapshot_page::phone_numbers_csd, 1, std::move(items));
}();

} // namespace

void MainWindow::query_csd_settings()
{
    for (const char *key : {"csd_set", "csd_ptcl", "csd_intf"})
        query_setting(QLatin1String(key));
}

void MainWindow::write_csd_settings()
{
    send_list_value(*this, QStringLiteral("csd_set"), csd_set_value(*this));
    send_plain_keys(*this, csd_keys());
    send_list_value(*this, QStringLiteral("csd_intf"), csd_intf_value(*this));
}

QString MainWindow::form_csd_commands()
{
    return list_value_record(*this, QStringLiteral("csd_set"), csd_set_value(*this)) + plain_records(*this, csd_keys())
        + list_value_record(*this, QStringLiteral("csd_intf"), csd_intf_value(*this));
}

void MainWindow::apply_csd_settings()
{
    const QString v = key_value(*this, QStringLiteral("csd_set"));
    const QString t = v.trimmed();
    if (v.isNull()) {
        // no answer: as it was
    } else if (!list_field_applies(v)) {
        // Not a number: neither CSD nor its group changes.
        log_list_field_refused(*this, QStringLiteral("csd_set"), v);
    } else if (t == QLatin1String("0")) {
        set_switch(ui->checkBox_csd_enable, false);
    } else if (t == QLatin1String("15")) {
        set_switch(ui->checkBox_csd_enable, true);
        set_switch(ui->checkBox_phone_number_any, true);
    } else {
        // An empty value still switches CSD on, with no group chosen; nothing
        // goes out for it until one is.
        set_switch(ui->checkBox_csd_enable, true);
        set_switch(ui->checkBox_phone_number_any, false);
        set_list_index(*this, ui->comboBox_phone_number_csd, settings_values::number(v) - 1, QStringLiteral("csd_set"),
                       v);
    }
    apply_plain_keys(*this, csd_keys());
    const QString intf = key_value(*this, QStringLiteral("csd_intf"));
    if (!intf.isNull())
        apply_interface_value(*this, csd_interface_lists(*this), intf, QStringLiteral("csd_intf"));
}
