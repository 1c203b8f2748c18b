// Serial ports RS-485 and RS-232.
#include "mainwindow.h"

#include "plain_keys.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QPair>
#include <QPushButton>

namespace {

// The lists of one port, in the order of the fields of at$port_setN. The
// RS-485 port has no flow-control list; its field is always "0".
struct port_lists
{
    QString key;
    std::array<QComboBox *, 5> lists;
};

// RS-485 (at$port_set0) first, then RS-232 (at$port_set1).
std::array<port_lists, 2> ports(MainWindow &w)
{
    auto *ui = w.ui;
    return {port_lists{"port_set0",
                       {ui->comboBox_baud_rate_485, ui->comboBox_data_bits_485, ui->comboBox_stop_bits_485,
                        ui->comboBox_parity_485, nullptr}},
            port_lists{"port_set1",
                       {ui->comboBox_baud_rate_232, ui->comboBox_data_bits_232, ui->comboBox_stop_bits_232,
                        ui->comboBox_parity_232, ui->comboBox_flow_232}}};
}

// The RS-232 lines DCD, DSR, CTS and RING, the fields of at$port_gpo1.
std::array<QPushButton *, 4> lines(MainWindow &w)
{
    auto *ui = w.ui;
    return {ui->checkBox_dcd_232, ui->checkBox_dsr_232, ui->checkBox_cts_232, ui->checkBox_ring_232};
}

// Parallel mode is "0".
QString port_mode_value(MainWindow &w)
{
    return w.ui->checkBox_parallel_mode->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
}

QString port_set_value(const port_lists &port)
{
    QStringList fields;
    for (QComboBox *list : port.lists)
        fields << (list ? list_value(list) : QStringLiteral("0"));
    return joined_fields(fields);
}

QString port_gpo_value(MainWindow &w)
{
    QStringList fields;
    for (QPushButton *line : lines(w))
        fields << flag_text(line->isChecked());
    return fields.join(QLatin1Char(','));
}

// The baud index runs up to the first ","; the other fields are single
// digits found from that comma: one, three, five and seven places after it.
// A missing comma or position gives 0. Each field with its text as it
// stands in the value (char_field: empty for an empty value, null where a
// short value ends).
std::array<QPair<int, QString>, 5> port_set_fields(const QString &value)
{
    const int comma = value.indexOf(QLatin1Char(','));
    const QString baud = before_comma(value);
    std::array<QPair<int, QString>, 5> out{};
    out[0] = {settings_values::number(baud), baud};
    for (int field = 1; field < 5; ++field) {
        const int at = comma < 0 ? value.size() : comma + 2 * field - 1;
        out[field] = {settings_values::digit_at(value, at), char_field(value, at)};
    }
    return out;
}

void apply_port_set(MainWindow &w, const port_lists &port, const QString &value)
{
    const auto fields = port_set_fields(value);
    for (int field = 0; field < 5; ++field)
        if (port.lists[field])
            set_list_index(w, port.lists[field], fields[field].first, port.key, fields[field].second);
}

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
    for (const port_lists &port : ports(*this))
        send_list_value(*this, port.key, port_set_value(port));
    send_set_command(QStringLiteral("port_gpo1"), port_gpo_value(*this));
}

QString MainWindow::form_ports_commands()
{
    QString out = key_record(*this, QStringLiteral("port_mode"), port_mode_value(*this));
    for (const port_lists &port : ports(*this))
        out += list_value_record(*this, port.key, port_set_value(port));
    return out + key_record(*this, QStringLiteral("port_gpo1"), port_gpo_value(*this));
}

void MainWindow::apply_com_settings()
{
    const QString mode = key_value(*this, QStringLiteral("port_mode"));
    if (!mode.isNull())
        set_switch(ui->checkBox_parallel_mode, mode == QLatin1String("0"));
    for (const port_lists &port : ports(*this)) {
        const QString v = key_value(*this, port.key);
        if (!v.isNull())
            apply_port_set(*this, port, v);
    }
    const QString gpo = key_value(*this, QStringLiteral("port_gpo1"));
    if (!gpo.isNull()) {
        // Off only where the value holds "0"; set directly, not clicked.
        const auto all = lines(*this);
        for (int i = 0; i < 4; ++i)
            all[i]->setChecked(!settings_values::char_is(gpo, 2 * i, QLatin1Char('0')));
    }
}
