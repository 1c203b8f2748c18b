// Timed events: the thirty keys at$rtc_event1 to at$rtc_event30, one per
// event row; a value is T,P,W,D,H,M (event_value.h).
#include "mainwindow.h"

#include "event_value.h"
#include "plain_keys.h"
#include "schedule.h"
#include "settings_prompts.h"
#include "settings_sections.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>

namespace {

constexpr int event_total = 30;

QString event_key(int n)
{
    return QStringLiteral("rtc_event%1").arg(n);
}

// Turns one value into a row, or keeps it when no row can show it. False
// when the value was refused.
bool apply_event_value(MainWindow &w, int n, const QString &value)
{
    const parsed_event_value parsed = parse_event_value(value);
    switch (parsed.status) {
    case event_value_status::unused:
        return true;
    case event_value_status::kept:
        w.kept_events << parsed.kept;
        w.kept_event_slots << n;
        return true;
    case event_value_status::invalid:
        log_value_note(w, event_key(n), value, QStringLiteral("is not a valid timed event, ignored"));
        return false;
    case event_value_status::valid:
        break;
    }
    w.add_event();
    // The row just added; its lists follow in the renewal from the reply.
    schedule *d = w.schedule_dialogs[static_cast<size_t>(w.event_count - 1)];
    const timed_event &e = parsed.event;
    d->event_type = e.type - 1;
    d->event_parameter = e.parameter;
    d->weekday = e.weekday;
    d->month_day = e.month_day;
    d->hour = e.hour;
    d->minute = e.minute;
    return true;
}

const bool registered = register_settings_section(
    settings_section::events, {[](MainWindow &w) { return w.form_rtc_events_commands(); },
                               [](MainWindow &w) { w.apply_events(); }});

// The schedule counts by its numbers, not by the row's wording of it, so a
// language switch alone changes nothing.
snapshot_entry schedule_item(int row)
{
    snapshot_entry e;
    e.key = QStringLiteral("event_schedule%1").arg(row);
    e.kind = snapshot_kind::text;
    e.current = [row](MainWindow &w) {
        const schedule *d = w.schedule_dialogs[static_cast<size_t>(row - 1)];
        if (!d)
            return QVariant(QString());
        return QVariant(schedule_numbers(d->weekday, d->month_day, d->hour, d->minute));
    };
    return e;
}

// The value of slot n: a row's, a kept event's in the slots after the
// rows, else the cleared value.
QString slot_value(MainWindow &w, int n)
{
    if (n <= w.event_count)
        return w.rtc_event_value(n, false);
    const int kept = n - w.event_count - 1;
    if (kept < w.kept_events.size())
        return w.kept_events.at(kept);
    return w.rtc_event_value(n, true);
}

// Kept events that the rows leave no slot for (rows added after a read).
int unplaced_events(const MainWindow &w)
{
    return qMax(0, w.event_count + w.kept_events.size() - event_total);
}

void log_unplaced_events(MainWindow &w, const char *what)
{
    const int unplaced = unplaced_events(w);
    if (unplaced > 0)
        log_view_line(w, QStringLiteral("Timed events: %1 kept without a row %2: the rows take every slot")
                             .arg(unplaced)
                             .arg(QLatin1String(what)));
}

const bool snapshot_registered = [] {
    std::vector<snapshot_entry> items{
        snapshot_member_number(QStringLiteral("event_amount"), [](MainWindow &w) { return w.event_count; })};
    snapshot_entry kept;
    kept.key = QStringLiteral("event_kept");
    kept.kind = snapshot_kind::text;
    kept.current = [](MainWindow &w) { return QVariant(w.kept_events.join(QLatin1Char(';'))); };
    items.push_back(kept);
    for (int n = 1; n <= event_total; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const QString s = QString::number(n);
        items.push_back(snapshot_index("event_type" + s,
                                       [i](MainWindow &w) { return w.ui->comboBox_schedule_event_type[i]; }));
        items.push_back(snapshot_index("event_sim" + s,
                                       [i](MainWindow &w) { return w.ui->comboBox_schedule_event_sim[i]; }));
        items.push_back(snapshot_index(
            "event_srv_on" + s, [i](MainWindow &w) { return w.ui->comboBox_schedule_server_number_on[i]; }));
        items.push_back(snapshot_index(
            "event_srv_off" + s, [i](MainWindow &w) { return w.ui->comboBox_schedule_server_number_off[i]; }));
        items.push_back(snapshot_index("event_wdt" + s,
                                       [i](MainWindow &w) { return w.ui->comboBox_schedule_wdt[i]; }));
        items.push_back(snapshot_index("event_gpio" + s,
                                       [i](MainWindow &w) { return w.ui->comboBox_schedule_event_gpio[i]; }));
        items.push_back(schedule_item(n));
    }
    return register_snapshot_entries(snapshot_page::events, 0, std::move(items));
}();

} // namespace

