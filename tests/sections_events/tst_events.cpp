// The timed events end to end: the rows of the events page, their schedule
// dialogs, the simulated modem, settings files and the change mark.
#include "section_rig.h"
#include "window_fixture.h"

#include "add_event_button.h"
#include "event_value.h"
#include "schedule.h"
#include "translucent_window.h"
#include "ui_schedule.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// The expected look of one row: type is the index in the type list, parameter the index in that
// type's item list, and description the text of the row's read-only line; the shown page is
// expected to equal the type index.
struct row_state
{
    int type;
    int parameter;  // index in the list of the type
    QString description;
};

// Rows are numbered from 1 while schedule_dialogs is indexed from 0, so row 1 is element 0.
schedule *dialog(MainWindow &w, int row)
{
    return w.schedule_dialogs[static_cast<size_t>(row - 1)];
}

// What a user does: choose the type and its item, then save a schedule in
// the row's dialog (the dialog's close renews the row).
void set_row(MainWindow &w, int row, int type, int parameter, int weekday, int month_day, int hour, int minute)
{
    // Rows are added until the wanted one exists, so set_row(w, 5, ...) on an empty page also
    // makes rows 1 to 4. The type goes first because event_parameter_list picks the item list of
    // that type. set_schedule only moves the dialog's controls, store_schedule copies them into
    // its members, and renew_event_row is called by hand since no dialog is shown or closed here.
    while (w.event_count < row)
        w.add_event();
    w.ui->comboBox_schedule_event_type[static_cast<size_t>(row - 1)]->setCurrentIndex(type);
    w.event_parameter_list(row, type)->setCurrentIndex(parameter);
    schedule *d = dialog(w, row);
    d->set_schedule(weekday, month_day, hour, minute);
    d->store_schedule();
    w.renew_event_row(row, 0);
}

// The item index is read from the list of the type now chosen, and the page number is appended so
// a wrong page fails the same string compare.
QString row_text(MainWindow &w, int row)
{
    const size_t i = static_cast<size_t>(row - 1);
    const int type = w.ui->comboBox_schedule_event_type[i]->currentIndex();
    return QStringLiteral("%1/%2/%3/page %4")
        .arg(type)
        .arg(w.event_parameter_list(row, type)->currentIndex())
        .arg(w.ui->lineEdit_schedule_event[i]->text())
        .arg(w.ui->stackedWidget_group_schedule_events[i]->currentIndex());
}

// The type is used twice: once as the type index and once as the expected page number.
QString expected_text(const row_state &r)
{
    return QStringLiteral("%1/%2/%3/page %1").arg(r.type).arg(r.parameter).arg(r.description);
}

// The examples of the five shapes a row can take.
const QList<row_state> &five_rows()
{
    // Each entry matches the same position in five_values and in fill_five; "Mon/08:30" for client
    // 1 is sent as "2,0,1,0,8,30" because connect item 0 is parameter 0 and Monday is weekday 1.
    static const QList<row_state> rows{
        {0, 1, "Even days/00:00"},  // SIM2 on even days
        {2, 5, "Every day/23:59"},  // close the server
        {3, 0, "Day 31/12:30"},     // restart
        {1, 0, "Mon/08:30"},        // connect client 1
        {4, 3, "Fri/07:05"},        // GPIO2 to 0
    };
    return rows;
}

// The six numbers each row of fill_five is sent as, in row order: type, parameter, weekday, month
// day, hour, minute.
const QStringList five_values{"1,1,0,32,0,0", "2,11,0,0,23,59", "3,0,0,31,12,30", "2,0,1,0,8,30", "4,3,5,0,7,5"};

// The arguments after the row number are type index, item index, weekday, month day, hour and
// minute; month day 32 gives the "Even days" description of the first row.
void fill_five(MainWindow &w)
{
    set_row(w, 1, 0, 1, 0, 32, 0, 0);
    set_row(w, 2, 2, 5, 0, 0, 23, 59);
    set_row(w, 3, 3, 0, 0, 31, 12, 30);
    set_row(w, 4, 1, 0, 1, 0, 8, 30);
    set_row(w, 5, 4, 3, 5, 0, 7, 5);
}

void expect_five(MainWindow &w)
{
    // Besides the five rows, the group boxes of rows 1 to 5 must be shown and those of rows 6 to
    // 30 hidden.
    QCOMPARE(w.event_count, 5);
    for (int row = 1; row <= 5; ++row)
        QCOMPARE(row_text(w, row), expected_text(five_rows().at(row - 1)));
    for (int row = 1; row <= 30; ++row)
        QCOMPARE(w.ui->groupBox_event[static_cast<size_t>(row - 1)]->isHidden(), row > 5);
}

// The hidden, untouched state of a row.
void expect_reset(MainWindow &w, int row)
{
    // A reset row is hidden, shows type 0, item 0 and "Every day/00:00" on page 0, and its dialog
    // holds zero in all six members.
    const size_t i = static_cast<size_t>(row - 1);
    QVERIFY(w.ui->groupBox_event[i]->isHidden());
    QCOMPARE(row_text(w, row), QString("0/0/Every day/00:00/page 0"));
    const schedule *d = dialog(w, row);
    QCOMPARE(QList<int>({d->event_type, d->event_parameter, d->weekday, d->month_day, d->hour, d->minute}),
             QList<int>({0, 0, 0, 0, 0, 0}));
}

