/*
 * Edits the schedule of one timed event row and turns a schedule into that row's text. The
 * controls are built on first need through form(). A set_schedule() call before then queues the
 * schedule in pending, pruned so that each queued entry still decides some control. make_form()
 * replays the queue in order once the controls exist. choice_of() maps the stored numbers to
 * control states, which apply_schedule() sets and describe() words; store_schedule() reads the
 * controls back into the members, and only OK calls it.
 */
#include "schedule.h"

#include "combo_styles.h"
#include "ui_schedule.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimeEdit>

#include <algorithm>

namespace {

// Indexes of the mode list.
enum mode { every_day = 0, day_of_week = 1, odd_even_days = 2, day_of_month = 3 };

// These strings are only marked for translation here. describe() translates them with schedule::tr
// when it runs, so the text follows the current language.
const char *const weekday_prefix[] = {
    QT_TRANSLATE_NOOP("schedule", "Mon/"), QT_TRANSLATE_NOOP("schedule", "Tue/"),
    QT_TRANSLATE_NOOP("schedule", "Wed/"), QT_TRANSLATE_NOOP("schedule", "Thu/"),
    QT_TRANSLATE_NOOP("schedule", "Fri/"), QT_TRANSLATE_NOOP("schedule", "Sat/"),
    QT_TRANSLATE_NOOP("schedule", "Sun/"),
};

const char *const day_prefix[] = {
    QT_TRANSLATE_NOOP("schedule", "Day 1/"),  QT_TRANSLATE_NOOP("schedule", "Day 2/"),
    QT_TRANSLATE_NOOP("schedule", "Day 3/"),  QT_TRANSLATE_NOOP("schedule", "Day 4/"),
    QT_TRANSLATE_NOOP("schedule", "Day 5/"),  QT_TRANSLATE_NOOP("schedule", "Day 6/"),
    QT_TRANSLATE_NOOP("schedule", "Day 7/"),  QT_TRANSLATE_NOOP("schedule", "Day 8/"),
    QT_TRANSLATE_NOOP("schedule", "Day 9/"),  QT_TRANSLATE_NOOP("schedule", "Day 10/"),
    QT_TRANSLATE_NOOP("schedule", "Day 11/"), QT_TRANSLATE_NOOP("schedule", "Day 12/"),
    QT_TRANSLATE_NOOP("schedule", "Day 13/"), QT_TRANSLATE_NOOP("schedule", "Day 14/"),
    QT_TRANSLATE_NOOP("schedule", "Day 15/"), QT_TRANSLATE_NOOP("schedule", "Day 16/"),
    QT_TRANSLATE_NOOP("schedule", "Day 17/"), QT_TRANSLATE_NOOP("schedule", "Day 18/"),
    QT_TRANSLATE_NOOP("schedule", "Day 19/"), QT_TRANSLATE_NOOP("schedule", "Day 20/"),
    QT_TRANSLATE_NOOP("schedule", "Day 21/"), QT_TRANSLATE_NOOP("schedule", "Day 22/"),
    QT_TRANSLATE_NOOP("schedule", "Day 23/"), QT_TRANSLATE_NOOP("schedule", "Day 24/"),
    QT_TRANSLATE_NOOP("schedule", "Day 25/"), QT_TRANSLATE_NOOP("schedule", "Day 26/"),
    QT_TRANSLATE_NOOP("schedule", "Day 27/"), QT_TRANSLATE_NOOP("schedule", "Day 28/"),
    QT_TRANSLATE_NOOP("schedule", "Day 29/"), QT_TRANSLATE_NOOP("schedule", "Day 30/"),
    QT_TRANSLATE_NOOP("schedule", "Day 31/"),
};

// What one schedule (weekday, day of the month, time) sets in the controls.
struct schedule_choice
{
    int mode = every_day;
    int weekday_button = -1;  // index into the weekday buttons
    int day_button = -1;      // index into the day buttons
    int even_odd = 0;         // 32 even days, 33 odd days
    QTime time;               // invalid: the time edits stay
};

// The weekday wins over month_day. A nonzero weekday outside 1 to 7 still picks the weekday mode,
// but with no button; a month_day outside 1 to 33 picks the day-of-month mode with no button. (3,
// 0, 8, 30) gives the weekday mode, button 2 and 08:30.
schedule_choice choice_of(int weekday, int month_day, int hour, int minute)
{
    schedule_choice c;
    if (weekday != 0) {
        c.mode = day_of_week;
        if (weekday >= 1 && weekday <= 7)
            c.weekday_button = weekday - 1;
    } else if (month_day != 0) {
        c.mode = day_of_month;
        if (month_day >= 1 && month_day <= 31) {
            c.day_button = month_day - 1;
        } else if (month_day == 32 || month_day == 33) {
            c.mode = odd_even_days;
            c.even_odd = month_day;
        }
    }
    // QTime is invalid for an hour outside 0 to 23 or a minute outside 0 to 59, and then the time
    // edits are left alone.
    c.time = QTime(hour, minute);
    return c;
}

// The groups of controls a choice decides.
enum effect { sets_mode = 1, sets_weekday = 2, sets_day = 4, sets_even_odd = 8, sets_time = 16 };

// sets_mode is always included: (3, 0, 8, 30) gives 1 | 2 | 16 = 19.
int effects_of(const schedule_choice &c)
{
    return sets_mode | (c.weekday_button >= 0 ? sets_weekday : 0) | (c.day_button >= 0 ? sets_day : 0)
        | (c.even_odd ? sets_even_odd : 0) | (c.time.isValid() ? sets_time : 0);
}

// The prefix follows the chosen button, else the mode. A weekday or day-of-month mode with no
// valid button gets no prefix, so (9, 0, 25, 0) gives an empty text, while (0, 0, 0, 0) gives
// "Every day/00:00".
QString describe(const schedule_choice &c)
{
    QString text;
    if (c.weekday_button >= 0)
        text = schedule::tr(weekday_prefix[c.weekday_button]);
    else if (c.day_button >= 0)
        text = schedule::tr(day_prefix[c.day_button]);
    else if (c.even_odd == 32)
        text = schedule::tr("Even days/");
    else if (c.even_odd == 33)
        text = schedule::tr("Odd days/");
    else if (c.mode == every_day)
        text = schedule::tr("Every day/");
    if (c.time.isValid())
        text += c.time.toString(QStringLiteral("hh:mm"));
    return text;
}

} // namespace

