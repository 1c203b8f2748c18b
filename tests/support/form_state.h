// The whole state of a window as a list of lines: every widget of the form
// and of the dialogs that holds a state, the dialogs' stores and the
// members a read or an opened file can set. Two states compare line by
// line; a generic walk, so nothing the form gains later escapes it.
#ifndef FORM_STATE_H
#define FORM_STATE_H

#include "access_settings.h"
#include "client_settings.h"
#include "mainwindow.h"
#include "schedule.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStringList>
#include <QTextEdit>

// Every widget under `root` that holds a state, one line each: a generic
// walk, so nothing the form gains later escapes it.
inline void widget_states(QWidget *root, const QString &prefix, QStringList &out)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // The log view is the read's report; the read button is checked
        // while it runs and the batch unchecks it.
        if (qobject_cast<QTextEdit *>(w) || name == QLatin1String("pushButton_read_settings"))
            continue;
        QString state = prefix + name + QStringLiteral(" enabled=%1").arg(w->isEnabled());
        if (auto *list = qobject_cast<QComboBox *>(w))
            state += QStringLiteral(" index=%1 kept=%2 unknown=%4 items=%3")
                         .arg(list->currentIndex())
                         .arg(list->property("kept_value").toString())
                         .arg(list->count())
                         .arg(list->property("value_unknown").toBool());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            state += QStringLiteral(" checked=%1").arg(button->isChecked());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            state += QStringLiteral(" text=%1").arg(edit->text());
        // A spin box's value, not its text: a box never shown and never set
        // shows no text yet.
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            state += QStringLiteral(" value=%1").arg(spin->value());
        else if (auto *edit = qobject_cast<QDateTimeEdit *>(w))
            state += QStringLiteral(" time=%1").arg(edit->dateTime().toString(Qt::ISODateWithMs));
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            state += QStringLiteral(" text=%1").arg(spin->text());
        else if (auto *stack = qobject_cast<QStackedWidget *>(w))
            state += QStringLiteral(" page=%1").arg(stack->currentIndex());
        out << state;
    }
}

// The form, the dialogs' stores and widgets, and the members a read sets.
inline QStringList form_state(MainWindow &w)
{
    QStringList out;
    widget_states(w.ui->centralWidget, QString(), out);
    widget_states(w.access_settings_dialog, QStringLiteral("access/"), out);
    const access_settings &a = *w.access_settings_dialog;
    out << QStringLiteral("access identifier=%1").arg(choice_snapshot_text(a.identifier_index));
    for (int i = 0; i < 5; ++i)
        out << QStringLiteral("access line %1: if=%2 ip=%3 %4 pwd=%5 %6")
                   .arg(i + 1)
                   .arg(choice_snapshot_text(a.interface_index[i]))
                   .arg(a.ip_enabled[i])
                   .arg(a.ip_address[i])
                   .arg(a.password_enabled[i])
                   .arg(a.password[i]);
    for (size_t i = 0; i < w.client_settings_dialogs.size(); ++i) {
        const client_settings &c = *w.client_settings_dialogs[i];
        widget_states(w.client_settings_dialogs[i], QStringLiteral("client%1/").arg(i + 1), out);
        out << QStringLiteral("client %1: %2:%3 %4:%5 res=%6 if=%7 prot=%8 enc=%9")
                   .arg(i + 1)
                   .arg(c.main_host)
                   .arg(c.main_port)
                   .arg(c.reserve_host)
                   .arg(c.reserve_port)
                   .arg(c.reserve_enabled)
                   .arg(choice_snapshot_text(c.interface_index))
                   .arg(choice_snapshot_text(c.protocol_index))
                   .arg(c.encapsulation);
    }
    for (size_t i = 0; i < w.schedule_dialogs.size(); ++i) {
        const schedule &s = *w.schedule_dialogs[i];
        widget_states(w.schedule_dialogs[i], QStringLiteral("schedule%1/").arg(i + 1), out);
        out << QStringLiteral("schedule %1: %2 %3 %4 %5 %6 %7")
                   .arg(i + 1)
                   .arg(s.event_type)
                   .arg(s.event_parameter)
                   .arg(s.weekday)
                   .arg(s.month_day)
                   .arg(s.hour)
                   .arg(s.minute);
    }
    out << QStringLiteral("sim credentials: %1 %2 %3").arg(w.sim_user, w.sim_password, w.sim_apn);
    out << QStringLiteral("keep modem credentials: %1 %2")
               .arg(w.keep_modem_credentials[0])
               .arg(w.keep_modem_credentials[1]);
    out << QStringLiteral("event_count=%1 enabled_connections=%2").arg(w.event_count).arg(w.enabled_connections);
    out << QStringLiteral("kept events: %1").arg(w.kept_events.join(QLatin1Char(';')));
    out << QStringLiteral("write mark=%1").arg(w.ui->pushButton_write_settings->isChecked());
    return out;
}

