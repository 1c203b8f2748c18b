// GPIO lines 1 to 3, output 4 and the analogue input: their keys as set
// commands, file records and applier steps, and their snapshot items.
#include "mainwindow.h"

#include "plain_keys.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTime>
#include <QTimeEdit>

namespace {

constexpr qint64 ms_per_day = 86400000;

// Turns a zero-based line index into the one-based suffix of a key name: n(0) gives "1", so
// gpio_set(0) is named "gpio_set1".
QString n(size_t i) { return QString::number(i + 1); }

// One key of the page: the value the form gives now, and how a value
// (never null here) goes back into the form.
struct gpio_key
{
    // The set command name without its prefix; key_of finds a key by this name, and records and
    // commands carry it.
    QString key;
    // Reads the form as it stands now; for a list key the result may be null, and send_gpio_key
    // and gpio_key_record pass it on as it is.
    std::function<QString(MainWindow &)> value;
    // Puts a found value back into the form; apply_gpio_settings calls it only with a non-null
    // value, so a key with nothing found keeps its widgets.
    std::function<void(MainWindow &, const QString &)> apply;
    // Lists stand in the value: null while one of them chooses nothing.
    bool from_lists = false;
};

// A key whose value lists stand in (list_keys.h).
gpio_key listed(const list_key &k)
{
    // Both lambdas hold their own copy of k, so the returned gpio_key outlives the list_key it was
    // built from; from_lists is set so that sending and recording take the list paths.
    return {k.key, [k](MainWindow &w) { return list_key_value(w, k); },
            [k](MainWindow &w, const QString &v) { apply_list_key_value(w, k, v); }, true};
}

gpio_key plain(const plain_key &row)
{
    // from_lists keeps its default false, so this key is sent through send_set_command and
    // recorded through key_record.
    return {row.key, [row](MainWindow &w) { return plain_value(w, row); },
            [row](MainWindow &w, const QString &v) { apply_plain_value(w, row, v); }};
}

// Builds a lambda that picks line i's widget from an array member of the ui; it captures i, so it
// can only be used where an index i is in scope.
#define LINE_LIST(member) [i](MainWindow &w) { return w.ui->member[i]; }

// at$gpio_setN: direction, pull-up/down.
list_key gpio_set(size_t i)
{
    // The value has two list fields in this order, each read from line i's own list.
    return {"gpio_set" + n(i),
            {list_field(widget_list(LINE_LIST(comboBox_direction_gpio))),
             list_field(widget_list(LINE_LIST(comboBox_pull_up_down_gpio)))}};
}

// The SMS switch of a line, set so that its reaction runs once when its
// state changes; an output line shows it disabled, where a click would do
// nothing and the value would be lost.
void apply_sms_switch(QAbstractButton *button, bool on)
{
    // An unchanged state does nothing, so the reaction never runs for a value the switch already
    // shows.
    if (button->isChecked() == on)
        return;
    // An enabled button's click toggles it and emits clicked once, which runs the reaction as a
    // user's click would.
    if (button->isEnabled()) {
        button->click();
        return;
    }
    // A disabled button ignores click(), so the state is set by hand and clicked is emitted with
    // it, and the connected reaction still sees the new state.
    button->setChecked(on);
    emit button->clicked(on);
}

// at$gpio_smsN: the phone group (1 to 14) or "0" for no SMS, then the edge.
list_key gpio_sms(size_t i)
{
    // The first field joins the SMS switch and the phone list through switched_list, which sets
    // the switch with apply_sms_switch; the second field is the edge list.
    return {"gpio_sms" + n(i),
            {list_field(switched_list(LINE_LIST(checkBox_enable_sms_gpio), LINE_LIST(comboBox_phone_number_gpio), 1,
                                      apply_sms_switch)),
             list_field(widget_list(LINE_LIST(comboBox_front_trigger_gpio)))}};
}

// at$gpio_outM: output type, status saving, active level; a short value
// gives the second item to the lists it does not reach.
list_key gpio_out(size_t i)
{
    // The three fields are read and written in this order: type, saving, level.
    return {"gpio_out" + n(i),
            {list_field(widget_list(LINE_LIST(comboBox_output_type_gpio)), 1),
             list_field(widget_list(LINE_LIST(comboBox_status_save_gpio)), 1),
             list_field(widget_list(LINE_LIST(comboBox_active_level_gpio)), 1)}};
}

QString two_digits(int value)
{
    // Pads only single digits: 5 gives "05", while 12 gives "12".
    return (value <= 9 ? QStringLiteral("0") : QString()) + QString::number(value);
}

// at$adc_send: "count,hh:mm:ss", the time fields with two digits at least.
// An empty or short value gives 0 to every field it lacks.
list_key adc_send()
{
    using spin_of = QSpinBox *Ui_MainWindow::*;
    // Member pointers let one loop build the four fields; their order, count then hours, minutes
    // and seconds, is the order of the fields in the value.
    const std::array<spin_of, 4> spins{&Ui_MainWindow::spinBox_adc_period_count, &Ui_MainWindow::spinBox_adc_period_hh,
                                       &Ui_MainWindow::spinBox_adc_period_mm, &Ui_MainWindow::spinBox_adc_period_ss};
    list_key k{"adc_send", {}};
    for (size_t i = 0; i < spins.size(); ++i) {
        const spin_of spin = spins[i];
        // The reader gives the count as a plain number and each time field through two_digits; the
        // writer parses the field text and hands it to set_spin_value, which names adc_send in any
        // note it makes.
        k.fields.push_back(other_field(
            [spin, i](MainWindow &w, bool) {
                const int v = (w.ui->*spin)->value();
                return i == 0 ? QString::number(v) : two_digits(v);
            },
            [spin](MainWindow &w, const QString &f) {
                set_spin_value(w, w.ui->*spin, settings_values::number(f), QStringLiteral("adc_send"));
            },
            i == 0 ? QStringLiteral("5") : QStringLiteral("05")));
    }
    // One separator sits between each pair of the four fields: a count of 3 and a period of 1 h 5
    // min 0 s give "3,01:05:00".
    k.separators = QStringLiteral(",::");
    k.empty_fields_apply = true;
    return k;
}

// at$adc_set: 0 voltage, 1 current.
list_key adc_set()
{
    // A single field: the chosen index of the voltage/current list.
    return {"adc_set", {list_field(widget_list([](MainWindow &w) { return w.ui->comboBox_adc_voltage_current; }))}};
}

// Like LINE_LIST, but the widget comes back as a QWidget *, which is the type plain_list_keys rows
// take.
#define LINE_WIDGET(member)                                                                                            \
    [i](MainWindow &w) -> QWidget * { return w.ui->member[i]; }

// The list keys of the page.
std::vector<list_key> gpio_list_keys()
{
    // Only the three input lines get set, SMS, input-function and send keys; all four outputs get
    // output and output-function keys. That is 3 × 4 + 4 × 2 + 1 + 2 = 23 list keys.
    std::vector<list_key> out;
    for (size_t i = 0; i < 3; ++i) {
        out.push_back(gpio_set(i));
        out.push_back(gpio_sms(i));
        // plain_list_keys turns these index rows into list keys, which are then moved into the
        // result.
        for (list_key &k : plain_list_keys({{"gpio_ifnc" + n(i), plain_kind::index, LINE_WIDGET(comboBox_gpio_oper_alg_in)},
                                            {"gpio_send" + n(i), plain_kind::index, LINE_WIDGET(comboBox_auto_send_status_gpio)}}))
            out.push_back(std::move(k));
    }
    for (size_t i = 0; i < 4; ++i) {
        out.push_back(gpio_out(i));
        for (list_key &k : plain_list_keys({{"gpio_ofnc" + n(i), plain_kind::index, LINE_WIDGET(comboBox_gpio_oper_alg_out)}}))
            out.push_back(std::move(k));
    }
    for (list_key &k : plain_list_keys({{"gpio_vcc4", plain_kind::index, UI_WIDGET(comboBox_vcc_gpio4)}}))
        out.push_back(std::move(k));
    out.push_back(adc_set());
    out.push_back(adc_send());
    return out;
}

// Registration runs during static initialisation; the bool is stored only so that the call is
// made.
const bool list_keys_registered = register_list_keys(gpio_list_keys);

gpio_key list_key_of(const QString &name)
{
    // The list keys are built once, on the first call, and each later lookup by name uses that
    // same vector.
    static const std::vector<list_key> keys = gpio_list_keys();
    return listed(list_key_named(keys, name));
}

// at$gpio_impulseM: the pulse width in milliseconds.
gpio_key gpio_impulse(size_t i)
{
    // The value is the edit's time in milliseconds since midnight: 00:00:01.500 gives "1500".
    return {"gpio_impulse" + n(i),
            [i](MainWindow &w) {
                return QString::number(w.ui->timeEdit_pulse_width_gpio[i]->time().msecsSinceStartOfDay());
            },
            [i](MainWindow &w, const QString &v) {
                QTimeEdit *edit = w.ui->timeEdit_pulse_width_gpio[i];
                // The range is widened to the whole day first, so every time the checks below
                // accept fits in the edit.
                edit->setTimeRange(QTime(0, 0), QTime(23, 59, 59, 999));
                // Read wide, so that a huge number is not taken for 0.
                bool ok = false;
                // The number is read in base 10 after trimming; text that is not a number reads as
                // 0 and sets 00:00:00.000.
                qint64 ms = v.trimmed().toLongLong(&ok, 10);
                if (!ok)
                    ms = 0;
                // Only 0 to 86399999 are taken: "86399999" sets 23:59:59.999, while "86400000" or
                // "-1" is logged and leaves the edit as it was.
                if (ms < 0 || ms >= ms_per_day) {
                    log_value_note(w, "gpio_impulse" + n(i), v, QStringLiteral("is no time of day, not applied"));
                    return;
                }
                // The cast to int cannot overflow, because ms is below ms_per_day here.
                edit->setTime(QTime::fromMSecsSinceStartOfDay(int(ms)));
            }};
}

// Every key of the page, in the order of the set commands.
const std::vector<gpio_key> &gpio_keys()
{
    // The keys are built once, line by line: six per input line and three per output, then five
    // more, 35 in all. This is the order in which write_gpio_settings sends them.
    static const std::vector<gpio_key> keys = [] {
        std::vector<gpio_key> out;
        for (size_t i = 0; i < 3; ++i) {
            out.push_back(list_key_of("gpio_set" + n(i)));
            out.push_back(list_key_of("gpio_sms" + n(i)));
            out.push_back(list_key_of("gpio_ifnc" + n(i)));
            out.push_back(plain({"gpio_text" + n(i), plain_kind::ucs2, LINE_WIDGET(lineEdit_sms_gpio)}));
            out.push_back(list_key_of("gpio_send" + n(i)));
            out.push_back(plain({"count_tau" + n(i), plain_kind::number, LINE_WIDGET(spinBox_pulse_counter_gpio)}));
        }
        for (size_t i = 0; i < 4; ++i) {
            out.push_back(list_key_of("gpio_out" + n(i)));
            out.push_back(list_key_of("gpio_ofnc" + n(i)));
            out.push_back(gpio_impulse(i));
        }
        out.push_back(list_key_of("gpio_vcc4"));
        out.push_back(list_key_of("adc_set"));
        out.push_back(plain({"adc_spma", plain_kind::number, UI_WIDGET(spinBox_adc_current)}));
        out.push_back(plain({"adc_spmv", plain_kind::number, UI_WIDGET(spinBox_adc_voltage)}));
        out.push_back(list_key_of("adc_send"));
        return out;
    }();
    return keys;
}

const gpio_key &key_of(const QString &name)
{
    // Maps each key name to its position in gpio_keys(); it is built once, on the first lookup.
    static const QHash<QString, size_t> index = [] {
        QHash<QString, size_t> out;
        for (size_t i = 0; i < gpio_keys().size(); ++i)
            out.insert(gpio_keys()[i].key, i);
        return out;
    }();
    // Every name passed in comes from record_order or apply_order, and gpio_keys holds each of
    // those names.
    Q_ASSERT_X(index.contains(name), "gpio key", qPrintable(name));
    return gpio_keys()[index.value(name)];
}

void send_gpio_key(MainWindow &w, const gpio_key &k)
{
    // List values go through send_list_value, which is given the value even when it is null; other
    // values go out as a plain set command.
    if (k.from_lists)
        send_list_value(w, k.key, k.value(w));
    else
        w.send_set_command(k.key, k.value(w));
}

QString gpio_key_record(MainWindow &w, const gpio_key &k)
{
    // The same choice as in send_gpio_key, made for a line of a settings file.
    return k.from_lists ? list_value_record(w, k.key, k.value(w)) : key_record(w, k.key, k.value(w));
}

// Only adc_set, adc_spma, adc_spmv and adc_send match; write_gpio_settings leaves them to
// write_adc_settings.
bool is_adc_key(const QString &key) { return key.startsWith(QLatin1String("adc_")); }

// Names of a numbered family: "gpio_set1" to "gpio_set3".
QStringList family(const char *key, int count)
{
    // For example, family("gpio_set", 3) gives gpio_set1, gpio_set2 and gpio_set3.
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QLatin1String(key) + QString::number(i);
    return out;
}

// The records of a file, grouped by key.
const QStringList &record_order()
{
    // The records of one kind stand together across lines, unlike the per-line order of gpio_keys.
    // The count is the same: 3 + 3 + 4 + 3 + 4 + 4 + 3 + 3 + 1 + 3 + 4 = 35 names, the same set as
    // gpio_keys.
    static const QStringList order = family("gpio_set", 3) + family("gpio_sms", 3) + family("gpio_out", 4)
        + family("gpio_ifnc", 3) + family("gpio_ofnc", 4) + family("gpio_impulse", 4) + family("gpio_text", 3)
        + family("gpio_send", 3) + QStringList{"gpio_vcc4"} + family("count_tau", 3)
        + QStringList{"adc_set", "adc_spmv", "adc_spma", "adc_send"};
    return order;
}

// The order in which found values go into the form.
const QStringList &apply_order()
{
    // All keys of one input line come first, line by line, then each output's keys. The ADC keys
    // follow, and gpio_vcc4 comes last.
    static const QStringList order = [] {
        QStringList out;
        for (int i = 1; i <= 3; ++i)
            for (const char *k : {"gpio_set", "gpio_sms", "gpio_ifnc", "gpio_text", "gpio_send", "count_tau"})
                out << QLatin1String(k) + QString::number(i);
        for (int i = 1; i <= 4; ++i)
            for (const char *k : {"gpio_out", "gpio_ofnc", "gpio_impulse"})
                out << QLatin1String(k) + QString::number(i);
        out << "adc_set" << "adc_spmv" << "adc_spma" << "adc_send" << "gpio_vcc4";
        return out;
    }();
    return order;
}

// The first callable gives the section's file text, and the second applies the values found for
// it.
const bool registered = register_settings_section(
    settings_section::gpio, {[](MainWindow &w) { return w.form_gpio_commands(); },
                             [](MainWindow &w) { w.apply_gpio_settings(); }});

// Builds a snapshot entry named after key plus the one-based line number, such as "gpio_dir1", for
// widget member[i].
#define LINE_ITEM(make, key, member)                                                                                   \
    make(QStringLiteral(key) + n(i), [i](MainWindow &w) { return w.ui->member[i]; })

const bool snapshot_registered = [] {
    std::vector<snapshot_entry> items;
    for (size_t i = 0; i < 3; ++i) {
        // The trigger, text and phone items of a line count only while that line's SMS switch is
        // checked.
        const auto sms_on = [i](MainWindow &w) { return w.ui->checkBox_enable_sms_gpio[i]->isChecked(); };
        items.push_back(LINE_ITEM(snapshot_index, "gpio_dir", comboBox_direction_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_pull", comboBox_pull_up_down_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_lvl", comboBox_active_level_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_output_type", comboBox_output_type_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_save", comboBox_status_save_gpio));
        items.push_back(LINE_ITEM(snapshot_time, "gpio_pulse_width", timeEdit_pulse_width_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_status_send", comboBox_auto_send_status_gpio));
        items.push_back(LINE_ITEM(snapshot_number, "gpio_min_pulse_width", spinBox_pulse_counter_gpio));
        items.push_back(LINE_ITEM(snapshot_flag, "gpio_sms_en", checkBox_enable_sms_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_trigger", comboBox_front_trigger_gpio).when(sms_on));
        items.push_back(LINE_ITEM(snapshot_text, "gpio_sms_text", lineEdit_sms_gpio).when(sms_on));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_sms_num", comboBox_phone_number_gpio).when(sms_on));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_alg_in", comboBox_gpio_oper_alg_in));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_alg_out", comboBox_gpio_oper_alg_out));
        items.push_back(LINE_ITEM(snapshot_number, "gpio_data_absence", spinBox_data_absence_gpio));
    }
    {
        // With i fixed at 3, LINE_ITEM names come out ending in "4", such as "gpio_lvl4", and pick
        // the fourth widget of each array.
        const size_t i = 3;
        // Two items of the one output-voltage list.
        items.push_back(snapshot_index("gpio_output_vol4", [](MainWindow &w) { return w.ui->comboBox_vcc_gpio4; }));
        items.push_back(snapshot_index("gpio_vcc4", [](MainWindow &w) { return w.ui->comboBox_vcc_gpio4; }));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_lvl", comboBox_active_level_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_output_type", comboBox_output_type_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_save", comboBox_status_save_gpio));
        items.push_back(LINE_ITEM(snapshot_time, "gpio_pulse_width", timeEdit_pulse_width_gpio));
        items.push_back(LINE_ITEM(snapshot_index, "gpio_alg_out", comboBox_gpio_oper_alg_out));
        items.push_back(LINE_ITEM(snapshot_number, "gpio_data_absence", spinBox_data_absence_gpio));
    }
    items.push_back(snapshot_index("adc_set", [](MainWindow &w) { return w.ui->comboBox_adc_voltage_current; }));
    items.push_back(snapshot_number("adc_vol", [](MainWindow &w) { return w.ui->spinBox_adc_voltage; }));
    items.push_back(snapshot_number("adc_curr", [](MainWindow &w) { return w.ui->spinBox_adc_current; }));
    items.push_back(snapshot_number("adc_period_hh", [](MainWindow &w) { return w.ui->spinBox_adc_period_hh; }));
    items.push_back(snapshot_number("adc_period_mm", [](MainWindow &w) { return w.ui->spinBox_adc_period_mm; }));
    items.push_back(snapshot_number("adc_period_ss", [](MainWindow &w) { return w.ui->spinBox_adc_period_ss; }));
    items.push_back(snapshot_number("adc_period_count", [](MainWindow &w) { return w.ui->spinBox_adc_period_count; }));
    return register_snapshot_entries(snapshot_page::gpio, 0, std::move(items));
}();

} // namespace

void MainWindow::query_gpio_settings()
{
    for (int line = 1; line <= 3; ++line) {
        for (const char *key : {"gpio_set", "gpio_sms", "gpio_ifnc", "gpio_text", "gpio_send", "count_state",
                                "count_tau"})
            query_setting(QLatin1String(key) + QString::number(line));
    }
    for (int output = 1; output <= 4; ++output) {
        for (const char *key : {"gpio_out", "gpio_ofnc", "gpio_impulse"})
            query_setting(QLatin1String(key) + QString::number(output));
    }
    for (const char *key : {"gpio_vcc4", "adc_set", "adc_spmv", "adc_spma", "adc_send"})
        query_setting(QLatin1String(key));
    // The panels are folded by the applier, not here: a read that stops
    // half-way must leave the page as it was.
}

void MainWindow::write_gpio_settings()
{
    // All non-ADC keys go first, in gpio_keys order, and the ADC keys last; write_adc_settings can
    // also be called on its own.
    for (const gpio_key &k : gpio_keys())
        if (!is_adc_key(k.key))
            send_gpio_key(*this, k);
    write_adc_settings();
}

void MainWindow::write_adc_settings()
{
    for (const gpio_key &k : gpio_keys())
        if (is_adc_key(k.key))
            send_gpio_key(*this, k);
}

QString MainWindow::form_gpio_commands()
{
    // The records are joined in record_order.
    QString out;
    for (const QString &name : record_order())
        out += gpio_key_record(*this, key_of(name));
    return out;
}

void MainWindow::apply_gpio_settings()
{
    // key_value gives the value found for a name; a null value means nothing was found, and that
    // key's widgets stay as they were.
    for (const QString &name : apply_order()) {
        const QString value = key_value(*this, name);
        if (!value.isNull())
            key_of(name).apply(*this, value);
    }

    // Folded layout: every panel folded, at its resting place.
    for (int number = 1; number <= 4; ++number)
        fold_open_gpio_panel(number);
    place_gpio_panels_at_rest();

    // The pages and switches of each line follow its direction even when
    // the direction did not change: no item for a moment, then the value.
    std::array<int, 3> directions{};
    for (size_t i = 0; i < 3; ++i)
        directions[i] = ui->comboBox_direction_gpio[i]->currentIndex();
    for (size_t i = 0; i < 3; ++i) {
        ui->comboBox_direction_gpio[i]->setCurrentIndex(3);
        ui->comboBox_direction_gpio[i]->setCurrentIndex(directions[i]);
    }
    ui->scrollAreaWidgetContents_gpio->setMinimumHeight(650);
}
