// The overlay in its two modes, the loading animation and the add-event
// button, alone and as the main window places them.
#include "shell_fixture.h"

#include "add_event_button.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QMovie>
#include <QToolButton>
#include <QtTest>

namespace {
// Style sheets expected for the shadow mode (black) and the wait mode (white).
const QString black = "*{background-color: rgb(0, 0, 0);}";
const QString white = "*{background-color: rgb(255, 255, 255);}";
} // namespace

class test_overlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    // Although it is given an owner, the overlay is its own frameless top-level window. Its
    // opacity is compared with a tolerance rather than exactly.
    void construction()
    {
        QWidget owner;
        translucent_window t(&owner);
        QCOMPARE(t.objectName(), QString("translucent_window"));
        QCOMPARE(t.size(), QSize(1021, 752));
        QVERIFY(t.isWindow());
        QVERIFY(t.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(qAbs(t.windowOpacity() - 0.65) < 0.005);
        QVERIFY(!t.isVisible());
        QVERIFY(t.loading->isHidden());
        QCOMPARE(t.loading->size(), QSize(413, 267));
    }

    // Each character of steps is one call, applied in order.
    void modes_data()
    {
        QTest::addColumn<QString>("steps");  // s = shadow, w = wait, x = stop wait
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("animating");
        // set_shadow_mode(100, 50) places the overlay at (100, 71), 21 px below the given y. The
        // later waits keep that geometry.
        QTest::newRow("shadow") << "s" << QRect(100, 71, 1021, 752) << 0.65 << black << false;
        // Wait mode turns the overlay white at 0.8 opacity and runs the animation. Stopping it
        // halts the animation but keeps opacity and style, and a later shadow call brings back
        // 0.65 and black.
        QTest::newRow("wait after shadow") << "sw" << QRect(100, 71, 1021, 752) << 0.8 << white << true;
        QTest::newRow("wait stopped") << "swx" << QRect(100, 71, 1021, 752) << 0.8 << white << false;
        QTest::newRow("shadow after a wait") << "swxs" << QRect(100, 71, 1021, 752) << 0.65 << black << false;
    }

    void modes()
    {
        QFETCH(QString, steps);
        QFETCH(QRect, geometry);
        QFETCH(double, opacity);
        QFETCH(QString, style);
        QFETCH(bool, animating);
        QWidget owner;
        translucent_window t(&owner);
        QMovie *const player = t.loading->movie;
        for (QChar c : steps) {
            if (c == 's')
                t.set_shadow_mode(100, 50);
            else if (c == 'w')
                t.set_wait_mode(333, 444);  // the wait mode does not move the overlay
            else
                t.stop_wait_mode();
        }
        t.show();
        QCOMPARE(t.geometry(), geometry);
        // On failure the actual opacity is printed.
        QVERIFY2(qAbs(t.windowOpacity() - opacity) < 0.005, qPrintable(QString::number(t.windowOpacity())));
        QCOMPARE(t.styleSheet(), style);
        QCOMPARE(t.loading->isVisible(), animating);
        // The loading label sits at (470, 250) whatever the arguments given to set_wait_mode.
        if (animating)
            QCOMPARE(t.loading->pos(), QPoint(470, 250));
        QCOMPARE(t.loading->movie->state() == QMovie::Running, animating);
        // one player for every start and stop
        QCOMPARE(t.loading->movie, player);
        QCOMPARE(t.loading->label_wait->movie(), player);
        QVERIFY(player->isValid());
    }

    void add_event_button_place_and_signal()
    {
        QWidget owner;
        add_event_button b(&owner);
        QCOMPARE(b.size(), QSize(81, 82));
        // The position is offset by (390, 630): 469 + 390 = 859 and 12 + 630 = 642.
        b.set_position(469, 12);
        QCOMPARE(b.pos(), QPoint(859, 642));
        // Clicking the inner tool button re-emits as the button's own pressed signal, exactly
        // once.
        QSignalSpy pressed(&b, &add_event_button::pressed);
        b.toolButton_add_event->click();
        QCOMPARE(pressed.count(), 1);
        QVERIFY(b.toolButton_add_event->toolTip().contains(QString::fromUtf8("Добавить новое событие")));
    }

    void main_window_overlays_follow_a_moved_window()
    {
        window_in_folder fixture;
        MainWindow &w = fixture.window;
        QVERIFY(fixture.show());
        w.move(200, 120);
        // QTRY_COMPARE waits until the window system has applied the move.
        QTRY_COMPARE(w.pos(), QPoint(200, 120));
        QVERIFY(!w.overlay->isVisible());
        QVERIFY(!w.wait_overlay->isVisible());
        // The shadow placed at the window's (200, 120) lands at (200, 141), the same 21 px drop as
        // in modes().
        w.overlay->set_shadow_mode(w.x(), w.y());
        w.overlay->show();
        QCOMPARE(w.overlay->geometry(), QRect(200, 141, 1021, 752));
        w.overlay->close();
        QVERIFY(!w.overlay->isVisible());
        // The add-event button belongs to the main window and stays hidden until the events page
        // is shown.
        QVERIFY(w.add_event_button->isHidden());
        QCOMPARE(w.add_event_button->parentWidget(), &w);
        w.close();
    }
};

QTEST_MAIN(test_overlays)
#include "test_overlays.moc"
