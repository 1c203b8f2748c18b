// Serial ports RS-485 and RS-232.
#include "mainwindow.h"

#include "plain_keys.h"
#include "settings_sections.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// The lists of one port, in the order of the fields of at$port_setN. The
// RS-485 port has no flow-control list; its field is always "0".
struct port_lists
{
    std::array<QComboBox *, 5> lists;
};

// RS-485 (at$port_set0) first, then RS-232 (at$port_set1).
std::array<port_lists, 2> ports(MainWindow &w)
{
    auto *ui = w.ui;
    return {port_lists{{ui->comboBox_baud_rate_485, ui->comboBox_data_bits_485, ui->comboBox_stop_bits_485,
                        ui->comboBox_parity_485, nullptr}},
            port_lists{{ui->comboBox_baud_rate_232, ui->comboBox_data_bits_232, ui->comboBox_stop_bits_232,
                        ui->comboBox_parity_232, ui->comboBox_flow_232}}};
}

// The RS-232 lines DCD, DSR, CTS and RING, the fields of at$port_gpo1.
std::array<QPushButton *, 4> lines(MainWindow &w)
{
    auto *ui = w.ui;
    return {ui->checkBox_dcd_232, ui->checkBox_dsr_232, ui->checkBox_cts_232, ui->checkBox_ring_232};
}

// at$port_gpo1: a line is off only where its field is "0"; an empty or
// short value checks every line it lacks. Set directly, not clicked.
list_key port_gpo_key()
{
    list_key k{QStringLiteral("port_gpo1"), {}};
    for (size_t i = 0; i < 4; ++i)
        k.fields.push_back(other_field([i](MainWindow &w, bool) { return flag_text(lines(w)[i]->isChecked()); },
                                       [i](MainWindow &w, const QString &f) { lines(w)[i]->setChecked(flag_field_on(f, true)); },
                                       QStringLiteral("0")));
    k.empty_fields_apply = true;
    return k;
}

// Parallel mode is "0".
QString port_mode_value(MainWindow &w)
{
    return w.ui->checkBox_parallel_mode->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
}

// at$port_set0 and at$port_set1: a field a list each; the RS-485 port
// sends "0" as its flow control and reads nothing there.
list_key port_set_key(int port)
{
    list_key k{port == 0 ? QStringLiteral("port_set0") : QStringLiteral("port_set1"), {}};
    for (int field = 0; field < 5; ++field) {
        if (port == 0 && field == 4) {
            k.fields.push_back(fixed_field(QStringLiteral("0")));
            continue;
        }
        k.fields.push_back(list_field(widget_list([port, field](MainWindow &w) { return ports(w)[size_t(port)].lists[size_t(field)]; })));
    }
    return k;
}

std::vector<list_key> port_list_keys()
{
    return {port_set_key(0), port_set_key(1), port_gpo_key()};
}

const bool list_keys_registered = register_list_keys(port_list_keys);

const bool registered = register_settings_section(
    settings_section::ports, {[](MainWindow &w) { return w.form_ports_commands(); },
                              [](MainWindow &w) { w.apply_com_settings(); }});

const bool snapshot_registered = [] {
    using list_of = std::function<QComboBox *(MainWindow &)>;
    const auto list = [](int port, int field) -> list_of {
        return [port, field](MainWindow &w) { return ports(w)[port].lists[field]; };
    };
    const auto line = [](int n) { return [n](MainWindow &w) -> QAbstractButton * { return lines(w)[n]; }; };
    std::vector<snapshot_entry> items{
        snapshot_index("port_baud1", list(0, 0)),
        snapshot_index("port_data_b1", list(0, 1)),
        snapshot_index("port_stop_b1", list(0, 2)),
        snapshot_index("port_parity1", list(0, 3)),
        snapshot_index("port_baud2", list(1, 0)),
        snapshot_index("port_data_b2", list(1, 1)),
        snapshot_index("port_stop_b2", list(1, 2)),
        snapshot_index("port_parity2", list(1, 3)),
        snapshot_index("port_flow2", list(1, 4)),
        snapshot_flag("port_dcd", line(0)),
        snapshot_flag("port_dsr", line(1)),
        snapshot_flag("port_cts", line(2)),
        snapshot_flag("port_ring", line(3)),
        snapshot_flag("port_mode", [](MainWindow &w) { return w.ui->checkBox_parallel_mode; }),
    };
    return register_snapshot_entries(snapshot_page::com, 0, std::move(items));
}();

} // namespace

void MainWindow::query_com_settings()
{
    for (const char *key : {"port_mode", "port_set0", "port_set1", "port_gpo1", "modbus_set0", "modbus_set1"})
        query_setting(QLatin1String(key));
}

void MainWindow::write_ports_settings()
{
    send_set_command(QStringLiteral("port_mode"), port_mode_value(*this));
    for (int port = 0; port < 2; ++port)
        send_list_key(*this, port_set_key(port));
    send_list_key(*this, port_gpo_key());
}

QString MainWindow::form_ports_commands()
{
    QString out = key_record(*this, QStringLiteral("port_mode"), port_mode_value(*this));
    for (int port = 0; port < 2; ++port)
        out += list_key_record(*this, port_set_key(port));
    return out + list_key_record(*this, port_gpo_key());
}

void MainWindow::apply_com_settings()
{
    const QString mode = key_value(*this, QStringLiteral("port_mode"));
    if (!mode.isNull())
        set_switch(ui->checkBox_parallel_mode, mode == QLatin1String("0"));
    for (int port = 0; port < 2; ++port)
        apply_list_key(*this, port_set_key(port));
    apply_list_key(*this, port_gpo_key());
}
