// The main actions with the services faked at their seams: call order,
// timers afterwards, the pinned window during a batch, success and failure
// messages, files, firmware, the help links.
#include "shell_fixture.h"

#include "help_links.h"
#include "shell_settings.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"

#include <QDesktopServices>
#include <QtTest>

#ifdef TERVAN_HAVE_MODEM_LINK
#include "serial_port.h"

// How many connections a port's readyRead has (QObject::receivers is
// protected, so it is reached through a derived class).
struct ready_read_receivers : QObject
{
    // Taking the address of the protected QObject::receivers through the derived class is allowed,
    // and the resulting member pointer can then be applied to any QObject. SIGNAL gives the
    // signature string that receivers expects.
    static int of(QObject &port)
    {
        return (port.*(&ready_read_receivers::receivers))(SIGNAL(readyRead()));
    }
};
#endif

namespace {

// What the batch saw of the window while it ran.
struct during_batch
{
    // movable, the three timer flags and wait_overlay_up start as the opposite of what batches()
    // expects, so a batch that never ran watch_batch fails those checks.
    bool movable = true;
    bool search_active = true;
    bool csq_active = true;
    bool update_poll_active = true;
    bool wait_overlay_up = false;
    double wait_opacity = 0;
    QRect wait_geometry;
    bool closed = false;
    bool moved = false;
};

// Target for QDesktopServices::setUrlHandler: Qt calls the named slot with the URL instead of
// launching a browser, and the slot records the URLs in order.
class url_catcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class test_main_actions : public QObject
{
    Q_OBJECT
    std::unique_ptr<window_in_folder> fixture;
    MainWindow *w = nullptr;

    // Called from inside a faked batch. It records the window's pinning, timers and wait screen,
    // then tries to close the window by close() and by the close button, and to move it by (40,
    // 40).
    during_batch watch_batch()
    {
        during_batch d;
        d.movable = w->window_movable;
        d.search_active = w->search_device_timer->isActive();
        d.csq_active = w->csq_timer->isActive();
        d.update_poll_active = w->update_timer->isActive();
        d.wait_overlay_up = w->wait_overlay->isVisible();
        d.wait_opacity = w->wait_overlay->windowOpacity();
        d.wait_geometry = w->wait_overlay->geometry();
        // a close and a move in the middle of the batch
        d.closed = w->close() || fixture->ends.calls > 0;
        w->ui->toolButton_close_mainwindow->click();
        d.closed = d.closed || fixture->ends.calls > 0;
        w->move(w->pos() + QPoint(40, 40));
        // Lets the pinned window's return to its saved position run before the position is
        // compared.
        QCoreApplication::processEvents();
        d.moved = w->pos() != w->saved_position;
        return d;
    }

private slots:
    // Batches expect the window back at (120, 80) afterwards, and they expect the overlay
    // rectangles to sit at the same x and 21 pixels lower.
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
        fixture.reset(new window_in_folder);
        w = &fixture->window;
        QVERIFY(fixture->show());
        w->move(120, 80);
        QTRY_COMPARE(w->pos(), QPoint(120, 80));
    }

    void cleanupTestCase() { fixture.reset(); }

