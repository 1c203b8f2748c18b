// The thirty timed-event rows of the events page: adding, deleting and
// renewing rows, the rows' lists and their schedule dialogs, and the
// floating add button.
#include "mainwindow.h"

#include "add_event_button.h"
#include "schedule.h"
#include "settings_prompts.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Rows, schedule dialogs and renew slots are all numbered 1 to 30 by row and stored at index row -
// 1.
constexpr int max_rows = 30;
// Each shown row adds this much to the page's minimum height: three rows give 5 + 35 * 3 = 110.
constexpr int row_height = 35;
// The rows' page is this high with no row shown.
constexpr int empty_page_height = 5;
// How far the add button moves out of reach once thirty rows are shown.
constexpr int add_button_drop = 200;
// Object name that marks the add button's running move animation, so that a new move can find and
// stop it.
const char *const add_button_move = "add_button_move";

// Rows are numbered from 1 and there is no range check here, so row must lie in 1..30.
schedule *dialog_of(MainWindow &w, int row)
{
    return w.schedule_dialogs[static_cast<size_t>(row - 1)];
}

// The six lists of a row in the order a reset sets them.
std::array<QComboBox *, 6> row_lists(MainWindow &w, int row)
{
    const size_t i = static_cast<size_t>(row - 1);
    // Index 0 is the type list, 1 the SIM list, 2 and 3 the server-number on and off lists, 4 the
    // wdt list and 5 the GPIO list; event_parameter_list and renew_event_row rely on this order.
    return {w.ui->comboBox_schedule_event_type[i],        w.ui->comboBox_schedule_event_sim[i],
            w.ui->comboBox_schedule_server_number_on[i],  w.ui->comboBox_schedule_server_number_off[i],
            w.ui->comboBox_schedule_wdt[i],               w.ui->comboBox_schedule_event_gpio[i]};
}

// The add button's place from the header caption, as the page navigation
// places it, and out of reach below it while thirty rows are shown.
QPoint add_button_place(MainWindow &w, bool full)
{
    const QPoint home = add_event_button::position_for(w.ui->label_event_time->x(), w.ui->label_event_time->y());
    // The lowered place keeps the x and adds 200 to y, so the button slides straight down.
    return full ? home + QPoint(0, add_button_drop) : home;
}

void stop_add_button_move(QWidget *button)
{
    if (auto *running = button->findChild<QPropertyAnimation *>(QLatin1String(add_button_move),
                                                                Qt::FindDirectChildrenOnly)) {
        // The name is cleared first so that later lookups by name no longer match this animation.
        running->setObjectName(QString());
        running->stop();  // deletes itself
    }
}

void move_add_button(QWidget *button, const QPoint &target)
{
    // Stopping any earlier move keeps two animations from driving the geometry at once. The new
    // move starts from wherever the button is now, keeps its size, is owned by the button and
    // deletes itself when it ends.
    stop_add_button_move(button);
    auto *move = new QPropertyAnimation(button, "geometry", button);
    move->setObjectName(QLatin1String(add_button_move));
    move->setDuration(200);
    move->setStartValue(button->geometry());
    move->setEndValue(QRect(target, button->size()));
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

using renew_slot = void (MainWindow::*)();
// Member pointers to the thirty renew slots, indexed by row - 1, so that create_schedule_dialogs
// can connect each dialog's finished signal to its own row.
const renew_slot renew_slots[max_rows] = {
    &MainWindow::renew_event1,  &MainWindow::renew_event2,  &MainWindow::renew_event3,  &MainWindow::renew_event4,
    &MainWindow::renew_event5,  &MainWindow::renew_event6,  &MainWindow::renew_event7,  &MainWindow::renew_event8,
    &MainWindow::renew_event9,  &MainWindow::renew_event10, &MainWindow::renew_event11, &MainWindow::renew_event12,
    &MainWindow::renew_event13, &MainWindow::renew_event14, &MainWindow::renew_event15, &MainWindow::renew_event16,
    &MainWindow::renew_event17, &MainWindow::renew_event18, &MainWindow::renew_event19, &MainWindow::renew_event20,
    &MainWindow::renew_event21, &MainWindow::renew_event22, &MainWindow::renew_event23, &MainWindow::renew_event24,
    &MainWindow::renew_event25, &MainWindow::renew_event26, &MainWindow::renew_event27, &MainWindow::renew_event28,
    &MainWindow::renew_event29, &MainWindow::renew_event30,
};

} // namespace

