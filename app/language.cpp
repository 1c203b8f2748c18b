// The language switch: the other catalogue, then every text of the window
// again. The form's texts refill every list and reset several fields, so
// the values the user or the modem put there are kept around them.
#include "mainwindow.h"

#include "access_settings.h"
#include "add_operator_class.h"
#include "app_folder.h"
#include "catalogues.h"
#include "client_settings.h"
#include "language.h"
#include "schedule.h"
#include "service_mode_access.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <vector>

QVector<kept_field> kept_fields()
{
    QVector<kept_field> f;
    const auto list = [&f](const QString &name, const QString &decider = QString(), QVector<int> when = {}) {
        f.append({kept_field::list, name, decider, when});
    };
    const auto text = [&f](const QString &name) { f.append({kept_field::text, name, QString(), {}}); };

    // device page
    for (const char *name : {"lineEdit_device_name", "lineEdit_imei", "lineEdit_hard_version",
                             "lineEdit_soft_version", "lineEdit_service_mode_password"})
        text(name);
    // SIM page
    list("comboBox_operator_sim1");
    list("comboBox_operator_sim2");
    list("comboBox_change_sim_on_gpio");
    text("lineEdit_pin_sim1");
    text("lineEdit_pin_sim2");
    // connections page
    list("comboBox_phone_group_server");
    list("comboBox_server_interface_all");
    list("comboBox_server_interface_all_2");
    text("lineEdit_server_clients_enabled");
    // connection control page
    text("lineEdit_ping_ip1");
    text("lineEdit_ping_ip2");
    list("comboBox_phone_disconnect_interval_send_sms");
    // protocols page
    text("lineEdit_id_protocol");
    text("lineEdit_id_server_string");
    text("lineEdit_keep_alive_text");
    text("lineEdit_zelvo_protocol_password");
    // GPIO page: a line's algorithm list by its direction (0 input, 1 output)
    for (int n = 1; n <= 3; ++n) {
        const QString direction = QStringLiteral("comboBox_direction_gpio%1").arg(n);
        list(direction);
        for (const char *pattern : {"comboBox_pull_up_down_gpio%1", "comboBox_front_trigger_gpio%1",
                                    "comboBox_auto_send_status_gpio%1", "comboBox_phone_number_gpio%1",
                                    "comboBox_active_level_gpio%1", "comboBox_output_type_gpio%1",
                                    "comboBox_status_save_gpio%1"})
            list(QString::fromLatin1(pattern).arg(n));
        list(QStringLiteral("comboBox_gpio%1_oper_alg_in").arg(n), direction, {0});
        list(QStringLiteral("comboBox_gpio%1_oper_alg_out").arg(n), direction, {1});
        if (n == 3)
            list("comboBox_adc_voltage_current");
        text(QStringLiteral("lineEdit_sms_gpio%1").arg(n));
        text(QStringLiteral("lineEdit_pulse_counter_gpio%1_reset").arg(n));
    }
    for (const char *name : {"comboBox_active_level_gpio4", "comboBox_output_type_gpio4", "comboBox_status_save_gpio4",
                             "comboBox_gpio4_oper_alg_out", "comboBox_vcc_gpio4"})
        list(name);
    // events page: a row's parameter list by its group (the watchdog group's
    // list has a single item)
    for (int n = 1; n <= 30; ++n) {
        const QString group = QStringLiteral("comboBox_schedule_event_type_%1").arg(n);
        list(group);
        list(QStringLiteral("comboBox_schedule_event_sim_%1").arg(n), group, {0});
        list(QStringLiteral("comboBox_schedule_server_number_on_%1").arg(n), group, {1});
        list(QStringLiteral("comboBox_schedule_server_number_off_%1").arg(n), group, {2});
        list(QStringLiteral("comboBox_schedule_event_gpio_%1").arg(n), group, {4});
        text(QStringLiteral("lineEdit_schedule_event_%1").arg(n));
    }
    // COM page
    for (const char *name : {"comboBox_baud_rate_232", "comboBox_data_bits_232", "comboBox_stop_bits_232",
                             "comboBox_parity_232", "comboBox_flow_232", "comboBox_baud_rate_485",
                             "comboBox_data_bits_485", "comboBox_stop_bits_485", "comboBox_parity_485"})
        list(name);
    // phone book page
    for (int n = 1; n <= 14; ++n)
        text(QStringLiteral("lineEdit_phone_number_%1").arg(n));
    for (int n = 1; n <= 14; ++n)
        text(QStringLiteral("lineEdit_phone_number_name_%1").arg(n));
    // CSD page
    for (const char *name : {"comboBox_phone_number_csd", "comboBox_csd_protocol_type", "comboBox_csd_interface",
                             "comboBox_csd_interface_2"})
        list(name);
    // SMS page
    text("lineEdit_sms_password");
    text("lineEdit_sms_text");
    text("lineEdit_sms_counter_value");
    list("comboBox_sms_resending_attempts");
    // wait mode page (block 6 is the server's)
    text("lineEdit_wait_word");
    for (int n = 1; n <= 5; ++n) {
        list(QStringLiteral("comboBox_wait_on_call_%1").arg(n));
        list(QStringLiteral("comboBox_wait_off_call_%1").arg(n));
    }
    list("comboBox_wait_on_call_server");
    list("comboBox_wait_off_call_server");
    for (int n = 1; n <= 6; ++n)
        for (const char *front : {"active", "passive"})
            for (int gpio = 1; gpio <= 3; ++gpio)
                list(QStringLiteral("comboBox_wait_gpio%1_%2_%3").arg(gpio).arg(QLatin1String(front)).arg(n));
    // watchdog page
    list("comboBox_phone_group_reboot");
    // help page: the version the start-up wrote
    text("build_version");
    return f;
}