    // Four outcomes, each with the plot on and off, make eight rows. A failure's cause follows its
    // headline after a newline.
    void batches_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("plot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        for (bool plot : {true, false}) {
            const QByteArray p = plot ? " plot on" : " plot off";
            QTest::newRow("read ok" + p) << false << true << plot << "Reading settings"
                                         << "Settings were successfully read";
            QTest::newRow("read failed" + p) << false << false << plot << "Error"
                                             << "Settings were not read\nThe modem refused the login";
            QTest::newRow("write ok" + p) << true << true << plot << "Writing settings"
                                          << "Settings were successfully written";
            QTest::newRow("write failed" + p) << true << false << plot << "Error"
                                              << "Settings were not written\nThe modem refused the login";
        }
    }

    void batches()
    {
        QFETCH(bool, write);
        QFETCH(bool, ok);
        QFETCH(bool, plot);
        QFETCH(QString, title);
        QFETCH(QString, text);
        services_restorer restore;
        QStringList calls;
        during_batch seen;
        // After the batch the poll must run again at this interval, so a restart at a fixed
        // default interval would fail the check.
        const int poll_interval = 3332;
        w->update_timer->start(poll_interval);
        w->ui->pushButton_enable_csq_plot->setChecked(plot);
        // Index 1 selects a profile, so a write goes straight to the batch without the operator
        // question.
        w->ui->comboBox_operator_sim1->setCurrentIndex(1);  // a profile chosen: no operator question
        // The fake batch logs its call, snapshots the window while it runs, and reports a refused
        // login on the failure rows.
        auto batch = [&](MainWindow &) {
            calls << "batch";
            seen = watch_batch();
            batch_result r;
            r.login_refused = !ok;
            return r;
        };
        (write ? services().write_batch : services().read_batch) = batch;
        (write ? services().read_batch : services().write_batch) = [&](MainWindow &) {
            calls << "wrong batch";
            return batch_result();
        };
        bool pinned_at_message = false;
        bool shadow_at_message = false;
        QRect shadow_geometry;
        // Logs whether the window was movable and the search interval at the moment finish runs.
        services().finish_settings_exchange = [&](MainWindow &mw) {
            calls << QString("finish movable=%1 search=%2").arg(mw.window_movable).arg(mw.search_device_timer->interval());
        };
        shown_message message;
        // For each message dialog the callback records the text, whether the window was still
        // pinned, and whether the shadow overlay was up at opacity 0.65 with the wait screen gone.
        // It then presses OK.
        modal_driver driver([&](QWidget *d) {
            calls << "message";
            message = read_message(d);
            pinned_at_message = !w->window_movable;
            shadow_at_message = w->overlay->isVisible() && !w->wait_overlay->isVisible()
                && qAbs(w->overlay->windowOpacity() - 0.65) < 0.005;
            shadow_geometry = w->overlay->geometry();
            answer_message(d, true);
        });
        fixture->ends.calls = 0;
        // The mark is set before the batch so that a failed write can be shown to leave it on.
        w->ui->pushButton_write_settings->setChecked(true);
        if (write)
            w->on_pushButton_write_settings_clicked();
        else
            w->on_pushButton_read_settings_clicked();

        // Order required: batch, then the message, then finish only on success. By the time finish
        // runs the window is movable again and the search runs at 500 ms.
        QStringList want{"batch", "message"};
        if (ok)
            want << "finish movable=1 search=500";
        QCOMPARE(calls, want);
        // during the batch: pinned, timers and poll stopped, the wait screen up
        QVERIFY(!seen.movable);
        QVERIFY(!seen.search_active);
        QVERIFY(!seen.csq_active);
        QVERIFY(!seen.update_poll_active);
        QVERIFY(seen.wait_overlay_up);
        QVERIFY(qAbs(seen.wait_opacity - 0.8) < 0.005);
        // Wait-screen rectangle for a window at (120, 80): x 120, y 101, 1021 by 752.
        QCOMPARE(seen.wait_geometry, QRect(120, 101, 1021, 752));
        QVERIFY(!seen.closed);
        QVERIFY(!seen.moved);
        QCOMPARE(fixture->ends.calls, 0);
        // the message over the shadow, still pinned
        QCOMPARE(message.page, 0);
        // The information page shows picture 0 for success and picture 1 for failure.
        QCOMPARE(message.picture, ok ? 0 : 1);
        QCOMPARE(message.title, title);
        QCOMPARE(message.text, text);
        QVERIFY(pinned_at_message);
        QVERIFY(shadow_at_message);
        QCOMPARE(shadow_geometry, QRect(120, 101, 1021, 752));
        // afterwards
        QVERIFY(w->window_movable);
        QVERIFY(!w->overlay->isVisible());
        QVERIFY(!w->wait_overlay->isVisible());
        QVERIFY(w->search_device_timer->isActive());
        QCOMPARE(w->search_device_timer->interval(), 500);
        // The signal-level timer is restarted, at 3000 ms, only when the plot switch is on.
        QCOMPARE(w->csq_timer->isActive(), plot);
        if (plot)
            QCOMPARE(w->csq_timer->interval(), 3000);
        QVERIFY(w->update_timer->isActive());
        QCOMPARE(w->update_timer->interval(), poll_interval);
        // a failed write leaves the mark on: the modem does not hold the form
        if (write && !ok)
            QVERIFY(w->ui->pushButton_write_settings->isChecked());
        // The move made during the batch was undone, so the window is back at its pinned spot.
        QCOMPARE(w->pos(), QPoint(120, 80));
        // Puts the operator back to no profile, as later tests expect.
        w->ui->comboBox_operator_sim1->setCurrentIndex(0);
    }

    // Each cause gets its own line: the count of missing answers, then each failed command. finish
    // is not called after a failed read.
    void failure_names_each_cause()
    {
        services_restorer restore;
        services().read_batch = [](MainWindow &) {
            batch_result r;
            r.missing_answers = 3;
            r.failed_commands = QStringList{"at$a=1", "at$b=2"};
            return r;
        };
        bool finished = false;
        services().finish_settings_exchange = [&](MainWindow &) { finished = true; };
        shown_message message;
        modal_driver driver([&](QWidget *d) {
            message = read_message(d);
            answer_message(d, true);
        });
        w->on_pushButton_read_settings_clicked();
        QCOMPARE(message.text, QString("Settings were not read\nAnswers missing: 3\nCommands failed:\nat$a=1\nat$b=2"));
        QVERIFY(!finished);  // no snapshot after a failed read
    }

    // The modem went still: where, and how much was never sent; the
    // answers it skipped before that are named too.
    void failure_names_where_the_modem_stopped()
    {
        services_restorer restore;
        // A 30-character command is shown as its first 27 characters and an ellipsis. The earlier
        // failed command is still listed after the count of commands not sent.
        services().write_batch = [](MainWindow &) {
            batch_result r;
            r.stopped_answering = true;
            r.stopped_at = "at$rtc_event10=1,2,0,0,12,30,7";
            r.commands_not_sent = 201;
            r.failed_commands = QStringList{"at$csd_ptcl=4"};
            return r;
        };
        shown_message message;
        modal_driver driver([&](QWidget *d) {
            message = read_message(d);
            answer_message(d, true);
        });
        w->ui->comboBox_operator_sim1->setCurrentIndex(1);
        w->on_pushButton_write_settings_clicked();
        QCOMPARE(message.text, QString::fromUtf8("Settings were not written\nThe modem stopped answering at\n"
                                                 "at$rtc_event10=1,2,0,0,12,3\u2026\nCommands not sent: "
                                                 "201\nCommands failed:\nat$csd_ptcl=4"));
        w->ui->comboBox_operator_sim1->setCurrentIndex(0);

        // Five unanswered commands: the first three are listed by name and the rest as "and 2
        // more".
        services().read_batch = [](MainWindow &) {
            batch_result r;
            r.missing_answers = 5;
            r.unanswered_commands = QStringList{"at$a?", "at$b?", "at$c?", "at$d?", "at$e?"};
            return r;
        };
        w->on_pushButton_read_settings_clicked();
        QCOMPARE(message.text, QString("Settings were not read\nAnswers missing: 5\nat$a?\nat$b?\nat$c?\nand 2 more"));
    }

    // With the default services restored and nothing faked, a read reports a modem that is not
    // connected, using the failure picture.
    void without_batches_nothing_is_claimed()
    {
        services_restorer restore;
        shown_message message;
        modal_driver driver([&](QWidget *d) {
            message = read_message(d);
            answer_message(d, true);
        });
        w->on_pushButton_read_settings_clicked();
        QCOMPARE(message.picture, 1);
        QCOMPARE(message.text, QString("Settings were not read\nModem is not connected"));
    }

    // Answering yes goes to operator selection instead of writing. Answering no writes anyway.
    void operator_question_before_a_write_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("mark_before");
        QTest::newRow("yes, mark on") << true << true;
        QTest::newRow("yes, mark off") << true << false;
        QTest::newRow("no, mark on") << false << true;
    }

    void operator_question_before_a_write()
    {
        QFETCH(bool, yes);
        QFETCH(bool, mark_before);
        services_restorer restore;
        int batches = 0;
        int checks = 0;
        services().write_batch = [&](MainWindow &) {
            ++batches;
            return batch_result();
        };
        services().check_settings_changed = [&](MainWindow &) { ++checks; };
        services().finish_settings_exchange = [](MainWindow &) {};
        QList<shown_message> messages;
        modal_driver driver([&](QWidget *d) {
            messages << read_message(d);
            answer_message(d, yes);
        });
        // The checks that follow confirm that both operator combos are at index 0 (no profile), so
        // the question comes up.
        w->ui->pushButton_main_device->click();
        QCOMPARE(w->ui->comboBox_operator_sim1->currentIndex(), 0);
        QCOMPARE(w->ui->comboBox_operator_sim2->currentIndex(), 0);
        w->ui->pushButton_write_settings->setEnabled(true);
        w->ui->pushButton_write_settings->setChecked(mark_before);
        w->ui->pushButton_write_settings->click();
        QVERIFY(!messages.isEmpty());
        // Page 2 is the second yes/no page of the message dialog.
        QCOMPARE(messages[0].page, 2);
        QCOMPARE(messages[0].title, QString("Warning"));
        QCOMPARE(messages[0].text, QString("The operator profile is not configured.\nGo to operator selection?"));
        if (yes) {
            QCOMPARE(batches, 0);
            QCOMPARE(messages.size(), 1);
            // the SIM page instead of a write; the mark as change tracking says
            QCOMPARE(w->ui->stackedWidget_main->currentIndex(), 1);
            QCOMPARE(w->ui->stackedWidget_settings->currentIndex(), 0);
            // One change check runs, and the mark ends up where it started, so no write was
            // counted as done.
            QCOMPARE(checks, 1);
            QCOMPARE(w->ui->pushButton_write_settings->isChecked(), mark_before);
            QVERIFY(w->window_movable);
        } else {
            // Answering no lets the write run once, and its success message follows the question.
            QCOMPARE(batches, 1);
            QCOMPARE(messages.size(), 2);
            QCOMPARE(messages[1].text, QString("Settings were successfully written"));
        }
        QVERIFY(!w->overlay->isVisible());
        // Disables the write button again, since this test enabled it.
        w->ui->pushButton_write_settings->setEnabled(false);
    }

    // Only a successful open runs the change check. A failed save or open shows an error naming
    // only the file, not its folder.
    void files_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("plot");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<int>("checks");
        for (bool plot : {true, false}) {
            const QByteArray p = plot ? " plot on" : " plot off";
            QTest::newRow("save done" + p) << false << int(file_status::done) << plot << "" << 0;
            QTest::newRow("save cancelled" + p) << false << int(file_status::cancelled) << plot << "" << 0;
            QTest::newRow("save failed" + p) << false << int(file_status::failed) << plot
                                              << "Can't write the file\nsettings.kvl2" << 0;
            QTest::newRow("open done" + p) << true << int(file_status::done) << plot << "" << 1;
            QTest::newRow("open cancelled" + p) << true << int(file_status::cancelled) << plot << "" << 0;
            QTest::newRow("open failed" + p) << true << int(file_status::failed) << plot
                                              << "Can't read the file\nsettings.kvl2" << 0;
        }
    }

    void files()
    {
        QFETCH(bool, open);
        QFETCH(int, status);
        QFETCH(bool, plot);
        QFETCH(QString, message);
        QFETCH(int, checks);
        services_restorer restore;
        w->ui->pushButton_enable_csq_plot->setChecked(plot);
        // Timers start at intervals other than the ones the action restores, so any reset shows in
        // the checks.
        w->csq_timer->start(5000);
        w->search_device_timer->start(1000);
        bool csq_stopped = false;
        // The fake records whether the signal-level timer was already stopped when the file
        // service ran.
        auto service = [&](MainWindow &) {
            csq_stopped = !w->csq_timer->isActive();
            file_result r;
            r.status = file_status(status);
            r.path = fixture->dir.path() + "/settings.kvl2";
            return r;
        };
        (open ? services().open_settings_file : services().save_settings_file) = service;
        int change_checks = 0;
        services().check_settings_changed = [&](MainWindow &) { ++change_checks; };
        shown_message shown;
        modal_driver driver([&](QWidget *d) {
            shown = read_message(d);
            answer_message(d, true);
        });
        if (open)
            w->ui->pushButton_open_settings->click();
        else
            w->ui->pushButton_save_settings->click();
        QVERIFY(csq_stopped);
        // driver.seen counts the dialogs that came up; no message means none at all.
        QCOMPARE(driver.seen, message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(shown.title, QString("Error"));
            QCOMPARE(shown.text, message);
        }
        QCOMPARE(change_checks, checks);
        // Whatever the status, the signal-level timer ends as the plot switch says, at 3000 ms
        // when on.
        QCOMPARE(w->csq_timer->isActive(), plot);
        if (plot)
            QCOMPARE(w->csq_timer->interval(), 3000);
        // the search and the pinning are not touched
        QCOMPARE(w->search_device_timer->interval(), 1000);
        QVERIFY(w->window_movable);
    }

    // With no modem connected, the button neither calls the upload nor stops or restarts any of
    // the three timers.
    void firmware_without_modem_touches_nothing()
    {
        services_restorer restore;
        int uploads = 0;
        services().upload_firmware = [&](MainWindow &) {
            ++uploads;
            return file_result();
        };
        w->connected = false;
        w->csq_timer->start(5000);
        w->search_device_timer->start(1000);
        w->update_timer->start(1666);
        w->on_toolButton_update_firmware_clicked();
        QCOMPARE(uploads, 0);
        QCOMPARE(w->csq_timer->interval(), 5000);
        QCOMPARE(w->search_device_timer->interval(), 1000);
        QCOMPARE(w->update_timer->interval(), 1666);
        QVERIFY(w->csq_timer->isActive() && w->search_device_timer->isActive() && w->update_timer->isActive());
    }

    void firmware_upload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("plot");
        QTest::addColumn<QString>("message");
        QTest::newRow("uploaded, plot on") << int(file_status::done) << true << "";
        QTest::newRow("uploaded, plot off") << int(file_status::done) << false << "";
        QTest::newRow("cancelled") << int(file_status::cancelled) << true << "";
        QTest::newRow("unreadable file") << int(file_status::failed) << false
                                         << "Can't read the firmware file\nfw_2.0.7.bin";
    }

    // Whatever the upload reports, the window afterwards is movable, the search runs at 500 ms,
    // and the poll runs again at its earlier 5000 ms.
    void firmware_upload()
    {
        QFETCH(int, status);
        QFETCH(bool, plot);
        QFETCH(QString, message);
        services_restorer restore;
        w->connected = true;
        w->ui->pushButton_enable_csq_plot->setChecked(plot);
        w->update_timer->start(5000);
        bool poll_quiet = false;
        services().upload_firmware = [&](MainWindow &mw) {
            // The poll must already be stopped when the upload starts.
            poll_quiet = !mw.update_timer->isActive();
            // the upload pins the window, stops both timers and ends with
            // the search at 1000 ms
            mw.window_movable = false;
            mw.csq_timer->stop();
            mw.search_device_timer->start(1000);
            file_result r;
            r.status = file_status(status);
            // Any error message names only the file, not its folder.
            r.path = "/media/usb/fw_2.0.7.bin";
            return r;
        };
        shown_message shown;
        modal_driver driver([&](QWidget *d) {
            shown = read_message(d);
            answer_message(d, true);
        });
        w->ui->toolButton_update_firmware->setEnabled(true);
        w->ui->toolButton_update_firmware->click();
        QVERIFY(poll_quiet);
        QCOMPARE(driver.seen, message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(shown.text, message);
        QCOMPARE(w->search_device_timer->interval(), 500);
        QVERIFY(w->search_device_timer->isActive());
        QCOMPARE(w->csq_timer->isActive(), plot);
        if (plot)
            QCOMPARE(w->csq_timer->interval(), 3000);
        QVERIFY(w->window_movable);
        QVERIFY(w->update_timer->isActive());
        QCOMPARE(w->update_timer->interval(), 5000);
        w->connected = false;
    }

#ifdef TERVAN_HAVE_MODEM_LINK
    // readyRead is connected twice by hand. Pressing the firmware button while disconnected brings
    // this down to one connection. A read runs with none and leaves one afterwards,
    // connect_port_signals does not add a second, and detach_live_log removes it.
    void live_log_connected_exactly_once()
    {
        services_restorer restore;
        serial_port port;
        // The window's own port is put back at the end, because this port lives only on this
        // test's stack.
        serial_port *const old = w->port;
        w->port = &port;
        // connected twice before, in both styles
        QObject::connect(&port, &serial_port::readyRead, w, &MainWindow::read_port_data);
        // A string-based connection counts as a second receiver next to the functor one.
        QObject::connect(&port, SIGNAL(readyRead()), w, SLOT(read_port_data()));
        QCOMPARE(ready_read_receivers::of(port), 2);
        int during_batch = -1;
        services().read_batch = [&](MainWindow &) {
            during_batch = ready_read_receivers::of(port);
            return batch_result();
        };
        modal_driver driver([](QWidget *d) { answer_message(d, true); });
        w->connected = false;
        w->on_toolButton_update_firmware_clicked();
        QCOMPARE(ready_read_receivers::of(port), 1);
        w->on_pushButton_read_settings_clicked();
        QCOMPARE(during_batch, 0);
        QCOMPARE(ready_read_receivers::of(port), 1);
        w->connect_port_signals();
        QCOMPARE(ready_read_receivers::of(port), 1);
        w->detach_live_log();
        QCOMPARE(ready_read_receivers::of(port), 0);
        w->port = old;
    }
#endif

    // Each click toggles whether the password field is enabled and runs one change check.
    void service_mode_password_switch()
    {
        services_restorer restore;
        int checks = 0;
        services().check_settings_changed = [&](MainWindow &) { ++checks; };
        QPushButton *sw = w->ui->pushButton_change_service_mode_password;
        const bool before = sw->isChecked();
        sw->click();
        QCOMPARE(w->ui->lineEdit_service_mode_password->isEnabled(), !before);
        sw->click();
        QCOMPARE(w->ui->lineEdit_service_mode_password->isEnabled(), before);
        QCOMPARE(checks, 2);
    }

    void help_links_open_their_addresses()
    {
        url_catcher catcher;
        // Only https URLs go to the catcher, instead of opening in a browser.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        w->ui->pushButton_ask_question->click();
        w->ui->pushButton_knowledge_base->click();
        w->ui->pushButton_download_center->click();
        w->ui->pushButton_user_guide->click();
        QDesktopServices::unsetUrlHandler("https");
        // The four help buttons open their four addresses, in the order they were clicked.
        QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(ask_question_url), QUrl(knowledge_base_url),
                                            QUrl(download_center_url), QUrl(user_guide_url)}));
    }

    // Only an https address that has a host is opened.
    void only_https_is_opened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://tervan.example/support/" << true;
        QTest::newRow("http") << "http://tervan.example/support/" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("program") << "/usr/bin/xterm" << false;
        QTest::newRow("no host") << "https:///x" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }

    void only_https_is_opened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        url_catcher catcher;
        // Handlers for these schemes are installed too, so a link opened by mistake is caught and
        // counted instead of being launched.
        for (const char *scheme : {"https", "http", "file", "javascript"})
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        QCOMPARE(open_help_link(address), opened);
        for (const char *scheme : {"https", "http", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
        // An address that is accepted is handed on exactly once.
        QCOMPARE(catcher.urls.size(), opened ? 1 : 0);
    }
};

QTEST_MAIN(test_main_actions)
#include "test_main_actions.moc"
