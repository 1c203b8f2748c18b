// The phone book page of the main form: fourteen numbers with notes and the
// 14 x 14 matrix of phone groups.
#include "form_fixture.h"

using form_fixture::Form;

namespace {

// Number of phones and also of groups, so the matrix is kPhones by kPhones; 14 gives the 196 cells
// that families expects.
const int kPhones = 14;
// Index of the phone book page in stackedWidget_settings. page_is_index_8 checks it, and
// styles_parse_and_images_exist passes it to show_settings_page.
const int kPhoneBookPage = 8;

// Phone comes first and group second, so cell(3, 7) gives "checkBox_tel3_group_7".
QString cell(int phone, int group) { return QStringLiteral("checkBox_tel%1_group_%2").arg(phone).arg(group); }
QString number(int n) { return QStringLiteral("lineEdit_phone_number_%1").arg(n); }
QString note(int n) { return QStringLiteral("lineEdit_phone_number_name_%1").arg(n); }
QString row_button(int n) { return QStringLiteral("toolButton_number_row_group_%1").arg(n); }
// Named for a group, not a phone. Despite the toolButton prefix, census expects these widgets to
// be QPushButton.
QString column_button(int n) { return QStringLiteral("toolButton_number_column_group_%1").arg(n); }

} // namespace

// Every slot shares one Form, built once in initTestCase. QtTest runs the slots in declaration
// order, so states set by texts_again_keep_states are still present when the style check runs
// after it.
class PhoneBookPage : public QObject
{
    Q_OBJECT
    std::unique_ptr<Form> f;

private slots:
    void initTestCase()
    {
        // The Form constructor installs the complaint collector before setupUi, so style-sheet
        // complaints raised while the form is built are captured too.
        f.reset(new Form);
    }
    // Destroying the Form puts back the message handler that was active before it.
    void cleanupTestCase() { f.reset(); }

    void census_data();
    void census();
    void families();
    void page_is_index_8();
    void limits_and_focus();
    void nothing_overlaps_but_rules();
    void texts();
    void texts_again_keep_states();
    void styles_parse_and_images_exist();
};

void PhoneBookPage::census_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");   // null: not checked here

    const QString box = QStringLiteral("groupBox_phone_numbers");
    // The row tag is the object name, so each widget reports as its own data row.
    auto row = [](const QString &name, const char *cls, const QString &parent, QRect geo = QRect()) {
        QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(cls) << parent << geo;
    };
    // Only the group box sits directly on the page; every other row names the box as its parent.
    row(box, "QGroupBox", QStringLiteral("page_phone_no"), QRect(17, 21, 721, 668));
    row(QStringLiteral("label_phone_no"), "QLabel", box, QRect(14, 18, 117, 21));
    row(QStringLiteral("label_phone_no_2"), "QLabel", box, QRect(148, 18, 385, 21));
    row(QStringLiteral("label_phone_no_names"), "QLabel", box, QRect(546, 18, 131, 21));
    for (int n = 1; n <= kPhones; ++n) {
        // Top of phone n's 40-pixel band. For n = 3 the band starts at 160, the number edit sits
        // at y 170 and the row button at y 164.
        const int band = 80 + 40 * (n - 1);
        row(number(n), "QLineEdit", box, QRect(10, band + 10, 124, 20));
        row(note(n), "QLineEdit", box, QRect(542, band + 10, 138, 20));
        // the row button of phone 12 sits two pixels low
        row(row_button(n), "QToolButton", box, QRect(685, n == 12 ? 526 : band + 4, 29, 33));
        // the column button of group 14 sits two pixels left
        row(column_button(n), "QPushButton", box, QRect(n == 14 ? 508 : 146 + 28 * (n - 1), 53, 21, 19));
        // Cell (n, g) sits at x 144 + 28(g-1), y 85 + 40(n-1). Phone 2, group 3 gives (200, 125).
        // Column buttons use the same step, offset two pixels to the right.
        for (int g = 1; g <= kPhones; ++g)
            row(cell(n, g), "QCheckBox", box, QRect(144 + 28 * (g - 1), 85 + 40 * (n - 1), 28, 31));
    }
    // The rules keep numbers that do not follow their places.
    const char *horizontal[] = {"line_221", "line_225", "line_226", "line_227", "line_230",
                                "line_231", "line_232", "line_233", "line_234", "line_235",
                                "line_236", "line_237", "line_238", "line_239", "line_228"};
    // Rule k lies at y 80 + 40k, from 80 at the top of band 1 to 640 below band 14. The array
    // order pairs each name with its y.
    for (int k = 0; k < 15; ++k)
        row(QString::fromLatin1(horizontal[k]), "QFrame", box, QRect(6, 80 + 40 * k, 708, 1));
    // Rule under the header labels, above the column buttons at y 53.
    row(QStringLiteral("line_229"), "QFrame", box, QRect(4, 44, 708, 1));
    // The three vertical rules at x 138, 538 and 682 separate the numbers, the group matrix and
    // the notes.
    row(QStringLiteral("line_223"), "QFrame", box, QRect(138, 14, 1, 642));
    row(QStringLiteral("line_224"), "QFrame", box, QRect(538, 14, 1, 642));
    row(QStringLiteral("line_222"), "QFrame", box, QRect(682, 14, 1, 642));
}

