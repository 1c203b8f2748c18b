/*
 * Implements the access-settings dialog on top of a store held in public members. store_values
 * copies the widgets into the members and restore_values copies them back; each opening, CANCEL
 * and close restores, so only SAVE keeps edits. touched_ records which lines the user typed into
 * or switched since opening, and SAVE reports them through line_edited. save_settings and
 * settings_changed read only the members, never the widgets. The interface lists follow the shown
 * page's switches, unless the parallel-mode switch is on.
 */
#include "access_settings.h"

#include "combo_styles.h"
#include "connection_values.h"
#include "plain_keys.h"
#include "snapshot.h"
#include "ui_access_settings.h"

#include <QAbstractItemView>
#include <QSettings>
#include <utility>

namespace {

// Lines are 1-based in keys; for example, key("srv_intf", 3) gives "srv_intf3".
QString key(const char *stem, int line)
{
    return QLatin1String(stem) + QString::number(line);
}

} // namespace

access_settings::access_settings(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    ui = new Ui_access_settings;
    ui->setupUi(this);
    init();
}

access_settings::~access_settings()
{
    delete ui;
}

// store_values runs once the widgets are set up, so the members start from the form's values. Both
// switch arrays are then forced to false, so the store starts with every switch off.
void access_settings::init()
{
    // The addresses and passwords go to the modem as they stand.
    for (QLineEdit *address : ui->lineEdit_ip_identifier)
        address->setValidator(new connection_values::host_validator(address));
    for (QLineEdit *secret : ui->lineEdit_password_identifier)
        guard_raw_text(secret);
    for (size_t i = 0; i < size_t(access_lines::line_count); ++i) {
        // i is captured by value for each line. textEdited fires on typing only, not on setText,
        // so the texts that restore_values puts back mark nothing.
        connect(ui->lineEdit_ip_identifier[i], &QLineEdit::textEdited, this, [this, i] { touched_[0][i] = true; });
        connect(ui->lineEdit_password_identifier[i], &QLineEdit::textEdited, this,
                [this, i] { touched_[1][i] = true; });
    }

    // The dialog starts on page 0 with the interface label and lists hidden, as
    // on_comboBox_server_identifier_currentIndexChanged leaves them for item 0.
    ui->stackedWidget_identifier->setCurrentIndex(0);
    ui->label_server_interface->hide();
    for (QComboBox *list : ui->comboBox_server_interface)
        list->hide();
    store_values();
    style_combo_boxes();
    ip_enabled.fill(false);
    password_enabled.fill(false);
}

bool access_settings::parallel_mode() const
{
    return parallel_mode_switch && parallel_mode_switch->isChecked();
}

// lines decides how many lines show_lines reveals. restore_values then replaces whatever the
// widgets were left holding with the store.
void access_settings::open_window(int x, int y, int lines)
{
    move(x + 225, y + 140);
    line_count = lines;
    restore_values();
    // Its own clicks are no touch of the user's.
    touched_ = {};
}

void access_settings::show_line(int line, bool visible)
{
    if (line < 2 || line > 5)
        return;
    const int i = line - 1;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->checkBox_enable_ip[i], ui->lineEdit_ip_identifier[i], ui->line_ip_identifier[i],
             ui->checkBox_enable_password[i], ui->lineEdit_password_identifier[i], ui->line_password_identifier[i],
             ui->widget_server_interface[i]})
        w->setVisible(visible);
}

void access_settings::show_lines()
{
    if (line_count < 1 || line_count > 5)
        return;
    for (int line = 2; line <= 5; ++line)
        show_line(line, line <= line_count);
}

// Page 1 uses the IP switches and page 2 the password switches. Any other page leaves the lists
// alone, because they are hidden there.
void access_settings::update_interface_enabling()
{
    if (parallel_mode()) {
        for (QComboBox *list : ui->comboBox_server_interface)
            list->setEnabled(false);
        return;
    }
    const int page = ui->stackedWidget_identifier->currentIndex();
    if (page != 1 && page != 2)
        return;
    const auto &switches = page == 1 ? ui->checkBox_enable_ip : ui->checkBox_enable_password;
    for (int i = 0; i < 5; ++i)
        ui->comboBox_server_interface[i]->setEnabled(switches[i]->isChecked());
}

// The number at position i is "i", so an item's position and its number coincide.
QStringList access_settings::identifier_numbers()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
}

QStringList access_settings::interface_numbers()
{
    return {QStringLiteral("0"), QStringLiteral("1")};
}