// Each slot renews its row in list form, reading the dialog's members as list indexes.
#define RENEW_EVENT_SLOT(n) \
    void MainWindow::renew_event##n() { renew_event_row(n, 0); }
RENEW_EVENT_SLOT(1) RENEW_EVENT_SLOT(2) RENEW_EVENT_SLOT(3) RENEW_EVENT_SLOT(4) RENEW_EVENT_SLOT(5)
RENEW_EVENT_SLOT(6) RENEW_EVENT_SLOT(7) RENEW_EVENT_SLOT(8) RENEW_EVENT_SLOT(9) RENEW_EVENT_SLOT(10)
RENEW_EVENT_SLOT(11) RENEW_EVENT_SLOT(12) RENEW_EVENT_SLOT(13) RENEW_EVENT_SLOT(14) RENEW_EVENT_SLOT(15)
RENEW_EVENT_SLOT(16) RENEW_EVENT_SLOT(17) RENEW_EVENT_SLOT(18) RENEW_EVENT_SLOT(19) RENEW_EVENT_SLOT(20)
RENEW_EVENT_SLOT(21) RENEW_EVENT_SLOT(22) RENEW_EVENT_SLOT(23) RENEW_EVENT_SLOT(24) RENEW_EVENT_SLOT(25)
RENEW_EVENT_SLOT(26) RENEW_EVENT_SLOT(27) RENEW_EVENT_SLOT(28) RENEW_EVENT_SLOT(29) RENEW_EVENT_SLOT(30)
#undef RENEW_EVENT_SLOT

QComboBox *MainWindow::event_parameter_list(int row, int type_index)
{
    const auto lists = row_lists(*this, row);
    // Type index 1 to 4 picks the server-on, server-off, wdt or GPIO list. Type 0, and any other
    // index, falls back to the SIM list.
    switch (type_index) {
    case 1:
        return lists[2];
    case 2:
        return lists[3];
    case 3:
        return lists[4];
    case 4:
        return lists[5];
    default:
        return lists[1];
    }
}

void MainWindow::create_schedule_dialogs()
{
    // Dialogs and their connections are made only for rows whose dialog pointer is still null. A
    // second call therefore connects nothing twice, but it still resets every row below.
    for (int row = 1; row <= max_rows; ++row) {
        schedule *&d = schedule_dialogs[static_cast<size_t>(row - 1)];
        if (d)
            continue;
        d = new schedule(this);
        // However the dialog closes, its row is renewed from the dialog's members.
        connect(d, &QDialog::finished, this, renew_slots[row - 1]);
        const size_t i = static_cast<size_t>(row - 1);
        connect(ui->pushButton_schedule_event[i], &QToolButton::clicked, this,
                [this, row] { on_schedule_event_clicked(row); });
        connect(ui->pushButton_delete_event[i], &QToolButton::clicked, this,
                [this, row] { on_delete_event_clicked(row); });
        const auto lists = row_lists(*this, row);
        connect(lists[0], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, row](int index) { on_schedule_event_type_changed(row, index); });
        // The restart list has one item and no reaction.
        for (QComboBox *list : {lists[1], lists[2], lists[3], lists[5]})
            connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this,
                    [this, row](int index) { on_schedule_event_parameter_changed(row, index); });
    }
    // The page is put back to empty: no row is counted or shown, and the page has its empty
    // height.
    event_count = 0;
    ui->scrollAreaWidgetContents_events->setMinimumHeight(empty_page_height);
    for (QGroupBox *box : ui->groupBox_event)
        box->hide();
    for (int row = 1; row <= max_rows; ++row)
        for (QComboBox *list : row_lists(*this, row))
            list->setFocusPolicy(Qt::NoFocus);
    for (int row = 1; row <= max_rows; ++row) {
        const size_t i = static_cast<size_t>(row - 1);
        // Each row starts on its first type page. Its schedule field is read-only, so its text is
        // set only from code, as when a dialog closes.
        ui->stackedWidget_group_schedule_events[i]->setCurrentIndex(0);
        ui->lineEdit_schedule_event[i]->setText(dialog_of(*this, row)->set_schedule(0, 0, 0, 0));
        ui->lineEdit_schedule_event[i]->setReadOnly(true);
    }
    // The add button may not exist yet. When it does, a reset makes it usable again, since no row
    // is shown.
    if (add_event_button)
        add_event_button->setEnabled(true);
}

