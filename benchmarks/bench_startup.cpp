// Start-up to the first painted window, measured in child processes: the
// tool started as main() starts it, and two reference forms of the same
// widgets (same kinds, places, pages, texts and list items; no dialogs, no
// icons, no settings files) started the same way: a plain one, and a styled
// one that carries each widget's style sheet as the tool ends up with it.
// Qt's style sheets cost the styled form as much as they cost the tool, so
// the styled form is what the tool's own start-up work is measured against.
// Each child reports when its window has been painted for the first time
// and ends.
#include "bench_startup.h"

#include "mainwindow.h"
#include "platform.h"
#include "app_folder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <cstdio>
#include <unistd.h>

namespace bench {

namespace {

// The plain kind of a form widget.
QString kind_of(const QWidget *w)
{
    // The order matters: each class is tested before any base class it shares with a later test.
    // So a QLabel, QStackedWidget, QScrollArea or QTextEdit (all QFrame) never falls through to
    // "frame", and a QCheckBox or QToolButton never to "button". QPlainTextEdit and QDoubleSpinBox
    // fold into "text" and "spin", so the rebuilt form makes a QTextEdit and a QSpinBox for them.
    if (qobject_cast<const QStackedWidget *>(w)) return QStringLiteral("stack");
    if (qobject_cast<const QScrollArea *>(w)) return QStringLiteral("scroll");
    if (qobject_cast<const QTextEdit *>(w)) return QStringLiteral("text");
    if (qobject_cast<const QPlainTextEdit *>(w)) return QStringLiteral("text");
    if (qobject_cast<const QComboBox *>(w)) return QStringLiteral("combo");
    if (qobject_cast<const QDateTimeEdit *>(w)) return QStringLiteral("date");
    if (qobject_cast<const QSpinBox *>(w)) return QStringLiteral("spin");
    if (qobject_cast<const QDoubleSpinBox *>(w)) return QStringLiteral("spin");
    if (qobject_cast<const QLineEdit *>(w)) return QStringLiteral("line");
    if (qobject_cast<const QCheckBox *>(w)) return QStringLiteral("check");
    if (qobject_cast<const QRadioButton *>(w)) return QStringLiteral("radio");
    if (qobject_cast<const QToolButton *>(w)) return QStringLiteral("tool");
    if (qobject_cast<const QAbstractButton *>(w)) return QStringLiteral("button");
    if (qobject_cast<const QLabel *>(w)) return QStringLiteral("label");
    if (qobject_cast<const QGroupBox *>(w)) return QStringLiteral("group");
    if (qobject_cast<const QFrame *>(w)) return QStringLiteral("frame");
    return QStringLiteral("widget");
}

// Only buttons, labels, line edits and group boxes carry a text. Any other kind gives an empty
// string, which dump_form then leaves out of the node. A combo box's texts travel separately as
// its items.
QString text_of(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w)) return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w)) return e->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w)) return g->title();
    return QString();
}

// A widget counts only when it has an object name that lacks the "qt_" prefix Qt gives its own
// inner widgets. So unnamed helpers and, for example, a scroll area's viewport are left out of the
// nodes.
bool form_widget(const QWidget *w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The filter sits on the whole application, so the first paint of any widget triggers it. The
// report is deferred by a zero timer so that painting already queued in that pass runs first. The
// watch object is never freed, because the process ends through _exit.
void report_at_first_paint()
{
    struct watch : QObject
    {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // seen makes the report fire only once, and the event is never swallowed, so painting
            // goes on unchanged.
            if (e->type() != QEvent::Paint || seen)
                return false;
            seen = true;
            // Once the whole window has been painted and handed over.
            QTimer::singleShot(0, [] {
                // run_child parses exactly this line: the "first-paint " marker, then the cpu_ms=,
                // at_ms= and rss_kib= fields separated by single spaces. The flush is needed
                // because _exit skips stdio's own flushing.
                std::printf("first-paint cpu_ms=%.3f at_ms=%.3f rss_kib=%ld\n", process_cpu_ms(), now_ms(),
                            peak_rss_kib());
                std::fflush(stdout);
                ::_exit(0);
            });
            return false;
        }
    };
    qApp->installEventFilter(new watch);
}

