// The timed event value T,P,W,D,H,M of at$rtc_event1 to at$rtc_event30:
// the same text in the modem's answers, the set commands and the records
// of a settings file. Pure functions over texts and numbers.
#ifndef EVENT_VALUE_H
#define EVENT_VALUE_H

#include <QString>

struct timed_event
{
    int type = 0;       // 1 change SIM, 2 client connection or server, 3 restart, 4 output; 0 not in use
    int parameter = 0;  // by type: SIM 0-1, connection 0-11 (even connect, odd disconnect), restart 0, output 0-7
    int weekday = 0;    // 0 none, 1 Monday to 7 Sunday
    int month_day = 0;  // 0 none, 1 to 31, 32 even days, 33 odd days
    int hour = 0;       // 0 to 23
    int minute = 0;     // 0 to 59
};

enum class event_value_status {
    unused,   // empty, or six numbers with the type 0: no row
    valid,    // a row
    kept,     // six numbers no row can show: kept as they are, no row
    invalid,  // anything else: no row, and worth a log line
};

struct parsed_event_value
{
    event_value_status status = event_value_status::unused;
    timed_event event;  // the numbers read; meaningful only when valid
    QString kept;       // when kept: the six numbers as they came, without blanks
};

// Six numbers: exactly six fields separated by ",", each one to sixteen
// decimal digits (blanks around a field and around the value allowed).
// Valid: six numbers with a type 1 to 4, a parameter of that type, weekday
// 0-7, month day 0-33, hour 0-23 and minute 0-59. A value with a weekday
// and a month day is valid; the weekday wins where it is shown and
// written. Kept: six numbers with another type but 0, or a field outside
// its range.
parsed_event_value parse_event_value(const QString &value);

bool event_parameter_valid(int type, int parameter);

// "T,P,W,D,H,M" in plain decimal.
QString event_value_text(const timed_event &event);

// T and P of an event row: the index of its type list (0 SIM, 1 connect,
// 2 disconnect, 3 restart, 4 output) and the index of that type's
// parameter list. An index outside its list counts as the first item, so
// a row always gives a well-formed value.
int event_type_code(int type_index);
int event_parameter_code(int type_index, int parameter_index);

// A schedule as change tracking compares it: its numbers, with the month
// day dropped where a weekday is set (the row shows and writes the
// weekday only). Unlike the row's description it does not depend on the
// language.
QString schedule_numbers(int weekday, int month_day, int hour, int minute);

#endif