// Frameless from the start: flags set on the finished dialog re-polish all of it.
schedule::schedule(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    event_type = event_parameter = weekday = month_day = hour = minute = 0;
}

Ui_schedule *schedule::form()
{
    if (!ui)
        make_form();
    return ui;
}

void schedule::make_form()
{
    ui = new Ui_schedule;
    ui->setupUi(this);
    // A click leaves exactly the clicked button of its group checked, also
    // when it was checked already (the click unchecked it).
    for (QPushButton *button : ui->pushButton_weekday)
        connect(button, &QPushButton::clicked, this, [this, button] {
            uncheck_weekday_buttons();
            button->setChecked(true);
        });
    for (QPushButton *button : ui->pushButton_day)
        connect(button, &QPushButton::clicked, this, [this, button] {
            uncheck_day_buttons();
            button->setChecked(true);
        });
    // init() sets the default checks before the replay, so any queued schedule overrides them.
    init();
    // pending is emptied because from now on set_schedule goes straight to the controls.
    const QVector<pending_schedule> calls = pending;
    pending.clear();
    for (const pending_schedule &c : calls)
        apply_schedule(c.weekday, c.month_day, c.hour, c.minute);
}

void schedule::setVisible(bool visible)
{
    // The controls are built before showing, so showing a dialog that was never asked for still
    // has its controls.
    if (visible)
        form();
    QDialog::setVisible(visible);
}

schedule::~schedule()
{
    delete ui;
}

void schedule::init()
{
    ui->pushButton_day_1->setChecked(true);
    ui->pushButton_mo->setChecked(true);
    // -1 matches no mode, so all three groups start disabled.
    enable_mode_group(-1);
    apply_style();
}

void schedule::enable_mode_group(int mode)
{
    // Every group is switched off first, then at most the one for `mode` is switched on; the
    // every-day mode leaves all of them off.
    ui->label_days_of_the_week->setEnabled(false);
    ui->widget_days_of_the_week->setEnabled(false);
    ui->label_odd_even_days->setEnabled(false);
    ui->widget_odd_even_days->setEnabled(false);
    ui->label_days_of_the_month->setEnabled(false);
    ui->widget_days_of_the_month->setEnabled(false);
    switch (mode) {
    case day_of_week:
        ui->label_days_of_the_week->setEnabled(true);
        ui->widget_days_of_the_week->setEnabled(true);
        break;
    case odd_even_days:
        ui->label_odd_even_days->setEnabled(true);
        ui->widget_odd_even_days->setEnabled(true);
        break;
    case day_of_month:
        ui->label_days_of_the_month->setEnabled(true);
        ui->widget_days_of_the_month->setEnabled(true);
        break;
    default:
        break;
    }
}

