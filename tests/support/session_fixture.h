// What the session tests add to the window fixture: the window with its
// timers held (the tests drive the ticks).
#ifndef SESSION_FIXTURE_H
#define SESSION_FIXTURE_H

#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "window_fixture.h"

#include <memory>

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

// Ticks until the window has logged in to a modem (a busy machine can make
// one probe's answers miss their time; the next tick probes again).
inline bool tick_until_logged_in(MainWindow &w, int ticks = 4)
{
    for (int i = 0; i < ticks && !w.logged_in; ++i)
        tick(w);
    return w.logged_in;
}

#endif
