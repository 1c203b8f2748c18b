// The phone book's values, apart from the widgets that hold them: 14
// entries (number and note) and 14 groups, each group a 14-bit member mask
// in which bit K-1 stands for entry K.
#ifndef PHONE_BOOK_H
#define PHONE_BOOK_H

#include <QString>

namespace phone_book {

constexpr int entries = 14;
constexpr quint16 all_members = (1u << entries) - 1;  // 16383

// The input mask of a number field that is in use or holds digits.
inline QString number_mask() { return QStringLiteral("+9999999999999999999;"); }

// What a number field's text stands for: a masked field without digits
// shows the mask's own "+", which is no number at all.
QString number_text(const QString &field_text);

// The value of a number's set command: number_text() with every "(" or
// ")" removed that has a word character (letter, digit, mark, "_") right
// before and right after it ("1(234)567" -> "1234567", "(123)4567" ->
// "(1234567", "+1 (234) 567" unchanged).
QString number_command_value(const QString &field_text);

// Whether a number from a file or a modem answer shows under the mask as
// it came (blanks around it aside: an optional leading "+", then at most 19
// digits).
bool number_fits_mask(const QString &value);

// The member mask of a group in the decimal form the modem takes.
QString group_value(quint16 members);

// The members a group value stands for. The value is read as a signed
// 32-bit decimal (blanks around it allowed, anything else 0), written in
// base 2 (a negative one as its 64-bit two's complement) and padded to 14
// digits; its first 14 digits set entries 14 down to 1. So 0 to 16383 give
// back exactly their bits, 16384 gives entry 14 alone and a negative value
// all 14.
quint16 group_members(const QString &value);

// Whether a group value reads as what it says: empty, or 0 to 16383 in
// decimal digits (blanks around it aside).
bool group_value_regular(const QString &value);

} // namespace phone_book

#endif