void PhoneBookPage::census()
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    // A non-empty result fails the row and becomes its failure message.
    const QString mismatch = form_fixture::census_mismatch(&f->window, name, cls, parent);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QWidget *w = f->find(name);
    // Every row built in census_data passes a rectangle, so every geometry here is compared.
    if (!geometry.isNull())
        QCOMPARE(w->geometry(), geometry);
    // A rule one pixel wide must be a vertical line; the horizontal rules are 708 wide and 1 high.
    // The cast relies on census_mismatch having accepted the class.
    if (cls == QLatin1String("QFrame")) {
        auto *line = static_cast<QFrame *>(w);
        QCOMPARE(line->frameShape(), geometry.width() == 1 ? QFrame::VLine : QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Plain);
    }
}

void PhoneBookPage::families()
{
    // The settings code walks these arrays by index: member K is at K-1, and
    // the matrix is row-major (phone K, group N at (K-1)*14 + (N-1)).
    const Ui_MainWindow &ui = f->ui;
    // 14 × 14 = 196 cells.
    QCOMPARE(int(ui.checkBox_tel_group.size()), kPhones * kPhones);
    for (int k = 1; k <= kPhones; ++k) {
        QVERIFY(ui.lineEdit_phone_number[k - 1]);
        QCOMPARE(ui.lineEdit_phone_number[k - 1]->objectName(), number(k));
        QCOMPARE(ui.lineEdit_phone_number_name[k - 1]->objectName(), note(k));
        QCOMPARE(ui.toolButton_number_row_group[k - 1]->objectName(), row_button(k));
        QCOMPARE(ui.toolButton_number_column_group[k - 1]->objectName(), column_button(k));
        for (int n = 1; n <= kPhones; ++n) {
            // Phone 3, group 5 is at index 2 × 14 + 4 = 32.
            QCheckBox *c = ui.checkBox_tel_group[(k - 1) * kPhones + (n - 1)];
            QVERIFY(c);
            QCOMPARE(c->objectName(), cell(k, n));
        }
    }
}

void PhoneBookPage::page_is_index_8()
{
    // The 275 expected by the next line come from 1 group box, 3 labels, 14 × (4 + 14) = 252
    // per-phone widgets and 19 rules. form_widgets leaves out the page itself.
    QCOMPARE(f->ui.stackedWidget_settings->indexOf(f->find(QStringLiteral("page_phone_no"))), kPhoneBookPage);
    // 276 object names: the page and everything inside it
    QCOMPARE(form_fixture::form_widgets(f->find(QStringLiteral("page_phone_no"))).size(), 275);
}

