// The wait-mode page of the main form: the global conditions and six
// fold-out connection panels in a scroll area.
#include "form_fixture.h"

using form_fixture::Form;
using form_fixture::items;

namespace {

// The page's index in stackedWidget_settings: families checks it with indexOf, and
// show_settings_page opens the page by it before scroll bars and styles are checked.
const int kWaitModePage = 11;
const int kPanels = 6;   // client connections 1 to 5, then the server

// Name ending of panel p (0-based): most widgets end in 1..5 or "server",
// the GPIO labels and lists in 1..6.
QString sfx(int p) { return p < 5 ? QString::number(p + 1) : QStringLiteral("server"); }
// The stem carries a %1 for the GPIO number, and the 1-based panel number is appended, so the
// server panel's GPIO widgets end in 6, not "server"; for example ("label_wait_gpio%1", 3, 5)
// gives "label_wait_gpio3_6".
QString gpio_name(const char *stem, int G, int p)
{
    return QString::fromLatin1(stem).arg(G) + QLatin1Char('_') + QString::number(p + 1);
}
// The box names differ from the other widgets' names: panel 0 gives groupBox_wait_connection_1,
// and panel 5 gives groupBox_wait_server.
QString panel_box(int p)
{
    return p < 5 ? QStringLiteral("groupBox_wait_connection_%1").arg(p + 1) : QStringLiteral("groupBox_wait_server");
}

} // namespace

// One Form is built for all the test functions, and Qt Test runs the slots in the order they are
// declared, so a value changed by one test is still there for every test after it.
class WaitModePage : public QObject
{
    Q_OBJECT
    std::unique_ptr<Form> f;

private slots:
    void initTestCase()
    {
        f.reset(new Form);
    }
    // Destroying the form here, not at static teardown, ends its life while the application object
    // still exists.
    void cleanupTestCase() { f.reset(); }

    void census_data();
    void census();
    void families();
    void lists();
    void ranges_data();
    void ranges();
    void switches_and_focus();
    void panel_exceptions();
    void fold_captions_keep_their_spaces();
    void texts_again_keep_values();
    void scrolls_vertically_only();
    void styles_parse_and_images_exist();
};

