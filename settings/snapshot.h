// The snapshot of the form in /config/set_file.ini and the items it holds.
// Each settings page registers its items here; MainWindow::save_set_file
// writes them all and MainWindow::check_settings_changed compares them.
//
// In a section file:
//
//     static const bool registered = register_snapshot_entries(snapshot_page::csd, 0, {
//         snapshot_flag("csd_en", [](MainWindow &w) { return w.ui->checkBox_csd_enable; }),
//         snapshot_index("csd_number", [](MainWindow &w) { return w.ui->comboBox_phone_number_csd; })
//             .when([](MainWindow &w) { return !w.ui->checkBox_phone_number_any->isChecked(); }),
//     });
#ifndef SNAPSHOT_H
#define SNAPSHOT_H

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class MainWindow;
class QAbstractButton;
class QAbstractSpinBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QSettings;
class QSpinBox;

// Pages in the order the snapshot walks them.
enum class snapshot_page {
    sim_connections_protocols,
    gpio,
    com,
    events,
    phone_groups,
    phone_numbers_csd,
    sms_wait_watchdog,
};

enum class snapshot_kind { flag, index, number, text, time, custom };

struct snapshot_entry
{
    QString key;
    snapshot_kind kind = snapshot_kind::custom;
    bool secret = false;        // text kept only as a keyed digest
    bool never_compared = false;
    // The current value: bool (flag), int (index, number), QString (text),
    // QTime (time).
    std::function<QVariant(MainWindow &)> current;
    // Compared only while this holds (empty: always).
    std::function<bool(MainWindow &)> condition;
    // Custom entries (the dialogs' own keys, rules without a key).
    std::function<void(MainWindow &, QSettings &)> save;
    std::function<bool(MainWindow &, QSettings &)> changed;

    snapshot_entry when(std::function<bool(MainWindow &)> c) const
    {
        snapshot_entry e = *this;
        e.condition = std::move(c);
        return e;
    }
    snapshot_entry never() const
    {
        snapshot_entry e = *this;
        e.never_compared = true;
        return e;
    }
};

snapshot_entry snapshot_flag(const QString &key, std::function<QAbstractButton *(MainWindow &)> widget);
snapshot_entry snapshot_index(const QString &key, std::function<QComboBox *(MainWindow &)> widget);
snapshot_entry snapshot_number(const QString &key, std::function<QSpinBox *(MainWindow &)> widget);
// A number held by the window rather than a widget (event_amount).
snapshot_entry snapshot_member_number(const QString &key, std::function<int(MainWindow &)> value);
snapshot_entry snapshot_text(const QString &key, std::function<QLineEdit *(MainWindow &)> widget);
// The text a spin box shows.
snapshot_entry snapshot_shown_text(const QString &key, std::function<QAbstractSpinBox *(MainWindow &)> widget);
// A PIN or password: stored and compared only as snapshot_secret_digest.
snapshot_entry snapshot_secret(const QString &key, std::function<QLineEdit *(MainWindow &)> widget);
snapshot_entry snapshot_time(const QString &key, std::function<QDateTimeEdit *(MainWindow &)> widget);
snapshot_entry snapshot_custom(std::function<void(MainWindow &, QSettings &)> save,
                               std::function<bool(MainWindow &, QSettings &)> changed);

// Adds entries to a page; within a page, lower positions come first.
// Returns true, for use in a static initialiser.
bool register_snapshot_entries(snapshot_page page, int position, std::vector<snapshot_entry> entries);

// Every registered entry in walking order.
std::vector<const snapshot_entry *> snapshot_entries();

// The form a secret takes in the snapshot: HMAC-SHA-256 of its UTF-8
// bytes under a key made once per run and kept only in memory, as 64
// lower-case hex digits. The dialogs store their passwords the same way.
QString snapshot_secret_digest(const QString &text);

// Whether a stored value equals a current one by the rule of its kind;
// an invalid (missing) stored value never does.
bool snapshot_value_equal(snapshot_kind kind, const QVariant &stored, const QVariant &current);

// The snapshot file: the application folder + "/config/set_file.ini".
QString snapshot_path();

#endif
