// A read that the modem abandons half-way changes nothing: with the
// simulated modem falling silent at each query group in turn, every widget
// of the form, every dialog store and every member a read can set are the
// same after the read as before it, and the message is not a success.
#include "batch_result.h"
#include "form_state.h"
#include "modem_fixture.h"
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
