// Connection control: ping hosts, check and retry intervals, lost-link SMS.
#include "mainwindow.h"

#include "plain_keys.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Built once and shared by the snapshot, write, form and apply paths; its order (err_check, then
// err_atp) is the order plain_records and apply_plain_keys use.
const plain_table &interval_keys()
{
    static const plain_table keys{
        {"err_check", plain_kind::number, UI_WIDGET(spinBox_connect_check_interval), "err_check"},
        {"err_atp", plain_kind::number, UI_WIDGET(spinBox_connect_attempt_interval), "err_atp"},
    };
    return keys;
}

// The two monitored hosts: at$ping_setN (monitoring on/off) and
// at$ping_ippN (the host).
struct ping_host
{
    // Its checked state is the value of ping_setN ("1" when checked, as apply reads it back).
    QPushButton *monitored;
    QLineEdit *host;
    // Both keys are names without the "at$" prefix.
    QString set_key;
    QString host_key;
};

// A fresh array on each call; host N is at index N - 1, as host_key's lambdas rely on.
std::array<ping_host, 2> ping_hosts(MainWindow &w)
{
    return {ping_host{w.ui->checkBox_ping_ipp1, w.ui->lineEdit_ping_ip1, "ping_set1", "ping_ipp1"},
            ping_host{w.ui->checkBox_ping_ipp2, w.ui->lineEdit_ping_ip2, "ping_set2", "ping_ipp2"}};
}

// The modem takes the host followed by ",0"; files hold the host alone.
constexpr int host_command_suffix = 2;

// at$ping_ippN: the host, and the modem's ",0" after it, which is not read.
list_key host_key(int n)
{
    // The getter ignores its bool; the setter turns a null field into an empty, non-null text
    // before it reaches set_raw_text.
    list_key k{QStringLiteral("ping_ipp%1").arg(n),
               {text_field([n](MainWindow &w, bool) { return ping_hosts(w)[size_t(n - 1)].host->text(); },
                           [n](MainWindow &w, const QString &f) {
                               const ping_host h = ping_hosts(w)[size_t(n - 1)];
                               set_raw_text(w, h.host, f.isNull() ? QString(QLatin1String("")) : f, h.host_key);
                           },
                           QStringLiteral("8.8.8.8")),
                fixed_field(QStringLiteral("0"))}};
    // back() is the fixed ",0" field, so the flags go on after the field list is built; reordering
    // the fields would move modem_only off it.
    k.fields.back().modem_only = true;
    k.empty_fields_apply = true;
    return k;
}

// at$err_sms, G,I: G 0 when no SMS is sent, else the phone group 1 to 14
// (the list's item i is i + 1); I minutes.
list_key err_sms_key()
{
    // Worked: switch on, group list item 2 and 45 minutes give "3,45"; with the switch off G is 0.
    return {"err_sms",
            {list_field(switched_list([](MainWindow &w) { return w.ui->checkBox_disconnect_interval_send_sms; },
                                      [](MainWindow &w) { return w.ui->comboBox_phone_disconnect_interval_send_sms; })),
             other_field(
                 [](MainWindow &w, bool) { return QString::number(w.ui->spinBox_disconnect_interval_send_sms->value()); },
                 [](MainWindow &w, const QString &f) {
                     set_spin_value(w, w.ui->spinBox_disconnect_interval_send_sms, settings_values::number(f),
                                    QStringLiteral("err_sms"));
                 },
                 QStringLiteral("45"))}};
}

std::vector<list_key> connect_control_list_keys()
{
    // Each call builds new keys, in the order host 1, host 2, err_sms.
    return {host_key(1), host_key(2), err_sms_key()};
}

// The function is registered, not its result, so the keys are built when the registry calls it.
const bool list_keys_registered = register_list_keys(connect_control_list_keys);

const bool registered = register_settings_section(
    settings_section::connect_control,
    {[](MainWindow &w) { return w.form_connection_control_commands(); },
     [](MainWindow &w) { w.apply_connect_control_settings(); }});

