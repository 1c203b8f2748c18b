// The number reader the section appliers use on a value text, whether it came
// from a settings file or from a modem reply.
#ifndef SETTINGS_VALUES_H
#define SETTINGS_VALUES_H

#include <QString>

namespace settings_values {

// The whole value as a decimal integer (blanks around it and a sign
// allowed); 0 for an empty value or anything that is not such a number.
int number(const QString &value);

} // namespace settings_values

#endif
