// The drop-down lists' looks on the real window: one style per kind of
// list, frameless pop-ups, 30-px rows, thin scroll bars on the long lists,
// the interface items that the parallel mode excludes, and the same result
// after the texts were applied again.
#include "combo_styles.h"
#include "form_fixture.h"
#include "schedule.h"
#include "session_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Null when the window has no combo box of that name.
QComboBox *combo(MainWindow &w, const QString &name)
{
    return w.findChild<QComboBox *>(name);
}

int styled_rows(QComboBox *c)
{
    // Counts the rows whose size hint is 30×30. An empty list gives 0, which equals its count, so
    // callers check count() > 0 first.
    int n = 0;
    for (int r = 0; r < c->count(); ++r)
        if (c->itemData(r, Qt::SizeHintRole).toSize() == QSize(30, 30))
            ++n;
    return n;
}

bool item_usable(QComboBox *c, int row)
{
    // False for any model that is not a QStandardItemModel. A row counts as usable only when it is
    // both enabled and selectable.
    auto *model = qobject_cast<QStandardItemModel *>(c->model());
    return model && (model->item(row)->flags() & Qt::ItemIsEnabled) && (model->item(row)->flags() & Qt::ItemIsSelectable);
}

} // namespace

// Style tests on one window built in a temporary folder and shared by every slot; slots that
// change a list or its parents put them back before they finish.
class tst_combo_styles : public QObject
{
    Q_OBJECT

    std::unique_ptr<window_folder> folder;
    std::unique_ptr<MainWindow> w;

private slots:
    void initTestCase()
    {
        // Resources must be registered before the window's style sheets are parsed.
        form_fixture_init_images();
        folder = std::make_unique<window_folder>();
        w = quiet_window();
        // A schedule dialog's controls are made when it is first opened.
        w->schedule_dialogs[0]->form();
    }
    void cleanupTestCase() { w.reset(); }

