/*
 * Keeps one client connection's settings in public members and shows them in a frameless dialog.
 * restore_values copies the members into the widgets and store_values copies the widgets back;
 * only SAVE stores, while every other exit restores. open_window titles the dialog for a client
 * from 1 to 5 and restores, so the widgets always start from the members. save_settings and
 * settings_changed write or compare the members, never the widgets, under per-client snapshot
 * keys. Whether the interface list is read depends on parallel_mode_switch, checked at every store
 * and restore.
 */
#include "client_settings.h"

#include "combo_styles.h"
#include "connection_values.h"
#include "snapshot.h"
#include "ui_client_settings.h"

#include <QAbstractItemView>
#include <QColor>
#include <QSettings>

namespace {

QString key(const char *stem, int client)
{
    // For example, key("clnt_port", 3) gives "clnt_port3", so each of the five clients has its own
    // keys.
    return QLatin1String(stem) + QString::number(client);
}

} // namespace

client_settings::client_settings(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    ui = new Ui_client_settings;
    ui->setupUi(this);
    // Each validator is parented to its field, so it lives as long as the field does.
    for (QLineEdit *host : {ui->lineEdit_client_main_ip, ui->lineEdit_client_reserve_ip})
        host->setValidator(new connection_values::host_validator(host));
    // Stores once from the form's defaults, so the members hold the form's values in place of
    // their initializers before anything else sets them.
    store_values();
    style_combo_boxes();
}

client_settings::~client_settings()
{
    delete ui;
}

bool client_settings::parallel_mode() const
{
    // A null or destroyed switch reads as parallel mode off.
    return parallel_mode_switch && parallel_mode_switch->isChecked();
}

void client_settings::open_window(int x, int y, int client)
{
    move(x + 250, y + 140);
    static const char *const titles[] = {QT_TR_NOOP("Client 1"), QT_TR_NOOP("Client 2"), QT_TR_NOOP("Client 3"),
                                         QT_TR_NOOP("Client 4"), QT_TR_NOOP("Client 5")};
    // A client number outside 1..5 keeps the previous title.
    if (client >= 1 && client <= 5)
        ui->label_headline_client_settings->setText(tr(titles[client - 1]));
    restore_values();
}

QStringList client_settings::interface_numbers()
{
    // "RS485+RS232" is never chosen on the single-port page.
    return {QStringLiteral("0"), QStringLiteral("1"), QString(QLatin1String(""))};
}

QStringList client_settings::protocol_numbers()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
}

void client_settings::store_values()
{
    main_host = ui->lineEdit_client_main_ip->text();
    main_port = ui->spinBox_client_main_port->value();
    reserve_host = ui->lineEdit_client_reserve_ip->text();
    reserve_port = ui->spinBox_client_reserve_port->value();
    reserve_enabled = ui->pushButton_client_on_off_res_address->isChecked();
    // A list that shows no item holds a number none of its items has, or
    // nothing known: the member keeps it. The parallel page stores 0 over
    // an item's number, and keeps a number it cannot show.
    if (parallel_mode()) {
        // The widget list is not read here: an interface_index of 1, for example, becomes 0, while
        // a number no item has stays as it is.
        if (interface_index.position_in(interface_numbers()) >= 0)
            interface_index = 0;
    } else if (ui->comboBox_client_interface->currentIndex() >= 0) {
        // currentIndex is -1 when the list shows no item, and the member then keeps its value.
        interface_index = ui->comboBox_client_interface->currentIndex();
    }
    if (ui->comboBox_client_protocol->currentIndex() >= 0)
        protocol_index = ui->comboBox_client_protocol->currentIndex();
    encapsulation = ui->pushButton_client_encapsulation->isChecked();
}

void client_settings::restore_values()
{
    ui->lineEdit_client_main_ip->setText(main_host);
    ui->spinBox_client_main_port->setValue(main_port);
    ui->lineEdit_client_reserve_ip->setText(reserve_host);
    ui->spinBox_client_reserve_port->setValue(reserve_port);
    if (ui->pushButton_client_on_off_res_address->isChecked() != reserve_enabled)
        ui->pushButton_client_on_off_res_address->click();
    if (parallel_mode()) {
        ui->stackedWidget_interfaces_client->setCurrentIndex(1);
    } else {
        ui->stackedWidget_interfaces_client->setCurrentIndex(0);
        // The member's number becomes a list position here, and store_values turns currentIndex
        // back into the member.
        ui->comboBox_client_interface->setCurrentIndex(interface_index.position_in(interface_numbers()));
    }
    ui->comboBox_client_protocol->setCurrentIndex(protocol_index.position_in(protocol_numbers()));
    ui->pushButton_client_encapsulation->setChecked(encapsulation);
}

