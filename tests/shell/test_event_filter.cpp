// The application-wide event filter: wheel over lists, tool tips and hint
// mode, the connect-attempt warnings, phone-number masks, dragging by the
// title strip, and the pinned window.
#include "shell_fixture.h"

#include "ui_mainwindow.h"

#include <QToolTip>
#include <QtTest>

namespace {

// Delivers the event synchronously through sendEvent, so the application's filters see it before
// the widget does. For a move, `button` is NoButton and `held` carries the button being dragged
// with, as Qt reports a real drag.
void send_mouse(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
                Qt::MouseButtons held)
{
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent e(type, local, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// The focus event is sent straight to the widget without moving real keyboard focus, which is
// enough to drive the filter's focus-in and focus-out handling.
void send_focus(QWidget *target, QEvent::Type type)
{
    QFocusEvent e(type, Qt::OtherFocusReason);
    QApplication::sendEvent(target, &e);
}

// Sees the events that reach the object, after the application's filters.
class arrival_probe : public QObject
{
public:
    // Counts the ToolTip events that got as far as this object's own filters.
    int tool_tips = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ToolTip)
            ++tool_tips;
        // Returning false lets every event go on, so the probe never changes what the target
        // receives.
        return false;
    }
};

// Whether a tool-tip request gets past the window's filter to the object.
bool tool_tip_reaches(QWidget *target)
{
    // Qt runs filters installed on the application before those installed on the object, so the
    // probe only counts a request that the window's application-wide filter did not swallow.
    arrival_probe probe;
    target->installEventFilter(&probe);
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &e);
    target->removeEventFilter(&probe);
    // Hides any tip the request raised, so it does not stay up into the next check.
    QToolTip::hideText();
    return probe.tool_tips == 1;
}

} // namespace

