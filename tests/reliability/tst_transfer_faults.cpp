// The firmware upload and the modem log read with the modem unplugged at
// their first command, in the middle and at the end: an error message and
// never a success, the window free again, the port closed once, and the
// modem found again once it is back.
#include "../monitor/monitor_rig.h"

#include <QSerialPort>
#include <QtTest>

namespace {

QByteArray image_of(int size)
{
    QByteArray image;
    for (int i = 0; i < size; ++i)
        image.append(char((i * 13 + 5) & 0xFF));
    return image;
}

} // namespace

class tst_transfer_faults : public QObject
{
    Q_OBJECT

    // The port's closes from now on.
    static std::shared_ptr<int> count_closes(MainWindow &w)
    {
        auto closes = std::make_shared<int>(0);
        if (auto *serial = w.port->findChild<QSerialPort *>())
            QObject::connect(serial, &QSerialPort::aboutToClose, serial, [closes] { ++*closes; });
        return closes;
    }

    // After the operation: the window is free, the loss noticed with one
    // close of the port, and the modem found again once plugged back in.
    static void check_recovery(monitor_rig &rig, int closes)
    {
        MainWindow &w = *rig.w;
        QVERIFY(w.window_movable);
        QVERIFY(!w.busy);
        QVERIFY(!w.reading_flash_logs);
        tick(w);
        tick(w);
        QVERIFY(!w.port->is_open());
        QVERIFY(!w.connected);
        QCOMPARE(closes, 1);
        QCOMPARE(w.ui->lineEdit_device_name->text(), QStringLiteral("-"));
        QVERIFY(rig.sim->plug());
        for (int i = 0; i < 4 && !w.connected; ++i)
            tick(w);
        QVERIFY(w.connected);
        QVERIFY(w.logged_in);
        QCOMPARE(w.ui->lineEdit_device_name->text(), QStringLiteral("KVL-3G"));
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void upload_unplugged_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("block");
        QTest::newRow("first command") << QByteArray("at$kvl_dbg=0") << 0;
        QTest::newRow("loader command") << QByteArray("at$frm_load=u") << 0;
        QTest::newRow("a middle block") << QByteArray() << 2;
        QTest::newRow("last block") << QByteArray() << 4;
    }

    void upload_unplugged()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, block);
        kvl_sim_options o = monitor_rig::options();
        o.vanish_at_block = block;
        monitor_rig rig;
        QVERIFY(rig.connect(o));
        MainWindow &w = *rig.w;
        tick(w);
        QVERIFY(w.ui->toolButton_update_firmware->isEnabled());
        bool fired = block > 0;
        QObject guard;  // the rig outlives `fired`: the connection goes first
        connect(rig.sim, &kvl_sim::command_received, &guard, [&](const QByteArray &line) {
            if (!fired && line == command) {
                fired = true;
                QTimer::singleShot(0, rig.sim, &kvl_sim::unplug);
            }
        });
        rig.chosen = rig.path("fw.bin");
        QVERIFY(monitor_rig::write_file(rig.chosen, image_of(4000)));  // four blocks
        const std::shared_ptr<int> closes = count_closes(w);

        w.ui->toolButton_update_firmware->click();

        QVERIFY(fired);
        QVERIFY(!rig.sim->plugged());
        QCOMPARE(rig.messages.size(), 1);
        QCOMPARE(rig.messages.first().title, QStringLiteral("Error"));
        QVERIFY2(rig.messages.first().text.startsWith("The firmware was not written\n"),
                 qPrintable(rig.messages.first().text));
        QVERIFY(!rig.commands().contains("at$frm_apply=u"));
        QVERIFY(rig.log_text().contains("Error updating the firmware"));
        check_recovery(rig, *closes);
    }

    void log_read_unplugged_data()
    {
        QTest::addColumn<int>("sent");  // log bytes sent before the modem goes (-1: none at all)
        QTest::newRow("at the command") << -1;
        QTest::newRow("in the middle") << 700;
        QTest::newRow("before the final OK") << 1000000;
    }

    void log_read_unplugged()
    {
        QFETCH(int, sent);
        kvl_sim_options o = monitor_rig::options();
        QByteArray log;
        for (int i = 0; i < 60; ++i)
            log += "[" + QByteArray::number(1000 + i) + "] EVENT " + QByteArray::number(i) + "\r\n";
        o.flash_log = log;
        o.flash_stall_after = sent < 0 ? 0 : qMin(sent, log.size());
        monitor_rig rig;
        QVERIFY(rig.connect(o));
        MainWindow &w = *rig.w;
        tick(w);
        const QString target = rig.path("modem.log");
        QVERIFY(monitor_rig::write_file(target, "the log of an earlier read\n"));
        rig.chosen = target;
        bool fired = false;
        QObject guard;  // the rig outlives `fired`: the connection goes first
        connect(rig.sim, &kvl_sim::command_received, &guard, [&](const QByteArray &line) {
            if (line == "at$flash_read") {
                fired = true;
                // Gone once the part of the log it sends has left.
                QTimer::singleShot(sent < 0 ? 0 : 300, rig.sim, &kvl_sim::unplug);
            }
        });
        const std::shared_ptr<int> closes = count_closes(w);

        w.ui->toolButton_read_logs_from_modem->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.reading_flash_logs, 20000);

        QVERIFY(fired);
        QCOMPARE(rig.messages.size(), 1);
        QCOMPARE(rig.messages.first().text,
                 QStringLiteral("Logs were not read\nThe connection to the modem was lost"));
        // A read that failed keeps the file as it was.
        QCOMPARE(monitor_rig::file_bytes(target), QByteArray("the log of an earlier read\n"));
        QVERIFY(!w.ui->toolButton_read_logs_from_modem->isChecked());
        check_recovery(rig, *closes);
    }
};

QTEST_MAIN(tst_transfer_faults)
#include "tst_transfer_faults.moc"
