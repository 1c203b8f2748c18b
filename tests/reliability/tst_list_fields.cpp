// Every list field of every key the form has, as its own key tables list
// them (a list key added later is covered without touching this test):
// read from the simulated modem and opened from a file, a field's number
// goes back in the write and in a saved file exactly as it came (shown as
// its item, or kept when no item has it), or the key goes out not at all.
// Never an empty field, a -1, a cut number or another number.
//
// Each row puts one kind of odd value into field j of every key that has a
// list field there, the other fields at their base values, so one read,
// one write and one save check them all at once.
#include "access_settings.h"
#include "client_settings.h"
#include "form_state.h"
#include "list_keys.h"
#include "section_rig.h"
#include "ui_access_settings.h"
#include "ui_client_settings.h"

#include <QPushButton>

#include <QComboBox>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

namespace {

enum class route { modem, file };
enum class row_kind { item, two_digits, eleven_digits, empty, minus_one, letter, comma, blank, missing, blanks };

// What the form must make of the field.
enum class outcome {
    item,     // shows the item of the number given
    kept,     // shows no item and keeps the digits
    nothing,  // shows no item: the key goes out not at all
    refused,  // not applied: the field stays at its base
};

outcome outcome_of(row_kind kind)
{
    switch (kind) {
    case row_kind::item:
    case row_kind::blank:
        return outcome::item;
    case row_kind::two_digits:
    case row_kind::eleven_digits:
        return outcome::kept;
    case row_kind::empty:
    case row_kind::missing:
    case row_kind::blanks:
        return outcome::nothing;
    case row_kind::minus_one:
    case row_kind::letter:
    case row_kind::comma:
        return outcome::refused;
    }
    return outcome::refused;
}

QStringList offered(MainWindow &w, const value_field &f)
{
    QStringList out;
    for (const QString &n : f.list.item_numbers(w))
        if (!n.isEmpty())
            out << n;
    return out;
}

// Not the first item, so that a list that falls back to its first item
// shows.
QString base_number(MainWindow &w, const value_field &f)
{
    const QStringList numbers = offered(w, f);
    return numbers.value(numbers.size() > 1 ? 1 : 0);
}

// Another item than the base.
QString other_item(MainWindow &w, const value_field &f)
{
    const QStringList numbers = offered(w, f);
    const QString base = base_number(w, f);
    for (int i = numbers.size() - 1; i >= 0; --i)
        if (numbers.at(i) != base)
            return numbers.at(i);
    return base;
}

// A first digit the base does not begin with: a reader that takes the
// leading digit shows as a wrong number, not as the base.
QString lead_digit(const QString &base)
{
    for (const char *d : {"9", "8", "7"})
        if (!base.startsWith(QLatin1String(d)))
            return QLatin1String(d);
    return QStringLiteral("6");
}

// The text of field j for the row.
QString row_field(MainWindow &w, const value_field &f, row_kind kind)
{
    const QString base = base_number(w, f);
    const QString lead = lead_digit(base);
    switch (kind) {
    case row_kind::item:
        return other_item(w, f);
    case row_kind::blank:
        return QLatin1Char(' ') + other_item(w, f);
    case row_kind::two_digits: {
        for (const char *second : {"7", "3", "1"})
            if (!offered(w, f).contains(lead + QLatin1String(second)))
                return lead + QLatin1String(second);
        return lead + QStringLiteral("9");
    }
    case row_kind::eleven_digits:
        return lead + QStringLiteral("3914628150");
    case row_kind::empty:
    case row_kind::missing:
        return QString(QLatin1String(""));
    case row_kind::blanks:
        return QStringLiteral("  ");
    case row_kind::minus_one:
        return QStringLiteral("-1");
    case row_kind::letter:
        return QStringLiteral("x");
    case row_kind::comma:
        return lead + QStringLiteral(",2");
    }
    return QString();
}

// Whether the row puts a value into key k (field j).
bool takes_part(const list_key &k, size_t j, row_kind kind)
{
    if (kind == row_kind::missing)
        return j == 0;
    if (kind == row_kind::comma)
        return j == 0 && k.fields.size() == 1;
    return j < k.fields.size() && k.fields[j].is_list();
}

// The fields of a key at their base values, field j replaced by `field`
// (null: left at its base).
QString key_value_with(MainWindow &w, const list_key &k, size_t j, const QString &field)
{
    QStringList fields;
    for (size_t i = 0; i < k.fields.size(); ++i) {
        const value_field &f = k.fields[i];
        if (i == j && !field.isNull())
            fields << field;
        else
            fields << (f.is_list() ? base_number(w, f) : f.sample);
    }
    return fields.join(QLatin1Char(','));
}

struct planned_key
{
    const list_key *key = nullptr;
    QString value;     // what the modem answers or the file holds (null: no record)
    QString expected;  // what must go out (null: the key is not sent or saved)
    outcome result = outcome::item;
    size_t at = 0;     // the list field looked at
    QString field;     // the field's number as it must be held (item, kept)
};

bool has_list_field(const list_key &k)
{
    return std::any_of(k.fields.begin(), k.fields.end(), [](const value_field &f) { return f.is_list(); });
}

size_t first_list_field(const list_key &k)
{
    size_t i = 0;
    while (i + 1 < k.fields.size() && !k.fields[i].is_list())
        ++i;
    return i;
}

QString name_of(route r, row_kind kind)
{
    static const char *const kinds[] = {"item",  "two_digits", "eleven_digits", "empty",  "minus_one",
                                        "letter", "comma",     "blank",         "missing", "blanks"};
    return QLatin1String(r == route::modem ? "modem_" : "file_") + QLatin1String(kinds[int(kind)]);
}

enum class start { fresh, filled };

// What goes wrong in a write of timed events over kept ones.
enum class event_fault { none, still, row_refused, kept_slot_refused, equal_kept, moved_then_refused };

QString value_name(const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("empty");
    if (value == QLatin1String("-1"))
        return QStringLiteral("minus_one");
    if (value.count(QLatin1Char(',')) > 0)
        return QStringLiteral("%1_fields").arg(value.count(QLatin1Char(',')) + 1);
    return value;
}

// What stands for `value` in key k: after a host of its own where the key
// begins with one (a host takes any text, so a number that does not read
// comes after it).
QString value_for(const list_key &k, const QString &value)
{
    if (!value.isEmpty() && !k.fields.empty() && k.fields.front().free_text)
        return k.fields.front().sample + QLatin1Char(',') + value;
    return value;
}

// A settings file's text with the values of `keys` replaced by theirs.
QString with_values(const QString &file, const std::vector<list_key> &keys, const QString &value)
{
    QStringList records;
    for (const auto &kv : section_rig::record_sequence(file)) {
        QString v = kv.second;
        for (const list_key &k : keys)
            if (k.key == kv.first)
                v = value_for(k, value);
        records << QStringLiteral("at$%1=%2").arg(kv.first, v);
    }
    return section_rig::framed_file(records);
}

} // namespace

