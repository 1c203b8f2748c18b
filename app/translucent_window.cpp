/*
 * Builds the dimming overlay and its loading picture in code. The overlay starts hidden and 65 %
 * opaque. set_shadow_mode makes it black and places it at the main window's corner. set_wait_mode
 * turns it white at 80 % and starts the animation of the child wait_loading. show_waiting runs
 * both in that order and then shows the overlay. stop_wait_mode stops and hides only the
 * animation, so closing the overlay itself is left to the caller.
 */
#include "translucent_window.h"

#include <QLabel>
#include <QMovie>

namespace {
// The overlay starts below the main window's title strip.
constexpr int title_strip_height = 21;
// A Qt resource path, read once when the movie is made in the constructor.
const char loading_gif[] = ":/debug/image/debug/images/loading_icon.gif";
} // namespace

wait_loading::wait_loading(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wait_loading"));
    // 413 by 267 is also the label's rectangle below, so the animation fills the whole widget.
    resize(413, 267);
    setStyleSheet(QString());
    label_wait = new QLabel(this);
    label_wait->setObjectName(QStringLiteral("label_wait"));
    label_wait->setGeometry(QRect(0, 0, 413, 267));
    setWindowTitle(tr("Wait"));
    label_wait->setText(QString());
    movie = new QMovie(QString::fromLatin1(loading_gif), QByteArray(), label_wait);
    label_wait->setMovie(movie);
    QMetaObject::connectSlotsByName(this);
}

void wait_loading::start_animation(const QString &, int, int)
{
    move(470, 250);
    movie->start();
}

void wait_loading::stop_animation()
{
    movie->stop();
    // the label shows the picture at rest
    movie->jumpToFrame(0);
}

translucent_window::translucent_window(QWidget *parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("translucent_window"));
    resize(1021, 752);
    setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);\n"));
    setWindowTitle(tr("Form"));
    QMetaObject::connectSlotsByName(this);
    loading = new wait_loading(this);
    loading->hide();
    setWindowOpacity(0.65);
}

void translucent_window::set_shadow_mode(int x, int y)
{
    // Resets both values that set_wait_mode changes, so an overlay left in wait mode goes back to
    // plain black dimming. y plus 21 leaves the title strip uncovered.
    setStyleSheet(QStringLiteral("*{background-color: rgb(0, 0, 0);}"));
    setWindowOpacity(0.65);
    move(x, y + title_strip_height);
}

void translucent_window::set_wait_mode(int x, int y)
{
    setWindowOpacity(0.8);
    setStyleSheet(QStringLiteral("*{background-color: rgb(255, 255, 255);}"));
    // set_wait_mode never moves the overlay; show_waiting places it first through set_shadow_mode.
    loading->start_animation(QStringLiteral("read"), x, y);
    loading->show();
}

void translucent_window::show_waiting(int x, int y)
{
    set_shadow_mode(x, y);
    set_wait_mode(x, y);
    show();
}

void translucent_window::stop_wait_mode()
{
    loading->stop_animation();
    loading->hide();
    loading->close();
}
