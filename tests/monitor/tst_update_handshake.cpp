// The tool's side of the update hand-shake, with a fake updater playing the
// other side through the same files: the firmware check request, the offer,
// the verified image uploaded to the simulated modem, and images that must
// not be offered.
#include "monitor_rig.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QtTest>

namespace {

// The updater as the tool sees it: it watches config/update.ini, and on a
// firmware check request puts a newer image into temp, names it (with its
// digest) in config/versions_new.ini and flags it.
class fake_updater : public QObject
{
public:
    explicit fake_updater(const app_folder &f) : folder(f)
    {
        connect(&timer, &QTimer::timeout, this, &fake_updater::poll);
        timer.start(50);
    }

    const app_folder &folder;
    QByteArray image;
    QString version = "1.5.0";
    QString listed_name;      // the name in the list; the version when empty
    QByteArray listed_digest; // the image's digest when empty
    bool put_image = true;
    int checks = 0;

private:
    void poll()
    {
        if (folder.ini("update.ini", "check_firmware_update") != "yes")
            return;
        ++checks;
        if (put_image) {
            QFile f(folder.path("/temp/" + version + ".bin"));
            if (f.open(QIODevice::WriteOnly))
                f.write(image);
        }
        QSettings list(folder.path("/config/versions_new.ini"), QSettings::IniFormat);
        list.setValue("firmware", listed_name.isEmpty() ? version : listed_name);
        list.setValue("firmware_sha256",
                      listed_digest.isEmpty() ? QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()
                                              : listed_digest);
        list.sync();
        QSettings update(folder.path("/config/update.ini"), QSettings::IniFormat);
        update.setValue("check_firmware_update", "no");
        update.setValue("update_firmware", "yes");
        update.sync();
    }

    QTimer timer;
};

QByteArray new_image()
{
    QByteArray image(3000, '\x5A');
    image.replace(100, 15, "KVL_SOFT:1.5.0\0", 15);
    image[2999] = 'E';
    return image;
}

} // namespace