// There are 190 rows: ten for the page's global widgets, then 30 for each of the six panels. Each
// row gives the expected class, direct parent and exact geometry.
void WaitModePage::census_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    // The row tag is the object name, so a failing row is reported under the widget it checks.
    auto row = [](const QString &name, const char *cls, const QString &parent, QRect geo = QRect()) {
        QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(cls) << parent << geo;
    };
    const QString page = QStringLiteral("page_wait_mode");
    const QString box = QStringLiteral("groupBox_wait_mode");
    const QString contents = QStringLiteral("scrollAreaWidgetContents_wait_mode");
    // The global box and line_259 sit on the page itself, outside the scroll area, so they stay in
    // place while the panels scroll.
    row(box, "QGroupBox", page, QRect(17, 21, 721, 149));
    row(QStringLiteral("scrollArea_wait_mode"), "QScrollArea", page, QRect(10, 180, 743, 509));
    row(QStringLiteral("line_259"), "QFrame", page, QRect(17, 180, 721, 2));
    row(QStringLiteral("label_wdt_5"), "QLabel", box, QRect(221, 24, 271, 31));
    row(QStringLiteral("label_wait_word"), "QLabel", box, QRect(34, 68, 261, 21));
    row(QStringLiteral("lineEdit_wait_word"), "QLineEdit", box, QRect(63, 94, 193, 21));
    row(QStringLiteral("line_118"), "QFrame", box, QRect(52, 116, 213, 6));
    row(QStringLiteral("label_wait_interval"), "QLabel", box, QRect(398, 68, 221, 57));
    // The interval switch is expected to be a QPushButton, and lineEdit_wait_interval a QSpinBox,
    // whatever their names say.
    row(QStringLiteral("checkBox_wait_interval"), "QPushButton", box, QRect(632, 64, 34, 24));
    row(QStringLiteral("lineEdit_wait_interval"), "QSpinBox", box, QRect(622, 94, 75, 24));

    // These are the panel tops inside the scroll contents, 471 or 472 px apart. With a panel
    // height of 458 this leaves a gap of 13 or 14 px. The last top, 2361, plus 458 gives 2819, and
    // 2819 + 31 = 2850, the contents height that panel_exceptions and scrolls_vertically_only
    // expect.
    const int ys[kPanels] = {2, 473, 945, 1417, 1889, 2361};
    // The vertical dividers between each panel's on-call half and off-call half do not follow one
    // numbering, so they are listed by panel.
    const char *dividers[kPanels] = {"line_84", "line_243", "line_244", "line_245", "line_246", "line_247"};
    for (int p = 0; p < kPanels; ++p) {
        const QString b = panel_box(p);
        const QString s = sfx(p);
        // This builds the stem, an underscore and the panel suffix: for panel 5
        // "label_wait_on_call" becomes "label_wait_on_call_server".
        auto n = [&s](const char *stem) { return QString::fromLatin1(stem) + QLatin1Char('_') + s; };
        row(b, "QGroupBox", contents, QRect(7, ys[p], 721, 458));
        // Only the first panel's fold button is 721 px wide; the other five are 719 px.
        row(n("pushButton_fold_unfold_wait"), "QPushButton", b, QRect(0, 0, p == 0 ? 721 : 719, 56));
        row(n("label_wait_on_call"), "QLabel", b, QRect(32, 66, 171, 41));
        row(n("checkBox_wait_on_call"), "QPushButton", b, QRect(206, 74, 34, 24));
        row(n("comboBox_wait_on_call"), "QComboBox", b, QRect(262, 74, 61, 24));
        row(QString::fromLatin1(dividers[p]), "QFrame", b, QRect(344, 60, 16, 189));
        // The off-call caption of panel 0 starts at y 64, and those of the other panels at y 66.
        row(n("label_wait_off_call"), "QLabel", b, QRect(388, p == 0 ? 64 : 66, 165, 41));
        row(n("checkBox_wait_off_call"), "QPushButton", b, QRect(562, 74, 34, 24));
        row(n("comboBox_wait_off_call"), "QComboBox", b, QRect(618, 74, 61, 24));
        row(n("label_wait_runtime"), "QLabel", b, QRect(36, 144, 295, 41));
        row(n("spinBox_wait_runtime_hh"), "QSpinBox", b, QRect(115, 210, 51, 24));
        row(n("spinBox_wait_runtime_mm"), "QSpinBox", b, QRect(202, 210, 51, 24));
        row(n("label_wait_period"), "QLabel", b, QRect(388, 144, 293, 41));
        row(n("spinBox_wait_period_hh"), "QSpinBox", b, QRect(469, 210, 51, 24));
        row(n("spinBox_wait_period_mm"), "QSpinBox", b, QRect(556, 210, 51, 24));
        // separators are numbered across the page: runtime 1-5, period 6-10, server 11 and 12
        row(QStringLiteral("label_wait_runtime_separator_%1").arg(p < 5 ? p + 1 : 11), "QLabel", b,
            QRect(175, 211, 16, 16));
        // For panel 0 the separators are numbered 1 and 6, for panel 4 they are 5 and 10, and for
        // the server they are 11 and 12.
        row(QStringLiteral("label_wait_runtime_separator_%1").arg(p < 5 ? p + 6 : 12), "QLabel", b,
            QRect(529, 211, 16, 16));
        // Each panel has its own horizontal rule, named line_260 through line_265.
        row(QStringLiteral("line_%1").arg(260 + p), "QFrame", b, QRect(21, 267, 675, 6));
        row(n("label_on_off_wait_mode"), "QLabel", b, QRect(210, 282, 271, 31));
        row(n("label_wait_active_front_gpio"), "QLabel", b, QRect(36, 354, 185, 41));
        row(n("label_wait_passive_front_gpio"), "QLabel", b, QRect(36, 400, 185, 41));
        // Each GPIO caption stands 6 px to the right of the two lists below it.
        const int label_x[] = {246, 427, 610}, list_x[] = {240, 421, 604};
        // There are three widgets for each of the three GPIOs, so 9 of each panel's 30 rows.
        for (int G = 1; G <= 3; ++G) {
            row(gpio_name("label_wait_gpio%1", G, p), "QLabel", b, QRect(label_x[G - 1], 316, 55, 35));
            row(gpio_name("comboBox_wait_gpio%1_active", G, p), "QComboBox", b, QRect(list_x[G - 1], 362, 73, 24));
            row(gpio_name("comboBox_wait_gpio%1_passive", G, p), "QComboBox", b, QRect(list_x[G - 1], 408, 73, 24));
        }
    }
}

