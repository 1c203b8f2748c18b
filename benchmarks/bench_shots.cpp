// The started window as PNG files: every page, the events page with twenty
// rows, every dialog as the user opens it and every opened list.
#include "bench_shots.h"

#include "app_folder.h"
#include "mainwindow.h"
#include "schedule.h"
#include "service_mode_access.h"
#include "warning_class.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>
#include <functional>

namespace bench {

namespace {

void settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

void wait_ms(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool wait_exposed(QWidget &w)
{
    QElapsedTimer t;
    t.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && t.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return w.windowHandle() && w.windowHandle()->isExposed();
}

bool save(QWidget *w, const QString &folder, const QString &name)
{
    return w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// One modal dialog the user meets: its picture, and how the user leaves it.
struct modal_step
{
    QString name;
    std::function<void(QWidget *)> leave;
};

void close_it(QWidget *d) { d->close(); }

void press(QWidget *d, const char *button)
{
    if (auto *b = d->findChild<QAbstractButton *>(QLatin1String(button)))
        b->click();
    else
        d->close();
}

// Runs `open`, which shows the dialogs of `steps` one after the other, each
// modal; each is saved once its own event loop runs, then left as its step
// says. False when a dialog never came, another came instead, or a picture
// was not saved.
bool shoot_modals(const QString &folder, const std::function<void()> &open, QList<modal_step> steps)
{
    bool ok = true;
    int shot = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d || !d->isVisible())
            return;
        if (steps.isEmpty()) {
            // One more than expected: closed, so the run goes on.
            ok = false;
            d->close();
            return;
        }
        settle();
        const modal_step step = steps.takeFirst();
        ok = save(d, folder, step.name) && ok;
        ++shot;
        step.leave(d);
    });
    poll.start();
    const int wanted = steps.size();
    open();
    poll.stop();
    settle();
    return ok && shot == wanted;
}

} // namespace

