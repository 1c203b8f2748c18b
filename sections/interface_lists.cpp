#include "interface_lists.h"

#include "mainwindow.h"
#include "plain_keys.h"
#include "settings_codec.h"
#include "settings_values.h"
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
    return position < 0 || position > 2 ? -1 : (position + 2) % 3;
}

int parallel_list_position(int interface)
{
    return interface < 0 || interface > 2 ? -1 : (interface + 1) % 3;
}

QString interface_value(MainWindow &w, const interface_lists &lists)
{
    if (!w.ui->checkBox_parallel_mode->isChecked())
        return list_value(lists.single);
    const QString kept = kept_list_value(lists.parallel);
    if (!kept.isNull())
        return kept;
    const int interface = parallel_list_interface(lists.parallel->currentIndex());
    return interface < 0 ? QString() : QString::number(interface);
}

bool parallel_mode_once_applied(MainWindow &w)
{
    const QString key = QStringLiteral("at$port_mode=");
    QString mode;
    if (w.parse_modem_reply) {
        const settings_codec::reply_value reply = settings_codec::find_reply_value(w.last_answer, key);
        if (reply.status == settings_codec::reply_status::found)
            mode = reply.value;
    } else {
        mode = w.get_command_value(key);
    }
    if (mode.isNull() || settings_codec::holds_control_character(mode))
        return w.ui->checkBox_parallel_mode->isChecked();
    return mode == QLatin1String("0");
}

void apply_interface_value(MainWindow &w, const interface_lists &lists, const QString &value, const QString &key)
{
    if (!list_field_applies(value)) {
        log_list_field_refused(w, key, value);
        return;
    }
    const int interface = settings_values::number(value);
    const bool parallel = parallel_mode_once_applied(w);
    QComboBox *shown = parallel ? lists.parallel : lists.single;
    QComboBox *other = parallel ? lists.single : lists.parallel;
    const auto position = [&lists](QComboBox *list, int i) {
        return list == lists.parallel ? parallel_list_position(i) : (i < 0 || i > 2 ? -1 : i);
    };
    set_list_index(w, shown, position(shown, interface), key, value);
    if (list_item_selectable(other, position(other, interface)))
        set_list_index(w, other, position(other, interface), key, value);
}
