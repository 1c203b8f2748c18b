// The serial interface of the CSD calls (at$csd_intf) and of the server
// connections (at$srv_intf0): 0 "RS485", 1 "RS232", 2 "RS485+RS232".
//
// Each page chooses it in one of two lists, the one the parallel-mode switch
// of the COM page shows: the single-port list ("RS485", "RS232",
// "RS485+RS232", the last excluded) and the parallel list ("RS485+RS232",
// "RS485", "RS232", the last two excluded). The value sent and saved is the
// one the shown list names, so the page never shows one interface while the
// modem gets another, and neither list is moved onto an item it excludes.
#ifndef INTERFACE_LISTS_H
#define INTERFACE_LISTS_H

#include "list_keys.h"

#include <QString>

class MainWindow;
class QComboBox;

struct interface_lists
{
    QComboBox *single;
    QComboBox *parallel;
};

interface_lists csd_interface_lists(MainWindow &w);
interface_lists server_interface_lists(MainWindow &w);

// The interface at a position of the parallel list, and the position of an
// interface there; -1 for none.
int parallel_list_interface(int position);
int parallel_list_position(int interface);

// The parallel mode the form is in once the values being applied are all
// in: at$port_mode as the COM applier will take it (it may run later), else
// the switch as it stands. Looks the key up without a log line of its own.
bool parallel_mode_once_applied(MainWindow &w);

// The field of at$csd_intf or at$srv_intf0 (list_keys.h): the number the
// list the form shows names, or keeps. A number from the modem or a file
// goes to the list of the mode the form will show, which keeps it when it
// offers no item for it; the other list takes it only where it offers it.
list_holder interface_holder(interface_lists (*lists)(MainWindow &));

#endif
