// Every text of the window and of its dialogs shows whole in both
// languages: no caption, button text or list item (each is the current one
// once chosen) is wider or taller than the room its widget gives it. The
// glyphs are laid out with the widget's own font and style as the tool runs
// them (Liberation Sans, the Windows look, 96 dpi), and their outlines must
// stay inside that room and inside what the widget's ancestors let show.
// Also the signal plot's covers over its end labels.
#include "language_fixture.h"
#include "platform.h"
#include "schedule.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>
#include <qcustomplot.h>

namespace {

// The protected initStyleOption of a widget class, reached legally through a
// pointer to the inherited member.
template <class Widget, class Option>
void init_option(const Widget *w, Option *option)
{
    struct open : Widget
    {
        using Widget::initStyleOption;
    };
    void (Widget::*init)(Option *) const = &open::initStyleOption;
    (w->*init)(option);
}

// Texts cut on purpose, by widget path, each with its reason. None today:
// the only texts hidden on purpose, the plot's end labels, are no widget's.
const QMap<QString, QString> &allowed()
{
    static const QMap<QString, QString> reasons;
    return reasons;
}

// A text as its widget draws it: font, alignment and wrapping, in the room
// the widget gives it.
struct text_room
{
    QString text;
    QFont font;
    QRect room;
    int align = Qt::AlignCenter;
    bool wrap = false;
};

// Where the ink of `t` lands, laid out as QPainter::drawText lays out a
// text in a rectangle: lines one below the other, the block aligned in the
// room, each line aligned in its width.
QRectF ink_of(const text_room &t)
{
    QString text = t.text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFontMetricsF fm(t.font);
    QTextLayout layout(text, t.font);
    QTextOption option;
    option.setWrapMode(t.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = -fm.leading();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(t.wrap ? t.room.width() : 100000);
        height += fm.leading();
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = 0;
    if (t.align & Qt::AlignBottom)
        top = t.room.height() - height;
    else if (t.align & Qt::AlignVCenter)
        top = (t.room.height() - height) / 2;
    // the glyphs as laid out, each by its own outline
    QRectF ink;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal width = line.naturalTextWidth();
        qreal left = 0;
        if (t.align & Qt::AlignRight)
            left = t.room.width() - width;
        else if (t.align & Qt::AlignHCenter)
            left = (t.room.width() - width) / 2;
        const QPointF origin(t.room.x() + left, t.room.y() + top);
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> at = run.positions();
            for (int g = 0; g < glyphs.size(); ++g) {
                const QRectF box = run.rawFont().boundingRect(glyphs.at(g));
                if (!box.isEmpty())
                    ink |= box.translated(at.at(g) + origin);
            }
        }
    }
    return ink;
}

// The columns of `w` (its own x coordinates) that its ancestors let show:
// a widget reaching past its parent's side is cut there. Only columns: the
// folded panels are lower than their contents on purpose. Pages lie over
// their whole stack and a scroll area's contents scroll, so neither cuts.
QPair<qreal, qreal> shown_columns(QWidget *w)
{
    qreal left = 0, right = w->width();
    int x = 0;  // w's x in the parent of `child`
    for (QWidget *child = w; !child->isWindow(); child = child->parentWidget()) {
        QWidget *parent = child->parentWidget();
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        if (!stack)
            x += child->x();
        // a scrolled viewport, or a menu folded to nothing, cuts nothing
        if (parent->objectName() == QLatin1String("qt_scrollarea_viewport") || parent->size().isEmpty())
            continue;
        int width = parent->width();
        if (auto *over = qobject_cast<QStackedWidget *>(parent->parentWidget()))
            width = over->width();
        left = qMax(left, qreal(-x));
        right = qMin(right, qreal(width - x));
    }
    return {left, right};
}

// The alignment a style sheet's text-align gives a push button.
int sheet_alignment(const QWidget *w, int fallback)
{
    static const QRegularExpression rule(QStringLiteral("text-align\\s*:\\s*(left|right|center)"));
    const QRegularExpressionMatch m = rule.match(w->styleSheet());
    if (!m.hasMatch())
        return fallback;
    const QString a = m.captured(1);
    return Qt::AlignVCenter
           | (a == QLatin1String("left") ? Qt::AlignLeft : a == QLatin1String("right") ? Qt::AlignRight : Qt::AlignHCenter);
}

