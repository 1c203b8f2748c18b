// The values of the list keys from the modem or a file that no item shows.
// A number no item offers: the list shows no item, and the number goes back
// unchanged in the write and in a saved file, also after a language switch,
// until an item is chosen. No value at all (a missing record, an empty
// answer): nothing is kept and the key is left out of the write and of a
// saved file. Anything else (a comma, a blank, a letter): not applied, so
// the list and what goes out stay as they were. Never does a set command or
// a record go out with an empty or a non-number field where a list stands.
#include "catalogues.h"
#include "interface_lists.h"
#include "plain_keys.h"
#include "section_rig.h"

#include <QComboBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The built catalogues in the rig's folder, so that the language can switch.
void add_catalogues(const section_rig &rig)
{
    const QString built = qEnvironmentVariable("TERVAN_BUILD_APP_DIR");
    const catalogue_scan scan = scan_catalogues(built);
    for (const QString &name : {scan.en_name, scan.ru_name})
        QFile::copy(built + QLatin1Char('/') + name, rig.folder->path(QLatin1Char('/') + name));
}

// One list key: the shape of its value with "%" where the list's field
// stands, the list, a number no item offers, a number one does (not the
// first item, so a list moved to its first item shows), and how the field
// is read.
struct list_case
{
    const char *key;
    const char *shape;
    const char *list;  // nullptr: the interface list the page shows
    const char *kept;
    const char *base;
    int offset = 0;             // item i stands for i + offset
    bool one_character = false; // the field is one character at its place
    bool to_comma = false;      // the field runs to the first "," (a comma ends it)
    bool in_files = true;

    QString value(const QString &field) const { return QString::fromLatin1(shape).replace('%', field); }
};

const QList<list_case> &cases()
{
    static const QList<list_case> all{
        {"csd_ptcl", "%", "comboBox_csd_protocol_type", "11", "4"},
        {"csd_set", "%", "comboBox_phone_number_csd", "20", "14", 1},
        {"gpio_set2", "%,0", "comboBox_direction_gpio2", "7", "1", 0, true},
        {"gpio_set1", "1,%", "comboBox_pull_up_down_gpio1", "5", "1", 0, true},
        {"gpio_sms1", "%,1", "comboBox_phone_number_gpio1", "22", "3", 1, false, true},
        {"gpio_sms3", "3,%", "comboBox_front_trigger_gpio3", "8", "1", 0, true},
        {"gpio_ifnc2", "%", "comboBox_gpio2_oper_alg_in", "9", "1"},
        {"gpio_send1", "%", "comboBox_auto_send_status_gpio1", "12", "1"},
        {"gpio_ofnc4", "%", "comboBox_gpio4_oper_alg_out", "13", "1"},
        {"gpio_vcc4", "%", "comboBox_vcc_gpio4", "5", "1"},
        {"port_set0", "%,1,0,0,0", "comboBox_baud_rate_485", "20", "12", 0, false, true},
        {"port_set1", "5,1,0,0,%", "comboBox_flow_232", "4", "1", 0, true},
        {"err_sms", "%,30", "comboBox_phone_disconnect_interval_send_sms", "17", "3", 1, false, true},
        {"srv_ipsms", "%", "comboBox_phone_group_server", "16", "3"},
        {"sim_gpio", "%", "comboBox_change_sim_on_gpio", "6", "2"},
        {"wdt_call", "%", "comboBox_phone_group_reboot", "20", "3"},
        {"wait_callup1", "%", "comboBox_wait_off_call_1", "15", "3", 1, false, true},
        {"wait_calldn0", "%", "comboBox_wait_on_call_server", "30", "3", 1, false, true},
        {"wait_gpio_cnt3", "2,1,0,%,0,0", "comboBox_wait_gpio2_passive_3", "9", "2", 0, true},
        {"csd_intf", "%", nullptr, "7", "1"},
        // The server's interface travels only to and from the modem.
        {"srv_intf0", "%", nullptr, "9", "1", 0, false, false, false},
    };
    return all;
}

// The interface lists: the one the page shows.
QComboBox *shown_list(MainWindow &w, const QString &key)
{
    const bool parallel = w.ui->checkBox_parallel_mode->isChecked();
    if (key == QLatin1String("csd_intf"))
        return parallel ? w.ui->comboBox_csd_interface_2 : w.ui->comboBox_csd_interface;
    return parallel ? w.ui->comboBox_server_interface_all_2 : w.ui->comboBox_server_interface_all;
}

