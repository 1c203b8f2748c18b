// Zelvo collector protocol and ID protocol.
#include "mainwindow.h"

#include "plain_keys.h"
#include "settings_sections.h"
#include "settings_values.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// These conditions are passed on to the rows and snapshot items below: id_text2 counts only while
// a custom string is chosen, and id_keep and the period items only while keep-alive is on.
bool custom_string_chosen(MainWindow &w) { return w.ui->radioButton_id_server_custom_string->isChecked(); }
bool keep_alive_on(MainWindow &w) { return w.ui->checkBox_enable_keep_alive->isChecked(); }

// Texts sent as typed (UTF-8, not UCS-2 hex).
const plain_table &text_keys()
{
    // zelvo_pwd is the only row marked secret. id_text2 and id_keep each carry one of the
    // conditions above.
    static const plain_table keys{
        {"zelvo_pwd", plain_kind::text, UI_WIDGET(lineEdit_zelvo_protocol_password), "zelvo_pwd_text",
         plain_item::secret},
        {"id_text1", plain_kind::text, UI_WIDGET(lineEdit_id_protocol), "id_text1"},
        {"id_text2", plain_kind::text, UI_WIDGET(lineEdit_id_server_string), "id_text2", plain_item::by_kind,
         custom_string_chosen},
        {"id_keep", plain_kind::text, UI_WIDGET(lineEdit_keep_alive_text), "keep_alive_text", plain_item::by_kind,
         keep_alive_on},
    };
    return keys;
}

// Looks up a row of the text table by its key.
const plain_key &text_row(const char *key) { return plain_row(text_keys(), QLatin1String(key)); }

// Chooses a radio button of a pair by a click, so its reaction runs. A
// disabled button ignores clicks; its choice is then set directly, so that
// the value is kept (the reaction's widgets are disabled anyway).
void choose_radio(QRadioButton *button)
{
    // An already chosen button is left alone, so no reaction runs for an unchanged choice.
    if (button->isChecked())
        return;
    if (button->isEnabled())
        button->click();
    else
        button->setChecked(true);
}

// A switch of at$id_set, whose reaction runs whatever the flag.
template<typename Button>
value_field id_switch(Button *Ui_MainWindow::*button)
{
    // Reads the check box as flag text; writing goes through emit_switch, so the reaction runs
    // even when the flag does not change.
    return other_field([button](MainWindow &w, bool) { return flag_text((w.ui->*button)->isChecked()); },
                       [button](MainWindow &w, const QString &f) { emit_switch(w.ui->*button, flag_field_on(f, false)); },
                       QStringLiteral("1"));
}

// at$id_set, four flags: ID protocol on, wait for the server's message,
// the message is a custom string, send the ID first. In a file the last
// one is empty while neither send-order button is chosen. An empty or
// short value reads every flag it lacks as off.
list_key id_set_key()
{
    // The four fields are read and written in the order the value lists them.
    list_key k{"id_set",
               {id_switch(&Ui_MainWindow::checkBox_enable_id_protocol),
                id_switch(&Ui_MainWindow::checkBox_wait_server_msg),
                other_field(
                    [](MainWindow &w, bool) { return flag_text(w.ui->radioButton_id_server_custom_string->isChecked()); },
                    [](MainWindow &w, const QString &f) {
                        // An on flag chooses the custom-string button, and anything else chooses
                        // the any-string button, so one of the pair always ends up chosen.
                        choose_radio(flag_field_on(f, false) ? w.ui->radioButton_id_server_custom_string
                                                : w.ui->radioButton_id_server_any_string);
                    },
                    QStringLiteral("1")),
                other_field(
                    [](MainWindow &w, bool for_file) {
                        auto *ui = w.ui;
                        // The empty field is given only in a file; sent to the modem, the same
                        // state reads as off, because the first-ID button is not checked.
                        if (for_file && !ui->radioButton_wait_server_msg_first_id->isChecked()
                            && !ui->radioButton_wait_server_msg_first_server_msg->isChecked())
                            return QString(QLatin1String(""));
                        return flag_text(ui->radioButton_wait_server_msg_first_id->isChecked());
                    },
                    // Set directly: their reactions do not run.
                    [](MainWindow &w, const QString &f) {
                        (flag_field_on(f, false) ? w.ui->radioButton_wait_server_msg_first_id
                                    : w.ui->radioButton_wait_server_msg_first_server_msg)
                            ->setChecked(true);
                    },
                    QStringLiteral("1"))}};
    k.empty_fields_apply = true;
    return k;
}

// Registers id_set with the list-key code, so that it can be found by name.
const bool list_keys_registered = register_list_keys([] { return std::vector<list_key>{id_set_key()}; });

// Keep-alive period in seconds, 0 while keep-alive is off.
QString id_intv_value(MainWindow &w)
{
    // The period is minutes × 60 plus seconds: 2 min 30 s gives "150".
    auto *ui = w.ui;
    if (!ui->checkBox_enable_keep_alive->isChecked())
        return QStringLiteral("0");
    return QString::number(ui->spinBox_period_send_keep_alive_mm->value() * 60
                           + ui->spinBox_period_send_keep_alive_ss->value());
}