void client_settings::set_hint_cursor(bool on)
{
    const QCursor cursor(on ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    for (QLabel *label : {ui->label_client_main_address, ui->label_client_main_ip, ui->label_client_main_port,
                          ui->label_client_interface, ui->label_client_encapsulation, ui->label_client_protocol,
                          ui->label_client_reserve_address, ui->label_client_reserve_ip,
                          ui->label_client_reserve_port})
        label->setCursor(cursor);
}

void client_settings::retranslate()
{
    // retranslateUi rewrites the form, so the typed hosts and list choices are saved first and put
    // back, and style_combo_boxes runs again for the page tips and disabled items.
    const QString main = ui->lineEdit_client_main_ip->text();
    const QString reserve = ui->lineEdit_client_reserve_ip->text();
    const int interface = ui->comboBox_client_interface->currentIndex();
    const int protocol = ui->comboBox_client_protocol->currentIndex();
    ui->retranslateUi(this);
    ui->lineEdit_client_main_ip->setText(main);
    ui->lineEdit_client_reserve_ip->setText(reserve);
    ui->comboBox_client_interface->setCurrentIndex(interface);
    ui->comboBox_client_protocol->setCurrentIndex(protocol);
    style_combo_boxes();
}

void client_settings::save_settings(QSettings &snapshot, int client) const
{
    // Client numbers outside 1..5 write nothing.
    if (client < 1 || client > 5)
        return;
    // The members are written, not the widgets, so edits not yet saved never reach the snapshot.
    snapshot.setValue(key("clnt_ip", client), main_host);
    snapshot.setValue(key("clnt_port", client), main_port);
    snapshot.setValue(key("clnt_ip_res", client), reserve_host);
    snapshot.setValue(key("clnt_port_res", client), reserve_port);
    snapshot.setValue(key("clnt_interface", client), choice_snapshot_text(interface_index));
    snapshot.setValue(key("clnt_en_res", client), reserve_enabled);
    snapshot.setValue(key("clnt_enc", client), encapsulation);
    snapshot.setValue(key("clnt_prtcl", client), choice_snapshot_text(protocol_index));
}

bool client_settings::settings_changed(const QSettings &snapshot, int client) const
{
    if (client < 1 || client > 5)
        return false;
    const auto differs = [&](const char *stem, snapshot_kind kind, const QVariant &current) {
        // Each key is compared by its kind (text, number, index or flag) through
        // snapshot_value_equal.
        return !snapshot_value_equal(kind, snapshot.value(key(stem, client)), current);
    };
    // |= runs every comparison, and any single difference makes the result true.
    bool changed = false;
    changed |= differs("clnt_ip", snapshot_kind::text, main_host);
    changed |= differs("clnt_port", snapshot_kind::number, main_port);
    // The reserve address counts only while it is switched on.
    if (reserve_enabled) {
        changed |= differs("clnt_ip_res", snapshot_kind::text, reserve_host);
        changed |= differs("clnt_port_res", snapshot_kind::number, reserve_port);
    }
    // List fields are compared in the same snapshot text form that save_settings writes.
    changed |= differs("clnt_interface", snapshot_kind::index, choice_snapshot_text(interface_index));
    changed |= differs("clnt_en_res", snapshot_kind::flag, reserve_enabled);
    changed |= differs("clnt_enc", snapshot_kind::flag, encapsulation);
    changed |= differs("clnt_prtcl", snapshot_kind::index, choice_snapshot_text(protocol_index));
    return changed;
}

void client_settings::style_combo_boxes()
{
    // Russian on purpose: these two hints are not translated.
    const QString setting = QStringLiteral("\"Параллельный режим\"");
    // The same quoted setting name goes into both page tips.
    ui->page_parallel->setToolTip(parallel_page_tip(setting));
    ui->page_nonparallel->setToolTip(single_port_page_tip(setting));

    // The single-port list loses its third item, and the parallel list its second and third, which
    // leaves only item 0 selectable there.
    disable_combo_item(ui->comboBox_client_interface, 2);
    disable_combo_item(ui->comboBox_client_interface_2, 1);
    disable_combo_item(ui->comboBox_client_interface_2, 2);

    for (QComboBox *list : {ui->comboBox_client_interface_2, ui->comboBox_client_interface,
                            ui->comboBox_client_protocol})
        style_combo(list, combo_style::dialog_grey, 3);
}

void client_settings::reject()
{
    // The widgets are set back from the members before closing, so the next open shows the stored
    // values.
    restore_values();
    QDialog::reject();
}

void client_settings::on_pushButton_cancel_clicked()
{
    reject();
}

void client_settings::on_toolButton_close_access_settings_clicked()
{
    reject();
}

void client_settings::on_pushButton_save_clicked()
{
    store_values();
    // Closed like every other way out (the result is never read), but
    // without throwing the values away again.
    QDialog::reject();
}

void client_settings::on_pushButton_client_on_off_res_address_clicked(bool checked)
{
    // The reserve host, port and their labels follow the switch; restore_values clicks the switch,
    // so this also runs on restore.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEdit_client_reserve_ip,
                                                       ui->spinBox_client_reserve_port,
                                                       ui->label_client_reserve_ip, ui->label_client_reserve_port})
        w->setEnabled(checked);
}

void client_settings::on_comboBox_client_protocol_currentIndexChanged(int index)
{
    // Protocol 0 disables the encapsulation switch, but store_values still reads its checked
    // state.
    ui->pushButton_client_encapsulation->setEnabled(index != 0);
    ui->label_client_encapsulation->setEnabled(index != 0);
}
