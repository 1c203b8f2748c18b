// The phone book end to end: the simulated modem, a settings file, the
// appliers' odd values, the number fields' mask and cursor as a user meets
// them, the row and column buttons and the change mark.
#include "section_rig.h"
#include "snapshot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Fills the phone-book page of a MainWindow (14 numbers, 14 notes and a 14 × 14 grid of group
// check boxes), sends it through section_rig's simulated modem or a saved file, and reads it back,
// checking texts, input masks, alignment and the grid as one bit mask per group. fill() sets the
// masks before writing the numbers and clears the empty ones afterwards, the way focus and typing
// would leave them, and expect_filled states what a read must restore. Other tests load odd values
// from framed files, drive a number field with the mouse and keys, and count change checks by
// swapping services().check_settings_changed. The count 14 also serves as the row stride of the
// check-box array.
constexpr int entries = 14;

QCheckBox *cell(MainWindow &w, int entry, int group)
{
    // The boxes are stored row by row, one row of 14 per entry: entry 2 in group 3 is index 1 × 14
    // + 2 = 16.
    return w.ui->checkBox_tel_group[(entry - 1) * entries + (group - 1)];
}
QLineEdit *number(MainWindow &w, int entry) { return w.ui->lineEdit_phone_number[entry - 1]; }
QLineEdit *note(MainWindow &w, int entry) { return w.ui->lineEdit_phone_number_name[entry - 1]; }

// The matrix as 14 column masks (bit K-1 = entry K).
QVector<int> matrix(MainWindow &w)
{
    // Column n − 1 gathers group n, with bit k − 1 set when entry k is ticked. If only entry 5 is
    // ticked in every group, each column is 1 << 4 = 16.
    QVector<int> columns(entries, 0);
    for (int n = 1; n <= entries; ++n)
        for (int k = 1; k <= entries; ++k)
            if (cell(w, k, n)->isChecked())
                columns[n - 1] |= 1 << (k - 1);
    return columns;
}

void set_matrix(MainWindow &w, const QVector<int> &columns)
{
    for (int n = 1; n <= entries; ++n)
        for (int k = 1; k <= entries; ++k)
            cell(w, k, n)->setChecked(columns[n - 1] & (1 << (k - 1)));
}

QVector<int> random_matrix(quint32 seed)
{
    // A fixed seed gives the same matrix on every run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QVector<int> columns;
    for (int n = 1; n <= entries; ++n)
        columns << int(random.bounded(16384));
    // the corners of the range as well
    columns[0] = 0;
    columns[13] = 16383;
    return columns;
}

// Numbers as the masked field holds them: entry K gets K digits (at most 19).
QString number_for(int entry)
{
    // The number has entry + 5 digits, capped at 19, and digit i is (entry + i) % 10. Entry 1
    // gives "+123456", and entry 14 fills all 19 places.
    QString digits;
    for (int i = 0; i < entry + 5; ++i)
        digits += QChar('0' + (entry + i) % 10);
    return "+" + digits.left(19);
}

QString note_for(int entry)
{
    // The note mixes Cyrillic letters, typographic punctuation and a character beyond the Basic
    // Multilingual Plane, so the hex encoding is tested on more than ASCII.
    return QString::fromUtf8("Котёл %1 – «ok» 🔥").arg(entry);
}

// Every entry filled as the mask lets a user fill it, except entry 12 (left
// empty) and entry 13, which holds an unmasked text with parentheses.
void fill(MainWindow &w, const QVector<int> &columns)
{
    // The masks go on before setText, so each number passes through the mask exactly as typed text
    // would.
    w.set_phone_masks();
    for (int k = 1; k <= entries; ++k) {
        if (k != 12 && k != 13)
            number(w, k)->setText(number_for(k));
        note(w, k)->setText(note_for(k));
    }
    // This runs after the numbers are set, so only entry 12, which stays empty, loses its mask.
    w.clear_empty_phone_masks();
    // Entry 13's mask is removed so its parentheses survive into the field. A read gives
    // "+1234567" back.
    number(w, 13)->setInputMask(QString());
    number(w, 13)->setText("1(234)567");
    set_matrix(w, columns);
}