// QVERIFY2 returns from the test when census_mismatch reports anything. The geometry comparison
// below therefore runs only once the name, class and parent have been accepted.
void WaitModePage::census()
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const QString mismatch = form_fixture::census_mismatch(&f->window, name, cls, parent);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QWidget *w = f->find(name);
    QCOMPARE(w->geometry(), geometry);
}

// The Ui arrays are checked against the names: the per-panel arrays have 6 entries, indexed by
// panel. The GPIO arrays have 18 entries, indexed by panel * 3 + GPIO - 1.
void WaitModePage::families()
{
    const Ui_MainWindow &ui = f->ui;
    QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->find(QStringLiteral("page_wait_mode"))), kWaitModePage);
    // 192 object names: the page and everything inside it
    QCOMPARE(form_fixture::form_widgets(f->find(QStringLiteral("page_wait_mode"))).size(), 191);
    for (int p = 0; p < kPanels; ++p) {
        const QString s = QLatin1Char('_') + sfx(p);
        QCOMPARE(ui.groupBox_wait[p]->objectName(), panel_box(p));
        QCOMPARE(ui.pushButton_fold_unfold_wait[p]->objectName(), QStringLiteral("pushButton_fold_unfold_wait") + s);
        QCOMPARE(ui.checkBox_wait_on_call[p]->objectName(), QStringLiteral("checkBox_wait_on_call") + s);
        QCOMPARE(ui.comboBox_wait_on_call[p]->objectName(), QStringLiteral("comboBox_wait_on_call") + s);
        QCOMPARE(ui.checkBox_wait_off_call[p]->objectName(), QStringLiteral("checkBox_wait_off_call") + s);
        QCOMPARE(ui.comboBox_wait_off_call[p]->objectName(), QStringLiteral("comboBox_wait_off_call") + s);
        QCOMPARE(ui.spinBox_wait_runtime_hh[p]->objectName(), QStringLiteral("spinBox_wait_runtime_hh") + s);
        QCOMPARE(ui.spinBox_wait_runtime_mm[p]->objectName(), QStringLiteral("spinBox_wait_runtime_mm") + s);
        QCOMPARE(ui.spinBox_wait_period_hh[p]->objectName(), QStringLiteral("spinBox_wait_period_hh") + s);
        QCOMPARE(ui.spinBox_wait_period_mm[p]->objectName(), QStringLiteral("spinBox_wait_period_mm") + s);
        QCOMPARE(ui.label_wait_on_call[p]->objectName(), QStringLiteral("label_wait_on_call") + s);
        QCOMPARE(ui.label_wait_off_call[p]->objectName(), QStringLiteral("label_wait_off_call") + s);
        QCOMPARE(ui.label_wait_runtime[p]->objectName(), QStringLiteral("label_wait_runtime") + s);
        QCOMPARE(ui.label_wait_period[p]->objectName(), QStringLiteral("label_wait_period") + s);
        QCOMPARE(ui.label_on_off_wait_mode[p]->objectName(), QStringLiteral("label_on_off_wait_mode") + s);
        QCOMPARE(ui.label_wait_active_front_gpio[p]->objectName(), QStringLiteral("label_wait_active_front_gpio") + s);
        QCOMPARE(ui.label_wait_passive_front_gpio[p]->objectName(), QStringLiteral("label_wait_passive_front_gpio") + s);
        for (int G = 1; G <= 3; ++G) {
            // For example, panel 1 with GPIO 2 gives i = 4, which must be "label_wait_gpio2_2".
            const int i = p * 3 + (G - 1);
            QCOMPARE(ui.label_wait_gpio[i]->objectName(), gpio_name("label_wait_gpio%1", G, p));
            QCOMPARE(ui.comboBox_wait_gpio_active[i]->objectName(), gpio_name("comboBox_wait_gpio%1_active", G, p));
            QCOMPARE(ui.comboBox_wait_gpio_passive[i]->objectName(), gpio_name("comboBox_wait_gpio%1_passive", G, p));
        }
    }
}

