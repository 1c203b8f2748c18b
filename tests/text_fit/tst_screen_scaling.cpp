// On a screen denser than 96 dpi the tool scales the whole window by the
// screen's factor, as main() prepares it: the layout stays as drawn and the
// fonts measure as at 96 dpi, so every text keeps the room it has there.
// Run with the screen at 120 dpi (125 %, a factor that is not whole).
#include "platform.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class tst_screen_scaling : public QObject
{
    Q_OBJECT

private slots:
    void window_scales_as_a_whole()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);
        window_in_folder f;
        QVERIFY(f.show());
        QCOMPARE(f.window.size(), QSize(1021, 773));
        QCOMPARE(f.window.grab().size(), QSize(1276, 966));
        // fonts in points take the pixels they take at 96 dpi
        QLabel *label = f.window.findChild<QLabel *>(QStringLiteral("label_parallel_mode"));
        label->ensurePolished();
        QCOMPARE(label->logicalDpiY(), 96);
        QFont at96 = label->font();
        at96.setPixelSize(qRound(label->font().pointSizeF() * 96 / 72));
        QCOMPARE(QFontMetrics(label->font()).height(), QFontMetrics(at96).height());
    }
};

int main(int argc, char **argv)
{
    prepare_screen_scaling();
    QApplication app(argc, argv);
    init_platform(app);
    tst_screen_scaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_scaling.moc"