bool save_page_shots(const QString &folder)
{
    QDir().mkpath(folder);
    // The Default button's file, as installed with the tool.
    QFile::copy(QStringLiteral(TERVAN_BUILD_APP_DIR "/config/default_settings.kvl2"),
                app_path(QStringLiteral("/config/default_settings.kvl2")));
    MainWindow w;
    w.show();
    if (!wait_exposed(w))
        return false;
    Ui_MainWindow *ui = w.ui;
    QStackedWidget *settings = ui->stackedWidget_settings;
    bool ok = true;
    const auto shoot = [&](const QString &name) {
        settle();
        ok = save(&w, folder, name) && ok;
    };
    // Each page reached through its menu button, as the user reaches it
    // (the menu then marks it, and the events page shows its add button);
    // the two pages without a button directly.
    const auto through = [&](QAbstractButton *button) {
        button->click();
        wait_ms(450);  // the slide and the sub-menu's fold
    };
    through(ui->pushButton_main_device);
    shoot(QStringLiteral("main_0"));
    through(ui->pushButton_main_settings);
    const QList<QAbstractButton *> settings_buttons{
        ui->pushButton_settings_sim, nullptr, ui->pushButton_settings_server_settings,
        ui->pushButton_settings_connect_control, ui->pushButton_settings_id_settings, ui->pushButton_settings_gpio,
        ui->pushButton_settings_events, ui->pushButton_settings_com, ui->pushButton_settings_phone_no,
        ui->pushButton_settings_csd, ui->pushButton_settings_sms, ui->pushButton_settings_wait_mode, nullptr,
        ui->pushButton_settings_wdt};
    for (int sub = 0; sub < settings->count(); ++sub) {
        if (QAbstractButton *b = settings_buttons.value(sub))
            through(b);
        else
            settings->setCurrentIndex(sub);
        shoot(QStringLiteral("settings_%1").arg(sub, 2, 10, QLatin1Char('0')));
    }
    through(ui->pushButton_main_help);
    shoot(QStringLiteral("main_2"));
    // The events page as it scrolls: twenty rows bring the thin bar.
    for (int i = 0; i < 20; ++i)
        w.add_event();
    through(ui->pushButton_settings_events);  // the sub-menu is still open
    shoot(QStringLiteral("events_20_rows"));

    // The dialogs as the user opens them.
    const auto dialog = [&](const QString &name, const std::function<void()> &open,
                            const std::function<void(QWidget *)> &leave = close_it) {
        ok = shoot_modals(folder, open, {{QStringLiteral("dialog_") + name, leave}}) && ok;
    };
    through(ui->pushButton_settings_sim);
    dialog(QStringLiteral("operator_new_profile"), [&] { ui->pushButton_edit_operator1->click(); });
    // Each connection switched on and its client settings opened; the last
    // one then serves as a server, which opens the access settings.
    through(ui->pushButton_settings_server_settings);
    for (int n = 1; n <= 5; ++n) {
        ui->checkBox_connections_connection[n - 1]->click();
        dialog(QStringLiteral("client_%1").arg(n), [&] { ui->pushButton_settings_client[n - 1]->click(); });
    }
    ui->pushButton_enable_server[4]->click();
    dialog(QStringLiteral("access_settings"), [&] { ui->pushButton_access_settigns->click(); });

    // Schedules as a user leaves them: a day of the month, a weekday, even
    // days, and the untouched "every day" with its groups disabled.
    through(ui->pushButton_settings_events);
    const struct
    {
        int row, weekday, month_day, hour, minute;
        const char *name;
    } schedules[] = {{1, 0, 15, 8, 30, "day_of_month"},
                     {2, 3, 0, 17, 45, "weekday"},
                     {3, 0, 32, 6, 0, "even_days"},
                     {4, 0, 0, 0, 0, "every_day"}};
    for (const auto &s : schedules) {
        schedule *d = w.schedule_dialogs[size_t(s.row - 1)];
        d->weekday = s.weekday;
        d->month_day = s.month_day;
        d->hour = s.hour;
        d->minute = s.minute;
        d->set_schedule(s.weekday, s.month_day, s.hour, s.minute);
        auto *button = w.findChild<QAbstractButton *>(QStringLiteral("pushButton_schedule_event_%1").arg(s.row));
        dialog(QStringLiteral("schedule_") + QLatin1String(s.name), [button] { button->click(); });
    }

    // The Default button's question and its answer.
    ok = shoot_modals(folder, [&] { ui->pushButton_default_settings->click(); },
                      {{QStringLiteral("dialog_message_question"),
                        [](QWidget *d) { press(d, "pushButton_dialog_yes"); }},
                       {QStringLiteral("dialog_message_information"), close_it}})
        && ok;
    // An error as opening a damaged settings file reports it, and the second
    // question page (writing without an operator profile).
    dialog(QStringLiteral("message_error"), [&] {
        w.warning_dialog->show_message(0, MainWindow::tr("Open file"),
                                       MainWindow::tr("The file is damaged.") + MainWindow::tr("\nNothing was changed."));
    });
    dialog(QStringLiteral("message_second_question"), [&] {
        w.warning_dialog->show_message(4, MainWindow::tr("Warning"),
                                       MainWindow::tr("The operator profile is not configured.\nGo to operator selection?"));
    });
    // Only a modem that refuses the password brings this one up.
    w.service_mode_dialog->show();
    settle();
    ok = save(w.service_mode_dialog, folder, QStringLiteral("dialog_service_mode")) && ok;
    w.service_mode_dialog->hide();

    // Each list opened once, as the user sees its pop-up.
    int n = 0;
    for (QComboBox *combo : w.findChildren<QComboBox *>()) {
        if (combo->count() == 0)
            continue;
        combo->showPopup();
        QWidget *popup = combo->view()->window();
        settle(3);
        ok = save(popup, folder, QStringLiteral("list_") + combo->objectName()) && ok;
        combo->hidePopup();
        ++n;
    }
    return ok && n > 0;
}

} // namespace bench
