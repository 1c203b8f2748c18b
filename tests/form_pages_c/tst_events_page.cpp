// The events page of the main form: thirty fixed event rows under a header,
// the parameter pages in the order of the type list, the item lists whose
// positions are the timed event's type and parameter, and the row styles.
#include "form_fixture.h"

#include <QTextDocument>

using namespace form_fixture;

namespace {

// Fills the pattern's %1 with the row number, so ("groupBox_event_%1", 7) gives
// "groupBox_event_7"; every per-row object name in these tests is built this way.
QString row_name(const char *pattern, int row)
{
    return QString::fromLatin1(pattern).arg(row);
}

// Row N's separators, left to right: the numbering jumps after row 5.
QStringList separators(int row)
{
    // Row 5 breaks the arithmetic below: its fourth separator is line_119 rather than line_80.
    if (row == 5)
        return {"line_77", "line_78", "line_79", "line_119"};
    // Rows 1 to 4 start at 4*row+57, so row 1 gets line_61..line_64 and row 4 gets
    // line_73..line_76. Rows 6 and up start at 4*row+97, so row 6 gets line_121..line_124 and row
    // 30 gets line_217..line_220.
    const int first = row <= 4 ? 4 * row + 57 : 4 * row + 97;
    return {QString("line_%1").arg(first), QString("line_%1").arg(first + 1), QString("line_%1").arg(first + 2),
            QString("line_%1").arg(first + 3)};
}

// One of the five parameter pages of a row: the page's name pattern, the pattern of the single
// combo box on it, and that combo's expected point size.
struct Param
{
    const char *page;
    const char *combo;
    // Checked in row_widgets: 13 for the SIM, server and WDT lists, 11 for the GPIO list.
    int point_size;
};

// Index k of the parameter stack belongs to item k of the type list.
const Param params[] = {
    {"page_schedule_sim_%1", "comboBox_schedule_event_sim_%1", 13},
    {"page_schedule_server_on_%1", "comboBox_schedule_server_number_on_%1", 13},
    {"page_schedule_server_off_%1", "comboBox_schedule_server_number_off_%1", 13},
    {"page_schedule_wdt_%1", "comboBox_schedule_wdt_%1", 13},
    {"page_schedule_gpio_%1", "comboBox_schedule_event_gpio_%1", 11},
};

// Reduces a rich-text tooltip to its visible text through QTextDocument. Trimming drops the
// whitespace the HTML layout adds, so tips can be compared as text.
QString plain(const QString &rich)
{
    QTextDocument doc;
    doc.setHtml(rich);
    return doc.toPlainText().trimmed();
}

} // namespace

// The slots run in declaration order and share two forms. `form` is shown on the events page, and
// the tests may retranslate it, scroll it, disable its widgets or hide its rows. `pristine` is
// only read, for values that such changes could disturb.
class tst_events_page : public QObject
{
    Q_OBJECT
    Form *form = nullptr;
    // Read for the contents' minimum height and the stacks' current indexes, which
    // scroll_bar_from_18_rows and showing a page could otherwise affect.
    Form *pristine = nullptr;

