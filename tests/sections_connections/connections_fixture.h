// What the connection tests share: reaching the client and access stores,
// switching a connection into a mode by clicks, as a person would.
#ifndef CONNECTIONS_FIXTURE_H
#define CONNECTIONS_FIXTURE_H

#include "access_settings.h"
#include "client_settings.h"
#include "mainwindow.h"
#include "ui_access_settings.h"
#include "ui_client_settings.h"
#include "ui_mainwindow.h"

#include <QPushButton>

enum class connection_mode { off, client, server };

inline client_settings &client_dialog(MainWindow &w, int client)
{
    return *w.client_settings_dialogs[client - 1];
}

inline access_settings &access_dialog(MainWindow &w)
{
    return *w.access_settings_dialog;
}

inline void set_on(QAbstractButton *b, bool on)
{
    if (b->isChecked() != on)
        b->click();
}

inline void set_connection(MainWindow &w, int n, connection_mode mode)
{
    const int i = n - 1;
    if (mode == connection_mode::off) {
        set_on(w.ui->checkBox_connections_connection[i], false);
        return;
    }
    set_on(w.ui->checkBox_connections_connection[i], true);
    (mode == connection_mode::server ? w.ui->pushButton_enable_server[i] : w.ui->pushButton_enable_client[i])->click();
}

inline connection_mode connection_state(MainWindow &w, int n)
{
    const int i = n - 1;
    if (!w.ui->checkBox_connections_connection[i]->isChecked())
        return connection_mode::off;
    return w.ui->pushButton_enable_server[i]->isChecked() ? connection_mode::server : connection_mode::client;
}

// "c s - s c": client, server, off, ... for connections 1 to 5.
inline QString connection_states(MainWindow &w)
{
    QString out;
    for (int n = 1; n <= 5; ++n) {
        const connection_mode m = connection_state(w, n);
        out += m == connection_mode::off ? QLatin1Char('-') : m == connection_mode::client ? QLatin1Char('c')
                                                                                           : QLatin1Char('s');
    }
    return out;
}

inline int recount(MainWindow &w)
{
    int n = 0;
    for (int i = 1; i <= 5; ++i)
        n += connection_state(w, i) == connection_mode::server;
    return n;
}

// The common interface list's own state (its page is disabled while no
// connection is in server mode).
inline bool common_interface_free(MainWindow &w)
{
    return w.ui->comboBox_server_interface_all->isEnabledTo(w.ui->stackedWidget_interfaces_server);
}

struct client_values
{
    QString main_host;
    int main_port;
    QString reserve_host;
    int reserve_port;
    bool reserve;
    int interface_index;
    int protocol;
    bool encapsulation;
};

inline void put(client_settings &d, const client_values &v)
{
    d.main_host = v.main_host;
    d.main_port = v.main_port;
    d.reserve_host = v.reserve_host;
    d.reserve_port = v.reserve_port;
    d.reserve_enabled = v.reserve;
    d.interface_index = v.interface_index;
    d.protocol_index = v.protocol;
    d.encapsulation = v.encapsulation;
    d.restore_values();
}

inline client_values taken(const client_settings &d)
{
    return {d.main_host, d.main_port, d.reserve_host, d.reserve_port,
            d.reserve_enabled, d.interface_index, d.protocol_index, d.encapsulation};
}

inline QString shown(const client_values &v)
{
    return QStringLiteral("%1:%2 %3:%4 res=%5 if=%6 prot=%7 enc=%8")
        .arg(v.main_host)
        .arg(v.main_port)
        .arg(v.reserve_host)
        .arg(v.reserve_port)
        .arg(v.reserve)
        .arg(v.interface_index)
        .arg(v.protocol)
        .arg(v.encapsulation);
}

#endif
