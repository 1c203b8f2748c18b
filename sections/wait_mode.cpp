// Wait mode: the idle interval and the codeword for all connections, and
// per group (0 the server, 1 to 5 the client connections) the operating
// and exit periods, the calls that leave and enter wait mode and the GPIO
// fronts.
#include "wait_mode.h"

#include "mainwindow.h"
#include "plain_keys.h"
#include "settings_prompts.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace wait_mode {

// Group 0 maps to panel 5 and group g maps to panel g - 1. For example, group 3 uses panel 2.
int panel_of_group(int group)
{
    return group == 0 ? 5 : group - 1;
}

// period_minutes(2, 30) gives 150.
int period_minutes(int hours, int minutes)
{
    return hours * 60 + minutes;
}

// split_period(150) gives {2, 30}. Integer division truncates toward zero, so -90 gives {-1, -30}.
period split_period(int minutes)
{
    return {minutes / 60, minutes % 60};
}

// Delegates the UTF-8 or byte-for-byte choice to utf8_or_latin1.
QString reply_text(const QByteArray &bytes)
{
    return utf8_or_latin1(bytes);
}

} // namespace wait_mode

using namespace wait_mode;

namespace {

// One text row, the codeword shared by all groups. It goes out with the 14 values of wait_values.
const plain_table &wait_keys()
{
    static const plain_table keys{
        {"wait_word", plain_kind::text, UI_WIDGET(lineEdit_wait_word), "wait_word"},
    };
    return keys;
}

const plain_key &word_row()
{
    return plain_row(wait_keys(), QStringLiteral("wait_word"));
}

// group_key("wait_runtime", 0) gives "wait_runtime0".
QString group_key(const char *stem, int group)
{
    return QLatin1String(stem) + QString::number(group);
}

// The widgets of one group.
struct group_widgets
{
    // The runtime boxes feed wait_runtime and the period boxes feed wait_start_delay. Both are
    // sent in whole minutes.
    QSpinBox *runtime_hh, *runtime_mm, *period_hh, *period_mm;
    QPushButton *off_call_switch, *on_call_switch;
    QComboBox *off_call, *on_call;
    // Ordered GPIO1 active, GPIO1 passive, GPIO2 active, and so on, which is the field order of
    // wait_gpio_cntX.
    std::array<QComboBox *, gpio_action_count> gpio;
};

group_widgets widgets_of(MainWindow &w, int group)
{
    Ui_MainWindow *ui = w.ui;
    const int p = panel_of_group(group);
    // The form's widget arrays are indexed by panel, not by the modem's group number.
    group_widgets g{ui->spinBox_wait_runtime_hh[p], ui->spinBox_wait_runtime_mm[p],
                    ui->spinBox_wait_period_hh[p],  ui->spinBox_wait_period_mm[p],
                    ui->checkBox_wait_off_call[p],  ui->checkBox_wait_on_call[p],
                    ui->comboBox_wait_off_call[p],  ui->comboBox_wait_on_call[p],
                    {}};
    // Each panel owns three consecutive GPIO combos. Group 2 is panel 1, so it gets active and
    // passive combos 3 to 5, with gpio[0] = active[3] and gpio[1] = passive[3].
    for (int gpio = 0; gpio < 3; ++gpio) {
        g.gpio[2 * gpio] = ui->comboBox_wait_gpio_active[p * 3 + gpio];
        g.gpio[2 * gpio + 1] = ui->comboBox_wait_gpio_passive[p * 3 + gpio];
    }
    return g;
}

// at$wait_callupX (exit on a call) and at$wait_calldnX (wait mode on a
// call): "0" while the group's switch is off, else the phone group its
// list chooses (item i is i + 1).
list_key call_key(const char *stem, int x)
{
    const int p = panel_of_group(x);
    // Any stem other than "wait_callup" takes the on-call widgets.
    const bool up = QLatin1String(stem) == QLatin1String("wait_callup");
    return {group_key(stem, x),
            {list_field(switched_list(
                [p, up](MainWindow &w) { return up ? w.ui->checkBox_wait_off_call[p] : w.ui->checkBox_wait_on_call[p]; },
                [p, up](MainWindow &w) { return up ? w.ui->comboBox_wait_off_call[p] : w.ui->comboBox_wait_on_call[p]; }))}};
}

// at$wait_gpio_cntX: the six GPIO action lists of the group; a short value
// leaves the lists it does not reach on "-".
list_key gpio_count_key(int x)
{
    list_key k{group_key("wait_gpio_cnt", x), {}};
    // Each field calls widgets_of again when it runs, so no widget pointer is stored in the key.
    for (int i = 0; i < gpio_action_count; ++i)
        k.fields.push_back(list_field(widget_list([x, i](MainWindow &w) { return widgets_of(w, x).gpio[size_t(i)]; })));
    return k;
}

// Eighteen keys: six callup keys, then six calldn keys, then six gpio_cnt keys, each run ordered
// by group 0 to 5.
std::vector<list_key> wait_list_keys()
{
    std::vector<list_key> out;
    for (int x = 0; x < group_count; ++x)
        out.push_back(call_key("wait_callup", x));
    for (int x = 0; x < group_count; ++x)
        out.push_back(call_key("wait_calldn", x));
    for (int x = 0; x < group_count; ++x)
        out.push_back(gpio_count_key(x));
    return out;
}

const bool list_keys_registered = register_list_keys(wait_list_keys);

// In the order of the set group and of the file's records, after the
// keys of wait_values.
const std::vector<list_key> &wait_list_key_table()
{
    // Built once, on first use. The lookups below rely on these exact names, such as
    // "wait_gpio_cnt3".
    static const std::vector<list_key> keys = wait_list_keys();
    return keys;
}

const list_key &wait_list_key(const QString &name)
{
    return list_key_named(wait_list_key_table(), name);
}

// The 14 keys that no list stands in, with their set values, in the order
// of the set group and of the file's records.
QList<QPair<QString, QString>> wait_values(MainWindow &w)
{
    QList<QPair<QString, QString>> out;
    // When the interval switch is off, "0" is sent, and the interval box keeps its value.
    const bool pause_on = w.ui->checkBox_wait_interval->isChecked();
    out.append({QStringLiteral("wait_pause"),
                pause_on ? QString::number(w.ui->lineEdit_wait_interval->value()) : QStringLiteral("0")});
    out.append({word_row().key, plain_value(w, word_row())});
    for (int x = 0; x < group_count; ++x) {
        const group_widgets g = widgets_of(w, x);
        out.append({group_key("wait_runtime", x),
                    QString::number(period_minutes(g.runtime_hh->value(), g.runtime_mm->value()))});
    }
    for (int x = 0; x < group_count; ++x) {
        const group_widgets g = widgets_of(w, x);
        out.append({group_key("wait_start_delay", x),
                    QString::number(period_minutes(g.period_hh->value(), g.period_mm->value()))});
    }
    return out;
}


// An absent key leaves both boxes untouched. A value of "150" sets 2 h 30 min.
void apply_period(MainWindow &w, const QString &key, QSpinBox *hours, QSpinBox *minutes)
{
    const QString v = key_value(w, key);
    if (v.isNull())
        return;
    const int n = settings_values::number(v);
    const period p = split_period(n);
    // Suppose the hour box's maximum is 23 and v is "1500", which splits to 25 h 0 min. The note
    // then reports 23 h 0 min. QSpinBox::setValue clamps to the same range, so the boxes show what
    // the note says.
    if (n < 0 || p.hours > hours->maximum())
        log_value_note(w, key, v,
                       QStringLiteral("is out of range, set to %1 h %2 min")
                           .arg(qBound(hours->minimum(), p.hours, hours->maximum()))
                           .arg(qBound(minutes->minimum(), p.minutes, minutes->maximum())));
    hours->setValue(p.hours);
    minutes->setValue(p.minutes);
}

const bool registered = register_settings_section(
    settings_section::wait, {[](MainWindow &w) { return w.form_wait_commands(); },
                             [](MainWindow &w) { w.apply_wait_settings(); }});

// Between the SMS items and the watchdog's.
const bool snapshot_registered = [] {
    // The codeword comes first, then the interval switch, and then the interval text only while
    // that switch is on.
    std::vector<snapshot_entry> items = plain_snapshot_items(wait_keys());
    const auto interval_on = [](MainWindow &w) { return w.ui->checkBox_wait_interval->isChecked(); };
    items.push_back(
        snapshot_flag("wait_interval_enable", [](MainWindow &w) { return w.ui->checkBox_wait_interval; }));
    items.push_back(snapshot_shown_text("wait_interval", [](MainWindow &w) { return w.ui->lineEdit_wait_interval; })
                        .when(interval_on));
    // Connections 1 to 5, then the server: the panels' order.
    for (int p = 0; p < 6; ++p) {
        // Panels 0 to 4 use suffixes "1" to "5" and panel 5 uses "srv". For example,
        // key("wait_runtime_hh") becomes "wait_runtime_hh_srv".
        const QString sfx = p < 5 ? QString::number(p + 1) : QStringLiteral("srv");
        const auto key = [&sfx](const char *stem) { return QLatin1String(stem) + QLatin1Char('_') + sfx; };
        const auto on_call_on = [p](MainWindow &w) { return w.ui->checkBox_wait_on_call[p]->isChecked(); };
        const auto off_call_on = [p](MainWindow &w) { return w.ui->checkBox_wait_off_call[p]->isChecked(); };
        items.push_back(snapshot_flag(key("wait_on_call") + QStringLiteral("_enable"),
                                      [p](MainWindow &w) { return w.ui->checkBox_wait_on_call[p]; }));
        // Each call list is captured only while its own switch is checked.
        items.push_back(
            snapshot_index(key("wait_on_call"), [p](MainWindow &w) { return w.ui->comboBox_wait_on_call[p]; })
                .when(on_call_on));
        items.push_back(snapshot_flag(key("wait_off_call") + QStringLiteral("_enable"),
                                      [p](MainWindow &w) { return w.ui->checkBox_wait_off_call[p]; }));
        items.push_back(
            snapshot_index(key("wait_off_call"), [p](MainWindow &w) { return w.ui->comboBox_wait_off_call[p]; })
                .when(off_call_on));
        items.push_back(snapshot_number(key("wait_runtime_hh"),
                                        [p](MainWindow &w) { return w.ui->spinBox_wait_runtime_hh[p]; }));
        items.push_back(snapshot_number(key("wait_runtime_mm"),
                                        [p](MainWindow &w) { return w.ui->spinBox_wait_runtime_mm[p]; }));
        items.push_back(snapshot_number(key("wait_period_hh"),
                                        [p](MainWindow &w) { return w.ui->spinBox_wait_period_hh[p]; }));
        items.push_back(snapshot_number(key("wait_period_mm"),
                                        [p](MainWindow &w) { return w.ui->spinBox_wait_period_mm[p]; }));
        for (int gpio = 0; gpio < 3; ++gpio) {
            const int at = p * 3 + gpio;
            // On panel 2 this gives names such as "wait_gpio1_active_3".
            const QString stem = QStringLiteral("wait_gpio%1_").arg(gpio + 1);
            items.push_back(snapshot_index(stem + QStringLiteral("active_") + sfx,
                                           [at](MainWindow &w) { return w.ui->comboBox_wait_gpio_active[at]; }));
            items.push_back(snapshot_index(stem + QStringLiteral("passive_") + sfx,
                                           [at](MainWindow &w) { return w.ui->comboBox_wait_gpio_passive[at]; }));
        }
    }
    return register_snapshot_entries(snapshot_page::sms_wait_watchdog, 1, std::move(items));
}();

} // namespace

