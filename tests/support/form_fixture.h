// The main form built on a plain QMainWindow (no window behaviour), with the
// checks the page tests share: style-sheet parse warnings, image paths that
// do not resolve, the census of named widgets, lists and pixel probes.
#ifndef FORM_FIXTURE_H
#define FORM_FIXTURE_H

#include "ui_mainwindow.h"

#include <QRegularExpression>
#include <QtTest>
#include <functional>

// Q_INIT_RESOURCE declares its function where it is used: keep it global.
inline void form_fixture_init_images()
{
    Q_INIT_RESOURCE(images);
}

namespace form_fixture {

// The "Could not parse" style-sheet warnings caught so far.
inline QStringList &parse_warnings()
{
    static QStringList list;
    return list;
}

// Catches the parse warnings while it lives, passing every message on. Nested
// catchers share the one handler, so each warning is listed once.
class parse_warning_catcher
{
public:
    parse_warning_catcher()
    {
        if (depth()++ == 0)
            previous() = qInstallMessageHandler(collect);
    }
    ~parse_warning_catcher()
    {
        if (--depth() == 0)
            qInstallMessageHandler(previous());
    }
    parse_warning_catcher(const parse_warning_catcher &) = delete;
    parse_warning_catcher &operator=(const parse_warning_catcher &) = delete;

private:
    static int &depth()
    {
        static int n = 0;
        return n;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("Could not parse")))
            parse_warnings() << message;
        if (previous())
            previous()(type, context, message);
    }
};

// Whether a broken style sheet on a child of `parent` is caught at all (the
// empty-list checks mean nothing otherwise). The probe's own warnings are
// taken out of the list again.
inline bool broken_sheet_caught(QWidget *parent, const QString &sheet)
{
    const int before = parse_warnings().size();
    QLabel probe(parent);
    probe.setStyleSheet(sheet);
    probe.ensurePolished();
    probe.grab();
    const bool caught = parse_warnings().size() > before;
    parse_warnings() = parse_warnings().mid(0, before);
    return caught;
}

// The form on a plain window. Create it in initTestCase or later: Qt Test
// installs its own message handler when the run starts.
struct Form
{
    parse_warning_catcher catcher;  // first: sheets are parsed as the form is built
    QMainWindow window;
    Ui_MainWindow ui;

    // `before_setup` gives the window what the form reads while it is built.
    explicit Form(const std::function<void(QMainWindow &)> &before_setup = nullptr)
    {
        form_fixture_init_images();
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        if (before_setup)
            before_setup(window);
        ui.setupUi(&window);
    }

    template <class T = QWidget>
    T *find(const QString &name) const
    {
        return window.findChild<T *>(name);
    }

    // Makes `page` the current page of every stack above it, shows the window
    // and polishes every widget under `page` (that is when sheets are parsed).
    void show_page(QWidget *page)
    {
        for (QWidget *p = page; p && p != &window; p = p->parentWidget())
            if (auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget()))
                stack->setCurrentWidget(p);
        window.show();
        QCoreApplication::processEvents();
        for (QWidget *child : page->findChildren<QWidget *>())
            child->ensurePolished();
    }

    // Shows settings page `index` and polishes every widget of the form.
    void show_settings_page(int index)
    {
        ui.stackedWidget_main->setCurrentWidget(ui.page_settings);
        ui.stackedWidget_settings->setCurrentIndex(index);
        window.show();
        QCoreApplication::processEvents();
        for (QWidget *w : window.findChildren<QWidget *>())
            w->ensurePolished();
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

// What is wrong with the widget `name` under `root` as a census lists it: one
// object of that name, a widget of class `cls` inside `parent`. Empty when
// nothing is.
inline QString census_mismatch(const QWidget *root, const QString &name, const QString &cls, const QString &parent)
{
    const QList<QObject *> found = root->findChildren<QObject *>(name);
    if (found.size() != 1)
        return QStringLiteral("%1: %2 objects of that name").arg(name).arg(found.size());
    const QString actual_cls = QString::fromLatin1(found[0]->metaObject()->className());
    if (actual_cls != cls)
        return QStringLiteral("%1: a %2, not a %3").arg(name, actual_cls, cls);
    auto *w = qobject_cast<QWidget *>(found[0]);
    QWidget *p = w ? logical_parent(w) : nullptr;
    if (!p)
        return QStringLiteral("%1: no parent widget").arg(name);
    if (p->objectName() != parent)
        return QStringLiteral("%1: inside %2, not %3").arg(name, p->objectName(), parent);
    return QString();
}

// census_mismatch for the current row of a census table (columns name, cls
// and parent).
inline QString census_row_mismatch(const QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    return census_mismatch(root, name, cls, parent);
}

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

// Every parse warning that names `root` or a widget under it, and those that
// name no widget (other pages answer for their own).
inline QStringList parse_warnings_under(const QWidget *root)
{
    QStringList out;
    QSet<QString> names{root->objectName()};
    for (const QWidget *w : root->findChildren<QWidget *>())
        names.insert(w->objectName());
    static const QRegularExpression re(QStringLiteral("name = \"([^\"]*)\""));
    for (const QString &m : parse_warnings()) {
        const auto match = re.match(m);
        if (!match.hasMatch() || names.contains(match.captured(1)))
            out << m;
    }
    return out;
}

// Image files that the style sheets of `root` and the widgets under it name
// but the resources lack.
inline QStringList missing_images(const QWidget *root)
{
    QStringList out;
    QList<const QWidget *> all{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        all << w;
    for (const QWidget *w : all)
        for (const QString &path : style_urls(w->styleSheet()))
            if (!path.startsWith(QLatin1Char(':')) || !QFile::exists(path))
                out << w->objectName() + QLatin1String(": ") + path;
    return out;
}

inline QImage grab(QWidget *w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

// Pixels within `tolerance` of `colour` on every channel.
inline int pixels_like(const QImage &image, const QColor &colour, int tolerance = 12)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

} // namespace form_fixture

#endif
