// SIM section: main SIM, credentials of both SIMs, PINs, return and change
// intervals, roaming, the input that forces a change.
#include "mainwindow.h"

#include "add_operator_class.h"
#include "plain_keys.h"
#include "settings_prompts.h"
#include "settings_sections.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The five keys that the shared plain-key helpers query, write, apply and snapshot. The snapshot
// below takes the last row as sim_gpio through plain.back() and leaves it out through end() - 1,
// so sim_gpio must stay last in this table.
const plain_table &sim_keys()
{
    // Built once, on the first call, and then shared by every lookup.
    static const plain_table keys{
        {"sim_rtn", plain_kind::number, UI_WIDGET(spinBox_main_sim_return_interval), "sim_rtn"},
        {"sim_chg", plain_kind::number, UI_WIDGET(spinBox_sim_change_interval), "sim_chg"},
        {"sim_roam1", plain_kind::flag, UI_WIDGET(pushButton_roaming_sim1), "sim_roam1"},
        {"sim_roam2", plain_kind::flag, UI_WIDGET(pushButton_roaming_sim2), "sim_roam2"},
        {"sim_gpio", plain_kind::index, UI_WIDGET(comboBox_change_sim_on_gpio), "sim_gpio"},
    };
    return keys;
}

// Looks up one row of sim_keys by its key. Every caller passes one of the five keys in the table.
const plain_key &sim_row(const char *key)
{
    return plain_row(sim_keys(), QLatin1String(key));
}

// Appends the SIM number to a key stem: sim_key("sim_pin", 2) gives "sim_pin2".
QString sim_key(const char *key, int sim)
{
    return QLatin1String(key) + QString::number(sim);
}

// Gives "2" whenever the SIM 1 radio is not checked, so a form with neither radio checked also
// reads as SIM 2.
QString sim_main_value(MainWindow &w)
{
    return w.ui->radioButton_main_sim1->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
}

// For this helper and the two below it, sim 1 picks the SIM 1 widget and any other number picks
// the SIM 2 widget.
QPushButton *pin_toggle(MainWindow &w, int sim)
{
    return sim == 1 ? w.ui->pushButton_not_change_pin1 : w.ui->pushButton_not_change_pin2;
}

QLineEdit *pin_field(MainWindow &w, int sim)
{
    return sim == 1 ? w.ui->lineEdit_pin_sim1 : w.ui->lineEdit_pin_sim2;
}

QPushButton *roaming_toggle(MainWindow &w, int sim)
{
    return sim == 1 ? w.ui->pushButton_roaming_sim1 : w.ui->pushButton_roaming_sim2;
}

// The profile a SIM's list shows; null when the list shows none.
const operator_profile *chosen_profile(MainWindow &w, int sim)
{
    // The operator lists are indexed the same way as the dialog's profiles.
    const add_operator_class *d = w.add_operator_dialog;
    const int i = w.operator_list(sim)->currentIndex();
    // The index must be below both profile_count and the vector's size. An empty list reports -1
    // and so gives null. form_sim_commands skips index 0 before calling this, but
    // write_sim_credentials does not.
    return i >= 0 && i < d->profile_count && i < d->profiles.size() ? &d->profiles[i] : nullptr;
}

// The list keys come straight from the plain table.
const bool list_keys_registered = register_list_keys([] { return plain_list_keys(sim_keys()); });

// Registers this section's record builder and its applier with the shared settings code.
const bool registered = register_settings_section(
    settings_section::sim, {[](MainWindow &w) { return w.form_sim_commands(); },
                            [](MainWindow &w) { w.apply_sim_settings(); }});

// Snapshot order: main-SIM radios, operator lists, then sim_rtn, sim_chg and both roaming flags,
// then the two PINs, then sim_gpio.
const bool snapshot_registered = [] {
    std::vector<snapshot_entry> items{
        snapshot_flag("sim1_main", [](MainWindow &w) { return w.ui->radioButton_main_sim1; }),
        snapshot_flag("sim2_main", [](MainWindow &w) { return w.ui->radioButton_main_sim2; }),
        snapshot_index("sim_operator1", [](MainWindow &w) { return w.ui->comboBox_operator_sim1; }),
        snapshot_index("sim_operator2", [](MainWindow &w) { return w.ui->comboBox_operator_sim2; }),
    };
    const std::vector<snapshot_entry> plain = plain_snapshot_items(sim_keys());
    // sim_rtn, sim_chg, sim_roam1, sim_roam2; then the PINs; then sim_gpio
    items.insert(items.end(), plain.begin(), plain.end() - 1);
    for (int sim : {1, 2}) {
        // A SIM's PIN is captured only while its PIN toggle is checked. This is the same condition
        // under which write_sim_settings sends that PIN.
        items.push_back(snapshot_secret(sim_key("sim_pin", sim), [sim](MainWindow &w) { return pin_field(w, sim); })
                            .when([sim](MainWindow &w) { return pin_toggle(w, sim)->isChecked(); }));
    }
    items.push_back(plain.back());
    // The device page's clock switch comes first on this page.
    return register_snapshot_entries(snapshot_page::sim_connections_protocols, 1, std::move(items));
}();

} // namespace

