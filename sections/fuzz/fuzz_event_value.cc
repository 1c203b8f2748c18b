// libFuzzer entry for the timed event value T,P,W,D,H,M (modem answers and
// settings files): the parser, and the codes an event row builds from list
// indexes. Any broken promise aborts.
#include "event_value.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool in_range(const timed_event &e)
{
    return e.type >= 1 && e.type <= 4 && event_parameter_valid(e.type, e.parameter) && e.weekday >= 0
        && e.weekday <= 7 && e.month_day >= 0 && e.month_day <= 33 && e.hour >= 0 && e.hour <= 23
        && e.minute >= 0 && e.minute <= 59;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const parsed_event_value v = parse_event_value(QString::fromUtf8(bytes));
    if (v.status == event_value_status::valid) {
        // A row only ever holds an event the modem can take, and writes it
        // back as the same numbers.
        require(in_range(v.event));
        const parsed_event_value again = parse_event_value(event_value_text(v.event));
        require(again.status == event_value_status::valid);
        require(event_value_text(again.event) == event_value_text(v.event));
    }

    // Whatever items the row's lists show (none chosen included), the row
    // gives a well-formed value.
    if (size >= 2) {
        static const int parameter_items[] = {2, 6, 6, 1, 8};  // SIM, connect, disconnect, restart, output
        const int type_index = int(data[0] % 6) - 1;
        const int items = type_index < 0 ? 0 : parameter_items[type_index];
        const int parameter_index = int(data[1] % (items + 1)) - 1;
        timed_event e;
        e.type = event_type_code(type_index);
        e.parameter = event_parameter_code(type_index, parameter_index);
        require(in_range(e));
        require(parse_event_value(event_value_text(e)).status == event_value_status::valid);
        (void)schedule_numbers(int(data[0]) - 100, int(data[1]) - 100, e.hour, e.minute);
    }
    return 0;
}