// The room a label gives its text: as QLabel lays it out.
bool label_room(QLabel *label, text_room *out)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return false;
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    const int align = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        out->text = doc.toPlainText();
    } else {
        out->text = label->text();
    }
    out->font = label->font();
    out->room = room;
    out->align = align;
    out->wrap = label->wordWrap();
    return true;
}

// The room of a button's text: the style's contents rectangle, less the icon
// drawn beside or above the text.
bool button_room(QAbstractButton *button, text_room *out)
{
    if (button->text().isEmpty())
        return false;
    QStyle *style = button->style();
    out->align = Qt::AlignCenter;
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        QStyleOptionButton option;
        init_option(push, &option);
        out->room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        out->align = sheet_alignment(push, Qt::AlignCenter);
        if (!option.icon.isNull()) {
            const int icon = option.icon.actualSize(option.iconSize).width() + 4;
            if (option.direction == Qt::RightToLeft)
                out->room.setRight(out->room.right() - icon);
            else
                out->room.setLeft(out->room.left() + icon);
        }
    } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
        QStyleOptionToolButton option;
        init_option(tool, &option);
        const bool has_icon = !option.icon.isNull();
        if (has_icon && option.toolButtonStyle == Qt::ToolButtonIconOnly)
            return false;  // the text is not drawn
        const QRect room = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool);
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
        out->room = room.adjusted(frame, frame, -frame, -frame);
        if (has_icon && option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            out->room.adjust(0, option.icon.actualSize(option.iconSize).height() + 3, 0, -1);
        else if (has_icon && option.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
            out->room.setLeft(out->room.left() + option.icon.actualSize(option.iconSize).width() + 4);
    } else if (auto *radio = qobject_cast<QRadioButton *>(button)) {
        QStyleOptionButton option;
        init_option(radio, &option);
        out->room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        out->align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *check = qobject_cast<QCheckBox *>(button)) {
        QStyleOptionButton option;
        init_option(check, &option);
        out->room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        out->align = Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        return false;
    }
    out->text = button->text();
    out->text.remove(QRegularExpression(QStringLiteral("&(?!&)")));  // mnemonic marks
    out->font = button->font();
    return true;
}

// A list shows its current item in the style's edit field, less a pixel on
// each side; each item is the current one once chosen.
bool combo_room(QComboBox *combo, int item, text_room *out)
{
    if (combo->itemText(item).isEmpty() || combo->isEditable())
        return false;
    QStyleOptionComboBox option;
    init_option(combo, &option);
    option.currentText = combo->itemText(item);
    out->text = option.currentText;
    out->font = combo->font();
    // A sheet without box model leaves the label to the plain style, which
    // keeps its own frame and arrow: the narrower field counts.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                        & QApplication::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    out->room = field.adjusted(1, 0, -1, 0);
    out->align = Qt::AlignLeft | Qt::AlignVCenter;
    return true;
}

bool group_room(QGroupBox *group, text_room *out)
{
    if (group->title().isEmpty())
        return false;
    QStyleOptionGroupBox option;
    init_option(group, &option);
    out->text = group->title();
    out->font = group->font();
    out->room = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return true;
}

bool room_of(QWidget *w, text_room *out)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label_room(label, out);
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button_room(button, out);
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group_room(group, out);
    return false;
}

// The texts `w` shows, each in its room (a list shows one item at a time).
QVector<text_room> rooms_of(QWidget *w)
{
    QVector<text_room> rooms;
    text_room t;
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo_room(combo, i, &t))
                rooms << t;
    } else if (room_of(w, &t)) {
        rooms << t;
    }
    return rooms;
}