void apply_id_intv(MainWindow &w, const QString &v)
{
    auto *ui = w.ui;
    const int seconds = settings_values::number(v);
    if (seconds == 0) {
        // The period stays as it is.
        emit_switch(ui->checkBox_enable_keep_alive, false);
        return;
    }
    emit_switch(ui->checkBox_enable_keep_alive, true);
    // The spin boxes keep their ranges; one line for a period they cannot show.
    QSpinBox *mm = ui->spinBox_period_send_keep_alive_mm;
    QSpinBox *ss = ui->spinBox_period_send_keep_alive_ss;
    // The period is split into minutes and seconds: 150 gives 2 and 30. If a spin box clamps a
    // part, the sum no longer matches and the note names the period actually shown.
    mm->setValue(seconds / 60);
    ss->setValue(seconds % 60);
    if (mm->value() * 60 + ss->value() != seconds)
        log_value_note(w, QStringLiteral("id_intv"), v,
                       QStringLiteral("is out of range, period set to %1:%2").arg(mm->value()).arg(ss->value()));
}

const bool registered =
    register_settings_section(settings_section::id_protocol, {[](MainWindow &w) { return w.form_id_protocol_commands(); },
                                                              [](MainWindow &w) { w.apply_id_settings(); }});

const bool snapshot_registered = [] {
    // Takes the one snapshot item that plain_snapshot_items gives for a single text row.
    const auto text_item = [](const char *key) { return plain_snapshot_items({text_row(key)}).front(); };
    std::vector<snapshot_entry> items{
        text_item("zelvo_pwd"),
        snapshot_flag("id_en", [](MainWindow &w) { return w.ui->checkBox_enable_id_protocol; }),
        text_item("id_text1"),
        snapshot_flag("wait_srv_msg_on", [](MainWindow &w) { return w.ui->checkBox_wait_server_msg; }),
        snapshot_flag("wait_srv_msg_first_id", [](MainWindow &w) { return w.ui->radioButton_wait_server_msg_first_id; }),
        snapshot_flag("wait_srv_msg_first_srv_msg",
                      [](MainWindow &w) { return w.ui->radioButton_wait_server_msg_first_server_msg; }),
        // Its partner below carries the choice.
        snapshot_flag("id_srv_any_str", [](MainWindow &w) { return w.ui->radioButton_id_server_any_string; }).never(),
        snapshot_flag("id_srv_custom_str", [](MainWindow &w) { return w.ui->radioButton_id_server_custom_string; }),
        text_item("id_text2"),
        snapshot_flag("keep_alive_en", [](MainWindow &w) { return w.ui->checkBox_enable_keep_alive; }),
        snapshot_number("keep_alive_mm", [](MainWindow &w) { return w.ui->spinBox_period_send_keep_alive_mm; })
            .when(keep_alive_on),
        snapshot_number("keep_alive_ss", [](MainWindow &w) { return w.ui->spinBox_period_send_keep_alive_ss; })
            .when(keep_alive_on),
        text_item("id_keep"),
    };
    return register_snapshot_entries(snapshot_page::sim_connections_protocols, 4, std::move(items));
}();

} // namespace

void MainWindow::setup_id_protocol_page()
{
    guard_raw_texts(*this, text_keys());
}

void MainWindow::query_id_settings()
{
    // The Zelvo keys are queried first; zelvo_start and zelvo_login are queried but never written
    // or applied here, where only zelvo_pwd is.
    query_zelvo_settings();
    for (const char *key : {"id_set", "id_text1", "id_text2", "id_intv", "id_keep"})
        query_setting(QLatin1String(key));
}

void MainWindow::query_zelvo_settings()
{
    for (const char *key : {"zelvo_start", "zelvo_pwd", "zelvo_login"})
        query_setting(QLatin1String(key));
}

// Sending uses the same key order as the record and the applier.
void MainWindow::write_id_protocol_settings()
{
    send_plain(*this, text_row("zelvo_pwd"));
    send_list_key(*this, id_set_key());
    send_plain(*this, text_row("id_text1"));
    send_plain(*this, text_row("id_text2"));
    send_set_command(QStringLiteral("id_intv"), id_intv_value(*this));
    send_plain(*this, text_row("id_keep"));
}

QString MainWindow::form_id_protocol_commands()
{
    return plain_record(*this, text_row("zelvo_pwd"))
        + list_key_record(*this, id_set_key())
        + plain_record(*this, text_row("id_text1")) + plain_record(*this, text_row("id_text2"))
        + key_record(*this, QStringLiteral("id_intv"), id_intv_value(*this)) + plain_record(*this, text_row("id_keep"));
}

void MainWindow::apply_id_settings()
{
    apply_plain(*this, text_row("zelvo_pwd"));
    apply_list_key(*this, id_set_key());
    apply_plain(*this, text_row("id_text1"));
    apply_plain(*this, text_row("id_text2"));
    // id_intv is no plain row, so its value is looked up directly; a null value means none was
    // found, and keep-alive and its period stay as they were.
    const QString id_intv = key_value(*this, QStringLiteral("id_intv"));
    if (!id_intv.isNull())
        apply_id_intv(*this, id_intv);
    apply_plain(*this, text_row("id_keep"));
}
