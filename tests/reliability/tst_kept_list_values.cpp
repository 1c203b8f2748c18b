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

void add_rows(bool files_only)
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("row");
    for (int i = 0; i < cases().size(); ++i) {
        const list_case &c = cases().at(i);
        if (files_only && !c.in_files)
            continue;
        QTest::newRow(c.key) << QString::fromLatin1(c.key) << QString::fromLatin1(c.value) << i;
    }
}

} // namespace

class tst_kept_list_values : public QObject
{
    Q_OBJECT

    // What the window sends and saves for the key is the value it was
    // given, while the list shows no item.
    static void check_kept(section_rig &rig, const list_case &c, const QString &value, const char *when)
    {
        const QString key = QLatin1String(c.key);
        QComboBox *list = case_list(*rig.w, c);
        QVERIFY(list);
        QVERIFY2(list->currentIndex() == -1, qPrintable(QStringLiteral("%1: %2 shows item %3")
                                                            .arg(when, list->objectName())
                                                            .arg(list->currentIndex())));
        if (c.in_files)
            QCOMPARE(section_rig::records(rig.save()).value(key), value);
        if (rig.sim->plugged() && rig.w->logged_in)
            QCOMPARE(rig.write().value(key), value);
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

    void from_the_modem_data() { add_rows(false); }

    void from_the_modem()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, row);
        const list_case &c = cases().at(row);
        section_rig rig;
        add_catalogues(rig);
        QVERIFY(rig.connect());
        rig.sim->set_value(key.toLatin1(), value.toLatin1());
        QVERIFY(rig.read());
        QVERIFY(rig.w->ui->textEdit_logs->toPlainText().contains(
            QStringLiteral("Value of at$%1 ").arg(key)));

        check_kept(rig, c, value, "after the read");
        if (QTest::currentTestFailed())
            return;
        // The write put it back unchanged.
        QCOMPARE(rig.sim->value(key.toLatin1()), value.toLatin1());
        switch_language_twice(rig);
        check_kept(rig, c, value, "after a language switch");
        if (QTest::currentTestFailed())
            return;

        // Once an item is chosen, that item is what goes out.
        QComboBox *list = case_list(*rig.w, c);
        const int pick = list->count() - 1;
        list->setCurrentIndex(pick);
        QVERIFY(rig.write().value(key) != value);
    }

    void from_a_file_data() { add_rows(true); }

    void from_a_file()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, row);
        const list_case &c = cases().at(row);
        section_rig rig;
        add_catalogues(rig);
        rig.offline();
        QVERIFY(rig.write_file(section_rig::framed_file({QStringLiteral("at$%1=%2").arg(key, value)})));
        QVERIFY(rig.open());

        check_kept(rig, c, value, "after the file");
        if (QTest::currentTestFailed())
            return;
        switch_language_twice(rig);
        check_kept(rig, c, value, "after a language switch");
        if (QTest::currentTestFailed())
            return;
        // A file saved and opened again keeps it too.
        QVERIFY(rig.open());
        check_kept(rig, c, value, "after the saved file");
    }
};

QTEST_MAIN(tst_kept_list_values)
#include "tst_kept_list_values.moc"
