// The read and write batches when the link misbehaves: the modem unplugged
// at the first, a middle and the last command, and line noise around every
// answer. Each batch runs from its button, as the user starts it.
#include "batch_result.h"
#include "modem_fixture.h"
#include "section_rig.h"
#include "serial_port.h"
#include "ui_warning_class.h"
#include "warning_class.h"

#include <QSerialPort>
#include <QtTest>

namespace {

// The messages the window showed, as "title: text", answered with OK (or
// "No" to the operator question, so the write goes ahead).
struct message_log
{
    QStringList shown;
    modal_driver driver{[this](QWidget *d) {
        auto *msg = qobject_cast<warning_class *>(d);
        if (!msg)
            return;
        if (msg->ui->stackedWidget_warning->currentIndex() == 0) {
            shown << msg->ui->label_info_header_text->text() + ": " + msg->ui->label_info_text->text();
            msg->ui->pushButton_ok->click();
        } else {
            msg->ui->pushButton_dialog_2_no->click();
        }
    }};
};

bool matches(const QByteArray &line, const QByteArray &trigger)
{
    return trigger.endsWith('=') ? line.startsWith(trigger) : line == trigger;
}

} // namespace

class tst_batch_faults : public QObject
{
    Q_OBJECT

    std::unique_ptr<window_folder> folder;
    std::unique_ptr<sim_modems> modems;
    kvl_sim *sim = nullptr;
    std::unique_ptr<MainWindow> w;

    bool connect_modem(const kvl_sim_options &o = sim_modems::options())
    {
        folder = std::make_unique<window_folder>();
        modems = std::make_unique<sim_modems>();
        sim = modems->add(o);
        if (!sim)
            return false;
        w = quiet_window();
        tick(*w);
        sim->clear_transcript();
        return w->logged_in;
    }


private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void cleanup()
    {
        w.reset();
        modems.reset();
        folder.reset();
    }

