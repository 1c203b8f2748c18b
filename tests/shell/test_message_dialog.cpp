// The message dialog: what each mode shows, and which way of closing it
// leaves which answer.
#include "shell_fixture.h"

#include <QtTest>

class test_message_dialog : public QObject
{
    Q_OBJECT

private slots:
    // Registers the images resource, which the pixmap checks in look() need in order to find the
    // dialog's pictures.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    // Checks the fixed look of a fresh dialog: its size, a frameless dialog window, three message
    // pages, the button captions and that no button can take keyboard focus. answers() sends
    // Return and Enter to the dialog and expects false in every mode.
    void look()
    {
        warning_class d;
        QCOMPARE(d.objectName(), QString("warning_class"));
        QCOMPARE(d.size(), QSize(311, 275));
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        // Masking with Qt::WindowType_Mask compares only the window type, so the frameless hint
        // checked on the line above does not spoil the equality.
        QCOMPARE(d.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        QCOMPARE(d.ui->stackedWidget_warning->count(), 3);
        QCOMPARE(d.ui->pushButton_ok->text(), QString("&OK"));
        QCOMPARE(d.ui->pushButton_dialog_2_no->text(), QString("PASS"));
        // A braced list needs one element type, hence each button is cast to QWidget*.
        for (QWidget *b : {static_cast<QWidget *>(d.ui->pushButton_ok), static_cast<QWidget *>(d.ui->pushButton_dialog_yes),
                           static_cast<QWidget *>(d.ui->pushButton_dialog_no),
                           static_cast<QWidget *>(d.ui->pushButton_dialog_2_yes),
                           static_cast<QWidget *>(d.ui->pushButton_dialog_2_no),
                           static_cast<QWidget *>(d.ui->toolButton_close_info_window)})
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // Both pictures must have loaded from the resource registered in initTestCase; a missing
        // image gives a null pixmap.
        QVERIFY(!d.ui->label_success->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!d.ui->label_error_2->pixmap(Qt::ReturnByValue).isNull());
    }

    // picture is the index in the picture stack of the page shown. Row 4 uses -1 because modes()
    // checks no picture on page 2. Only the error mode replaces the caller's title, with "Error".
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("picture");     // of the page shown
        QTest::addColumn<QString>("title");
        QTest::newRow("0 error, title replaced") << 0 << 0 << 1 << "Error";
        QTest::newRow("1 information") << 1 << 0 << 0 << "Caller's title";
        QTest::newRow("2 question") << 2 << 1 << 1 << "Caller's title";
        QTest::newRow("3 delete") << 3 << 1 << 0 << "Caller's title";
        QTest::newRow("4 second question") << 4 << 2 << -1 << "Caller's title";
    }

    void modes()
    {
        QFETCH(int, mode);
        QFETCH(int, page);
        QFETCH(int, picture);
        QFETCH(QString, title);
        warning_class d;
        shown_message seen;
        int pictures_2 = -1;
        // show_message returns only after this callback closes the dialog, so the shown message
        // and the page-1 picture are read while it is open. driver.seen counts how many times the
        // callback ran.
        modal_driver driver([&](QWidget *w) {
            seen = read_message(w);
            // Page 1 keeps its picture in stackedWidget_pictures_2, read directly here;
            // read_message's picture is compared only for page 0.
            pictures_2 = d.ui->stackedWidget_pictures_2->currentIndex();
            d.close();
        });
        d.show_message(mode, "Caller's title", "Line one\nline two");
        QCOMPARE(driver.seen, 1);
        QCOMPARE(seen.page, page);
        if (page == 0)
            QCOMPARE(seen.picture, picture);
        if (page == 1)
            QCOMPARE(pictures_2, picture);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, QString("Line one\nline two"));
    }

    // Mode 5 is outside 0 to 4. The dialog still opens (three callbacks in all), but it shows page
    // 0, picture 0 and the title and text of the mode-1 call, not those of the question asked in
    // between.
    void unknown_mode_keeps_the_last_information()
    {
        warning_class d;
        shown_message seen;
        modal_driver driver([&](QWidget *w) {
            seen = read_message(w);
            d.close();
        });
        d.show_message(1, "Reading settings", "Settings were successfully read");
        d.show_message(2, "Question", "Sure?");
        d.show_message(5, "ignored", "ignored");
        QCOMPARE(driver.seen, 3);
        QCOMPARE(seen.page, 0);
        QCOMPARE(seen.picture, 0);
        QCOMPARE(seen.title, QString("Reading settings"));
        QCOMPARE(seen.text, QString("Settings were successfully read"));
    }

    // Only a YES button leaves true. OK, close, PASS, NO, Return, keypad Enter and Escape all
    // leave false, whatever the mode.
    void answers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answer");
        for (int mode : {0, 1}) {
            const QByteArray m = QByteArray::number(mode);
            // Row names join the mode number and the way of closing, for example "0 OK" or "1
            // Escape".
            QTest::newRow(m + " OK") << mode << "pushButton_ok" << false;
            QTest::newRow(m + " close") << mode << "toolButton_close_info_window" << false;
            QTest::newRow(m + " Return") << mode << "Return" << false;
            QTest::newRow(m + " Escape") << mode << "Escape" << false;
        }
        for (int mode : {2, 3}) {
            const QByteArray m = QByteArray::number(mode);
            QTest::newRow(m + " YES") << mode << "pushButton_dialog_yes" << true;
            QTest::newRow(m + " NO") << mode << "pushButton_dialog_no" << false;
            QTest::newRow(m + " Return") << mode << "Return" << false;
            QTest::newRow(m + " keypad Enter") << mode << "Enter" << false;
            QTest::newRow(m + " Escape") << mode << "Escape" << false;
        }
        // Mode 4 has its own pair of buttons on page 2, and the second of them is captioned PASS.
        QTest::newRow("4 YES") << 4 << "pushButton_dialog_2_yes" << true;
        QTest::newRow("4 PASS") << 4 << "pushButton_dialog_2_no" << false;
        QTest::newRow("4 Return") << 4 << "Return" << false;
        QTest::newRow("4 Escape") << 4 << "Escape" << false;
    }

    void answers()
    {
        QFETCH(int, mode);
        QFETCH(QString, how);
        QFETCH(bool, answer);
        warning_class d;
        // Starting from true means a false result shows that the closing path cleared the answer,
        // and is not just the value it never changed from.
        d.answer = true;  // left from an earlier question
        // how names either a key or a button's object name, and the button is found among the open
        // dialog's children.
        modal_driver driver([&](QWidget *w) {
            if (how == "Return")
                QTest::keyClick(w, Qt::Key_Return);
            else if (how == "Enter")
                QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
            else if (how == "Escape")
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->findChild<QAbstractButton *>(how)->click();
        });
        d.show_message(mode, "Title", "Text");
        QCOMPARE(driver.seen, 1);
        // Every way of closing must hide the dialog, not only set the answer.
        QVERIFY(!d.isVisible());
        QCOMPARE(d.answer, answer);
    }
};

QTEST_MAIN(test_message_dialog)
#include "test_message_dialog.moc"
