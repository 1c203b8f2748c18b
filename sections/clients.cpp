// Client connections 1 to 5: main and reserve address, mode, protocol. The
// values live in the five client dialogs; the mode also in the switches of
// the connections page.
#include "mainwindow.h"

#include "client_settings.h"
#include "connection_values.h"
#include "plain_keys.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

using connection_values::client_mode;

QString address_key(bool reserve, int client)
{
    return (reserve ? QStringLiteral("clnt_rsv") : QStringLiteral("clnt_ipp")) + QString::number(client);
}

QString mode_key(int client)
{
    return QStringLiteral("clnt_set%1").arg(client);
}

QString protocol_key(int client)
{
    return QStringLiteral("clnt_prtcl%1").arg(client);
}

client_settings &dialog(MainWindow &w, int client)
{
    return *w.client_settings_dialogs[client - 1];
}

QString address_value(MainWindow &w, bool reserve, int client)
{
    const client_settings &d = dialog(w, client);
    return reserve ? connection_values::address_value(d.reserve_host, d.reserve_port)
                   : connection_values::address_value(d.main_host, d.main_port);
}

// The mode as the modem gets it (for_file false) or as a file keeps it: a
// file keeps the encapsulation switch even under "Without protocol".
QString mode_value(MainWindow &w, int client, bool for_file)
{
    const int i = client - 1;
    const client_settings &d = dialog(w, client);
    client_mode m;
    m.on = w.ui->checkBox_connections_connection[i]->isChecked() && w.ui->pushButton_enable_client[i]->isChecked();
    m.interface_index = d.interface_index;
    m.reserve = d.reserve_enabled;
    m.encapsulation = d.encapsulation && (for_file || d.protocol_index != 0);
    return connection_values::mode_value(m);
}

const bool registered = register_settings_section(
    settings_section::clients, {[](MainWindow &w) { return w.form_clients_commands(); },
                                [](MainWindow &w) { w.apply_client_settings(); }});

// After the SIM page: the server count, the connection switches and the
// client dialogs' own keys.
const bool snapshot_registered = [] {
    std::vector<snapshot_entry> items{
        snapshot_text("serv_clnt_en", [](MainWindow &w) { return w.ui->lineEdit_server_clients_enabled; }),
    };
    for (int i = 0; i < 5; ++i)
        items.push_back(snapshot_flag(QStringLiteral("connection_%1").arg(i + 1), [i](MainWindow &w) {
            return w.ui->checkBox_connections_connection[i];
        }));
    items.push_back(snapshot_custom(
        [](MainWindow &w, QSettings &s) {
            for (int client = 1; client <= 5; ++client)
                dialog(w, client).save_settings(s, client);
        },
        [](MainWindow &w, QSettings &s) {
            bool changed = false;
            for (int client = 1; client <= 5; ++client)
                changed |= dialog(w, client).settings_changed(s, client);
            return changed;
        }));
    return register_snapshot_entries(snapshot_page::sim_connections_protocols, 1, std::move(items));
}();

} // namespace

void MainWindow::query_client_settings()
{
    // The connections stay as they are until the applier switches them
    // from the answers: a read that stops half-way must not change them.
    for (int client = 1; client <= 5; ++client) {
        query_client_address(QStringLiteral("main"), client);
        query_client_address(QStringLiteral("reserve"), client);
        query_client_mode(client);
        query_client_protocol(client);
    }
}

void MainWindow::query_client_address(const QString &kind, int client)
{
    query_setting(address_key(kind == QLatin1String("reserve"), client));
}

void MainWindow::query_client_mode(int client)
{
    query_setting(mode_key(client));
}

void MainWindow::query_client_protocol(int client)
{
    query_setting(protocol_key(client));
}

void MainWindow::write_clients_settings()
{
    for (int client = 1; client <= 5; ++client) {
        write_client_address(QStringLiteral("main"), client);
        write_client_address(QStringLiteral("reserve"), client);
        write_client_mode(client);
        write_client_protocol(client);
    }
}

