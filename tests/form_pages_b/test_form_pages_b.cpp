// The COM, CSD, SMS, watchdog and activation pages of the main form: widgets,
// the lists the modem exchange relies on, limits, initial state, styles that
// must reach their widget, images and the texts' re-application.
#include "form_fixture.h"

using namespace form_fixture;

namespace {

bool has_cyrillic(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

const QStringList heading_labels = {"label_sim1_settings_3", "label_sim1_settings_4", "label_id_settings_main_2",
                                    "label_sms", "label_sms_2", "label_wdt"};

} // namespace

// The test slots share one Form held in f. It is created in initTestCase, dropped in
// cleanupTestCase and never rebuilt. Any slot that changes a widget must therefore put it back
// before it can fail, or leave the change to the last slot. QtTest runs private slots in
// declaration order, so texts_applied_again, which alters many fields and does not restore them,
// runs after every other check.
class test_form_pages_b : public QObject
{
    Q_OBJECT
    std::unique_ptr<Form> f;

    // Looks a widget up by object name through the fixture's find. Callers check the result before
    // using it, as tool_tips_state_their_facts does.
    QWidget *w(const QString &name) { return f->find(name); }
    // The four pages whose contents these tests walk. page_activation is left out because
    // pages_sit_at_their_indexes requires it to have no children.
    QList<QWidget *> pages() { return {f->ui.page_com, f->ui.page_csd, f->ui.page_sms, f->ui.page_wdt}; }
    // Grabs the widget as an image after making its page the current one of
    // stackedWidget_settings. If the widget sits in none of the four pages, the current page is
    // left as it was.
    QImage render(QWidget *widget)
    {
        // show the page that holds the widget so that it is laid out and polished
        for (QWidget *page : pages())
            if (page->isAncestorOf(widget))
                f->ui.stackedWidget_settings->setCurrentWidget(page);
        // Lets the queued layout and polish events run before the grab, so the image shows the
        // widget's state after any preceding setChecked or setEnabled call.
        QCoreApplication::processEvents();
        return widget->grab().toImage();
    }

private slots:
    // QtTest runs this before any test slot or data function, so the data functions below may
    // already dereference f.
    void initTestCase()
    {
        // The form is built once here and shared by every test.
        f.reset(new Form);
        // show_page is called for each of the four pages once, before any test reads geometry or
        // fonts.
        for (QWidget *page : pages())
            f->show_page(page);
    }

    // Destroys the form before QtTest finishes, so the form does not outlive the application
    // object.
    void cleanupTestCase() { f.reset(); }

    // A control for the next slot: a sheet with an extra closing brace must be reported. If
    // broken_sheet_caught returned false, an empty warning list would prove nothing.
    void parse_warnings_are_caught()
    {
        // the check below is only worth something if a broken sheet is noticed
        QVERIFY(broken_sheet_caught(&f->window, QStringLiteral("QLabel{color: rgb(1, 2, 3);}}")));
    }

    // parse_warnings is called a second time only to build the failure message, one warning per
    // line.
    void no_style_sheet_parse_warning()
    {
        QVERIFY2(parse_warnings().isEmpty(), qPrintable(parse_warnings().join('\n')));
    }