QString rect_text(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// Every cut text under `root`, one a line: path, text, where its ink lands
// and the room it has.
QStringList cut_texts(QWidget *root)
{
    QStringList cuts;
    root->ensurePolished();
    for (QWidget *w : root->findChildren<QWidget *>()) {
        w->ensurePolished();
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString path = language_fixture::path_of(w, root);
        if (allowed().contains(path))
            continue;
        const QPair<qreal, qreal> shown = shown_columns(w);
        for (const text_room &t : rooms_of(w)) {
            // anti-aliasing may spill half a pixel
            const QRectF ink = ink_of(t);
            if (QRectF(t.room).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink) && ink.left() >= shown.first - 0.5
                && ink.right() <= shown.second + 0.5)
                continue;
            cuts << QStringLiteral("%1 \"%2\": ink %3, room %4")
                        .arg(path, QString(t.text).replace(QLatin1Char('\n'), QLatin1String("\\n")), rect_text(ink),
                             rect_text(t.room));
        }
    }
    return cuts;
}

} // namespace

class tst_text_fit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // the fonts and the look the tool starts with
        init_platform(*qApp);
    }

    void whole_texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << QStringLiteral("ru");
        QTest::newRow("en") << QStringLiteral("en");
    }

    void whole_texts()
    {
        QFETCH(QString, language);
        language_fixture::started_window started(language);
        MainWindow &w = *started.window;
        // the schedule dialogs' controls are made when first needed; all
        // thirty are alike
        w.schedule_dialogs[0]->form();
        // shown, so the central widget takes the window's size
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList cuts = cut_texts(&w);
        // one line each: Qt Test cuts a long failure message short
        for (const QString &cut : cuts)
            qWarning("cut: %s", qPrintable(cut));
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 texts cut").arg(cuts.size())));
    }

    // The signal plot's two white covers hide the end labels of its value
    // axis (0 and 40) whole, and nothing else: no other label, tick or axis.
    void plot_covers_hide_the_end_labels_whole()
    {
        // The plot's labels take the application's font, which the tool
        // leaves to the desktop: here X11's (offscreen has a larger one).
        const QFont before = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        window_in_folder f;
        QVERIFY(f.show());
        QCustomPlot *plot = f.window.ui->customPlot;
        const QList<QWidget *> covers{f.window.ui->widget_2, f.window.ui->widget_3};
        plot->replot();
        // the axes stay where they are when the labels go
        QCPAxisRect *axes = plot->axisRect();
        axes->setMargins(axes->margins());
        axes->setAutoMargins(QCP::msNone);
        for (QWidget *cover : covers)
            cover->hide();
        const auto shot = [&] {
            plot->replot();
            return plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage labelled = shot();
        plot->yAxis->setTickLabels(false);
        const QImage bare = shot();
        const QRgb background = bare.pixel(0, 0);
        const auto covered = [&](int x, int y) {
            return std::any_of(covers.begin(), covers.end(), [&](QWidget *c) { return c->geometry().contains(x, y); });
        };
        QRect end_labels[2];  // 40 at the top, 0 at the bottom
        QStringList wrong;
        for (int y = 0; y < labelled.height(); ++y)
            for (int x = 0; x < labelled.width(); ++x) {
                if (labelled.pixel(x, y) != bare.pixel(x, y)) {
                    const double value = plot->yAxis->pixelToCoord(y);
                    const bool end = value < 5 || value > 35;
                    if (end)
                        end_labels[value < 5] |= QRect(x, y, 1, 1);
                    if (covered(x, y) != end)
                        wrong << QStringLiteral("label %1,%2").arg(x).arg(y);
                } else if (covered(x, y) && bare.pixel(x, y) != background) {
                    wrong << QStringLiteral("plot %1,%2").arg(x).arg(y);
                }
            }
        QVERIFY(!end_labels[0].isEmpty() && !end_labels[1].isEmpty());
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("end labels at %1,%2 %3x%4 and %5,%6 %7x%8; wrong side of a cover: ")
                                .arg(end_labels[0].x()).arg(end_labels[0].y()).arg(end_labels[0].width())
                                .arg(end_labels[0].height()).arg(end_labels[1].x()).arg(end_labels[1].y())
                                .arg(end_labels[1].width()).arg(end_labels[1].height())
                            + wrong.mid(0, 12).join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(tst_text_fit)
#include "tst_text_fit.moc"