// Platform set-up and catalogue loading happen inside the measured time. The filter goes in before
// MainWindow is constructed, so no paint of the window can come before it.
int tool_child(int argc, char **argv)
{
    // As main() starts the tool.
    QApplication app(argc, argv);
    init_platform(app);
    QTranslator translator;
    install_catalogue_as_main(translator);

    report_at_first_paint();
    MainWindow window;
    window.show();
    return app.exec();
}

// Reading and parsing the form file count toward the child's CPU time. An unopenable file returns
// 2 with no first-paint line, which run_child treats as a failed start. A file that is not a JSON
// array gives an empty array and so an empty window.
int plain_child(int argc, char **argv, const QString &form_file, bool styled)
{
    QApplication app(argc, argv);
    init_platform(app);
    QFile f(form_file);
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    const QJsonArray nodes = QJsonDocument::fromJson(f.readAll()).array();
    report_at_first_paint();
    QWidget *window = build_plain_form(nodes, styled);
    window->show();
    return app.exec();
}

// ok stays false when the child timed out or printed no first-paint line; the figures are then
// zero.
struct child_run
{
    bool ok = false;
    double cpu_ms = 0, wall_ms = 0, rss_kib = 0;
};

// wall_ms is the child's at_ms minus t0, taken just before start, so it includes launching the
// process. For example, t0 = 1000.0 and at_ms = 1250.5 give wall_ms = 250.5. Both values come from
// now_ms.
child_run run_child(const QString &self, const QStringList &args)
{
    child_run r;
    app_dir folder;  // a first start in a fresh folder every time
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double t0 = now_ms();
    p.start(self, args);
    // After 60 s a hanging child is killed and waited for, and the run comes back not ok.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Any output before the marker is skipped, and only the line that begins at the marker is
    // parsed.
    const int at = out.indexOf(QLatin1String("first-paint "));
    if (at < 0)
        return r;
    // For example, "first-paint cpu_ms=12.5 at_ms=1250.5 rss_kib=40960" splits into four fields.
    // The first field has no '=' and matches no prefix. A missing field stays 0 while the run
    // still counts as ok.
    const QStringList fields = out.mid(at).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
    for (const QString &field : fields) {
        const QString value = field.section(QLatin1Char('='), 1);
        if (field.startsWith(QLatin1String("cpu_ms=")))
            r.cpu_ms = value.toDouble();
        else if (field.startsWith(QLatin1String("at_ms=")))
            r.wall_ms = value.toDouble() - t0;
        else if (field.startsWith(QLatin1String("rss_kib=")))
            r.rss_kib = value.toDouble();
    }
    r.ok = true;
    return r;
}

} // namespace

// Each node's parent is the index of its nearest ancestor already dumped, or -1 for root. Its
// geometry is relative to that ancestor, so skipped widgets in between are flattened away.
QJsonArray dump_form(QWidget *root)
{
    QJsonArray nodes;
    QHash<const QWidget *, int> index;
    // Parents before children: findChildren walks the tree depth first.
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // The form only: not the dialogs, which are windows of their own.
        if (!form_widget(w) || w->window() != root)
            continue;
        // The loop climbs past ancestors that were not dumped. A widget whose chain meets neither
        // root nor a dumped widget is left out.
        const QWidget *anchor = w->parentWidget();
        while (anchor && anchor != root && !index.contains(anchor))
            anchor = anchor->parentWidget();
        if (!anchor)
            continue;
        QJsonObject n;
        const int parent = anchor == root ? -1 : index.value(anchor);
        n[QStringLiteral("kind")] = kind_of(w);
        n[QStringLiteral("parent")] = parent;
        // mapTo sums offsets across the skipped widgets. For example, a button at (10,5) in an
        // unnamed frame at (100,40) inside a dumped group is recorded at (110,45).
        const QPoint at = w->mapTo(anchor, QPoint(0, 0));
        n[QStringLiteral("geometry")] = QJsonArray{at.x(), at.y(), w->width(), w->height()};
        n[QStringLiteral("hidden")] = w->isHidden();
        // "page" uses the direct parent, so a widget counts as a page only when the stack itself
        // holds it.
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget())) {
            n[QStringLiteral("page")] = true;
            n[QStringLiteral("current")] = stack->currentWidget() == w;
        }
        // Scroll content really sits in the viewport, which form_widget skips, so its anchor is
        // the scroll area itself; "content" is tested against that anchor.
        if (auto *scroll = qobject_cast<const QScrollArea *>(anchor))
            n[QStringLiteral("content")] = scroll->widget() == w;
        const QString text = text_of(w);
        if (!text.isEmpty())
            n[QStringLiteral("text")] = text;
        // Only the widget's own sheet is recorded, not one it inherits from an ancestor, so the
        // rebuilt form sets each sheet on the same widget.
        if (!w->styleSheet().isEmpty())
            n[QStringLiteral("sheet")] = w->styleSheet();
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QJsonArray items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            n[QStringLiteral("items")] = items;
            n[QStringLiteral("index")] = combo->currentIndex();
        }
        // This maps w to its position in nodes, so its children can find their parent index later.
        index.insert(w, nodes.size());
        nodes.append(n);
    }
    return nodes;
}