// The identifier goes first: setting it fires its index slot, which picks the page and shows or
// hides the lists before any switch changes. The switches are clicked rather than set, so their
// slots enable the matching fields. A click happens only where the state differs, and it marks
// touched_.
void access_settings::restore_values()
{
    ui->comboBox_server_identifier->setCurrentIndex(identifier_index.position_in(identifier_numbers()));
    for (int i = 0; i < 5; ++i)
        ui->comboBox_server_interface[i]->setCurrentIndex(interface_index[i].position_in(interface_numbers()));
    show_lines();
    update_interface_enabling();
    for (int i = 0; i < 5; ++i)
        if (ui->checkBox_enable_ip[i]->isChecked() != ip_enabled[i])
            ui->checkBox_enable_ip[i]->click();
    for (int i = 0; i < 5; ++i)
        ui->lineEdit_ip_identifier[i]->setText(ip_address[i]);
    for (int i = 0; i < 5; ++i)
        if (ui->checkBox_enable_password[i]->isChecked() != password_enabled[i])
            ui->checkBox_enable_password[i]->click();
    for (int i = 0; i < 5; ++i)
        ui->lineEdit_password_identifier[i]->setText(password[i]);
    // The clicks above set each list by whichever switch came last, also on
    // the page not shown; the lists follow the page that is shown.
    update_interface_enabling();
}

void access_settings::store_values()
{
    // A list that shows no item holds a number none of its items has, or
    // nothing known: the member keeps it.
    if (ui->comboBox_server_identifier->currentIndex() >= 0)
        identifier_index = ui->comboBox_server_identifier->currentIndex();
    for (int i = 0; i < 5; ++i) {
        if (ui->comboBox_server_interface[i]->currentIndex() >= 0)
            interface_index[i] = ui->comboBox_server_interface[i]->currentIndex();
        // Texts are stored even while their switch is off; settings_changed then ignores them.
        ip_enabled[i] = ui->checkBox_enable_ip[i]->isChecked();
        ip_address[i] = ui->lineEdit_ip_identifier[i]->text();
        password_enabled[i] = ui->checkBox_enable_password[i]->isChecked();
        password[i] = ui->lineEdit_password_identifier[i]->text();
    }
}

bool access_settings::is_identifier_enabled(bool password_switch, int line) const
{
    if (line < 1 || line > 5)
        return false;
    const auto &switches = password_switch ? ui->checkBox_enable_password : ui->checkBox_enable_ip;
    return switches[line - 1]->isChecked();
}