// Each panel has two group lists and six GPIO lists, so the page holds 6 * 8 = 48 combo boxes in
// all.
void WaitModePage::lists()
{
    // The positions are what the modem gets: group k+1 for position k, and
    // none / enter wait mode / go on-line for the GPIO fronts.
    QStringList groups;
    // The group lists must read "1" to "14", in order.
    for (int k = 1; k <= 14; ++k)
        groups << QString::number(k);
    const QStringList actions{QStringLiteral("-"), QStringLiteral("Off"), QStringLiteral("On")};
    const QList<QComboBox *> all = f->find(QStringLiteral("page_wait_mode"))->findChildren<QComboBox *>();
    QCOMPARE(all.size(), 48);
    for (int p = 0; p < kPanels; ++p) {
        for (QComboBox *c : {f->ui.comboBox_wait_on_call[p], f->ui.comboBox_wait_off_call[p]}) {
            QCOMPARE(items(c), groups);
            QCOMPARE(c->currentIndex(), 0);
        }
        // This covers the three GPIO slots of panel p, from p * 3 to p * 3 + 2.
        for (int i = p * 3; i < p * 3 + 3; ++i)
            for (QComboBox *c : {f->ui.comboBox_wait_gpio_active[i], f->ui.comboBox_wait_gpio_passive[i]}) {
                QCOMPARE(items(c), actions);
                QCOMPARE(c->currentIndex(), 0);
            }
    }
    // No list may accept typed text: every item has to come from the fixed list.
    for (QComboBox *c : all)
        QVERIFY2(!c->isEditable(), qPrintable(c->objectName()));
}

// There are 25 rows: the interval (maximum 255), plus, for each panel, two hour boxes (maximum
// 168) and two minute boxes (maximum 59).
void WaitModePage::ranges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("max");
    QTest::newRow("interval") << QStringLiteral("lineEdit_wait_interval") << 255;
    for (int p = 0; p < kPanels; ++p) {
        for (const char *stem : {"spinBox_wait_runtime_hh_", "spinBox_wait_period_hh_"}) {
            const QString name = QString::fromLatin1(stem) + sfx(p);
            QTest::newRow(qPrintable(name)) << name << 168;
        }
        for (const char *stem : {"spinBox_wait_runtime_mm_", "spinBox_wait_period_mm_"}) {
            const QString name = QString::fromLatin1(stem) + sfx(p);
            QTest::newRow(qPrintable(name)) << name << 59;
        }
    }
}

void WaitModePage::ranges()
{
    QFETCH(QString, name);
    QFETCH(int, max);
    // The null check stops the row before the spin box is used when no spin box of that name is
    // found.
    auto *s = f->find<QSpinBox>(name);
    QVERIFY(s);
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), max);
    QCOMPARE(s->value(), 0);
    // The focus policy is a set of flags, and StrongFocus also contains TabFocus, so only the tab
    // bit is tested.
    QVERIFY(s->focusPolicy() & Qt::TabFocus);
    QVERIFY(s->isEnabled());
    // QSpinBox clamps out-of-range values: max + 1 becomes max, and -1 below becomes 0.
    s->setValue(max + 1);
    QCOMPARE(s->value(), max);
    s->setValue(-1);
    QCOMPARE(s->value(), 0);
    // This puts back the starting 0, because the shared form is used by the tests that run later.
    s->setValue(0);
}

