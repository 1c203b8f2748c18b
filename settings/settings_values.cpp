/*
 * Turns a settings value text into an int, or zero when it does not parse.
 */
#include "settings_values.h"

namespace settings_values {

int number(const QString &value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

} // namespace settings_values
