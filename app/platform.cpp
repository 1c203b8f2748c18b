#include "platform.h"

#include "mainwindow.h"

#include <QApplication>
#include <QFont>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

static void init_resources()
{
    Q_INIT_RESOURCE(images);
}

#ifdef Q_OS_UNIX
namespace {
int signal_pipe[2] = {-1, -1};

void on_signal(int)
{
    const char c = 1;
    (void)!::write(signal_pipe[1], &c, 1);
}

// SIGTERM and SIGINT end the tool through the window's close path, so the
// hand-shake file says the tool is no longer running.
void route_termination_signals(QApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        notifier->setEnabled(false);
        char c;
        (void)!::read(signal_pipe[0], &c, 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<MainWindow *>(w)) {
                // A pinned window refuses to close mid-exchange; a later
                // signal may try again.
                if (!window->close())
                    notifier->setEnabled(true);
                return;
            }
        QCoreApplication::exit(0);
    });
    struct sigaction sa = {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}
} // namespace
#endif

void prepare_screen_scaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void init_platform(QApplication &app)
{
    init_resources();
#ifndef Q_OS_WIN
    // The form names Windows fonts; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The form is drawn for the plain Windows look; Fusion tints the white
    // panels grey behind their white labels.
    app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
#endif
#ifdef Q_OS_UNIX
    route_termination_signals(app);
#else
    Q_UNUSED(app);
#endif
}
