// What the session tests share: a temporary application folder, the window
// built in it with its timers held (the tests drive the ticks), simulated
// modems listed as extra ports, and a driver for modal dialogs.
#ifndef SESSION_FIXTURE_H
#define SESSION_FIXTURE_H

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

struct session_app_folder
{
    QTemporaryDir dir;
    session_app_folder()
    {
        QDir(dir.path()).mkdir("config");
        QDir(dir.path()).mkdir("temp");
        qputenv("TERVAN_APP_DIR", dir.path().toLocal8Bit());
        MainWindow::end_process = [](int) {};
    }
};

// The window with every timer stopped: the tests call the ticks.
inline std::unique_ptr<MainWindow> quiet_window()
{
    auto w = std::make_unique<MainWindow>();
    w->search_device_timer->stop();
    w->update_timer->stop();
    w->csq_timer->stop();
    w->update_time_timer->stop();
    return w;
}

// One device search tick, with the timer held afterwards too.
inline void tick(MainWindow &w)
{
    w.timeout_search_device_timer();
    w.search_device_timer->stop();
}

// Calls `act` once for each showing of a modal dialog, as soon as it runs
// (the same dialog may be shown again right after it closed).
class modal_driver : public QObject
{
public:
    std::function<void(QWidget *)> act;
    int seen = 0;

    explicit modal_driver(std::function<void(QWidget *)> a) : act(std::move(a))
    {
        qApp->installEventFilter(this);
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            if (!pending || !pending->isVisible() || QApplication::activeModalWidget() != pending)
                return;
            QWidget *dialog = pending;
            pending = nullptr;
            ++seen;
            act(dialog);
        });
        timer.start();
    }
    ~modal_driver() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isModal())
            pending = static_cast<QWidget *>(watched);
        return false;
    }

private:
    QTimer timer;
    QPointer<QWidget> pending;
};

#endif
