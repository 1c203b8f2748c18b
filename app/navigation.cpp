// The left menu: which page each button shows, the slide of a page coming
// in, the fold of the settings sub-menu and the highlight of the current
// button; also the start-page step of the constructor.
#include "mainwindow.h"

#include "add_event_button.h"
#include "shell_services.h"
#include "ui_mainwindow.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

// One base duration and one start offset for every slide of the window.
constexpr int base_duration_ms = 200;
// Each slide starts 100 pixels left of its resting x: the main stack moves from x 164 to 264, the
// settings stack from -100 to 0.
constexpr int slide_offset = -100;

// Unselected buttons carry arrow_right and the selected one arrow_down; the main settings button
// carries arrow_down2 while its sub-menu is unfolded.
const QString arrow_right = QStringLiteral(":/debug/image/debug/images/arrow_right.png");
const QString arrow_down = QStringLiteral(":/debug/image/debug/images/arrow_down.png");
const QString arrow_down2 = QStringLiteral(":/debug/image/debug/images/arrow_down2.png");

// Styles every widget under the button through the * selector: the first arg call fills the
// background and text colour, the second the Arial point size.
QString menu_style(const char *background, const char *color, int point_size)
{
    return QStringLiteral("*{\nbackground-color: %1;\ncolor: %2;\nfont: %3pt \"Arial\";\ntext-align: left;\n"
                          "border: none;\n}")
        .arg(QLatin1String(background), QLatin1String(color))
        .arg(point_size);
}

// Main buttons use 17pt and settings buttons 16pt; a selected button differs by a darker
// background, and a selected settings button also by white text.
const QString main_normal = menu_style("rgb(0, 112, 202)", "rgb(201, 217, 237)", 17);
const QString main_selected = menu_style("rgb(3, 88, 160)", "rgb(201, 217, 237)", 17);
const QString settings_normal = menu_style("rgb(0, 112, 202)", "rgb(201, 217, 237)", 16);
const QString settings_selected = menu_style("rgb(0, 74, 130)", "rgb(255, 255, 255)", 16);

// The settings pages that have a menu button: page index, page name, button.
struct settings_entry
{
    // Index in stackedWidget_settings; pages 1 and 12 have no entry, so they have no menu button.
    int index;
    // Must equal the name that button's click slot passes to show_settings_page, or
    // highlight_settings_menu never marks it.
    const char *name;
    // Pointer to member, resolved against the live form with ui->*button.
    QPushButton *Ui_MainWindow::*button;
};

// The click slots below repeat these index and name pairs, so a change here must be made there
// too.
const settings_entry settings_pages[] = {
    {0, "sim", &Ui_MainWindow::pushButton_settings_sim},
    {2, "server", &Ui_MainWindow::pushButton_settings_server_settings},
    {3, "connect_control", &Ui_MainWindow::pushButton_settings_connect_control},
    {4, "id", &Ui_MainWindow::pushButton_settings_id_settings},
    {5, "gpio", &Ui_MainWindow::pushButton_settings_gpio},
    {6, "events", &Ui_MainWindow::pushButton_settings_events},
    {7, "com", &Ui_MainWindow::pushButton_settings_com},
    {8, "phone", &Ui_MainWindow::pushButton_settings_phone_no},
    {9, "csd", &Ui_MainWindow::pushButton_settings_csd},
    {10, "sms", &Ui_MainWindow::pushButton_settings_sms},
    {11, "wait", &Ui_MainWindow::pushButton_settings_wait_mode},
    {13, "wdt", &Ui_MainWindow::pushButton_settings_wdt},
};

QPropertyAnimation *geometry_animation(QWidget *w, const QRect &from, const QRect &to, int ms)
{
    // Parented to the animated widget, so an animation that never starts is freed with it.
    auto *a = new QPropertyAnimation(w, "geometry", w);
    a->setDuration(ms);
    a->setStartValue(from);
    a->setEndValue(to);
    return a;
}

