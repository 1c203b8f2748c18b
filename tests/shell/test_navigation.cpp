// The left menu: pages shown, the slides and the sub-menu fold (their end
// geometries), the highlighted buttons and the add-event button.
#include "shell_fixture.h"

#include "add_event_button.h"
#include "ui_mainwindow.h"

#include <QTimer>
#include <QtTest>

namespace {

// Colour substrings that mark a highlighted settings button and a highlighted main-menu button in
// their style sheets.
const char *const selected_settings = "rgb(0, 74, 130)";
const char *const selected_main = "rgb(3, 88, 160)";

// Icons are compared through 32x32 images rendered from them.
QImage icon_image(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

// Loads a reference arrow icon from the images resource, for comparison with a button's current
// icon.
QImage arrow(const char *name)
{
    return icon_image(QIcon(QString(":/debug/image/debug/images/") + name));
}

} // namespace

// One main window serves every slot, so each test sees the state the previous one left. Tests put
// back what they change, such as event_count and a button's style sheet.
class test_navigation : public QObject
{
    Q_OBJECT
    std::unique_ptr<window_in_folder> fixture;
    MainWindow *w = nullptr;

    QPushButton *button(const QString &name) const { return w->findChild<QPushButton *>(name); }

    // The settings buttons highlighted, by object name.
    QStringList highlighted_settings() const
    {
        QStringList out;
        for (QPushButton *b : w->ui->groupBox_settings_buttons->findChildren<QPushButton *>())
            if (b->styleSheet().contains(selected_settings))
                out << b->objectName();
        return out;
    }

private slots:
    // The window is built and shown once. The resource must be registered before the window loads
    // its icons.
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
        fixture.reset(new window_in_folder);
        w = &fixture->window;
        QVERIFY(fixture->show());
    }

    // Destroys the shared window before the test application exits.
    void cleanupTestCase() { fixture.reset(); }

