// The passwords the tool sends on its own. Both are settings: the values
// below stand until /config/prog.ini names others (four digits each).
#ifndef ACCESS_PASSWORDS_H
#define ACCESS_PASSWORDS_H

#include <QByteArray>

// The modem's factory access password, sent while the user has given none.
inline const QByteArray factory_access_password = QByteArrayLiteral("8163");
// Sent when the password dialog is left with its close button.
inline const QByteArray factory_close_placeholder = QByteArrayLiteral("6039");

// prog.ini key "default_access_password", else the factory value.
QByteArray default_access_password();
// prog.ini key "close_placeholder_password", else the factory value.
QByteArray close_placeholder_password();

// Four ASCII digits.
bool is_four_digits(const QByteArray &text);

#endif
