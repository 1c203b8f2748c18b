// The fold-out panels of the GPIO and wait-mode pages: fold and unfold
// geometry by what a panel shows, the re-size of an open GPIO panel by the
// page's reactions, the scroll area, and the port held during a fold.
#include "panel_folds.h"
#include "session_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Drives a quiet MainWindow through its GPIO and wait-mode fold buttons, and through the combo
// boxes whose reactions switch a panel's mode page, then checks panel heights, y positions, the
// gaps between neighbours and the minimum height of the scroll content. Panels are gathered in
// order from the ui arrays, so index 0 is the top panel. Every fold goes through click_fold, which
// stops the device search that the fold restarts. The data-driven tests share one lazily built
// window, so each row must leave every panel folded again. The other tests build their own window,
// and the scrolling test shows its window so that the scroll bar gets a real range.
std::vector<QWidget *> gpio_panels(MainWindow &w)
{
    return {w.ui->groupBox_gpio.begin(), w.ui->groupBox_gpio.end()};
}

std::vector<QWidget *> wait_panels(MainWindow &w)
{
    return {w.ui->groupBox_wait.begin(), w.ui->groupBox_wait.end()};
}

// The space between each panel and the one above it: what a fold or a
// re-size must keep, whatever it does to heights.
QVector<int> gaps(const std::vector<QWidget *> &panels)
{
    // For n panels the result has n − 1 values, each the top of a panel minus QRect::bottom() of
    // the one above it, and bottom() is top + height − 1. With the folded positions 11 and 79 and
    // a height of 56, the first gap is 79 − 66 = 13.
    QVector<int> out;
    for (size_t i = 1; i < panels.size(); ++i)
        out << panels[i]->y() - panels[i - 1]->geometry().bottom();
    return out;
}

QVector<int> ys(const std::vector<QWidget *> &panels)
{
    QVector<int> out;
    // The tops of the panels, in panel order, so two calls can be compared whole with QCOMPARE.
    for (QWidget *p : panels)
        out << p->y();
    return out;
}

// A click on a fold button, with the device search it brings back held
// again (the tests drive it).
void click_fold(MainWindow &w, QPushButton *button)
{
    // click() toggles the checkable button and runs its fold or unfold before it returns, so the
    // checks that follow see the final geometry.
    button->click();
    // The fold leaves search_device_timer running at the end, so it is stopped here to keep it
    // from firing during the later steps of a test.
    w.search_device_timer->stop();
}

// The GPIO page of a shown window, so its scroll area lays out its content.
struct shown_window
{
    // Declared before w, so it is built before the window and destroyed after it.
    window_folder folder;
    std::unique_ptr<MainWindow> w = quiet_window();

    // Returns false when the window is never exposed, so the caller's QVERIFY fails instead of
    // checking a window that has not been laid out.
    bool show_page(int index)
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return false;
        w->ui->stackedWidget_main->setCurrentIndex(1);
        w->ui->stackedWidget_settings->setCurrentIndex(index);
        // Lets the pending show and page-change events run, so the scroll area has laid out its
        // content before the test reads geometry.
        QCoreApplication::processEvents();
        return true;
    }
};

// The same pair, but the window is never shown.
struct offline_window
{
    window_folder folder;
    std::unique_ptr<MainWindow> w = quiet_window();
};

} // namespace

class tst_panel_folds : public QObject
{
    Q_OBJECT

    std::unique_ptr<offline_window> shared;

    // Built on first use and reused by every row of the data-driven tests, so the geometry of one
    // row starts where the last row left it.
    offline_window &shared_window()
    {
        if (!shared)
            shared = std::make_unique<offline_window>();
        return *shared;
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }
    // Destroys the shared window inside the test run, while the application object made by
    // QTEST_MAIN still exists.
    void cleanupTestCase() { shared.reset(); }

