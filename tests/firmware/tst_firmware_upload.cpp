// The firmware button against the simulated modem: a real image arrives
// byte for byte and is applied; a transfer that fails ends with a message
// naming the failure and is never applied; an empty or unreadable file
// sends nothing.
#include "../monitor/monitor_rig.h"

#include "xmodem.h"

#include <QSettings>
#include <QtTest>

namespace {

// Builds a test image of size bytes where byte i is (13 * i + 5) & 0xFF, so byte 0 is 5, byte 1 is
// 18 and byte 20 is 9.
QByteArray image_of(int size, const QByteArray &version = QByteArray())
{
    QByteArray image;
    for (int i = 0; i < size; ++i)
        image.append(char((i * 13 + 5) & 0xFF));
    if (!version.isEmpty())
        image.replace(200, version.size() + 10, "KVL_SOFT:" + version + '\0');
    // The last byte is a fixed letter, as in the sender test, so the end of the image is not taken
    // for padding and the receiver keeps every byte.
    image[size - 1] = 'E';
    return image;
}

QString prog_value(const monitor_rig &rig, const QString &key)
{
    // Opens the rig's prog.ini afresh on each call, so it sees what the window last wrote. A
    // missing key yields an empty string.
    return QSettings(rig.folder.path("/config/prog.ini"), QSettings::IniFormat).value(key).toString();
}

} // namespace

class tst_firmware_upload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }
    void upload_data();
    void upload();
    void nothing_sent_data();
    void nothing_sent();
};

// Each row names a simulator fault, whether the image should end up applied, and the second line
// of the error message expected when it is not.
void tst_firmware_upload::upload_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("reason");
    QTest::newRow("real image") << "" << true << "";
    // Dropped ACKs are made good by repeating the blocks, so the transfer still succeeds.
    QTest::newRow("lost ACKs") << "lost-ack" << true << "";
    // A hundred NAKs on block 2 outlast the sender's retries; the sender test shows it giving up
    // after ten tries of a block.
    QTest::newRow("NAK storm") << "nak-storm" << false << "The modem did not accept a block of the firmware";
    QTest::newRow("modem vanishes") << "vanish" << false << "The connection to the modem was lost";
    QTest::newRow("loader refuses the image") << "reject" << false << "The modem did not accept the firmware";
    QTest::newRow("loader refuses to start") << "no-loader" << false << "The modem did not get ready for the transfer";
}

void tst_firmware_upload::upload()
{
    QFETCH(QString, fault);
    QFETCH(bool, written);
    QFETCH(QString, reason);

    kvl_sim_options o = monitor_rig::options();
    // Only the option matching the row's fault is changed; the real-image row keeps the rig's
    // defaults.
    if (fault == "lost-ack")
        o.drop_ack_blocks = {1, 3};
    else if (fault == "nak-storm")
        o.nak_blocks = {{2, 100}};
    else if (fault == "vanish")
        o.vanish_at_block = 2;
    else if (fault == "reject")
        o.reject_firmware = true;
    else if (fault == "no-loader")
        o.faults.insert("frm_load", kvl_fault::error);

    monitor_rig rig;
    QVERIFY(rig.connect(o));
    const QByteArray image = image_of(4000, "2.0.0");
    // rig.chosen is what the file dialog hands back, here the image written on the next line.
    rig.chosen = rig.path("fw 2.0.0.bin");
    QVERIFY(monitor_rig::write_file(rig.chosen, image));
    MainWindow &w = *rig.w;
    tick(w);  // the button follows the connection at the next tick
    QVERIFY(w.ui->toolButton_update_firmware->isEnabled());

    w.ui->toolButton_update_firmware->click();

    // Exactly one message box, either success or error, ends each transfer.
    QCOMPARE(rig.messages.size(), 1);
    const shown_message &m = rig.messages.first();
    QCOMPARE(m.title, written ? QString("Firmware download") : QString("Error"));
    QCOMPARE(m.text, written ? QString("Firmware were successfully written")
                             : "The firmware was not written\n" + reason);
    // The load command is sent in every row, including the one where the simulator answers it with
    // an error.
    QVERIFY(rig.commands().contains("at$frm_load=u"));
    QCOMPARE(rig.commands().contains("at$frm_apply=u"), written);
    QVERIFY(rig.log_text().contains("Start updating the firmware"));
    QVERIFY(rig.log_text().contains(written ? "The firmware was successfully updated"
                                            : "Error updating the firmware"));
    // With a rejected image the transfer itself completed, so the simulator still holds every
    // byte; only the apply step is missing.
    if (written || fault == "reject")
        QCOMPARE(rig.sim->last_firmware(), image);

    // The window is free again, the port closed, and the search goes on.
    QVERIFY(w.window_movable);
    QVERIFY(!w.port->is_open());
    QVERIFY(!w.connected);
    QVERIFY(w.search_device_timer->isActive());
    QCOMPARE(w.search_device_timer->interval(), 500);
    QCOMPARE(w.ui->lineEdit_soft_version->text(), QString("-"));
    // The chosen path is stored in prog.ini whatever the outcome.
    QCOMPARE(prog_value(rig, "firmwareFilePath"), rig.chosen);

    // The vanished modem is not waited for, so the reconnection checks are skipped.
    if (fault == "vanish")
        return;
    // The modem is found again; after an applied image it runs the new one.
    QTRY_VERIFY(rig.sim->plugged());
    tick(w);
    QVERIFY(w.logged_in);
    // 1.4.7 is what the simulator is expected to report without an apply; 2.0.0 is the version
    // tagged into the image at offset 200.
    QCOMPARE(w.ui->lineEdit_soft_version->text(), written ? QString("2.0.0") : QString("1.4.7"));
}

void tst_firmware_upload::nothing_sent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // An empty file name makes the dialog return nothing, as if it were cancelled.
    QTest::newRow("dialog cancelled") << "" << "";
    QTest::newRow("empty file") << "empty.bin" << "The firmware file is empty";
    // missing.bin is never written, so reading it fails, and the message names it.
    QTest::newRow("unreadable file") << "missing.bin" << "Can't read the firmware file\nmissing.bin";
}

void tst_firmware_upload::nothing_sent()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    monitor_rig rig;
    QVERIFY(rig.connect());
    // empty.bin is written for every row, though only one row chooses it.
    QVERIFY(monitor_rig::write_file(rig.path("empty.bin"), QByteArray()));
    rig.chosen = file.isEmpty() ? QString() : rig.path(file);
    MainWindow &w = *rig.w;
    tick(w);

    w.ui->toolButton_update_firmware->click();

    QCOMPARE(rig.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(rig.messages.first().title, QString("Error"));
        QCOMPARE(rig.messages.first().text, message);
    }
    // Not even the debug switch: the modem is left as it was.
    QTest::qWait(100);
    QCOMPARE(rig.commands(), QStringList());
    QVERIFY(w.port->is_open());
    QVERIFY(w.connected);
    QVERIFY(w.window_movable);
    QVERIFY(!w.wait_overlay->isVisible());
    // For the cancelled dialog both sides are empty, which also holds if nothing was stored.
    QCOMPARE(prog_value(rig, "firmwareFilePath"), rig.chosen);
}

QTEST_MAIN(tst_firmware_upload)
#include "tst_firmware_upload.moc"