// Each host text counts only while its monitoring switch is checked; the interval entries from the
// table follow the flags, then the three SMS entries. Snapshot names (ping_ip1, ping_sms_*) differ
// from the modem keys.
const bool snapshot_registered = [] {
    std::vector<snapshot_entry> items{
        snapshot_flag("ping_set1", [](MainWindow &w) { return w.ui->checkBox_ping_ipp1; }),
        snapshot_flag("ping_set2", [](MainWindow &w) { return w.ui->checkBox_ping_ipp2; }),
        snapshot_text("ping_ip1", [](MainWindow &w) { return w.ui->lineEdit_ping_ip1; })
            .when([](MainWindow &w) { return w.ui->checkBox_ping_ipp1->isChecked(); }),
        snapshot_text("ping_ip2", [](MainWindow &w) { return w.ui->lineEdit_ping_ip2; })
            .when([](MainWindow &w) { return w.ui->checkBox_ping_ipp2->isChecked(); }),
    };
    for (const snapshot_entry &e : plain_snapshot_items(interval_keys()))
        items.push_back(e);
    items.push_back(
        snapshot_flag("ping_sms_en", [](MainWindow &w) { return w.ui->checkBox_disconnect_interval_send_sms; }));
    items.push_back(
        snapshot_number("ping_sms_intv", [](MainWindow &w) { return w.ui->spinBox_disconnect_interval_send_sms; }));
    items.push_back(
        snapshot_index("ping_sms_num", [](MainWindow &w) { return w.ui->comboBox_phone_disconnect_interval_send_sms; }));
    return register_snapshot_entries(snapshot_page::sim_connections_protocols, 3, std::move(items));
}();

} // namespace

void MainWindow::setup_connect_control_page()
{
    for (const ping_host &h : ping_hosts(*this)) {
        guard_raw_text(h.host);
        // The two-character ",0" suffix is passed along with the key, so the host's limit leaves
        // room for what the modem adds after it.
        limit_raw_text(h.host, h.host_key, host_command_suffix);
    }
}

void MainWindow::query_connect_control_settings()
{
    // Flags first, then hosts and intervals, err_sms last.
    for (const char *key : {"ping_set1", "ping_set2", "ping_ipp1", "ping_ipp2", "err_check", "err_atp"})
        query_setting(QLatin1String(key));
    query_setting(QStringLiteral("err_sms"));
}

void MainWindow::write_connection_control_settings()
{
    // Flags before hosts; err_sms is sent before the intervals.
    const auto hosts = ping_hosts(*this);
    for (const ping_host &h : hosts)
        send_set_command(h.set_key, flag_text(h.monitored->isChecked()));
    for (int n = 1; n <= 2; ++n)
        send_list_key(*this, host_key(n));
    send_list_key(*this, err_sms_key());
    // The reverse of the query order.
    send_plain(*this, plain_row(interval_keys(), QStringLiteral("err_atp")));
    send_plain(*this, plain_row(interval_keys(), QStringLiteral("err_check")));
}

QString MainWindow::form_connection_control_commands()
{
    // The record order differs from the write order: the intervals come in table order and err_sms
    // comes after them.
    const auto hosts = ping_hosts(*this);
    QString out;
    for (const ping_host &h : hosts)
        out += key_record(*this, h.set_key, flag_text(h.monitored->isChecked()));
    for (int n = 1; n <= 2; ++n)
        out += list_key_record(*this, host_key(n));
    return out + plain_records(*this, interval_keys()) + list_key_record(*this, err_sms_key());
}

void MainWindow::apply_connect_control_settings()
{
    const auto hosts = ping_hosts(*this);
    for (const ping_host &h : hosts) {
        // A null value (the key is absent) leaves the switch as it was; any text but "1" turns it
        // off.
        const QString v = key_value(*this, h.set_key);
        if (!v.isNull())
            emit_switch(h.monitored, v == QLatin1String("1"));
    }
    // Flags are applied before the hosts, intervals and err_sms.
    for (int n = 1; n <= 2; ++n)
        apply_list_key(*this, host_key(n));
    apply_plain_keys(*this, interval_keys());
    apply_list_key(*this, err_sms_key());
}
