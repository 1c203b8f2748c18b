// The controls of the settings pages whose only reaction to a change is the
// change check. One row per control and signal overload; the window joins
// each to the check once its form is built.
#ifndef CHANGE_HANDLERS_H
#define CHANGE_HANDLERS_H

#include <QString>
#include <vector>

struct change_binding
{
    QString page;    // object name of the settings page
    QString object;  // object name of the control
    QString signal;  // the exact overload, as moc writes it: "valueChanged(QString)"

    // The handler's name: "on_" + object + "_" + the signal's name.
    QString handler() const;
};

// Every binding, page by page, in the order of the pages.
const std::vector<change_binding> &change_bindings();

#endif