// There are 13 switches: the interval switch plus an on-call and an off-call switch in each panel.
// All must start checked and be clicked with the mouse only. The combo boxes also take no focus,
// while the spin boxes and the code word take tab focus.
void WaitModePage::switches_and_focus()
{
    // The code word is limited to 32 characters.
    QCOMPARE(f->ui.lineEdit_wait_word->maxLength(), 32);
    QVERIFY(f->ui.lineEdit_wait_word->focusPolicy() & Qt::TabFocus);
    QCOMPARE(f->ui.scrollArea_wait_mode->focusPolicy(), Qt::NoFocus);
    QList<QPushButton *> switches{f->ui.checkBox_wait_interval};
    for (int p = 0; p < kPanels; ++p)
        switches << f->ui.checkBox_wait_on_call[p] << f->ui.checkBox_wait_off_call[p];
    for (QPushButton *b : switches) {
        QVERIFY2(b->isCheckable() && b->isChecked(), qPrintable(b->objectName()));
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    }
    for (int p = 0; p < kPanels; ++p) {
        QPushButton *fold = f->ui.pushButton_fold_unfold_wait[p];
        // The fold buttons start unchecked. Their right-to-left direction places the icon on the
        // right side of the caption.
        QVERIFY(fold->isCheckable() && !fold->isChecked());
        QCOMPARE(fold->focusPolicy(), Qt::NoFocus);
        QCOMPARE(fold->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!fold->icon().isNull());
    }
    for (QComboBox *c : f->find(QStringLiteral("page_wait_mode"))->findChildren<QComboBox *>())
        QCOMPARE(c->focusPolicy(), Qt::NoFocus);
}

void WaitModePage::panel_exceptions()
{
    // panels are stacked top to bottom with a gap, and the contents end 31 px
    // below the server panel
    for (int p = 1; p < kPanels; ++p)
        QVERIFY(f->ui.groupBox_wait[p]->y() > f->ui.groupBox_wait[p - 1]->geometry().bottom());
    // QRect::bottom() is top + height - 1. For the server this is 2361 + 458 - 1 = 2818, so 2818 +
    // 1 + 31 = 2850.
    QCOMPARE(f->ui.groupBox_wait[5]->geometry().bottom() + 1 + 31, 2850);
    QCOMPARE(f->ui.scrollAreaWidgetContents_wait_mode->minimumHeight(), 2850);
    // With widgetResizable, the scroll area resizes the contents to its viewport's width, and
    // minimumHeight keeps the full 2850 px height.
    QVERIFY(f->ui.scrollArea_wait_mode->widgetResizable());
    QCOMPARE(f->ui.scrollArea_wait_mode->widget(), static_cast<QWidget *>(f->ui.scrollAreaWidgetContents_wait_mode));
    // line_259 is drawn over the scroll area's top edge
    const QObjectList kids = f->find(QStringLiteral("page_wait_mode"))->children();
    // A later sibling paints over an earlier one, so line_259 must come after the scroll area
    // among the page's children.
    QVERIFY(kids.indexOf(f->ui.line_259) > kids.indexOf(f->ui.scrollArea_wait_mode));
}

// Clients are expected to have 58 spaces before "Connection n", and the server 64 spaces before
// "Server". tst_catalogue_entries looks up the same spaced sources in the MainWindow context.
void WaitModePage::fold_captions_keep_their_spaces()
{
    // the catalogues' entries match these captions with their exact spaces
    for (int p = 0; p < 5; ++p)
        QCOMPARE(f->ui.pushButton_fold_unfold_wait[p]->text(),
                 QString(58, QLatin1Char(' ')) + QStringLiteral("Connection %1").arg(p + 1));
    QCOMPARE(f->ui.pushButton_fold_unfold_wait[5]->text(), QString(64, QLatin1Char(' ')) + QStringLiteral("Server"));
    QCOMPARE(f->ui.label_wait_on_call[0]->text(), QStringLiteral("Switch on wait\nmode on phone call"));
    QCOMPARE(f->ui.label_wait_off_call[5]->text(), QStringLiteral("Exit wait mode\non phone call"));
    QCOMPARE(f->ui.label_wait_runtime_separator_12->text(), QStringLiteral(":"));
    // Index 17 is panel 5 (the server) with GPIO 3, the widget named label_wait_gpio3_6.
    QCOMPARE(f->ui.label_wait_gpio[17]->text(), QStringLiteral("GPIO3"));
    for (int p = 0; p < kPanels; ++p)
        QVERIFY(Qt::mightBeRichText(f->ui.pushButton_fold_unfold_wait[p]->toolTip()));
}