// The events of a write, in the order sent.
QList<QPair<QString, QString>> events_sent(const QList<QPair<QString, QString>> &sequence)
{
    // Keeps only the rtc_event records, in the order they were sent, so other sections' records
    // don't shift the positions.
    QList<QPair<QString, QString>> out;
    for (const auto &kv : sequence)
        if (kv.first.startsWith("rtc_event"))
            out << kv;
    return out;
}

void expect_events(const QList<QPair<QString, QString>> &sent, const QStringList &in_use)
{
    // A write is expected to send all thirty events in number order; slots beyond the in-use list
    // go out as six zeros.
    QCOMPARE(sent.size(), 30);
    for (int n = 1; n <= 30; ++n) {
        QCOMPARE(sent.at(n - 1).first, QString("rtc_event%1").arg(n));
        QCOMPARE(sent.at(n - 1).second, n <= in_use.size() ? in_use.at(n - 1) : QString("0,0,0,0,0,0"));
    }
}

QStringList event_commands(const QMap<int, QString> &values)
{
    // Builds the thirty AT commands of a settings file; numbers missing from the map get six
    // zeros, so {{7, v}} gives six cleared commands, v as event 7, then twenty-three cleared ones.
    QStringList out;
    for (int n = 1; n <= 30; ++n)
        out << QString("at$rtc_event%1=%2").arg(n).arg(values.value(n, "0,0,0,0,0,0"));
    return out;
}

QPoint add_button_home(MainWindow &w)
{
    // The add button's resting place is derived from the event time label's position, so the
    // expectation follows the layout.
    return add_event_button::position_for(w.ui->label_event_time->x(), w.ui->label_event_time->y());
}

int log_count(MainWindow &w, const QString &part)
{
    // Counts how often part occurs in the log, so tests can require a message exactly once or not
    // at all.
    return w.ui->textEdit_logs->toPlainText().count(part);
}

} // namespace

// file_rig lives across the rows of file_values_make_rows so one window is refilled each time;
// cleanupTestCase releases it.
class tst_events : public QObject
{
    Q_OBJECT

    std::unique_ptr<section_rig> file_rig;

private slots:
    // Registers the images resource before any window is built.
    void initTestCase() { Q_INIT_RESOURCE(images); }
    void cleanupTestCase() { file_rig.reset(); }

