// Tables of the language switch and of hint mode, kept apart from the
// window so that they can be read and checked on their own.
#ifndef LANGUAGE_H
#define LANGUAGE_H

#include <QString>
#include <QStringList>
#include <QVector>

// A value of the form that the language switch keeps across the form's
// texts: a list's index or a line edit's text. A list with a decider is put
// back as a change only when the index kept for the decider is one of `when`
// (a GPIO's algorithm list by its direction, an event row's parameter list
// by its group); otherwise it is put back quietly, so that its handler does
// not act for a list the row or line does not use, while its value (which
// the modem and the snapshot still carry) stays.
struct kept_field
{
    enum kind_t { list, text };
    kind_t kind;
    QString name;
    QString decider;
    QVector<int> when;
};

// The kept values in the order they are put back.
QVector<kept_field> kept_fields();

// The labels of the form whose pointer shows hint mode (what's-this cursor
// while it is on).
QStringList hint_labels();

#endif
