// A read that the modem abandons half-way changes nothing: with the
// simulated modem falling silent at each query group in turn, every widget
// of the form, every dialog store and every member a read can set are the
// same after the read as before it, and the message is not a success.
#include "access_settings.h"
#include "batch_result.h"
#include "client_settings.h"
#include "modem_fixture.h"
#include "schedule.h"
#include "ui_warning_class.h"
#include "warning_class.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

// The key of a command line as the modem reads it ("at$tel_nb1?" ->
// "tel_nb1").
QByteArray key_of(const QByteArray &line)
{
    if (!line.toLower().startsWith("at$"))
        return QByteArray();
    QByteArray key = line.mid(3);
    const int end = key.indexOf('=');
    if (end >= 0)
        key.truncate(end);
    else if (key.endsWith('?'))
        key.chop(1);
    return key.toLower();
}

// Every widget under `root` that holds a state, one line each: a generic
// walk, so nothing the form gains later escapes it.
void widget_states(QWidget *root, const QString &prefix, QStringList &out)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // The log view is the read's report; the read button is checked
        // while it runs and the batch unchecks it.
        if (qobject_cast<QTextEdit *>(w) || name == QLatin1String("pushButton_read_settings"))
            continue;
        QString state = prefix + name + QStringLiteral(" enabled=%1").arg(w->isEnabled());
        if (auto *list = qobject_cast<QComboBox *>(w))
            state += QStringLiteral(" index=%1 kept=%2 items=%3")
                         .arg(list->currentIndex())
                         .arg(list->property("kept_value").toString())
                         .arg(list->count());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            state += QStringLiteral(" checked=%1").arg(button->isChecked());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            state += QStringLiteral(" text=%1").arg(edit->text());
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            state += QStringLiteral(" text=%1").arg(spin->text());
        else if (auto *stack = qobject_cast<QStackedWidget *>(w))
            state += QStringLiteral(" page=%1").arg(stack->currentIndex());
        out << state;
    }
}

// The form, the dialogs' stores and widgets, and the members a read sets.
QStringList form_state(MainWindow &w)
{
    QStringList out;
    widget_states(w.ui->centralWidget, QString(), out);
    widget_states(w.access_settings_dialog, QStringLiteral("access/"), out);
    const access_settings &a = *w.access_settings_dialog;
    out << QStringLiteral("access identifier=%1").arg(a.identifier_index);
    for (int i = 0; i < 5; ++i)
        out << QStringLiteral("access line %1: if=%2 ip=%3 %4 pwd=%5 %6")
                   .arg(i + 1)
                   .arg(a.interface_index[i])
                   .arg(a.ip_enabled[i])
                   .arg(a.ip_address[i])
                   .arg(a.password_enabled[i])
                   .arg(a.password[i]);
    for (size_t i = 0; i < w.client_settings_dialogs.size(); ++i) {
        const client_settings &c = *w.client_settings_dialogs[i];
        widget_states(w.client_settings_dialogs[i], QStringLiteral("client%1/").arg(i + 1), out);
        out << QStringLiteral("client %1: %2:%3 %4:%5 res=%6 if=%7 prot=%8 enc=%9")
                   .arg(i + 1)
                   .arg(c.main_host)
                   .arg(c.main_port)
                   .arg(c.reserve_host)
                   .arg(c.reserve_port)
                   .arg(c.reserve_enabled)
                   .arg(c.interface_index)
                   .arg(c.protocol_index)
                   .arg(c.encapsulation);
    }
    for (size_t i = 0; i < w.schedule_dialogs.size(); ++i) {
        const schedule &s = *w.schedule_dialogs[i];
        widget_states(w.schedule_dialogs[i], QStringLiteral("schedule%1/").arg(i + 1), out);
        out << QStringLiteral("schedule %1: %2 %3 %4 %5 %6 %7")
                   .arg(i + 1)
                   .arg(s.event_type)
                   .arg(s.event_parameter)
                   .arg(s.weekday)
                   .arg(s.month_day)
                   .arg(s.hour)
                   .arg(s.minute);
    }
    out << QStringLiteral("sim credentials: %1 %2 %3").arg(w.sim_user, w.sim_password, w.sim_apn);
    out << QStringLiteral("keep modem credentials: %1 %2")
               .arg(w.keep_modem_credentials[0])
               .arg(w.keep_modem_credentials[1]);
    out << QStringLiteral("event_count=%1 enabled_connections=%2").arg(w.event_count).arg(w.enabled_connections);
    out << QStringLiteral("write mark=%1").arg(w.ui->pushButton_write_settings->isChecked());
    return out;
}