void MainWindow::write_client_address(const QString &kind, int client)
{
    const bool reserve = kind == QLatin1String("reserve");
    send_set_command(address_key(reserve, client), address_value(*this, reserve, client));
}

void MainWindow::write_client_mode(int client)
{
    send_set_command(mode_key(client), mode_value(*this, client, false));
}

void MainWindow::write_client_protocol(int client)
{
    send_set_command(protocol_key(client), QString::number(dialog(*this, client).protocol_index));
}

QString MainWindow::form_clients_commands()
{
    QString out;
    for (int client = 1; client <= 5; ++client) {
        out += key_record(*this, address_key(false, client), address_value(*this, false, client));
        out += key_record(*this, address_key(true, client), address_value(*this, true, client));
        out += key_record(*this, mode_key(client), mode_value(*this, client, true));
        out += key_record(*this, protocol_key(client), QString::number(dialog(*this, client).protocol_index));
    }
    return out;
}

void MainWindow::apply_client_settings()
{
    // Every connection goes off first; the modes below and the server
    // applier after them switch on again what the values name. A click, so
    // the connection's reaction runs and takes it off the server count.
    for (QPushButton *connection : ui->checkBox_connections_connection)
        if (connection->isChecked())
            connection->click();
    for (int client = 1; client <= 5; ++client) {
        apply_client_address(client, false);
        apply_client_address(client, true);
        apply_client_mode(client);
        apply_client_protocol(client);
    }
    for (client_settings *d : client_settings_dialogs)
        d->restore_values();
}

void MainWindow::apply_client_address(int client, bool reserve)
{
    const QString key = address_key(reserve, client);
    const QString value = key_value(*this, key);
    if (value.isNull())
        return;
    const connection_values::address a = connection_values::parse_address(value);
    if (!connection_values::host_acceptable(a.host)) {
        log_value_note(*this, key, value, QStringLiteral("holds a host the modem cannot take, not applied"));
        return;
    }
    if (a.port_out_of_range)
        log_value_note(*this, key, value, QStringLiteral("has a port out of range, set to %1").arg(a.port));
    QString host = a.host;
    if (host.size() > connection_values::max_host_length) {
        log_value_note(*this, key, value,
                       QStringLiteral("is longer than %1 characters, cut").arg(connection_values::max_host_length));
        host.truncate(connection_values::max_host_length);
    }
    client_settings &d = dialog(*this, client);
    (reserve ? d.reserve_host : d.main_host) = host;
    (reserve ? d.reserve_port : d.main_port) = a.port;
}

void MainWindow::apply_client_mode(int client)
{
    const QString value = key_value(*this, mode_key(client));
    if (value.isNull())
        return;
    const int i = client - 1;
    const client_mode m = connection_values::parse_mode(value);
    // Clicks, so that the reactions keep the row, its tool tip and the
    // server count in step.
    if (m.on) {
        if (!ui->checkBox_connections_connection[i]->isChecked())
            ui->checkBox_connections_connection[i]->click();
        ui->pushButton_enable_client[i]->click();
    } else if (ui->checkBox_connections_connection[i]->isChecked()) {
        ui->checkBox_connections_connection[i]->click();
    }
    client_settings &d = dialog(*this, client);
    d.interface_index = m.interface_index;
    d.reserve_enabled = m.reserve;
    d.encapsulation = m.encapsulation;
}

void MainWindow::apply_client_protocol(int client)
{
    const QString key = protocol_key(client);
    const QString value = key_value(*this, key);
    if (value.isNull())
        return;
    const int protocol = settings_values::number(value);
    if (protocol < 0 || protocol > 2)
        log_value_note(*this, key, value, QStringLiteral("is not in the list"));
    dialog(*this, client).protocol_index = protocol;
}