void slide(QWidget *w, const QRect &from, const QRect &to)
{
    // DeleteWhenStopped frees the animation once its 200 ms run ends.
    geometry_animation(w, from, to, base_duration_ms)->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// Resets all three main buttons, then marks the one named by page; any name other than device or
// settings marks help. The settings icon follows the sub-menu's fold state, not selection.
void MainWindow::highlight_main_menu(const QString &page)
{
    const QIcon right(arrow_right);
    for (QPushButton *b : {ui->pushButton_main_device, ui->pushButton_main_settings, ui->pushButton_main_help})
        b->setStyleSheet(main_normal);
    ui->pushButton_main_device->setIcon(right);
    ui->pushButton_main_help->setIcon(right);
    ui->pushButton_main_settings->setIcon(settings_menu_unfolded ? QIcon(arrow_down2) : right);

    if (page == QLatin1String("device")) {
        ui->pushButton_main_device->setStyleSheet(main_selected);
        ui->pushButton_main_device->setIcon(QIcon(arrow_down));
    } else if (page == QLatin1String("settings")) {
        ui->pushButton_main_settings->setStyleSheet(main_selected);
    } else {
        ui->pushButton_main_help->setStyleSheet(main_selected);
        ui->pushButton_main_help->setIcon(QIcon(arrow_down));
    }
}

// Clears every settings button, then marks the one whose table name equals page, so a name such as
// off only clears.
void MainWindow::highlight_settings_menu(const QString &page)
{
    const QIcon right(arrow_right);
    for (const settings_entry &e : settings_pages) {
        QPushButton *b = ui->*e.button;
        b->setStyleSheet(settings_normal);
        b->setIcon(right);
    }
    // Hidden on every call, so leaving the events page always takes the add-event button away.
    add_event_button->hide();
    for (const settings_entry &e : settings_pages) {
        if (page == QLatin1String(e.name)) {
            QPushButton *b = ui->*e.button;
            b->setStyleSheet(settings_selected);
            b->setIcon(QIcon(arrow_down));
        }
    }
    if (page == QLatin1String("events") && event_count != 30) {
        // Moved to label_event_time's current position each time it is shown.
        add_event_button->set_position(ui->label_event_time->x(), ui->label_event_time->y());
        add_event_button->show();
    }
}

void MainWindow::show_start_page()
{
    // The shadow fields are assigned before add_drop_shadows runs, so they are in place for that
    // call.
    highlight_main_menu(QStringLiteral("device"));
    shadow_offset_x = 1;
    shadow_offset_y = 0;
    shadow_blur = 7;
    add_drop_shadows();
    style_combo_boxes();
}

void MainWindow::on_pushButton_main_device_clicked()
{
    // Already on the device page: only the highlights are refreshed, with no slide and no restart
    // of csq_timer.
    if (ui->stackedWidget_main->currentIndex() == 0) {
        highlight_main_menu(QStringLiteral("device"));
        highlight_settings_menu(QStringLiteral("off"));
        return;
    }
    // Stopping first restarts the 3000 ms interval from now; with the CSQ plot off the timer stays
    // stopped.
    csq_timer->stop();
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(3000);
    ui->stackedWidget_main->setCurrentIndex(0);
    highlight_main_menu(QStringLiteral("device"));
    highlight_settings_menu(QStringLiteral("off"));
    slide(ui->stackedWidget_main, QRect(264 + slide_offset, 71, 757, 702), QRect(264, 71, 757, 702));
}

void MainWindow::on_pushButton_main_help_clicked()
{
    if (ui->stackedWidget_main->currentIndex() == 2) {
        highlight_main_menu(QStringLiteral("help"));
        highlight_settings_menu(QStringLiteral("off"));
        return;
    }
    ui->stackedWidget_main->setCurrentIndex(2);
    highlight_main_menu(QStringLiteral("help"));
    highlight_settings_menu(QStringLiteral("off"));
    // Slides the help group box inside its page, not the main stack, from x -83 to 17.
    slide(ui->groupBox_help, QRect(17 + slide_offset, 21, 721, 668), QRect(17, 21, 721, 668));
}

void MainWindow::show_settings_page(int index, const QString &name)
{
    // Returns only when both stacks already show this page, so pressing the current settings
    // button from the device or help page still switches.
    if (ui->stackedWidget_settings->currentIndex() == index && ui->stackedWidget_main->currentIndex() == 1)
        return;
    ui->stackedWidget_main->setCurrentIndex(1);
    ui->stackedWidget_settings->setCurrentIndex(index);
    highlight_settings_menu(name);
    highlight_main_menu(QStringLiteral("settings"));
    slide(ui->stackedWidget_settings, QRect(slide_offset, 0, 751, 701), QRect(0, 0, 751, 701));
}

void MainWindow::on_pushButton_main_settings_clicked(bool)
{
    // Unfolding grows the sub-menu box from 0 to 510 high and moves the help button from y 100 to
    // 508, both over 300 ms; folding shrinks the box from 408 to 0 and moves help back to y 100.
    const int menu_ms = base_duration_ms + 100;
    const bool unfold = !settings_menu_unfolded;
    // Fixed start rectangles: a click during a running fold jumps to them.
    auto *group = new QParallelAnimationGroup(this);
    if (unfold) {
        group->addAnimation(geometry_animation(ui->groupBox_settings_buttons, QRect(0, 100, 264, 0),
                                               QRect(0, 100, 264, 510), menu_ms));
        group->addAnimation(geometry_animation(ui->pushButton_main_help, QRect(0, 100, 264, 50),
                                               QRect(0, 508, 264, 50), menu_ms));
    } else {
        group->addAnimation(geometry_animation(ui->groupBox_settings_buttons, QRect(0, 100, 264, 408),
                                               QRect(0, 100, 264, 0), menu_ms));
        group->addAnimation(geometry_animation(ui->pushButton_main_help, QRect(0, 508, 264, 50),
                                               QRect(0, 100, 264, 50), menu_ms));
    }
    // Flipped before highlight_main_menu, which reads it to choose arrow_down2.
    settings_menu_unfolded = unfold;
    group->start(QAbstractAnimation::DeleteWhenStopped);
    highlight_main_menu(QStringLiteral("settings"));

    // Re-clicks the button of the current settings page: index 6 clicks events, which runs
    // show_settings_page(6, "events"). When the main stack is already on page 1 that call returns
    // early, so the highlight is set again here.
    const int current = ui->stackedWidget_settings->currentIndex();
    for (const settings_entry &e : settings_pages) {
        if (e.index == current) {
            (ui->*e.button)->click();
            highlight_settings_menu(QLatin1String(e.name));
        }
    }
    // Set last, so the click above still sees the old main index and slides the page in.
    ui->stackedWidget_main->setCurrentIndex(1);
}

void MainWindow::on_pushButton_settings_sim_clicked()
{
    show_settings_page(0, QStringLiteral("sim"));
}

void MainWindow::on_pushButton_settings_server_settings_clicked()
{
    show_settings_page(2, QStringLiteral("server"));
}

void MainWindow::on_pushButton_settings_connect_control_clicked()
{
    show_settings_page(3, QStringLiteral("connect_control"));
}

void MainWindow::on_pushButton_settings_id_settings_clicked()
{
    show_settings_page(4, QStringLiteral("id"));
}

void MainWindow::on_pushButton_settings_gpio_clicked()
{
    show_settings_page(5, QStringLiteral("gpio"));
}

void MainWindow::on_pushButton_settings_events_clicked()
{
    show_settings_page(6, QStringLiteral("events"));
}

void MainWindow::on_pushButton_settings_com_clicked()
{
    show_settings_page(7, QStringLiteral("com"));
}

void MainWindow::on_pushButton_settings_phone_no_clicked()
{
    show_settings_page(8, QStringLiteral("phone"));
}

void MainWindow::on_pushButton_settings_csd_clicked()
{
    show_settings_page(9, QStringLiteral("csd"));
}

void MainWindow::on_pushButton_settings_sms_clicked()
{
    show_settings_page(10, QStringLiteral("sms"));
}

void MainWindow::on_pushButton_settings_wait_mode_clicked()
{
    show_settings_page(11, QStringLiteral("wait"));
}

void MainWindow::on_pushButton_settings_wdt_clicked()
{
    show_settings_page(13, QStringLiteral("wdt"));
}

void MainWindow::on_pushButton_sync_time_with_pc_clicked(bool)
{
    services().check_settings_changed(*this);
}