// Nodes must come parents first, as dump_form writes them. A parent index that is not yet in made
// (or out of range) gives nullptr from QVector::value, and the widget is then made without a
// parent.
QWidget *build_plain_form(const QJsonArray &nodes, bool styled)
{
    auto *window = new QWidget;
    window->setFixedSize(1021, 773);
    QVector<QWidget *> made;
    made.reserve(nodes.size());
    for (const QJsonValue &v : nodes) {
        const QJsonObject n = v.toObject();
        const QString kind = n.value(QStringLiteral("kind")).toString();
        const int parent_index = n.value(QStringLiteral("parent")).toInt();
        QWidget *parent = parent_index < 0 ? window : made.value(parent_index);
        const QString text = n.value(QStringLiteral("text")).toString();
        const bool page = n.value(QStringLiteral("page")).toBool();
        const bool content = n.value(QStringLiteral("content")).toBool();

        QWidget *w = nullptr;
        if (kind == QLatin1String("stack")) w = new QStackedWidget;
        else if (kind == QLatin1String("scroll")) w = new QScrollArea;
        else if (kind == QLatin1String("text")) w = new QTextEdit;
        else if (kind == QLatin1String("combo")) {
            auto *c = new QComboBox;
            for (const QJsonValue &item : n.value(QStringLiteral("items")).toArray())
                c->addItem(item.toString());
            // The index is set only after the items are added, so that it names an existing item.
            // An index of -1, recorded from an empty list, leaves no item selected.
            c->setCurrentIndex(n.value(QStringLiteral("index")).toInt());
            w = c;
        }
        else if (kind == QLatin1String("date")) w = new QDateTimeEdit;
        else if (kind == QLatin1String("spin")) w = new QSpinBox;
        else if (kind == QLatin1String("line")) w = new QLineEdit(text);
        else if (kind == QLatin1String("check")) w = new QCheckBox(text);
        else if (kind == QLatin1String("radio")) w = new QRadioButton(text);
        else if (kind == QLatin1String("tool")) { auto *t = new QToolButton; t->setText(text); w = t; }
        else if (kind == QLatin1String("button")) w = new QPushButton(text);
        else if (kind == QLatin1String("label")) w = new QLabel(text);
        else if (kind == QLatin1String("group")) w = new QGroupBox(text);
        else if (kind == QLatin1String("frame")) w = new QFrame;
        else w = new QWidget;
        // As a form sets it: at once, before the widget has children.
        if (styled && n.contains(QStringLiteral("sheet")))
            w->setStyleSheet(n.value(QStringLiteral("sheet")).toString());

        const QJsonArray g = n.value(QStringLiteral("geometry")).toArray();
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        auto *scroll = qobject_cast<QScrollArea *>(parent);
        // A page goes into its stack, and the stack places it, so its geometry is not used.
        // Content is sized and handed to the scroll area. Everything else is parented and placed
        // at its recorded offset, including a page or content node whose parent is not a stack or
        // scroll area.
        if (page && stack) {
            stack->addWidget(w);
            if (n.value(QStringLiteral("current")).toBool())
                stack->setCurrentWidget(w);
        } else if (content && scroll) {
            w->resize(g.at(2).toInt(), g.at(3).toInt());
            scroll->setWidget(w);
        } else {
            w->setParent(parent);
            w->setGeometry(g.at(0).toInt(), g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt());
        }
        // Pages are not hidden here, because the stack already hides the pages that are not
        // current.
        if (!page && n.value(QStringLiteral("hidden")).toBool())
            w->hide();
        made.append(w);
    }
    return window;
}