    void start_state()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        // A fresh page has no rows and a 5 pixel minimum height, and all thirty rows are in the
        // reset state.
        QCOMPARE(w.event_count, 0);
        QCOMPARE(w.ui->scrollAreaWidgetContents_events->minimumHeight(), 5);
        for (int row = 1; row <= 30; ++row) {
            expect_reset(w, row);
            QVERIFY(w.ui->lineEdit_schedule_event[static_cast<size_t>(row - 1)]->isReadOnly());
            // The description line can't be typed in and the type list takes no keyboard focus.
            QCOMPARE(w.ui->comboBox_schedule_event_type[static_cast<size_t>(row - 1)]->focusPolicy(), Qt::NoFocus);
        }
        // the dialog of a row: every day, groups off but holding their choice
        schedule *d = dialog(w, 1);
        // Mode 0 is every day; the three day groups are disabled but already hold Monday, day 1
        // and even days.
        QCOMPARE(d->form()->comboBox_mode->currentIndex(), 0);
        QVERIFY(!d->form()->widget_days_of_the_week->isEnabled());
        QVERIFY(!d->form()->widget_odd_even_days->isEnabled());
        QVERIFY(!d->form()->widget_days_of_the_month->isEnabled());
        QVERIFY(d->form()->pushButton_mo->isChecked());
        QVERIFY(d->form()->pushButton_day_1->isChecked());
        QVERIFY(d->form()->radioButton_even_days->isChecked());
        QCOMPARE(d->form()->timeEdit_hh->time(), QTime(0, 0));
        QCOMPARE(d->form()->timeEdit_mm->time(), QTime(0, 0));
    }

    void add_to_thirty_and_beyond()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        QToolButton *add = w.add_event_button->toolButton_add_event;
        // The button is first moved home so the later position checks start from a known place.
        w.add_event_button->move(add_button_home(w));
        for (int k = 1; k <= 30; ++k) {
            add->click();
            QCOMPARE(w.event_count, k);
            // Each row adds 35 pixels to the 5 pixel base, so thirty rows give 5 + 35 * 30 = 1055.
            QCOMPARE(w.ui->scrollAreaWidgetContents_events->minimumHeight(), 5 + 35 * k);
            QVERIFY(!w.ui->groupBox_event[static_cast<size_t>(k - 1)]->isHidden());
        }
        QVERIFY(!w.add_event_button->isEnabled());
        // With thirty rows the button is disabled and ends 200 pixels below home; QTRY_COMPARE
        // keeps processing events until the position matches or the wait times out.
        QTRY_COMPARE(w.add_event_button->pos(), add_button_home(w) + QPoint(0, 200));
        // whatever still arrives changes nothing
        add->click();
        // The signal is emitted and add_event called directly, going past the disabled button, to
        // show the row count itself stays at thirty.
        emit w.add_event_button->pressed();
        w.add_event();
        QCOMPARE(w.event_count, 30);
        QCOMPARE(w.ui->scrollAreaWidgetContents_events->minimumHeight(), 1055);

        // the first deletion brings the button back where it belongs
        w.ui->pushButton_delete_event[11]->click();
        // Delete button 11 belongs to row 12, and removing it drops the count to 29.
        QCOMPARE(w.event_count, 29);
        QVERIFY(w.add_event_button->isEnabled());
        QTRY_COMPARE(w.add_event_button->pos(), add_button_home(w));
        add->click();
        QCOMPARE(w.event_count, 30);
    }

    void delete_moves_the_rows_behind_up_data()
    {
        QTest::addColumn<int>("deleted");
        // Deletes the first, a middle or the last of five rows.
        QTest::newRow("first") << 1;
        QTest::newRow("middle") << 3;
        QTest::newRow("last") << 5;
    }
    void delete_moves_the_rows_behind_up()
    {
        QFETCH(int, deleted);
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        fill_five(w);
        const QPoint button = w.add_event_button->pos();
        w.ui->pushButton_delete_event[static_cast<size_t>(deleted - 1)]->click();
        // The rows behind the deleted one move up, row 5 falls back to the reset state, and with
        // fewer than thirty rows the button keeps its place.
        QCOMPARE(w.event_count, 4);
        QCOMPARE(w.ui->scrollAreaWidgetContents_events->minimumHeight(), 5 + 35 * 4);
        QList<row_state> left = five_rows();
        left.removeAt(deleted - 1);
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(row_text(w, row), expected_text(left.at(row - 1)));
        expect_reset(w, 5);
        QCOMPARE(w.add_event_button->pos(), button);
        // the next write sends the rows under their new numbers
        QStringList values = five_values;
        values.removeAt(deleted - 1);
        // Each slot's command is formed with true for slots past the row count; the four remaining
        // rows go out as slots 1 to 4 and slot 5 onward as six zeros.
        for (int n = 1; n <= 30; ++n)
            QCOMPARE(section_rig::records(w.form_rtc_event_command(n, n > w.event_count)).value(QString("rtc_event%1").arg(n)),
                     n <= 4 ? values.at(n - 1) : QString("0,0,0,0,0,0"));
    }

    void schedule_dialog_cancel_and_save()
    {
        // Opens row 1's dialog three times through a modal driver and ends it by cancel, save and
        // the close button in turn.
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        set_row(w, 1, 4, 2, 0, 0, 6, 15);
        schedule *d = dialog(w, 1);
        bool overlay_shown = false;
        bool placed = false;
        QString press = "cancel";
        // The driver calls this with the widget shown: it records whether the overlay is up and
        // the dialog sits at the window position plus (364, 95), then picks Friday at 07:05 in
        // weekday mode before pressing the chosen button.
        modal_driver driver([&](QWidget *shown) {
            // no test macros in here: a failure must not leave the dialog open
            overlay_shown = w.overlay->isVisible();
            placed = shown == d && d->pos() == w.pos() + QPoint(364, 95);
            d->form()->comboBox_mode->setCurrentIndex(1);
            d->form()->pushButton_fr->click();
            d->form()->timeEdit_hh->setTime(QTime(7, 0));
            d->form()->timeEdit_mm->setTime(QTime(0, 5));
            if (press == "cancel")
                d->form()->pushButton_cancel->click();
            else if (press == "save")
                d->form()->pushButton_ok->click();
            else
                d->form()->toolButton_close_calendar->click();
        });

        w.ui->pushButton_schedule_event_1->click();
        // seen counts the modal dialogs the driver has handled, one per click of the schedule
        // button.
        QCOMPARE(driver.seen, 1);
        QVERIFY(overlay_shown);
        QVERIFY(placed);
        QVERIFY(!w.overlay->isVisible());
        // Cancel leaves the stored every-day 06:15 schedule in place and the overlay hidden again.
        QCOMPARE(QList<int>({d->weekday, d->month_day, d->hour, d->minute}), QList<int>({0, 0, 6, 15}));
        QCOMPARE(row_text(w, 1), QString("4/2/Every day/06:15/page 4"));
        // the controls are back at the stored schedule
        QCOMPARE(d->form()->comboBox_mode->currentIndex(), 0);
        QCOMPARE(d->form()->timeEdit_hh->time().hour(), 6);
        QCOMPARE(d->form()->timeEdit_mm->time().minute(), 15);

        press = "save";
        w.ui->pushButton_schedule_event_1->click();
        QCOMPARE(driver.seen, 2);
        // Save stores Friday as weekday 5, and the row then sends "4,2,5,0,7,5": GPIO type 4 with
        // item 2 as parameter 2.
        QCOMPARE(QList<int>({d->weekday, d->month_day, d->hour, d->minute}), QList<int>({5, 0, 7, 5}));
        QCOMPARE(row_text(w, 1), QString("4/2/Fri/07:05/page 4"));
        QVERIFY(!w.overlay->isVisible());
        QCOMPARE(section_rig::records(w.form_rtc_event_command(1, false)).value("rtc_event1"), QString("4,2,5,0,7,5"));

        // the close button stores nothing either
        set_row(w, 1, 4, 2, 0, 20, 6, 15);
        // Month day 20 put the dialog in mode 3 with day 20 checked, which the close button must
        // leave as they are.
        press = "close";
        w.ui->pushButton_schedule_event_1->click();
        QCOMPARE(driver.seen, 3);
        QCOMPARE(row_text(w, 1), QString("4/2/Day 20/06:15/page 4"));
        QCOMPARE(d->form()->comboBox_mode->currentIndex(), 3);
        QVERIFY(d->form()->pushButton_day_20->isChecked());
    }

    void schedule_descriptions_data()
    {
        // given runs through set_schedule on a dialog whose groups hold Tuesday, day 9 and odd
        // days at 11:11; text is the returned description, mode the mode it selects and stored the
        // members after store_schedule.
        QTest::addColumn<QList<int>>("given");   // weekday, month day, hour, minute
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("stored");  // weekday, month day, hour, minute after store_schedule
        // the controls before: Tuesday, day 9 and odd days chosen, 11:11
        QTest::newRow("every day") << QList<int>{0, 0, 0, 0} << "Every day/00:00" << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("monday") << QList<int>{1, 0, 8, 30} << "Mon/08:30" << 1 << QList<int>{1, 0, 8, 30};
        QTest::newRow("sunday") << QList<int>{7, 0, 23, 59} << "Sun/23:59" << 1 << QList<int>{7, 0, 23, 59};
        QTest::newRow("day 15") << QList<int>{0, 15, 23, 5} << "Day 15/23:05" << 3 << QList<int>{0, 15, 23, 5};
        QTest::newRow("day 31") << QList<int>{0, 31, 12, 30} << "Day 31/12:30" << 3 << QList<int>{0, 31, 12, 30};
        QTest::newRow("even days") << QList<int>{0, 32, 6, 0} << "Even days/06:00" << 2 << QList<int>{0, 32, 6, 0};
        QTest::newRow("odd days") << QList<int>{0, 33, 12, 45} << "Odd days/12:45" << 2 << QList<int>{0, 33, 12, 45};
        // With both a weekday and a month day, the weekday wins and the day is stored as 0.
        QTest::newRow("weekday wins") << QList<int>{3, 15, 7, 5} << "Wed/07:05" << 1 << QList<int>{3, 0, 7, 5};
        // An out-of-range part leaves its control alone: weekday 8 keeps Tuesday and shows only
        // the time, day 34 keeps day 9, and hour 24 or minute -1 drop the time from the text and
        // keep 11:11.
        QTest::newRow("weekday 8") << QList<int>{8, 0, 10, 0} << "10:00" << 1 << QList<int>{2, 0, 10, 0};
        QTest::newRow("month day 34") << QList<int>{0, 34, 1, 2} << "01:02" << 3 << QList<int>{0, 9, 1, 2};
        QTest::newRow("hour 24") << QList<int>{1, 0, 24, 0} << "Mon/" << 1 << QList<int>{1, 0, 11, 11};
        QTest::newRow("minute -1") << QList<int>{0, 0, 5, -1} << "Every day/" << 0 << QList<int>{0, 0, 11, 11};
    }
    void schedule_descriptions()
    {
        QFETCH(QList<int>, given);
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QList<int>, stored);
        QWidget parent;
        schedule d(&parent);
        // Three calls so each group holds a distinct earlier choice: Tuesday, day 9 and odd days.
        d.set_schedule(2, 0, 11, 11);
        d.set_schedule(0, 9, 11, 11);
        d.set_schedule(0, 33, 11, 11);
        // Set by hand to show that store_schedule leaves type and parameter alone.
        d.event_type = 4;
        d.event_parameter = 6;
        QCOMPARE(d.set_schedule(given[0], given[1], given[2], given[3]), text);
        QCOMPARE(d.form()->comboBox_mode->currentIndex(), mode);
        QCOMPARE(d.form()->widget_days_of_the_week->isEnabled(), mode == 1);
        QCOMPARE(d.form()->widget_odd_even_days->isEnabled(), mode == 2);
        QCOMPARE(d.form()->widget_days_of_the_month->isEnabled(), mode == 3);
        // set_schedule touches no member
        QCOMPARE(QList<int>({d.weekday, d.month_day, d.hour, d.minute}), QList<int>({0, 0, 0, 0}));
        d.store_schedule();
        QCOMPARE(QList<int>({d.weekday, d.month_day, d.hour, d.minute}), stored);
        QCOMPARE(QList<int>({d.event_type, d.event_parameter}), QList<int>({4, 6}));
        // one checked button in each group, whatever happened
        int weekdays = 0, days = 0;
        for (QPushButton *b : d.form()->pushButton_weekday)
            weekdays += b->isChecked();
        for (QPushButton *b : d.form()->pushButton_day)
            days += b->isChecked();
        QCOMPARE(weekdays, 1);
        QCOMPARE(days, 1);
        QVERIFY(d.form()->radioButton_even_days->isChecked() != d.form()->radioButton_odd_days->isChecked());
    }

    // Controls made after a run of schedules show what controls made before
    // it show: every group keeps the choice of its last schedule.
    void late_controls_match_early_ones_data()
    {
        // The list holds four numbers per call; the loop stops at the last full group of four.
        QTest::addColumn<QList<int>>("calls");  // weekday, day, hour, minute per call
        QTest::newRow("one weekday") << QList<int>{3, 0, 7, 45};
        QTest::newRow("weekday then every day") << QList<int>{5, 0, 8, 0, 0, 0, 9, 30};
        QTest::newRow("day, odd, weekday") << QList<int>{0, 20, 1, 1, 0, 33, 2, 2, 6, 0, 3, 3};
        QTest::newRow("even then day") << QList<int>{0, 32, 4, 4, 0, 11, 5, 5};
        QTest::newRow("invalid ones between") << QList<int>{2, 0, 6, 6, 9, 0, 25, 0, 0, 40, 7, 7, 0, 0, 3, 61};
        QTest::newRow("reset after all kinds")
            << QList<int>{1, 0, 1, 0, 0, 2, 2, 0, 0, 32, 3, 0, 7, 0, 4, 0, 0, 0, 0, 0};
    }
    void late_controls_match_early_ones()
    {
        QFETCH(QList<int>, calls);
        QWidget parent;
        schedule early(&parent), late(&parent);
        // Only early's form is asked for before the calls; late's is first asked for inside state,
        // after all of them, and both must return the same texts and end in the same controls.
        early.form();
        for (int i = 0; i + 3 < calls.size(); i += 4)
            QCOMPARE(late.set_schedule(calls[i], calls[i + 1], calls[i + 2], calls[i + 3]),
                     early.set_schedule(calls[i], calls[i + 1], calls[i + 2], calls[i + 3]));
        // Collects mode, both times, the radio buttons, the group enables and every weekday and
        // day button's check, so any difference shows in one compare.
        const auto state = [](schedule &d) {
            Ui_schedule *f = d.form();
            QStringList s{QString::number(f->comboBox_mode->currentIndex()), f->timeEdit_hh->time().toString(),
                          f->timeEdit_mm->time().toString(), QString::number(f->radioButton_even_days->isChecked()),
                          QString::number(f->radioButton_odd_days->isChecked()),
                          QString::number(f->widget_days_of_the_week->isEnabled()),
                          QString::number(f->widget_odd_even_days->isEnabled()),
                          QString::number(f->widget_days_of_the_month->isEnabled())};
            for (QPushButton *b : f->pushButton_weekday)
                s << QString::number(b->isChecked());
            for (QPushButton *b : f->pushButton_day)
                s << QString::number(b->isChecked());
            return s;
        };
        QCOMPARE(state(late), state(early));
        // Storing must then give both dialogs the same members.
        early.store_schedule();
        late.store_schedule();
        QCOMPARE(QList<int>({late.weekday, late.month_day, late.hour, late.minute}),
                 QList<int>({early.weekday, early.month_day, early.hour, early.minute}));
    }

    void schedule_buttons_and_reset()
    {
        QWidget parent;
        schedule d(&parent);
        // Starts from every day at 00:00.
        d.set_schedule(0, 0, 0, 0);
        // the day of the week mode without touching a day: Monday
        d.form()->comboBox_mode->setCurrentIndex(1);
        d.store_schedule();
        // Monday is preset, so weekday mode alone stores weekday 1 and month day 0.
        QCOMPARE(d.weekday, 1);
        QCOMPARE(d.month_day, 0);
        // a checked day stays checked, another takes the check
        d.form()->comboBox_mode->setCurrentIndex(3);
        d.form()->pushButton_day_1->click();
        QVERIFY(d.form()->pushButton_day_1->isChecked());
        d.form()->pushButton_day_17->click();
        QVERIFY(!d.form()->pushButton_day_1->isChecked());
        QVERIFY(d.form()->pushButton_day_17->isChecked());
        d.form()->pushButton_sa->click();  // disabled group: nothing
        QVERIFY(d.form()->pushButton_mo->isChecked());
        // switching modes keeps each group's choice
        d.form()->comboBox_mode->setCurrentIndex(1);
        d.form()->comboBox_mode->setCurrentIndex(3);
        d.store_schedule();
        // Day 17, chosen before the trip to weekday mode and back, is what gets stored.
        QCOMPARE(d.month_day, 17);

        // a language switch keeps mode, choices and time
        d.form()->timeEdit_hh->setTime(QTime(9, 0));
        d.retranslate();
        QCOMPARE(d.form()->comboBox_mode->currentIndex(), 3);
        // The mode list still has four items and item 2 keeps its 30 by 30 size hint after
        // retranslate.
        QCOMPARE(d.form()->comboBox_mode->count(), 4);
        QVERIFY(d.form()->widget_days_of_the_month->isEnabled());
        QVERIFY(!d.form()->widget_days_of_the_week->isEnabled());
        QVERIFY(d.form()->pushButton_day_17->isChecked());
        QCOMPARE(d.form()->timeEdit_hh->time().hour(), 9);
        QCOMPARE(d.form()->comboBox_mode->itemData(2, Qt::SizeHintRole).toSize(), QSize(30, 30));

        // Members set by hand to prove reset_schedule clears them too.
        d.event_type = 3;
        d.event_parameter = 7;
        d.hour = 5;
        // The reset returns the every-day 00:00 description, zeros all six members and puts mode
        // and time back to 0.
        QCOMPARE(d.reset_schedule(), QString("Every day/00:00"));
        QCOMPARE(QList<int>({d.event_type, d.event_parameter, d.weekday, d.month_day, d.hour, d.minute}),
                 QList<int>({0, 0, 0, 0, 0, 0}));
        QCOMPARE(d.form()->comboBox_mode->currentIndex(), 0);
        QCOMPARE(d.form()->timeEdit_hh->time(), QTime(0, 0));
    }

    void lists_keep_the_members_in_step()
    {
        // The dialog members follow the row's lists as they change, not only when a dialog is
        // saved.
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        w.add_event();
        schedule *d = dialog(w, 1);
        w.ui->comboBox_schedule_event_gpio_1->setCurrentIndex(3);
        // The GPIO list belongs to page 4 while page 0 is shown, yet its change reaches
        // event_parameter.
        QCOMPARE(d->event_parameter, 3);  // a hidden page's list counts too
        w.ui->comboBox_schedule_event_type_1->setCurrentIndex(4);
        QCOMPARE(w.ui->stackedWidget_group_schedule_events_1->currentIndex(), 4);
        // Choosing type 4 shows page 4 and takes the GPIO list's item 3 as parameter.
        QCOMPARE(QList<int>({d->event_type, d->event_parameter}), QList<int>({4, 3}));
        w.ui->comboBox_schedule_event_type_1->setCurrentIndex(2);
        // Type 2 takes the item of its own list, here 0.
        QCOMPARE(QList<int>({d->event_type, d->event_parameter}), QList<int>({2, 0}));
        // a list being refilled passes through no item: the members stay
        w.ui->comboBox_schedule_event_type_1->setCurrentIndex(-1);
        // Index -1 is what a list being refilled passes through; neither the members nor the page
        // change.
        QCOMPARE(QList<int>({d->event_type, d->event_parameter}), QList<int>({2, 0}));
        QCOMPARE(w.ui->stackedWidget_group_schedule_events_1->currentIndex(), 2);
    }

    void round_trip_through_the_modem()
    {
        // Writes five rows to the simulated modem, checks all thirty events went out, then
        // reconnects and reads them back into the same rows.
        section_rig rig;
        QVERIFY(rig.connect());
        fill_five(*rig.w);
        expect_five(*rig.w);
        expect_events(events_sent(rig.write_sequence()), five_values);
        // The simulated modem holds the value it was sent for event 2.
        QCOMPARE(QString::fromUtf8(rig.sim->value("rtc_event2")), QString("2,11,0,0,23,59"));

        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        expect_five(*rig.w);
        // the dialogs hold the list indexes again, as after a user's choice
        QCOMPARE(QList<int>({dialog(*rig.w, 2)->event_type, dialog(*rig.w, 2)->event_parameter}),
                 QList<int>({2, 5}));
        QCOMPARE(QList<int>({dialog(*rig.w, 4)->weekday, dialog(*rig.w, 4)->hour, dialog(*rig.w, 4)->minute}),
                 QList<int>({1, 8, 30}));
    }

    void modem_events_close_their_gaps()
    {
        // The modem holds events in slots 2, 5, 7 and 9, and slot 7 is not a valid value. The read
        // fills rows 1 to 3 from slots 2, 5 and 9 in order and replaces the restart row set before
        // it.
        section_rig rig;
        rig.sim->set_value("rtc_event2", "2,11,0,0,23,59");
        rig.sim->set_value("rtc_event5", "4,3,5,0,7,5");
        rig.sim->set_value("rtc_event7", "9,x,9,9,9,9");
        rig.sim->set_value("rtc_event9", "1,1,0,32,0,0");
        QVERIFY(rig.connect());
        set_row(*rig.w, 1, 3, 0, 0, 0, 1, 1);
        QVERIFY(rig.read());
        MainWindow &w = *rig.w;
        QCOMPARE(w.event_count, 3);
        QCOMPARE(row_text(w, 1), expected_text(five_rows().at(1)));
        QCOMPARE(row_text(w, 2), expected_text(five_rows().at(4)));
        QCOMPARE(row_text(w, 3), expected_text(five_rows().at(0)));
        expect_reset(w, 4);
        // The refused value is logged once with its command and once in the summary count.
        QCOMPARE(log_count(w, "at$rtc_event7 \"9,x,9,9,9,9\" is not a valid timed event"), 1);
        QCOMPARE(log_count(w, "Timed events: 1 invalid value(s) ignored"), 1);

        // a read that misses an event's answer leaves the page as it was
        rig.sim->set_value("rtc_event1", "3,0,0,0,5,5");
        // An error on event 12 makes the read fail; the rows stay as they were although event 1
        // changed in the modem.
        rig.sim->options().faults.insert("rtc_event12", kvl_fault::error);
        QVERIFY(!rig.read());
        QCOMPARE(w.event_count, 3);
        QCOMPARE(row_text(w, 1), expected_text(five_rows().at(1)));
        QCOMPARE(log_count(w, "events page was left as it was"), 1);
        // Faults and event 1 are put back so the following write starts from the earlier modem
        // state.
        rig.sim->options().faults.clear();
        rig.sim->set_value("rtc_event1", "0,0,0,0,0,0");

        // the next write sends them as events 1 to 3
        expect_events(events_sent(rig.write_sequence()), {"2,11,0,0,23,59", "4,3,5,0,7,5", "1,1,0,32,0,0"});
    }

    void round_trip_through_a_file()
    {
        // Saves an empty page, then five rows, and opens the file back after changing row 1.
        section_rig rig;
        rig.offline();
        // no rows: thirty cleared records, one after the other
        QString cleared;
        for (int n = 1; n <= 30; ++n)
            cleared += QString("00%1at$rtc_event%2=0,0,0,0,0,0%%%OK^^^").arg(n < 10 ? 25 : 26).arg(n);
        QCOMPARE(rig.w->form_rtc_events_commands(), cleared);
        QVERIFY(rig.save().contains(cleared));

        fill_five(*rig.w);
        const QString text = rig.save();
        // Values lengthen the record too: "at$rtc_event2=2,11,0,0,23,59" is 28 characters.
        QVERIFY(text.contains("0026at$rtc_event1=1,1,0,32,0,0%%%OK^^^0028at$rtc_event2=2,11,0,0,23,59%%%OK^^^"));
        QVERIFY(text.contains("0025at$rtc_event6=0,0,0,0,0,0%%%OK^^^"));
        QVERIFY(text.contains("0026at$rtc_event10=0,0,0,0,0,0%%%OK^^^"));
        const auto sequence = section_rig::record_sequence(text);
        QList<QPair<QString, QString>> events;
        for (const auto &kv : sequence)
            if (kv.first.startsWith("rtc_event"))
                events << kv;
        expect_events(events, five_values);
        // between the port records and the CSD records
        const QStringList keys = section_rig::keys_of(sequence);
        // Events come after the port records, if any, and before the CSD records.
        QVERIFY(keys.indexOf("port_gpo1") < keys.indexOf("rtc_event1") || !keys.contains("port_gpo1"));
        QVERIFY(keys.indexOf("rtc_event30") < keys.indexOf("csd_set"));

        rig.offline();
        // Row 1 is changed after the save so the open must bring back all five rows.
        set_row(*rig.w, 1, 3, 0, 0, 0, 1, 1);
        QVERIFY(rig.open());
        expect_five(*rig.w);
    }

    void file_values_make_rows_data()
    {
        // Each file holds event 7 only, with events 1 to 6 cleared; row is row 1's text, members
        // the dialog's type and parameter, and sent what the next save writes as event 1.
        QTest::addColumn<QString>("value");  // of event 7, events 1 to 6 cleared
        QTest::addColumn<QString>("row");    // row 1, empty for none
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<QString>("sent");   // what the next write sends as event 1
        QTest::newRow("open server 08:00") << "2,10,0,0,8,0" << "1/5/Every day/08:00/page 1" << QList<int>{1, 5}
                                           << "2,10,0,0,8,0";
        // Client codes 0 and 3 map back to connect item 0 and disconnect item 1, undoing the 2i
        // and 2i+1 codes.
        QTest::newRow("connect client 1") << "2,0,0,0,0,0" << "1/0/Every day/00:00/page 1" << QList<int>{1, 0}
                                          << "2,0,0,0,0,0";
        QTest::newRow("disconnect client 2") << "2,3,0,0,0,0" << "2/1/Every day/00:00/page 2" << QList<int>{2, 1}
                                             << "2,3,0,0,0,0";
        QTest::newRow("close server") << "2,11,0,0,0,0" << "2/5/Every day/00:00/page 2" << QList<int>{2, 5}
                                      << "2,11,0,0,0,0";
        QTest::newRow("gpio4 to 0") << "4,7,0,0,0,0" << "4/7/Every day/00:00/page 4" << QList<int>{4, 7}
                                    << "4,7,0,0,0,0";
        QTest::newRow("restart") << "3,0,0,0,0,0" << "3/0/Every day/00:00/page 3" << QList<int>{3, 0}
                                 << "3,0,0,0,0,0";
        QTest::newRow("sim2") << "1,1,0,0,0,0" << "0/1/Every day/00:00/page 0" << QList<int>{0, 1} << "1,1,0,0,0,0";
        // A day under a weekday is shown and saved without the day.
        QTest::newRow("weekday and day") << "1,0,3,15,7,5" << "0/0/Wed/07:05/page 0" << QList<int>{0, 0}
                                         << "1,0,3,0,7,5";
        QTest::newRow("odd days") << "4,0,0,33,0,1" << "4/0/Odd days/00:01/page 4" << QList<int>{4, 0}
                                  << "4,0,0,33,0,1";
        // Cleared and empty values make no row and are not logged; the invalid ones are logged,
        // and kept ones make no row but are saved.
        QTest::newRow("cleared") << "0,0,0,0,0,0" << "" << QList<int>{} << "";
        QTest::newRow("empty") << "" << "" << QList<int>{} << "";
        QTest::newRow("two fields") << "1,1" << "" << QList<int>{} << "";
        QTest::newRow("seven fields") << "1,0,0,0,12,30,5" << "" << QList<int>{} << "";
        QTest::newRow("type 5") << "5,0,0,0,0,0" << "" << QList<int>{} << "5,0,0,0,0,0";
        QTest::newRow("type -1") << "-1,0,0,0,0,0" << "" << QList<int>{} << "";
        QTest::newRow("parameter 2 for SIM") << "1,2,0,0,0,0" << "" << QList<int>{} << "1,2,0,0,0,0";
        QTest::newRow("weekday 8") << "1,0,8,0,0,0" << "" << QList<int>{} << "1,0,8,0,0,0";
        QTest::newRow("hour 24") << "1,0,0,0,24,0" << "" << QList<int>{} << "1,0,0,0,24,0";
        QTest::newRow("not a number") << "1,0,0,0,x,0" << "" << QList<int>{} << "";
    }
    void file_values_make_rows()
    {
        QFETCH(QString, value);
        QFETCH(QString, row);
        QFETCH(QList<int>, members);
        QFETCH(QString, sent);
        // one window for the whole table: each row refills it
        if (!file_rig) {
            file_rig = std::make_unique<section_rig>();
            file_rig->offline();
        }
        section_rig &rig = *file_rig;
        MainWindow &w = *rig.w;
        w.ui->textEdit_logs->clear();
        // Rows set before the open must be gone after it, whatever the file holds.
        set_row(w, 1, 3, 0, 0, 0, 1, 1);
        set_row(w, 2, 4, 6, 2, 0, 1, 1);
        QVERIFY(rig.write_file(section_rig::framed_file(event_commands({{7, value}}))));
        QVERIFY(rig.open());
        // Only values the parser calls invalid are logged as refused; kept and unused ones are
        // not.
        const bool refused = row.isEmpty() && parse_event_value(value).status == event_value_status::invalid;
        QCOMPARE(log_count(w, "is not a valid timed event, ignored"), refused ? 1 : 0);
        QCOMPARE(log_count(w, "Timed events: 1 invalid value(s) ignored"), refused ? 1 : 0);
        if (row.isEmpty()) {
            QCOMPARE(w.event_count, 0);
            expect_reset(w, 1);
            expect_reset(w, 2);
            // six numbers no row can show are kept, and saved in the first
            // free slot; anything else leaves the slots cleared
            const bool kept = parse_event_value(value).status == event_value_status::kept;
            QCOMPARE(log_count(w, "Timed events: 1 kept without a row"), kept ? 1 : 0);
            const QString file = rig.save(QStringLiteral("again.kvl2"));
            QVERIFY(!file.isEmpty());
            QCOMPARE(section_rig::records(file).value("rtc_event1"), kept ? sent : QString("0,0,0,0,0,0"));
            QCOMPARE(section_rig::records(file).value("rtc_event2"), QString("0,0,0,0,0,0"));
            return;
        }
        QCOMPARE(w.event_count, 1);
        QCOMPARE(row_text(w, 1), row);
        QCOMPARE(QList<int>({dialog(w, 1)->event_type, dialog(w, 1)->event_parameter}), members);
        expect_reset(w, 2);
        const QString file = rig.save(QStringLiteral("again.kvl2"));
        QCOMPARE(section_rig::records(file).value("rtc_event1"), sent);
        // The value moves from slot 7 to slot 1, leaving slot 7 cleared.
        QCOMPARE(section_rig::records(file).value("rtc_event7"), QString("0,0,0,0,0,0"));
    }

    void refills_keep_the_add_button_in_place()
    {
        // Opens a thirty-event file twice, then a two-event one, checking the add button each
        // time.
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        QMap<int, QString> thirty;
        for (int n = 1; n <= 30; ++n)
            thirty.insert(n, QString("4,%1,0,%2,%3,0").arg(n % 8).arg(n).arg(n % 24));
        QVERIFY(rig.write_file(section_rig::framed_file(event_commands(thirty)), "thirty.kvl2"));
        QVERIFY(rig.write_file(section_rig::framed_file(event_commands({{3, "3,0,0,0,0,0"}, {4, "1,1,1,0,0,0"}})),
                               "two.kvl2"));
        const QPoint home = add_button_home(w);
        // Opening thirty rows a second time must leave the button 200 pixels below home, not move
        // it further.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(rig.open("thirty.kvl2"));
            QCOMPARE(w.event_count, 30);
            QCOMPARE(row_text(w, 30), QString("4/6/Day 30/06:00/page 4"));
            QVERIFY(!w.add_event_button->isEnabled());
            QTRY_COMPARE(w.add_event_button->pos(), home + QPoint(0, 200));
        }
        QVERIFY(rig.open("two.kvl2"));
        QCOMPARE(w.event_count, 2);
        // Slots 3 and 4 become rows 1 and 2; "1,1,1,0,0,0" shows as SIM item 1 on Mondays.
        QCOMPARE(row_text(w, 2), QString("0/1/Mon/00:00/page 0"));
        QVERIFY(w.add_event_button->isEnabled());
        QTRY_COMPARE(w.add_event_button->pos(), home);
    }

    void change_mark_follows_the_rows()
    {
        // The change mark compares the page against a snapshot taken after row 1 is set.
        section_rig rig;
        QVERIFY(rig.connect());
        QVERIFY(rig.read());
        MainWindow &w = *rig.w;
        set_row(w, 1, 1, 2, 0, 0, 4, 0);
        rig.take_snapshot();
        QVERIFY(!rig.marked());

        // a row more or less counts by itself
        w.add_event();
        QVERIFY(rig.marked());
        w.ui->pushButton_delete_event_2->click();
        QVERIFY(!rig.marked());

        // the schedule counts by its numbers
        set_row(w, 1, 1, 2, 6, 0, 4, 0);
        // After set_row the check is run by hand; weekday 6 marks and going back to 0 clears it.
        w.check_settings_changed();
        QVERIFY(rig.marked());
        set_row(w, 1, 1, 2, 0, 0, 4, 0);
        w.check_settings_changed();
        QVERIFY(!rig.marked());
        // not by its wording: another language words it differently
        w.ui->lineEdit_schedule_event_1->setText(QString::fromUtf8("Ежедневно/04:00"));
        w.check_settings_changed();
        QVERIFY(!rig.marked());

        // a list of a hidden row, or on a page not shown, counts
        w.ui->comboBox_schedule_event_gpio_30->setCurrentIndex(2);
        QVERIFY(rig.marked());
        w.ui->comboBox_schedule_event_gpio_30->setCurrentIndex(0);
        QVERIFY(!rig.marked());
        // Row 1 shows page 1 for type index 1, so the SIM list sits on a page not shown, and its
        // change still marks.
        w.ui->comboBox_schedule_event_sim_1->setCurrentIndex(1);
        QVERIFY(rig.marked());
    }
};

// Runs with a full application object, as windows and widgets are built.
QTEST_MAIN(tst_events)
#include "tst_events.moc"