bool masked(QLineEdit *field) { return !field->inputMask().isEmpty(); }
Qt::Alignment horizontal(QLineEdit *field) { return field->alignment() & Qt::AlignHorizontal_Mask; }

void expect_filled(MainWindow &w, const QVector<int> &columns)
{
    for (int k = 1; k <= entries; ++k) {
        // Entry 12 comes back empty. Entry 13 comes back without its parentheses and with a
        // leading plus.
        const QString expected = k == 12 ? QString() : k == 13 ? QString("+1234567") : number_for(k);
        QCOMPARE(number(w, k)->text(), expected);
        QCOMPARE(masked(number(w, k)), k != 12);
        // An empty number field is unmasked and centred, and a filled one is masked and aligned
        // left.
        QCOMPARE(horizontal(number(w, k)), k == 12 ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(note(w, k)->text(), note_for(k));
    }
    QCOMPARE(matrix(w), columns);
}

// Counts the comparisons the reactions ask for.
struct change_check_counter
{
    int calls = 0;
    change_check_counter()
    {
        // The wrapper counts each call and still runs the real comparison, so the change mark
        // behaves as it normally would.
        services().check_settings_changed = [this](MainWindow &w) {
            ++calls;
            w.check_settings_changed();
        };
    }
    // The default is put back on destruction, so a counter never outlives the test that made it.
    ~change_check_counter() { services().check_settings_changed = default_shell_services().check_settings_changed; }
};

} // namespace

