// The overlay laid over the main window below its title strip: black and
// dim behind modal dialogs (shadow mode), white with the loading animation
// while a long operation holds the window (wait mode).
#ifndef TRANSLUCENT_WINDOW_H
#define TRANSLUCENT_WINDOW_H

#include <QWidget>

class QLabel;
class QMovie;

class wait_loading : public QWidget
{
    Q_OBJECT
public:
    explicit wait_loading(QWidget *parent = nullptr);

    // Arguments kept for the callers; the animation always sits at one place.
    void start_animation(const QString &mode, int x, int y);
    void stop_animation();

    QLabel *label_wait = nullptr;
    // One player for the whole life of the label, owned by it.
    QMovie *movie = nullptr;
};

class translucent_window : public QWidget
{
    Q_OBJECT
public:
    explicit translucent_window(QWidget *parent = nullptr);

    // x, y: the top-left corner of the window the overlay covers.
    void set_shadow_mode(int x, int y);
    void set_wait_mode(int x, int y);
    void stop_wait_mode();
    // Placed over the window in wait mode and shown: while an operation
    // holds the window.
    void show_waiting(int x, int y);

    wait_loading *loading = nullptr;
};

#endif
