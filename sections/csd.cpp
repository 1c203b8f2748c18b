// CSD data calls: at$csd_set (on/off, any caller or one phone group),
// at$csd_ptcl and at$csd_intf.
#include "mainwindow.h"

#include "interface_lists.h"
#include "plain_keys.h"
#include "settings_sections.h"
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

// at$csd_set: "0" off, "15" any caller, else the phone group 1 to 14 (the
// group list's item i is i + 1). Nothing known leaves both switches as
// they were (list_keys.h).
list_holder csd_set_holder()
{
    const auto group_list = [](MainWindow &w) { return w.ui->comboBox_phone_number_csd; };
    list_holder groups = switched_list([](MainWindow &w) { return w.ui->checkBox_csd_enable; }, group_list);
    list_holder h = groups;
    // CSD on with "any caller" is 15 whatever the group list shows or
    // knows: the form shows the value whole, no group is needed.
    h.held = [groups](MainWindow &w) {
        if (w.ui->checkBox_csd_enable->isChecked() && w.ui->checkBox_phone_number_any->isChecked())
            return list_choice(15);
        return groups.held(w);
    };
    h.put = [groups](MainWindow &w, const list_choice &c) {
        watch_switch_of_list(w.ui->checkBox_phone_number_any, w.ui->comboBox_phone_number_csd);
        if (c.is(15)) {
            set_switch(w.ui->checkBox_csd_enable, true);
            set_switch(w.ui->checkBox_phone_number_any, true);
            mark_list_unknown(w.ui->comboBox_phone_number_csd, false);
            return;
        }
        if (c.known() && !c.is(0)) {
            // CSD first: while it is off the any-caller switch is disabled
            // and a click on it does nothing.
            set_switch(w.ui->checkBox_csd_enable, true);
            set_switch(w.ui->checkBox_phone_number_any, false);
        }
        groups.put(w, c);
    };
    h.item_numbers = [groups](MainWindow &w) { return groups.item_numbers(w) << QStringLiteral("15"); };
    return h;
}

std::vector<list_key> csd_list_keys()
{
    std::vector<list_key> out{{"csd_set", {list_field(csd_set_holder())}}};
    for (list_key &k : plain_list_keys(csd_keys()))
        out.push_back(std::move(k));
    out.push_back({"csd_intf", {list_field(interface_holder(csd_interface_lists))}});
    return out;
}

const list_key &csd_key(const QString &name)
{
    static const std::vector<list_key> keys = csd_list_keys();
    return list_key_named(keys, name);
}

const bool list_keys_registered = register_list_keys(csd_list_keys);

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
    send_list_key(*this, csd_key(QStringLiteral("csd_set")));
    send_plain_keys(*this, csd_keys());
    send_list_key(*this, csd_key(QStringLiteral("csd_intf")));
}

QString MainWindow::form_csd_commands()
{
    return list_key_record(*this, csd_key(QStringLiteral("csd_set"))) + plain_records(*this, csd_keys())
        + list_key_record(*this, csd_key(QStringLiteral("csd_intf")));
}

void MainWindow::apply_csd_settings()
{
    apply_list_key(*this, csd_key(QStringLiteral("csd_set")));
    apply_plain_keys(*this, csd_keys());
    apply_list_key(*this, csd_key(QStringLiteral("csd_intf")));
}