// Asks for the main SIM, then the credentials of SIM 1 and SIM 2, then the five plain keys.
void MainWindow::query_sim_settings()
{
    query_setting(QStringLiteral("sim_main"));
    query_sim_apn(1);
    query_sim_apn(2);
    for (const char *key : {"sim_rtn", "sim_chg", "sim_roam1", "sim_roam2", "sim_gpio"})
        query_setting(QLatin1String(key));
}

// For SIM 2 this queries sim_user2, sim_pwd2 and sim_apn2.
void MainWindow::query_sim_apn(int sim)
{
    for (const char *key : {"sim_user", "sim_pwd", "sim_apn"})
        query_setting(sim_key(key, sim));
}

QComboBox *MainWindow::operator_list(int sim) const
{
    return sim == 1 ? ui->comboBox_operator_sim1 : ui->comboBox_operator_sim2;
}

// Writes the main SIM and the credentials of both SIMs, then each PIN whose toggle is checked,
// then the plain keys. Both PIN fields are emptied at the end, whether or not a PIN was sent.
void MainWindow::write_sim_settings()
{
    send_set_command(QStringLiteral("sim_main"), sim_main_value(*this));
    write_sim_credentials(1);
    write_sim_credentials(2);
    for (int sim : {1, 2}) {
        if (pin_toggle(*this, sim)->isChecked()) {
            send_set_command(sim_key("sim_pin", sim), pin_field(*this, sim)->text());
            // click() flips the checked toggle back off and also fires its click handlers, which
            // setChecked would not do.
            pin_toggle(*this, sim)->click();
        }
    }
    for (const char *key : {"sim_rtn", "sim_chg", "sim_roam1", "sim_roam2", "sim_gpio"})
        send_plain(*this, sim_row(key));
    ui->lineEdit_pin_sim1->clear();
    ui->lineEdit_pin_sim2->clear();
}

void MainWindow::write_sim_credentials(int sim)
{
    // select_sim_operator sets this flag when the read credentials matched no profile and the user
    // did not add one. Then nothing is sent, so the modem's own values survive. The array is
    // indexed by sim - 1, so sim must be 1 or 2.
    if (keep_modem_credentials[sim - 1]) {
        log_view_line(*this, QStringLiteral("SIM %1: no operator profile chosen for the credentials read, "
                                            "the modem keeps its own")
                                 .arg(sim));
        return;
    }
    const operator_profile *p = chosen_profile(*this, sim);
    if (!p) {
        log_view_line(*this, QStringLiteral("SIM %1: no operator profile chosen, no credentials written").arg(sim));
        return;
    }
    // These members are shared with apply_sim_apn and select_sim_operator. After both SIMs are
    // written, they hold SIM 2's profile.
    sim_apn = p->apn;
    sim_password = p->password;
    sim_user = p->user;
    send_set_command(sim_key("sim_apn", sim), sim_apn);
    send_set_command(sim_key("sim_pwd", sim), sim_password);
    send_set_command(sim_key("sim_user", sim), sim_user);
}

// Records go in this order: the credentials of each SIM whose list is past index 0 and shows a
// profile, then both roaming flags, then sim_main, then sim_rtn, sim_chg and sim_gpio. This order
// differs from the order in which write_sim_settings sends them.
QString MainWindow::form_sim_commands()
{
    QString out;
    for (int sim : {1, 2}) {
        if (operator_list(sim)->currentIndex() == 0)
            continue;
        if (const operator_profile *p = chosen_profile(*this, sim)) {
            out += key_record(*this, sim_key("sim_apn", sim), p->apn);
            out += key_record(*this, sim_key("sim_pwd", sim), p->password);
            out += key_record(*this, sim_key("sim_user", sim), p->user);
        }
    }
    out += plain_record(*this, sim_row("sim_roam1"));
    out += plain_record(*this, sim_row("sim_roam2"));
    out += key_record(*this, QStringLiteral("sim_main"), sim_main_value(*this));
    for (const char *key : {"sim_rtn", "sim_chg", "sim_gpio"})
        out += plain_record(*this, sim_row(key));
    return out;
}