QComboBox *case_list(MainWindow &w, const list_case &c)
{
    return c.list ? w.findChild<QComboBox *>(QLatin1String(c.list)) : shown_list(w, QLatin1String(c.key));
}

// The value item `index` of the case's list stands for.
QString item_value(MainWindow &w, const list_case &c, int index)
{
    if (!c.list && w.ui->checkBox_parallel_mode->isChecked())
        return QString::number(parallel_list_interface(index));
    return QString::number(index + c.offset);
}

// What a value may look like when it goes out: as many fields as the shape
// has, each of decimal digits. Empty when it does; else what is wrong.
QString malformed(const list_case &c, const QString &value)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QStringList fields = value.split(QLatin1Char(','));
    if (fields.size() != QString::fromLatin1(c.shape).split(QLatin1Char(',')).size())
        return QStringLiteral("%1 fields").arg(fields.size());
    for (const QString &f : fields)
        if (!digits.match(f).hasMatch())
            return QStringLiteral("field \"%1\"").arg(f);
    return QString();
}

// The odd values of the table, for each key the field to put in its place;
// null where the kind cannot stand in that field (a comma ends a field that
// runs to the first comma, and one character cannot hold "1,2").
enum class odd_kind { missing, empty, comma, blank, letter };

QString odd_field(const list_case &c, odd_kind kind)
{
    switch (kind) {
    case odd_kind::missing:
    case odd_kind::empty:
        return QString(QLatin1String(""));
    case odd_kind::comma:
        return c.one_character || c.to_comma ? QString() : QStringLiteral("1,2");
    case odd_kind::blank:
        return QStringLiteral("1 2");
    case odd_kind::letter:
        return c.one_character ? QStringLiteral("x") : QStringLiteral("4a");
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(odd_kind)

class tst_kept_list_values : public QObject
{
    Q_OBJECT

    // The keys whose list shows an item, or whose value sent or saved is
    // not the one given; one line each. All keys go through one window at
    // once: each stands in a list of its own.
    static QStringList not_kept(section_rig &rig, bool files_only, const char *when)
    {
        QStringList out;
        const QMap<QString, QString> saved = section_rig::records(rig.save());
        const bool online = rig.sim->plugged() && rig.w->logged_in;
        const QMap<QString, QString> sent = online ? rig.write() : QMap<QString, QString>();
        for (const list_case &c : cases()) {
            if (files_only && !c.in_files)
                continue;
            const QString key = QLatin1String(c.key);
            const QString value = c.value(QLatin1String(c.kept));
            QComboBox *list = case_list(*rig.w, c);
            if (!list || list->currentIndex() != -1)
                out << QStringLiteral("%1 %2: %3 shows item %4")
                           .arg(when, key, list ? list->objectName() : QStringLiteral("no list"))
                           .arg(list ? list->currentIndex() : 0);
            if (c.in_files && saved.value(key) != value)
                out << QStringLiteral("%1 %2: saved as \"%3\"").arg(when, key, saved.value(key));
            if (online && sent.value(key) != value)
                out << QStringLiteral("%1 %2: sent as \"%3\"").arg(when, key, sent.value(key));
        }
        return out;
    }

    static void switch_language_twice(section_rig &rig)
    {
        const QString start = rig.w->language;
        rig.w->on_pushButton_change_language_clicked();
        QVERIFY(rig.w->language != start);
        rig.w->on_pushButton_change_language_clicked();
        QCOMPARE(rig.w->language, start);
    }

    // Every case's key with the field given (a null field: the base value).
    static QStringList file_records(const std::function<QString(const list_case &)> &field)
    {
        QStringList records{QStringLiteral("at$port_mode=1")};
        for (const list_case &c : cases()) {
            if (!c.in_files)
                continue;
            const QString f = field(c);
            if (!f.isNull())
                records << QStringLiteral("at$%1=%2").arg(QLatin1String(c.key), f.isEmpty() ? f : c.value(f));
        }
        return records;
    }

    static void set_sim_values(section_rig &rig, const std::function<QString(const list_case &)> &field)
    {
        rig.sim->set_value("port_mode", "1");
        for (const list_case &c : cases()) {
            const QString f = field(c);
            rig.sim->set_value(c.key, (f.isEmpty() ? f : c.value(f)).toLatin1());
        }
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void from_the_modem()
    {
        section_rig rig;
        add_catalogues(rig);
        QVERIFY(rig.connect());
        for (const list_case &c : cases())
            rig.sim->set_value(c.key, c.value(QLatin1String(c.kept)).toLatin1());
        QVERIFY(rig.read());
        const QString log = rig.w->ui->textEdit_logs->toPlainText();
        for (const list_case &c : cases())
            QVERIFY2(log.contains(QStringLiteral("Value of at$%1 ").arg(QLatin1String(c.key))), c.key);

        QStringList wrong = not_kept(rig, false, "after the read");
        // The write put each back unchanged.
        for (const list_case &c : cases())
            if (rig.sim->value(c.key) != c.value(QLatin1String(c.kept)).toLatin1())
                wrong << QStringLiteral("the modem holds %1=%2").arg(QLatin1String(c.key),
                                                                    QString::fromLatin1(rig.sim->value(c.key)));
        switch_language_twice(rig);
        wrong += not_kept(rig, false, "after a language switch");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        // Once an item is chosen, that item's own value is what goes out.
        QMap<QString, QString> expected;
        for (const list_case &c : cases()) {
            QComboBox *list = case_list(*rig.w, c);
            int pick = list->count() - 1;
            while (pick > 0 && !list_item_selectable(list, pick))
                --pick;
            list->setCurrentIndex(pick);
            expected.insert(QLatin1String(c.key), c.value(item_value(*rig.w, c, pick)));
        }
        const QMap<QString, QString> sent = rig.write();
        for (const list_case &c : cases())
            QCOMPARE(sent.value(QLatin1String(c.key)), expected.value(QLatin1String(c.key)));
    }

    void from_a_file()
    {
        section_rig rig;
        add_catalogues(rig);
        rig.offline();
        QVERIFY(rig.write_file(section_rig::framed_file(
            file_records([](const list_case &c) { return QString::fromLatin1(c.kept); }))));
        QVERIFY(rig.open());

        QStringList wrong = not_kept(rig, true, "after the file");
        switch_language_twice(rig);
        wrong += not_kept(rig, true, "after a language switch");
        // A file saved and opened again keeps them too.
        QVERIFY(rig.open());
        wrong += not_kept(rig, true, "after the saved file");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // A file without the CSD records: the write leaves the three keys out,
    // so the modem keeps its CSD settings, and its message says so beside
    // the success; a file saved again holds none of them either.
    void missing_records_are_left_out_and_said()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        rig.w->ui->comboBox_operator_sim1->setCurrentIndex(1);  // no operator question
        QVERIFY(rig.read());
        QStringList records;
        for (const auto &kv : section_rig::record_sequence(rig.save()))
            if (!kv.first.startsWith(QLatin1String("csd_")))
                records << QStringLiteral("at$%1=%2").arg(kv.first, kv.second);
        QVERIFY(rig.write_file(section_rig::framed_file(records)));
        QVERIFY(rig.open());
        const QByteArray csd_before = rig.sim->value("csd_set");
        rig.sim->clear_transcript();
        QCOMPARE(rig.write_by_button(), QStringLiteral("Settings were successfully written\nNot sent, no item chosen:\n"
                                       "at$csd_set\nat$csd_ptcl\nat$csd_intf"));
        const QStringList sent = received(*rig.sim);
        for (const char *key : {"at$csd_set", "at$csd_ptcl", "at$csd_intf"})
            QVERIFY2(!sent.join('\n').contains(QLatin1String(key)), key);
        QCOMPARE(rig.sim->value("csd_set"), csd_before);
        const QMap<QString, QString> saved = section_rig::records(rig.save());
        for (const char *key : {"csd_set", "csd_ptcl", "csd_intf"})
            QVERIFY2(!saved.contains(QLatin1String(key)), key);
    }

    // Values that are no number, or no value at all, through the modem and
    // through a file, every list key at once. The form first stands on an
    // item of each list (the base value); then:
    // - no value (an empty answer, a missing or empty record): the list
    //   shows no item and the key is neither sent nor saved;
    // - a comma, a blank or a letter: not applied, so the base value is
    //   sent and saved as before;
    // - a modem answering "OK" without the key's tagged line: no field
    //   changes, and the read names the query among its failed commands.
    void odd_values_send_nothing_new_data()
    {
        QTest::addColumn<bool>("modem");
        QTest::addColumn<odd_kind>("kind");
        const std::pair<const char *, odd_kind> kinds[]{{"missing", odd_kind::missing},
                                                       {"empty", odd_kind::empty},
                                                       {"comma", odd_kind::comma},
                                                       {"blank", odd_kind::blank},
                                                       {"letter", odd_kind::letter}};
        for (const bool modem : {true, false})
            for (const auto &k : kinds)
                QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(modem ? "modem" : "file", k.first)))
                    << modem << k.second;
    }

    void odd_values_send_nothing_new()
    {
        QFETCH(bool, modem);
        QFETCH(odd_kind, kind);
        section_rig rig;
        QVERIFY(rig.connect());
        const auto base = [](const list_case &c) { return QString::fromLatin1(c.base); };
        // Each key's field in this row; null: the key keeps its base value.
        const auto odd = [kind](const list_case &c) { return odd_field(c, kind); };

        batch_result read;
        if (modem) {
            set_sim_values(rig, base);
            QVERIFY(rig.read());
            if (kind == odd_kind::missing) {
                for (const list_case &c : cases())
                    rig.sim->options().faults.insert(c.key, kvl_fault::untagged);
            } else {
                set_sim_values(rig, [&](const list_case &c) {
                    const QString f = odd(c);
                    return f.isNull() ? base(c) : f;
                });
            }
            read = rig.w->read_settings_from_modem();
            rig.sim->options().faults.clear();
        } else {
            QVERIFY(rig.write_file(section_rig::framed_file(file_records(base))));
            QVERIFY(rig.open());
            QVERIFY(rig.write_file(section_rig::framed_file(file_records([&](const list_case &c) {
                                       const QString f = odd(c);
                                       if (kind == odd_kind::missing)
                                           return QString();  // no record
                                       return f.isNull() ? base(c) : f;
                                   })),
                                   QStringLiteral("odd.kvl2")));
            QVERIFY(rig.open(QStringLiteral("odd.kvl2")));
        }
        const QMap<QString, QString> sent = rig.write();
        const QMap<QString, QString> saved = section_rig::records(rig.save());
        const QString log = rig.w->ui->textEdit_logs->toPlainText();

        QStringList wrong;
        for (const list_case &c : cases()) {
            const QString key = QLatin1String(c.key);
            const bool in_file = c.in_files;
            if (!modem && !in_file)
                continue;
            const QString field = odd(c);
            const bool no_value = kind == odd_kind::empty || (kind == odd_kind::missing && !modem);
            // What went out has the key's shape, whatever came in.
            if (sent.contains(key) && !malformed(c, sent.value(key)).isEmpty())
                wrong << QStringLiteral("%1 sent as \"%2\": %3").arg(key, sent.value(key), malformed(c, sent.value(key)));
            if (in_file && saved.contains(key) && !malformed(c, saved.value(key)).isEmpty())
                wrong << QStringLiteral("%1 saved as \"%2\": %3")
                             .arg(key, saved.value(key), malformed(c, saved.value(key)));
            if (no_value) {
                if (sent.contains(key))
                    wrong << QStringLiteral("%1 sent as \"%2\", no value came").arg(key, sent.value(key));
                if (in_file && saved.contains(key))
                    wrong << QStringLiteral("%1 saved as \"%2\", no value came").arg(key, saved.value(key));
                if (!log.contains(QStringLiteral("at$%1 not sent").arg(key)))
                    wrong << key + QStringLiteral(": left out without a log line");
                if (case_list(*rig.w, c)->currentIndex() != -1)
                    wrong << key + QStringLiteral(": the list shows an item");
                continue;
            }
            // Nothing new: the base value goes out as before.
            const QString before = c.value(QString::fromLatin1(c.base));
            if (sent.value(key) != before)
                wrong << QStringLiteral("%1 sent as \"%2\", not \"%3\"").arg(key, sent.value(key), before);
            if (in_file && saved.value(key) != before)
                wrong << QStringLiteral("%1 saved as \"%2\", not \"%3\"").arg(key, saved.value(key), before);
            if (kind == odd_kind::missing) {
                if (!read.failed_commands.contains(QStringLiteral("at$%1?").arg(key)))
                    wrong << key + QStringLiteral(": the read does not name the answer without a value");
            } else if (!field.isNull() && !log.contains(QStringLiteral("Value of at$%1 ").arg(key))) {
                wrong << key + QStringLiteral(": not applied without a log line");
            }
        }
        if (modem && kind == odd_kind::missing)
            QVERIFY(!read.ok());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_MAIN(tst_kept_list_values)
#include "tst_kept_list_values.moc"