void MainWindow::add_event()
{
    // Thirty rows is all the modem and the page hold, whatever still
    // arrives from the button while it moves away.
    if (event_count < 0 || event_count >= max_rows)
        return;
    // The height is computed for the new count before the count is raised. With two rows shown it
    // becomes 5 + 35 * 3 = 110, and the scroll bar is pushed toward the bottom so the new row is
    // in view.
    const int height = empty_page_height + row_height * (event_count + 1);
    ui->scrollAreaWidgetContents_events->setMinimumHeight(height);
    ui->scrollArea_events->verticalScrollBar()->setValue(height);
    ++event_count;
    check_settings_changed();
    // Shown rows are the first event_count boxes, so the new row is box event_count - 1.
    ui->groupBox_event[static_cast<size_t>(event_count - 1)]->show();
    // The thirtieth row sends the button out of reach; delete_event brings it back.
    if (event_count == max_rows && add_event_button)
        hide_add_button(add_event_button);
}

void MainWindow::hide_add_button(QWidget *w)
{
    // Disabling the button before the move stops clicks that arrive while it slides away.
    w->setEnabled(false);
    move_add_button(w, add_button_place(*this, true));
}

void MainWindow::show_add_button(QWidget *w)
{
    // The button is shown and enabled before it slides back under the caption.
    w->show();
    w->setEnabled(true);
    move_add_button(w, add_button_place(*this, false));
}

// Sets the button's place and state at once, without animation, after stopping any move in
// progress. It is shown only while rows can still be added and the events page is visible; it is
// never hidden here.
void MainWindow::place_add_button()
{
    if (!add_event_button)
        return;
    stop_add_button_move(add_event_button);
    const bool full = event_count >= max_rows;
    add_event_button->move(add_button_place(*this, full));
    add_event_button->setEnabled(!full);
    if (!full && ui->page_events->isVisible())
        add_event_button->show();
}

void MainWindow::delete_event(int row)
{
    // Only a shown row can be deleted; with none shown there is nothing to
    // move and the page must not shrink below its empty height.
    if (event_count <= 0)
        return;
    // The page loses one row of height first.
    ui->scrollAreaWidgetContents_events->setMinimumHeight(empty_page_height + row_height * (event_count - 1));
    // Rows after the deleted one move up: each dialog from row to 29 takes the members of the
    // next. Deleting row 2 of 3 copies 3 into 2, 4 into 3 and so on, while dialog 30 keeps its own
    // values. A row below 1 is treated as row 1.
    for (int k = qMax(row, 1); k < max_rows; ++k) {
        schedule *to = dialog_of(*this, k);
        const schedule *from = dialog_of(*this, k + 1);
        to->event_type = from->event_type;
        to->event_parameter = from->event_parameter;
        to->weekday = from->weekday;
        to->month_day = from->month_day;
        to->hour = from->hour;
        to->minute = from->minute;
    }
    // The last shown row is cleared, since its contents have moved up by one: its schedule text is
    // reset, all six lists go to their first item and its box is hidden.
    if (event_count <= max_rows) {
        const int last = event_count;
        const size_t i = static_cast<size_t>(last - 1);
        ui->lineEdit_schedule_event[i]->setText(dialog_of(*this, last)->reset_schedule());
        for (QComboBox *list : row_lists(*this, last))
            list->setCurrentIndex(0);
        ui->groupBox_event[i]->hide();
    }
    // Every row is then rewritten from its dialog, so the shown rows match the shifted members.
    renew_all_events(0);
    --event_count;
    // The button comes back only on leaving the full state, and not while busy.
    if (event_count == max_rows - 1 && !busy && add_event_button)
        show_add_button(add_event_button);
}