void MainWindow::apply_sim_settings()
{
    const QString main = key_value(*this, QStringLiteral("sim_main"));
    // An absent key leaves the radios as they are. Any present value other than "1", such as "3",
    // selects SIM 2.
    if (!main.isNull())
        (main == QLatin1String("1") ? ui->radioButton_main_sim1 : ui->radioButton_main_sim2)->setChecked(true);
    // Each call overwrites the shared sim_user, sim_password and sim_apn before matching them
    // against the profiles.
    apply_sim_apn(1);
    apply_sim_apn(2);
    apply_plain(*this, sim_row("sim_rtn"));
    apply_plain(*this, sim_row("sim_chg"));
    for (int sim : {1, 2}) {
        // Exactly "1" is on; the state is set without a click.
        const QString roaming = key_value(*this, sim_key("sim_roam", sim));
        if (!roaming.isNull())
            roaming_toggle(*this, sim)->setChecked(roaming == QLatin1String("1"));
    }
    apply_plain(*this, sim_row("sim_gpio"));
}

void MainWindow::apply_sim_apn(int sim)
{
    const QString user = key_value(*this, sim_key("sim_user", sim));
    const QString password = key_value(*this, sim_key("sim_pwd", sim));
    const QString apn = key_value(*this, sim_key("sim_apn", sim));
    // Only absent keys count as missing. Empty strings pass this check, and when all three are
    // empty select_sim_operator moves the list to index 0.
    if (user.isNull() || password.isNull() || apn.isNull()) {
        log_view_line(*this, QStringLiteral("SIM %1: credentials incomplete, operator left as it is").arg(sim));
        return;
    }
    sim_user = user;
    sim_password = password;
    sim_apn = apn;
    select_sim_operator(sim);
}

// The first of the first profile_count profiles that equals all three stored credentials is
// selected. With no match, empty credentials select index 0. Otherwise the user is asked whether
// to add the credentials as a new profile.
void MainWindow::select_sim_operator(int sim)
{
    add_operator_class *d = add_operator_dialog;
    QComboBox *list = operator_list(sim);
    for (int i = 0; i < d->profile_count; ++i) {
        const operator_profile &p = d->profiles[i];
        if (p.apn == sim_apn && p.password == sim_password && p.user == sim_user) {
            list->setCurrentIndex(i);
            keep_modem_credentials[sim - 1] = false;
            return;
        }
    }
    if (sim_user.isEmpty() && sim_password.isEmpty() && sim_apn.isEmpty()) {
        list->setCurrentIndex(0);
        keep_modem_credentials[sim - 1] = false;
        return;
    }

    // The add request is flagged for this SIM before the dialog opens. The shadow overlay is
    // placed at the window's position while the question runs.
    d->profile_added = true;
    (sim == 1 ? d->add_for_sim1 : d->add_for_sim2) = true;
    overlay->set_shadow_mode(x(), y());
    overlay->show();
    const bool not_cancelled = d->ask_add_operator(sim_password, sim_user, sim_apn, x(), y());
    const bool declined = !d->question_answer;
    if (declined) {
        // The add page never ran, so its closing did not clear the request.
        d->profile_added = false;
        d->add_for_sim1 = false;
        d->add_for_sim2 = false;
    }
    // A declined or cancelled add leaves the list at index 0 and sets keep_modem_credentials. That
    // makes write_sim_credentials skip this SIM instead of sending a profile's values.
    if (declined || !not_cancelled) {
        list->setCurrentIndex(0);
        keep_modem_credentials[sim - 1] = true;
        log_view_line(*this, QStringLiteral("SIM %1: the credentials read match no operator profile; "
                                            "they are not written back until a profile is chosen")
                                 .arg(sim));
    } else {
        keep_modem_credentials[sim - 1] = false;
    }
    // The overlay is shown and closed only on this path. The matched and empty cases return before
    // it is shown.
    overlay->close();
}