    // Looks a widget up by object name in the shown form. Where a name might be absent, callers
    // check the result for null before using it.
    template <class T = QWidget>
    T *w(const QString &name)
    {
        return form->find<T>(name);
    }

private slots:
    // The style is set before either form is built, so their widgets are created under it.
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("Windows")); // as the tool draws
        // The pristine form is shown but left on whatever page setupUi selected.
        pristine = new Form;
        pristine->window.show();
        form = new Form;
        form->show_page(form->ui.page_events);
    }
    void cleanupTestCase()
    {
        delete form;
        delete pristine;
    }

    // One data row per expected widget: its object name, its class and the widget it belongs to.
    void census_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        QTest::newRow("groupBox_events") << "groupBox_events" << "QGroupBox" << "page_events";
        QTest::newRow("scrollArea_events") << "scrollArea_events" << "QScrollArea" << "groupBox_events";
        // Its parent is recorded as the scroll area, not the scroll area's viewport.
        QTest::newRow("scrollAreaWidgetContents_events")
            << "scrollAreaWidgetContents_events" << "QWidget" << "scrollArea_events";
        QTest::newRow("groupBox_name") << "groupBox_name" << "QGroupBox" << "groupBox_events";
        for (const char *n : {"label_group_events", "label_events", "label_event_time", "label_events_number"})
            QTest::newRow(n) << n << "QLabel" << "groupBox_name";
        for (const char *n : {"line_4", "line_56", "line_59", "line_60"})
            QTest::newRow(n) << n << "QFrame" << "groupBox_name";
        // Each event row adds 21 entries: the box, the number label, 4 separators, the type combo,
        // the stack, 5 pages with 5 combos, the line edit and the 2 buttons.
        for (int row = 1; row <= 30; ++row) {
            const QString box = row_name("groupBox_event_%1", row);
            const QString stack = row_name("stackedWidget_group_schedule_events_%1", row);
            // The object name doubles as the row tag, which stays unique because the names are
            // unique.
            auto add = [&](const QString &name, const char *cls, const QString &parent) {
                QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(cls) << parent;
            };
            add(box, "QGroupBox", "scrollAreaWidgetContents_events");
            add(row_name("label_group_events_%1", row), "QLabel", box);
            for (const QString &line : separators(row))
                add(line, "QFrame", box);
            add(row_name("comboBox_schedule_event_type_%1", row), "QComboBox", box);
            add(stack, "QStackedWidget", box);
            // Each parameter page sits in the row's stack and carries its combo directly.
            for (const Param &p : params) {
                add(row_name(p.page, row), "QWidget", stack);
                add(row_name(p.combo, row), "QComboBox", row_name(p.page, row));
            }
            add(row_name("lineEdit_schedule_event_%1", row), "QLineEdit", box);
            // named push buttons, built as tool buttons
            add(row_name("pushButton_schedule_event_%1", row), "QToolButton", box);
            add(row_name("pushButton_delete_event_%1", row), "QToolButton", box);
        }
    }
    // The comparison over the whole window is delegated to census_row_mismatch. An empty result
    // passes; any other text becomes the failure message.
    void census()
    {
        const QString mismatch = census_row_mismatch(&form->window);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The census lists 12 header and container widgets plus 30 × 21 row widgets, which is 642;
    // with the page itself that makes 643.
    void page_has_643_widgets()
    {
        // the page itself and the named widgets in it
        QCOMPARE(1 + form_widgets(form->ui.page_events).size(), 643);
        // 30 rows × 6 combos each: the type list and the five parameter lists.
        QCOMPARE(form->ui.page_events->findChildren<QComboBox *>().size(), 180);
    }

    // Row r's box starts at y = 35*(r-1), so row 30 sits at y = 1015 and ends at 1049. All rows
    // share x = 18 and width 677.
    void rows_stand_35_apart()
    {
        for (int row = 1; row <= 30; ++row) {
            QGroupBox *box = form->ui.groupBox_event[row - 1];
            QCOMPARE(box->objectName(), row_name("groupBox_event_%1", row));
            QCOMPARE(box->geometry(), QRect(18, 35 * (row - 1), 677, 35));
            QVERIFY(!box->isFlat());
            const QStringList lines = separators(row);
            const int xs[] = {37, 258, 460, 639};
            for (int i = 0; i < 4; ++i) {
                auto *f = w<QFrame>(lines[i]);
                QVERIFY2(f, qPrintable(lines[i]));
                // Each separator is 6 px wide, starts one pixel above the box's top and is as tall
                // as the row.
                QCOMPARE(f->geometry(), QRect(xs[i], -1, 6, 35));
                QCOMPARE(f->frameShape(), QFrame::VLine);
                QCOMPARE(f->frameShadow(), QFrame::Sunken);
            }
        }
        // This follows from the 35 px pitch: 1015 + 35 = 1050.
        QCOMPARE(form->ui.groupBox_event[29]->geometry().bottom() + 1, 1050);
        // Read from the untouched form because scroll_bar_from_18_rows rewrites this value on
        // `form`.
        QCOMPARE(pristine->ui.scrollAreaWidgetContents_events->minimumHeight(), 1060);
    }

    void header_columns()
    {
        // the add-event button is placed from this position
        QCOMPARE(form->ui.label_event_time->pos(), QPoint(469, 12));
        QCOMPARE(form->ui.groupBox_name->geometry(), QRect(18, 17, 677, 41));
        QCOMPARE(form->ui.scrollArea_events->geometry(), QRect(0, 58, 721, 610));
        // the header's separators stand one pixel left of the rows'
        const char *names[] = {"line_4", "line_56", "line_59", "line_60"};
        // Each value is exactly one less than the row separators' 37, 258, 460 and 639. The last
        // check in the loop ties the two sets together through row 1.
        const int xs[] = {36, 257, 459, 638};
        for (int i = 0; i < 4; ++i) {
            auto *f = w<QFrame>(names[i]);
            QVERIFY2(f, names[i]);
            QCOMPARE(f->geometry(), QRect(xs[i], 6, 6, 34));
            QCOMPARE(f->frameShadow(), QFrame::Plain);
            QCOMPARE(f->x() + 1, w<QFrame>(separators(1)[i])->x());
        }
    }

    // Code that indexes the ui arrays by row-1 reaches the right row only if element i is row
    // i+1's widget. Each array is checked against the lookup by name.
    void families_follow_row_order()
    {
        for (int row = 1; row <= 30; ++row) {
            const int i = row - 1;
            QCOMPARE(form->ui.comboBox_schedule_event_type[i], w<QComboBox>(row_name("comboBox_schedule_event_type_%1", row)));
            QCOMPARE(form->ui.stackedWidget_group_schedule_events[i],
                     w<QStackedWidget>(row_name("stackedWidget_group_schedule_events_%1", row)));
            QCOMPARE(form->ui.comboBox_schedule_event_sim[i], w<QComboBox>(row_name("comboBox_schedule_event_sim_%1", row)));
            QCOMPARE(form->ui.comboBox_schedule_server_number_on[i],
                     w<QComboBox>(row_name("comboBox_schedule_server_number_on_%1", row)));
            QCOMPARE(form->ui.comboBox_schedule_server_number_off[i],
                     w<QComboBox>(row_name("comboBox_schedule_server_number_off_%1", row)));
            QCOMPARE(form->ui.comboBox_schedule_wdt[i], w<QComboBox>(row_name("comboBox_schedule_wdt_%1", row)));
            QCOMPARE(form->ui.comboBox_schedule_event_gpio[i], w<QComboBox>(row_name("comboBox_schedule_event_gpio_%1", row)));
            QCOMPARE(form->ui.lineEdit_schedule_event[i], w<QLineEdit>(row_name("lineEdit_schedule_event_%1", row)));
            QCOMPARE(form->ui.pushButton_schedule_event[i], w<QToolButton>(row_name("pushButton_schedule_event_%1", row)));
            QCOMPARE(form->ui.pushButton_delete_event[i], w<QToolButton>(row_name("pushButton_delete_event_%1", row)));
        }
    }

    // Page k of a row's stack holds the parameter list of type item k.
    void parameter_pages()
    {
        // Expected current pages for rows 1 to 5. Row 1 shows page 4, which is GPIO, and rows 2 to
        // 5 show page 2, which is the server-off list.
        const int initial[] = {4, 2, 2, 2, 2};
        for (int row = 1; row <= 30; ++row) {
            QStackedWidget *stack = pristine->ui.stackedWidget_group_schedule_events[row - 1];
            QCOMPARE(stack->count(), 5);
            for (int k = 0; k < 5; ++k) {
                QWidget *page = stack->widget(k);
                QCOMPARE(page->objectName(), row_name(params[k].page, row));
                // Only direct children are counted, so widgets inside the combo box itself are
                // ignored. Each page must hold exactly one widget.
                const QList<QWidget *> children = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
                QCOMPARE(children.size(), 1);
                QCOMPARE(children[0]->objectName(), row_name(params[k].combo, row));
                QCOMPARE(children[0]->geometry(), QRect(4, 5, 191, 24));
            }
            // Rows 6 to 29 expect page 4 and row 30 expects page 1. For example, row 3 gives
            // initial[2] = 2 and row 30 gives 1.
            const int expected = row <= 5 ? initial[row - 1] : row < 30 ? 4 : 1;
            QCOMPARE(stack->currentIndex(), expected);
        }
    }

    // Positions are the event's type and parameter: the order is binding.
    void lists_data()
    {
        // One data row per event row, so a failure names the row.
        QTest::addColumn<int>("row");
        for (int row = 1; row <= 30; ++row)
            QTest::newRow(qPrintable(QString("row %1").arg(row))) << row;
    }
    void lists()
    {
        QFETCH(int, row);
        const int i = row - 1;
        // The order of these five items matches the order of the params table and of each stack's
        // pages.
        const QStringList type{"SIM", QString::fromUtf8("Подключение к серверу"),
                               QString::fromUtf8("Отключение от сервера"), "WDT", "GPIO"};
        const QStringList sim{QString::fromUtf8("Перейти на SIM1"), QString::fromUtf8("Перейти на SIM2")};
        const QStringList on{"Connect Client 1", "Connect Client 2", "Connect Client 3", "Connect Client 4",
                             "Connect Client 5", "Open Server"};
        const QStringList off{"Disconnect Client 1", "Disconnect Client 2", "Disconnect Client 3",
                              "Disconnect Client 4", "Disconnect Client 5",
                              row == 19 ? "Disconnect Server" : "Close Server"};
        const QStringList wdt{QString::fromUtf8("Перезагрузка модема")};
        QStringList gpio;
        // Eight items in pairs, "1" then "0" for each GPIO. Item 2k-2 sets GPIO k to "1" and item
        // 2k-1 sets it to "0", so item 3 is GPIO2 to "0".
        for (int k = 1; k <= 4; ++k)
            gpio << QString::fromUtf8("Уст. GPIO%1 в \"1\"").arg(k) << QString::fromUtf8("Уст. GPIO%1 в \"0\"").arg(k);
        // Pass 0 checks the lists as built. Pass 1 checks them after one more retranslateUi, where
        // appending would, for example, double the type list to 10 items.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(items(form->ui.comboBox_schedule_event_type[i]), type);
            QCOMPARE(items(form->ui.comboBox_schedule_event_sim[i]), sim);
            QCOMPARE(items(form->ui.comboBox_schedule_server_number_on[i]), on);
            QCOMPARE(items(form->ui.comboBox_schedule_server_number_off[i]), off);
            QCOMPARE(items(form->ui.comboBox_schedule_wdt[i]), wdt);
            QCOMPARE(items(form->ui.comboBox_schedule_event_gpio[i]), gpio);
            // Refilling the list must leave the type selection on item 0.
            QCOMPARE(form->ui.comboBox_schedule_event_type[i]->currentIndex(), 0);
            // a second application refills the lists instead of appending
            form->ui.retranslateUi(&form->window);
        }
    }

    void row_texts()
    {
        // Retranslated first, so the checked texts come from the translation code whatever earlier
        // tests changed.
        form->ui.retranslateUi(&form->window);
        for (int row = 1; row <= 30; ++row) {
            const int i = row - 1;
            QCOMPARE(w<QLabel>(row_name("label_group_events_%1", row))->text(), QString::number(row));
            QCOMPARE(form->ui.lineEdit_schedule_event[i]->text(), QString("Every day/23:59"));
            QVERIFY(form->ui.groupBox_event[i]->title().isEmpty());
            QVERIFY(form->ui.pushButton_schedule_event[i]->text().isEmpty());
            QVERIFY(form->ui.pushButton_delete_event[i]->text().isEmpty());
            QVERIFY(form->ui.pushButton_schedule_event[i]->icon().isNull());
            // The schedule button has no text and no icon, so its tooltip is the only text it
            // carries.
            QVERIFY(!plain(form->ui.pushButton_schedule_event[i]->toolTip()).isEmpty());
            // only row 11's delete tip ends with a full stop
            const QString tip = plain(form->ui.pushButton_delete_event[i]->toolTip());
            QVERIFY(!tip.isEmpty());
            QCOMPARE(tip.endsWith('.'), row == 11);
            // chopped(0) keeps the whole tip. So every delete tip, once row 11's full stop is
            // removed, equals row 1's.
            QCOMPARE(tip.chopped(row == 11 ? 1 : 0), plain(form->ui.pushButton_delete_event_1->toolTip()));
        }
        QCOMPARE(form->ui.label_group_events->text(), QString("Events group"));
        QCOMPARE(form->ui.label_events->text(), QString("Events"));
        QCOMPARE(form->ui.label_event_time->text(), QString("Time"));
        QCOMPARE(form->ui.label_events_number->text(), QString::fromUtf8("№"));
        // The header tooltips are rich text set in 10 pt.
        for (QLabel *l : {form->ui.label_group_events, form->ui.label_events, form->ui.label_event_time,
                          form->ui.label_events_number})
            QVERIFY(Qt::mightBeRichText(l->toolTip()) && l->toolTip().contains("font-size:10pt"));
    }

    void row_widgets()
    {
        for (int row = 1; row <= 30; ++row) {
            const int i = row - 1;
            QLineEdit *field = form->ui.lineEdit_schedule_event[i];
            QVERIFY(!field->hasFrame());
            QCOMPARE(field->alignment(), Qt::AlignCenter);
            QVERIFY(!field->isReadOnly()); // the event-row set-up makes it read-only
            QCOMPARE(form->ui.pushButton_schedule_event[i]->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(form->ui.pushButton_delete_event[i]->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(form->ui.pushButton_schedule_event[i]->geometry(), QRect(611, 8, 21, 21));
            QCOMPARE(form->ui.pushButton_delete_event[i]->geometry(), QRect(649, 8, 21, 21));
            // The type list is 11 pt, while the parameter lists use the sizes from the params
            // table.
            QCOMPARE(form->ui.comboBox_schedule_event_type[i]->font().pointSize(), 11);
            for (const Param &p : params)
                QCOMPARE(w<QComboBox>(row_name(p.combo, row))->font().pointSize(), p.point_size);
        }
    }

    void styles_parse_and_images_exist()
    {
        // An empty list is expected in both checks. On failure QCOMPARE prints every offending
        // entry.
        QCOMPARE(parse_warnings_under(form->ui.page_events), QStringList());
        QCOMPARE(missing_images(form->ui.page_events), QStringList());
        // the own copies of the image buttons name their own row
        for (int row = 1; row <= 30; ++row) {
            // Each rule begins with the row's own ID selector, for example
            // "#pushButton_delete_event_7{" for row 7, so a rule copied from another row would not
            // match this button.
            QVERIFY(form->ui.pushButton_delete_event[row - 1]->styleSheet().startsWith(
                row_name("#pushButton_delete_event_%1{", row)));
            QVERIFY(form->ui.pushButton_schedule_event[row - 1]->styleSheet().contains("calendar_hover.png"));
        }
    }

    void buttons_draw_only_their_picture()
    {
        form->ui.scrollArea_events->verticalScrollBar()->setValue(0);
        QGroupBox *box = form->ui.groupBox_event_1;
        const QImage row = grab(box);
        // The delete button ends at x = 649 + 21 = 670, so x = 674 is still inside the 677 px row
        // but outside both buttons.
        const QColor ground(row.pixel(674, 4)); // right of the delete button: bare row
        for (QToolButton *b : {form->ui.pushButton_schedule_event_1, form->ui.pushButton_delete_event_1}) {
            const QRect r = b->geometry();
            // no frame or background: the corners keep the row's ground, the picture is drawn
            QCOMPARE(QColor(row.pixel(r.topLeft())), ground);
            QCOMPARE(QColor(row.pixel(r.bottomRight())), ground);
            // Below 200 in grey level means something darker than the ground was painted inside
            // the button.
            QVERIFY(darkest(row, r) < 200);
        }
    }

    void schedule_field_greys_when_disabled()
    {
        QLineEdit *field = form->ui.lineEdit_schedule_event_1;
        // Enabled text must be dark, with its darkest pixel below 120.
        QVERIFY(darkest(grab(field), field->rect()) < 120);
        field->setEnabled(false);
        const int grey = darkest(grab(field), field->rect());
        // The field is re-enabled before the check, because a failing QVERIFY2 returns at once and
        // would otherwise leave it disabled for later tests.
        field->setEnabled(true);
        QVERIFY2(grey >= 195, qPrintable(QString::number(grey)));
    }

    // From 18 shown rows on, the thin vertical scroll bar appears; never a
    // horizontal one.
    void scroll_bar_from_18_rows_data()
    {
        // How many rows stay visible, and whether the vertical bar is expected.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("bar");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("17") << 17 << false;
        QTest::newRow("18") << 18 << true;
        QTest::newRow("30") << 30 << true;
    }
    // The minimum height of 5 + 35*rows gives 600 for 17 rows and 635 for 18. Only the second
    // exceeds the scroll area's 610 px height, which is why the bar appears from 18 rows.
    void scroll_bar_from_18_rows()
    {
        QFETCH(int, rows);
        QFETCH(bool, bar);
        Form &f = *form;
        for (int row = 1; row <= 30; ++row)
            f.ui.groupBox_event[row - 1]->setVisible(row <= rows);
        f.ui.scrollAreaWidgetContents_events->setMinimumHeight(5 + 35 * rows);
        QCoreApplication::processEvents();
        QCOMPARE(f.ui.scrollArea_events->verticalScrollBar()->isVisible(), bar);
        QVERIFY(!f.ui.scrollArea_events->horizontalScrollBar()->isVisible());
        // The bar's width is checked only when it is shown.
        if (bar)
            QCOMPARE(f.ui.scrollArea_events->verticalScrollBar()->width(), 6);
        // The full page is restored, with the 1060 minimum height and all 30 rows visible, so the
        // next data row and later tests start from the built layout.
        f.ui.scrollAreaWidgetContents_events->setMinimumHeight(1060);
        for (QGroupBox *box : f.ui.groupBox_event)
            box->setVisible(true);
        // Lets the layout settle after the restore before the next test reads geometry.
        QCoreApplication::processEvents();
    }
};

// Creates the application object the forms need and runs the private slots in declaration order.
QTEST_MAIN(tst_events_page)
#include "tst_events_page.moc"
