// Fold-out panels of the GPIO and wait-mode pages: the fold of a panel
// under its header button, the re-size of an open GPIO panel whose content
// changed, and the scroll area that follows both.
#include "panel_folds.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QGroupBox>
#include <QIcon>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <vector>

namespace panel_folds {

// E.g. panel 2 on the analogue page gives 592 and panel 3 on the empty page 340; a panel outside 0
// to 3 gives 0.
int gpio_unfolded_height(int panel, int mode_page)
{
    const bool tall = mode_page == pulse_counter || mode_page == data_absence;
    switch (panel) {
    case 0:
    case 1:
        return tall ? 514 : 461;
    case 2:
        return mode_page == analogue ? 592 : tall ? 514 : 461;
    case 3:
        return tall ? 382 : 340;
    }
    return 0;
}

// Follows grow rather than the page, except for panel 2: shrinking on pulse counter still gives
// 514, and growing on the empty page gives 514, not 592.
int gpio_refit_height(int panel, bool grow, int mode_page)
{
    switch (panel) {
    case 0:
    case 1:
        return grow ? 514 : 461;
    case 2:
        if (grow)
            return mode_page == analogue ? 592 : 514;
        return mode_page == pulse_counter || mode_page == data_absence ? 514 : 461;
    case 3:
        return grow ? 382 : 340;
    }
    return 0;
}

// Starts at from and stops before to: 0 to 100 gives 0, 30, 60, 90; 100 to 0 gives 100, 70, 40,
// 10; equal values give an empty list.
QVector<int> scroll_steps(int from, int to)
{
    QVector<int> out;
    if (to > from) {
        for (int v = from; v < to; v += scroll_step)
            out << v;
    } else {
        for (int v = from; v > to; v -= scroll_step)
            out << v;
    }
    return out;
}

namespace {

int height_at(const QVector<int> &heights, int index)
{
    // An index past the vector counts as height 0.
    return index >= 0 && index < heights.size() ? heights.at(index) : 0;
}

} // namespace

// Only panels 3 and 4 have a target; others go to the top. Content 1200, fold height 514 and panel
// 4 at 340 give 1200 - 340 - 514 - 653 = -307, which the scroll bar clamps to its minimum.
int gpio_fold_scroll_target(int number, int content_height, int fold_height, const QVector<int> &heights)
{
    switch (number) {
    case 3:
        return content_height - height_at(heights, 3) - fold_height - 653;
    case 4:
        return content_height - fold_height - 625;
    }
    return 0;
}

// Each of panels 3 to 6 subtracts the heights of the panels below it; panels 1 and 2 go to 0. E.g.
// panel 6 with content 1000 and fold height 458 gives 1000 - 458 - 453 = 89.
int wait_fold_scroll_target(int number, int content_height, int fold_height, const QVector<int> &heights)
{
    const int h4 = height_at(heights, 3), h5 = height_at(heights, 4), h6 = height_at(heights, 5);
    switch (number) {
    case 3:
        return content_height - h4 - h5 - h6 - fold_height - 509;
    case 4:
        return content_height - h5 - h6 - fold_height - 495;
    case 5:
        return content_height - h6 - fold_height - 481;
    case 6:
        return content_height - fold_height - 453;
    }
    return 0;
}

} // namespace panel_folds

using namespace panel_folds;

namespace {

// Each wait outlasts its animation by 100 ms, so the run has ended before run_moves stops it.
constexpr int fold_ms = 100;
constexpr int fold_wait_ms = 200;
constexpr int refit_ms = 200;
constexpr int refit_wait_ms = 300;

const QString arrow_up = QStringLiteral(":/debug/image/debug/images/arrow_client_up.png");
const QString arrow_down = QStringLiteral(":/debug/image/debug/images/arrow_client_down.png");

// Where the GPIO panels rest when all are folded at once.
constexpr int gpio_rest_y[] = {11, 79, 149, 219};

// One page of fold-out panels.
struct fold_page
{
    bool gpio = false;
    // Top to bottom; panels[k] and buttons[k] belong to panel number k + 1.
    std::vector<QWidget *> panels;
    std::vector<QPushButton *> buttons;
    QWidget *content = nullptr;
    QScrollArea *area = nullptr;
    int base_height = 0;  // the scroll area's height
    int extra_offset = 0; // the panels' total height minus this is the extra height
};

// Any name but gpio or wait returns false, and both callers then do nothing.
bool page_of(Ui_MainWindow *ui, const QString &name, fold_page &page)
{
    if (name == QLatin1String("gpio")) {
        page.gpio = true;
        page.panels.assign(ui->groupBox_gpio.begin(), ui->groupBox_gpio.end());
        page.buttons.assign(ui->pushButton_fold_unfold_gpio.begin(), ui->pushButton_fold_unfold_gpio.end());
        page.content = ui->scrollAreaWidgetContents_gpio;
        page.area = ui->scrollArea_gpio;
        page.base_height = 681;
        page.extra_offset = 617;
        return true;
    }
    if (name == QLatin1String("wait")) {
        page.panels.assign(ui->groupBox_wait.begin(), ui->groupBox_wait.end());
        page.buttons.assign(ui->pushButton_fold_unfold_wait.begin(), ui->pushButton_fold_unfold_wait.end());
        page.content = ui->scrollAreaWidgetContents_wait_mode;
        page.area = ui->scrollArea_wait_mode;
        page.base_height = 509;
        page.extra_offset = 422;
        return true;
    }
    return false;
}

QVector<int> panel_heights(const fold_page &page)
{
    QVector<int> out;
    for (QWidget *p : page.panels)
        out << p->height();
    return out;
}

struct geometry_move
{
    QWidget *widget;
    QRect from;
    QRect to;
};

// Runs the moves together and waits for them with events processed; with
// `wait_ms` 0 (values are being applied) the widgets take their end
// geometry at once. Either way they end exactly there.
void run_moves(MainWindow &w, const std::vector<geometry_move> &moves, int duration_ms, int wait_ms)
{
    if (wait_ms > 0) {
        auto *group = new QParallelAnimationGroup(&w);
        for (const geometry_move &m : moves) {
            auto *a = new QPropertyAnimation(m.widget, "geometry", group);
            a->setDuration(duration_ms);
            a->setStartValue(m.from);
            a->setEndValue(m.to);
            group->addAnimation(a);
        }
        group->start();
        w.wait_ms(wait_ms);
        // Stopped and deleted here, so no animation writes geometry after the final setGeometry
        // below.
        group->stop();
        delete group;
    }
    for (const geometry_move &m : moves)
        m.widget->setGeometry(m.to);
}

} // namespace

