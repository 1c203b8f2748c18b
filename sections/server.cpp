// Server section: connections in server mode, port, the phone group told of
// a new IP address, the common interface and client identification. Only
// the port, the phone group and the count travel in settings files; the
// access settings live in the access dialog and come from the modem alone.
#include "mainwindow.h"

#include "access_settings.h"
#include "connection_values.h"
#include "interface_lists.h"
#include "plain_keys.h"
#include "settings_prompts.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace {

constexpr int line_count = access_lines::line_count;

const plain_table &server_keys()
{
    static const plain_table keys{
        {"srv_port", plain_kind::number, UI_WIDGET(spinBox_server_port), "srv_port"},
        {"srv_ipsms", plain_kind::index, UI_WIDGET(comboBox_phone_group_server), "srv_ipsms"},
    };
    return keys;
}

QString line_key(const char *stem, int line)
{
    return QLatin1String(stem) + QString::number(line);
}

access_settings &access(MainWindow &w)
{
    return *w.access_settings_dialog;
}

// The list keys of the access settings and the common interface travel
// only to and from the modem.
list_key modem_only(list_key k)
{
    k.in_files = false;
    return k;
}

list_key identifier_key()
{
    return modem_only({"srv_ident",
                       {list_field(member_list([](MainWindow &w) -> list_choice & { return access(w).identifier_index; },
                                               access_settings::identifier_numbers()))}});
}

list_key common_interface_key()
{
    return modem_only({"srv_intf0", {list_field(interface_holder(server_interface_lists))}});
}

list_key line_interface_key(int line)
{
    return modem_only(
        {line_key("srv_intf", line),
         {list_field(member_list([line](MainWindow &w) -> list_choice & { return access(w).interface_index[size_t(line - 1)]; },
                                 access_settings::interface_numbers()))}});
}

std::vector<list_key> server_list_keys()
{
    std::vector<list_key> out = plain_list_keys(server_keys());
    out.push_back(identifier_key());
    out.push_back(common_interface_key());
    for (int line = 1; line <= line_count; ++line)
        out.push_back(line_interface_key(line));
    return out;
}

const bool list_keys_registered = register_list_keys(server_list_keys);

const bool registered = register_settings_section(
    settings_section::server, {[](MainWindow &w) { return w.form_server_commands(); },
                               [](MainWindow &w) { w.apply_server_settings(); }});

// After the client dialogs: port, common interface, phone group, then the
// access dialog's own keys.
const bool snapshot_registered = [] {
    // The common interface by the single-port list, whichever list the page shows.
    std::vector<snapshot_entry> items = plain_snapshot_items({plain_row(server_keys(), QStringLiteral("srv_port"))});
    items.push_back(snapshot_index("srv_intf0", [](MainWindow &w) { return w.ui->comboBox_server_interface_all; }));
    for (const snapshot_entry &e : plain_snapshot_items({plain_row(server_keys(), QStringLiteral("srv_ipsms"))}))
        items.push_back(e);
    items.push_back(snapshot_custom(
        [](MainWindow &w, QSettings &s) { w.access_settings_dialog->save_settings(s); },
        [](MainWindow &w, QSettings &s) { return w.access_settings_dialog->settings_changed(s); }));
    return register_snapshot_entries(snapshot_page::sim_connections_protocols, 2, std::move(items));
}();