// The first query of each group of the read, in the read's order.
// The first query of each group; tests/reliability/CMakeLists.txt runs one
// row per group and lists the same keys.
const QList<QByteArray> &group_starts()
{
    static const QList<QByteArray> starts{
        "at$rtc_event1?", "at$sim_main?", "at$clnt_ipp1?", "at$srv_rccnt?",  "at$ping_set1?",
        "at$zelvo_start?", "at$gpio_set1?", "at$port_mode?", "at$tel_nb1?", "at$csd_set?",
        "at$wdt_intv?",   "at$sms_set?",  "at$wait_pause?",
    };
    return starts;
}

} // namespace

class tst_abandoned_read : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void abandoned_read_changes_nothing_data()
    {
        QTest::addColumn<QByteArray>("silent_from");
        for (const QByteArray &start : group_starts())
            QTest::newRow(start.constData()) << start;
    }

    void abandoned_read_changes_nothing()
    {
        QFETCH(QByteArray, silent_from);
        window_folder folder;
        sim_modems modems;
        kvl_sim *sim = modems.add();
        QVERIFY(sim);
        auto w = quiet_window();
        QVERIFY(tick_until_logged_in(*w));
        auto *ui = w->ui;

        // A form the modem's values would change everywhere: what it read,
        // then edited by hand. Connections in both modes, panels unfolded,
        // a row of events, lists and fields off their read values.
        sim->set_value("rtc_event2", "2,10,0,0,8,0");
        sim->set_value("clnt_set2", "1,1,1,1");
        sim->set_value("srv_rccnt", "1");
        QVERIFY(w->read_settings_from_modem().ok());
        set_on(ui->checkBox_connections_connection[0], true);
        ui->pushButton_enable_server[0]->click();
        set_on(ui->checkBox_connections_connection[3], true);
        set_on(ui->checkBox_connections_connection[4], true);
        ui->pushButton_enable_server[4]->click();
        for (QPushButton *fold : ui->pushButton_fold_unfold_gpio)
            set_on(fold, true);
        w->add_event();
        ui->comboBox_csd_protocol_type->setCurrentIndex(7);
        ui->comboBox_baud_rate_232->setCurrentIndex(2);
        ui->comboBox_wait_gpio_active[2]->setCurrentIndex(2);
        ui->lineEdit_sms_text->setText(QStringLiteral("edited"));
        ui->lineEdit_phone_number_3->setText(QStringLiteral("+79990001122"));
        ui->spinBox_server_port->setValue(4321);
        w->sim_user = QStringLiteral("edited user");
        w->client_settings_dialogs[1]->main_host = QStringLiteral("edited.host");
        w->access_settings_dialog->identifier_index = 2;
        w->schedule_dialogs[0]->hour = 17;
        ui->pushButton_write_settings->setChecked(true);
        QTest::qWait(400);  // the slides of the mode switches come to rest
        QVERIFY(w->enabled_connections >= 2);

        // From the first query of the group on, the modem answers nothing.
        bool silent = false;
        QObject guard;  // the window and the modem outlive `silent`: the connection goes first
        connect(sim, &kvl_sim::command_received, &guard, [&](const QByteArray &line) {
            silent = silent || line == silent_from;
            if (silent)
                sim->options().faults.insert(key_of(line), kvl_fault::silent);
        });

        const QStringList before = form_state(*w);
        QStringList shown;
        modal_driver driver([&shown](QWidget *d) {
            if (auto *msg = qobject_cast<warning_class *>(d)) {
                shown << msg->ui->label_info_header_text->text() + ": " + msg->ui->label_info_text->text();
                msg->ui->pushButton_ok->click();
            }
        });
        w->on_pushButton_read_settings_clicked();
        w->search_device_timer->stop();
        QTest::qWait(400);
        const QStringList after = form_state(*w);

        QVERIFY(silent);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith("Error: Settings were not read"), qPrintable(shown.first()));
        QVERIFY(w->ui->textEdit_logs->toPlainText().contains("the form was not changed"));
        QCOMPARE(after.size(), before.size());
        QStringList changed;
        for (int i = 0; i < before.size(); ++i)
            if (after.at(i) != before.at(i))
                changed << before.at(i) + QStringLiteral("  ->  ") + after.at(i);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join('\n')));
    }
};

QTEST_MAIN(tst_abandoned_read)
#include "tst_abandoned_read.moc"
