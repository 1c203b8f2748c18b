// Recording the live log to a file, and reading the modem's log memory into
// a file against the simulated modem: raw bytes, an "OK" inside the log, a
// signal poll answered during the read, a stalled, vanished or non-echoing
// modem, a refused read.
#include "monitor_rig.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

namespace {

QString prog_value(const monitor_rig &rig, const QString &key)
{
    return QSettings(rig.folder.path("/config/prog.ini"), QSettings::IniFormat).value(key).toString();
}

const QRegularExpression bare_name("^\\d{14}\\.log$");

// A log with CR LF lines, an "OK" line of its own that ends a chunk, an
// "ERROR" line and bytes that are no UTF-8.
QByteArray awkward_log()
{
    QByteArray log;
    log += "[0001000] POWER ON\r\n";
    log += "[0001037] AT answered!\r\nOK\r\n";  // 48 bytes so far: one chunk
    log += "[0001074] \xC0\xFF\x01 raw\r\n";
    log += "ERROR\r\n";
    log += "[0001111] done\r\n";
    return log;
}

} // namespace

class tst_log_recording : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void recording_appends_to_the_file()
    {
        monitor_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        rig.chosen = rig.path("live.log");
        QVERIFY(monitor_rig::write_file(rig.chosen, "old line\n"));

        w.ui->toolButton_start_logging_to_file->click();
        QVERIFY(w.ui->toolButton_start_logging_to_file->isChecked());
        QVERIFY(w.log_to_file);
        QCOMPARE(prog_value(rig, "fileLogsPath"), rig.chosen);
        QVERIFY(rig.proposed.first().contains(bare_name));
        w.append_log("first\nsecond");

        w.ui->toolButton_start_logging_to_file->click();
        QVERIFY(!w.log_to_file);
        QVERIFY(!w.log_file);
        w.append_log("not recorded");
        const QStringList lines = QString::fromUtf8(monitor_rig::file_bytes(rig.chosen)).split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QString("old line"));
        QCOMPARE(lines.at(1), QString("Start logging"));
        QVERIFY(lines.at(2).endsWith("> first"));
        QVERIFY(lines.at(3).endsWith("> second"));
        QCOMPARE(lines.at(4), QString());

        // The next choice proposes the remembered folder.
        rig.chosen.clear();
        w.ui->toolButton_start_logging_to_file->click();
        const QString proposed = rig.proposed.last();
        QCOMPARE(QFileInfo(proposed).path(), rig.folder.dir.path());
        QVERIFY(QFileInfo(proposed).fileName().contains(bare_name));
    }

    void recording_cancelled_or_refused_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "" << "";
        QTest::newRow("folder missing") << "no/such/folder/x.log" << "Can't write the file\nx.log";
    }
    void recording_cancelled_or_refused()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        monitor_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        rig.chosen = chosen.isEmpty() ? QString() : rig.path(chosen);
        w.ui->toolButton_start_logging_to_file->click();
        QVERIFY(!w.ui->toolButton_start_logging_to_file->isChecked());
        QVERIFY(!w.log_to_file);
        QCOMPARE(rig.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(rig.messages.first().text, message);
        if (chosen.isEmpty())
            QVERIFY(prog_value(rig, "fileLogsPath").isEmpty());
    }

    // The modem's log arrives in the file as sent, across an "OK" line of
    // the log at a chunk's end; the old file is replaced; the live log sees
    // none of it.
    void modem_log_read()
    {
        kvl_sim_options o = monitor_rig::options();
        o.flash_log = awkward_log();
        o.flash_chunk = 48;  // the log's "OK" line ends the first chunk
        o.flash_gap_ms = 30;
        monitor_rig rig;
        QVERIFY(rig.connect(o));
        MainWindow &w = *rig.w;
        tick(w);  // the read button follows the connection at the next tick
        w.update_timer->start(5000);
        rig.chosen = rig.path("modem.log");
        QVERIFY(monitor_rig::write_file(rig.chosen, QByteArray(5000, 'x')));
        const int lines_before = rig.log_lines().size();
        bool pinned_meanwhile = false;
        rig.on_message = [&](const shown_message &) { pinned_meanwhile = !w.window_movable; };

        w.ui->toolButton_read_logs_from_modem->click();
        QVERIFY(w.reading_flash_logs);
        QVERIFY(!w.window_movable);
        QVERIFY(!w.update_timer->isActive());
        QVERIFY(w.wait_overlay->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(rig.messages.size(), 1, 10000);

        QCOMPARE(rig.messages.first().title, QString("Reading logs"));
        QCOMPARE(rig.messages.first().text, QString("Logs were successfully read"));
        QVERIFY(pinned_meanwhile);
        QCOMPARE(monitor_rig::file_bytes(rig.chosen), "at$flash_read\r\r\n" + o.flash_log + "\r\nOK\r\n");
        QCOMPARE(prog_value(rig, "fileFlashLogsPath"), rig.chosen);

        // Only a bare time stamp in the log view for the whole read.
        const QStringList added = rig.log_lines().mid(lines_before);
        QVERIFY(!added.isEmpty());
        QCOMPARE(added.first(), QString(" "));
        QVERIFY(!rig.log_text().contains("POWER ON"));
        QVERIFY(!w.reading_flash_logs);
        QVERIFY(w.window_movable);
        QVERIFY(!w.ui->toolButton_read_logs_from_modem->isChecked());
        QVERIFY(!w.wait_overlay->isVisible());
        QCOMPARE(w.search_device_timer->interval(), 500);
        QVERIFY(w.search_device_timer->isActive());
        QVERIFY(w.csq_timer->isActive());
        QVERIFY(w.update_timer->isActive());
        // The signal query at the end, answered into the live log again.
        QTRY_VERIFY(rig.commands().contains("at$kvl_csq?"));
        QTRY_VERIFY(rig.log_text().contains("^KVL_CSQ:"));
    }

    // A signal poll still unanswered when the read starts: its echo and its
    // late answer go to the live log and the signal monitor, and the file
    // begins with the echo of the read command, even one that comes in
    // pieces, and holds the whole log.
    void modem_log_read_after_a_late_poll_data()
    {
        QTest::addColumn<int>("echo_piece");
        QTest::newRow("echo whole") << 0;
        QTest::newRow("echo in pieces") << 4;
    }
    void modem_log_read_after_a_late_poll()
    {
        QFETCH(int, echo_piece);
        kvl_sim_options o = monitor_rig::options();
        o.flash_log = awkward_log();
        o.flash_chunk = 48;
        o.flash_gap_ms = 30;
        o.csq = 15;
        o.command_delays_ms.insert("kvl_csq?", 300);
        o.echo_chunk = echo_piece;
        o.chunk_gap_ms = 20;
        monitor_rig rig;
        QVERIFY(rig.connect(o));
        MainWindow &w = *rig.w;
        tick(w);  // the read button follows the connection at the next tick
        rig.chosen = rig.path("modem.log");
        const int lines_before = rig.log_lines().size();
        QStringList live_meanwhile;
        QString level_meanwhile;
        bool polling_meanwhile = true;
        QStringList sent_meanwhile;
        rig.on_message = [&](const shown_message &) {
            live_meanwhile = rig.log_lines().mid(lines_before);
            level_meanwhile = w.ui->label_current_csq->text();
            polling_meanwhile = w.csq_timer->isActive();
            sent_meanwhile = rig.commands();
        };

        w.get_csq();  // the signal timer's poll
        w.ui->toolButton_read_logs_from_modem->click();
        QTRY_COMPARE_WITH_TIMEOUT(rig.messages.size(), 1, 10000);

        QCOMPARE(rig.messages.first().text, QString("Logs were successfully read"));
        QCOMPARE(sent_meanwhile, QStringList({"at$kvl_csq?", "at$flash_read"}));
        QCOMPARE(monitor_rig::file_bytes(rig.chosen), "at$flash_read\r\r\n" + o.flash_log + "\r\nOK\r\n");
        // The poll's lines as the live log shows them, and its report read.
        QCOMPARE(live_meanwhile, QStringList({"at$kvl_csq?", "", "", "^KVL_CSQ:15", "", "", "", "OK", ""}));
        QCOMPARE(level_meanwhile, QString("48%"));
        QVERIFY(!polling_meanwhile);
        QCOMPARE(rig.log_lines().mid(lines_before + live_meanwhile.size()).first(), QString(" "));
        QVERIFY(!rig.log_text().contains("POWER ON"));
        QVERIFY(w.csq_timer->isActive());
    }

    void modem_log_read_fails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("stalled modem") << "stall" << "The modem stopped sending its logs";
        QTest::newRow("modem vanishes") << "vanish" << "The connection to the modem was lost";
        QTest::newRow("modem refuses") << "error" << "The modem refused to read its logs";
        QTest::newRow("modem never echoes") << "no_echo" << "The modem did not answer the read command";
    }
    void modem_log_read_fails()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        kvl_sim_options o = monitor_rig::options();
        o.flash_chunk = 64;
        o.flash_gap_ms = 30;
        if (fault == "stall")
            o.flash_stall_after = 200;
        if (fault == "error")
            o.faults.insert("flash_read", kvl_fault::error);
        if (fault == "no_echo")
            o.faults.insert("flash_read", kvl_fault::no_echo);
        monitor_rig rig;
        QVERIFY(rig.connect(o));
        MainWindow &w = *rig.w;
        tick(w);  // the read button follows the connection at the next tick
        w.flash_log_idle_ms = 1500;
        rig.chosen = rig.path("modem.log");
        QVERIFY(monitor_rig::write_file(rig.chosen, "the old log\r\n"));
        if (fault == "vanish")
            QObject::connect(rig.sim, &kvl_sim::command_received, rig.sim, [&](const QByteArray &line) {
                if (line == "at$flash_read")
                    QTimer::singleShot(100, rig.sim, &kvl_sim::unplug);
            });

        w.ui->toolButton_read_logs_from_modem->click();
        QTRY_COMPARE_WITH_TIMEOUT(rig.messages.size(), 1, 10000);
        QCOMPARE(rig.messages.first().title, QString("Error"));
        QCOMPARE(rig.messages.first().text, "Logs were not read\n" + reason);
        // The old file is kept as it was.
        QCOMPARE(monitor_rig::file_bytes(rig.chosen), QByteArray("the old log\r\n"));
        QVERIFY(!w.reading_flash_logs);
        QVERIFY(w.window_movable);
        QVERIFY(!w.ui->toolButton_read_logs_from_modem->isChecked());
        QVERIFY(w.search_device_timer->isActive());
        if (fault == "vanish") {
            tick(*rig.w);
            QVERIFY(!w.connected);
            QVERIFY(rig.log_text().contains("Waiting for modem connection..."));
        } else {
            // Without the echo nothing tells the log from other output: what
            // came is modem output, in the live log.
            if (fault == "no_echo")
                QVERIFY(rig.log_text().contains("[0001000] POWER ON"));
            // The live log works again.
            rig.sim->send_unsolicited("\r\nDBG: after\r\n");
            QTRY_VERIFY(rig.log_text().contains("DBG: after"));
        }
    }

    void modem_log_read_cancelled()
    {
        monitor_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        tick(w);
        QVERIFY(w.ui->toolButton_read_logs_from_modem->isEnabled());
        rig.chosen.clear();
        w.ui->toolButton_read_logs_from_modem->click();
        QVERIFY(!w.ui->toolButton_read_logs_from_modem->isChecked());
        QVERIFY(w.window_movable);
        QVERIFY(rig.proposed.first().contains(bare_name));
        QTest::qWait(100);
        QCOMPARE(rig.commands(), QStringList());
        QVERIFY(rig.messages.isEmpty());
    }
};

QTEST_MAIN(tst_log_recording)
#include "tst_log_recording.moc"