void MainWindow::query_events()
{
    // The rows stay as they are until the applier rebuilds them from the
    // answers: a read that stops half-way must not lose them.
    for (int n = 1; n <= event_total; ++n)
        query_event(n);
}

void MainWindow::query_event(int n)
{
    query_setting(event_key(n));
}

QString MainWindow::rtc_event_value(int n, bool clear)
{
    if (clear || n < 1 || n > event_total)
        return QStringLiteral("0,0,0,0,0,0");
    const size_t i = static_cast<size_t>(n - 1);
    int type_index = ui->comboBox_schedule_event_type[i]->currentIndex();
    if (type_index < 0 || type_index > 4)
        type_index = 0;
    timed_event e;
    e.type = event_type_code(type_index);
    e.parameter = event_parameter_code(type_index, event_parameter_list(n, type_index)->currentIndex());
    schedule *d = schedule_dialogs[i];
    d->store_schedule();
    e.weekday = d->weekday;
    e.month_day = d->month_day;
    e.hour = d->hour;
    e.minute = d->minute;
    return event_value_text(e);
}

void MainWindow::write_rtc_events()
{
    std::array<bool, event_total + 1> taken{};
    for (int n = 1; n <= event_total; ++n)
        taken[size_t(n)] = send_set_command(event_key(n), slot_value(*this, n));
    log_unplaced_events(*this, "not sent");
    // Slot by slot: a kept event the modem took in the slot after the rows
    // is there now. One the rows left no slot is gone from the modem once
    // the modem took any command in its own slot, which can only be
    // another's (a row's or another kept event's, even one of the same
    // text): this write's report says so, and the tool lets it go. Any
    // other stays kept, to be written again.
    kept_events_overwritten = 0;
    QStringList events;
    QList<int> places;
    for (int k = 0; k < kept_events.size(); ++k) {
        const int placed = event_count + 1 + k;
        int slot = kept_event_slots.value(k);
        if (placed <= event_total) {
            if (taken[size_t(placed)])
                slot = placed;
        } else if (slot >= 1 && slot <= event_total && taken[size_t(slot)]) {
            ++kept_events_overwritten;
            continue;
        }
        events << kept_events.at(k);
        places << slot;
    }
    kept_events = events;
    kept_event_slots = places;
}

QString MainWindow::form_rtc_events_commands()
{
    QString out;
    for (int n = 1; n <= event_total; ++n)
        out += key_record(*this, event_key(n), slot_value(*this, n));
    log_unplaced_events(*this, "not saved");
    return out;
}

QString MainWindow::form_rtc_event_command(int n, bool clear)
{
    return key_record(*this, event_key(n), rtc_event_value(n, clear));
}

void MainWindow::apply_events()
{
    QStringList values;
    for (int n = 1; n <= event_total; ++n)
        values << key_value(*this, event_key(n));
    if (parse_modem_reply) {
        // The rows close their gaps, so one missing answer would move every
        // event behind it: leave the page as it is (the lookup logged the key).
        for (const QString &v : values)
            if (v.isNull()) {
                log_view_line(*this, QStringLiteral("Timed events not applied: the modem did not answer every "
                                                    "event query, the events page was left as it was"));
                return;
            }
    }
    const int shown = event_count;
    for (int row = 1; row <= shown; ++row)
        delete_event(row);
    event_count = 0;
    kept_events.clear();
    kept_event_slots.clear();
    int refused = 0;
    for (int n = 1; n <= event_total; ++n)
        if (!apply_event_value(*this, n, values.at(n - 1)))
            ++refused;
    renew_all_events(1);
    place_add_button();
    if (refused > 0)
        log_view_line(*this, QStringLiteral("Timed events: %1 invalid value(s) ignored, no row made for them")
                                 .arg(refused));
    if (!kept_events.isEmpty())
        log_view_line(*this, QStringLiteral("Timed events: %1 kept without a row (a type, parameter, day or time "
                                            "the rows cannot show), written back after the rows")
                                 .arg(kept_events.size()));
}

bool MainWindow::apply_event(int n)
{
    if (n < 1 || n > event_total)
        return false;
    return apply_event_value(*this, n, key_value(*this, event_key(n)));
}
