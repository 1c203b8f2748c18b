// The client connections and the server section through settings files:
// the records, the appliers' odd values and the server-mode count.
#include "connections_fixture.h"
#include "section_rig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

using m = connection_mode;

// Each test goes through real settings files via section_rig. Round trips use fill, save and open;
// rows built by hand use write_file with framed_file and then open.
class tst_connections_files : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void round_trip_through_a_file()
    {
        section_rig rig;
        rig.offline();
        fill(*rig.w);
        const QString text = rig.save();
        // Each record is a four-digit length, then the command and its value, then %%%OK^^^. The
        // length counts only the command and value: at$clnt_ipp1=srv1.example.com,7001 has 34
        // characters, hence 0034.
        QVERIFY(text.contains("0034at$clnt_ipp1=srv1.example.com,7001%%%OK^^^0026at$clnt_rsv1=10.0.0.2,7002%%%OK^^^"
                              "0020at$clnt_set1=1,1,1,1%%%OK^^^0016at$clnt_prtcl1=2%%%OK^^^"));
        // a file keeps the encapsulation switch under "Without protocol"
        QVERIFY(text.contains("0020at$clnt_set5=1,0,1,1%%%OK^^^"));
        QVERIFY(text.contains("0018at$clnt_ipp5=,5000%%%OK^^^"));
        QVERIFY(text.contains("0016at$srv_port=6123%%%OK^^^0014at$srv_ipsms=7%%%OK^^^0014at$srv_rccnt=2%%%OK^^^"));
        // the access settings and the common interface stay out of files
        for (const char *k : {"srv_ident", "srv_intf", "srv_rcip", "srv_rcpwd"})
            QVERIFY2(!text.contains(k), k);
        const auto records = section_rig::record_sequence(text);
        const int first = section_rig::keys_of(records).indexOf("clnt_ipp1");
        // The server keys come 20 records after clnt_ipp1, right after the client records: five
        // connections with four keys each.
        QCOMPARE(section_rig::keys_of(records).mid(first + 20, 3), (QStringList{"srv_port", "srv_ipsms", "srv_rccnt"}));

        rig.offline();
        // Connection 4 is set to server before opening, so the states css-c show the file
        // overriding it. Each letter is one connection: c is client, s is server, - is off.
        set_connection(*rig.w, 4, m::server);
        QVERIFY(rig.open());
        MainWindow &w = *rig.w;
        QCOMPARE(connection_states(w), QString("css-c"));
        QCOMPARE(w.enabled_connections, 2);
        compare_clients(w, {{"srv1.example.com", 7001, "10.0.0.2", 7002, true, 1, 2, true},
                            {"two.example", 2002, "r2.example", 2003, true, 0, 1, true},
                            {"three.example", 3003, "", 0, false, 0, 1, false},
                            {"h4", 4, "r4", 44, false, 1, 1, false},
                            {"", 5000, "r5.example", 5005, true, 0, 0, true}});
        // Connection 5's protocol is 0, so its encapsulation stays checked as the file says but
        // cannot be pressed.
        QVERIFY(client_dialog(w, 5).ui->pushButton_client_encapsulation->isChecked());
        QVERIFY(!client_dialog(w, 5).ui->pushButton_client_encapsulation->isEnabled());
        QCOMPARE(w.ui->spinBox_server_port->value(), 6123);
        // Index 7 comes from the srv_ipsms=7 record written above.
        QCOMPARE(w.ui->comboBox_phone_group_server->currentIndex(), 7);
    }

    // A saved file is copied as default_settings.kvl2, then the access values and the common
    // interface are set by hand. Neither opening the file nor the default-settings button may
    // change them.
    void a_file_leaves_the_access_settings()
    {
        section_rig rig;
        rig.offline();
        fill(*rig.w);
        QVERIFY(!rig.save().isEmpty());
        QVERIFY(QFile::copy(rig.file_path(), rig.file_path("config/default_settings.kvl2")));

        rig.offline();
        MainWindow &w = *rig.w;
        access_settings &a = access_dialog(w);
        a.identifier_index = 2;
        a.interface_index = {1, 1, 0, 1, 0};
        a.password_enabled = {true, true, false, false, false};
        a.password = {"one", "two", "", "", ""};
        a.ip_enabled = {false, true, false, false, false};
        a.ip_address = {"", "5.5.5.5", "", "", ""};
        a.restore_values();
        w.update_access_button();
        w.ui->comboBox_server_interface_all->setCurrentIndex(2);
        const auto check_unchanged = [&] {
            QCOMPARE(a.identifier_index, 2);
            QCOMPARE(a.interface_index, (std::array<list_choice, 5>{1, 1, 0, 1, 0}));
            QCOMPARE(a.password_enabled, (std::array<bool, 5>{true, true, false, false, false}));
            QCOMPARE(a.password[1], QString("two"));
            QCOMPARE(a.ip_enabled, (std::array<bool, 5>{false, true, false, false, false}));
            QCOMPARE(a.ip_address[1], QString("5.5.5.5"));
            QCOMPARE(w.ui->comboBox_server_interface_all->currentIndex(), 2);
            QVERIFY(!common_interface_free(w));
            QCOMPARE(a.ui->lineEdit_password_identifier_2->text(), QString("two"));
        };
        QVERIFY(rig.open());
        check_unchanged();
        // the count still comes from the file
        QCOMPARE(w.ui->lineEdit_server_clients_enabled->text(), QString("2"));

        // Connection 2 is switched off first, so the default-settings button visibly brings back
        // the states css-c while the access store stays as it was.
        set_connection(w, 2, m::off);
        w.on_pushButton_default_settings_clicked();
        // The rig collects the prompts the window shows, so the message text can be checked
        // without a person answering it.
        QVERIFY(rig.prompts.contains("Default settings: The default settings are set"));
        check_unchanged();
        QCOMPARE(connection_states(w), QString("css-c"));
    }

    void client_appliers_odd_values_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("state");  // connection 1
        QTest::addColumn<QString>("values"); // its dialog, as shown()
        QTest::addColumn<QString>("note");   // a log line that must appear
        // A missing mode or protocol record is nothing known: the dialog
        // keeps no interface or protocol, and the key is not sent or saved;
        // the connection, a server before, keeps its state.
        QTest::newRow("1,0,1,0") << QStringList{"at$clnt_set1=1,0,1,0"} << "c" << ":0 :0 res=1 if=0 prot=none enc=0" << "";
        QTest::newRow("1 alone") << QStringList{"at$clnt_set1=1"} << "c" << ":0 :0 res=0 if=0 prot=none enc=0" << "";
        // A first field of 0 leaves the connection off, yet the interface, reserve and
        // encapsulation fields still reach the dialog.
        QTest::newRow("0,1,1,1") << QStringList{"at$clnt_set1=0,1,1,1"} << "-" << ":0 :0 res=1 if=1 prot=none enc=1" << "";
        QTest::newRow("no records") << QStringList{} << "s" << ":0 :0 res=0 if=none prot=none enc=0" << "";
        QTest::newRow("address without comma")
            << QStringList{"at$clnt_ipp1=host.example", "at$clnt_prtcl1=2"} << "s"
            << "host.example:0 :0 res=0 if=none prot=2 enc=0" << "";
        QTest::newRow("address ending in comma") << QStringList{"at$clnt_rsv1=10.0.0.9,"} << "s"
                                                 << ":0 10.0.0.9:0 res=0 if=none prot=none enc=0" << "";
        // An address that is no value of the key changes nothing of it.
        QTest::newRow("a comma in the host") << QStringList{"at$clnt_ipp1=a,b,80"} << "s"
                                             << "keep.example:1234 :0 res=0 if=none prot=none enc=0"
                                             << "Value of at$clnt_ipp1 \"a,b,80\" has more than 2 fields, not applied";
        QTest::newRow("port no number") << QStringList{"at$clnt_ipp1=h,x"} << "s"
                                        << "keep.example:1234 :0 res=0 if=none prot=none enc=0"
                                        << "Value of at$clnt_ipp1 \"h,x\" is not a value of this key, not applied";
        // Only the out-of-range port is clamped and applied. This note quotes the port alone,
        // while the refusals quote the whole value.
        QTest::newRow("port above range") << QStringList{"at$clnt_ipp1=h,70000"} << "s"
                                          << "h:65535 :0 res=0 if=none prot=none enc=0"
                                          << "Value of at$clnt_ipp1 \"70000\" is out of range, set to 65535";
        QTest::newRow("host with a blank") << QStringList{"at$clnt_ipp1=bad host,80"} << "s"
                                           << "keep.example:1234 :0 res=0 if=none prot=none enc=0"
                                           << "Value of at$clnt_ipp1 \"bad host,80\" holds a host";
        // A longer host would make a record no settings file can hold.
        QTest::newRow("host longer than its field")
            << QStringList{"at$clnt_ipp1=" + QString(300, 'h') + ",80"} << "s"
            << QString(255, 'h') + ":80 :0 res=0 if=none prot=none enc=0" << "is longer than 255 characters, cut";
        QTest::newRow("protocol no number") << QStringList{"at$clnt_prtcl1=x"} << "s"
                                            << ":0 :0 res=0 if=none prot=0 enc=0"
                                            << "Value of at$clnt_prtcl1 \"x\" is not a number, not applied";
        // A protocol number off the list is stored as it is, which is why prot=9 shows.
        QTest::newRow("protocol off the list") << QStringList{"at$clnt_prtcl1=9"} << "s"
                                               << ":0 :0 res=0 if=none prot=9 enc=0" << "is not in the list, kept as it is";
    }
    void client_appliers_odd_values()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, state);
        QFETCH(QString, values);
        QFETCH(QString, note);
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        // connection 1 was a server: a file clicks it to its own state
        set_connection(w, 1, m::server);
        // The known main address keep.example:1234 lets the rows whose address is refused show
        // that nothing changed.
        put(client_dialog(w, 1), {"keep.example", 1234, "", 0, false, 0, 0, false});
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        QVERIFY(rig.open());
        QCOMPARE(connection_states(w).left(1), state);
        QCOMPARE(shown(taken(client_dialog(w, 1))), values);
        // Whatever the row, enabled_connections must match a fresh count of the switches after the
        // file is opened.
        QCOMPARE(w.enabled_connections, recount(w));
        if (!note.isEmpty())
            QVERIFY2(w.ui->textEdit_logs->toPlainText().contains(note), qPrintable(w.ui->textEdit_logs->toPlainText()));
        // the dialog's widgets show the store
        const client_settings &d = client_dialog(w, 1);
        QCOMPARE(d.ui->lineEdit_client_main_ip->text(), d.main_host);
        QCOMPARE(d.ui->pushButton_client_on_off_res_address->isChecked(), d.reserve_enabled);
        QCOMPARE(d.ui->lineEdit_client_reserve_ip->isEnabled(), d.reserve_enabled);
    }

    void server_applier_places_the_servers_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("refused");
        const QString client = "=1,0,0,0";
        // With clients 1 and 3 and a count of 2, the servers land on 2 and 4, the first two of the
        // free connections 2, 4 and 5.
        QTest::newRow("two servers, clients 1 and 3")
            << QStringList{"at$clnt_set1" + client, "at$clnt_set3" + client, "at$srv_rccnt=2"} << "cscs-" << false;
        // Three servers need three free connections, but clients 1, 2 and 5 leave only 3 and 4.
        // The count is refused: connection 3 stays off and connection 4, already a server, stays.
        QTest::newRow("three servers, three clients")
            << QStringList{"at$clnt_set1" + client, "at$clnt_set2" + client, "at$clnt_set5" + client,
                           "at$srv_rccnt=3"}
            << "cc-sc" << true;
        QTest::newRow("two servers, three clients")
            << QStringList{"at$clnt_set1" + client, "at$clnt_set2" + client, "at$clnt_set5" + client,
                           "at$srv_rccnt=2"}
            << "ccssc" << false;
        QTest::newRow("five servers") << QStringList{"at$srv_rccnt=5"} << "sssss" << false;
        // Connection 4 serves, and no mode record says otherwise: it counts,
        // so a count below one or above the free connections changes none.
        QTest::newRow("none") << QStringList{"at$srv_rccnt=0"} << "---s-" << true;
        QTest::newRow("no number") << QStringList{"at$srv_rccnt=x"} << "---s-" << true;
        QTest::newRow("no record") << QStringList{} << "---s-" << true;
        QTest::newRow("six") << QStringList{"at$srv_rccnt=6"} << "---s-" << true;
        const QStringList modes_off{"at$clnt_set1=0,0,0,0", "at$clnt_set2=0,0,0,0", "at$clnt_set3=0,0,0,0",
                                    "at$clnt_set4=0,0,0,0", "at$clnt_set5=0,0,0,0"};
        QTest::newRow("none, every mode off") << modes_off + QStringList{"at$srv_rccnt=0"} << "-----" << false;
        // Connection 4 is free and on: a count that does not fit leaves it on.
        QTest::newRow("six, every mode off") << modes_off + QStringList{"at$srv_rccnt=6"} << "---s-" << true;
    }
    void server_applier_places_the_servers()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, states);
        QFETCH(bool, refused);
        section_rig rig;
        rig.offline();
        set_connection(*rig.w, 4, m::server);
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        // A refused count prints this debug message. ignoreMessage keeps it out of the output and
        // fails the row if it never appears.
        if (refused)
            QTest::ignoreMessage(QtDebugMsg, "server > 5 - clients");
        QVERIFY(rig.open());
        MainWindow &w = *rig.w;
        QCOMPARE(connection_states(w), states);
        QCOMPARE(w.enabled_connections, recount(w));
        QCOMPARE(w.ui->lineEdit_server_clients_enabled->text(), QString::number(recount(w)));
        // The access button is enabled exactly when at least one connection counts as a server.
        QCOMPARE(w.ui->pushButton_access_settigns->isEnabled(), recount(w) > 0);
        // at$srv_rccnt appears in the log only for a refused count.
        QCOMPARE(w.ui->textEdit_logs->toPlainText().contains("at$srv_rccnt"), refused);
    }

    void the_count_always_equals_the_switches()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        // A fixed seed makes the 300 steps the same on every run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        const QStringList files[] = {
            {"at$clnt_set2=1,0,0,0", "at$srv_rccnt=3"},
            {"at$clnt_set1=1", "at$clnt_set4=1", "at$srv_rccnt=1"},
            {"at$srv_rccnt=5"},
            {},
        };
        for (int step = 0; step < 300; ++step) {
            const int n = random.bounded(5);
            // Of the ten outcomes, three each go to the on/off switch, the server button and the
            // client button of a random connection. The last one opens one of the four files.
            switch (random.bounded(10)) {
            case 0:
            case 1:
            case 2:
                w.ui->checkBox_connections_connection[n]->click();
                break;
            case 3:
            case 4:
            case 5:
                w.ui->pushButton_enable_server[n]->click();
                break;
            case 6:
            case 7:
            case 8:
                w.ui->pushButton_enable_client[n]->click();
                break;
            default: {
                const QStringList &file = files[random.bounded(4)];
                QVERIFY(rig.write_file(section_rig::framed_file(file)));
                QVERIFY(rig.open());
                break;
            }
            }
            // After every step, the stored count, the shown count and recount agree, and each
            // connection has exactly one of its two mode buttons checked.
            QCOMPARE(w.enabled_connections, recount(w));
            QCOMPARE(w.ui->lineEdit_server_clients_enabled->text(), QString::number(recount(w)));
            for (int i = 0; i < 5; ++i)
                QVERIFY(w.ui->pushButton_enable_client[i]->isChecked() != w.ui->pushButton_enable_server[i]->isChecked());
        }
    }
};

QTEST_MAIN(tst_connections_files)
#include "tst_connections_files.moc"
