// The read and write batches when the link misbehaves: the modem unplugged
// at the first, a middle and the last command, and line noise around every
// answer. Each batch runs from its button, as the user starts it.
#include "batch_result.h"
#include "modem_fixture.h"
#include "section_rig.h"
#include "serial_port.h"
#include "ui_warning_class.h"
#include "warning_class.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSerialPort>
#include <QtTest>

namespace {

// The messages the window showed, as "title: text", answered with OK (or
// "No" to the operator question, so the write goes ahead).
struct message_log
{
    QStringList shown;
    // The lines of a message wider than its text field shows.
    QStringList cut_lines;
    modal_driver driver{[this](QWidget *d) {
        auto *msg = qobject_cast<warning_class *>(d);
        if (!msg)
            return;
        if (msg->ui->stackedWidget_warning->currentIndex() == 0) {
            const QLabel *text = msg->ui->label_info_text;
            for (const QString &line : text->text().split('\n'))
                if (text->fontMetrics().horizontalAdvance(line) > text->contentsRect().width())
                    cut_lines << line;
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

    // The records of a settings file saved in the test's folder, in order.
    QList<QPair<QString, QString>> records_of(const QString &name) const
    {
        return section_rig::record_sequence(section_rig::file_text(folder->path(name)));
    }

    // A batch as its button starts it; the timers it starts again are
    // stopped, so nothing else talks to the modem afterwards.
    void press(bool write)
    {
        if (write)
            w->on_pushButton_write_settings_clicked();
        else
            w->on_pushButton_read_settings_clicked();
        w->search_device_timer->stop();
        w->csq_timer->stop();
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
        press(write);

        QVERIFY(fired);
        // An honest report: one error message, never a success.
        QCOMPARE(messages.shown.size(), 1);
        const QString message = messages.shown.first();
        QVERIFY2(message.startsWith(write ? "Error: Settings were not written\nThe modem stopped answering at\n"
                                          : "Error: Settings were not read\nThe modem stopped answering at\n"),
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
        QCOMPARE(records_of("/noisy.kvl2"), section_rig::record_sequence(clean));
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
        QCOMPARE(records_of("/slow.kvl2"), section_rig::record_sequence(prompt));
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

    void still_modem_is_named_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("trigger");
        // From the trigger on the modem is "still" (or still but for the
        // login), or answers the login with "ERROR" or "ACCESS ERROR".
        QTest::addColumn<QString>("modem");
        // A text the tool itself refuses to send, typed after the trigger.
        QTest::addColumn<QString>("unsafe_id_text");
        // The message after its first line; "#" is the count of commands
        // never sent.
        QTest::addColumn<QString>("message");
        const QString still = QStringLiteral("still");
        const QString at = QStringLiteral("The modem stopped answering at\n");
        QTest::newRow("read, tenth timed event") << false << QByteArray("at$rtc_event10?") << still << QString()
                                                 << at + "at$rtc_event10?\nCommands not sent: #";
        QTest::newRow("write, tenth timed event") << true << QByteArray("at$rtc_event10=") << still << QString()
                                                  << at + "at$rtc_event10=0,0,0,0,0,0\nCommands not sent: #";
        QTest::newRow("write, a password") << true << QByteArray("at$zelvo_pwd=") << still << QString()
                                           << at + "at$zelvo_pwd=****\nCommands not sent: #";
        // Not sent, so not answered either: the silent run goes on across it.
        QTest::newRow("write, a refused text inside the run")
            << true << QByteArray("at$zelvo_pwd=") << still << QStringLiteral("id\x01")
            << at + "at$zelvo_pwd=****\nCommands not sent: #\nCommands failed:\nat$id_text1=id\\x01";
        // still before the login: no setting went out at all
        QTest::newRow("write, first command") << true << QByteArray("at$kvl_dbg=0") << still << QString()
                                              << at + "at$kvl_dbg=0\nNo setting was sent";
        QTest::newRow("write, the login") << true << QByteArray("at$kvl_pwd=") << still << QString()
                                          << at + "at$kvl_pwd=****\nNo setting was sent";
        // an answered login ends the silent run that began before it
        QTest::newRow("write, all but the login")
            << true << QByteArray("at$kvl_dbg=0") << QStringLiteral("still but the login") << QString()
            << at + "at$rtc_event1=0,0,0,0,0,0\nCommands not sent: #";
        QTest::newRow("write, login refused") << true << QByteArray("at$kvl_pwd=") << QStringLiteral("ACCESS ERROR")
                                              << QString() << QStringLiteral("The modem refused the login");
        QTest::newRow("write, login answered ERROR") << true << QByteArray("at$kvl_pwd=") << QStringLiteral("ERROR")
                                                     << QString() << QStringLiteral("The modem refused the login");
    }

    // A modem that goes still in the middle of a batch: the message names
    // the first command it left unanswered (secrets masked) and how many
    // commands were never sent, counted against a whole batch of the same
    // form sent to a modem that answers. Only an answer refuses the login.
    void still_modem_is_named()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, trigger);
        QFETCH(QString, modem);
        QFETCH(QString, unsafe_id_text);
        QFETCH(QString, message);
        QVERIFY(connect_modem());
        w->ui->lineEdit_zelvo_protocol_password->setText("abcd");
        w->ui->comboBox_operator_sim1->setCurrentIndex(1);  // no operator question
        QStringList cut_lines;
        const auto batch = [&] {
            sim->clear_transcript();
            message_log messages;
            press(write);
            // every line of the message shows whole
            cut_lines = messages.cut_lines;
            return messages.shown;
        };
        QVERIFY(batch().value(0).contains("successfully"));
        w->ui->lineEdit_zelvo_protocol_password->setText("abcd");
        // the batch's own commands: the clock query after a read is not one
        const int whole = received(*sim).lastIndexOf("at$kvl_dbg=1") + 1;
        QVERIFY(whole > 200);
        if (!unsafe_id_text.isEmpty()) {
            w->ui->lineEdit_id_protocol->setText(unsafe_id_text);
            QCOMPARE(w->ui->lineEdit_id_protocol->text(), unsafe_id_text);
        }

        QObject still_from_trigger;
        bool triggered = false;
        connect(sim, &kvl_sim::command_received, &still_from_trigger, [&](const QByteArray &line) {
            triggered = triggered || matches(line, trigger);
            if (modem.startsWith("still")) {
                sim->options().still =
                    triggered && !(modem == "still but the login" && line.startsWith("at$kvl_pwd="));
                return;
            }
            if (!matches(line, trigger))
                return;
            if (modem == "ERROR")
                sim->options().faults.insert("kvl_pwd", kvl_fault::error);
            else
                sim->options().password = "9999";
        });
        const QStringList shown = batch();
        const QStringList sent = received(*sim);
        QVERIFY(sent.indexOf(QRegularExpression(QRegularExpression::escape(QString(trigger)) + ".*")) >= 0);
        QCOMPARE(shown.size(), 1);
        // the refused text was not sent either
        const int not_sent = whole - sent.size() - (unsafe_id_text.isEmpty() ? 0 : 1);
        QCOMPARE(shown.first(), QStringLiteral("Error: Settings were %1\n%2")
                                    .arg(write ? "not written" : "not read",
                                         QString(message).replace('#', QString::number(not_sent))));
        QVERIFY(!shown.first().contains("abcd"));
        QVERIFY(!shown.first().contains("8163"));
        QVERIFY2(cut_lines.isEmpty(), qPrintable(cut_lines.join('\n')));
        if (write)
            QVERIFY(w->ui->pushButton_write_settings->isChecked());
    }

    // Queries answered "OK" without a line tagged with their key: their
    // fields stay as they were, and the read names them among the failed
    // commands instead of reporting success.
    void untagged_answers_change_nothing_and_are_named()
    {
        QVERIFY(connect_modem());
        sim->set_value("wdt_intv", "12");
        sim->set_value("tel_nb3", "79161234567");
        QVERIFY(w->read_settings_from_modem().ok());
        QVERIFY(w->write_settings_file(folder->path("/before.kvl2")));
        const QString before = section_rig::file_text(folder->path("/before.kvl2"));

        sim->set_value("wdt_intv", "48");
        sim->set_value("tel_nb3", "79990000000");
        sim->set_value("csd_ptcl", "3");
        for (const char *key : {"wdt_intv", "tel_nb3", "csd_ptcl", "wait_callup2"})
            sim->options().faults.insert(key, kvl_fault::untagged);
        message_log messages;
        press(false);
        QCOMPARE(messages.shown, QStringList("Error: Settings were not read\nCommands failed:\nat$tel_nb3?\n"
                                             "at$csd_ptcl?\nat$wdt_intv?\nand 1 more"));
        // Every value the untagged queries stand for is as it was; the file
        // of the form is the same record for record.
        QVERIFY(w->write_settings_file(folder->path("/after.kvl2")));
        QCOMPARE(records_of("/after.kvl2"), section_rig::record_sequence(before));
        QVERIFY(w->ui->textEdit_logs->toPlainText().contains("No value in the answer to at$wdt_intv?"));
    }
};

QTEST_MAIN(tst_batch_faults)
#include "tst_batch_faults.moc"
