// Start-up and shut-down of the window in a temporary application folder:
// the hand-shake and program INI files, timers, window flags, the updater.
#include "ui_mainwindow.h"
#include "window_fixture.h"

#include <QTimer>
#include <QtTest>

// Each test builds a MainWindow inside a fresh app_folder and checks what the constructor and
// close() leave in the INI files and on the window. ends.calls is reset before a close and read
// afterwards.
class test_startup : public QObject
{
    Q_OBJECT
    process_end_counter ends;

private slots:
    void initTestCase()
    {
        // Registers the images resource once, before any window is built.
        Q_INIT_RESOURCE(images);
    }

    void handshake_reset_and_saved_at_close()
    {
        // Every key is primed with yes and firmware_path with a path, so the checks below can tell
        // that the constructor reset them.
        app_folder app;
        // leftovers of an earlier run must not survive
        for (const char *key : {"allowed", "update", "check_firmware_update", "update_firmware",
                                "allowed_update_firmware"})
            app.set_ini("update.ini", key, "yes");
        app.set_ini("update.ini", "running", "no");
        app.set_ini("update.ini", "firmware_path", "/somewhere/fw.bin");
        {
            MainWindow w;
            // While the window is alive, running reads yes. It drops back to no only after the
            // window is destroyed at the end of this block.
            QCOMPARE(app.ini("update.ini", "running"), QString("yes"));
            for (const char *key : {"allowed", "update", "check_firmware_update", "update_firmware",
                                    "allowed_update_firmware"})
                QCOMPARE(app.ini("update.ini", key), QString("no"));
            QCOMPARE(app.ini("update.ini", "firmware_path"), QString());
            ends.calls = 0;
            w.close();
            // Closing must count exactly one call, with last_code 0.
            QCOMPARE(ends.calls, 1);
            QCOMPARE(ends.last_code, 0);
        }
        QCOMPARE(app.ini("update.ini", "running"), QString("no"));
        // With no stored preferences, the defaults ru and true are written by the time the window
        // is gone.
        QCOMPARE(app.ini("prog.ini", "language"), QString("ru"));
        QCOMPARE(app.ini("prog.ini", "hints"), QString("true"));
    }

    void stored_preferences_data()
    {
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QVariant>("hints");
        QTest::addColumn<QString>("want_language");
        QTest::addColumn<bool>("want_hints");
        // An invalid QVariant means the key is left out of prog.ini entirely. Only lower-case en
        // selects English, and any other language falls back to ru. Hints accept only the text
        // true or false; anything else reads as missing and becomes true.
        QTest::newRow("first start") << QVariant() << QVariant() << "ru" << true;
        QTest::newRow("english, hints off") << QVariant("en") << QVariant("false") << "en" << false;
        QTest::newRow("upper-case EN is not english") << QVariant("EN") << QVariant("true") << "ru" << true;
        QTest::newRow("de") << QVariant("de") << QVariant() << "ru" << true;
        QTest::newRow("hints yes counts as missing") << QVariant("ru") << QVariant("yes") << "ru" << true;
        QTest::newRow("hints 0 counts as missing") << QVariant("ru") << QVariant("0") << "ru" << true;
    }

    void stored_preferences()
    {
        QFETCH(QVariant, language);
        QFETCH(QVariant, hints);
        QFETCH(QString, want_language);
        QFETCH(bool, want_hints);
        app_folder app;
        if (language.isValid())
            app.set_ini("prog.ini", "language", language);
        if (hints.isValid())
            app.set_ini("prog.ini", "hints", hints);
        MainWindow w;
        QCOMPARE(w.language, want_language);
        QCOMPARE(w.ui->pushButton_switch_hint->isChecked(), want_hints);
        w.close();
        // After close the normalised values are written back, so a bad stored value such as EN or
        // yes is replaced by the default.
        QCOMPARE(app.ini("prog.ini", "language"), want_language);
        QCOMPARE(app.ini("prog.ini", "hints"), QString(want_hints ? "true" : "false"));
    }

    void versions_reported()
    {
        app_folder app;
        app.touch("tervan_en_110140.qm");
        app.touch("tervan_ru_110150.qm");
        app.set_ini("versions.ini", "firmware", "2.0.7");
        MainWindow w;
        // tervan is the program's own version, 110130, whatever catalogues are present. The
        // catalogue entries take the six-digit suffixes of the touched files, and firmware is left
        // as it was found.
        QCOMPARE(app.ini("versions.ini", "tervan").toInt(), 110130);
        QCOMPARE(app.ini("versions.ini", "tervan_en").toInt(), 110140);
        QCOMPARE(app.ini("versions.ini", "tervan_ru").toInt(), 110150);
        QCOMPARE(app.ini("versions.ini", "firmware"), QString("2.0.7"));
        QCOMPARE(w.en_translation_file, QString("tervan_en_110140.qm"));
        QCOMPARE(w.program_version, 110130);
        w.close();
    }

    void window_and_timers()
    {
        app_folder app;
        MainWindow w;
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        // Equal minimum and maximum sizes fix the window at 1021 by 773.
        QCOMPARE(w.minimumSize(), QSize(1021, 773));
        QCOMPARE(w.maximumSize(), QSize(1021, 773));
        QCOMPARE(w.csq_timer->interval(), 5000);
        QCOMPARE(w.update_time_timer->interval(), 60000);
        QCOMPARE(w.update_timer->interval(), 1666);
        QCOMPARE(w.search_device_timer->interval(), 1000);
        // The four periodic timers must be running and repeating, while interval_timer stays
        // stopped after construction.
        for (QTimer *t : {w.csq_timer, w.update_time_timer, w.update_timer, w.search_device_timer})
            QVERIFY(t->isActive() && !t->isSingleShot());
        QVERIFY(!w.interval_timer->isActive());
        QCOMPARE(w.ui->stackedWidget_settings->count(), 14);
        w.close();
    }

#ifdef Q_OS_UNIX
    // Puts a shell script named updater in a folder whose path contains a blank and points
    // TERVAN_APP_DIR at that folder. Each run of the script appends one line, so exactly one line
    // proves a single start.
    void fake_updater_started_once()
    {
        app_folder app;
        // a folder with a blank in its name still starts the right program
        QDir(app.dir.path()).mkdir("with blank");
        const QString folder = app.dir.path() + "/with blank";
        QDir(folder).mkdir("config");
        qputenv("TERVAN_APP_DIR", folder.toLocal8Bit());
        QFile script(folder + "/updater");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho run >> \"$(dirname \"$0\")/updater_runs\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MainWindow w;
        // Up to ten seconds are allowed for the first run. The extra 300 ms afterwards gives any
        // second start time to append another line before the file is read.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "/updater_runs"), 10000);
        QTest::qWait(300);
        QFile runs(folder + "/updater_runs");
        QVERIFY(runs.open(QIODevice::ReadOnly));
        QCOMPARE(runs.readAll(), QByteArray("run\n"));
        w.close();
    }
#endif

    // With no updater in the folder, both timers keep running and no call is counted within 50 ms.
    void missing_updater_leaves_tool_running()
    {
        app_folder app;
        MainWindow w;
        QVERIFY(w.search_device_timer->isActive());
        QVERIFY(w.update_timer->isActive());
        ends.calls = 0;
        QTest::qWait(50);
        QCOMPARE(ends.calls, 0);
        w.close();
    }
};

QTEST_MAIN(test_startup)
#include "test_startup.moc"