    void settings_pages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("sim") << "pushButton_settings_sim" << 0;
        QTest::newRow("server") << "pushButton_settings_server_settings" << 2;
        QTest::newRow("connect control") << "pushButton_settings_connect_control" << 3;
        QTest::newRow("id") << "pushButton_settings_id_settings" << 4;
        QTest::newRow("gpio") << "pushButton_settings_gpio" << 5;
        QTest::newRow("events") << "pushButton_settings_events" << 6;
        QTest::newRow("com") << "pushButton_settings_com" << 7;
        QTest::newRow("phone") << "pushButton_settings_phone_no" << 8;
        QTest::newRow("csd") << "pushButton_settings_csd" << 9;
        QTest::newRow("sms") << "pushButton_settings_sms" << 10;
        QTest::newRow("wait") << "pushButton_settings_wait_mode" << 11;
        QTest::newRow("wdt") << "pushButton_settings_wdt" << 13;
    }

    void settings_pages()
    {
        QFETCH(QString, name);
        QPushButton *const b = button(name);
        QFETCH(int, index);
        QStackedWidget *stack = w->ui->stackedWidget_settings;
        // Starting from the device page makes each row's click a real page change, so the slide
        // and restyling run every time.
        w->ui->pushButton_main_device->click();
        b->click();
        QCOMPARE(w->ui->stackedWidget_main->currentIndex(), 1);
        QCOMPARE(stack->currentIndex(), index);
        QCOMPARE(highlighted_settings(), QStringList{name});
        QCOMPARE(icon_image(b->icon()), arrow("arrow_down.png"));
        QVERIFY(w->ui->pushButton_main_settings->styleSheet().contains(selected_main));
        QVERIFY(!w->ui->pushButton_main_device->styleSheet().contains(selected_main));
        // slides in from 100 px to the left
        QCOMPARE(stack->geometry(), QRect(-100, 0, 751, 701));
        QTRY_COMPARE(stack->geometry(), QRect(0, 0, 751, 701));
        // The add-event button appears only with the events page, index 6.
        QCOMPARE(w->add_event_button->isVisible(), index == 6);

        // the page already shown: nothing moves, nothing is restyled
        const QString style = b->styleSheet();
        b->setStyleSheet(style + "/* untouched */");
        b->click();
        QCOMPARE(stack->geometry(), QRect(0, 0, 751, 701));
        QCOMPARE(b->styleSheet(), style + "/* untouched */");
        b->setStyleSheet(style);
    }

    void device_page_and_signal_timer_data()
    {
        QTest::addColumn<bool>("plot");
        QTest::newRow("plot on") << true;
        QTest::newRow("plot off") << false;
    }

    void device_page_and_signal_timer()
    {
        QFETCH(bool, plot);
        // With the signal plot on, arriving at the device page restarts the timer at 3000 ms; with
        // it off, the timer stops. Starting it at 5000 first makes either change visible.
        w->ui->pushButton_enable_csq_plot->setChecked(plot);
        w->ui->pushButton_settings_sim->click();
        w->csq_timer->start(5000);
        w->ui->pushButton_main_device->click();
        QCOMPARE(w->ui->stackedWidget_main->currentIndex(), 0);
        QCOMPARE(w->csq_timer->isActive(), plot);
        if (plot)
            QCOMPARE(w->csq_timer->interval(), 3000);
        QVERIFY(highlighted_settings().isEmpty());
        QVERIFY(w->ui->pushButton_main_device->styleSheet().contains(selected_main));
        QCOMPARE(icon_image(w->ui->pushButton_main_device->icon()), arrow("arrow_down.png"));
        // The main stack slides 100 px, from x 164 to x 264.
        QCOMPARE(w->ui->stackedWidget_main->geometry(), QRect(164, 71, 757, 702));
        QTRY_COMPARE(w->ui->stackedWidget_main->geometry(), QRect(264, 71, 757, 702));

        // again on the device page: highlight only, the timer as it was
        w->csq_timer->start(5000);
        w->ui->pushButton_main_device->click();
        QVERIFY(w->csq_timer->isActive());
        QCOMPARE(w->csq_timer->interval(), 5000);
        QCOMPARE(w->ui->stackedWidget_main->geometry(), QRect(264, 71, 757, 702));
    }

    // Opening the help page leaves the signal timer running as it was, at 5000 ms.
    void help_page()
    {
        w->ui->pushButton_main_device->click();
        w->csq_timer->start(5000);
        w->ui->pushButton_main_help->click();
        QCOMPARE(w->ui->stackedWidget_main->currentIndex(), 2);
        QVERIFY(w->ui->pushButton_main_help->styleSheet().contains(selected_main));
        QCOMPARE(icon_image(w->ui->pushButton_main_help->icon()), arrow("arrow_down.png"));
        QCOMPARE(w->ui->groupBox_help->geometry(), QRect(-83, 21, 721, 668));
        QTRY_COMPARE(w->ui->groupBox_help->geometry(), QRect(17, 21, 721, 668));
        QCOMPARE(w->csq_timer->interval(), 5000);
        QVERIFY(w->csq_timer->isActive());
    }

    void settings_sub_menu_folds_and_unfolds()
    {
        // last settings page shown: the watchdog
        w->ui->pushButton_settings_wdt->click();
        // Clicking the watchdog button makes 13 the remembered settings page, and moving to help
        // folds the sub-menu.
        w->ui->pushButton_main_help->click();
        QVERIFY(!w->settings_menu_unfolded);

        // Unfolding returns to the remembered page 13 with its button highlighted. The settings
        // group grows to 510 px high and pushes the help button down to y 508.
        w->ui->pushButton_main_settings->click();
        QVERIFY(w->settings_menu_unfolded);
        QCOMPARE(w->ui->stackedWidget_main->currentIndex(), 1);
        QCOMPARE(w->ui->stackedWidget_settings->currentIndex(), 13);
        QCOMPARE(highlighted_settings(), QStringList{"pushButton_settings_wdt"});
        QVERIFY(w->ui->pushButton_main_settings->styleSheet().contains(selected_main));
        QCOMPARE(icon_image(w->ui->pushButton_main_settings->icon()), arrow("arrow_down2.png"));
        QTRY_COMPARE(w->ui->groupBox_settings_buttons->geometry(), QRect(0, 100, 264, 510));
        QTRY_COMPARE(w->ui->pushButton_main_help->geometry(), QRect(0, 508, 264, 50));

        // Folding keeps the settings page, shows the right arrow and shrinks the group to zero
        // height, which brings the help button back to y 100.
        w->ui->pushButton_main_settings->click();
        QVERIFY(!w->settings_menu_unfolded);
        QCOMPARE(w->ui->stackedWidget_main->currentIndex(), 1);
        QCOMPARE(w->ui->stackedWidget_settings->currentIndex(), 13);
        QCOMPARE(icon_image(w->ui->pushButton_main_settings->icon()), arrow("arrow_right.png"));
        QTRY_COMPARE(w->ui->groupBox_settings_buttons->geometry(), QRect(0, 100, 264, 0));
        QTRY_COMPARE(w->ui->pushButton_main_help->geometry(), QRect(0, 100, 264, 50));
    }

    // Rows below 30 keep the add-event button; at 30 it is hidden.
    void add_event_button_on_the_events_page_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no rows") << 0 << true;
        QTest::newRow("29 rows") << 29 << true;
        QTest::newRow("30 rows") << 30 << false;
    }

    void add_event_button_on_the_events_page()
    {
        QFETCH(int, rows);
        QFETCH(bool, shown);
        // event_count is set directly and reset to 0 at the end, because the window is shared.
        w->event_count = rows;
        w->ui->pushButton_main_device->click();
        w->ui->pushButton_settings_events->click();
        QCOMPARE(w->add_event_button->isVisible(), shown);
        if (shown) {
            const QPoint caption = w->ui->label_event_time->pos();
            // The button sits at the event-time caption's position offset by (390, 630).
            QCOMPARE(w->add_event_button->pos(), caption + QPoint(390, 630));
        }
        // any other page takes it away
        w->ui->pushButton_settings_sms->click();
        QVERIFY(!w->add_event_button->isVisible());
        w->event_count = 0;
    }

    void sync_switch_only_runs_the_change_check()
    {
        // services_restorer puts back the original hooks when the test ends, after the change
        // check is swapped for a counter here.
        services_restorer restore;
        int checks = 0;
        services().check_settings_changed = [&](MainWindow &) { ++checks; };
        const int page = w->ui->stackedWidget_main->currentIndex();
        w->ui->pushButton_sync_time_with_pc->click();
        QCOMPARE(checks, 1);
        // The sync switch runs the change check once and does not change the main page.
        QCOMPARE(w->ui->stackedWidget_main->currentIndex(), page);
    }
};

QTEST_MAIN(test_navigation)
#include "test_navigation.moc"