// Queries pause and word, then each of the five stems for groups 0 to 5 in turn.
void MainWindow::query_wait_settings()
{
    query_setting(QStringLiteral("wait_pause"));
    query_setting(QStringLiteral("wait_word"));
    for (const char *key : {"wait_runtime", "wait_start_delay", "wait_callup", "wait_calldn", "wait_gpio_cnt"}) {
        for (int group = 0; group < group_count; ++group)
            query_setting(group_key(key, group));
    }
}

// Every key goes out every time: a switch that is off sends "0".
void MainWindow::write_wait_settings()
{
    // The plain values go first, then the 18 list keys, which is the same order that
    // form_wait_commands uses.
    for (const auto &kv : wait_values(*this))
        send_set_command(kv.first, kv.second);
    for (const list_key &k : wait_list_key_table())
        send_list_key(*this, k);
}

QString MainWindow::form_wait_commands()
{
    QString out;
    for (const auto &kv : wait_values(*this))
        out += key_record(*this, kv.first, kv.second);
    for (const list_key &k : wait_list_key_table())
        out += list_key_record(*this, k);
    return out;
}

void MainWindow::apply_wait_settings()
{
    const QString pause = key_value(*this, QStringLiteral("wait_pause"));
    // A present value other than "0" turns the switch on and loads the number. An absent key
    // changes neither the switch nor the interval.
    if (pause == QLatin1String("0")) {
        // the interval keeps what it showed
        set_switch(ui->checkBox_wait_interval, false);
    } else if (!pause.isNull()) {
        set_switch(ui->checkBox_wait_interval, true);
        set_spin_value(*this, ui->lineEdit_wait_interval, settings_values::number(pause), QStringLiteral("wait_pause"));
    }

    apply_plain(*this, word_row());

    for (int x = 0; x < group_count; ++x) {
        const group_widgets g = widgets_of(*this, x);
        apply_period(*this, group_key("wait_runtime", x), g.runtime_hh, g.runtime_mm);
    }
    for (int x = 0; x < group_count; ++x) {
        const group_widgets g = widgets_of(*this, x);
        apply_period(*this, group_key("wait_start_delay", x), g.period_hh, g.period_mm);
    }

    // Call keys are applied after both period runs and before the GPIO counts.
    apply_wait_call_settings();

    for (int x = 0; x < group_count; ++x)
        apply_list_key(*this, wait_list_key(group_key("wait_gpio_cnt", x)));
}

void MainWindow::apply_wait_call_settings()
{
    // All callup keys for groups 0 to 5 are applied before any calldn key.
    for (const char *stem : {"wait_callup", "wait_calldn"})
        for (int x = 0; x < group_count; ++x)
            apply_list_key(*this, wait_list_key(group_key(stem, x)));
}
