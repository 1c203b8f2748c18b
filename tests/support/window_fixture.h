// What the tests of the window share: a temporary application folder, the
// window's process end counted instead of done, the window shown in such a
// folder, and a driver that answers modal dialogs (nobody waits for a person).
#ifndef WINDOW_FIXTURE_H
#define WINDOW_FIXTURE_H

#include "app_folder.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

// Counts the window's attempts to end the process instead of ending it; the
// newest counter counts. Once one was made the process is never ended by the
// window again, not even after the counter is gone (a window closed later
// must not end the test run, nor reach a counter that no longer exists).
struct process_end_counter
{
    int calls = 0;
    int last_code = -1;

    process_end_counter()
    {
        active() = this;
        MainWindow::end_process = [](int code) {
            if (process_end_counter *c = active()) {
                ++c->calls;
                c->last_code = code;
            }
        };
    }
    ~process_end_counter()
    {
        if (active() == this)
            active() = nullptr;
    }
    process_end_counter(const process_end_counter &) = delete;
    process_end_counter &operator=(const process_end_counter &) = delete;

private:
    static process_end_counter *&active()
    {
        static process_end_counter *counter = nullptr;
        return counter;
    }
};

// An application folder for a window that must not end the test run.
struct window_folder : app_folder
{
    process_end_counter ends;
};

// The window built in its own application folder (members in this order:
// the folder and the counter outlive the window).
struct window_in_folder : window_folder
{
    MainWindow window;

    // Shows the window; false when it never came on screen.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// A switch set the way a user sets it: clicked when its state differs.
inline void set_on(QAbstractButton *b, bool on)
{
    if (b->isChecked() != on)
        b->click();
}

// Calls `act` once for each showing of a modal dialog, as soon as its own
// event loop runs. Show events are watched, so the same dialog shown again
// right after it closed is seen again. `seen` counts the showings.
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
