// Values of the wait-mode keys, apart from the widgets that hold them.
// Groups are numbered as the modem numbers them: 0 the server, 1 to 5 the
// client connections.
#ifndef WAIT_MODE_H
#define WAIT_MODE_H

#include <QByteArray>
#include <QString>
#include <array>

namespace wait_mode {

constexpr int group_count = 6;
constexpr int gpio_action_count = 6;  // GPIO1 active, GPIO1 passive, ... GPIO3 passive

// The form's panels run connections 1 to 5, then the server.
int panel_of_group(int group);

// A period in whole minutes, and back into hours and minutes.
int period_minutes(int hours, int minutes);
struct period
{
    int hours = 0;
    int minutes = 0;
};
period split_period(int minutes);

// A codeword as it came back in a modem answer: the decoder gives each
// byte as one character, but the word went out as UTF-8. Valid UTF-8 is
// read back as such; anything else stays as the bytes were.
QString reply_text(const QByteArray &bytes);

} // namespace wait_mode

#endif
