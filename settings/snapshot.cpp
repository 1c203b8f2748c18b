// The snapshot of the form (/config/set_file.ini) and the change mark on
// the write button.
#include "snapshot.h"

#include "app_folder.h"
#include "list_keys.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTimeEdit>
#include <QDebug>
#include <QFile>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QTime>
#include <map>
#include <utility>

namespace {

struct registered_entries
{
    // (page, position) -> entries, kept in walking order.
    std::multimap<std::pair<int, int>, std::vector<snapshot_entry>> by_place;
};

registered_entries &registry()
{
    static registered_entries r;
    return r;
}

snapshot_entry item(const QString &key, snapshot_kind kind, std::function<QVariant(MainWindow &)> current)
{
    snapshot_entry e;
    e.key = key;
    e.kind = kind;
    e.current = std::move(current);
    return e;
}

// The snapshot is compared only within the run that wrote it, so its
// secrets need a key that lives no longer than the run: a plain digest of
// a four-digit PIN is as good as the PIN itself.
const QByteArray &run_key()
{
    static const QByteArray key = [] {
        QByteArray k(32, '\0');
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(k.data()), k.size() / 4);
        return k;
    }();
    return key;
}

// A stored value in the text the settings class writes for it: values
// written in this run come back from its cache with their own type, those
// read from the file as text.
QString stored_text(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return QLatin1String(v.toBool() ? "true" : "false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toString();
    default:
        return QString();
    }
}

bool is_text(const QVariant &v) { return !stored_text(v).isNull(); }

} // namespace

snapshot_entry snapshot_flag(const QString &key, std::function<QAbstractButton *(MainWindow &)> widget)
{
    return item(key, snapshot_kind::flag, [widget](MainWindow &w) { return QVariant(widget(w)->isChecked()); });
}

snapshot_entry snapshot_index(const QString &key, std::function<QComboBox *(MainWindow &)> widget)
{
    // A number the list keeps counts like an item.
    return item(key, snapshot_kind::index,
                [widget](MainWindow &w) { return QVariant(list_snapshot_value(widget(w))); });
}

snapshot_entry snapshot_number(const QString &key, std::function<QSpinBox *(MainWindow &)> widget)
{
    return item(key, snapshot_kind::number, [widget](MainWindow &w) { return QVariant(widget(w)->value()); });
}

snapshot_entry snapshot_member_number(const QString &key, std::function<int(MainWindow &)> value)
{
    return item(key, snapshot_kind::number, [value](MainWindow &w) { return QVariant(value(w)); });
}

snapshot_entry snapshot_text(const QString &key, std::function<QLineEdit *(MainWindow &)> widget)
{
    return item(key, snapshot_kind::text, [widget](MainWindow &w) { return QVariant(widget(w)->text()); });
}

snapshot_entry snapshot_shown_text(const QString &key, std::function<QAbstractSpinBox *(MainWindow &)> widget)
{
    return item(key, snapshot_kind::text, [widget](MainWindow &w) { return QVariant(widget(w)->text()); });
}

snapshot_entry snapshot_secret(const QString &key, std::function<QLineEdit *(MainWindow &)> widget)
{
    snapshot_entry e = snapshot_text(key, std::move(widget));
    e.secret = true;
    return e;
}

snapshot_entry snapshot_time(const QString &key, std::function<QDateTimeEdit *(MainWindow &)> widget)
{
    return item(key, snapshot_kind::time, [widget](MainWindow &w) { return QVariant(widget(w)->time()); });
}

snapshot_entry snapshot_custom(std::function<void(MainWindow &, QSettings &)> save,
                               std::function<bool(MainWindow &, QSettings &)> changed)
{
    snapshot_entry e;
    e.kind = snapshot_kind::custom;
    e.save = std::move(save);
    e.changed = std::move(changed);
    return e;
}

bool register_snapshot_entries(snapshot_page page, int position, std::vector<snapshot_entry> entries)
{
    registry().by_place.emplace(std::make_pair(static_cast<int>(page), position), std::move(entries));
    return true;
}

std::vector<const snapshot_entry *> snapshot_entries()
{
    std::vector<const snapshot_entry *> out;
    for (const auto &place : registry().by_place)
        for (const snapshot_entry &e : place.second)
            out.push_back(&e);
    return out;
}

QString snapshot_secret_digest(const QString &text)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(text.toUtf8(), run_key(), QCryptographicHash::Sha256).toHex());
}

bool snapshot_value_equal(snapshot_kind kind, const QVariant &stored, const QVariant &current)
{
    switch (kind) {
    case snapshot_kind::flag:
        return is_text(stored) && stored_text(stored) == QLatin1String(current.toBool() ? "true" : "false");
    case snapshot_kind::index:
        return is_text(stored) && stored_text(stored) == current.toString();
    case snapshot_kind::number:
        return is_text(stored) && stored_text(stored) == QString::number(current.toInt());
    case snapshot_kind::text:
        return stored.isValid() && stored.userType() == QMetaType::QString && stored.toString() == current.toString();
    case snapshot_kind::time:
        return stored.isValid() && stored.userType() == QMetaType::QTime && stored.toTime() == current.toTime();
    case snapshot_kind::custom:
        break;
    }
    return false;
}

QString snapshot_path()
{
    return app_path(QStringLiteral("/config/set_file.ini"));
}

namespace {

QVariant stored_form(const snapshot_entry &e, MainWindow &w)
{
    const QVariant v = e.current(w);
    return e.secret ? QVariant(snapshot_secret_digest(v.toString())) : v;
}

} // namespace

bool MainWindow::save_set_file()
{
    const QString path = snapshot_path();
    // A fresh file each time, made owner-only before anything is written to
    // it (the settings class keeps the permissions of the file it rewrites).
    QFile::remove(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
            qDebug() << "Error: can't write the settings snapshot" << path << file.errorString();
            snapshot_saved = false;
            return false;
        }
    }
    QSettings snapshot(path, QSettings::IniFormat);
    for (const snapshot_entry *e : snapshot_entries()) {
        if (e->kind == snapshot_kind::custom) {
            if (e->save)
                e->save(*this, snapshot);
        } else {
            snapshot.setValue(e->key, stored_form(*e, *this));
        }
    }
    snapshot.sync();
    if (snapshot.status() != QSettings::NoError) {
        // The mark must never claim a state that was not saved.
        qDebug() << "Error: can't write the settings snapshot" << path;
        snapshot_saved = false;
        return false;
    }
    return true;
}

void MainWindow::check_settings_changed()
{
    if (busy || !window_movable || !snapshot_saved)
        return;
    QSettings snapshot(snapshot_path(), QSettings::IniFormat);
    bool changed = false;
    // Every entry is evaluated: the mark depends on the whole form.
    for (const snapshot_entry *e : snapshot_entries()) {
        if (e->kind == snapshot_kind::custom) {
            if (e->changed && e->changed(*this, snapshot))
                changed = true;
            continue;
        }
        if (e->never_compared || (e->condition && !e->condition(*this)))
            continue;
        const snapshot_kind kind = e->secret ? snapshot_kind::text : e->kind;
        if (!snapshot_value_equal(kind, snapshot.value(e->key), stored_form(*e, *this)))
            changed = true;
    }
    ui->pushButton_write_settings->setChecked(changed);
}
