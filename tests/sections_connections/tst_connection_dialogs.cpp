// The connections page's reactions and the client and access dialogs,
// driven as a person would: opened from the page, edited, saved, cancelled,
// closed and escaped.
#include "connections_fixture.h"
#include "section_rig.h"
#include "translucent_window.h"
#include "ui_access_settings.h"
#include "ui_client_settings.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {

using m = connection_mode;

// An item counts as unavailable only when the model gives it no flags at all, so it can be neither
// selected nor enabled, and it is also painted in that exact light grey. An item that fails either
// condition does not count.
bool item_unavailable(QComboBox *list, int item)
{
    return list->model()->flags(list->model()->index(item, 0)) == Qt::NoItemFlags
        && list->itemData(item, Qt::ForegroundRole).value<QColor>() == QColor(207, 207, 207);
}

// These are the four ways a dialog can be left. The data rows store each one as an int and the
// tests cast it back, and only save is expected to keep the edits.
enum class way_out { save, cancel, close_button, escape };

} // namespace

// Each test builds its own section_rig and calls offline() before touching the window, so no test
// starts from another's state. Each _data function feeds the test of the same name, one row at a
// time.
class tst_connection_dialogs : public QObject
{
    Q_OBJECT

private slots:
    // Loads the images resource, which the connection switches' style sheets point to through
    // url(:/...) paths.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    // Checks the page as start-up leaves it. The count is zero, the server widgets are disabled,
    // and all five connections are off. Client mode is preselected but cannot be pressed, and each
    // settings button sits at its rest place (96, 35).
    void start_up_state()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        QCOMPARE(w.ui->lineEdit_server_clients_enabled->text(), QString("0"));
        QCOMPARE(w.enabled_connections, 0);
        // QVERIFY2 prints the objectName on failure, so whichever of the eight server widgets is
        // still enabled is named in the message.
        for (QWidget *server : std::initializer_list<QWidget *>{
                 w.ui->label_server_port, w.ui->spinBox_server_port, w.ui->label_phone_group_server,
                 w.ui->comboBox_phone_group_server, w.ui->label_server_interface_all,
                 w.ui->stackedWidget_interfaces_server, w.ui->label_server_access_settings,
                 w.ui->pushButton_access_settigns})
            QVERIFY2(!server->isEnabled(), qPrintable(server->objectName()));
        // Exactly one of the client and server buttons is checked even while a connection is off.
        // Client is the checked default, and neither button can be pressed until the connection is
        // switched on.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!w.ui->checkBox_connections_connection[i]->isChecked());
            QCOMPARE(w.ui->checkBox_connections_connection[i]->toolTip(), QString("Активировать соединение"));
            QVERIFY(w.ui->pushButton_enable_client[i]->isChecked());
            QVERIFY(!w.ui->pushButton_enable_server[i]->isChecked());
            QVERIFY(!w.ui->pushButton_enable_client[i]->isEnabled());
            QVERIFY(!w.ui->pushButton_settings_client[i]->isEnabled());
            QCOMPARE(w.ui->pushButton_settings_client[i]->pos(), QPoint(96, 35));
        }
        // the window starts in Russian, or in what prog.ini says
        QVERIFY(w.ui->checkBox_connections_connection[0]->styleSheet().contains(
            w.language == "ru" ? "off_connection_ru.png" : "off_connection.png"));
    }

    // Walks connection 3 through on, server, off, on and the mode buttons. The count in
    // lineEdit_server_clients_enabled and enabled_connections must include only connections that
    // are both on and in server mode.
    void server_mode_drives_the_count_and_the_server_widgets()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        auto *ui = w.ui;
        // Switching the connection on counts nothing by itself: it is still in client mode, so the
        // count stays 0.
        ui->checkBox_connections_connection_3->click();
        QVERIFY(ui->pushButton_enable_server_3->isEnabled());
        QCOMPARE(ui->checkBox_connections_connection_3->toolTip(), QString("Деактивировать соединение"));
        QCOMPARE(ui->lineEdit_server_clients_enabled->text(), QString("0"));
        // Choosing server unchecks client and raises the count to 1, and a nonzero count enables
        // the server port and access widgets.
        ui->pushButton_enable_server_3->click();
        QVERIFY(!ui->pushButton_enable_client_3->isChecked());
        QCOMPARE(ui->lineEdit_server_clients_enabled->text(), QString("1"));
        QVERIFY(ui->spinBox_server_port->isEnabled());
        QVERIFY(ui->pushButton_access_settigns->isEnabled());
        // the settings button slides out of its box, the client switch to x 21
        QTRY_COMPARE(ui->pushButton_settings_client_3->pos(), QPoint(132, 35));
        QTRY_COMPARE(ui->pushButton_enable_client_3->pos(), QPoint(21, 28));

        // Switching the connection off keeps server mode checked but disables the button, and the
        // count drops to 0. Switching it on again restores 1 without any mode click.
        ui->checkBox_connections_connection_3->click();
        QCOMPARE(w.enabled_connections, 0);
        QVERIFY(!ui->spinBox_server_port->isEnabled());
        QVERIFY(ui->pushButton_enable_server_3->isChecked());
        QVERIFY(!ui->pushButton_enable_server_3->isEnabled());
        ui->checkBox_connections_connection_3->click();
        QCOMPARE(w.enabled_connections, 1);

        // clicking the active mode again keeps it and runs no comparison
        rig.take_snapshot();
        // This is checked by hand after the snapshot. If it is still checked after the repeated
        // click, no comparison with the snapshot ran.
        ui->pushButton_write_settings->setChecked(true);
        ui->pushButton_enable_server_3->click();
        QVERIFY(ui->pushButton_enable_server_3->isChecked());
        QCOMPARE(w.enabled_connections, 1);
        QVERIFY(ui->pushButton_write_settings->isChecked());

        // Back in client mode the count falls to 0, and both buttons slide back to their rest
        // places.
        ui->pushButton_enable_client_3->click();
        QCOMPARE(w.enabled_connections, 0);
        QTRY_COMPARE(ui->pushButton_settings_client_3->pos(), QPoint(96, 35));
        QTRY_COMPARE(ui->pushButton_enable_client_3->pos(), QPoint(8, 28));
        // back and forth at once: the last slide wins
        ui->pushButton_enable_server_3->click();
        ui->pushButton_enable_client_3->click();
        QTRY_COMPARE(ui->pushButton_settings_client_3->pos(), QPoint(96, 35));
        // The extra 250 ms checks that the button stays put, so no slide started by the first
        // click finishes later and moves it out again.
        QTest::qWait(250);
        QCOMPARE(ui->pushButton_settings_client_3->pos(), QPoint(96, 35));

        // Setting all five connections to server mode brings the count to its highest value, 5.
        for (int n = 1; n <= 5; ++n)
            set_connection(w, n, m::server);
        QCOMPARE(ui->lineEdit_server_clients_enabled->text(), QString("5"));
    }

    // Only the exact lowercase codes ru and en pick pictures. Any other code, including EN in
    // capitals, must leave every style sheet empty.
    void connection_switches_follow_the_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("off_picture");
        QTest::newRow("ru") << "ru" << "off_connection_ru.png";
        QTest::newRow("en") << "en" << "off_connection.png";
        QTest::newRow("other") << "de" << "";
        QTest::newRow("case matters") << "EN" << "";
    }
    void connection_switches_follow_the_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, off_picture);
        section_rig rig;
        rig.offline();
        rig.w->language = language;
        // The language is set directly and style_connection_buttons is called by hand, so the
        // styling is tested without a full language switch.
        rig.w->style_connection_buttons();
        for (QPushButton *b : rig.w->ui->checkBox_connections_connection) {
            const QString sheet = b->styleSheet();
            if (off_picture.isEmpty()) {
                QVERIFY(sheet.isEmpty());
            } else {
                // Both pictures are checked. With ru the on picture is on_connection_ru.png, and
                // with en it is on_connection.png.
                QVERIFY(sheet.contains("url(:/debug/image/debug/images/" + off_picture + ")"));
                QVERIFY(sheet.contains(QString("on_connection%1.png").arg(language == "ru" ? "_ru" : "")));
            }
        }
    }

    // Opens a client dialog that was never filled, through its button on the page. While the
    // dialog is shown, checks its place, headline, default values and which list items are
    // available.
    void a_fresh_client_dialog()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        // start-up leaves parallel mode on
        QVERIFY(w.ui->checkBox_parallel_mode->isChecked());
        // Parallel mode is turned off so the dialog shows its single-interface page, index 0.
        w.ui->checkBox_parallel_mode->setChecked(false);
        set_connection(w, 2, m::client);
        // The lambda's checks run while the dialog is shown, as the visible overlay confirms.
        // After run_dialog returns, the overlay must be gone.
        run_dialog<client_settings>(w.ui->pushButton_settings_client_2, [&w](client_settings &d) {
            // The button must open the same object that client_dialog returns for connection 2,
            // not a new one.
            QCOMPARE(&d, &client_dialog(w, 2));
            // The dialog opens at a fixed offset from the main window: a window at (100, 50) puts
            // it at (350, 190).
            QCOMPARE(d.pos(), w.pos() + QPoint(250, 140));
            QVERIFY(w.overlay->isVisible());
            QCOMPARE(d.ui->label_headline_client_settings->text(), QString("Client 2"));
            QVERIFY(d.ui->lineEdit_client_main_ip->text().isEmpty());
            QCOMPARE(d.ui->spinBox_client_main_port->value(), 5000);
            QCOMPARE(d.ui->spinBox_client_reserve_port->value(), 65535);
            QVERIFY(d.ui->pushButton_client_on_off_res_address->isChecked());
            QVERIFY(d.ui->lineEdit_client_reserve_ip->isEnabled());
            QCOMPARE(d.ui->stackedWidget_interfaces_client->currentIndex(), 0);
            QCOMPARE(d.ui->comboBox_client_interface->currentText(), QString("RS485"));
            QCOMPARE(d.ui->comboBox_client_protocol->currentText(), QString("Zelvo protocol"));
            QVERIFY(d.ui->pushButton_client_encapsulation->isChecked());
            QVERIFY(d.ui->pushButton_client_encapsulation->isEnabled());
            // In the single-interface list, item 2 is greyed and unselectable while item 1 stays
            // available.
            QVERIFY(item_unavailable(d.ui->comboBox_client_interface, 2));
            QVERIFY(!item_unavailable(d.ui->comboBox_client_interface, 1));
        });
        QVERIFY(!w.overlay->isVisible());
    }

    void client_dialog_ways_out_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("kept");
        QTest::newRow("SAVE") << int(way_out::save) << true;
        QTest::newRow("CANCEL") << int(way_out::cancel) << false;
        QTest::newRow("close button") << int(way_out::close_button) << false;
        QTest::newRow("Escape") << int(way_out::escape) << false;
    }
    // Fills connection 4's dialog with known values and edits each kind of field. It then leaves
    // the dialog by one of the four ways. Afterwards the store, the widgets and the changed mark
    // must agree: only SAVE keeps the edits, and every other way brings back the earlier values.
    void client_dialog_ways_out()
    {
        QFETCH(int, way);
        QFETCH(bool, kept);
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        w.ui->checkBox_parallel_mode->setChecked(false);
        set_connection(w, 4, m::client);
        // put takes, in order, the main host and port, the reserve host and port, the reserve
        // switch, the interface, the protocol and the encapsulation. The expected rows below use
        // the same order.
        put(client_dialog(w, 4), {"before.example", 1000, "r.example", 2000, true, 1, 2, true});
        // The snapshot is taken after put, so store and snapshot match and the mark starts clear.
        rig.take_snapshot();
        QVERIFY(!rig.marked());
        run_dialog<client_settings>(w.ui->pushButton_settings_client_4, [way](client_settings &d) {
            d.ui->lineEdit_client_main_ip->clear();
            QTest::keyClicks(d.ui->lineEdit_client_main_ip, "after.example");
            d.ui->spinBox_client_main_port->setValue(1001);
            // Clicking the reserve switch turns it off and disables both reserve fields with it.
            d.ui->pushButton_client_on_off_res_address->click();
            QVERIFY(!d.ui->lineEdit_client_reserve_ip->isEnabled());
            QVERIFY(!d.ui->spinBox_client_reserve_port->isEnabled());
            d.ui->comboBox_client_interface->setCurrentIndex(0);
            // Protocol index 0 disables the encapsulation switch and its label. The switch keeps
            // its checked state, as the expected true below shows.
            d.ui->comboBox_client_protocol->setCurrentIndex(0);
            QVERIFY(!d.ui->pushButton_client_encapsulation->isEnabled());
            QVERIFY(!d.ui->label_client_encapsulation->isEnabled());
            // way is cast back from its int. Every branch must leave the dialog hidden, which is
            // checked right after the switch.
            switch (way_out(way)) {
            case way_out::save:
                d.ui->pushButton_save->click();
                break;
            case way_out::cancel:
                d.ui->pushButton_cancel->click();
                break;
            case way_out::close_button:
                d.ui->toolButton_close_access_settings->click();
                break;
            case way_out::escape:
                QTest::keyClick(&d, Qt::Key_Escape);
                break;
            }
            QVERIFY(!d.isVisible());
        });
        const client_settings &d = client_dialog(w, 4);
        // With SAVE, the edited main address, reserve off, and interface and protocol 0 are
        // expected. The untouched reserve address and encapsulation stay as they were.
        const client_values expected = kept ? client_values{"after.example", 1001, "r.example", 2000, false, 0, 0, true}
                                            : client_values{"before.example", 1000, "r.example", 2000, true, 1, 2, true};
        // Both sides are compared as shown() strings, so a failing row prints all its fields at
        // once.
        QCOMPARE(shown(taken(d)), shown(expected));
        // the widgets show the store again, enabling included
        QCOMPARE(d.ui->lineEdit_client_main_ip->text(), expected.main_host);
        QCOMPARE(d.ui->spinBox_client_main_port->value(), expected.main_port);
        QCOMPARE(d.ui->lineEdit_client_reserve_ip->isEnabled(), expected.reserve);
        // Encapsulation can be pressed only when the protocol is not 0. It is disabled for the
        // kept values, where protocol is 0, and enabled for the restored ones, where protocol is
        // 2.
        QCOMPARE(d.ui->pushButton_client_encapsulation->isEnabled(), expected.protocol != 0);
        QVERIFY(!w.overlay->isVisible());
        // the mark was renewed when the dialog closed
        QCOMPARE(rig.marked(), kept);
    }

    // With parallel mode on, the dialog shows page 1 and its own interface list. There, item 0 is
    // the combined choice and items 1 and 2 are unavailable.
    void client_dialog_reads_the_parallel_switch()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        set_connection(w, 1, m::client);
        put(client_dialog(w, 1), {"h", 1, "", 0, false, 1, 1, true});
        w.ui->checkBox_parallel_mode->setChecked(true);
        run_dialog<client_settings>(w.ui->pushButton_settings_client_1, [](client_settings &d) {
            QCOMPARE(d.ui->stackedWidget_interfaces_client->currentIndex(), 1);
            QCOMPARE(d.ui->comboBox_client_interface_2->currentText(), QString("RS485+RS232"));
            QVERIFY(item_unavailable(d.ui->comboBox_client_interface_2, 1));
            QVERIFY(item_unavailable(d.ui->comboBox_client_interface_2, 2));
            d.ui->pushButton_save->click();
        });
        // The store held interface 1 from put. Saving from the parallel page writes that list's
        // index 0 over it.
        QCOMPARE(client_dialog(w, 1).interface_index, 0);

        // the switch is read at every restore, not copied at the opening
        client_dialog(w, 1).interface_index = 1;
        w.ui->checkBox_parallel_mode->setChecked(false);
        // restore_values is called by hand after the switch changes. It must pick page 0 and
        // select the stored index 1 in the single-interface list.
        client_dialog(w, 1).restore_values();
        QCOMPARE(client_dialog(w, 1).ui->stackedWidget_interfaces_client->currentIndex(), 0);
        QCOMPARE(client_dialog(w, 1).ui->comboBox_client_interface->currentIndex(), 1);
        // Every other connection's dialog follows the switch at its own restore too, so no dialog
        // keeps a private copy of it.
        for (int n = 2; n <= 5; ++n) {
            w.ui->checkBox_parallel_mode->setChecked(true);
            client_dialog(w, n).restore_values();
            QCOMPARE(client_dialog(w, n).ui->stackedWidget_interfaces_client->currentIndex(), 1);
        }
    }

    // Typed text goes through the host rules. Blanks, commas, semicolons and percent signs are
    // dropped as they are typed, so "a b,c;d%e.f" ends as "abcde.f".
    void client_fields_refuse_what_a_host_cannot_hold()
    {
        section_rig rig;
        rig.offline();
        client_settings &d = client_dialog(*rig.w, 1);
        QTest::keyClicks(d.ui->lineEdit_client_main_ip, "a b,c;d%e.f");
        QCOMPARE(d.ui->lineEdit_client_main_ip->text(), QString("abcde.f"));
        // setText is not stopped by the character rules but is cut to 255 characters, so 300
        // characters leave 255.
        d.ui->lineEdit_client_reserve_ip->setText(QString(300, 'x'));
        QCOMPARE(d.ui->lineEdit_client_reserve_ip->text().size(), 255);
        // The spin box holds the port at its maximum, so 70000 becomes 65535.
        d.ui->spinBox_client_main_port->setValue(70000);
        QCOMPARE(d.ui->spinBox_client_main_port->value(), 65535);
    }

    // retranslate rebuilds the texts. The entered addresses, the selected items, the greyed item
    // and the 30 by 30 item size hint must all survive it.
    void client_dialog_keeps_its_values_over_a_language_switch()
    {
        section_rig rig;
        rig.offline();
        rig.w->ui->checkBox_parallel_mode->setChecked(false);
        client_settings &d = client_dialog(*rig.w, 3);
        put(d, {"keep.example", 1, "res.example", 2, true, 1, 2, false});
        d.retranslate();
        QCOMPARE(d.ui->lineEdit_client_main_ip->text(), QString("keep.example"));
        QCOMPARE(d.ui->lineEdit_client_reserve_ip->text(), QString("res.example"));
        QCOMPARE(d.ui->comboBox_client_interface->currentIndex(), 1);
        QCOMPARE(d.ui->comboBox_client_protocol->currentIndex(), 2);
        QVERIFY(item_unavailable(d.ui->comboBox_client_interface, 2));
        QCOMPARE(d.ui->comboBox_client_protocol->itemData(0, Qt::SizeHintRole).toSize(), QSize(30, 30));
        // set_hint_cursor switches the labels between the what's-this cursor and the plain arrow,
        // in both directions.
        d.set_hint_cursor(true);
        QCOMPARE(d.ui->label_client_protocol->cursor().shape(), Qt::WhatsThisCursor);
        d.set_hint_cursor(false);
        QCOMPARE(d.ui->label_client_protocol->cursor().shape(), Qt::ArrowCursor);
    }

    void client_numbers_outside_the_five()
    {
        section_rig rig;
        rig.offline();
        QSettings snapshot(rig.folder->path("/config/other.ini"), QSettings::IniFormat);
        // Connection numbers run from 1 to 5, so saving under 6 writes no keys at all.
        client_dialog(*rig.w, 1).save_settings(snapshot, 6);
        QVERIFY(snapshot.allKeys().isEmpty());
        // Asking about connection 0 reports no change, even though the file is empty.
        QVERIFY(!client_dialog(*rig.w, 1).settings_changed(snapshot, 0));
        QVERIFY(client_dialog(*rig.w, 1).settings_changed(snapshot, 1));  // no keys yet
    }

    void access_dialog_first_opening()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        for (int n = 1; n <= 3; ++n)
            set_connection(w, n, m::server);
        run_dialog<access_settings>(w.ui->pushButton_access_settigns, [&w](access_settings &a) {
            QCOMPARE(&a, w.access_settings_dialog);
            // The access dialog's offset, (225, 140), differs from the client dialog's (250, 140).
            QCOMPARE(a.pos(), w.pos() + QPoint(225, 140));
            QCOMPARE(a.line_count, 3);
            QCOMPARE(a.ui->stackedWidget_identifier->currentIndex(), 0);
            QVERIFY(a.ui->label_server_interface->isHidden());
            for (int i = 0; i < 5; ++i) {
                QVERIFY(!a.ui->checkBox_enable_ip[i]->isChecked());
                QVERIFY(!a.ui->checkBox_enable_password[i]->isChecked());
                QVERIFY(!a.ui->lineEdit_ip_identifier[i]->isEnabled());
                QVERIFY(!a.ui->comboBox_server_interface[i]->isEnabled());
                QCOMPARE(a.ui->widget_server_interface[i]->isHidden(), i >= 3);
                QCOMPARE(a.ui->checkBox_enable_ip[i]->isHidden(), i >= 3);
            }
        });
    }

    void access_dialog_ways_out_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("kept");
        QTest::newRow("SAVE") << int(way_out::save) << true;
        QTest::newRow("CANCEL") << int(way_out::cancel) << false;
        QTest::newRow("close button") << int(way_out::close_button) << false;
        QTest::newRow("Escape") << int(way_out::escape) << false;
    }
    void access_dialog_ways_out()
    {
        QFETCH(int, way);
        QFETCH(bool, kept);
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        w.ui->checkBox_parallel_mode->setChecked(false);
        set_connection(w, 1, m::server);
        set_connection(w, 2, m::server);
        rig.take_snapshot();
        run_dialog<access_settings>(w.ui->pushButton_access_settigns, [way](access_settings &a) {
            // Identifier index 1 turns to stack page 1, where each line's own interface list
            // shows.
            a.ui->comboBox_server_identifier->setCurrentIndex(1);
            QCOMPARE(a.ui->stackedWidget_identifier->currentIndex(), 1);
            QVERIFY(!a.ui->comboBox_server_interface_1->isHidden());
            a.ui->checkBox_enable_ip_2->click();
            QVERIFY(a.ui->lineEdit_ip_identifier_2->isEnabled());
            QVERIFY(a.ui->comboBox_server_interface_2->isEnabled());
            QVERIFY(!a.ui->comboBox_server_interface_1->isEnabled());
            // The blank, semicolon and percent sign are refused as they are typed, so only the
            // address remains.
            QTest::keyClicks(a.ui->lineEdit_ip_identifier_2, "10.0.0.7 ;%");
            QCOMPARE(a.ui->lineEdit_ip_identifier_2->text(), QString("10.0.0.7"));
            a.ui->comboBox_server_interface_2->setCurrentIndex(1);
            switch (way_out(way)) {
            case way_out::save:
                a.ui->toolButton_access_settings_save->click();
                break;
            case way_out::cancel:
                a.ui->toolButton_access_settings_cancel->click();
                break;
            case way_out::close_button:
                a.ui->toolButton_access_settings_close->click();
                break;
            case way_out::escape:
                QTest::keyClick(&a, Qt::Key_Escape);
                break;
            }
            QVERIFY(!a.isVisible());
        });
        const access_settings &a = access_dialog(w);
        QCOMPARE(a.identifier_index, kept ? 1 : 0);
        QCOMPARE(a.ip_enabled[1], kept);
        QCOMPARE(a.ip_address[1], QString(kept ? "10.0.0.7" : ""));
        QCOMPARE(a.interface_index[1], kept ? 1 : 0);
        // the widgets show the store again
        QCOMPARE(a.ui->comboBox_server_identifier->currentIndex(), a.identifier_index);
        QCOMPARE(a.ui->checkBox_enable_ip_2->isChecked(), kept);
        QCOMPARE(a.ui->lineEdit_ip_identifier_2->text(), a.ip_address[1]);
        // a line with its own interface locks the common one
        QCOMPARE(w.ui->comboBox_server_interface_all->isEnabled(), !kept);
        QCOMPARE(rig.marked(), kept);
        QVERIFY(!w.overlay->isVisible());

        // When the edits were kept, going back to identifier 0 and saving frees the common
        // interface again, since under identifier 0 no line's own interface applies.
        if (kept) {
            run_dialog<access_settings>(w.ui->pushButton_access_settigns, [](access_settings &d) {
                d.ui->comboBox_server_identifier->setCurrentIndex(0);
                QVERIFY(d.ui->label_server_interface->isHidden());
                d.ui->toolButton_access_settings_save->click();
            });
            QVERIFY(w.ui->comboBox_server_interface_all->isEnabled());
        }
    }

    // On page 1 a line's list is enabled by its IP check, and on page 2 by its password check. In
    // parallel mode every line's list stays disabled even when its line is checked, yet a chosen
    // index is still saved.
    void access_interface_lists_follow_their_page_and_parallel_mode()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        w.ui->checkBox_parallel_mode->setChecked(false);
        for (int n = 1; n <= 5; ++n)
            set_connection(w, n, m::server);
        access_settings &a = access_dialog(w);
        // The store is set directly and pushed into the widgets with restore_values before the
        // dialog is opened.
        a.identifier_index = 1;
        a.ip_enabled = {true, false, false, false, false};
        a.password_enabled = {false, true, false, false, false};
        a.restore_values();
        run_dialog<access_settings>(w.ui->pushButton_access_settigns, [](access_settings &d) {
            QVERIFY(d.ui->comboBox_server_interface_1->isEnabled());
            QVERIFY(!d.ui->comboBox_server_interface_2->isEnabled());
            d.ui->comboBox_server_identifier->setCurrentIndex(2);
            QCOMPARE(d.ui->stackedWidget_identifier->currentIndex(), 2);
            QVERIFY(!d.ui->comboBox_server_interface_1->isEnabled());
            QVERIFY(d.ui->comboBox_server_interface_2->isEnabled());
            d.ui->toolButton_access_settings_cancel->click();
        });
        w.ui->checkBox_parallel_mode->setChecked(true);
        run_dialog<access_settings>(w.ui->pushButton_access_settigns, [](access_settings &d) {
            for (QComboBox *list : d.ui->comboBox_server_interface)
                QVERIFY(!list->isEnabled());
            d.ui->checkBox_enable_ip_3->click();
            QVERIFY(d.ui->lineEdit_ip_identifier_3->isEnabled());
            QVERIFY(!d.ui->comboBox_server_interface_3->isEnabled());
            // its index is still stored
            d.ui->comboBox_server_interface_3->setCurrentIndex(1);
            d.ui->toolButton_access_settings_save->click();
        });
        QCOMPARE(a.interface_index[2], 1);
        QVERIFY(!a.is_identifier_enabled(false, 0));
        QVERIFY(!a.is_identifier_enabled(true, 6));
        QVERIFY(a.is_identifier_enabled(false, 3));
        // hidden lines keep their values through a smaller line count
        a.line_count = 1;
        a.restore_values();
        QVERIFY(a.ui->checkBox_enable_ip_3->isHidden());
        QVERIFY(a.ui->checkBox_enable_ip_3->isChecked());
    }

    // Password fields hide their text and take at most 100 characters, and a typed percent sign is
    // dropped. After retranslate, the identifier, the page, a line's interface and the texts set
    // through the store must stay.
    void access_fields_and_language()
    {
        section_rig rig;
        rig.offline();
        access_settings &a = access_dialog(*rig.w);
        a.identifier_index = 2;
        a.interface_index = {0, 1, 0, 0, 1};
        a.password_enabled = {false, true, false, false, false};
        a.password = {"pw 1", "", "", "", ""};
        a.ip_address = {"", "2.2.2.2", "", "", ""};
        a.restore_values();
        QCOMPARE(a.ui->lineEdit_password_identifier_1->echoMode(), QLineEdit::Password);
        QCOMPARE(a.ui->lineEdit_password_identifier_1->maxLength(), 100);
        QTest::keyClicks(a.ui->lineEdit_password_identifier_2, "ab%c");
        QCOMPARE(a.ui->lineEdit_password_identifier_2->text(), QString("abc"));
        a.retranslate();
        QCOMPARE(a.ui->comboBox_server_identifier->currentIndex(), 2);
        QCOMPARE(a.ui->stackedWidget_identifier->currentIndex(), 2);
        QCOMPARE(a.ui->comboBox_server_interface_2->currentIndex(), 1);
        QCOMPARE(a.ui->lineEdit_password_identifier_1->text(), QString("pw 1"));
        QCOMPARE(a.ui->lineEdit_ip_identifier_2->text(), QString("2.2.2.2"));
        QCOMPARE(a.ui->comboBox_server_identifier->itemData(2, Qt::SizeHintRole).toSize(), QSize(30, 30));
        a.set_hint_cursor(true);
        QCOMPARE(a.ui->label_ip_identifier->cursor().shape(), Qt::WhatsThisCursor);
    }

    // Values outside their lists (protocol 9, identifier 7 and interface 9) show as no selection,
    // index -1. SAVE writes them back unchanged instead of replacing them with -1 or 0.
    void odd_modem_values_survive_a_save()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        set_connection(w, 1, m::client);
        // protocol_index is set in the store and pushed with restore_values, the same way a value
        // read from elsewhere would arrive.
        client_dialog(w, 1).protocol_index = 9;
        client_dialog(w, 1).restore_values();
        run_dialog<client_settings>(w.ui->pushButton_settings_client_1, [](client_settings &d) {
            QCOMPARE(d.ui->comboBox_client_protocol->currentIndex(), -1);
            d.ui->pushButton_save->click();
        });
        QCOMPARE(client_dialog(w, 1).protocol_index, 9);

        set_connection(w, 1, m::server);
        access_settings &a = access_dialog(w);
        a.identifier_index = 7;
        a.interface_index = {9, 0, 0, 0, 0};
        a.restore_values();
        run_dialog<access_settings>(w.ui->pushButton_access_settigns, [](access_settings &d) {
            QCOMPARE(d.ui->comboBox_server_identifier->currentIndex(), -1);
            d.ui->toolButton_access_settings_save->click();
        });
        QCOMPARE(a.identifier_index, 7);
        QCOMPARE(a.interface_index[0], 9);
    }

    // In these rows the common interface is locked when the check that matches the identifier is
    // on: IP for 1, password for 2. Identifier 0 leaves it free, and an unknown identifier leaves
    // it in whatever state it was.
    void common_interface_follows_the_stored_checks_data()
    {
        QTest::addColumn<int>("identifier");
        QTest::addColumn<bool>("ip");
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("enabled");  // -1: left as it was
        QTest::newRow("without, checks on") << 0 << true << true << 1;
        QTest::newRow("IP, IP check") << 1 << true << false << 0;
        QTest::newRow("IP, password check only") << 1 << false << true << 1;
        QTest::newRow("password, password check") << 2 << false << true << 0;
        QTest::newRow("password, IP check only") << 2 << true << false << 1;
        QTest::newRow("unknown") << 7 << true << true << -1;
    }
    void common_interface_follows_the_stored_checks()
    {
        QFETCH(int, identifier);
        QFETCH(bool, ip);
        QFETCH(bool, password);
        QFETCH(int, enabled);
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        set_connection(w, 1, m::server);
        // Both starting states are tried, so an unknown identifier is seen to leave each of them
        // alone.
        for (bool before : {true, false}) {
            w.ui->comboBox_server_interface_all->setEnabled(before);
            access_settings &a = access_dialog(w);
            a.identifier_index = identifier;
            a.ip_enabled = {false, false, false, ip, false};
            a.password_enabled = {false, false, false, false, password};
            // update_access_button is called right after the store changes, with no restore_values
            // in between, so the result follows the stored checks.
            w.update_access_button();
            QCOMPARE(w.ui->comboBox_server_interface_all->isEnabled(), enabled < 0 ? before : enabled == 1);
        }
    }
};

QTEST_MAIN(tst_connection_dialogs)
#include "tst_connection_dialogs.moc"