void MainWindow::renew_all_events(int from_reply)
{
    // All thirty rows are renewed, hidden ones included.
    for (int row = 1; row <= max_rows; ++row)
        renew_event_row(row, from_reply);
}

void MainWindow::renew_event_row(int row, int from_reply)
{
    if (row < 1 || row > max_rows)
        return;
    schedule *d = dialog_of(*this, row);
    const size_t i = static_cast<size_t>(row - 1);
    // Type and parameter are read before any list moves, because the lists' reactions write
    // event_type and event_parameter back into the dialog.
    const int t = d->event_type;
    const int p = d->event_parameter;
    ui->lineEdit_schedule_event[i]->setText(d->set_schedule(d->weekday, d->month_day, d->hour, d->minute));
    const auto lists = row_lists(*this, row);
    QComboBox *type_list = lists[0];
    // The parameter list is set first so that, when the type list moves, its reaction reads p from
    // that list into event_parameter. For t = 2 and p = 1 the server-off list goes to 1, then the
    // type list to 2. A type outside 0..4 sets only the type list.
    if (from_reply == 0) {
        // List form: the type's list first, then the type.
        if (t >= 0 && t <= 4)
            event_parameter_list(row, t)->setCurrentIndex(p);
        type_list->setCurrentIndex(t);
    } else {
        // Reply form: T - 1 and P of the value. The lists' reactions turn
        // the members into list form as the lists move.
        switch (t) {
        case 0:
            lists[1]->setCurrentIndex(p);
            type_list->setCurrentIndex(0);
            break;
        // Type 1 packs both server lists into p by parity: an even p is the server-on index times
        // two, and an odd p is the server-off index times two plus one. For example, p = 5 gives
        // type 2 and server-off index 2.
        case 1:
            if (p % 2 == 0) {
                type_list->setCurrentIndex(1);
                lists[2]->setCurrentIndex(p / 2);
            } else {
                type_list->setCurrentIndex(2);
                lists[3]->setCurrentIndex((p - 1) / 2);
            }
            break;
        // The wdt list has no reaction of its own, so it is set before the type list, whose
        // reaction then reads it into event_parameter.
        case 2:
            lists[4]->setCurrentIndex(p);
            type_list->setCurrentIndex(3);
            break;
        case 3:
            lists[5]->setCurrentIndex(p);
            type_list->setCurrentIndex(4);
            break;
        // Other reply types leave the lists as they are.
        default:
            break;
        }
    }
    // This is also how the overlay opened for a schedule dialog is closed, once the dialog's
    // finished signal renews the row.
    if (!busy)
        close_shadow_overlay(*this);
}

void MainWindow::on_schedule_event_clicked(int row)
{
    schedule *d = dialog_of(*this, row);
    // The overlay goes up before the dialog, which is placed from the main window's position and
    // run modally.
    show_shadow_overlay(*this);
    d->set_position(x(), y());
    // However it closes, its finished(int) renews the row and closes the
    // overlay.
    d->exec();
}

void MainWindow::on_delete_event_clicked(int row)
{
    // Deleting does not itself mark the settings as changed, so the click does it.
    delete_event(row);
    check_settings_changed();
}

void MainWindow::on_schedule_event_type_changed(int row, int index)
{
    // Any move of the type list marks the settings as changed, even the -1 of a refill.
    check_settings_changed();
    // -1 while the list is refilled.
    if (index < 0)
        return;
    const size_t i = static_cast<size_t>(row - 1);
    // The row's stacked page follows the type. The dialog takes the type and, for types 0 to 4,
    // the index already in the matching parameter list.
    ui->stackedWidget_group_schedule_events[i]->setCurrentIndex(index);
    schedule *d = dialog_of(*this, row);
    d->event_type = index;
    if (index <= 4)
        d->event_parameter = event_parameter_list(row, index)->currentIndex();
}

void MainWindow::on_schedule_event_parameter_changed(int row, int index)
{
    check_settings_changed();
    if (index < 0)
        return;
    // The index goes straight into the dialog's parameter, whichever of the four connected lists
    // moved.
    dialog_of(*this, row)->event_parameter = index;
}