Q_DECLARE_METATYPE(route)
Q_DECLARE_METATYPE(row_kind)
Q_DECLARE_METATYPE(start)

class tst_list_fields : public QObject
{
    Q_OBJECT

    // The values every key starts from, through the route: all five
    // connections clients, separate ports.
    static bool apply_values(section_rig &rig, route r, const std::vector<list_key> &keys,
                             const QHash<QString, QString> &values)
    {
        if (r == route::modem) {
            rig.sim->set_value("port_mode", "1");
            rig.sim->set_value("srv_rccnt", "0");
            for (const list_key &k : keys)
                rig.sim->set_value(k.key.toLatin1(), values.value(k.key).toLatin1());
            return rig.read();
        }
        QStringList records{QStringLiteral("at$port_mode=1"), QStringLiteral("at$srv_rccnt=0")};
        for (const list_key &k : keys)
            if (k.in_files && !values.value(k.key).isNull())
                records << QStringLiteral("at$%1=%2").arg(k.key, values.value(k.key));
        return rig.write_file(section_rig::framed_file(records)) && rig.open();
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void every_list_field_data()
    {
        QTest::addColumn<route>("via");
        QTest::addColumn<row_kind>("kind");
        for (route r : {route::modem, route::file})
            for (row_kind kind : {row_kind::item, row_kind::two_digits, row_kind::eleven_digits, row_kind::empty,
                                  row_kind::minus_one, row_kind::letter, row_kind::comma, row_kind::blank,
                                  row_kind::missing, row_kind::blanks})
                QTest::newRow(qPrintable(name_of(r, kind))) << r << kind;
    }

    void every_list_field()
    {
        QFETCH(route, via);
        QFETCH(row_kind, kind);
        section_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        // Separate ports, so that the interface lists' numbers are the
        // single-port list's from the start.
        if (w.ui->checkBox_parallel_mode->isChecked())
            w.ui->checkBox_parallel_mode->click();
        std::vector<list_key> keys;
        for (const list_key &k : registered_list_keys())
            if ((via == route::modem || k.in_files) && has_list_field(k))
                keys.push_back(k);
        QVERIFY(keys.size() > 20);

        size_t widest = 0;
        for (const list_key &k : keys)
            widest = qMax(widest, k.fields.size());
        int checked = 0;
        for (size_t j = 0; j < widest; ++j) {
            QHash<QString, QString> base;
            for (const list_key &k : keys)
                base.insert(k.key, key_value_with(w, k, j, QString()));
            QVERIFY(apply_values(rig, via, keys, base));

            // The plan: the row's value for the keys that take part.
            QHash<QString, QString> values = base;
            std::vector<planned_key> plan;
            for (const list_key &k : keys) {
                if (!takes_part(k, j, kind))
                    continue;
                planned_key p;
                p.key = &k;
                p.result = outcome_of(kind);
                p.at = kind == row_kind::missing ? first_list_field(k) : j;
                const value_field &f = k.fields[p.at];
                const QString field = row_field(w, f, kind);
                p.value = kind == row_kind::missing ? QString(QLatin1String("")) : key_value_with(w, k, j, field);
                if (kind == row_kind::missing && via == route::file)
                    p.value = QString();  // no record at all
                p.field = field.trimmed();
                if (p.result == outcome::nothing)
                    p.expected = QString();
                else if (p.result == outcome::refused)
                    p.expected = base.value(k.key);
                else
                    p.expected = key_value_with(w, k, j, p.field);
                values.insert(k.key, p.value);
                plan.push_back(p);
            }
            if (plan.empty())
                continue;
            w.ui->textEdit_logs->clear();
            QVERIFY(apply_values(rig, via, keys, values));

            const QString where = name_of(via, kind) + QStringLiteral(", field %1").arg(j + 1);
            QStringList wrong;
            // What the form shows.
            for (const planned_key &p : plan) {
                const value_field &f = p.key->fields[p.at];
                const list_choice held = f.list.held(w);
                QComboBox *list = f.list.shown_list ? f.list.shown_list(w) : nullptr;
                const QString name = p.key->key;
                switch (p.result) {
                case outcome::item:
                    if (held != list_choice::digits(p.field))
                        wrong << name + QStringLiteral(" holds \"%1\", not the item %2").arg(held.text(), p.field);
                    break;
                case outcome::kept:
                    if (held.text() != p.field)
                        wrong << name + QStringLiteral(" holds \"%1\", not the kept %2").arg(held.text(), p.field);
                    if (list && list->currentIndex() != -1)
                        wrong << name + QStringLiteral(" shows item %1 for a kept number").arg(list->currentIndex());
                    break;
                case outcome::nothing:
                    if (held.known())
                        wrong << name + QStringLiteral(" holds \"%1\" where nothing is known").arg(held.text());
                    if (list && list->currentIndex() != -1)
                        wrong << name + QStringLiteral(" shows item %1 where nothing is known")
                                            .arg(list->currentIndex());
                    break;
                case outcome::refused:
                    if (held != list_choice::digits(base_number(w, f)))
                        wrong << name + QStringLiteral(" holds \"%1\", not its base %2")
                                            .arg(held.text(), base_number(w, f));
                    break;
                }
            }

            // What goes out: exactly the number given, the base, or nothing.
            const QList<QPair<QString, QString>> sent = rig.write_sequence();
            const QString saved_text = rig.save();
            QVERIFY2(!saved_text.isEmpty(), qPrintable(where));
            const QMap<QString, QString> saved = section_rig::records(saved_text);
            QMap<QString, QStringList> sent_values;
            for (const auto &kv : sent)
                sent_values[kv.first] << kv.second;
            const QString log = w.ui->textEdit_logs->toPlainText();
            for (const planned_key &p : plan) {
                const QString name = p.key->key;
                const QStringList out = sent_values.value(name);
                if (p.expected.isNull()) {
                    if (!out.isEmpty())
                        wrong << name + QStringLiteral(" sent as \"%1\" where nothing is known").arg(out.join('|'));
                    if (!log.contains(QStringLiteral("at$%1 not sent: its list shows no item").arg(name)))
                        wrong << name + QStringLiteral(" left out of the write without a log line");
                    if (p.key->in_files && saved.contains(name))
                        wrong << name + QStringLiteral(" saved as \"%1\" where nothing is known").arg(saved.value(name));
                    if (p.key->in_files
                        && !log.contains(QStringLiteral("at$%1 not saved: its list shows no item").arg(name)))
                        wrong << name + QStringLiteral(" left out of the file without a log line");
                    continue;
                }
                if (out != QStringList{p.expected})
                    wrong << name + QStringLiteral(" from \"%1\" sent as \"%2\", not \"%3\"")
                                        .arg(p.value, out.join('|'), p.expected);
                if (p.key->in_files && saved.value(name) != p.expected)
                    wrong << name + QStringLiteral(" from \"%1\" saved as \"%2\", not \"%3\"")
                                        .arg(p.value, saved.value(name), p.expected);
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(where + QStringLiteral(":\n") + wrong.join('\n')));
            checked += int(plan.size());
        }
        QVERIFY(checked > 0);
    }

    // A whole value that is no value of its key ("-1", "x", "4a", more
    // fields than the key takes) changes nothing of the key: no list, no
    // switch, no other field, nothing that follows from them (the
    // connections, the server count). An empty one makes only the key's
    // list fields nothing known; the keys without lists keep their own
    // reading of it. Every key of more than one field at once, list keys
    // or not, from a fresh window and over a filled form, through the
    // modem and a file; the whole form is compared.
    void whole_values_data()
    {
        QTest::addColumn<route>("via");
        QTest::addColumn<start>("from");
        QTest::addColumn<QString>("value");
        for (route r : {route::modem, route::file})
            for (start st : {start::fresh, start::filled})
                for (const char *v : {"-1", "x", "4a", "1,1,1,1,1,1,1,1,1", ""})
                    QTest::newRow(qPrintable(QStringLiteral("%1_%2_%3")
                                                 .arg(QLatin1String(r == route::modem ? "modem" : "file"),
                                                      QLatin1String(st == start::fresh ? "fresh" : "filled"),
                                                      value_name(QLatin1String(v)))))
                        << r << st << QString(QLatin1String(v));
    }

    void whole_values()
    {
        QFETCH(route, via);
        QFETCH(start, from);
        QFETCH(QString, value);
        section_rig rig;
        QVERIFY(rig.connect());
        if (from == start::filled) {
            change_everything(*rig.w);
            // the login stays as it is
            if (rig.w->ui->pushButton_change_service_mode_password->isChecked())
                rig.w->ui->pushButton_change_service_mode_password->click();
        }
        // The modem or the file holds what the window shows.
        if (via == route::modem) {
            const batch_result written = rig.w->write_settings_to_modem();
            QVERIFY2(written.ok(), qPrintable(written.failed_commands.join(' ')));
        } else {
            QVERIFY(!rig.save(QStringLiteral("source.kvl2")).isEmpty());
        }
        const QString source = section_rig::file_text(rig.file_path(QStringLiteral("source.kvl2")));
        // A read with refused values is not a failed read; a file that
        // does not open is.
        const auto load = [&] {
            if (via == route::modem) {
                rig.w->read_settings_from_modem();
                return true;
            }
            return rig.open(QStringLiteral("source.kvl2"));
        };

        // What the form is before the values come: a fresh window's after
        // the same values, or the filled form.
        QVERIFY(rig.reconnect());
        QVERIFY(load());
        MainWindow *w = rig.w.get();
        std::vector<list_key> keys;
        for (const list_key &k : registered_list_keys())
            if (k.fields.size() > 1 && (via == route::modem || k.in_files)
                && !(value.isEmpty() && k.empty_fields_apply))
                keys.push_back(k);
        QVERIFY(keys.size() >= 20);
        QMap<QString, QString> sent_before, saved_before;
        for (const list_key &k : keys) {
            sent_before.insert(k.key, list_key_value(*w, k));
            saved_before.insert(k.key, list_key_value(*w, k, true));
        }
        QStringList expected = without_clock(form_state(*w));
        if (value.isEmpty()) {
            // The same form with the keys' lists knowing nothing.
            for (const list_key &k : keys)
                for (const value_field &f : k.fields)
                    if (f.is_list())
                        f.list.put(*w, list_choice());
            for (client_settings *d : w->client_settings_dialogs)
                d->restore_values();
            expected = without_clock(form_state(*w));
            QVERIFY(load());
        }

        if (via == route::modem) {
            for (const list_key &k : keys)
                rig.sim->set_value(k.key.toLatin1(), value_for(k, value).toLatin1());
        } else {
            QVERIFY(rig.write_file(with_values(source, keys, value), QStringLiteral("source.kvl2")));
        }
        if (from == start::fresh)
            QVERIFY(rig.reconnect());
        w = rig.w.get();
        w->ui->textEdit_logs->clear();
        QVERIFY(load());
        const QString log = w->ui->textEdit_logs->toPlainText();

        QStringList wrong = state_changes(expected, without_clock(form_state(*w)));
        const QMap<QString, QString> sent = rig.write();
        const QString saved_text = rig.save();
        QVERIFY(!saved_text.isEmpty());
        const QMap<QString, QString> saved = section_rig::records(saved_text);
        const QString write_log = w->ui->textEdit_logs->toPlainText();
        for (const list_key &k : keys) {
            const QString name = k.key;
            if (value.isEmpty()) {
                if (sent.contains(name))
                    wrong << name + QStringLiteral(" sent as \"%1\" where nothing is known").arg(sent.value(name));
                if (!write_log.contains(QStringLiteral("at$%1 not sent: its list shows no item").arg(name)))
                    wrong << name + QStringLiteral(" left out of the write without a log line");
                if (k.in_files && saved.contains(name))
                    wrong << name + QStringLiteral(" saved as \"%1\" where nothing is known").arg(saved.value(name));
                continue;
            }
            const QString shown = value_for(k, value).left(longest_list_number + 4);
            const int notes = log.count(QStringLiteral("Value of at$%1 \"%2\"").arg(name, shown));
            if (notes != 1)
                wrong << name + QStringLiteral(" refused with %1 log lines, not one").arg(notes);
            const QString before = sent_before.value(name);
            if (before.isNull() ? sent.contains(name) : sent.value(name) != before)
                wrong << name + QStringLiteral(" sent as \"%1\", not \"%2\"").arg(sent.value(name), before);
            if (k.in_files && saved.value(name) != saved_before.value(name))
                wrong << name + QStringLiteral(" saved as \"%1\", not \"%2\"")
                                    .arg(saved.value(name), saved_before.value(name));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // The client and the access dialog over numbers no item of theirs has:
    // opened and closed with OK they keep them, the write sends them back
    // unchanged and the change mark stays off; an item chosen there goes
    // out as its own number. With separate ports and with parallel ports,
    // whose client page has no list of numbers to choose from.
    void dialogs_keep_kept_numbers_data()
    {
        QTest::addColumn<bool>("parallel");
        QTest::newRow("separate_ports") << false;
        QTest::newRow("parallel_ports") << true;
    }
    void dialogs_keep_kept_numbers()
    {
        QFETCH(bool, parallel);
        section_rig rig;
        QVERIFY(rig.connect());
        rig.sim->set_value("port_mode", parallel ? "0" : "1");
        rig.sim->set_value("clnt_set1", "1,7,1,0");
        rig.sim->set_value("clnt_prtcl1", "12345678901");
        for (const char *key : {"clnt_set2", "clnt_set3", "clnt_set4", "clnt_set5"})
            rig.sim->set_value(key, "0,0,0,0");
        rig.sim->set_value("srv_rccnt", "1");
        rig.sim->set_value("srv_ident", "5");
        rig.sim->set_value("srv_intf1", "3");
        QVERIFY(rig.read());
        MainWindow &w = *rig.w;
        QCOMPARE(w.ui->checkBox_parallel_mode->isChecked(), parallel);
        rig.take_snapshot();
        QVERIFY(!rig.marked());

        const auto save_dialog = [](QAbstractButton *opener, QAbstractButton *(*save)(QWidget *)) {
            modal_driver driver([save](QWidget *shown) { save(shown)->click(); });
            opener->click();
            return driver.seen;
        };
        QCOMPARE(save_dialog(w.ui->pushButton_settings_client_1,
                             [](QWidget *d) -> QAbstractButton * {
                                 return qobject_cast<client_settings *>(d)->ui->pushButton_save;
                             }),
                 1);
        QVERIFY(w.ui->pushButton_access_settigns->isEnabled());
        QCOMPARE(save_dialog(w.ui->pushButton_access_settigns,
                             [](QWidget *d) -> QAbstractButton * {
                                 return qobject_cast<access_settings *>(d)->ui->toolButton_access_settings_save;
                             }),
                 1);
        QVERIFY(!rig.marked());
        QMap<QString, QString> sent = rig.write();
        QCOMPARE(sent.value("clnt_set1"), QString("1,7,1,0"));
        QCOMPARE(sent.value("clnt_prtcl1"), QString("12345678901"));
        QCOMPARE(sent.value("srv_ident"), QString("5"));
        QCOMPARE(sent.value("srv_intf1"), QString("3"));

        // An item chosen in the dialog is what goes out; the parallel page
        // offers no interface to choose, and its number stays.
        modal_driver driver([parallel](QWidget *shown) {
            auto *d = qobject_cast<client_settings *>(shown);
            QCOMPARE(d->ui->stackedWidget_interfaces_client->currentIndex(), parallel ? 1 : 0);
            d->ui->comboBox_client_protocol->setCurrentIndex(2);
            (parallel ? d->ui->comboBox_client_interface_2 : d->ui->comboBox_client_interface)
                ->setCurrentIndex(parallel ? 0 : 1);
            d->ui->pushButton_save->click();
        });
        w.ui->pushButton_settings_client_1->click();
        QCOMPARE(driver.seen, 1);
        QVERIFY(rig.marked());
        sent = rig.write();
        QCOMPARE(sent.value("clnt_set1"), QString(parallel ? "1,7,1,0" : "1,1,1,0"));
        QCOMPARE(sent.value("clnt_prtcl1"), QString("2"));
    }

    // Timed events no row can show (a type the rows do not have, a
    // parameter outside its list, an hour of 24) among valid ones, from the
    // modem and from a file: the valid ones become rows, the others are
    // kept and go back exactly, in the slots after the rows.
    void events_no_row_can_show_data()
    {
        QTest::addColumn<route>("via");
        QTest::newRow("modem") << route::modem;
        QTest::newRow("file") << route::file;
    }
    void events_no_row_can_show()
    {
        QFETCH(route, via);
        section_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        const QMap<int, QString> events{{2, "5,0,0,0,12,0"},   {3, "3,0,0,0,10,30"}, {5, "1,9,0,0,8,0"},
                                        {6, "2,10,0,0,24,15"}, {8, "4,3,5,0,7,5"},   {9, "7,88,9,40,99,77"}};
        QStringList records{QStringLiteral("at$port_mode=1")};
        for (int n = 1; n <= 30; ++n) {
            const QString v = events.value(n, QStringLiteral("0,0,0,0,0,0"));
            rig.sim->set_value(QStringLiteral("rtc_event%1").arg(n).toLatin1(), v.toLatin1());
            records << QStringLiteral("at$rtc_event%1=%2").arg(n).arg(v);
        }
        if (via == route::modem) {
            QVERIFY(rig.read());
        } else {
            QVERIFY(rig.write_file(section_rig::framed_file(records)));
            QVERIFY(rig.open());
        }
        QCOMPARE(w.event_count, 2);
        QCOMPARE(w.ui->comboBox_schedule_event_type[0]->currentIndex(), 3);  // the restart
        QCOMPARE(w.ui->comboBox_schedule_event_type[1]->currentIndex(), 4);  // GPIO2 to 0
        QVERIFY(w.ui->textEdit_logs->toPlainText().contains("Timed events: 4 kept without a row"));
        const QStringList expected{"3,0,0,0,10,30", "4,3,5,0,7,5",     "5,0,0,0,12,0",
                                   "1,9,0,0,8,0",   "2,10,0,0,24,15", "7,88,9,40,99,77"};
        const QMap<QString, QString> sent = rig.write();
        const QString text = rig.save();
        QVERIFY(!text.isEmpty());
        const QMap<QString, QString> saved = section_rig::records(text);
        for (int n = 1; n <= 30; ++n) {
            const QString key = QStringLiteral("rtc_event%1").arg(n);
            const QString want = expected.value(n - 1, QStringLiteral("0,0,0,0,0,0"));
            QCOMPARE(sent.value(key), want);
            QCOMPARE(saved.value(key), want);
        }
        // A saved file opened again gives the same rows and keeps the same.
        QVERIFY(rig.open());
        QCOMPARE(w.event_count, 2);
        QCOMPARE(w.kept_events, QStringList(expected.mid(2)));
    }

    // Rows added over kept timed events take their slots. The accounts go
    // slot by slot: a kept event whose own slot the modem took for another
    // value is gone from it, the write that overwrote it says so, once,
    // whether or not another command failed, and the tool keeps it no
    // longer. A kept event whose slot command failed, or was never sent (a
    // modem gone still), stays kept and is written again. A slot is told by
    // its number, never by the text in it, and it follows the write that
    // moved the event.
    void rows_over_kept_events_are_said_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("rows");  // events 1 to `rows` are rows, the kept ones follow
        QTest::addColumn<QStringList>("kept");
        const QStringList three{"5,0,0,0,12,0", "7,1,0,0,1,0", "9,2,0,0,2,0"};
        QTest::newRow("answering") << int(event_fault::none) << 26 << three;
        QTest::newRow("still_before_the_events") << int(event_fault::still) << 26 << three;
        QTest::newRow("a_row_refused") << int(event_fault::row_refused) << 26 << three;
        QTest::newRow("a_kept_slot_refused") << int(event_fault::kept_slot_refused) << 26 << three;
        QTest::newRow("two_equal_kept") << int(event_fault::equal_kept) << 28
                                        << QStringList{"9,2,0,0,2,0", "9,2,0,0,2,0"};
        QTest::newRow("moved_then_a_slot_refused") << int(event_fault::moved_then_refused) << 26 << three;
    }
    void rows_over_kept_events_are_said()
    {
        QFETCH(int, fault);
        QFETCH(int, rows);
        QFETCH(QStringList, kept);
        section_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        for (int n = 1; n <= 30; ++n) {
            QString v = QStringLiteral("0,0,0,0,0,0");
            if (n <= rows)
                v = QStringLiteral("3,0,0,0,%1,%2").arg(n % 24).arg(n);
            else if (n <= rows + kept.size())
                v = kept.at(n - rows - 1);
            rig.sim->set_value(QStringLiteral("rtc_event%1").arg(n).toLatin1(), v.toLatin1());
        }
        QVERIFY(rig.read());
        QCOMPARE(w.event_count, rows);
        QCOMPARE(w.kept_events, kept);
        w.ui->comboBox_operator_sim1->setCurrentIndex(1);  // no operator question
        const QString overwritten = QStringLiteral("Timed events without a row\noverwritten by new rows: 1");
        const QString success = QStringLiteral("Settings were successfully written");
        const auto slot = [&rig](int n) { return rig.sim->value(QStringLiteral("rtc_event%1").arg(n).toLatin1()); };
        if (event_fault(fault) == event_fault::equal_kept) {
            // The new row takes slot 29, the first kept event moves to 30
            // over the second: one of the two is gone, whatever its text.
            w.add_event();
            QCOMPARE(rig.write_by_button(), success + QLatin1Char('\n') + overwritten);
            QCOMPARE(slot(29).left(2), QByteArray("1,"));
            QCOMPARE(slot(30), QByteArray("9,2,0,0,2,0"));
            QCOMPARE(w.kept_events, kept.mid(0, 1));
            QCOMPARE(w.kept_event_slots, QList<int>{30});
            QCOMPARE(rig.write_by_button(), success);
            QCOMPARE(slot(30), QByteArray("9,2,0,0,2,0"));
            QCOMPARE(w.kept_events, kept.mid(0, 1));
            return;
        }
        if (event_fault(fault) == event_fault::moved_then_refused) {
            // Two rows fewer: the kept events move down to slots 25 to 27.
            w.delete_event(26);
            w.delete_event(25);
            QCOMPARE(rig.write_by_button(), success);
            QCOMPARE(QList<QByteArray>({slot(25), slot(26), slot(27), slot(28)}),
                     QList<QByteArray>({kept.at(0).toLatin1(), kept.at(1).toLatin1(), kept.at(2).toLatin1(),
                                        QByteArray("0,0,0,0,0,0")}));
            // Rows up to 29: the first moves to 30, the other two have no
            // slot left. The second's slot, 26 now, is refused: it stays
            // there and stays kept; the third's, 27, took a row.
            for (int n = 25; n <= 29; ++n)
                w.add_event();
            rig.sim->options().faults.insert("rtc_event26", kvl_fault::error);
            const QString shown = rig.write_by_button();
            rig.sim->options().faults.clear();
            const QString row26 = QStringLiteral("at$rtc_event26=") + w.rtc_event_value(26, false);
            QCOMPARE(shown, QStringLiteral("Settings were not written\nCommands failed:\n") + row26 + QLatin1Char('\n')
                                + overwritten);
            QCOMPARE(slot(26), kept.at(1).toLatin1());
            QCOMPARE(slot(30), kept.at(0).toLatin1());
            QCOMPARE(w.kept_events, kept.mid(0, 2));
            // Written again, the row takes slot 26 over the second.
            QCOMPARE(rig.write_by_button(), success + QLatin1Char('\n') + overwritten);
            QCOMPARE(w.kept_events, kept.mid(0, 1));
            return;
        }
        w.add_event();
        w.add_event();
        switch (event_fault(fault)) {
        case event_fault::none:
        case event_fault::equal_kept:  // both done above
        case event_fault::moved_then_refused:
            break;
        case event_fault::still: {
            QObject scope;
            connect(rig.sim, &kvl_sim::command_received, &scope, [&](const QByteArray &line) {
                if (line.startsWith("at$rtc_event1="))
                    rig.sim->options().still = true;
            });
            const QString shown = rig.write_by_button();
            QVERIFY2(shown.contains("The modem stopped answering at\nat$rtc_event1="), qPrintable(shown));
            QVERIFY2(!shown.contains("overwritten"), qPrintable(shown));
            QCOMPARE(w.kept_events, kept);
            QCOMPARE(rig.sim->value("rtc_event29"), QByteArray("9,2,0,0,2,0"));
            return;
        }
        case event_fault::row_refused: {
            // Slots 29 and 30 taken all the same: the third kept event is
            // gone, and this write says so beside its failure.
            rig.sim->options().faults.insert("rtc_event5", kvl_fault::error);
            const QString shown = rig.write_by_button();
            rig.sim->options().faults.clear();
            QCOMPARE(shown, QStringLiteral("Settings were not written\nCommands failed:\nat$rtc_event5=3,0,0,0,5,5\n")
                                + overwritten);
            QCOMPARE(rig.sim->value("rtc_event29"), QByteArray("5,0,0,0,12,0"));
            QCOMPARE(w.kept_events, kept.mid(0, 2));
            QCOMPARE(rig.write_by_button(), success);
            QCOMPARE(w.kept_events, kept.mid(0, 2));
            return;
        }
        case event_fault::kept_slot_refused: {
            // Slot 29 refused: it still holds the third kept event, and the
            // first, its slot 27 taken by a row, is written again next time,
            // which overwrites the third.
            rig.sim->options().faults.insert("rtc_event29", kvl_fault::error);
            const QString shown = rig.write_by_button();
            rig.sim->options().faults.clear();
            QCOMPARE(shown, QStringLiteral("Settings were not written\nCommands failed:\nat$rtc_event29=5,0,0,0,12,0"));
            QCOMPARE(rig.sim->value("rtc_event29"), QByteArray("9,2,0,0,2,0"));
            QCOMPARE(w.kept_events, kept);
            break;
        }
        }
        QCOMPARE(rig.write_by_button(), success + QLatin1Char('\n') + overwritten);
        // the rows take slots 1 to 28, the first two kept events follow
        QCOMPARE(rig.sim->value("rtc_event29"), QByteArray("5,0,0,0,12,0"));
        QCOMPARE(rig.sim->value("rtc_event30"), QByteArray("7,1,0,0,1,0"));
        QCOMPARE(rig.sim->value("rtc_event28").left(2), QByteArray("1,"));
        // the third is gone from the modem, and from the tool
        QCOMPARE(w.kept_events, kept.mid(0, 2));

        // The same write again overwrites nothing.
        QCOMPARE(rig.write_by_button(), success);
        QCOMPARE(rig.sim->value("rtc_event30"), QByteArray("7,1,0,0,1,0"));

        // Nor do fewer rows.
        w.delete_event(28);
        w.delete_event(27);
        QCOMPARE(rig.write_by_button(), success);
        QCOMPARE(rig.sim->value("rtc_event27"), QByteArray("5,0,0,0,12,0"));
        QCOMPARE(rig.sim->value("rtc_event29"), QByteArray("0,0,0,0,0,0"));
    }
};

QTEST_MAIN(tst_list_fields)
#include "tst_list_fields.moc"
