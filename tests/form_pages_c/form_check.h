// Shared checks of the GPIO and events page tests: the form built on a plain
// QMainWindow, style-sheet parse warnings, widget look-ups and pixel probes.
#ifndef FORM_CHECK_H
#define FORM_CHECK_H

#include "ui_mainwindow.h"

#include <QRegularExpression>
#include <QtTest>

// Q_INIT_RESOURCE declares its function where it is used: keep it global.
inline void form_check_init_images()
{
    Q_INIT_RESOURCE(images);
}

namespace form_check {

inline QStringList &parse_warnings()
{
    static QStringList list;
    return list;
}

inline QtMessageHandler &previous_handler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void catch_parse_warnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Could not parse")))
        parse_warnings() << message;
    if (previous_handler())
        previous_handler()(type, context, message);
}

// The form on a plain window, shown offscreen so that styles are applied.
struct Form
{
    QMainWindow window;
    Ui_MainWindow ui;

    Form()
    {
        form_check_init_images();
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        static const bool installed = [] {
            previous_handler() = qInstallMessageHandler(catch_parse_warnings);
            QApplication::setStyle(QStringLiteral("Windows")); // as the tool draws
            return true;
        }();
        Q_UNUSED(installed);
        ui.setupUi(&window);
        window.show();
    }

    // Shows `page` and makes every widget under it apply its style sheet.
    void polish(QWidget *page)
    {
        ui.stackedWidget_main->setCurrentWidget(ui.page_settings);
        ui.stackedWidget_settings->setCurrentWidget(page);
        QCoreApplication::processEvents();
        for (QWidget *child : page->findChildren<QWidget *>())
            child->ensurePolished();
    }

    QList<QWidget *> named(const QString &name) const
    {
        QList<QWidget *> out;
        for (QWidget *w : window.findChildren<QWidget *>(name))
            out << w;
        return out;
    }
};

// The widget a child logically belongs to: a scroll area's contents belong to
// the scroll area, not to its viewport.
inline QWidget *logical_parent(QWidget *w)
{
    QWidget *p = w->parentWidget();
    if (p && p->objectName() == QLatin1String("qt_scrollarea_viewport"))
        return p->parentWidget();
    return p;
}

inline QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Resource paths named by url(...) in a style sheet.
inline QStringList style_urls(const QString &style)
{
    QStringList out;
    static const QRegularExpression re(QStringLiteral("url\\(([^)]*)\\)"));
    auto it = re.globalMatch(style);
    while (it.hasNext())
        out << it.next().captured(1).trimmed();
    return out;
}

// Darkest grey level inside `area` of the image (text colour probe).
inline int darkest(const QImage &image, const QRect &area)
{
    int d = 255;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            d = qMin(d, qGray(image.pixel(x, y)));
    return d;
}

inline int pixels_like(const QImage &image, const QColor &colour, int tolerance = 12)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

inline QImage grab(QWidget *w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every parse warning that names one of the widgets under `page`.
inline QStringList parse_warnings_under(QWidget *page)
{
    QStringList out;
    QSet<QString> names{page->objectName()};
    for (QWidget *w : page->findChildren<QWidget *>())
        names.insert(w->objectName());
    static const QRegularExpression re(QStringLiteral("name = \"([^\"]*)\""));
    for (const QString &m : parse_warnings()) {
        const auto match = re.match(m);
        if (!match.hasMatch() || names.contains(match.captured(1)))
            out << m;
    }
    return out;
}

// Image files that the style sheets under `page` name but the resources lack.
inline QStringList missing_images(QWidget *page)
{
    QStringList out;
    QList<QWidget *> all = page->findChildren<QWidget *>();
    all << page;
    for (QWidget *w : all) {
        for (const QString &path : style_urls(w->styleSheet()))
            if (!path.startsWith(QLatin1Char(':')) || !QFile::exists(path))
                out << w->objectName() + QLatin1String(": ") + path;
    }
    return out;
}

} // namespace form_check

#endif