// This changes values, retranslates, and then expects the spin boxes, switches and counts to stay
// as they were. The code word is expected to be empty, and the refilled lists back at index 0.
void WaitModePage::texts_again_keep_values()
{
    Ui_MainWindow &ui = f->ui;
    ui.lineEdit_wait_word->setText(QStringLiteral("sleep"));
    ui.lineEdit_wait_interval->setValue(17);
    for (int p = 0; p < kPanels; ++p) {
        ui.checkBox_wait_on_call[p]->setChecked(false);
        ui.spinBox_wait_period_hh[p]->setValue(p + 1);
        // Index 13 is the last of the 14 groups, so a reset to 0 cannot be mistaken for a kept
        // value.
        ui.comboBox_wait_on_call[p]->setCurrentIndex(13);
        // p * 3 is GPIO 1 of panel p, and index 2 is "On".
        ui.comboBox_wait_gpio_passive[p * 3]->setCurrentIndex(2);
    }
    ui.retranslateUi(&f->window);

    QCOMPARE(ui.lineEdit_wait_word->text(), QString());
    QCOMPARE(ui.lineEdit_wait_word->placeholderText(), QStringLiteral("Enter codeword"));
    QCOMPARE(ui.lineEdit_wait_interval->value(), 17);
    for (int p = 0; p < kPanels; ++p) {
        QVERIFY(!ui.checkBox_wait_on_call[p]->isChecked());
        QVERIFY(ui.checkBox_wait_off_call[p]->isChecked());
        QCOMPARE(ui.spinBox_wait_period_hh[p]->value(), p + 1);
        // refilled lists stand at their first item again
        QCOMPARE(ui.comboBox_wait_on_call[p]->currentIndex(), 0);
        // The count stays at 14, so the refill replaces the items rather than adding to them.
        QCOMPARE(ui.comboBox_wait_on_call[p]->count(), 14);
        QCOMPARE(ui.comboBox_wait_gpio_passive[p * 3]->currentIndex(), 0);
        QCOMPARE(ui.comboBox_wait_gpio_passive[p * 3]->count(), 3);
    }
    // The interval switch was not touched, and it keeps its starting checked state.
    QVERIFY(ui.checkBox_wait_interval->isChecked());
}

void WaitModePage::scrolls_vertically_only()
{
    // The page is shown first because scroll bar visibility and the contents' real size are only
    // settled once the page is on screen.
    f->show_settings_page(kWaitModePage);
    QScrollArea *area = f->ui.scrollArea_wait_mode;
    QCOMPARE(area->widget()->height(), 2850);
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    // the 7 px bar leaves the contents the viewport's width
    QCOMPARE(area->verticalScrollBar()->width(), 7);
    // The scroll area is 743 px wide; after the 7 px vertical bar, 736 px remain for the contents,
    // so no horizontal scrolling is needed.
    QCOMPARE(area->widget()->width(), 736);
}

void WaitModePage::styles_parse_and_images_exist()
{
    // Both helpers return lists of problems found under the page, and each list must be empty.
    f->show_settings_page(kWaitModePage);
    QCOMPARE(form_fixture::parse_warnings_under(f->find(QStringLiteral("page_wait_mode"))), QStringList());
    QCOMPARE(form_fixture::missing_images(f->find(QStringLiteral("page_wait_mode"))), QStringList());
}

// QTEST_MAIN creates a full application object, which the form's widgets need.
QTEST_MAIN(WaitModePage)
#include "tst_wait_mode_page.moc"
