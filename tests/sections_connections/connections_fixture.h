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
#include "window_fixture.h"

#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>

// The three states a connection can be put in or read back as, through its enable checkbox and its
// server and client buttons.
enum class connection_mode { off, client, server };

// Connections are numbered from 1, so client 1 is element 0 of client_settings_dialogs; n must be
// 1 to 5.
inline client_settings &client_dialog(MainWindow &w, int client)
{
    return *w.client_settings_dialogs[client - 1];
}

inline access_settings &access_dialog(MainWindow &w)
{
    return *w.access_settings_dialog;
}

// Opens a dialog by clicking `opener` and runs `act` on it while it is shown.
template<typename Dialog>
void run_dialog(QAbstractButton *opener, std::function<void(Dialog &)> act)
{
    // For each dialog shown, the driver checks that it is a Dialog, runs act on it, and rejects it
    // if act left it open.
    modal_driver driver([&act](QWidget *shown) {
        auto *dialog = qobject_cast<Dialog *>(shown);
        QVERIFY(dialog);
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    opener->click();
    // Exactly one dialog has to appear for the click.
    QCOMPARE(driver.seen, 1);
}

inline void set_connection(MainWindow &w, int n, connection_mode mode)
{
    const int i = n - 1;
    // Turning a connection off only unchecks it; its client or server button is not touched.
    if (mode == connection_mode::off) {
        set_on(w.ui->checkBox_connections_connection[i], false);
        return;
    }
    // The connection is switched on first, and then the mode button is clicked as a person would.
    set_on(w.ui->checkBox_connections_connection[i], true);
    (mode == connection_mode::server ? w.ui->pushButton_enable_server[i] : w.ui->pushButton_enable_client[i])->click();
}

inline connection_mode connection_state(MainWindow &w, int n)
{
    const int i = n - 1;
    // Server mode is read from the server button; a connection that is on without a checked server
    // button counts as client.
    if (!w.ui->checkBox_connections_connection[i]->isChecked())
        return connection_mode::off;
    return w.ui->pushButton_enable_server[i]->isChecked() ? connection_mode::server : connection_mode::client;
}

// "c s - s c": client, server, off, ... for connections 1 to 5.
inline QString connection_states(MainWindow &w)
{
    // One character per connection. After fill() this gives "css-c".
    QString out;
    for (int n = 1; n <= 5; ++n) {
        const connection_mode m = connection_state(w, n);
        out += m == connection_mode::off ? QLatin1Char('-') : m == connection_mode::client ? QLatin1Char('c')
                                                                                           : QLatin1Char('s');
    }
    return out;
}

// Counts connections in server mode; after fill() this is 2.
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
    // isEnabledTo looks at the list and its parents up to, but not including, the stacked widget,
    // so whatever disables the stacked widget itself or its parents is not counted.
    return w.ui->comboBox_server_interface_all->isEnabledTo(w.ui->stackedWidget_interfaces_server);
}

// The eight values a client dialog holds, in the order taken() and the brace lists in fill() use.
struct client_values
{
    QString main_host;
    int main_port;
    QString reserve_host;
    int reserve_port;
    bool reserve;
    list_choice interface_index;
    list_choice protocol;
    bool encapsulation;
};

// Sets the dialog's stored fields and then calls restore_values, so the dialog's widgets are
// refreshed from them.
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
    // The order has to match the field order of client_values, because the braces initialise the
    // struct by position.
    return {d.main_host, d.main_port, d.reserve_host, d.reserve_port,
            d.reserve_enabled, d.interface_index, d.protocol_index, d.encapsulation};
}

inline QString shown(const client_values &v)
{
    // Turns every field into one line of text, so a failed comparison prints the whole dialog and
    // list choices are compared by their snapshot text.
    return QStringLiteral("%1:%2 %3:%4 res=%5 if=%6 prot=%7 enc=%8")
        .arg(v.main_host)
        .arg(v.main_port)
        .arg(v.reserve_host)
        .arg(v.reserve_port)
        .arg(v.reserve)
        .arg(choice_snapshot_text(v.interface_index))
        .arg(choice_snapshot_text(v.protocol))
        .arg(v.encapsulation);
}

// Connections 1 client, 2 and 3 server, 4 off, 5 client; the servers come
// before the free connection, so a read puts them back where they were.
inline void fill(MainWindow &w)
{
    // Connections are set in number order, so servers 2 and 3 are placed before the off connection
    // 4.
    set_connection(w, 1, connection_mode::client);
    set_connection(w, 2, connection_mode::server);
    set_connection(w, 3, connection_mode::server);
    set_connection(w, 4, connection_mode::off);
    set_connection(w, 5, connection_mode::client);
    // Dialogs are filled for every connection, including the servers and the off one, so a read
    // has to keep each dialog's values whatever its mode.
    put(client_dialog(w, 1), {"srv1.example.com", 7001, "10.0.0.2", 7002, true, 1, 2, true});
    put(client_dialog(w, 2), {"two.example", 2002, "r2.example", 2003, true, 0, 1, true});
    put(client_dialog(w, 3), {"three.example", 3003, "", 0, false, 0, 1, false});
    put(client_dialog(w, 4), {"h4", 4, "r4", 44, false, 1, 1, false});
    // "Without protocol" with the encapsulation switch left on
    put(client_dialog(w, 5), {"", 5000, "r5.example", 5005, true, 0, 0, true});
    // These are common server settings that are not held per connection.
    w.ui->spinBox_server_port->setValue(6123);
    w.ui->comboBox_phone_group_server->setCurrentIndex(7);
    w.ui->comboBox_server_interface_all->setCurrentIndex(1);
    access_settings &a = access_dialog(w);
    a.identifier_index = 1;
    // Each access vector holds one entry per connection, 1 to 5.
    a.interface_index = {1, 0, 1, 0, 1};
    a.ip_enabled = {true, false, true, false, false};
    a.ip_address = {"192.168.1.10", "10.1.1.1", "172.16.0.3", "", ""};
    // Once the fields are set, restore_values refreshes the dialog and update_access_button brings
    // the main window's access button in line with them.
    a.restore_values();
    w.update_access_button();
}

inline void compare_clients(MainWindow &w, const QVector<client_values> &expected)
{
    // Compares each of connections 1 to 5 against the expected entry at n - 1, one field line at a
    // time.
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(shown(taken(client_dialog(w, n))), shown(expected[n - 1]));
}

#endif