namespace {

QString no_catalogue_note(const QString &language)
{
    return QStringLiteral("Language not switched: no catalogue tervan_%1_NNNNNN.qm in the program folder")
        .arg(language);
}

} // namespace

void MainWindow::on_pushButton_change_language_clicked()
{
    const bool to_english = language != QLatin1String("en");
    const QString next_language = to_english ? QStringLiteral("en") : QStringLiteral("ru");
    const QString file = to_english ? en_translation_file : ru_translation_file;

    // Loaded before anything changes: a catalogue that does not load leaves
    // the language and every text as they are.
    auto *next = new QTranslator(this);
    if (file.isEmpty()) {
        delete next;
        append_log_detached(no_catalogue_note(next_language));
        return;
    }
    if (!next->load(app_folder() + QLatin1Char('/') + file)) {
        delete next;
        append_log_detached(QStringLiteral("Language not switched: the catalogue %1 could not be loaded").arg(file));
        return;
    }

    pin_window();
    csq_timer->stop();
    search_device_timer->stop();
    wait_overlay->show_waiting(x(), y());

    language = next_language;
    install_translator(next);
    delete translator;
    translator = next;
    retranslate_all();

    wait_overlay->stop_wait_mode();
    wait_overlay->close();
    search_device_timer->start(500);
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(3000);
    unpin_window();
    // The log at its end, whatever it showed before: from there it follows
    // new lines again.
    QScrollBar *bar = ui->textEdit_logs->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void MainWindow::retranslate_all()
{
    QHash<QString, QWidget *> widgets;
    for (QWidget *w : ui->centralWidget->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            widgets.insert(w->objectName(), w);
    const QVector<kept_field> fields = kept_fields();

    // What the texts are about to overwrite.
    const QString log = ui->textEdit_logs->toPlainText();
    QHash<QString, int> indexes;
    QHash<QString, QString> texts;
    for (const kept_field &f : fields) {
        if (auto *box = qobject_cast<QComboBox *>(widgets.value(f.name)))
            indexes.insert(f.name, box->currentIndex());
        else if (auto *edit = qobject_cast<QLineEdit *>(widgets.value(f.name)))
            texts.insert(f.name, edit->text());
    }

    // The texts. Lists and fields pass through emptied and first-item states
    // that are put right below; no handler is to see them (a list emptied
    // reports index -1).
    {
        std::vector<QSignalBlocker> quiet;
        for (QComboBox *box : ui->centralWidget->findChildren<QComboBox *>())
            quiet.emplace_back(box);
        for (QLineEdit *edit : ui->centralWidget->findChildren<QLineEdit *>())
            quiet.emplace_back(edit);
        quiet.emplace_back(ui->textEdit_logs);
        retranslating = true;
        ui->retranslateUi(this);
        retranslating = false;
        // The log back at once, before anything can add a line to it: into
        // the form's empty document, as the live log writes it.
        if (!log.isEmpty()) {
            QTextCursor cursor(ui->textEdit_logs->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(log);
        }
    }

    {
        const QSignalBlocker quiet1(ui->comboBox_operator_sim1);
        const QSignalBlocker quiet2(ui->comboBox_operator_sim2);
        if (ensure_operator_file())
            load_operators();
    }
    renew_operator_buttons();
    style_operator_combos();
    style_combo_boxes();

    // Put back what was kept; handlers see each value that differs from the
    // first item as a change, as they would a user's.
    for (const kept_field &f : fields) {
        QWidget *w = widgets.value(f.name);
        if (f.kind == kept_field::text) {
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setText(texts.value(f.name));
            continue;
        }
        auto *box = qobject_cast<QComboBox *>(w);
        const int index = indexes.value(f.name, -1);
        // A list that showed no item shows none again: it may keep a value
        // no item names, which must not turn into the first item.
        if (!box || index < -1 || index >= box->count())
            continue;
        const bool in_use = f.decider.isEmpty() || f.when.contains(indexes.value(f.decider, -1));
        const QSignalBlocker quiet_unless_in_use(in_use ? nullptr : box);
        box->setCurrentIndex(index);
    }
    wait_ms(100);
    // one layout of the GPIO page, whatever the handlers above did to it
    collapse_gpio_panels();
    style_connection_buttons();

    // The window's message dialog, and the one the operator dialog keeps.
    for (warning_class *d : findChildren<warning_class *>())
        d->retranslate();
    add_operator_dialog->retranslate();
    service_mode_dialog->retranslate();
    access_settings_dialog->retranslate();
    for (client_settings *d : client_settings_dialogs)
        if (d)
            d->retranslate();
    for (schedule *d : schedule_dialogs)
        if (d)
            d->retranslate();
    // The rows' descriptions in the new language, shown or not.
    for (size_t n = 0; n < schedule_dialogs.size(); ++n)
        if (schedule *d = schedule_dialogs[n])
            ui->lineEdit_schedule_event[n]->setText(d->set_schedule(d->weekday, d->month_day, d->hour, d->minute));

    // The form leaves the write button without a tool tip; give both
    // buttons theirs for the connection state at once.
    ui->pushButton_read_settings->setToolTip(connected ? tr("Read settings from modem")
                                                       : tr("Read settings from modem\n(Modem is not connected)"));
    ui->pushButton_write_settings->setToolTip(connected ? tr("Write settings to modem")
                                                        : tr("Write settings to modem\n(Modem is not connected)"));
}