void access_settings::set_hint_cursor(bool on)
{
    const QCursor cursor(on ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    for (QLabel *label : {ui->label_server_interface, ui->label_on_off_password_identifier,
                          ui->label_password_identifier, ui->label_ip_identifier, ui->label_on_off_ip_identifier})
        label->setCursor(cursor);
}

// Reads the widgets, not the store, so unsaved edits survive a change of language. Positions and
// texts are copied before retranslateUi and put back after it, whatever it resets.
void access_settings::retranslate()
{
    const int identifier = ui->comboBox_server_identifier->currentIndex();
    std::array<int, 5> interfaces{};
    std::array<QString, 5> passwords, addresses;
    for (int i = 0; i < 5; ++i) {
        interfaces[i] = ui->comboBox_server_interface[i]->currentIndex();
        passwords[i] = ui->lineEdit_password_identifier[i]->text();
        addresses[i] = ui->lineEdit_ip_identifier[i]->text();
    }
    ui->retranslateUi(this);
    ui->comboBox_server_identifier->setCurrentIndex(identifier);
    for (int i = 0; i < 5; ++i)
        ui->comboBox_server_interface[i]->setCurrentIndex(interfaces[i]);
    for (int i = 0; i < 5; ++i)
        ui->lineEdit_password_identifier[i]->setText(passwords[i]);
    for (int i = 0; i < 5; ++i)
        ui->lineEdit_ip_identifier[i]->setText(addresses[i]);
    style_combo_boxes();
}

// Written from the members, so anything typed after the last SAVE does not reach the snapshot.
void access_settings::save_settings(QSettings &snapshot) const
{
    snapshot.setValue(QStringLiteral("srv_ident"), choice_snapshot_text(identifier_index));
    for (int line = 1; line <= 5; ++line)
        snapshot.setValue(key("srv_intf", line), choice_snapshot_text(interface_index[line - 1]));
    for (int line = 1; line <= 5; ++line)
        snapshot.setValue(key("srv_ip_ident_on", line), ip_enabled[line - 1]);
    for (int line = 1; line <= 5; ++line)
        snapshot.setValue(key("srv_ip_ident", line), ip_address[line - 1]);
    for (int line = 1; line <= 5; ++line)
        snapshot.setValue(key("srv_pwd_ident_on", line), password_enabled[line - 1]);
    for (int line = 1; line <= 5; ++line)
        snapshot.setValue(key("srv_pwd_ident", line), snapshot_secret_digest(password[line - 1]));
}

bool access_settings::settings_changed(const QSettings &snapshot) const
{
    bool changed = false;
    const auto differs = [&](const QString &k, snapshot_kind kind, const QVariant &current) {
        if (!snapshot_value_equal(kind, snapshot.value(k), current))
            changed = true;
    };
    differs(QStringLiteral("srv_ident"), snapshot_kind::index, choice_snapshot_text(identifier_index));
    for (int line = 1; line <= 5; ++line)
        differs(key("srv_intf", line), snapshot_kind::index, choice_snapshot_text(interface_index[line - 1]));
    for (int line = 1; line <= 5; ++line)
        differs(key("srv_ip_ident_on", line), snapshot_kind::flag, ip_enabled[line - 1]);
    // An address or a password counts only while its check is on.
    for (int line = 1; line <= 5; ++line)
        if (ip_enabled[line - 1])
            differs(key("srv_ip_ident", line), snapshot_kind::text, ip_address[line - 1]);
    for (int line = 1; line <= 5; ++line)
        differs(key("srv_pwd_ident_on", line), snapshot_kind::flag, password_enabled[line - 1]);
    for (int line = 1; line <= 5; ++line)
        if (password_enabled[line - 1])
            differs(key("srv_pwd_ident", line), snapshot_kind::text, snapshot_secret_digest(password[line - 1]));
    return changed;
}

// Called again from retranslate, after retranslateUi has run.
void access_settings::style_combo_boxes()
{
    for (QComboBox *list : ui->comboBox_server_interface)
        style_combo(list, combo_style::dialog_grey, 2);
    style_combo(ui->comboBox_server_identifier, combo_style::dialog_white, 3);
}

// Putting the store back into the widgets before closing means the next opening, and any reading
// of the widgets, sees the stored values and not the discarded edits.
void access_settings::reject()
{
    restore_values();
    QDialog::reject();
}

// Item 0, or -1 for no item, gives page 0 with the lists hidden. Item 2 on a three-page stack
// gives page 2 with the lists shown.
void access_settings::on_comboBox_server_identifier_currentIndexChanged(int index)
{
    // No item (a number the list cannot show): no lines to edit either.
    const bool lines = index > 0 && index < ui->stackedWidget_identifier->count();
    ui->stackedWidget_identifier->setCurrentIndex(lines ? index : 0);
    ui->label_server_interface->setVisible(lines);
    for (QComboBox *list : ui->comboBox_server_interface)
        list->setVisible(lines);
    update_interface_enabling();
}

// Also runs for the click() calls in restore_values, so those mark touched_ too. open_window
// clears it afterwards. The line's list follows whichever of its two switches was clicked last.
void access_settings::line_switch_clicked(int line, bool password_switch, bool checked)
{
    const int i = line - 1;
    touched_[password_switch ? 1 : 0][size_t(i)] = true;
    QLineEdit *field = password_switch ? ui->lineEdit_password_identifier[i] : ui->lineEdit_ip_identifier[i];
    field->setEnabled(checked);
    ui->comboBox_server_interface[i]->setEnabled(checked && !parallel_mode());
}

void access_settings::on_checkBox_enable_ip_1_clicked(bool checked) { line_switch_clicked(1, false, checked); }
void access_settings::on_checkBox_enable_ip_2_clicked(bool checked) { line_switch_clicked(2, false, checked); }
void access_settings::on_checkBox_enable_ip_3_clicked(bool checked) { line_switch_clicked(3, false, checked); }
void access_settings::on_checkBox_enable_ip_4_clicked(bool checked) { line_switch_clicked(4, false, checked); }
void access_settings::on_checkBox_enable_ip_5_clicked(bool checked) { line_switch_clicked(5, false, checked); }
void access_settings::on_checkBox_enable_password_1_clicked(bool checked) { line_switch_clicked(1, true, checked); }
void access_settings::on_checkBox_enable_password_2_clicked(bool checked) { line_switch_clicked(2, true, checked); }
void access_settings::on_checkBox_enable_password_3_clicked(bool checked) { line_switch_clicked(3, true, checked); }
void access_settings::on_checkBox_enable_password_4_clicked(bool checked) { line_switch_clicked(4, true, checked); }
void access_settings::on_checkBox_enable_password_5_clicked(bool checked) { line_switch_clicked(5, true, checked); }

// std::exchange takes the touched set and clears it, so a second SAVE without edits emits nothing.
// Signals go out for IP lines first, then password lines, each up to the constant
// access_lines::line_count rather than the member line_count.
void access_settings::on_toolButton_access_settings_save_clicked()
{
    store_values();
    const auto touched = std::exchange(touched_, {});
    for (int kind = 0; kind < 2; ++kind)
        for (int line = 1; line <= access_lines::line_count; ++line)
            if (touched[size_t(kind)][size_t(line - 1)])
                emit line_edited(kind == 1, line);
    // Closed like every other way out (the result is never read), but
    // without throwing the values away again.
    QDialog::reject();
}

// CANCEL, like the close button and Escape, goes through reject, which restores the store.
void access_settings::on_toolButton_access_settings_cancel_clicked()
{
    reject();
}

void access_settings::on_toolButton_access_settings_close_clicked()
{
    reject();
}