    void each_kind_of_list_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("scroll_bar");
        const int grey = int(combo_style::grey), white = int(combo_style::white), small = int(combo_style::white_small);
        QTest::newRow("sim gpio") << "comboBox_change_sim_on_gpio" << grey << false;
        QTest::newRow("server group") << "comboBox_phone_group_server" << grey << true;
        QTest::newRow("baud 232") << "comboBox_baud_rate_232" << grey << true;
        QTest::newRow("flow 232") << "comboBox_flow_232" << grey << false;
        QTest::newRow("csd protocol") << "comboBox_csd_protocol_type" << grey << true;
        QTest::newRow("wait call") << "comboBox_wait_off_call_server" << grey << false;
        QTest::newRow("wait gpio") << "comboBox_wait_gpio3_passive_6" << grey << false;
        QTest::newRow("reboot group") << "comboBox_phone_group_reboot" << grey << true;
        QTest::newRow("gpio direction") << "comboBox_direction_gpio4" << white << false;
        QTest::newRow("gpio auto send") << "comboBox_auto_send_status_gpio2" << white << false;
        QTest::newRow("adc") << "comboBox_adc_voltage_current" << white << false;
        QTest::newRow("event type") << "comboBox_schedule_event_type_1" << small << false;
        QTest::newRow("event gpio") << "comboBox_schedule_event_gpio_30" << small << false;
        // the dialogs' lists and the operator lists, from the same place
        QTest::newRow("client dialog") << "comboBox_client_protocol" << int(combo_style::dialog_grey) << false;
        QTest::newRow("access identifier") << "comboBox_server_identifier" << int(combo_style::dialog_white) << false;
        QTest::newRow("schedule mode") << "comboBox_mode" << int(combo_style::dialog_small) << false;
        QTest::newRow("operators") << "comboBox_operator_sim2" << int(combo_style::operators) << false;
    }
    void each_kind_of_list()
    {
        QFETCH(QString, name);
        QFETCH(int, style);
        QFETCH(bool, scroll_bar);
        QComboBox *c = combo(*w, name);
        QVERIFY(c);
        // The sheet must match exactly; a list that inherits or appends to it fails.
        QCOMPARE(c->styleSheet(), combo_style_sheet(combo_style(style)));
        QVERIFY(c->count() > 0);
        QCOMPARE(styled_rows(c), c->count());
        // The pop-up as it opens.
        c->showPopup();
        const Qt::WindowFlags flags = c->view()->window()->windowFlags();
        const bool thin = c->view()->verticalScrollBar()->styleSheet() == combo_scroll_bar_style();
        c->hidePopup();
        // Exact equality: any extra or missing window flag fails.
        QCOMPARE(flags, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        QCOMPARE(thin, scroll_bar);
    }

    void every_list_but_the_operators_is_styled()
    {
        const auto combos = w->findChildren<QComboBox *>();
        int styled = 0;
        QStringList unstyled;
        for (QComboBox *c : combos) {
            // the main form's lists; the dialogs style their own
            if (!c->objectName().startsWith("comboBox_") || c->window() != w.get())
                continue;
            const QString sheet = c->styleSheet();
            if (sheet == combo_style_sheet(combo_style::grey) || sheet == combo_style_sheet(combo_style::white)
                || sheet == combo_style_sheet(combo_style::white_small))
                ++styled;
            else
                unstyled << c->objectName();
        }
        // An exact count: adding or removing a styled list on the main form means updating this
        // number.
        QCOMPARE(styled, 285);
        // findChildren gives no order worth comparing, so the names are sorted first.
        unstyled.sort();
        QCOMPARE(unstyled, QStringList({"comboBox_operator_sim1", "comboBox_operator_sim2"}));
    }

    // The pop-up's only border is the one its sheet draws around the list,
    // whether the list sat on a page that was shown or not.
    void pop_ups_draw_no_frame_of_their_own()
    {
        QStringList framed;
        // Unlike the census above, this includes the dialogs' lists; empty lists are skipped.
        for (QComboBox *c : w->findChildren<QComboBox *>()) {
            if (!c->objectName().startsWith("comboBox_") || c->count() == 0)
                continue;
            c->showPopup();
            auto *popup = qobject_cast<QFrame *>(c->view()->window());
            QVERIFY(popup);
            // Only the view's own 1-px frame may remain; the pop-up window must add no frame width
            // or margins.
            if (popup->frameWidth() != 0 || popup->contentsMargins() != QMargins()
                || c->view()->frameWidth() != 1)
                framed << c->objectName();
            c->hidePopup();
        }
        QCOMPARE(framed, QStringList());
    }

    void the_kinds_differ_as_they_should()
    {
        const QString grey = combo_style_sheet(combo_style::grey);
        const QString white = combo_style_sheet(combo_style::white);
        const QString small = combo_style_sheet(combo_style::white_small);
        QVERIFY(grey.contains("font: 75 13pt"));
        QVERIFY(grey.contains("background-color: rgb(245, 245, 245)"));
        QVERIFY(!grey.contains("QToolTip"));
        QVERIFY(white.contains("font: 13pt"));
        QVERIFY(!white.contains("rgb(245, 245, 245)"));
        // The small sheet is the white sheet with more text appended, and the later font
        // declaration in that text sets 11 pt.
        QVERIFY(small.startsWith(white));
        QVERIFY(small.mid(white.size()).contains("font: 11pt"));
    }

    void disabled_grey_list_draws_grey_text()
    {
        QComboBox *c = combo(*w, "comboBox_flow_232");
        // Re-enabled right after the grab, before any check can return, so later tests see the
        // list enabled.
        c->setEnabled(false);
        const QImage image = c->grab().toImage();
        c->setEnabled(true);
        // the face is rgb(245, 245, 245) and no text is darker than the disabled grey
        QVERIFY(form_fixture::pixels_like(image, QColor(245, 245, 245), 2) > image.width() * image.height() / 3);
        // Leaves out a 2-px margin and the right 30 px; a grey level of 150 or more means no dark
        // text.
        QVERIFY(form_fixture::darkest(image, image.rect().adjusted(2, 2, -30, -2)) >= 150);
    }

    void parallel_mode_excludes_items_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("usable");
        // One character per row 0–2, with '1' meaning usable. "110" excludes only row 2; "100"
        // excludes rows 1 and 2.
        QTest::newRow("server single") << "comboBox_server_interface_all" << "110";
        QTest::newRow("server both") << "comboBox_server_interface_all_2" << "100";
        QTest::newRow("csd single") << "comboBox_csd_interface" << "110";
        QTest::newRow("csd both") << "comboBox_csd_interface_2" << "100";
    }
    void parallel_mode_excludes_items()
    {
        QFETCH(QString, name);
        QFETCH(QString, usable);
        QComboBox *c = combo(*w, name);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(item_usable(c, r), usable[r] == '1');
            // Excluded rows must be drawn in rgb(207, 207, 207); usable rows must not.
            QCOMPARE(c->itemData(r, Qt::ForegroundRole).value<QColor>() == QColor(207, 207, 207), usable[r] == '0');
        }
        // the keyboard skips the excluded items
        // (the page may keep the list disabled for now)
        QList<QWidget *> disabled;
        for (QWidget *p = c; p && p != w.get(); p = p->parentWidget())
            if (!p->isEnabledTo(p->parentWidget())) {
                disabled << p;
                p->setEnabled(true);
            }
        c->setCurrentIndex(0);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
        QTest::keyClick(c, Qt::Key_Down);
        // Two Down presses from row 0: with "110" the first reaches row 1 and the second cannot
        // enter excluded row 2, so the result is 1; with "100" nothing below row 0 can be reached,
        // so it stays 0.
        QCOMPARE(c->currentIndex(), usable == "110" ? 1 : 0);
        // Index and enabled state are put back before the tooltip checks, which could return
        // early.
        c->setCurrentIndex(0);
        for (QWidget *p : disabled)
            p->setEnabled(false);
        QVERIFY(w->findChild<QWidget *>("page_parallel_csd")->toolTip().startsWith("Включен параллельный режим"));
        QVERIFY(w->findChild<QWidget *>("page_nonparallel_7")->toolTip().contains("<b>\"Параллельный режим\"</b>"));
    }

    void the_same_after_the_texts_are_applied_again()
    {
        QComboBox *csd = combo(*w, "comboBox_csd_interface");
        QComboBox *event = combo(*w, "comboBox_schedule_wdt_7");
        // Retranslating refills the lists and drops their per-item data.
        w->ui->retranslateUi(w.get());
        // refilled lists lost their per-item data
        QCOMPARE(styled_rows(event), 0);
        w->style_combo_boxes();
        // The second call checks that styling twice gives the same result as styling once.
        w->style_combo_boxes();
        QCOMPARE(styled_rows(event), event->count());
        // The parallel-mode exclusion is applied again after the refill.
        QVERIFY(!item_usable(csd, 2));
        QVERIFY(item_usable(csd, 1));
        QVERIFY(w->findChild<QWidget *>("page_nonparallel_csd")->toolTip().startsWith("Для работы"));
    }

    void style_sheets_parse_and_their_images_load()
    {
        form_fixture::parse_warning_catcher catcher;
        QVERIFY(form_fixture::broken_sheet_caught(w.get(), "QComboBox{ color: ;; }}}"));
        w->show();
        for (QComboBox *c : w->findChildren<QComboBox *>()) {
            // Sheets are parsed when a widget is polished and painted, so every list is polished
            // and grabbed while the window is shown.
            c->ensurePolished();
            c->grab();
        }
        QCOMPARE(form_fixture::parse_warnings_under(w.get()), QStringList());
        QCOMPARE(form_fixture::missing_images(w.get()), QStringList());
        for (combo_style s : {combo_style::grey, combo_style::white, combo_style::white_small})
            for (const QString &url : form_fixture::style_urls(combo_style_sheet(s)))
                QVERIFY2(!QImage(url).isNull(), qPrintable(url));
        w->hide();
    }
};

// Supplies main(): it creates the application object and runs the slots; the moc include serves
// the Q_OBJECT class defined in this file.
QTEST_MAIN(tst_combo_styles)
#include "tst_combo_styles.moc"
