// What a read or write batch with the modem reports back to its caller.
#ifndef BATCH_RESULT_H
#define BATCH_RESULT_H

#include <QStringList>

// Access lines a write did not send because the form does not know them
// since the last read, by the reason: the modem keeps its own. Said in the
// report; no failure.
struct held_back_lines
{
    QStringList not_read;       // their query went unanswered
    QStringList refused;        // their value was one the form cannot take
    QStringList without_count;  // the server count went unanswered
};

struct batch_result
{
    // Nothing was sent: no modem link to send it over.
    bool not_sent = false;
    // The modem did not accept the service-mode password.
    bool login_refused = false;
    // A new service-mode password was asked for but left empty: nothing sent.
    bool new_password_empty = false;
    // Commands whose answer never came, the modem answering again after
    // them; their number and each as sent.
    int missing_answers = 0;
    QStringList unanswered_commands;
    // The modem went still (or vanished) for good: the first command it left
    // unanswered, as sent, and how many commands the batch then left unsent.
    bool stopped_answering = false;
    QString stopped_at;
    int commands_not_sent = 0;
    // It went before the first setting was sent (at the login).
    bool no_setting_sent = false;
    // Commands the modem refused (ERROR), or queries it answered without a
    // value, as sent.
    QStringList failed_commands;
    // Keys not sent because their list chose nothing: the modem keeps its
    // values. Said in the report; no failure.
    QStringList left_out;
    held_back_lines held_lines;
    // Timed events kept without a row whose slots the rows took: the write
    // replaced them on the modem. Said in the report; no failure.
    int kept_events_overwritten = 0;

    bool ok() const
    {
        return !not_sent && !login_refused && !new_password_empty && missing_answers == 0 && !stopped_answering
            && failed_commands.isEmpty();
    }
};

#endif