// Switches connections on and off in server mode so that `count` of them
// serve, by clicks so that the reactions count them. They are placed on
// the first free connections: those that are off, and those whose mode
// came with a value that is not client mode; the other free ones go off.
// A connection that is on while its mode came without a value keeps its
// state, and when it serves it counts towards `count`. A count that does
// not fit changes no connection: the modem's servers are not switched off
// on a guess.
void place_server_connections(MainWindow &w, int count, const QString &value)
{
    auto *ui = w.ui;
    int kept_serving = 0;
    std::vector<int> free;
    for (int i = 0; i < 5; ++i) {
        const bool on = ui->checkBox_connections_connection[i]->isChecked();
        if (!w.client_modes_applied[size_t(i)] && on) {
            kept_serving += w.connection_serves(i) ? 1 : 0;
            continue;
        }
        if (!w.connection_is_client(i))
            free.push_back(i);
    }
    const int wanted = count - kept_serving;
    if (wanted < 0 || wanted > int(free.size())) {
        qDebug() << "server > 5 - clients";
        log_value_note(w, QStringLiteral("srv_rccnt"), value,
                       QStringLiteral("does not fit the %1 free connections, no connection changed")
                           .arg(free.size()));
        return;
    }
    for (size_t n = 0; n < free.size(); ++n) {
        const int i = free[n];
        if (int(n) < wanted) {
            if (w.connection_serves(i))
                continue;
            if (!ui->checkBox_connections_connection[i]->isChecked())
                ui->checkBox_connections_connection[i]->click();
            ui->pushButton_enable_server[i]->click();
        } else if (ui->checkBox_connections_connection[i]->isChecked()) {
            ui->checkBox_connections_connection[i]->click();
        }
    }
}

// The value a write gives an access line, as the form shows it.
QString shown_line_value(const access_settings &a, access_lines::kind k, int line)
{
    const size_t i = size_t(line - 1);
    const bool address = k == access_lines::address;
    const bool check = a.is_identifier_enabled(!address, line) && (address ? a.ip_enabled[i] : a.password_enabled[i]);
    return access_lines::line_value(k, check, address ? a.ip_address[i] : a.password[i]);
}

QString access_line_key(access_lines::kind k, int line)
{
    return line_key(k == access_lines::address ? "srv_rcip" : "srv_rcpwd", line);
}

// What a read made of each line of each kind: none when it answered the
// line (its value and, through the server count, its check), else why not.
using line_reasons = std::array<std::array<access_lines::unknown_reason, line_count>, 2>;

line_reasons all_lines(access_lines::unknown_reason why)
{
    line_reasons out;
    for (auto &kind : out)
        kind.fill(why);
    return out;
}

// The access settings as the modem reports them. A key without an answer
// leaves its member, and so does a value the form cannot take. Without the
// count no line's check can be set, so the lines stay as they were: a line
// is its text and its check together.
line_reasons apply_access_settings(MainWindow &w, const QString &count)
{
    using why = access_lines::unknown_reason;
    access_settings &a = *w.access_settings_dialog;
    const int servers = settings_values::number(count);

    apply_list_key(w, identifier_key());
    apply_list_key(w, common_interface_key());
    for (int line = 1; line <= line_count; ++line)
        apply_list_key(w, line_interface_key(line));
    if (count.isNull())
        return all_lines(why::no_count);
    line_reasons reasons = all_lines(why::no_value);
    for (int line = 1; line <= line_count; ++line) {
        const size_t i = size_t(line - 1);
        const QString key = access_line_key(access_lines::address, line);
        const QString v = key_value(w, key);
        if (v.isNull())
            continue;
        if (!connection_values::host_acceptable(v)) {
            log_value_note(w, key, v, QStringLiteral("holds an address the modem cannot take, not applied"));
            reasons[access_lines::address][i] = why::refused;
            continue;
        }
        a.ip_address[i] = v;
        a.ip_enabled[i] = connection_values::ip_check_on(v, servers);
        reasons[access_lines::address][i] = why::none;
    }
    for (int line = 1; line <= line_count; ++line) {
        const size_t i = size_t(line - 1);
        const QString key = access_line_key(access_lines::password, line);
        const QString v = key_value(w, key);
        if (v.isNull())
            continue;
        if (!raw_text_acceptable(v)) {
            log_value_note(w, key, QString(v.size(), QLatin1Char('*')),
                           QStringLiteral("holds a control character or \"%\", not applied"));
            reasons[access_lines::password][i] = why::refused;
            continue;
        }
        a.password[i] = v;
        a.password_enabled[i] = connection_values::password_check_on(v, servers);
        reasons[access_lines::password][i] = why::none;
    }
    return reasons;
}

// What the log says of a line held back, and the report's list it goes to.
struct held_back_note
{
    QString cause;
    QStringList held_back_lines::*list;
};

