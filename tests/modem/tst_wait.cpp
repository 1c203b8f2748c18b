// Waits that nest: each ends after its own time and lets the outer one end.
#include "at_link.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <ctime>

namespace {

qint64 cpu_ms()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

class tst_wait : public QObject
{
    Q_OBJECT
private slots:
    void nested_data();
    void nested();
    void two_inner_waits();
    void events_run_while_waiting();
    void does_not_spin();
};

void tst_wait::nested_data()
{
    QTest::addColumn<int>("outer_ms");
    QTest::addColumn<int>("inner_start_ms");
    QTest::addColumn<int>("inner_ms");
    QTest::newRow("inner ends first") << 300 << 20 << 100;
    QTest::newRow("inner outlasts outer") << 100 << 20 << 300;
    QTest::newRow("inner of zero") << 100 << 20 << 0;
}

void tst_wait::nested()
{
    QFETCH(int, outer_ms);
    QFETCH(int, inner_start_ms);
    QFETCH(int, inner_ms);

    QStringList order;
    qint64 inner_elapsed = -1;
    QObject guard;  // a timer that has not fired when a check fails dies with the locals
    QTimer::singleShot(inner_start_ms, &guard, [&] {
        QElapsedTimer t;
        t.start();
        at_link::wait_ms(inner_ms);
        inner_elapsed = t.elapsed();
        order << "inner";
    });
    QElapsedTimer t;
    t.start();
    at_link::wait_ms(outer_ms);
    const qint64 outer_elapsed = t.elapsed();
    order << "outer";

    QCOMPARE(order, (QStringList{"inner", "outer"}));
    QVERIFY2(inner_elapsed >= inner_ms, qPrintable(QString::number(inner_elapsed)));
    QVERIFY2(outer_elapsed >= outer_ms, qPrintable(QString::number(outer_elapsed)));
    QVERIFY(outer_elapsed >= inner_start_ms + inner_ms);
}

void tst_wait::two_inner_waits()
{
    // Two slots each start a wait while the outer one runs; neither steals
    // the other's end.
    QList<qint64> ends;
    QElapsedTimer clock;
    clock.start();
    QObject guard;  // a timer that has not fired when a check fails dies with the locals
    QTimer::singleShot(10, &guard, [&] { at_link::wait_ms(150); ends << clock.elapsed(); });
    QTimer::singleShot(30, &guard, [&] { at_link::wait_ms(50); ends << clock.elapsed(); });
    at_link::wait_ms(250);
    QCOMPARE(ends.size(), 2);
    QVERIFY(ends.at(0) >= 80);   // the 50 ms wait, started at 30 ms
    QVERIFY(ends.at(1) >= 160);  // the 150 ms wait, started at 10 ms
    QVERIFY(clock.elapsed() >= 250);
}

void tst_wait::events_run_while_waiting()
{
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    at_link::wait_ms(200);
    QVERIFY(ticks >= 5);
}

void tst_wait::does_not_spin()
{
    const qint64 cpu_before = cpu_ms();
    at_link::wait_ms(500);
    QVERIFY2(cpu_ms() - cpu_before < 100, "a 500 ms wait must sleep, not spin");
}

QTEST_GUILESS_MAIN(tst_wait)
#include "tst_wait.moc"
