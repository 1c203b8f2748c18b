// What a read or write batch with the modem reports back to its caller.
#ifndef BATCH_RESULT_H
#define BATCH_RESULT_H

#include <QStringList>

struct batch_result
{
    // Nothing was sent: no modem link to send it over.
    bool not_sent = false;
    // The modem did not accept the service-mode password.
    bool login_refused = false;
    // A new service-mode password was asked for but left empty: nothing sent.
    bool new_password_empty = false;
    // Commands whose answer never came (silence, a vanished modem).
    int missing_answers = 0;
    // Commands the modem answered with ERROR, as sent.
    QStringList failed_commands;

    bool ok() const
    {
        return !not_sent && !login_refused && !new_password_empty && missing_answers == 0
            && failed_commands.isEmpty();
    }
};

#endif