class test_event_filter : public QObject
{
    Q_OBJECT
    std::unique_ptr<window_in_folder> fixture;
    // Points into the fixture and is valid only while the fixture lives.
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
        // One window serves every test function, so state carries over from one test to the next,
        // and each test sets the pages and values it relies on.
        fixture.reset(new window_in_folder);
        w = &fixture->window;
        QVERIFY(fixture->show());
    }

    void cleanupTestCase() { fixture.reset(); }

    // One notch down (delta -120) is sent to a combo box and a spin box: the combo keeps index 5
    // while the spin steps from 10 to 9, showing that the filter swallows the wheel only over
    // lists.
    void wheel_ignored_by_lists_only()
    {
        QComboBox *combo = w->ui->comboBox_baud_rate_232;
        QSpinBox *spin = w->ui->spinBox_sim_change_interval;
        w->ui->stackedWidget_main->setCurrentIndex(1);
        combo->setCurrentIndex(5);
        spin->setValue(10);
        for (QWidget *target : {static_cast<QWidget *>(combo), static_cast<QWidget *>(spin)}) {
            QWheelEvent e(QPointF(5, 5), QPointF(target->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &e);
        }
        QCOMPARE(combo->currentIndex(), 5);
        QCOMPARE(spin->value(), 9);
    }

    // The label's tip gets through only in hint mode. The hint switch's own tip gets through in
    // both modes, so the user can still read what the switch does.
    void tool_tips_follow_hint_mode_data()
    {
        QTest::addColumn<bool>("hints");
        QTest::addColumn<bool>("label_tip");
        QTest::addColumn<bool>("switch_tip");
        QTest::newRow("hint mode on") << true << true << true;
        QTest::newRow("hint mode off") << false << false << true;
    }

    void tool_tips_follow_hint_mode()
    {
        QFETCH(bool, hints);
        QFETCH(bool, label_tip);
        QFETCH(bool, switch_tip);
        w->ui->stackedWidget_main->setCurrentIndex(1);
        w->ui->stackedWidget_settings->setCurrentIndex(0);
        w->ui->pushButton_switch_hint->setChecked(hints);
        // Without a tip on the label, the hint-mode-off row would pass whatever the filter did.
        QVERIFY(!w->ui->label_roaming_sim1->toolTip().isEmpty());
        QCOMPARE(tool_tip_reaches(w->ui->label_roaming_sim1), label_tip);
        QCOMPARE(tool_tip_reaches(w->ui->pushButton_switch_hint), switch_tip);
    }

    // While the interval spin box has focus both warning labels are shown, and losing focus hides
    // them again.
    void connect_attempt_warnings_while_focused()
    {
        QWidget *spin = w->ui->spinBox_connect_attempt_interval;
        send_focus(spin, QEvent::FocusIn);
        QVERIFY(!w->ui->label_connect_attempt_interval_warning_1->isHidden());
        QVERIFY(!w->ui->label_connect_attempt_interval_warning_2->isHidden());
        send_focus(spin, QEvent::FocusOut);
        QVERIFY(w->ui->label_connect_attempt_interval_warning_1->isHidden());
        QVERIFY(w->ui->label_connect_attempt_interval_warning_2->isHidden());
    }

    // Field numbers count from 1 (the test indexes field - 1). An empty field, or one holding only
    // "+", gets the mask on focus-in. A field that already holds "+1234" keeps its text and stays
    // unmasked.
    void phone_mask_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("masked");
        QTest::newRow("empty field 7") << 7 << "" << true;
        QTest::newRow("empty field 14") << 14 << "" << true;
        QTest::newRow("a plus sign only") << 1 << "+" << true;
        QTest::newRow("plus and four digits") << 3 << "+1234" << false;
    }

    void phone_mask()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, masked);
        QLineEdit *edit = w->ui->lineEdit_phone_number[field - 1];
        // Starts with no mask and centred text, so any mask or left alignment seen after focus-in
        // can only come from the filter.
        edit->setInputMask(QString());
        edit->setText(text);
        edit->setAlignment(Qt::AlignHCenter);
        send_focus(edit, QEvent::FocusIn);
        if (masked) {
            QCOMPARE(edit->inputMask(), QString("+9999999999999999999"));
            QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            // In the mask, '+' is a literal followed by optional digits, so cursor position 1 puts
            // the first typed digit right after the plus sign.
            QCOMPARE(edit->cursorPosition(), 1);
        } else {
            QCOMPARE(edit->inputMask(), QString());
            QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(edit->text(), text);
        }
        // Focus-out takes the mask off and centres the text again in every row.
        send_focus(edit, QEvent::FocusOut);
        QCOMPARE(edit->inputMask(), QString());
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // A line edit that is not a phone field gets no mask even when it is empty.
    void other_line_edits_get_no_mask()
    {
        QLineEdit *edit = w->ui->lineEdit_wait_word;
        edit->clear();
        send_focus(edit, QEvent::FocusIn);
        QCOMPARE(edit->inputMask(), QString());
        send_focus(edit, QEvent::FocusOut);
    }

    // Only a left press on label_toolBar drags the window. A right press on it, or a left press on
    // another label, leaves the window where it is.
    void drag_by_title_strip_data()
    {
        QTest::addColumn<QString>("press_on");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left on the title strip") << "label_toolBar" << int(Qt::LeftButton) << true;
        QTest::newRow("right on the title strip") << "label_toolBar" << int(Qt::RightButton) << false;
        QTest::newRow("left on the headline") << "label_headline" << int(Qt::LeftButton) << false;
    }

    void drag_by_title_strip()
    {
        QFETCH(QString, press_on);
        QFETCH(int, button);
        QFETCH(bool, moves);
        const auto b = Qt::MouseButton(button);
        // QTRY_COMPARE is used because the window system may apply the move later, not at once.
        w->move(100, 100);
        QTRY_COMPARE(w->pos(), QPoint(100, 100));
        QWidget *target = w->findChild<QWidget *>(press_on);
        const QPoint start = target->mapToGlobal(QPoint(300, 10));
        send_mouse(target, QEvent::MouseButtonPress, start, b, b);
        // The flag is set for a press of either button on the strip (the right-button row expects
        // it too); only a left-button move actually drags.
        QCOMPARE(w->title_bar_pressed, press_on == "label_toolBar");
        send_mouse(target, QEvent::MouseMove, start + QPoint(30, 40), Qt::NoButton, b);
        // A drag moves the window by the pointer's offset: (100, 100) + (30, 40) = (130, 140).
        QTRY_COMPARE(w->pos(), moves ? QPoint(130, 140) : QPoint(100, 100));
        send_mouse(target, QEvent::MouseButtonRelease, start + QPoint(30, 40), b, Qt::NoButton);
        QVERIFY(!w->title_bar_pressed);
        // after the release a move does nothing
        send_mouse(target, QEvent::MouseMove, start + QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
        // Gives a stray move time to take effect, so the unchanged position is a real result.
        QTest::qWait(20);
        QCOMPARE(w->pos(), moves ? QPoint(130, 140) : QPoint(100, 100));
    }

    // A pinned window goes back to where it was pinned, takes no keys and refuses to close.
    // Unpinning restores all three.
    void pinned_window_holds_still_and_deaf()
    {
        w->move(150, 60);
        QTRY_COMPARE(w->pos(), QPoint(150, 60));
        QLineEdit *edit = w->ui->lineEdit_wait_word;
        edit->setEnabled(true);
        edit->setText("abc");
        w->pin_window();
        // The pin point is the position the window had when pin_window was called.
        QCOMPARE(w->saved_position, QPoint(150, 60));
        // a drag and a programmatic move both end where the window was pinned
        w->move(400, 300);
        QTest::qWait(20);
        QTRY_COMPARE(w->pos(), QPoint(150, 60));
        const QPoint start = w->ui->label_toolBar->mapToGlobal(QPoint(300, 10));
        send_mouse(w->ui->label_toolBar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        send_mouse(w->ui->label_toolBar, QEvent::MouseMove, start + QPoint(50, 50), Qt::NoButton, Qt::LeftButton);
        send_mouse(w->ui->label_toolBar, QEvent::MouseButtonRelease, start + QPoint(50, 50), Qt::LeftButton,
                   Qt::NoButton);
        QTRY_COMPARE(w->pos(), QPoint(150, 60));
        // no key reaches the form
        QTest::keyClicks(edit, "xyz");
        QCOMPARE(edit->text(), QString("abc"));
        // and it refuses to close
        fixture->ends.calls = 0;
        // close() returns false when the close event was ignored.
        QVERIFY(!w->close());
        w->ui->toolButton_close_mainwindow->click();
        QCOMPARE(fixture->ends.calls, 0);
        QVERIFY(w->isVisible());
        // The ui still exists, so the refused close did not tear down the form.
        QVERIFY(w->ui);

        w->unpin_window();
        QTest::keyClicks(edit, "xyz");
        QCOMPARE(edit->text(), QString("abcxyz"));
        w->move(180, 90);
        QTRY_COMPARE(w->pos(), QPoint(180, 90));
    }

    // showNormal restores the window, because later tests move it and read its position.
    void minimise()
    {
        w->ui->toolButton_minimize_mainwindow->click();
        QTRY_VERIFY(w->windowState() & Qt::WindowMinimized);
        w->showNormal();
    }

    // Unpinned, the close button reaches the fixture's end counter exactly once.
    void close_button_closes_when_not_pinned()
    {
        fixture->ends.calls = 0;
        w->ui->toolButton_close_mainwindow->click();
        QCOMPARE(fixture->ends.calls, 1);
        // the filter stays installed while the window object lives on
        QWheelEvent e(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // No assertion follows: the test passes if the filter handles a wheel event and a tool-tip
        // request for a widget outside the closed window without failing.
        QLabel probe;
        QApplication::sendEvent(&probe, &e);
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(&probe, &tip);
    }
};

QTEST_MAIN(test_event_filter)
#include "test_event_filter.moc"