    void scroll_steps_stop_short_of_the_target_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QVector<int>>("steps");
        // scroll_steps starts at from and moves 30 at a time toward to, and stops before it
        // reaches or passes the target: from 0 to 100 the next step, 120, is past the target, and
        // from 0 to 90 the value 90 itself is left out. When from equals to, the result is empty.
        QTest::newRow("down") << 0 << 100 << QVector<int>{0, 30, 60, 90};
        QTest::newRow("down to a step") << 0 << 90 << QVector<int>{0, 30, 60};
        QTest::newRow("up") << 100 << 0 << QVector<int>{100, 70, 40, 10};
        QTest::newRow("up to a step") << 60 << 0 << QVector<int>{60, 30};
        QTest::newRow("there") << 50 << 50 << QVector<int>{};
    }
    void scroll_steps_stop_short_of_the_target()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QVector<int>, steps);
        QCOMPARE(panel_folds::scroll_steps(from, to), steps);
    }

    // Unfold while the mode stack shows one page, fold while it shows
    // another: the panels below move by the real change of height both
    // times and come back to where they were.
    void gpio_fold_and_unfold_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("unfold_page");
        QTest::addColumn<int>("fold_page");
        QTest::addColumn<int>("height");
        // heights[panel − 1][page] is the height a panel is expected to reach when it unfolds on
        // that mode page. For example, GPIO 3 on page 1 gives 592, and GPIO 4 never goes above
        // 382.
        for (int page = 0; page < 4; ++page) {
            const int heights[4][4] = {{514, 461, 514, 461}, {514, 461, 514, 461}, {514, 592, 514, 461},
                                       {382, 340, 382, 340}};
            for (int panel = 1; panel <= 4; ++panel)
                QTest::addRow("GPIO %d, page %d", panel, page) << panel << page << page << heights[panel - 1][page];
        }
        // These rows fold on a different page than the one they unfolded on. The expected height
        // is still the one from the unfold page.
        QTest::newRow("GPIO 1, page 0, folded on page 3") << 1 << 0 << 3 << 514;
        QTest::newRow("GPIO 2, page 3, folded on page 2") << 2 << 3 << 2 << 461;
        QTest::newRow("GPIO 3, page 1, folded on page 3") << 3 << 1 << 3 << 592;
        QTest::newRow("GPIO 3, page 3, folded on page 1") << 3 << 3 << 1 << 461;
    }
    void gpio_fold_and_unfold()
    {
        QFETCH(int, panel);
        QFETCH(int, unfold_page);
        QFETCH(int, fold_page);
        QFETCH(int, height);
        // One window for the table: every row leaves it as it found it.
        MainWindow &w = *shared_window().w;
        const auto panels = gpio_panels(w);
        const QVector<int> start_ys = ys(panels);
        const QVector<int> start_gaps = gaps(panels);
        const size_t k = size_t(panel - 1);
        QPushButton *button = w.ui->pushButton_fold_unfold_gpio[k];

        // The page is chosen before the unfold because the unfold height depends on what the mode
        // stack shows at that moment.
        w.ui->stackedWidget_oper_alg_mode_gpio[k]->setCurrentIndex(unfold_page);
        click_fold(w, button);
        QVERIFY(button->isChecked());
        QCOMPARE(panels[k]->height(), height);
        QCOMPARE(panels[k]->width(), 701);
        for (size_t i = 0; i <= k; ++i)  // the panel and those above keep their place...
            QCOMPARE(panels[i]->y(), start_ys[int(i)]);
        for (size_t i = k + 1; i < 4; ++i)  // ...and those below their distance
            QCOMPARE(panels[i]->y(), start_ys[int(i)] + height - 56);
        QCOMPARE(gaps(panels), start_gaps);
        // The expected content height is the sum of the panel heights minus 617: when that is
        // positive, the content is 691 more than it, and otherwise it is 681. With all four panels
        // folded the sum is 224, the difference is −393 and the content is 681. With one panel
        // open at 514, the sum is 682, the difference is 65 and the content is 756.
        int extra = -617;
        for (QWidget *p : panels)
            extra += p->height();
        QCOMPARE(w.ui->scrollAreaWidgetContents_gpio->minimumHeight(), extra > 0 ? extra + 691 : 681);

        // The mode page changes before the fold, but only the combo reactions re-size a panel. The
        // fold therefore starts from the height the panel had while open, and fold_panel_height
        // records that height.
        w.ui->stackedWidget_oper_alg_mode_gpio[k]->setCurrentIndex(fold_page);
        click_fold(w, button);
        QVERIFY(!button->isChecked());
        QCOMPARE(panels[k]->height(), 56);
        QCOMPARE(ys(panels), start_ys);
        QCOMPARE(w.fold_panel_height, height);
        QCOMPARE(w.ui->scrollAreaWidgetContents_gpio->minimumHeight(), 681);
        // Zero after the fold means the hold that the fold takes on the port has been released
        // again.
        QCOMPARE(w.port_activity_holds, 0);
    }

    void wait_fold_and_unfold_data()
    {
        QTest::addColumn<int>("panel");
        for (int panel = 1; panel <= 6; ++panel)
            QTest::addRow("wait %d", panel) << panel;
    }
    void wait_fold_and_unfold()
    {
        QFETCH(int, panel);
        MainWindow &w = *shared_window().w;
        const auto panels = wait_panels(w);
        const QVector<int> start_ys = ys(panels);
        const QVector<int> start_gaps = gaps(panels);
        const size_t k = size_t(panel - 1);
        QPushButton *button = w.ui->pushButton_fold_unfold_wait[k];

        // Each wait panel opens to 458 whatever it holds, so the panels below it move by 458 − 56
        // = 402.
        click_fold(w, button);
        QCOMPARE(panels[k]->height(), 458);
        for (size_t i = k + 1; i < panels.size(); ++i)
            QCOMPARE(panels[i]->y(), start_ys[int(i)] + 402);
        QCOMPARE(gaps(panels), start_gaps);
        // The expected value works out to 336 + 402 − 422 + 519 = 835.
        QCOMPARE(w.ui->scrollAreaWidgetContents_wait_mode->minimumHeight(), 6 * 56 + 402 - 422 + 519);

        click_fold(w, button);
        QCOMPARE(panels[k]->height(), 56);
        QCOMPARE(ys(panels), start_ys);
        QCOMPARE(w.fold_panel_height, 458);
        QCOMPARE(w.ui->scrollAreaWidgetContents_wait_mode->minimumHeight(), 509);
    }

    // Several panels open at once, folded in another order than opened.
    void open_panels_fold_in_any_order()
    {
        // This test uses its own window because several panels are open at the same time.
        offline_window o;
        MainWindow &w = *o.w;
        const auto panels = gpio_panels(w);
        const QVector<int> start_ys = ys(panels);
        const QVector<int> start_gaps = gaps(panels);
        // Page 1 gives GPIO 3 a height of 592. Panels 1 and 2 stay on the page a new window starts
        // with, where they open to 461.
        w.ui->stackedWidget_oper_alg_mode_gpio[2]->setCurrentIndex(1);
        // The panels open in the order 3, 1, 4, 2. Panel 4 then sits below the three other open
        // panels, so its expected shift adds up their extra heights.
        for (size_t i : {2, 0, 3, 1})
            click_fold(w, w.ui->pushButton_fold_unfold_gpio[i]);
        QCOMPARE(gaps(panels), start_gaps);
        QCOMPARE(panels[3]->y(), start_ys[3] + (461 - 56) + (461 - 56) + (592 - 56));
        // The panels fold in an order that matches neither the opening order nor its reverse, and
        // the gaps are checked after every fold.
        for (size_t i : {1, 3, 0, 2}) {
            click_fold(w, w.ui->pushButton_fold_unfold_gpio[i]);
            QCOMPARE(gaps(panels), start_gaps);
        }
        QCOMPARE(ys(panels), start_ys);
    }

    void a_fold_holds_the_port_and_the_fold_buttons()
    {
        offline_window o;
        MainWindow &w = *o.w;
        QList<bool> enabled;
        bool search_running = true;
        int holds = -1;
        QObject guard;  // a timer that has not fired when a check fails dies with the locals
        // The zero timer fires at the first pass of the event loop. The test expects that pass to
        // come inside the fold's click, so the lambda records the state while the fold is still
        // running.
        QTimer::singleShot(0, &guard, [&] {
            // The GPIO buttons are recorded first and the wait buttons after them, so the expected
            // list has four GPIO entries followed by six wait entries.
            for (QPushButton *b : w.ui->pushButton_fold_unfold_gpio)
                enabled << b->isEnabled();
            for (QPushButton *b : w.ui->pushButton_fold_unfold_wait)
                enabled << b->isEnabled();
            search_running = w.search_device_timer->isActive();
            holds = w.port_activity_holds;
        });
        w.ui->pushButton_fold_unfold_wait[2]->click();
        // inside: every fold button but the server panel's held
        QCOMPARE(enabled, (QList<bool>{false, false, false, false, false, false, false, false, false, true}));
        QVERIFY(!search_running);
        // One hold on the port while a single fold runs.
        QCOMPARE(holds, 1);
        // afterwards all back, the device search at 500 ms
        for (QPushButton *b : w.ui->pushButton_fold_unfold_wait)
            QVERIFY(b->isEnabled());
        QCOMPARE(w.port_activity_holds, 0);
        QVERIFY(w.search_device_timer->isActive());
        QCOMPARE(w.search_device_timer->interval(), 500);
        // Stopped so the timer, now running again, does not fire after the test has ended.
        w.search_device_timer->stop();
    }

    void a_folded_panel_is_not_resized()
    {
        offline_window o;
        MainWindow &w = *o.w;
        const auto panels = gpio_panels(w);
        const QVector<int> start_ys = ys(panels);
        w.ui->stackedWidget_oper_alg_mode_gpio[0]->setCurrentIndex(0);
        // animate_gpio_fold is called directly on the first panel while it is closed. The panel
        // stays 56 high and no other panel moves.
        w.animate_gpio_fold(w.ui->groupBox_gpio[0], true);
        QCOMPARE(panels[0]->height(), 56);
        QCOMPARE(ys(panels), start_ys);
        // the reactions leave it alone too, and the unfold takes the height
        // of what it shows then
        w.ui->comboBox_gpio_oper_alg_in[0]->setCurrentIndex(1);
        QCOMPARE(panels[0]->height(), 56);
        QCOMPARE(ys(panels), start_ys);
        click_fold(w, w.ui->pushButton_fold_unfold_gpio[0]);
        QCOMPARE(panels[0]->height(), 514);
        // The unfold uses the height of the page shown now, so the next panel moves by 514 − 56 =
        // 458.
        QCOMPARE(panels[1]->y(), start_ys[1] + 458);
    }

    void collapse_folds_every_gpio_panel_at_once()
    {
        offline_window o;
        MainWindow &w = *o.w;
        // Two panels are opened first so that collapse_gpio_panels has real work to do.
        click_fold(w, w.ui->pushButton_fold_unfold_gpio[1]);
        click_fold(w, w.ui->pushButton_fold_unfold_gpio[3]);
        w.collapse_gpio_panels();
        // These are the tops of the four folded panels in a new window, with the gaps of 13 and 15
        // that gaps() measures between them.
        const int rest_y[] = {11, 79, 149, 219};
        for (size_t i = 0; i < 4; ++i) {
            QCOMPARE(w.ui->groupBox_gpio[i]->height(), 56);
            QCOMPARE(w.ui->groupBox_gpio[i]->y(), rest_y[i]);
            QVERIFY(!w.ui->pushButton_fold_unfold_gpio[i]->isChecked());
        }
        QCOMPARE(w.ui->scrollAreaWidgetContents_gpio->minimumHeight(), 681);
    }

    void unfolding_scrolls_to_just_short_of_the_panel()
    {
        shown_window s;
        QVERIFY(s.show_page(5));
        MainWindow &w = *s.w;
        // The first three panels are opened first, so the content grows taller than the view and
        // the scroll bar gets room to move.
        for (size_t i = 0; i < 3; ++i)
            click_fold(w, w.ui->pushButton_fold_unfold_gpio[i]);
        QScrollBar *bar = w.ui->scrollArea_gpio->verticalScrollBar();
        bar->setValue(0);
        // Panel 4's top is read before its unfold, because that is the target of the scroll.
        const int y4 = w.ui->groupBox_gpio[3]->y();
        click_fold(w, w.ui->pushButton_fold_unfold_gpio[3]);
        const QVector<int> steps = panel_folds::scroll_steps(0, y4);
        // The bar ends on the last step from 0 toward y4, capped by the bar's maximum. If y4 were
        // 100, for example, the bar would stop at 90.
        QCOMPARE(bar->value(), qMin(steps.last(), bar->maximum()));
        QVERIFY(bar->value() < y4);
        QVERIFY(bar->value() > 0);

        // folding them all scrolls back to the top, the content at its base
        for (size_t i : {3, 2, 1, 0})
            click_fold(w, w.ui->pushButton_fold_unfold_gpio[i]);
        // Lets any pending layout or scroll work finish before the content height and the bar
        // value are read.
        QCoreApplication::processEvents();
        QCOMPARE(w.ui->scrollAreaWidgetContents_gpio->minimumHeight(), 681);
        QCOMPARE(bar->value(), 0);
    }

    // ---- the page's reactions re-size an open panel ----

    void gpio1_pulse_counter_grows_and_shrinks()
    {
        offline_window o;
        MainWindow &w = *o.w;
        const auto panels = gpio_panels(w);
        const QVector<int> start_gaps = gaps(panels);
        click_fold(w, w.ui->pushButton_fold_unfold_gpio[0]);
        QCOMPARE(panels[0]->height(), 461);
        const int y2 = panels[1]->y();
        // Input mode 1 switches GPIO 1 to mode page 0 and the open panel grows from 461 to 514, so
        // GPIO 2 moves down by the difference of 53.
        w.ui->comboBox_gpio_oper_alg_in[0]->setCurrentIndex(1);
        QCOMPARE(w.ui->stackedWidget_oper_alg_mode_gpio[0]->currentIndex(), 0);
        QCOMPARE(panels[0]->height(), 514);
        QCOMPARE(panels[1]->y(), y2 + 53);
        // Input mode 0 puts the panel back on page 3, and both the height and GPIO 2's position
        // return to what they were.
        w.ui->comboBox_gpio_oper_alg_in[0]->setCurrentIndex(0);
        QCOMPARE(w.ui->stackedWidget_oper_alg_mode_gpio[0]->currentIndex(), 3);
        QCOMPARE(panels[0]->height(), 461);
        QCOMPARE(panels[1]->y(), y2);
        QCOMPARE(gaps(panels), start_gaps);
    }

    void gpio3_analogue_out_and_back()
    {
        offline_window o;
        MainWindow &w = *o.w;
        const auto panels = gpio_panels(w);
        const QVector<int> start_gaps = gaps(panels);
        click_fold(w, w.ui->pushButton_fold_unfold_gpio[2]);
        // Input mode 2 puts GPIO 3 on page 1, the tallest page at 592.
        w.ui->comboBox_gpio_oper_alg_in[2]->setCurrentIndex(2);
        QCOMPARE(panels[2]->height(), 592);
        QCOMPARE(gaps(panels), start_gaps);
        // Direction 1 moves the panel to page 3 and it shrinks to 461. Direction 0 then restores
        // page 1 and the height of 592.
        w.ui->comboBox_direction_gpio[2]->setCurrentIndex(1);
        QCOMPARE(w.ui->stackedWidget_oper_alg_mode_gpio[2]->currentIndex(), 3);
        QCOMPARE(panels[2]->height(), 461);
        QCOMPARE(gaps(panels), start_gaps);
        w.ui->comboBox_direction_gpio[2]->setCurrentIndex(0);
        QCOMPARE(w.ui->stackedWidget_oper_alg_mode_gpio[2]->currentIndex(), 1);
        QCOMPARE(panels[2]->height(), 592);
        QCOMPARE(gaps(panels), start_gaps);
    }

    void gpio3_activity_in_the_channel_from_the_analogue_height()
    {
        offline_window o;
        MainWindow &w = *o.w;
        const auto panels = gpio_panels(w);
        const QVector<int> start_gaps = gaps(panels);
        // The output mode is set while the panel is still closed. Once the direction becomes
        // output, it picks page 2 (514) rather than page 3 (461).
        w.ui->comboBox_gpio_oper_alg_out[2]->setCurrentIndex(5);
        w.ui->comboBox_gpio_oper_alg_in[2]->setCurrentIndex(2);
        click_fold(w, w.ui->pushButton_fold_unfold_gpio[2]);
        QCOMPARE(panels[2]->height(), 592);
        w.ui->comboBox_direction_gpio[2]->setCurrentIndex(1);
        QCOMPARE(w.ui->stackedWidget_oper_alg_mode_gpio[2]->currentIndex(), 2);
        QCOMPARE(panels[2]->height(), 514);
        QCOMPARE(gaps(panels), start_gaps);
    }

    void gpo4_data_absence()
    {
        offline_window o;
        MainWindow &w = *o.w;
        QWidget *panel = w.ui->groupBox_gpio[3];
        click_fold(w, w.ui->pushButton_fold_unfold_gpio[3]);
        // GPIO 4 opens at 340, grows to 382 under output mode 5, and returns to 340 under output
        // modes 1 and 2.
        QCOMPARE(panel->height(), 340);
        w.ui->comboBox_gpio_oper_alg_out[3]->setCurrentIndex(5);
        QCOMPARE(panel->height(), 382);
        w.ui->comboBox_gpio_oper_alg_out[3]->setCurrentIndex(1);
        QCOMPARE(panel->height(), 340);
        w.ui->comboBox_gpio_oper_alg_out[3]->setCurrentIndex(2);
        QCOMPARE(panel->height(), 340);
    }

    void gpio2_to_an_output_shortens_without_refit()
    {
        offline_window o;
        MainWindow &w = *o.w;
        auto *ui = w.ui;
        // The SMS switch is turned on first so the test can check that it is kept across the trip
        // to output and back.
        ui->checkBox_enable_sms_gpio[1]->click();
        ui->comboBox_gpio_oper_alg_in[1]->setCurrentIndex(1);
        click_fold(w, ui->pushButton_fold_unfold_gpio[1]);
        QCOMPARE(ui->groupBox_gpio[1]->height(), 514);
        const int content = ui->scrollAreaWidgetContents_gpio->minimumHeight();
        ui->comboBox_direction_gpio[1]->setCurrentIndex(1);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[1]->currentIndex(), 3);
        QCOMPARE(ui->groupBox_gpio[1]->height(), 461);
        // The content height is unchanged when the panel shrinks from 514 to 461, which is why the
        // test name says there is no refit.
        QCOMPARE(ui->scrollAreaWidgetContents_gpio->minimumHeight(), content);
        for (QWidget *x : std::initializer_list<QWidget *>{
                 ui->label_enable_sms_gpio[1], ui->checkBox_enable_sms_gpio[1], ui->label_sms_gpio[1],
                 ui->lineEdit_sms_gpio[1], ui->label_phone_number_gpio[1], ui->comboBox_phone_number_gpio[1],
                 ui->comboBox_front_trigger_gpio[1], ui->label_front_trigger_gpio[1]})
            QVERIFY2(!x->isEnabled(), qPrintable(x->objectName()));
        // back to an input: the checked switch and its details come back
        ui->comboBox_direction_gpio[1]->setCurrentIndex(0);
        QVERIFY(ui->checkBox_enable_sms_gpio[1]->isChecked());
        QVERIFY(ui->checkBox_enable_sms_gpio[1]->isEnabled());
        QVERIFY(ui->lineEdit_sms_gpio[1]->isEnabled());
        QVERIFY(ui->comboBox_front_trigger_gpio[1]->isEnabled());
    }

    void gpio1_activity_in_the_channel_keeps_the_content_tall_enough()
    {
        offline_window o;
        MainWindow &w = *o.w;
        auto *ui = w.ui;
        // GPIO 1 is made an output before all four panels open, so the later change of output mode
        // re-sizes an open panel while panel 4 sits below it.
        ui->comboBox_direction_gpio[0]->setCurrentIndex(1);
        for (size_t i = 0; i < 4; ++i)
            click_fold(w, ui->pushButton_fold_unfold_gpio[i]);
        ui->comboBox_gpio_oper_alg_out[0]->setCurrentIndex(5);
        QCOMPARE(ui->groupBox_gpio[0]->height(), 514);
        // When GPIO 1 grows to 514, the content height has to follow, or panel 4 would stick out
        // past the bottom of the content.
        QVERIFY(ui->scrollAreaWidgetContents_gpio->minimumHeight() > ui->groupBox_gpio[3]->geometry().bottom());
    }

    void while_busy_only_the_pages_change()
    {
        offline_window o;
        MainWindow &w = *o.w;
        auto *ui = w.ui;
        for (size_t i = 0; i < 4; ++i)
            click_fold(w, ui->pushButton_fold_unfold_gpio[i]);
        QVector<int> heights;
        for (QWidget *p : gpio_panels(w))
            heights << p->height();
        // While busy is set, the combo changes switch the mode pages, but no open panel changes
        // its height.
        w.busy = true;
        ui->comboBox_gpio_oper_alg_in[0]->setCurrentIndex(1);
        ui->comboBox_gpio_oper_alg_in[2]->setCurrentIndex(2);
        ui->comboBox_direction_gpio[1]->setCurrentIndex(1);
        ui->comboBox_gpio_oper_alg_out[3]->setCurrentIndex(5);
        w.busy = false;
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[0]->currentIndex(), 0);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[2]->currentIndex(), 1);
        QCOMPARE(ui->stackedWidget_gpio_in_out[1]->currentIndex(), 1);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[3]->currentIndex(), 2);
        QVector<int> after;
        for (QWidget *p : gpio_panels(w))
            after << p->height();
        QCOMPARE(after, heights);
    }

    // Output type 1 enables the pulse width and its label, and type 0 disables them, on each of
    // the four lines.
    void output_type_enables_the_pulse_width()
    {
        offline_window o;
        auto *ui = o.w->ui;
        for (size_t i = 0; i < 4; ++i) {
            ui->comboBox_output_type_gpio[i]->setCurrentIndex(1);
            QVERIFY(ui->timeEdit_pulse_width_gpio[i]->isEnabled());
            QVERIFY(ui->label_pulse_width_gpio[i]->isEnabled());
            ui->comboBox_output_type_gpio[i]->setCurrentIndex(0);
            QVERIFY(!ui->timeEdit_pulse_width_gpio[i]->isEnabled());
            QVERIFY(!ui->label_pulse_width_gpio[i]->isEnabled());
        }
    }

    void retranslating_silences_the_line_reactions()
    {
        offline_window o;
        MainWindow &w = *o.w;
        auto *ui = w.ui;
        // While retranslating is set, the direction and input reactions of the GPIO lines do not
        // switch their pages. GPIO 2 therefore stays on page 3, the page a new window starts with.
        w.retranslating = true;
        ui->comboBox_direction_gpio[0]->setCurrentIndex(1);
        ui->comboBox_gpio_oper_alg_in[1]->setCurrentIndex(1);
        ui->comboBox_gpio_oper_alg_out[3]->setCurrentIndex(5);
        w.retranslating = false;
        QCOMPARE(ui->stackedWidget_gpio_in_out[0]->currentIndex(), 0);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[1]->currentIndex(), 3);
        // output 4 has no direction and follows its list always
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio[3]->currentIndex(), 2);
    }
};

QTEST_MAIN(tst_panel_folds)
#include "tst_panel_folds.moc"
