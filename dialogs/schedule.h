// The schedule of one timed event row, and the store of that row's event:
// type, parameter, weekday, day of the month, hour and minute. The main
// window keeps thirty of them, one per row, and reads and writes the six
// members directly.
#ifndef SCHEDULE_H
#define SCHEDULE_H

#include <QDialog>
#include <QVector>

class Ui_schedule;

class schedule : public QDialog
{
    Q_OBJECT
public:
    explicit schedule(QWidget *parent = nullptr);
    ~schedule() override;

    // The row's own copy of its type and parameter; the dialog never reads them.
    int event_type = 0;
    int event_parameter = 0;
    int weekday = 0;     // 0 none, 1 Monday to 7 Sunday
    int month_day = 0;   // 0 none, 1 to 31, 32 even days, 33 odd days
    int hour = 0;
    int minute = 0;

    // The dialog's controls, made when first needed (shown, stored, or
    // asked for): thirty dialogs made up front cost a tenth of the start-up.
    // Schedules set before that are replayed into the new controls.
    Ui_schedule *form();

    // Puts the controls into the state of the given schedule and returns the
    // row's description of it ("Mon/08:30"). Reads and writes no member.
    QString set_schedule(int weekday, int month_day, int hour, int minute);
    // The controls into weekday, month_day, hour and minute.
    void store_schedule();
    // All six members 0; the description of the zero time.
    QString reset_schedule();
    // x, y: the main window's position.
    void set_position(int x, int y);
    // The texts in the current language; mode, checks, time and members stay.
    void retranslate();

    void setVisible(bool visible) override;

private:
    Ui_schedule *ui = nullptr;
    // Schedules set while the controls did not exist, each still deciding
    // some control (at most one per kind of effect).
    struct pending_schedule
    {
        int effects;
        int weekday, month_day, hour, minute;
    };
    QVector<pending_schedule> pending;

    void make_form();
    void apply_schedule(int weekday, int month_day, int hour, int minute);
    void init();
    void apply_style();
    void uncheck_weekday_buttons();
    void uncheck_day_buttons();
    void enable_mode_group(int mode);

private slots:
    void on_comboBox_mode_currentIndexChanged(int index);
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_toolButton_close_calendar_clicked();
};

#endif
