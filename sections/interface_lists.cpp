/*
 * Keeps the CSD and server interface choice consistent between the single-port and parallel combo
 * lists. The parallel list orders its items by interface 2, 0, 1, and the two conversion functions
 * map between position and interface. interface_holder reads the value from whichever list the
 * parallel switch shows. It writes to the list of the mode that parallel_mode_once_applied
 * predicts, and to the other list only where that list offers the number.
 */
#include "interface_lists.h"

#include "mainwindow.h"
#include "plain_keys.h"
#include "settings_codec.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QPushButton>

interface_lists csd_interface_lists(MainWindow &w)
{
    return {w.ui->comboBox_csd_interface, w.ui->comboBox_csd_interface_2};
}

interface_lists server_interface_lists(MainWindow &w)
{
    return {w.ui->comboBox_server_interface_all, w.ui->comboBox_server_interface_all_2};
}

// The parallel list names the interfaces in the order 2, 0, 1.
int parallel_list_interface(int position)
{
    // Maps a position to an interface: 0 gives 2, 1 gives 0 and 2 gives 1; any other position
    // gives -1.
    return position < 0 || position > 2 ? -1 : (position + 2) % 3;
}

int parallel_list_position(int interface)
{
    // The inverse: interface 2 gives 0, 0 gives 1 and 1 gives 2.
    return interface < 0 || interface > 2 ? -1 : (interface + 1) % 3;
}

namespace {

// The numbers of a list's items: the interface each names, "" where it
// cannot be chosen.
QStringList item_numbers(const interface_lists &lists, QComboBox *list)
{
    if (list == lists.single)
        return list_item_numbers(list);
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << (list_item_selectable(list, i) ? QString::number(parallel_list_interface(i)) : QString(QLatin1String("")));
    return out;
}

QComboBox *shown_now(MainWindow &w, const interface_lists &lists)
{
    return w.ui->checkBox_parallel_mode->isChecked() ? lists.parallel : lists.single;
}

} // namespace

list_holder interface_holder(interface_lists (*lists)(MainWindow &))
{
    list_holder h;
    h.held = [lists](MainWindow &w) {
        const interface_lists l = lists(w);
        QComboBox *shown = shown_now(w, l);
        if (shown == l.single)
            return list_held(shown);
        // A value the list keeps comes before its current index.
        const QString kept = kept_list_value(shown);
        if (!kept.isEmpty())
            return list_choice::digits(kept);
        return list_choice(parallel_list_interface(shown->currentIndex()));
    };
    h.put = [lists](MainWindow &w, const list_choice &c) {
        const interface_lists l = lists(w);
        const bool parallel = parallel_mode_once_applied(w);
        QComboBox *shown = parallel ? l.parallel : l.single;
        QComboBox *other = parallel ? l.single : l.parallel;
        list_put_among(shown, c, item_numbers(l, shown));
        // The other list is moved only when the number is among its own items.
        if (c.position_in(item_numbers(l, other)) >= 0)
            list_put_among(other, c, item_numbers(l, other));
    };
    h.item_numbers = [lists](MainWindow &w) {
        const interface_lists l = lists(w);
        return item_numbers(l, shown_now(w, l));
    };
    h.shown_list = [lists](MainWindow &w) { return shown_now(w, lists(w)); };
    return h;
}

bool parallel_mode_once_applied(MainWindow &w)
{
    const QString key = QStringLiteral("at$port_mode=");
    QString mode;
    // Reads at$port_mode from the last modem answer when replies are parsed, and otherwise from
    // the command value.
    if (w.parse_modem_reply) {
        const settings_codec::reply_value reply = settings_codec::find_reply_value(w.last_answer, key);
        if (reply.status == settings_codec::reply_status::found)
            mode = reply.value;
    } else {
        mode = w.get_command_value(key);
    }
    // A missing value, or one with control characters, leaves the switch as the answer.
    if (mode.isNull() || settings_codec::holds_control_character(mode))
        return w.ui->checkBox_parallel_mode->isChecked();
    // Only "0" counts as parallel mode; any other readable value counts as single-port.
    return mode == QLatin1String("0");
}