held_back_note note_of(access_lines::unknown_reason why)
{
    using r = access_lines::unknown_reason;
    switch (why) {
    case r::no_count:
        return {QStringLiteral("the last read got no value for at$srv_rccnt"), &held_back_lines::without_count};
    case r::refused:
        return {QStringLiteral("the last read refused its value"), &held_back_lines::refused};
    case r::no_value:
    case r::none:
        break;
    }
    return {QStringLiteral("the last read got no value for it"), &held_back_lines::not_read};
}

// Sends a line unless the form does not know it; a line held back is
// logged and named in the write's report, with the reason.
void write_access_line(MainWindow &w, access_lines::kind k, int line)
{
    const QString key = access_line_key(k, line);
    const QString value = shown_line_value(*w.access_settings_dialog, k, line);
    const access_lines::unknown_reason why = w.access_line_state.held_back(k, line, value);
    if (why != access_lines::unknown_reason::none) {
        const held_back_note note = note_of(why);
        log_view_line(w, QStringLiteral("at$%1 not sent: %2").arg(key, note.cause));
        if (w.batch_running)
            (w.held_lines.*note.list) << QStringLiteral("at$") + key;
        return;
    }
    if (w.send_set_command(key, value))
        w.access_line_state.settled(k, line, value);
}

} // namespace

void MainWindow::query_server_settings()
{
    for (const char *key : {"srv_rccnt", "srv_port", "srv_ident", "srv_ipsms", "srv_intf0"})
        query_setting(QLatin1String(key));
    for (int line = 1; line <= line_count; ++line) {
        for (const char *key : {"srv_intf", "srv_rcip", "srv_rcpwd"})
            query_setting(line_key(key, line));
    }
}

void MainWindow::write_server_settings()
{
    const access_settings &a = *access_settings_dialog;
    send_set_command(QStringLiteral("srv_rccnt"), ui->lineEdit_server_clients_enabled->text());
    send_plain(*this, plain_row(server_keys(), QStringLiteral("srv_port")));
    send_list_key(*this, identifier_key());
    send_plain(*this, plain_row(server_keys(), QStringLiteral("srv_ipsms")));
    send_list_key(*this, common_interface_key());
    // The lines' addresses and passwords go out only while a connection
    // serves: with none, no check of a line can show, nobody could see or
    // edit one, and the modem keeps its own.
    const bool serving = settings_values::number(ui->lineEdit_server_clients_enabled->text()) > 0;
    for (int line = 1; line <= line_count; ++line) {
        send_list_key(*this, line_interface_key(line));
        if (!serving)
            continue;
        if (a.identifier_index.is(1))
            write_access_line(*this, access_lines::address, line);
        else if (a.identifier_index.is(2))
            write_access_line(*this, access_lines::password, line);
    }
}

QString MainWindow::form_server_commands()
{
    return plain_record(*this, plain_row(server_keys(), QStringLiteral("srv_port")))
        + plain_record(*this, plain_row(server_keys(), QStringLiteral("srv_ipsms")))
        + key_record(*this, QStringLiteral("srv_rccnt"), ui->lineEdit_server_clients_enabled->text());
}

void MainWindow::apply_server_settings()
{
    const QString count = key_value(*this, QStringLiteral("srv_rccnt"));
    if (!count.isNull())
        place_server_connections(*this, settings_values::number(count), count);
    apply_plain_keys(*this, server_keys());
    // A file carries no access settings: applying one must not switch off
    // the identification the modem has.
    line_reasons read{};
    if (parse_modem_reply)
        read = apply_access_settings(*this, count);
    access_settings_dialog->restore_values();
    if (parse_modem_reply) {
        for (access_lines::kind k : {access_lines::address, access_lines::password})
            for (int line = 1; line <= line_count; ++line) {
                const access_lines::unknown_reason why = read[k][size_t(line - 1)];
                if (why == access_lines::unknown_reason::none)
                    access_line_state.settled(k, line, shown_line_value(*access_settings_dialog, k, line));
                else
                    access_line_state.unanswered(k, line, why);
            }
    }
    update_access_button();
    update_enabled_connections();
}
