// SMS options: the three marks of every SMS (at$sms_set), the resending
// timeout, the header, the counter and the password of command SMS.
#include "mainwindow.h"

#include "plain_keys.h"
#include "settings_sections.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

const plain_table &sms_keys()
{
    static const plain_table keys{
        {"sms_attp", plain_kind::number, UI_WIDGET(lineEdit_sms_resending_timeout), "sms_resending_timeout"},
        {"sms_text", plain_kind::ucs2, UI_WIDGET(lineEdit_sms_text), "sms_text"},
    };
    return keys;
}

// at$sms_set: add the time, add the counter, add the GPIO mark. A switch is
// off only where its field is "0": an empty or short value turns on every
// switch it lacks.
list_key sms_set_key()
{
    list_key k{"sms_set", {}};
    for (QPushButton *Ui_MainWindow::*mark : {&Ui_MainWindow::checkBox_sms_add_time, &Ui_MainWindow::checkBox_add_sms_counter,
                                              &Ui_MainWindow::checkBox_add_extention_for_gpio})
        k.fields.push_back(
            other_field([mark](MainWindow &w, bool) { return flag_text((w.ui->*mark)->isChecked()); },
                        [mark](MainWindow &w, const QString &f) { set_switch(w.ui->*mark, flag_field_on(f, true)); },
                        QStringLiteral("0")));
    k.empty_fields_apply = true;
    return k;
}

const bool list_keys_registered = register_list_keys([] { return std::vector<list_key>{sms_set_key()}; });

const bool registered = register_settings_section(
    settings_section::sms, {[](MainWindow &w) { return w.form_sms_commands(); },
                            [](MainWindow &w) { w.apply_sms_settings(); }});

const bool snapshot_registered = [] {
    std::vector<snapshot_entry> items{
        snapshot_secret("sms_password", [](MainWindow &w) { return w.ui->lineEdit_sms_password; })
            .when([](MainWindow &w) { return w.ui->checkBox_sms_password_change->isChecked(); }),
    };
    for (const snapshot_entry &e : plain_snapshot_items(sms_keys()))
        items.push_back(e);
    items.push_back(snapshot_index("sms_resending_attempts",
                                   [](MainWindow &w) { return w.ui->comboBox_sms_resending_attempts; }));
    items.push_back(snapshot_text("sms_counter_value", [](MainWindow &w) { return w.ui->lineEdit_sms_counter_value; }));
    items.push_back(snapshot_flag("sms_add_time", [](MainWindow &w) { return w.ui->checkBox_sms_add_time; }));
    items.push_back(snapshot_flag("sms_counter", [](MainWindow &w) { return w.ui->checkBox_add_sms_counter; }));
    items.push_back(
        snapshot_flag("sms_ext_for_gpio", [](MainWindow &w) { return w.ui->checkBox_add_extention_for_gpio; }));
    return register_snapshot_entries(snapshot_page::sms_wait_watchdog, 0, std::move(items));
}();

} // namespace

void MainWindow::query_sms_settings()
{
    for (const char *key : {"sms_set", "sms_attp", "sms_text", "sms_count"})
        query_setting(QLatin1String(key));
}

void MainWindow::write_sms_settings()
{
    send_list_key(*this, sms_set_key());
    send_plain_keys(*this, sms_keys());
    // Exactly "0" (a fresh form, or the reset button) resets the modem's counter.
    if (ui->lineEdit_sms_counter_value->text() == QLatin1String("0"))
        send_set_command(QStringLiteral("sms_count"), QString());
    if (ui->checkBox_sms_password_change->isChecked()) {
        send_set_command(QStringLiteral("sms_pwd"), ui->lineEdit_sms_password->text());
        // Accepted or not, the field is emptied and the switch turned off.
        ui->lineEdit_sms_password->clear();
        ui->checkBox_sms_password_change->click();
    }
}

QString MainWindow::form_sms_commands()
{
    return list_key_record(*this, sms_set_key()) + plain_records(*this, sms_keys())
        + key_record(*this, QStringLiteral("sms_count"), ui->lineEdit_sms_counter_value->text());
}

void MainWindow::apply_sms_settings()
{
    apply_list_key(*this, sms_set_key());
    apply_plain_keys(*this, sms_keys());
    // The counter is the modem's: a file's counter text would otherwise turn
    // into a reset at the next write whenever the file was saved at "0".
    if (parse_modem_reply) {
        const QString count = key_value(*this, QStringLiteral("sms_count"));
        if (!count.isNull())
            ui->lineEdit_sms_counter_value->setText(count);
    }
}