class tst_phone_book : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void round_trip_through_the_modem()
    {
        // Seed 17 fixes the matrix, and random_matrix forces group 1 to be empty and group 14 to
        // be full.
        const QVector<int> columns = random_matrix(17);
        section_rig rig;
        QVERIFY(rig.connect());
        fill(*rig.w, columns);
        const auto sequence = rig.write_sequence();

        // number, group and note per index, entry 1 first
        QStringList expected_keys;
        // The modem receives number, group and note per entry, whereas a saved file groups them by
        // kind.
        for (int i = 1; i <= entries; ++i)
            expected_keys << QString("tel_nb%1").arg(i) << QString("group_tel%1").arg(i)
                          << QString("tel_txt%1").arg(i);
        QStringList phone_keys;
        for (const QString &k : section_rig::keys_of(sequence))
            if (k.startsWith("tel_") || k.startsWith("group_tel"))
                phone_keys << k;
        QCOMPARE(phone_keys, expected_keys);
        const QStringList all = section_rig::keys_of(sequence);
        // The phone book is sent before the CSD settings.
        QVERIFY(all.indexOf("tel_txt14") < all.indexOf("csd_set"));

        const QMap<QString, QString> sent = section_rig::as_map(sequence);
        for (int k = 1; k <= entries; ++k) {
            const QString value = sent.value(QString("tel_nb%1").arg(k));
            // Entry 13 is sent as bare digits without parentheses, and entry 12 as an empty value.
            QCOMPARE(value, k == 12 ? QString("") : k == 13 ? QString("1234567") : number_for(k));
            // Each group is sent as its column mask in decimal.
            QCOMPARE(sent.value(QString("group_tel%1").arg(k)), QString::number(columns[k - 1]));
            QCOMPARE(sent.value(QString("tel_txt%1").arg(k)), MainWindow::text_to_ucs2_hex(note_for(k)));
        }
        // The note is sent as the hex of its UTF-16 code units, four digits each, so the first
        // eight digits cover its first two characters.
        QCOMPARE(sent.value("tel_txt1").left(8), QString("041A043E"));
        QCOMPARE(rig.w->write_errors, QString());

        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        expect_filled(*rig.w, columns);
        // the row and column buttons are not settings
        for (int i = 0; i < entries; ++i) {
            QVERIFY(!rig.w->ui->toolButton_number_row_group[i]->isChecked());
            QVERIFY(!rig.w->ui->toolButton_number_column_group[i]->isChecked());
        }
    }

    void unanswered_keys_leave_the_form()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        // The simulator answers these keys with its own values. The faults make the device refuse
        // tel_nb2, group_tel3 and tel_txt5.
        rig.sim->set_value("tel_nb1", "+111");
        rig.sim->set_value("tel_nb10", "+1010");
        rig.sim->set_value("group_tel4", "3");
        rig.sim->options().faults.insert("tel_nb2", kvl_fault::error);
        rig.sim->options().faults.insert("group_tel3", kvl_fault::error);
        rig.sim->options().faults.insert("tel_txt5", kvl_fault::error);
        auto &w = *rig.w;
        w.set_phone_masks();
        number(w, 2)->setText("+222");
        number(w, 1)->setText("+999");
        w.clear_empty_phone_masks();
        cell(w, 7, 3)->setChecked(true);
        cell(w, 7, 4)->setChecked(true);
        note(w, 5)->setText("kept");
        note(w, 6)->setText("dropped");
        // The read reports failure because of the faults, but the keys that were answered are
        // still applied.
        QVERIFY(!rig.read());
        QCOMPARE(number(w, 1)->text(), QString("+111"));
        QCOMPARE(number(w, 10)->text(), QString("+1010"));
        // Refused keys leave the field as the form had it, mask included: number 2, group 3 (entry
        // 7, 1 << 6) and note 5.
        QCOMPARE(number(w, 2)->text(), QString("+222"));
        QVERIFY(masked(number(w, 2)));
        QVERIFY(!masked(number(w, 3)));
        QCOMPARE(matrix(w)[2], 1 << 6);
        // An answered key replaces the form value. Group 4 becomes 3, dropping entry 7, and note 6
        // is cleared by its empty answer.
        QCOMPARE(matrix(w)[3], 3);
        QCOMPARE(note(w, 5)->text(), QString("kept"));
        QCOMPARE(note(w, 6)->text(), QString());
        QVERIFY(w.ui->textEdit_logs->toPlainText().contains("No command: at$group_tel3"));
    }

    void round_trip_through_a_file()
    {
        // Seed 4115 fixes the matrix for this test.
        const QVector<int> columns = random_matrix(4115);
        section_rig rig;
        rig.offline();
        fill(*rig.w, columns);
        const QString text = rig.save();
        const auto records = section_rig::record_sequence(text);
        QStringList keys;
        for (const auto &kv : records)
            keys << kv.first;
        // numbers, then groups, then notes; after CSD, before the watchdog
        const int first = keys.indexOf("tel_nb1");
        QVERIFY(first > 0);
        QCOMPARE(keys.at(first - 1), QString("csd_intf"));
        QStringList expected;
        for (const char *stem : {"tel_nb", "group_tel", "tel_txt"})
            for (int i = 1; i <= entries; ++i)
                expected << QString(stem) + QString::number(i);
        QCOMPARE(keys.mid(first, 42), expected);
        QCOMPARE(keys.at(first + 42), QString("wdt_intv"));
        // the record keeps the text the command cleans
        QVERIFY(text.contains("0012at$tel_nb12=%%%OK^^^"));
        QVERIFY(text.contains("0021at$tel_nb13=1(234)567%%%OK^^^"));
        QVERIFY(text.contains("0015at$group_tel1=0%%%OK^^^"));
        QVERIFY(text.contains("0020at$group_tel14=16383%%%OK^^^"));
        QVERIFY(text.contains(QString("at$tel_txt3=%1%%%OK^^^").arg(MainWindow::text_to_ucs2_hex(note_for(3)))));

        rig.offline();
        QVERIFY(rig.open());
        expect_filled(*rig.w, columns);
    }

    void group_values_from_a_file_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("logged");
        // Values outside 0 to 16383 and values that are not plain numbers are logged. The rows
        // expect 8192 for 16384, all entries for −1 and none for "12a". A leading blank is
        // accepted silently.
        QTest::newRow("5") << "5" << 5 << false;
        QTest::newRow("16384") << "16384" << 8192 << true;
        QTest::newRow("-1") << "-1" << 16383 << true;
        QTest::newRow("blank 12") << " 12" << 12 << false;
        QTest::newRow("12a") << "12a" << 0 << true;
        QTest::newRow("0") << "0" << 0 << false;
        QTest::newRow("16383") << "16383" << 16383 << false;
        QTest::newRow("8192") << "8192" << 8192 << false;
        QTest::newRow("no record") << QString() << 0 << false;
    }
    void group_values_from_a_file()
    {
        QFETCH(QString, value);
        QFETCH(int, members);
        QFETCH(bool, logged);
        section_rig rig;
        rig.offline();
        auto &w = *rig.w;
        // Every group starts full, so groups without a record visibly become empty, and column
        // button 2 starts checked so the test can show it is left alone.
        set_matrix(w, QVector<int>(entries, 16383));
        w.ui->toolButton_number_column_group[1]->setChecked(true);
        QStringList commands{"at$group_tel1=16383"};
        if (!value.isNull())
            commands << "at$group_tel2=" + value;
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        // A count of zero shows that loading sets the boxes without emitting clicked.
        QSignalSpy clicks(cell(w, 1, 2), &QCheckBox::clicked);
        QVERIFY(rig.open());
        const QVector<int> got = matrix(w);
        QCOMPARE(got[0], 16383);
        QCOMPARE(got[1], members);
        // groups without a record are emptied
        for (int n = 3; n <= entries; ++n)
            QCOMPARE(got[n - 1], 0);
        QCOMPARE(clicks.count(), 0);
        QVERIFY(w.ui->toolButton_number_column_group[1]->isChecked());
        QCOMPARE(w.ui->textEdit_logs->toPlainText().contains("at$group_tel2"), logged);
    }

    void numbers_and_notes_from_a_file_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("logged");
        // Leading zeros are kept and a missing plus is added silently. Dropped parentheses, a 20th
        // digit and text without digits are logged, and a lone plus becomes empty without a log
        // entry.
        QTest::newRow("0012") << "0012" << "+0012" << false;
        QTest::newRow("123 gains a plus") << "123" << "+123" << false;
        QTest::newRow("+7999") << "+7999" << "+7999" << false;
        QTest::newRow("parentheses dropped") << "1(234)567" << "+1234567" << true;
        QTest::newRow("20 digits") << "12345678901234567890" << "+1234567890123456789" << true;
        QTest::newRow("no digit") << "abc" << "" << true;
        QTest::newRow("plus alone") << "+" << "" << false;
        QTest::newRow("empty") << "" << "" << false;
    }
    void numbers_and_notes_from_a_file()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        section_rig rig;
        rig.offline();
        auto &w = *rig.w;
        // The note has 31 characters (29 of "x", then "я" and "z"), so the 30 that are kept end
        // with "я".
        const QString long_note = QString("x").repeated(29) + QString::fromUtf8("яz");
        QVERIFY(rig.write_file(section_rig::framed_file(
            {"at$tel_nb1=" + value, "at$tel_txt1=" + MainWindow::text_to_ucs2_hex(long_note)})));
        QVERIFY(rig.open());
        QLineEdit *field = number(w, 1);
        QCOMPARE(field->text(), shown);
        QCOMPARE(masked(field), !shown.isEmpty());
        QCOMPARE(horizontal(field), shown.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(note(w, 1)->text(), long_note.left(30));
        QCOMPARE(w.ui->textEdit_logs->toPlainText().contains("at$tel_nb1 "), logged);
        // the others have no record: empty, unmasked and centred
        QCOMPARE(number(w, 2)->text(), QString());
        QVERIFY(!masked(number(w, 2)));
        QCOMPARE(horizontal(number(w, 2)), Qt::AlignHCenter);
    }

    // Focus, typing, Home and clicks into the blank places of the mask.
    void mask_and_cursor_as_a_user_meets_them()
    {
        section_rig rig;
        rig.offline();
        auto &w = *rig.w;
        // The window is shown, switched to the phone page and activated, so that clicks and key
        // presses reach the fields and move focus.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ui->pushButton_settings_phone_no->click();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The snapshot is the baseline that rig.marked() compares against.
        rig.take_snapshot();
        QLineEdit *field = number(w, 4);
        QLineEdit *other = note(w, 4);

        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        QVERIFY(field->hasFocus());
        // Focus alone applies the mask, which shows its literal plus, and puts the cursor after
        // it.
        QCOMPARE(field->text(), QString("+"));
        QVERIFY(masked(field));
        QCOMPARE(horizontal(field), Qt::AlignLeft);
        QCOMPARE(field->cursorPosition(), 1);
        // the mask's "+" alone is no change
        w.check_settings_changed();
        QVERIFY(!rig.marked());
        // With only the plus present, neither Home nor a click farther right moves the cursor
        // before the plus.
        QTest::keyClick(field, Qt::Key_Home);
        QCOMPARE(field->cursorPosition(), 1);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(110, 10));
        QCOMPARE(field->cursorPosition(), 1);
        // The mask accepts digits only, so "a" and "(" are dropped.
        QTest::keyClicks(field, "7a9(1");
        QCOMPARE(field->text(), QString("+791"));
        w.check_settings_changed();
        QVERIFY(rig.marked());
        // with digits Home goes to the start as usual
        QTest::keyClick(field, Qt::Key_Home);
        QCOMPARE(field->cursorPosition(), 0);
        // From position 0, four steps right reach the end of "+791", and three backspaces remove
        // the three digits.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(field, Qt::Key_Right);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString("+"));
        QCOMPARE(field->cursorPosition(), 1);
        w.check_settings_changed();
        QVERIFY(!rig.marked());

        // leaving without digits: empty, unmasked, centred
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(other->hasFocus());
        QCOMPARE(field->text(), QString());
        QVERIFY(!masked(field));
        QCOMPARE(horizontal(field), Qt::AlignHCenter);
        w.check_settings_changed();
        QVERIFY(!rig.marked());

        // leaving with digits keeps them, masked and left
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, "0012");
        QTest::mouseClick(other, Qt::LeftButton);
        QCOMPARE(field->text(), QString("+0012"));
        QVERIFY(masked(field));
        QCOMPARE(horizontal(field), Qt::AlignLeft);

        // an empty field in use sends and saves no number
        QTest::mouseClick(number(w, 5), Qt::LeftButton);
        QCOMPARE(number(w, 5)->text(), QString("+"));
        const QMap<QString, QString> records = section_rig::records(rig.save());
        QCOMPARE(records.value("tel_nb5"), QString(""));
        QCOMPARE(records.value("tel_nb4"), QString("+0012"));

        // a file opened while the field is in use leaves it in use
        QVERIFY(rig.open());
        QVERIFY(number(w, 5)->hasFocus());
        QVERIFY(masked(number(w, 5)));
        QCOMPARE(number(w, 5)->text(), QString("+"));
        QTest::keyClicks(number(w, 5), "x(5");
        QCOMPARE(number(w, 5)->text(), QString("+5"));
        // Hidden so the shown window does not outlast the test on screen.
        w.hide();
    }

    void row_and_column_buttons()
    {
        section_rig rig;
        rig.offline();
        auto &w = *rig.w;
        rig.take_snapshot();
        auto *row5 = w.ui->toolButton_number_row_group[4];
        auto *row2 = w.ui->toolButton_number_row_group[1];
        auto *column3 = w.ui->toolButton_number_column_group[2];
        // The counter is installed after the snapshot, so only the clicks below are counted.
        change_check_counter checks;
        // A count of zero shows that the row and column buttons set the boxes without emitting
        // clicked.
        QSignalSpy cell_clicks(cell(w, 5, 1), &QCheckBox::clicked);
        // one change check per click of a row or column button
        const auto click = [&checks](QAbstractButton *button) {
            const int before = checks.calls;
            button->click();
            return checks.calls - before;
        };

        // Row 5 ticks entry 5 in every group, so each column becomes 16.
        QCOMPARE(click(row5), 1);
        for (int n = 1; n <= entries; ++n)
            QVERIFY(cell(w, 5, n)->isChecked());
        QCOMPARE(matrix(w), QVector<int>(entries, 1 << 4));
        QVERIFY(rig.marked());
        QCOMPARE(click(row5), 1);
        QCOMPARE(matrix(w), QVector<int>(entries, 0));
        QVERIFY(!rig.marked());
        QCOMPARE(cell_clicks.count(), 0);

        // the button's toggle alone decides, not the boxes
        QCOMPARE(click(row2), 1);
        // Clearing a box by hand does not uncheck the row button. The second click of row 2 clears
        // the row because the button is toggled off.
        cell(w, 2, 7)->click();
        QVERIFY(!cell(w, 2, 7)->isChecked());
        QVERIFY(row2->isChecked());
        QCOMPARE(click(row2), 1);
        QCOMPARE(matrix(w), QVector<int>(entries, 0));

        QCOMPARE(click(column3), 1);
        QCOMPARE(matrix(w)[2], 16383);
        // Two clicks of row 5 tick and then clear entry 5 everywhere, including group 3. Group 3
        // is left at 16383 − 16 = 16367, and the column button stays checked.
        QCOMPARE(click(row5), 1);
        QCOMPARE(click(row5), 1);
        QVERIFY(!cell(w, 5, 3)->isChecked());
        QVERIFY(column3->isChecked());
        QCOMPARE(matrix(w)[2], 16383 & ~(1 << 4));
        QVERIFY(rig.marked());

        // while values are applied the check leaves the mark alone
        w.busy = true;
        QCOMPARE(click(column3), 1);
        w.busy = false;
        QCOMPARE(matrix(w), QVector<int>(entries, 0));
        QVERIFY(rig.marked());
        w.check_settings_changed();
        QVERIFY(!rig.marked());
    }

    void change_mark_follows_the_matrix_and_the_notes()
    {
        section_rig rig;
        rig.offline();
        auto &w = *rig.w;
        cell(w, 12, 3)->setChecked(true);
        note(w, 2)->setText("a");
        rig.take_snapshot();
        QVERIFY(!rig.marked());

        QSettings snapshot(snapshot_path(), QSettings::IniFormat);
        int cells = 0;
        for (const QString &key : snapshot.allKeys())
            if (QRegularExpression("^tel\\d+_group_\\d+$").match(key).hasMatch())
                ++cells;
        // The snapshot has one key per cell, 14 × 14 = 196, named with the entry first and the
        // group second.
        QCOMPARE(cells, 196);
        QCOMPARE(snapshot.value("tel12_group_3").toString(), QString("true"));
        QCOMPARE(snapshot.value("tel3_group_12").toString(), QString("false"));
        QCOMPARE(snapshot.value("phone_number_1").toString(), QString());
        QCOMPARE(snapshot.value("phone_number_note_2").toString(), QString("a"));

        // rows and columns are not interchangeable
        cell(w, 12, 3)->setChecked(false);
        cell(w, 3, 12)->setChecked(true);
        w.check_settings_changed();
        QVERIFY(rig.marked());
        cell(w, 3, 12)->setChecked(false);
        w.check_settings_changed();
        QVERIFY(rig.marked());
        cell(w, 12, 3)->setChecked(true);
        w.check_settings_changed();
        QVERIFY(!rig.marked());

        note(w, 2)->setText("b");
        w.check_settings_changed();
        QVERIFY(rig.marked());
        note(w, 2)->setText("a");
        w.check_settings_changed();
        QVERIFY(!rig.marked());

        // a field that the mask leaves as "+" stays equal to an empty one
        number(w, 9)->setInputMask(QString("+9999999999999999999;"));
        QCOMPARE(number(w, 9)->text(), QString("+"));
        w.check_settings_changed();
        QVERIFY(!rig.marked());
        number(w, 9)->setText("+5");
        w.check_settings_changed();
        QVERIFY(rig.marked());
        number(w, 9)->setInputMask(QString());
        w.check_settings_changed();
        QVERIFY(!rig.marked());
    }
};

QTEST_MAIN(tst_phone_book)
#include "tst_phone_book.moc"