    void unplugged_during_a_batch_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("trigger");
        QTest::newRow("read, first command") << false << QByteArray("at$kvl_dbg=0");
        QTest::newRow("read, a middle query") << false << QByteArray("at$tel_nb1?");
        QTest::newRow("read, last command") << false << QByteArray("at$kvl_dbg=1");
        QTest::newRow("write, first command") << true << QByteArray("at$kvl_dbg=0");
        QTest::newRow("write, a middle command") << true << QByteArray("at$tel_nb1=");
        QTest::newRow("write, last command") << true << QByteArray("at$kvl_dbg=1");
    }

    void unplugged_during_a_batch()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, trigger);
        QVERIFY(connect_modem());
        auto *serial = w->port->findChild<QSerialPort *>();
        QVERIFY(serial);
        int closes = 0;
        bool fired = false;
        // The window and the modem live on into cleanup(), where the window
        // closes the port: the connections go with the function, before the
        // locals they write.
        QObject guard;
        connect(serial, &QSerialPort::aboutToClose, &guard, [&] { ++closes; });
        connect(sim, &kvl_sim::command_received, &guard, [&](const QByteArray &line) {
            if (!fired && matches(line, trigger)) {
                fired = true;
                QTimer::singleShot(0, sim, &kvl_sim::unplug);
            }
        });
        const QString before = w->ui->lineEdit_phone_number_1->text();

        message_log messages;
        if (write)
            w->on_pushButton_write_settings_clicked();
        else
            w->on_pushButton_read_settings_clicked();
        w->search_device_timer->stop();

        QVERIFY(fired);
        // An honest report: one error message, never a success.
        QCOMPARE(messages.shown.size(), 1);
        const QString message = messages.shown.first();
        QVERIFY2(message.startsWith(write ? "Error: Settings were not written\nAnswers missing: "
                                          : "Error: Settings were not read\nAnswers missing: "),
                 qPrintable(message));
        QVERIFY2(!message.contains("refused"), qPrintable(message));
        QVERIFY(!w->busy);
        QVERIFY(!w->parse_modem_reply);
        QVERIFY(!w->batch_running);
        QVERIFY(w->last_answer.isEmpty());
        QVERIFY(w->window_movable);
        if (!write)
            QCOMPARE(w->ui->lineEdit_phone_number_1->text(), before);
        if (write)
            QVERIFY(w->ui->pushButton_write_settings->isChecked());

        // The next ticks notice the loss: the port is closed once.
        tick(*w);
        tick(*w);
        QVERIFY(!w->connected);
        QVERIFY(!w->logged_in);
        QVERIFY(!w->port->is_open());
        QCOMPARE(closes, 1);
        QVERIFY(w->ui->textEdit_logs->toPlainText().contains("Waiting for modem connection..."));

        // Plugged in again, it is found again.
        QVERIFY(sim->plug());
        QVERIFY(tick_until_logged_in(*w));
        QCOMPARE(w->ui->lineEdit_device_name->text(), QStringLiteral("KVL-3G"));
    }

    void noise_around_the_answers_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("between echo and answer") << 12 << 0;
        QTest::newRow("between answers") << 0 << 12;
        QTest::newRow("both") << 7 << 9;
    }

    // Noise (random bytes, NUL and bytes above 0x7F among them) costs
    // nothing: the read puts the same values into the form as a clean one,
    // and the write gets every command through.
    void noise_around_the_answers()
    {
        QFETCH(int, before);
        QFETCH(int, after);

        QVERIFY(connect_modem());
        sim->set_value("tel_nb1", "79161234567");
        sim->set_value("sms_text", "0041042F");
        sim->set_value("csd_set", "1");
        QVERIFY(w->read_settings_from_modem().ok());
        QVERIFY(w->write_settings_file(folder->path("/clean.kvl2")));
        const QString clean = section_rig::file_text(folder->path("/clean.kvl2"));
        QVERIFY(clean.contains("at$tel_nb1="));

        kvl_sim_options o = sim_modems::options();
        o.garbage_bytes = before;
        o.noise_after_answer = after;
        QVERIFY(connect_modem(o));
        sim->set_value("tel_nb1", "79161234567");
        sim->set_value("sms_text", "0041042F");
        sim->set_value("csd_set", "1");
        const batch_result read = w->read_settings_from_modem();
        QVERIFY2(read.ok(), qPrintable(read.failed_commands.join(' ')));
        QVERIFY(w->write_settings_file(folder->path("/noisy.kvl2")));
        // The same records, value for value.
        const auto got = section_rig::record_sequence(section_rig::file_text(folder->path("/noisy.kvl2")));
        const auto want = section_rig::record_sequence(clean);
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < want.size(); ++i)
            QCOMPARE(got.at(i).first + "=" + got.at(i).second, want.at(i).first + "=" + want.at(i).second);
        QCOMPARE(w->ui->lineEdit_phone_number_1->text().remove(QRegularExpression("\\D")),
                 QStringLiteral("79161234567"));

        sim->clear_transcript();
        const batch_result written = w->write_settings_to_modem();
        QVERIFY2(written.ok(), qPrintable(written.failed_commands.join(' ')));
        QVERIFY(sim->value("tel_nb1").endsWith("79161234567"));
        QCOMPARE(sim->value("sms_text"), QByteArray("0041042F"));
    }

    // A modem that takes 2.5 s over one query and one set command is read
    // and written in full, and every value lands where it belongs: the
    // whole form is the same as after a read from a modem that answers at
    // once, and the modem holds what was written.
    void slow_answers_are_waited_for()
    {
        auto set_values = [this] {
            sim->set_value("csd_ptcl", "2");
            sim->set_value("csd_intf", "1");
            sim->set_value("wdt_intv", "12");
            sim->set_value("wdt_call", "3");
            sim->set_value("tel_nb1", "79161234567");
        };
        QVERIFY(connect_modem());
        set_values();
        QVERIFY(w->read_settings_from_modem().ok());
        QVERIFY(w->write_settings_file(folder->path("/prompt.kvl2")));
        const QString prompt = section_rig::file_text(folder->path("/prompt.kvl2"));

        kvl_sim_options o = sim_modems::options();
        o.command_delays_ms.insert("csd_ptcl?", 2500);
        o.command_delays_ms.insert("wdt_intv=", 2500);
        QVERIFY(connect_modem(o));
        set_values();
        const batch_result read = w->read_settings_from_modem();
        QVERIFY2(read.ok(), qPrintable(QString("missing %1, failed %2")
                                           .arg(read.missing_answers).arg(read.failed_commands.join(' '))));
        QVERIFY(w->write_settings_file(folder->path("/slow.kvl2")));
        const auto got = section_rig::record_sequence(section_rig::file_text(folder->path("/slow.kvl2")));
        const auto want = section_rig::record_sequence(prompt);
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < want.size(); ++i)
            QCOMPARE(got.at(i).first + "=" + got.at(i).second, want.at(i).first + "=" + want.at(i).second);
        QCOMPARE(w->ui->lineEdit_wdt_interval->value(), 12);
        QCOMPARE(w->ui->comboBox_csd_protocol_type->currentIndex(), 2);

        w->ui->lineEdit_wdt_interval->setValue(36);
        w->ui->comboBox_csd_protocol_type->setCurrentIndex(1);
        sim->clear_transcript();
        const batch_result written = w->write_settings_to_modem();
        QVERIFY2(written.ok(), qPrintable(QString("missing %1, failed %2")
                                              .arg(written.missing_answers).arg(written.failed_commands.join(' '))));
        QVERIFY(received(*sim).contains("at$wdt_intv=36"));
        QCOMPARE(sim->value("wdt_intv"), QByteArray("36"));
        QCOMPARE(sim->value("csd_ptcl"), QByteArray("1"));
        QCOMPARE(sim->value("wdt_call"), QByteArray("3"));
        QCOMPARE(received(*sim).last(), QStringLiteral("at$kvl_dbg=1"));
    }
};

QTEST_MAIN(tst_batch_faults)
#include "tst_batch_faults.moc"
