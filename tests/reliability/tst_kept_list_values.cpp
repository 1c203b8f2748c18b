// A value from the modem or a file that no item of its list offers: the
// list shows no item, and the value goes back unchanged in the write and in
// a saved file, also after a language switch, until an item is chosen.
#include "catalogues.h"
#include "section_rig.h"

#include <QComboBox>
#include <QFileInfo>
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

QComboBox *list_named(MainWindow &w, const QString &name)
{
    return w.findChild<QComboBox *>(name);
}

// A list key, a value no item of `list` offers, and the value its key then
// carries whole (the field stands inside it).
struct list_case
{
    const char *key;
    const char *value;
    const char *list;
    bool in_files = true;
};

const QList<list_case> &cases()
{
    static const QList<list_case> all{
        {"csd_ptcl", "11", "comboBox_csd_protocol_type"},
        {"csd_set", "20", "comboBox_phone_number_csd"},
        {"gpio_set2", "7,0", "comboBox_direction_gpio2"},
        {"gpio_set1", "1,5", "comboBox_pull_up_down_gpio1"},
        {"gpio_sms1", "22,1", "comboBox_phone_number_gpio1"},
        {"gpio_sms3", "3,8", "comboBox_front_trigger_gpio3"},
        {"gpio_ifnc2", "9", "comboBox_gpio2_oper_alg_in"},
        {"gpio_send1", "12", "comboBox_auto_send_status_gpio1"},
        {"gpio_ofnc4", "13", "comboBox_gpio4_oper_alg_out"},
        {"gpio_vcc4", "5", "comboBox_vcc_gpio4"},
        {"port_set0", "20,1,0,0,0", "comboBox_baud_rate_485"},
        {"port_set1", "5,1,0,0,4", "comboBox_flow_232"},
        {"err_sms", "17,30", "comboBox_phone_disconnect_interval_send_sms"},
        {"srv_ipsms", "16", "comboBox_phone_group_server"},
        {"sim_gpio", "6", "comboBox_change_sim_on_gpio"},
        {"wdt_call", "20", "comboBox_phone_group_reboot"},
        {"wait_callup1", "15", "comboBox_wait_off_call_1"},
        {"wait_calldn0", "30", "comboBox_wait_on_call_server"},
        {"wait_gpio_cnt3", "2,1,0,9,0,0", "comboBox_wait_gpio2_passive_3"},
        {"csd_intf", "7", nullptr},
        // The server's interface travels only to and from the modem.
        {"srv_intf0", "9", nullptr, false},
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
    return c.list ? list_named(w, QLatin1String(c.list)) : shown_list(w, QLatin1String(c.key));
}

} // namespace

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
            const QString value = QLatin1String(c.value);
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

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void from_the_modem()
    {
        section_rig rig;
        add_catalogues(rig);
        QVERIFY(rig.connect());
        for (const list_case &c : cases())
            rig.sim->set_value(c.key, c.value);
        QVERIFY(rig.read());
        const QString log = rig.w->ui->textEdit_logs->toPlainText();
        for (const list_case &c : cases())
            QVERIFY2(log.contains(QStringLiteral("Value of at$%1 ").arg(QLatin1String(c.key))), c.key);

        QStringList wrong = not_kept(rig, false, "after the read");
        // The write put each back unchanged.
        for (const list_case &c : cases())
            if (rig.sim->value(c.key) != QByteArray(c.value))
                wrong << QStringLiteral("the modem holds %1=%2").arg(QLatin1String(c.key),
                                                                    QString::fromLatin1(rig.sim->value(c.key)));
        switch_language_twice(rig);
        wrong += not_kept(rig, false, "after a language switch");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        // Once an item is chosen, that item is what goes out.
        for (const list_case &c : cases()) {
            QComboBox *list = case_list(*rig.w, c);
            list->setCurrentIndex(list->count() - 1);
        }
        const QMap<QString, QString> sent = rig.write();
        for (const list_case &c : cases())
            QVERIFY2(sent.value(QLatin1String(c.key)) != QLatin1String(c.value), c.key);
    }

    void from_a_file()
    {
        section_rig rig;
        add_catalogues(rig);
        rig.offline();
        QStringList records;
        for (const list_case &c : cases())
            if (c.in_files)
                records << QStringLiteral("at$%1=%2").arg(QLatin1String(c.key), QLatin1String(c.value));
        QVERIFY(rig.write_file(section_rig::framed_file(records)));
        QVERIFY(rig.open());

        QStringList wrong = not_kept(rig, true, "after the file");
        switch_language_twice(rig);
        wrong += not_kept(rig, true, "after a language switch");
        // A file saved and opened again keeps them too.
        QVERIFY(rig.open());
        wrong += not_kept(rig, true, "after the saved file");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_MAIN(tst_kept_list_values)
#include "tst_kept_list_values.moc"