class tst_update_handshake : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void accepted_offer_uploads_the_verified_image()
    {
        monitor_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        // The version shown asks the updater for a check, and the poll
        // comes back after five seconds.
        QCOMPARE(rig.folder.ini("update.ini", "check_firmware_update"), QString("yes"));
        QCOMPARE(rig.folder.ini("versions.ini", "firmware"), QString("1.4.7"));
        QVERIFY(w.firmware_check_requested);
        QCOMPARE(w.update_poll_count, 1);
        QVERIFY(w.update_timer->isActive());
        QCOMPARE(w.update_timer->interval(), 5000);
        w.update_timer->stop();

        fake_updater updater(rig.folder);
        updater.image = new_image();
        QTRY_COMPARE(rig.folder.ini("update.ini", "update_firmware"), QString("yes"));

        QString flag_at_load;
        QObject guard;  // the rig outlives `flag_at_load`: the connection goes first
        QObject::connect(rig.sim, &kvl_sim::command_received, &guard, [&](const QByteArray &line) {
            if (line == "at$frm_load=u")
                flag_at_load = rig.folder.ini("update.ini", "update_firmware");
        });
        w.update_app_and_firmware();

        QCOMPARE(rig.messages.size(), 2);
        QCOMPARE(rig.messages.at(0).title, QString("Update firmware"));
        QCOMPARE(rig.messages.at(0).text, QString("A new version of the firmware\nwas found. Do you want to update?"));
        QCOMPARE(rig.messages.at(1).text, QString("Firmware were successfully written"));
        QCOMPARE(flag_at_load, QString("no"));
        QCOMPARE(rig.sim->last_firmware(), updater.image);
        QVERIFY(rig.commands().contains("at$frm_apply=u"));
        QVERIFY(!w.firmware_check_requested);
        QVERIFY(w.window_movable);
        QVERIFY(w.csq_timer->isActive());
        QCOMPARE(w.update_poll_count, 2);
        QCOMPARE(w.update_timer->interval(), 3332);
        // The upload leaves the search at 1000 ms here.
        QCOMPARE(w.search_device_timer->interval(), 1000);

        // The restarted modem runs the new firmware and is reported again.
        QTRY_VERIFY(rig.sim->plugged());
        tick(w);
        QCOMPARE(w.ui->lineEdit_soft_version->text(), QString("1.5.0"));
        QCOMPARE(rig.folder.ini("versions.ini", "firmware"), QString("1.5.0"));
        QVERIFY(w.firmware_check_requested);
    }

    void declined_offer_waits_for_the_next_modem()
    {
        monitor_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        w.update_timer->stop();
        fake_updater updater(rig.folder);
        updater.image = new_image();
        QTRY_COMPARE(rig.folder.ini("update.ini", "update_firmware"), QString("yes"));

        rig.answer_yes = false;
        w.update_app_and_firmware();
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY(!w.firmware_check_requested);
        QCOMPARE(rig.folder.ini("update.ini", "update_firmware"), QString("yes"));
        w.update_app_and_firmware();
        QCOMPARE(rig.messages.size(), 1);
        QTest::qWait(100);
        QCOMPARE(rig.commands(), QStringList());
    }

    void image_not_offered_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("image missing") << "missing" << "Can't read the firmware file\n1.5.0.bin";
        QTest::newRow("image changed since the check") << "tampered"
                                                        << "The firmware file does not match the version list\n1.5.0.bin";
        QTest::newRow("no digest in the list") << "no-digest"
                                               << "The firmware file does not match the version list\n1.5.0.bin";
        QTest::newRow("name leaves temp") << "path" << "The version list names no usable firmware file";
    }
    void image_not_offered()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        monitor_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        w.update_timer->stop();
        fake_updater updater(rig.folder);
        updater.image = new_image();
        updater.put_image = fault != "missing";
        if (fault == "tampered")
            updater.listed_digest = QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex();
        if (fault == "no-digest")
            updater.listed_digest = " ";
        if (fault == "path")
            updater.listed_name = "../config/1.5.0";
        QTRY_COMPARE(rig.folder.ini("update.ini", "update_firmware"), QString("yes"));

        w.update_app_and_firmware();
        QCOMPARE(rig.messages.size(), 2);
        QCOMPARE(rig.messages.at(1).title, QString("Error"));
        QCOMPARE(rig.messages.at(1).text, message);
        // Nothing went to the modem, the flag is left for the updater to
        // put right, and the signal poll runs again.
        QTest::qWait(100);
        QCOMPARE(rig.commands(), QStringList());
        QCOMPARE(rig.folder.ini("update.ini", "update_firmware"), QString("yes"));
        QVERIFY(!w.firmware_check_requested);
        QVERIFY(w.csq_timer->isActive());
        QVERIFY(w.connected);
        QVERIFY(w.window_movable);
    }

    void program_update_and_poll_series()
    {
        monitor_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        QVERIFY(w.ui->pushButton_update_app->isHidden());
        rig.folder.set_ini("update.ini", "update", "yes");
        // A firmware waiting while no modem is shown is not offered.
        rig.folder.set_ini("update.ini", "update_firmware", "yes");
        QList<int> intervals;
        for (int i = 0; i < 6; ++i) {
            w.update_app_and_firmware();
            intervals << w.update_timer->interval();
        }
        QCOMPARE(intervals, (QList<int>{3332, 5000, 5000, 5000, 20000, 20000}));
        QVERIFY(!w.ui->pushButton_update_app->isHidden());
        QVERIFY(rig.messages.isEmpty());

        // A version shown starts the series again; "-" asks for nothing.
        w.ui->lineEdit_soft_version->setText("2.0.1");
        QCOMPARE(w.update_poll_count, 1);
        QCOMPARE(w.update_timer->interval(), 5000);
        QCOMPARE(rig.folder.ini("versions.ini", "firmware"), QString("2.0.1"));
        rig.folder.set_ini("update.ini", "check_firmware_update", "no");
        w.ui->lineEdit_soft_version->setText("-");
        QVERIFY(!w.firmware_check_requested);
        QCOMPARE(rig.folder.ini("update.ini", "check_firmware_update"), QString("no"));
        QCOMPARE(rig.folder.ini("versions.ini", "firmware"), QString("2.0.1"));
    }

    // While another operation pins the window the poll waits, and a version
    // shown meanwhile does not wake it.
    void no_offer_while_pinned()
    {
        monitor_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        rig.folder.set_ini("update.ini", "update_firmware", "yes");
        w.firmware_check_requested = true;
        w.update_timer->start(1666);
        w.pin_window();
        QVERIFY(!w.update_timer->isActive());
        w.ui->lineEdit_soft_version->setText("1.4.8");
        QVERIFY(!w.update_timer->isActive());
        w.update_app_and_firmware();
        QVERIFY(rig.messages.isEmpty());
        w.unpin_window();
        QVERIFY(w.update_timer->isActive());
        QCOMPARE(w.update_timer->interval(), 3332);
    }
};

QTEST_MAIN(tst_update_handshake)
#include "tst_update_handshake.moc"