    // One row per expected widget, giving its name, its class and the object name of its parent.
    // The switches named checkBox_* are expected as QPushButton, not QCheckBox.
    void widget_exists_once_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        // Holds C string literals only, converted to QString when the row is added.
        struct Row { const char *name, *cls, *parent; };
        QVector<Row> rows = {
            {"page_com", "QWidget", "stackedWidget_settings"},
            {"groupBox_port_232", "QGroupBox", "page_com"},
            {"groupBox_port_485", "QGroupBox", "page_com"},
            {"groupBox_parallel_mode", "QGroupBox", "page_com"},
            {"label_parallel_mode", "QLabel", "groupBox_parallel_mode"},
            {"checkBox_parallel_mode", "QPushButton", "groupBox_parallel_mode"},
            {"label_sim1_settings_4", "QLabel", "groupBox_port_232"},
            {"label_sim1_settings_3", "QLabel", "groupBox_port_485"},
            {"label_flow_232", "QLabel", "groupBox_port_232"},
            {"comboBox_flow_232", "QComboBox", "groupBox_port_232"},
            {"line_57", "QFrame", "groupBox_port_232"},
            {"page_csd", "QWidget", "stackedWidget_settings"},
            {"groupBox_csd", "QGroupBox", "page_csd"},
            {"comboBox_phone_number_csd", "QComboBox", "groupBox_csd"},
            {"comboBox_csd_protocol_type", "QComboBox", "groupBox_csd"},
            {"checkBox_csd_enable", "QPushButton", "groupBox_csd"},
            {"label_csd_protocol_type", "QLabel", "groupBox_csd"},
            {"label_csd_interface", "QLabel", "groupBox_csd"},
            {"label_phone_number_csd", "QLabel", "groupBox_csd"},
            {"label_id_settings_main_2", "QLabel", "groupBox_csd"},
            {"line_256", "QFrame", "groupBox_csd"},
            {"label_phone_number_any", "QLabel", "groupBox_csd"},
            {"checkBox_phone_number_any", "QPushButton", "groupBox_csd"},
            {"stackedWidget_csd_interfaces", "QStackedWidget", "groupBox_csd"},
            {"page_nonparallel_csd", "QWidget", "stackedWidget_csd_interfaces"},
            {"page_parallel_csd", "QWidget", "stackedWidget_csd_interfaces"},
            {"comboBox_csd_interface", "QComboBox", "page_nonparallel_csd"},
            {"comboBox_csd_interface_2", "QComboBox", "page_parallel_csd"},
            {"page_sms", "QWidget", "stackedWidget_settings"},
            {"groupBox_sms", "QGroupBox", "page_sms"},
            {"label_sms", "QLabel", "groupBox_sms"},
            {"label_sms_password_change", "QLabel", "groupBox_sms"},
            {"checkBox_sms_password_change", "QPushButton", "groupBox_sms"},
            {"label_sms_password", "QLabel", "groupBox_sms"},
            {"lineEdit_sms_password", "QLineEdit", "groupBox_sms"},
            {"line_117", "QFrame", "groupBox_sms"},
            {"line_258", "QFrame", "groupBox_sms"},
            {"label_sms_2", "QLabel", "groupBox_sms"},
            {"label_sms_text", "QLabel", "groupBox_sms"},
            {"lineEdit_sms_text", "QLineEdit", "groupBox_sms"},
            {"line_116", "QFrame", "groupBox_sms"},
            {"label_sms_resending_timeout", "QLabel", "groupBox_sms"},
            {"lineEdit_sms_resending_timeout", "QSpinBox", "groupBox_sms"},
            {"label_sms_add_time", "QLabel", "groupBox_sms"},
            {"checkBox_sms_add_time", "QPushButton", "groupBox_sms"},
            {"label_sms_resending_attempts", "QLabel", "groupBox_sms"},
            {"comboBox_sms_resending_attempts", "QComboBox", "groupBox_sms"},
            {"label_add_sms_counter", "QLabel", "groupBox_sms"},
            {"checkBox_add_sms_counter", "QPushButton", "groupBox_sms"},
            {"label_add_extention_for_gpio", "QLabel", "groupBox_sms"},
            {"checkBox_add_extention_for_gpio", "QPushButton", "groupBox_sms"},
            {"label_sms_counter_value", "QLabel", "groupBox_sms"},
            {"lineEdit_sms_counter_value", "QLineEdit", "groupBox_sms"},
            {"pushButton_reset_sms_counter_value", "QToolButton", "groupBox_sms"},
            {"page_activation", "QWidget", "stackedWidget_settings"},
            {"page_wdt", "QWidget", "stackedWidget_settings"},
            {"groupBox_wdt", "QGroupBox", "page_wdt"},
            {"comboBox_phone_group_reboot", "QComboBox", "groupBox_wdt"},
            {"label_phone_group_reboot", "QLabel", "groupBox_wdt"},
            {"label_wdt", "QLabel", "groupBox_wdt"},
            {"label_wdt_interval", "QLabel", "groupBox_wdt"},
            {"lineEdit_wdt_interval", "QSpinBox", "groupBox_wdt"},
            {"line_257", "QFrame", "groupBox_wdt"},
        };
        // the rows both ports carry
        for (const char *port : {"232", "485"}) {
            // The rows the two port groups share are generated. For example, stem
            // "label_baud_rate_" with port "232" gives the row and name "label_baud_rate_232",
            // class QLabel, parent groupBox_port_232.
            const QString group = QStringLiteral("groupBox_port_") + port;
            for (const char *stem : {"label_baud_rate_", "label_data_bits_", "label_stop_bits_", "label_parity_",
                                     "label_cap_time_", "label_modbus_intv_"})
                QTest::addRow("%s%s", stem, port) << QString(stem + QString(port)) << "QLabel" << group;
            for (const char *stem : {"comboBox_baud_rate_", "comboBox_data_bits_", "comboBox_stop_bits_",
                                     "comboBox_parity_"})
                QTest::addRow("%s%s", stem, port) << QString(stem + QString(port)) << "QComboBox" << group;
            for (const char *stem : {"lineEdit_cap_time_", "lineEdit_modbus_intv_"})
                QTest::addRow("%s%s", stem, port) << QString(stem + QString(port)) << "QSpinBox" << group;
        }
        // Only the 232 port has the four modem line rows. Each line gets a caption label and a
        // switch: "dcd" gives label_dcd_232 and checkBox_dcd_232.
        for (const char *line : {"dcd", "dsr", "cts", "ring"}) {
            QTest::addRow("label_%s_232", line) << QString("label_%1_232").arg(line) << "QLabel" << "groupBox_port_232";
            QTest::addRow("checkBox_%s_232", line)
                << QString("checkBox_%1_232").arg(line) << "QPushButton" << "groupBox_port_232";
        }
        // The fixed rows come after the generated ones, and the tag of each is the widget name.
        for (const Row &r : rows)
            QTest::newRow(r.name) << QString(r.name) << QString(r.cls) << QString(r.parent);
    }

