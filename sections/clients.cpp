// Client connections 1 to 5: main and reserve address, mode, protocol. The
// values live in the five client dialogs; the mode also in the switches of
// the connections page.
#include "mainwindow.h"

#include "client_settings.h"
#include "connection_values.h"
#include "plain_keys.h"
#include "settings_sections.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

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

QString &host_of(MainWindow &w, bool reserve, int client)
{
    client_settings &d = dialog(w, client);
    return reserve ? d.reserve_host : d.main_host;
}

int &port_of(MainWindow &w, bool reserve, int client)
{
    client_settings &d = dialog(w, client);
    return reserve ? d.reserve_port : d.main_port;
}

// at$clnt_ippN and at$clnt_rsvN: "host,port". An empty or short value
// gives an empty host and port 0; a host the modem cannot take refuses
// the value.
list_key address_key_of(bool reserve, int client)
{
    const QString key = address_key(reserve, client);
    list_key k{key,
               {text_field([reserve, client](MainWindow &w, bool) { return host_of(w, reserve, client); },
                           [reserve, client, key](MainWindow &w, const QString &f) {
                               QString host = f.isNull() ? QString(QLatin1String("")) : f;
                               if (host.size() > connection_values::max_host_length) {
                                   log_value_note(w, key, host,
                                                  QStringLiteral("is longer than %1 characters, cut")
                                                      .arg(connection_values::max_host_length));
                                   host.truncate(connection_values::max_host_length);
                               }
                               host_of(w, reserve, client) = host;
                           },
                           QStringLiteral("host.example"), connection_values::host_acceptable,
                           QStringLiteral("holds a host the modem cannot take, not applied")),
                other_field([reserve, client](MainWindow &w, bool) { return QString::number(port_of(w, reserve, client)); },
                            [reserve, client, key](MainWindow &w, const QString &f) {
                                const connection_values::port_reading p = connection_values::read_port(f);
                                if (p.out_of_range)
                                    log_value_note(w, key, f, QStringLiteral("is out of range, set to %1").arg(p.port));
                                port_of(w, reserve, client) = p.port;
                            },
                            QStringLiteral("8080"))}};
    k.empty_fields_apply = true;
    return k;
}

// The first field of at$clnt_setN: the connection on in client mode. "0"
// switches off a connection in client mode; one in server mode is left to
// the server applier, which places the server connections. Clicks, so that
// the reactions keep the row, its tool tip and the server count in step.
void apply_client_on(MainWindow &w, int client, bool on)
{
    const int i = client - 1;
    QPushButton *connection = w.ui->checkBox_connections_connection[i];
    if (on) {
        if (!connection->isChecked())
            connection->click();
        w.ui->pushButton_enable_client[i]->click();
    } else if (w.connection_is_client(i)) {
        connection->click();
    }
    w.client_modes_applied[size_t(i)] = true;
}

// at$clnt_setN: on in client mode, interface, reserve, encapsulation. A
// file keeps the encapsulation switch even under "Without protocol"; the
// modem gets it off there.
list_key mode_key_of(int client)
{
    const int i = client - 1;
    return {mode_key(client),
            {other_field(
                 [i](MainWindow &w, bool) {
                     return flag_text(w.connection_is_client(i));
                 },
                 [client](MainWindow &w, const QString &f) { apply_client_on(w, client, flag_field_on(f, false)); },
                 QStringLiteral("1")),
             list_field(member_list([client](MainWindow &w) -> list_choice & { return dialog(w, client).interface_index; },
                                    client_settings::interface_numbers())),
             other_field([client](MainWindow &w, bool) { return flag_text(dialog(w, client).reserve_enabled); },
                         [client](MainWindow &w, const QString &f) { dialog(w, client).reserve_enabled = flag_field_on(f, false); },
                         QStringLiteral("1")),
             other_field(
                 [client](MainWindow &w, bool for_file) {
                     const client_settings &d = dialog(w, client);
                     return flag_text(d.encapsulation && (for_file || !d.protocol_index.is(0)));
                 },
                 [client](MainWindow &w, const QString &f) { dialog(w, client).encapsulation = flag_field_on(f, false); },
                 QStringLiteral("0"))}};
}

list_key protocol_key_of(int client)
{
    return {protocol_key(client),
            {list_field(member_list([client](MainWindow &w) -> list_choice & { return dialog(w, client).protocol_index; },
                                    client_settings::protocol_numbers()))}};
}

std::vector<list_key> client_list_keys()
{
    std::vector<list_key> out;
    for (int client = 1; client <= 5; ++client) {
        out.push_back(address_key_of(false, client));
        out.push_back(address_key_of(true, client));
        out.push_back(mode_key_of(client));
        out.push_back(protocol_key_of(client));
    }
    return out;
}

const bool list_keys_registered = register_list_keys(client_list_keys);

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
    send_list_key(*this, address_key_of(kind == QLatin1String("reserve"), client));
}

void MainWindow::write_client_mode(int client)
{
    send_list_key(*this, mode_key_of(client));
}

void MainWindow::write_client_protocol(int client)
{
    send_list_key(*this, protocol_key_of(client));
}

QString MainWindow::form_clients_commands()
{
    QString out;
    for (int client = 1; client <= 5; ++client) {
        out += list_key_record(*this, address_key_of(false, client));
        out += list_key_record(*this, address_key_of(true, client));
        out += list_key_record(*this, mode_key_of(client));
        out += list_key_record(*this, protocol_key_of(client));
    }
    return out;
}

void MainWindow::apply_client_settings()
{
    // A connection whose mode came without a value keeps its state; the
    // server applier then places the server connections among the others.
    client_modes_applied.fill(false);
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
    apply_list_key(*this, address_key_of(reserve, client));
}

void MainWindow::apply_client_mode(int client)
{
    apply_list_key(*this, mode_key_of(client));
}

void MainWindow::apply_client_protocol(int client)
{
    apply_list_key(*this, protocol_key_of(client));
}
