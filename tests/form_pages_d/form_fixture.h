// The main form built on a plain QMainWindow, with the checks the page tests
// share: style-sheet complaints while the form is built and shown, and image
// paths that do not resolve.
#ifndef FORM_FIXTURE_H
#define FORM_FIXTURE_H

#include "ui_mainwindow.h"

#include <QtTest>

#include <memory>

namespace form_fixture {

inline QStringList &style_complaints()
{
    static QStringList list;
    return list;
}

inline QtMessageHandler &previous_handler()
{
    static QtMessageHandler h = nullptr;
    return h;
}

inline void collect(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (msg.contains(QLatin1String("Could not parse")))
        style_complaints() << msg;
    if (previous_handler())
        previous_handler()(type, ctx, msg);
}

struct Form {
    QMainWindow window;
    Ui_MainWindow ui;

    Form()
    {
        previous_handler() = qInstallMessageHandler(collect);
        ui.setupUi(&window);
    }
    ~Form() { qInstallMessageHandler(previous_handler()); }

    template<class T = QWidget>
    T *find(const QString &name) const { return window.findChild<T *>(name); }

    int count(const QString &name) const
    {
        return window.findChildren<QObject *>(name).size();
    }

    // Shows the window on one settings page, so every widget on it gets
    // polished (that is when style sheets are parsed).
    void show_settings_page(int index)
    {
        ui.stackedWidget_main->setCurrentIndex(1);
        ui.stackedWidget_settings->setCurrentIndex(index);
        window.show();
        QCoreApplication::processEvents();
        for (QWidget *w : window.findChildren<QWidget *>())
            w->ensurePolished();
    }
};

// The widgets of the form below `root`, without the inner widgets that Qt
// classes make for themselves (spin-box editors, scroll-area viewports).
inline QList<QWidget *> form_widgets(const QWidget *root)
{
    QList<QWidget *> list;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            list << w;
    return list;
}

// The style-sheet complaints about `root` or a widget inside it (other pages
// answer for their own).
inline QStringList style_complaints_about(const QWidget *root)
{
    QStringList mine;
    QStringList names{root->objectName()};
    for (const QWidget *w : form_widgets(root))
        names << w->objectName();
    static const QRegularExpression named(QStringLiteral("name = \"([^\"]*)\""));
    for (const QString &msg : style_complaints()) {
        const QRegularExpressionMatch m = named.match(msg);
        if (!m.hasMatch() || names.contains(m.captured(1)))
            mine << msg;
    }
    return mine;
}

// Every ":/..." path that the style sheets of `root` and its children name in url(...).
inline QStringList missing_style_images(const QWidget *root)
{
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList missing;
    QList<const QWidget *> widgets{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        auto it = url.globalMatch(w->styleSheet());
        while (it.hasNext()) {
            const QString path = it.next().captured(1).trimmed();
            if (!path.startsWith(QLatin1Char(':')) || !QFile::exists(path))
                missing << w->objectName() + QLatin1String(": ") + path;
        }
    }
    return missing;
}

} // namespace form_fixture

#endif