void MainWindow::fold_panel(const QString &page_name, int number, bool unfold)
{
    fold_page page;
    // number is 1-based; an unknown page or a number outside the page's panels does nothing.
    if (!page_of(ui, page_name, page) || number < 1 || number > int(page.panels.size()))
        return;
    // While values are applied the panel folds at once: no nested wait, and
    // the timers and the live log stay as the batch or the file holds them.
    const bool animated = !busy;
    if (animated)
        suspend_port_activity();

    const size_t k = size_t(number - 1);
    QWidget *panel = page.panels[k];
    QPushButton *button = page.buttons[k];
    // Height before the fold; resize_fold_area reads it for the scroll target of a fold.
    fold_panel_height = panel->height();
    button->setIcon(QIcon(unfold ? arrow_up : arrow_down));

    const int folded = button->height();
    int target = folded;
    QRect from = panel->geometry();
    if (page.gpio) {
        if (unfold)
            target = gpio_unfolded_height(number - 1, ui->stackedWidget_oper_alg_mode_gpio[k]->currentIndex());
    } else {
        if (unfold)
            target = wait_panel_height;
        // A wait-mode animation starts at a fixed height, the header when unfolding and 458 when
        // folding.
        from.setHeight(unfold ? folded : wait_panel_height);
    }
    QRect to = panel->geometry();
    to.setHeight(target);
    // The panels below follow the real change of height, so no gap or
    // overlap builds up whatever the panel's height was.
    const int shift = target - panel->height();

    // E.g. a 461-high panel folding to a 50-high header gives shift -411, and each lower panel
    // rises 411.
    std::vector<geometry_move> moves{{panel, from, to}};
    for (size_t i = k + 1; i < page.panels.size(); ++i) {
        QWidget *below = page.panels[i];
        moves.push_back({below, below->geometry(), below->geometry().translated(0, shift)});
    }
    run_moves(*this, moves, fold_ms, animated ? fold_wait_ms : 0);

    // Runs after the moves so the heights it sums are final; a fold changes only height, so
    // panel->y() is unchanged.
    resize_fold_area(page_name, panel->y(), unfold, number);
    if (animated)
        resume_port_activity();
}

void MainWindow::animate_gpio_fold(QWidget *panel, bool grow)
{
    // Any widget that is not one of the four GPIO panels leaves index -1 and returns below.
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (ui->groupBox_gpio[size_t(i)] == panel)
            index = i;
    // A folded panel keeps its header height; it unfolds to the height of
    // what it shows then.
    if (index < 0 || !ui->pushButton_fold_unfold_gpio[size_t(index)]->isChecked())
        return;

    // E.g. index 2 on the analogue page growing from 514 gives 592 and shift 78, so panel 4 moves
    // down 78; a zero shift moves only the panel itself.
    const int height = gpio_refit_height(index, grow, ui->stackedWidget_oper_alg_mode_gpio[size_t(index)]->currentIndex());
    const int shift = height - panel->height();
    QRect to = panel->geometry();
    to.setHeight(height);
    std::vector<geometry_move> moves{{panel, panel->geometry(), to}};
    if (shift != 0) {
        for (int i = index + 1; i < 4; ++i) {
            QWidget *below = ui->groupBox_gpio[size_t(i)];
            moves.push_back({below, below->geometry(), below->geometry().translated(0, shift)});
        }
    }
    run_moves(*this, moves, refit_ms, busy ? 0 : refit_wait_ms);
}