// Expects argv[2] to exist. An unknown mode or a missing form path returns 2 without a report,
// which the parent counts as a failed start.
int child_main(int argc, char **argv)
{
    // tervan_bench --child tool | --child plain|styled <form.json>
    const QString mode = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("tool"))
        return tool_child(argc, argv);
    if ((mode == QLatin1String("plain") || mode == QLatin1String("styled")) && argc > 3)
        return plain_child(argc, argv, QString::fromLocal8Bit(argv[3]), mode == QLatin1String("styled"));
    return 2;
}

// Each round starts three children in a fixed order: tool, styled, plain. A round in which any
// child fails is dropped and counted in failed, including the warm-up round. Figures are medians
// of per-round ratios; for example, tool 130 ms over styled 100 ms gives 1.30 for that round.
QVector<figure> startup_figures(int runs, const QString &self, const QString &form_file)
{
    QVector<double> cpu, wall, rss, cpu_plain, wall_plain, rss_plain;
    int failed = 0;
    // A warm-up round first (libraries into the page cache), not counted.
    for (int i = -1; i < runs; ++i) {
        const child_run tool = run_child(self, {QStringLiteral("--child"), QStringLiteral("tool")});
        const child_run styled = run_child(self, {QStringLiteral("--child"), QStringLiteral("styled"), form_file});
        const child_run plain = run_child(self, {QStringLiteral("--child"), QStringLiteral("plain"), form_file});
        if (!tool.ok || !styled.ok || !plain.ok) {
            ++failed;
            continue;
        }
        if (i < 0)
            continue;
        cpu << tool.cpu_ms / styled.cpu_ms;
        wall << tool.wall_ms / styled.wall_ms;
        rss << tool.rss_kib / styled.rss_kib;
        cpu_plain << tool.cpu_ms / plain.cpu_ms;
        wall_plain << tool.wall_ms / plain.wall_ms;
        rss_plain << tool.rss_kib / plain.rss_kib;
    }
    QVector<figure> out;
    // The failure count is appended to every figure's description, so no single figure hides it.
    const QString note = failed ? QStringLiteral(" [%1 start(s) FAILED]").arg(failed) : QString();
    // Only the CPU figure carries the limit "<= 1.30"; the others have an empty limit.
    out << figure{QStringLiteral("start-up CPU"), median(cpu), QStringLiteral("<= 1.30"),
                  QStringLiteral("CPU time to the first painted window / the same for the styled form") + note};
    out << figure{QStringLiteral("start-up wall"), median(wall), QString(),
                  QStringLiteral("process start to the first painted window / the same for the styled form") + note};
    out << figure{QStringLiteral("peak memory at start-up"), median(rss), QString(),
                  QStringLiteral("peak resident memory at the first paint / the same for the styled form") + note};
    out << figure{QStringLiteral("start-up CPU, unstyled"), median(cpu_plain), QString(),
                  QStringLiteral("the same CPU time / that of the plain form (no style sheets): what the sheets cost")
                      + note};
    out << figure{QStringLiteral("start-up wall, unstyled"), median(wall_plain), QString(),
                  QStringLiteral("the same wall time / that of the plain form") + note};
    out << figure{QStringLiteral("peak memory, unstyled"), median(rss_plain), QString(),
                  QStringLiteral("the same peak memory / that of the plain form") + note};
    // Not one round: no number to show.
    if (cpu.isEmpty())
        for (figure &f : out) {
            // Each figure is marked not measured and carries why_not in place of a number.
            f.measured = false;
            f.why_not = QStringLiteral("every start FAILED");
        }
    return out;
}

} // namespace bench
