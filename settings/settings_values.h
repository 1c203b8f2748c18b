// Small readers the section appliers use on a value text, whether it came
// from a settings file or from a modem reply.
#ifndef SETTINGS_VALUES_H
#define SETTINGS_VALUES_H

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

namespace settings_values {

// The whole value as a decimal integer (blanks around it and a sign
// allowed); 0 for an empty value or anything that is not such a number.
int number(const QString &value);

// Whether the character at `position` is `c`; false past the end.
bool char_is(const QString &value, int position, QChar c);

// The value up to its first carriage return.
QString up_to_cr(const QString &value);

// Cuts the value at the given separators in turn: each field but the last
// runs to its separator, the last to the first CR or the end. Fields that
// the value does not reach are empty; the result always has
// separators.size() + 1 fields.
// "2,10,0,0,8,0" with ",,,,," gives six fields; "5,0:1:2" with ",::" four.
QStringList fields(const QString &value, const QString &separators);

// fields() read as numbers, each as number() reads it.
QVector<int> numbers(const QString &value, const QString &separators);

} // namespace settings_values

#endif