void MainWindow::resize_fold_area(const QString &page_name, int panel_y, bool unfolding, int panel_number)
{
    fold_page page;
    if (!page_of(ui, page_name, page))
        return;
    const QVector<int> heights = panel_heights(page);
    // GPIO panels at 461, 50, 50, 50 sum to 611, so extra is -6 and the page needs only its base
    // height.
    int extra = -page.extra_offset;
    for (int h : heights)
        extra += h;
    QScrollBar *bar = page.area->verticalScrollBar();
    const int content_height = page.content->height();
    // Captured once; every step_towards call starts from this value.
    const int value = bar->value();

    // One step a millisecond so the eye can follow; at once while values
    // are applied.
    const auto step_towards = [&](int target) {
        const QVector<int> steps = scroll_steps(value, target);
        if (steps.isEmpty())
            return;
        // Only the last step is set, which lies within 30 of the target; the fold branch then sets
        // the target itself.
        if (busy) {
            bar->setValue(steps.last());
            return;
        }
        for (int v : steps) {
            wait_ms(1);
            bar->setValue(v);
        }
    };

    if (extra <= 0) {
        if (!unfolding)
            step_towards(0);
        page.content->setMinimumHeight(page.base_height);
        return;
    }
    if (unfolding) {
        // When unfolding the bar scrolls down to the panel's top (10 further for GPIO panel 3),
        // never up.
        page.content->setMinimumHeight(extra + page.base_height + 10);
        const int target = panel_y + (page.gpio && panel_number == 3 ? 10 : 0);
        if (target > value)
            step_towards(target);
        return;
    }
    const int target = page.gpio
                           ? gpio_fold_scroll_target(panel_number, content_height, fold_panel_height, heights)
                           : wait_fold_scroll_target(panel_number, content_height, fold_panel_height, heights);
    step_towards(target);
    // scroll_steps stops short of the target, so the exact value is set after the steps.
    bar->setValue(target);
    page.content->setMinimumHeight(extra + page.base_height);
}

void MainWindow::place_gpio_panels_at_rest()
{
    const int x = ui->groupBox_gpio[0]->x();
    for (size_t i = 0; i < 4; ++i)
        ui->groupBox_gpio[i]->move(x, gpio_rest_y[i]);
}

void MainWindow::collapse_gpio_panels()
{
    // Folds all four at once with no animation and no scrolling, ending at the GPIO page's base
    // minimum height of 681.
    for (size_t i = 0; i < 4; ++i) {
        QWidget *panel = ui->groupBox_gpio[i];
        panel->resize(panel->width(), ui->pushButton_fold_unfold_gpio[i]->height());
        ui->pushButton_fold_unfold_gpio[i]->setIcon(QIcon(arrow_down));
    }
    place_gpio_panels_at_rest();
    for (QPushButton *b : ui->pushButton_fold_unfold_gpio)
        b->setChecked(false);
    ui->scrollAreaWidgetContents_gpio->setMinimumHeight(681);
}

void MainWindow::fold_open_gpio_panel(int number)
{
    // number is 1 to 4 here, used directly as an index; a panel already folded is left as it is.
    QPushButton *button = ui->pushButton_fold_unfold_gpio[size_t(number - 1)];
    if (!button->isChecked())
        return;
    // As a click would, also while the fold buttons are held disabled.
    button->setChecked(false);
    fold_panel(QStringLiteral("gpio"), number, false);
}

// The button's new checked state is the unfold flag: checked unfolds, unchecked folds.
void MainWindow::on_pushButton_fold_unfold_gpio1_clicked(bool checked)
{
    fold_panel(QStringLiteral("gpio"), 1, checked);
}

void MainWindow::on_pushButton_fold_unfold_gpio2_clicked(bool checked)
{
    fold_panel(QStringLiteral("gpio"), 2, checked);
}

void MainWindow::on_pushButton_fold_unfold_gpio3_clicked(bool checked)
{
    fold_panel(QStringLiteral("gpio"), 3, checked);
}

void MainWindow::on_pushButton_fold_unfold_gpio4_clicked(bool checked)
{
    fold_panel(QStringLiteral("gpio"), 4, checked);
}

void MainWindow::on_pushButton_fold_unfold_wait_1_clicked(bool checked)
{
    fold_panel(QStringLiteral("wait"), 1, checked);
}

void MainWindow::on_pushButton_fold_unfold_wait_2_clicked(bool checked)
{
    fold_panel(QStringLiteral("wait"), 2, checked);
}

void MainWindow::on_pushButton_fold_unfold_wait_3_clicked(bool checked)
{
    fold_panel(QStringLiteral("wait"), 3, checked);
}

void MainWindow::on_pushButton_fold_unfold_wait_4_clicked(bool checked)
{
    fold_panel(QStringLiteral("wait"), 4, checked);
}

void MainWindow::on_pushButton_fold_unfold_wait_5_clicked(bool checked)
{
    fold_panel(QStringLiteral("wait"), 5, checked);
}

void MainWindow::on_pushButton_fold_unfold_wait_server_clicked(bool checked)
{
    // The server panel is the sixth wait-mode panel.
    fold_panel(QStringLiteral("wait"), 6, checked);
}