void schedule::apply_style()
{
    style_combo(ui->comboBox_mode, combo_style::dialog_small, ui->comboBox_mode->count());
}

void schedule::uncheck_weekday_buttons()
{
    for (QPushButton *button : ui->pushButton_weekday)
        button->setChecked(false);
}

void schedule::uncheck_day_buttons()
{
    for (QPushButton *button : ui->pushButton_day)
        button->setChecked(false);
}

QString schedule::set_schedule(int weekday, int month_day, int hour, int minute)
{
    const schedule_choice choice = choice_of(weekday, month_day, hour, minute);
    if (ui) {
        apply_schedule(weekday, month_day, hour, minute);
    } else {
        // Kept for the controls: drop what a later schedule decides anyway.
        const int effects = effects_of(choice);
        // Suppose (3, 0, 8, 30), with effects 19, is queued and then (0, 5, 9, 0) arrives with 1 |
        // 4 | 16 = 21. This leaves 19 & ~21 = 2, so the earlier entry stays for its weekday
        // button, and the replay of the later entry overrides its mode and time.
        for (pending_schedule &c : pending)
            c.effects &= ~effects;
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [](const pending_schedule &c) { return c.effects == 0; }),
                      pending.end());
        pending.append({effects, weekday, month_day, hour, minute});
    }
    return describe(choice);
}

void schedule::apply_schedule(int weekday, int month_day, int hour, int minute)
{
    const schedule_choice c = choice_of(weekday, month_day, hour, minute);
    // The mode first: it enables the group, so a click takes effect.
    ui->comboBox_mode->setCurrentIndex(c.mode);
    if (c.weekday_button >= 0)
        ui->pushButton_weekday[c.weekday_button]->click();
    if (c.day_button >= 0)
        ui->pushButton_day[c.day_button]->click();
    if (c.even_odd == 32)
        ui->radioButton_even_days->setChecked(true);
    else if (c.even_odd == 33)
        ui->radioButton_odd_days->setChecked(true);
    if (c.time.isValid()) {
        // One QTime feeds both edits; store_schedule() takes the hour from the first and the
        // minute from the second.
        ui->timeEdit_hh->setTime(c.time);
        ui->timeEdit_mm->setTime(c.time);
    }
}

void schedule::store_schedule()
{
    // Builds the controls if needed, so storing also works on a dialog that was never shown.
    form();
    int new_weekday = 0;
    int new_month_day = 0;
    switch (ui->comboBox_mode->currentIndex()) {
    case day_of_week:
        // The first checked button wins, and with none checked the value stays 0: Friday checked
        // gives weekday 5.
        for (int i = 0; i < 7 && new_weekday == 0; ++i)
            if (ui->pushButton_weekday[i]->isChecked())
                new_weekday = i + 1;
        break;
    case odd_even_days:
        // With neither radio button checked, month_day stays 0.
        if (ui->radioButton_even_days->isChecked())
            new_month_day = 32;
        else if (ui->radioButton_odd_days->isChecked())
            new_month_day = 33;
        break;
    case day_of_month:
        for (int i = 0; i < 31 && new_month_day == 0; ++i)
            if (ui->pushButton_day[i]->isChecked())
                new_month_day = i + 1;
        break;
    default:
        break;
    }
    // The every-day mode leaves both of these at 0.
    weekday = new_weekday;
    month_day = new_month_day;
    hour = ui->timeEdit_hh->time().hour();
    minute = ui->timeEdit_mm->time().minute();
}

QString schedule::reset_schedule()
{
    event_type = event_parameter = weekday = month_day = hour = minute = 0;
    return set_schedule(0, 0, 0, 0);
}

void schedule::set_position(int x, int y)
{
    move(x + 364, y + 95);
}

void schedule::retranslate()
{
    // Controls not made yet are made in the language of their time.
    if (!ui)
        return;
    // The mode index is saved and set back around retranslateUi, so the enabled group and the
    // chosen mode stay as they were.
    const int mode = ui->comboBox_mode->currentIndex();
    ui->retranslateUi(this);
    ui->comboBox_mode->setCurrentIndex(mode);
    apply_style();
}

void schedule::on_comboBox_mode_currentIndexChanged(int index)
{
    // Connected by name through setupUi, so it runs on every mode change, including the changes
    // apply_schedule makes.
    enable_mode_group(index);
}

void schedule::on_pushButton_ok_clicked()
{
    // Only OK stores; cancel and close leave the members as they were, even though the controls
    // keep what was entered.
    store_schedule();
    close();
}

void schedule::on_pushButton_cancel_clicked()
{
    close();
}

void schedule::on_toolButton_close_calendar_clicked()
{
    close();
}