// Every control of each settings page that a user can reach moved away from
// what it shows, as a user would move it (lists to another item, switches
// flipped, numbers and times stepped, texts edited), each once, over as many
// rounds as switches enable more controls; the dialogs' values too, with
// three event rows added first.
inline void change_everything(MainWindow &w)
{
    for (int row = 1; row <= 3; ++row) {
        w.add_event();
        schedule *d = w.schedule_dialogs[size_t(row - 1)];
        d->month_day = 10 + row;
        d->hour = 7;
        d->minute = 30;
        d->set_schedule(d->weekday, d->month_day, d->hour, d->minute);
    }
    QStackedWidget *pages = w.ui->stackedWidget_settings;
    QSet<QWidget *> changed;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        for (int round = 0; round < 4; ++round) {
            for (QWidget *c : pages->currentWidget()->findChildren<QWidget *>()) {
                if (changed.contains(c) || !c->isEnabled() || !c->isVisibleTo(pages))
                    continue;
                if (auto *combo = qobject_cast<QComboBox *>(c)) {
                    if (combo->count() < 2)
                        continue;
                    combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
                } else if (auto *radio = qobject_cast<QRadioButton *>(c)) {
                    // The other choice of its group, once per group.
                    if (radio->isChecked())
                        continue;
                    radio->click();
                    for (QRadioButton *other : radio->parentWidget()->findChildren<QRadioButton *>(
                             QString(), Qt::FindDirectChildrenOnly))
                        changed.insert(other);
                } else if (auto *b = qobject_cast<QAbstractButton *>(c)) {
                    if (!b->isCheckable())
                        continue;
                    b->click();
                } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(c)) {
                    if (spin->isReadOnly())
                        continue;
                    const QString before = spin->text();
                    spin->stepBy(1);
                    if (spin->text() == before)
                        spin->stepBy(-1);
                } else if (auto *edit = qobject_cast<QLineEdit *>(c)) {
                    if (edit->isReadOnly() || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                        continue;
                    QString text = edit->text();
                    if (text.size() >= edit->maxLength())
                        text.chop(1);
                    edit->setText(text + QLatin1Char('7'));
                } else {
                    continue;
                }
                changed.insert(c);
            }
        }
    }
    for (client_settings *d : w.client_settings_dialogs) {
        d->main_host = QStringLiteral("10.1.2.3");
        d->main_port = 4001;
        d->reserve_host = QStringLiteral("10.1.2.4");
        d->reserve_port = 4002;
        d->reserve_enabled = !d->reserve_enabled;
        d->protocol_index = d->protocol_index.is(1) ? 2 : 1;
        d->encapsulation = !d->encapsulation;
    }
    access_settings *a = w.access_settings_dialog;
    a->identifier_index = 1;
    for (size_t i = 0; i < 5; ++i) {
        a->interface_index[i] = 1;
        a->ip_enabled[i] = true;
        a->ip_address[i] = QStringLiteral("10.0.0.%1").arg(i + 1);
    }
}

// The state without the clock shown, which every read sets again and which
// may have moved on a minute.
inline QStringList without_clock(const QStringList &state)
{
    QStringList out;
    for (const QString &line : state)
        if (!line.startsWith(QLatin1String("dateTimeEdit_current_date "))
            && !line.startsWith(QLatin1String("timeEdit_current_time_")))
            out << line;
    return out;
}

// The lines of `after` that differ from `before`, as "before  ->  after".
inline QStringList state_changes(const QStringList &before, const QStringList &after)
{
    QStringList changed;
    for (int i = 0; i < qMax(before.size(), after.size()); ++i)
        if (after.value(i) != before.value(i))
            changed << before.value(i) + QStringLiteral("  ->  ") + after.value(i);
    return changed;
}

#endif