void PhoneBookPage::limits_and_focus()
{
    for (int n = 1; n <= kPhones; ++n) {
        QLineEdit *num = f->ui.lineEdit_phone_number[n - 1];
        QLineEdit *txt = f->ui.lineEdit_phone_number_name[n - 1];
        // only the input mask given while editing bounds the number
        QCOMPARE(num->maxLength(), 32767);
        // 32767 is QLineEdit's default maximum length. No mask is set at build time;
        // texts_again_keep_states sets one later.
        QCOMPARE(num->inputMask(), QString());
        QCOMPARE(txt->maxLength(), 30);
        QVERIFY(!num->hasFrame());
        // Only the TabFocus bit is tested, so StrongFocus also passes.
        QVERIFY(num->focusPolicy() & Qt::TabFocus);
        QVERIFY(txt->focusPolicy() & Qt::TabFocus);

        QToolButton *row = f->ui.toolButton_number_row_group[n - 1];
        QPushButton *column = f->ui.toolButton_number_column_group[n - 1];
        // Both button kinds must start unchecked. This slot runs before texts_again_keep_states
        // checks some of them.
        QVERIFY(row->isCheckable() && !row->isChecked());
        QVERIFY(column->isCheckable() && !column->isChecked());
        // Row buttons and cells take no focus, which tst_tab_order's never_focused also relies on.
        QCOMPARE(row->focusPolicy(), Qt::NoFocus);
        QVERIFY(column->focusPolicy() & Qt::TabFocus);
        QCOMPARE(row->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(column->cursor().shape(), Qt::PointingHandCursor);
        for (int g = 1; g <= kPhones; ++g) {
            QCheckBox *c = f->ui.checkBox_tel_group[(n - 1) * kPhones + (g - 1)];
            QVERIFY(!c->isChecked());
            QCOMPARE(c->focusPolicy(), Qt::NoFocus);
            QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
        }
    }
}

void PhoneBookPage::nothing_overlaps_but_rules()
{
    const QList<QWidget *> kids = f->find(QStringLiteral("groupBox_phone_numbers"))
                                      ->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // 274 direct children: the 275 form widgets minus the group box itself.
    QCOMPARE(kids.size(), 274);
    QStringList clashes;
    for (int i = 0; i < kids.size(); ++i)
        for (int j = i + 1; j < kids.size(); ++j) {
            // Pairs of rules may cross. QLabel inherits QFrame, so labels are excluded so that
            // they still count as clashes.
            const bool rules = kids[i]->inherits("QFrame") && kids[j]->inherits("QFrame")
                && !kids[i]->inherits("QLabel") && !kids[j]->inherits("QLabel");
            if (!rules && kids[i]->geometry().intersects(kids[j]->geometry()))
                clashes << kids[i]->objectName() + QLatin1Char('/') + kids[j]->objectName();
        }
    // Comparing with an empty list prints every clashing pair when the test fails.
    QCOMPARE(clashes, QStringList());
}

void PhoneBookPage::texts()
{
    for (int n = 1; n <= kPhones; ++n) {
        QCOMPARE(f->ui.toolButton_number_column_group[n - 1]->text(), QString::number(n));
        QCOMPARE(f->ui.lineEdit_phone_number[n - 1]->placeholderText(), QStringLiteral("Enter phone number"));
        QCOMPARE(f->ui.lineEdit_phone_number_name[n - 1]->placeholderText(), QStringLiteral("Enter note"));
        QVERIFY(Qt::mightBeRichText(f->ui.toolButton_number_row_group[n - 1]->toolTip()));
        QCOMPARE(f->ui.toolButton_number_row_group[n - 1]->text(), QString());
        // Only group 1's cell in each row is checked for empty text.
        QVERIFY(f->ui.checkBox_tel_group[(n - 1) * kPhones]->text().isEmpty());
    }
    QCOMPARE(f->ui.label_phone_no->text(), QStringLiteral("Phone No"));
    QCOMPARE(f->ui.label_phone_no_names->text(), QStringLiteral("Note"));
    QCOMPARE(f->ui.label_phone_no_2->text(), QStringLiteral("Groups of phone numbers"));
    // the number column's hint names the leading "+" and shows an example
    QTextDocument tip;
    tip.setHtml(f->ui.label_phone_no->toolTip());
    // setHtml followed by toPlainText strips the markup, so the digits can be matched. The pattern
    // wants "+" followed by exactly eleven digits.
    QVERIFY(tip.toPlainText().contains(QRegularExpression(QStringLiteral("\\+\\d{11}\\b"))));
    for (QLabel *l : {f->ui.label_phone_no, f->ui.label_phone_no_names, f->ui.label_phone_no_2})
        QVERIFY(Qt::mightBeRichText(l->toolTip()));
}

void PhoneBookPage::texts_again_keep_states()
{
    Ui_MainWindow &ui = f->ui;
    for (int n = 1; n <= kPhones; ++n) {
        // The mask is a literal "+" followed by eleven required digits, with "_" as the blank
        // character.
        ui.lineEdit_phone_number[n - 1]->setInputMask(QStringLiteral("+99999999999;_"));
        // n % 10 keeps the text at eleven digits. n = 3 gives "+79000000003", and n = 10 gives
        // "+79000000000".
        ui.lineEdit_phone_number[n - 1]->setText(QStringLiteral("+7900000000%1").arg(n % 10));
        ui.lineEdit_phone_number_name[n - 1]->setText(QStringLiteral("note %1").arg(n));
        // Only the diagonal is checked: phone n in group n.
        ui.checkBox_tel_group[(n - 1) * kPhones + (n - 1)]->setChecked(true);
    }
    // Index 2 is phone 3's row button, and index 13 is group 14's column button.
    ui.toolButton_number_row_group[2]->setChecked(true);
    ui.toolButton_number_column_group[13]->setChecked(true);

    // Reapplying the texts must clear the number edits and their masks and the first note, while
    // leaving every check state alone.
    ui.retranslateUi(&f->window);

    for (int n = 1; n <= kPhones; ++n) {
        QLineEdit *num = ui.lineEdit_phone_number[n - 1];
        QCOMPARE(num->inputMask(), QString());
        QCOMPARE(num->text(), QString());
        // only the first note is emptied by the texts
        QCOMPARE(ui.lineEdit_phone_number_name[n - 1]->text(),
                 n == 1 ? QString() : QStringLiteral("note %1").arg(n));
        for (int g = 1; g <= kPhones; ++g)
            QCOMPARE(ui.checkBox_tel_group[(n - 1) * kPhones + (g - 1)]->isChecked(), g == n);
    }
    QVERIFY(ui.toolButton_number_row_group[2]->isChecked());
    QVERIFY(ui.toolButton_number_column_group[13]->isChecked());
    // The column button gets its label back while staying checked.
    QCOMPARE(ui.toolButton_number_column_group[13]->text(), QStringLiteral("14"));
}

void PhoneBookPage::styles_parse_and_images_exist()
{
    // Showing and polishing page 8 makes its style sheets get parsed, and the handler installed by
    // Form collects any complaints.
    f->show_settings_page(kPhoneBookPage);
    QCOMPARE(form_fixture::parse_warnings_under(f->find(QStringLiteral("page_phone_no"))), QStringList());
    QCOMPARE(form_fixture::missing_images(f->find(QStringLiteral("page_phone_no"))), QStringList());
}

QTEST_MAIN(PhoneBookPage)
#include "tst_phone_book_page.moc"