    // No column is fetched here. The window goes to census_row_mismatch, and any text it returns
    // becomes the failure message.
    void widget_exists_once()
    {
        const QString mismatch = census_row_mismatch(&f->window);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // Checks the page positions in stackedWidget_settings: 14 pages in all, with com at 7, csd at
    // 9, sms at 10, activation at 12 and wdt at 13. Code that switches pages by index depends on
    // these positions.
    void pages_sit_at_their_indexes()
    {
        QCOMPARE(f->ui.stackedWidget_settings->count(), 14);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_com), 7);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_csd), 9);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_sms), 10);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_activation), 12);
        QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->ui.page_wdt), 13);
        // The activation page must stay an empty placeholder, with no children and no style sheet.
        QVERIFY(f->ui.page_activation->children().isEmpty());
        QVERIFY(f->ui.page_activation->styleSheet().isEmpty());
        // The CSD interface stack holds the non-parallel page at index 0 and the parallel page at
        // index 1.
        QCOMPARE(f->ui.stackedWidget_csd_interfaces->count(), 2);
        QCOMPARE(f->ui.stackedWidget_csd_interfaces->widget(0), f->ui.page_nonparallel_csd);
        QCOMPARE(f->ui.stackedWidget_csd_interfaces->widget(1), f->ui.page_parallel_csd);
    }

    // The index of the chosen item is what the modem, the settings files and
    // the snapshot carry, so these orders are part of the modem interface.
    void list_items_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        // 13 baud rates in ascending order, so index 5 is "9600". Both "56600" and "57600" are
        // present, and texts_applied_again relies on "56600" sitting at index 10.
        const QStringList baud = {"300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "28800",
                                  "38400", "56600", "57600", "115200"};
        for (const char *port : {"232", "485"}) {
            QTest::addRow("baud %s", port) << QString("comboBox_baud_rate_%1").arg(port) << baud;
            QTest::addRow("data bits %s", port) << QString("comboBox_data_bits_%1").arg(port) << QStringList{"7", "8"};
            QTest::addRow("stop bits %s", port)
                << QString("comboBox_stop_bits_%1").arg(port) << QStringList{"1", "1.5", "2"};
            QTest::addRow("parity %s", port)
                << QString("comboBox_parity_%1").arg(port) << QStringList{"none", "even", "odd"};
        }
        QTest::newRow("flow") << "comboBox_flow_232" << QStringList{"none", "cts/rts"};
        QTest::newRow("csd protocol") << "comboBox_csd_protocol_type"
                                      << QStringList{"Auto-bauding", "2400 bps (V.22bis)", "2400 bps (V.26ter)",
                                                     "4800 bps (V.32)", "9600 bps (V.32)", "9600 bps (V.34)",
                                                     "14400 bps (V.34)", "2400 bps (V.110 or X.31)",
                                                     "4800 bps (V.110 or X.31)", "9600 bps (V.110 or X.31)",
                                                     "14400 bps (V.110 or X.31)"};
        // The two interface lists hold the same three choices in different orders. The parallel
        // list starts with "RS485+RS232", so index 0 means different things in the two lists.
        QTest::newRow("csd interface") << "comboBox_csd_interface" << QStringList{"RS485", "RS232", "RS485+RS232"};
        QTest::newRow("csd interface parallel")
            << "comboBox_csd_interface_2" << QStringList{"RS485+RS232", "RS485", "RS232"};
        // groups holds "1" to "14", 14 items. groups_from_0 prepends "0", giving 15 items, so the
        // reboot list maps index 14 to "14" while the CSD list maps index 13 to "14".
        QStringList groups, groups_from_0 = {"0"};
        for (int g = 1; g <= 14; ++g)
            groups << QString::number(g);
        groups_from_0 += groups;
        QTest::newRow("csd phone group") << "comboBox_phone_number_csd" << groups;
        QTest::newRow("reboot phone group") << "comboBox_phone_group_reboot" << groups_from_0;
        QTest::newRow("sms attempts") << "comboBox_sms_resending_attempts" << QStringList{"0", "1"};
    }

    // The stored index only means something if the list order is exact. Non-editable also keeps
    // the user from typing a value that has no index.
    void list_items()
    {
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        auto *c = f->find<QComboBox>(combo);
        QVERIFY(c);
        QCOMPARE(form_fixture::items(c), items);
        QVERIFY(!c->isEditable());
    }

    // Expected current index and shown text right after construction. For the stack row, shown is
    // empty because only its index is compared.
    void initial_indexes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        for (const char *port : {"232", "485"}) {
            QTest::addRow("baud %s", port) << QString("comboBox_baud_rate_%1").arg(port) << 5 << "9600";
            QTest::addRow("data bits %s", port) << QString("comboBox_data_bits_%1").arg(port) << 1 << "8";
            QTest::addRow("stop bits %s", port) << QString("comboBox_stop_bits_%1").arg(port) << 0 << "1";
            QTest::addRow("parity %s", port) << QString("comboBox_parity_%1").arg(port) << 0 << "none";
        }
        QTest::newRow("flow") << "comboBox_flow_232" << 0 << "none";
        QTest::newRow("protocol") << "comboBox_csd_protocol_type" << 4 << "9600 bps (V.32)";
        QTest::newRow("csd interface") << "comboBox_csd_interface" << 0 << "RS485";
        QTest::newRow("csd interface parallel") << "comboBox_csd_interface_2" << 0 << "RS485+RS232";
        // Index 0 of the CSD group list shows "1", because that list has no "0", while the reboot
        // list's index 0 shows "0".
        QTest::newRow("csd group") << "comboBox_phone_number_csd" << 0 << "1";
        QTest::newRow("attempts") << "comboBox_sms_resending_attempts" << 0 << "0";
        QTest::newRow("reboot group") << "comboBox_phone_group_reboot" << 0 << "0";
        // The CSD interface stack starts on page_parallel_csd, at index 1.
        QTest::newRow("csd interface stack") << "stackedWidget_csd_interfaces" << 1 << "";
    }

    void initial_indexes()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, shown);
        // Tries the name as a combo box first and falls back to a stacked widget. The fallback
        // relies on find<QComboBox> yielding null for the stack's name.
        if (auto *c = f->find<QComboBox>(name)) {
            QCOMPARE(c->currentIndex(), index);
            QCOMPARE(c->currentText(), shown);
        } else {
            auto *s = f->find<QStackedWidget>(name);
            QVERIFY(s);
            QCOMPARE(s->currentIndex(), index);
        }
    }

    // Range, start value and enabled state for each spin box. The two waiting-time boxes start
    // disabled, and their start values differ between ports: 100 for 232 and 1 for 485.
    void spin_boxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("cap 232") << "lineEdit_cap_time_232" << 0 << 9999 << 100 << true;
        QTest::newRow("cap 485") << "lineEdit_cap_time_485" << 0 << 9999 << 100 << true;
        QTest::newRow("wait 232") << "lineEdit_modbus_intv_232" << 0 << 9999 << 100 << false;
        QTest::newRow("wait 485") << "lineEdit_modbus_intv_485" << 0 << 9999 << 1 << false;
        QTest::newRow("sms timeout") << "lineEdit_sms_resending_timeout" << 0 << 255 << 100 << true;
        QTest::newRow("wdt interval") << "lineEdit_wdt_interval" << 0 << 125 << 24 << true;
    }

    // Besides the fetched values, every spin box must be frameless, focusable and set at 13
    // points.
    void spin_boxes()
    {
        QFETCH(QString, name);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(bool, enabled);
        auto *s = f->find<QSpinBox>(name);
        QVERIFY(s);
        QCOMPARE(s->minimum(), min);
        QCOMPARE(s->maximum(), max);
        QCOMPARE(s->value(), value);
        QCOMPARE(s->isEnabled(), enabled);
        QVERIFY(!s->hasFrame());
        QVERIFY(s->focusPolicy() != Qt::NoFocus);
        QCOMPARE(s->font().pointSizeF(), 13.0);
    }

    // The echo mode is carried as an int and compared as an int. The password field is the only
    // one at 12 points. The counter field is read-only, takes no focus and starts at "0".
    void line_edits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("max_length");
        QTest::addColumn<int>("echo");
        QTest::addColumn<bool>("read_only");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<bool>("focusable");
        QTest::addColumn<int>("point_size");
        QTest::newRow("password") << "lineEdit_sms_password" << 6 << int(QLineEdit::Password) << false << ""
                                  << "Enter SMS password" << true << 12;
        QTest::newRow("header") << "lineEdit_sms_text" << 30 << int(QLineEdit::Normal) << false << "KVL"
                                << "Enter SMS header" << true << 13;
        QTest::newRow("counter") << "lineEdit_sms_counter_value" << 5 << int(QLineEdit::Normal) << true << "0" << ""
                                 << false << 13;
    }

    void line_edits()
    {
        QFETCH(QString, name);
        QFETCH(int, max_length);
        QFETCH(int, echo);
        QFETCH(bool, read_only);
        QFETCH(QString, text);
        QFETCH(QString, placeholder);
        QFETCH(bool, focusable);
        QFETCH(int, point_size);
        auto *e = f->find<QLineEdit>(name);
        QVERIFY(e);
        QCOMPARE(e->maxLength(), max_length);
        QCOMPARE(int(e->echoMode()), echo);
        QCOMPARE(e->isReadOnly(), read_only);
        QCOMPARE(e->text(), text);
        QCOMPARE(e->placeholderText(), placeholder);
        QCOMPARE(e->focusPolicy() != Qt::NoFocus, focusable);
        QVERIFY(!e->hasFrame());
        QCOMPARE(e->font().pointSizeF(), double(point_size));
    }

    // QLineEdit truncates set text to maxLength, so 8 characters become the first 6. In Password
    // mode displayText shows mask characters, so no part of the plain text appears.
    void password_is_masked_and_cut_at_six()
    {
        QLineEdit *e = f->ui.lineEdit_sms_password;
        const QString before = e->text();
        e->setText(QStringLiteral("secret99"));
        QCOMPARE(e->text(), QStringLiteral("secret"));
        QVERIFY(!e->displayText().contains(QLatin1String("sec")));
        // Restores the earlier text so later slots see the form's initial value.
        e->setText(before);
    }

    // Each switch must draw its own images: a typo in an own selector would
    // leave a plain button.
    void switches_data()
    {
        // The checked column is each switch's initial state. After rendering both states the
        // switch is put back to it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checked");
        QTest::newRow("parallel") << "checkBox_parallel_mode" << false;
        QTest::newRow("dcd") << "checkBox_dcd_232" << true;
        QTest::newRow("dsr") << "checkBox_dsr_232" << true;
        QTest::newRow("cts") << "checkBox_cts_232" << true;
        QTest::newRow("ring") << "checkBox_ring_232" << false;
        QTest::newRow("csd") << "checkBox_csd_enable" << true;
        QTest::newRow("any number") << "checkBox_phone_number_any" << false;
        QTest::newRow("sms password change") << "checkBox_sms_password_change" << false;
        QTest::newRow("sms add time") << "checkBox_sms_add_time" << true;
        QTest::newRow("sms counter") << "checkBox_add_sms_counter" << true;
        QTest::newRow("gpio extension") << "checkBox_add_extention_for_gpio" << true;
    }

    // Checks the switch's fixed look first: checkable, flat, no text, no focus and a pointing-hand
    // cursor. It then renders the switch once checked and once unchecked.
    void switches()
    {
        QFETCH(QString, name);
        QFETCH(bool, checked);
        auto *b = f->find<QPushButton>(name);
        QVERIFY(b);
        QVERIFY(b->isCheckable());
        QVERIFY(b->isFlat());
        QCOMPARE(b->isChecked(), checked);
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);

        const QColor track_on(0, 112, 202), track_off(190, 190, 190);
        b->setChecked(true);
        const QImage on = render(b);
        b->setChecked(false);
        const QImage off = render(b);
        // The initial state is restored before any assertion, because a failing QVERIFY returns at
        // once and would leave the switch changed for later slots.
        b->setChecked(checked);
        // More than 40 pixels of the checked track colour must appear when checked. The unchecked
        // image must show none of that colour, so the two images really differ, and more than 40
        // pixels of grey.
        QVERIFY2(pixels_like(on, track_on) > 40, "checked switch does not draw toggle_on.png");
        QCOMPARE(pixels_like(off, track_on), 0);
        QVERIFY2(pixels_like(off, track_off) > 40, "unchecked switch does not draw toggle_off.png");
    }

    // A checked switch that is disabled must draw the pale blue image rather than the full blue
    // one. The previous enabled and checked states are restored before asserting.
    void locked_switch_shows_disabled_image()
    {
        QPushButton *b = f->ui.checkBox_phone_number_any;
        const bool was = b->isChecked();
        b->setChecked(true);
        b->setEnabled(false);
        const QImage locked = render(b);
        b->setEnabled(true);
        b->setChecked(was);
        QVERIFY(pixels_like(locked, QColor(150, 190, 225), 8) > 40);
        QCOMPARE(pixels_like(locked, QColor(0, 112, 202), 8), 0);
    }

    // Disabled, the SMS timeout keeps its grey field; the port's waiting time
    // turns pale as the shared spin-box style says.
    void disabled_spin_boxes_look()
    {
        // The timeout box is disabled only for the grab. The waiting-time box needs no change,
        // since it is disabled from construction, as spin_boxes expects.
        QSpinBox *timeout = f->ui.lineEdit_sms_resending_timeout;
        timeout->setEnabled(false);
        const QImage grey = render(timeout);
        timeout->setEnabled(true);
        const QImage pale = render(f->ui.lineEdit_modbus_intv_232);
        // The threshold is half the pixel count of the grey image, and the same threshold is
        // applied to both images.
        const int area = grey.width() * grey.height();
        QVERIFY(pixels_like(grey, QColor(226, 226, 226), 3) > area / 2);
        QVERIFY(pixels_like(pale, QColor(245, 245, 245), 3) > area / 2);
    }

    // The waiting-time captions and the resend-attempts list and caption start disabled. The
    // capture-time controls are checked as enabled to show that not every port row is.
    void disabled_from_construction()
    {
        QVERIFY(!f->ui.label_modbus_intv_232->isEnabled());
        QVERIFY(!f->ui.label_modbus_intv_485->isEnabled());
        QVERIFY(!f->ui.comboBox_sms_resending_attempts->isEnabled());
        QVERIFY(!f->ui.label_sms_resending_attempts->isEnabled());
        QVERIFY(f->ui.label_cap_time_232->isEnabled());
        QVERIFY(f->ui.lineEdit_cap_time_485->isEnabled());
    }

    // Every combo box on the four pages must refuse focus, and the slot fails naming the first one
    // that does not.
    void lists_take_no_focus()
    {
        for (QWidget *page : pages())
            for (QComboBox *c : page->findChildren<QComboBox *>())
                QVERIFY2(c->focusPolicy() == Qt::NoFocus, qPrintable(c->objectName()));
        // Both CSD interface lists use the what's-this cursor, and the reset button uses the
        // pointing hand.
        QCOMPARE(f->ui.comboBox_csd_interface->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(f->ui.comboBox_csd_interface_2->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(f->ui.pushButton_reset_sms_counter_value->cursor().shape(), Qt::PointingHandCursor);
    }

    // A style that does not reach its label (own selector typo) leaves the
    // default font.
    void captions_get_their_font()
    {
        // Covers every label on the four pages, nested ones included. The six names in
        // heading_labels must be 14 points and all others 13.
        for (QWidget *page : pages())
            for (QLabel *l : page->findChildren<QLabel *>()) {
                const double expected = heading_labels.contains(l->objectName()) ? 14.0 : 13.0;
                QVERIFY2(qFuzzyCompare(l->font().pointSizeF(), expected), qPrintable(l->objectName()));
            }
    }

    // A caption is judged by the area its text takes: a label may end under
    // the switch beside it as long as its words do not.
    void captions_fit_and_nothing_overlaps()
    {
        // For a label, returns only the part of its geometry the text fills. The text's bounding
        // size is aligned inside the label's rect. For example, a left-aligned label 200 px wide
        // whose text needs 120 px yields its left 120 px. Any other widget counts with its whole
        // geometry.
        const auto drawn = [](QWidget *x) {
            auto *l = qobject_cast<QLabel *>(x);
            if (!l)
                return x->geometry();
            const QSize need = l->fontMetrics().boundingRect(QRect(), 0, l->text()).size();
            return QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, l->geometry());
        };
        for (QWidget *page : pages())
            for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
                // Only direct children are compared, because their geometries share the group's
                // coordinate system. A nested child's geometry is relative to its own parent.
                const QList<QWidget *> kids = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
                for (int i = 0; i < kids.size(); ++i) {
                    // Each child must lie wholly inside the group. Each pair of children is then
                    // tested for overlap, so n children give n(n-1)/2 comparisons.
                    QVERIFY2(QRect(QPoint(0, 0), group->size()).contains(kids[i]->geometry()),
                             qPrintable(kids[i]->objectName()));
                    for (int j = i + 1; j < kids.size(); ++j)
                        QVERIFY2(!drawn(kids[i]).intersects(drawn(kids[j])),
                                 qPrintable(kids[i]->objectName() + " / " + kids[j]->objectName()));
                }
                // Recursive here, so labels inside the CSD interface stack pages are also checked
                // to fit their width.
                for (QLabel *l : group->findChildren<QLabel *>()) {
                    if (l->text().isEmpty())
                        continue;
                    const QRect need = l->fontMetrics().boundingRect(QRect(), 0, l->text());
                    QVERIFY2(need.width() <= l->width(), qPrintable(l->objectName()));
                    // Height is checked only for multi-line captions, since a single line's
                    // bounding height may exceed a label laid out to the line.
                    if (l->text().contains('\n'))
                        QVERIFY2(need.height() <= l->height(), qPrintable(l->objectName()));
                }
            }
    }

    void captions_and_titles()
    {
        // No group box on these pages may show a title.
        for (QWidget *page : pages())
            for (QGroupBox *g : page->findChildren<QGroupBox *>())
                QVERIFY(g->title().isEmpty());
        // captions whose exact bytes are catalogue keys and easy to get wrong
        QCOMPARE(f->ui.label_add_extention_for_gpio->text(), QStringLiteral("Add extension\nfor GPIO event"));
        QCOMPARE(f->ui.label_sim1_settings_3->text(), QStringLiteral("485"));
        QCOMPARE(f->ui.label_sim1_settings_4->text(), QStringLiteral("232"));
        QCOMPARE(f->ui.label_flow_232->text(), QStringLiteral("Hardware flow control:"));
        QCOMPARE(f->ui.label_modbus_intv_232->text(), QStringLiteral("Data waiting time, ms:"));
        QCOMPARE(f->ui.label_id_settings_main_2->text(), QStringLiteral("CSD"));
        QCOMPARE(f->ui.label_wdt_interval->text(), QStringLiteral("Timer reset interval, h:"));
        QCOMPARE(f->ui.pushButton_reset_sms_counter_value->text(), QStringLiteral("RESET COUNTER"));
        // These three widgets must carry no tool tip. tool_tips counts every widget with a tip, so
        // a tip added here would change a page's count.
        QVERIFY(f->ui.label_modbus_intv_485->toolTip().isEmpty());
        QVERIFY(f->ui.page_parallel_csd->toolTip().isEmpty());
        QVERIFY(f->ui.comboBox_csd_interface_2->toolTip().isEmpty());
    }

    // The number of widgets with a non-empty tip on each page, nested ones included. f is
    // dereferenced here, which works because initTestCase has already run.
    void tool_tips_data()
    {
        QTest::addColumn<QWidget *>("page");
        QTest::addColumn<int>("count");
        QTest::newRow("com") << static_cast<QWidget *>(f->ui.page_com) << 18;
        QTest::newRow("csd") << static_cast<QWidget *>(f->ui.page_csd) << 5;
        QTest::newRow("sms") << static_cast<QWidget *>(f->ui.page_sms) << 11;
        QTest::newRow("wdt") << static_cast<QWidget *>(f->ui.page_wdt) << 3;
    }

    // Explanatory tips: Russian rich text in 10-point spans, on labels only.
    void tool_tips()
    {
        // Walks all descendants of the page. Each tip must belong to a label, be rich text and
        // contain a 10-point span.
        QFETCH(QWidget *, page);
        QFETCH(int, count);
        int n = 0;
        for (QWidget *x : page->findChildren<QWidget *>()) {
            const QString tip = x->toolTip();
            if (tip.isEmpty())
                continue;
            ++n;
            QVERIFY2(qobject_cast<QLabel *>(x), qPrintable(x->objectName()));
            QVERIFY(Qt::mightBeRichText(tip));
            QVERIFY(tip.contains(QLatin1String("font-size:10pt")));
            // The tip is rendered to plain text, which must contain Cyrillic and no '<'. A '<'
            // there means markup was escaped and would show as literal text.
            QTextDocument doc;
            doc.setHtml(tip);
            QVERIFY2(has_cyrillic(doc.toPlainText()), qPrintable(x->objectName()));
            QVERIFY2(!doc.toPlainText().contains('<'), qPrintable(x->objectName()));
        }
        // The count catches both tips added and tips lost.
        QCOMPARE(n, count);
    }

    // Numbers, units and names the tips must state.
    void tool_tips_state_their_facts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("facts");
        // The protocol tip must name the list's default entry, "9600 bps (V.32)", index 4.
        QTest::newRow("protocol") << "label_csd_protocol_type" << QStringList{"9600 bps (V.32)"};
        QTest::newRow("gpio mark") << "label_add_extention_for_gpio" << QStringList{"A", "P"};
        QTest::newRow("timeout") << "label_sms_resending_timeout" << QStringList{"0"};
        QTest::newRow("flow") << "label_flow_232" << QStringList{"DTR", "RTS"};
        QTest::newRow("rs485") << "label_sim1_settings_3" << QStringList{"RS485"};
        QTest::newRow("rs232") << "label_sim1_settings_4" << QStringList{"RS232"};
        QTest::newRow("baud") << "label_baud_rate_485" << QStringList{"бод"};
        QTest::newRow("capture") << "label_cap_time_232" << QStringList{"TCP"};
        QTest::newRow("parallel") << "label_parallel_mode" << QStringList{"TCP"};
        // Each modem line's tip must name the line in capitals, so "dcd" requires "DCD" in
        // label_dcd_232's tip.
        for (const char *line : {"dcd", "dsr", "cts", "ring"})
            QTest::addRow("%s", line) << QString("label_%1_232").arg(line) << QStringList{QString(line).toUpper()};
        QTest::newRow("csd heading") << "label_id_settings_main_2" << QStringList{"GPRS", "CSD"};
        QTest::newRow("wdt interval") << "label_wdt_interval" << QStringList{"N"};
    }

    // Facts are matched in the rendered plain text, so tags inside the HTML cannot split a word
    // the check looks for.
    void tool_tips_state_their_facts()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, facts);
        QWidget *x = w(name);
        QVERIFY(x);
        QTextDocument doc;
        doc.setHtml(x->toolTip());
        for (const QString &fact : facts)
            QVERIFY2(doc.toPlainText().contains(fact), qPrintable(fact));
    }

    // Gathers every url in every style sheet across the whole window, not just the four pages.
    void images_load()
    {
        QSet<QString> paths;
        for (QWidget *x : f->window.findChildren<QWidget *>())
            for (const QString &path : style_urls(x->styleSheet()))
                paths.insert(path);
        // The set must contain the disabled toggle image, which keeps it from being empty and the
        // loop below from passing trivially.
        QVERIFY(paths.contains(":/debug/image/debug/images/toggle_on_disabled.png"));
        // Each path must be a Qt resource path, exist, and load as an image.
        for (const QString &p : paths) {
            QVERIFY2(p.startsWith(QLatin1String(":/")), qPrintable(p));
            QVERIFY2(QFile::exists(p), qPrintable(p));
            QVERIFY2(!QImage(p).isNull(), qPrintable(p));
        }
    }

    // Applying the texts again refills every list once, at its first item,
    // and gives the fields their form texts; check states stay.
    void texts_applied_again()
    {
        // Moves lists, fields and a switch away from their construction values so the reset is
        // visible. It also records each combo's item count on the four pages.
        f->ui.comboBox_baud_rate_232->setCurrentIndex(11);
        f->ui.comboBox_csd_protocol_type->setCurrentIndex(7);
        f->ui.comboBox_phone_group_reboot->setCurrentIndex(14);
        f->ui.lineEdit_sms_text->setText(QStringLiteral("Main St 1"));
        f->ui.lineEdit_sms_password->setText(QStringLiteral("abc"));
        f->ui.lineEdit_sms_counter_value->setText(QStringLiteral("125"));
        f->ui.checkBox_ring_232->setChecked(true);
        QMap<QString, int> counts;
        for (QWidget *page : pages())
            for (QComboBox *c : page->findChildren<QComboBox *>())
                counts[c->objectName()] = c->count();

        // Runs the generated text setup again on the same window, the same way it would run after
        // a language change.
        f->ui.retranslateUi(&f->window);

        for (QWidget *page : pages())
            for (QComboBox *c : page->findChildren<QComboBox *>()) {
                // An unchanged count shows each list was refilled, not appended to. Index 0
                // afterwards shows the earlier choice is not kept: baud goes from 11 back to
                // "300", not to its start value "9600".
                QCOMPARE(c->count(), counts[c->objectName()]);
                QVERIFY2(c->currentIndex() == 0, qPrintable(c->objectName()));
            }
        // The fields get their form texts back, so the typed header, password and counter values
        // are lost.
        QCOMPARE(f->ui.lineEdit_sms_text->text(), QStringLiteral("KVL"));
        QVERIFY(f->ui.lineEdit_sms_password->text().isEmpty());
        QCOMPARE(f->ui.lineEdit_sms_counter_value->text(), QStringLiteral("0"));
        // The check state set above survives.
        QVERIFY(f->ui.checkBox_ring_232->isChecked());
        // Item order survives as well: index 10 is still "56600".
        QCOMPARE(f->ui.comboBox_baud_rate_232->itemText(10), QStringLiteral("56600"));
    }
};

// Supplies main, creating the application object QtTest needs and running the slots in declaration
// order.
QTEST_MAIN(test_form_pages_b)
#include "test_form_pages_b.moc"
