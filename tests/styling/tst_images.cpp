// The tool's images read at a glance: each picture, laid on the colour it is
// shown on, stands out from it in every state (at rest, under the pointer,
// checked), and a chosen day's dark number stays readable on its mark.
// Contrast is measured as the WCAG ratio of relative luminances.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>

namespace {

const QColor headline(0, 112, 202);  // the blue headline band and dialog title bars
const QColor panel(255, 255, 255);   // the white panels

double luminance(const QColor &c)
{
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QImage on(const QString &name, const QColor &background)
{
    const QImage picture(QStringLiteral(":/debug/image/debug/images/") + name);
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

// A pixel is the picture's ink when one of its channels differs visibly
// from the background; faint anti-aliasing at the edges is not.
bool is_ink(const QColor &pixel, const QColor &background)
{
    return qMax(qAbs(pixel.red() - background.red()),
                qMax(qAbs(pixel.green() - background.green()), qAbs(pixel.blue() - background.blue())))
        > 24;
}

// What the eye gets from the picture's ink: the contrast against the
// background that the strongest tenth of the ink reaches (the 90th
// percentile), so that a washed-out picture does not pass on a few dark
// pixels. No ink at all: 1, nothing stands out.
double ink_contrast(const QImage &shown, const QColor &background)
{
    QVector<double> ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            if (is_ink(pixel, background))
                ink << contrast(pixel, background);
        }
    if (ink.isEmpty())
        return 1;
    std::sort(ink.begin(), ink.end());
    return ink[int(0.9 * (ink.size() - 1))];
}

// The strongest contrast of a single pixel: one dark pixel is enough for it.
double strongest_pixel(const QImage &shown, const QColor &background)
{
    double best = 1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            best = qMax(best, contrast(shown.pixelColor(x, y), background));
    return best;
}

} // namespace

class tst_images : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    // The judgement itself: a washed-out picture with one dark pixel fails,
    // though that pixel alone reaches 3:1; pictures in proper ink pass, their
    // anti-aliased edges included.
    void ink_contrast_judges_the_ink_not_one_pixel()
    {
        QImage washed(24, 24, QImage::Format_RGB32);
        washed.fill(panel);
        {
            QPainter p(&washed);
            p.fillRect(4, 4, 16, 16, QColor(200, 200, 200));
        }
        washed.setPixelColor(12, 12, QColor(0, 0, 0));
        QVERIFY(strongest_pixel(washed, panel) >= 3.0);
        QVERIFY2(ink_contrast(washed, panel) < 3.0, qPrintable(QString::number(ink_contrast(washed, panel))));

        QImage pale_on_blue(24, 24, QImage::Format_RGB32);
        pale_on_blue.fill(headline);
        {
            QPainter p(&pale_on_blue);
            p.fillRect(4, 4, 16, 16, QColor(255, 255, 255, 60));
        }
        pale_on_blue.setPixelColor(12, 12, QColor(255, 255, 255));
        QVERIFY(strongest_pixel(pale_on_blue, headline) >= 3.0);
        QVERIFY(ink_contrast(pale_on_blue, headline) < 3.0);

        QImage proper(24, 24, QImage::Format_RGB32);
        proper.fill(panel);
        {
            QPainter p(&proper);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(113, 112, 112), 2));
            p.drawEllipse(QRectF(3.5, 3.5, 17, 17));
        }
        QVERIFY2(ink_contrast(proper, panel) >= 3.0, qPrintable(QString::number(ink_contrast(proper, panel))));

        QImage blank(24, 24, QImage::Format_RGB32);
        blank.fill(panel);
        QCOMPARE(ink_contrast(blank, panel), 1.0);
    }

    void every_picture_stands_out_from_where_it_is_shown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        const QStringList headline_pictures{"write_settings", "read_settings", "open_settings", "save_settings",
                                            "default_settings", "switch_hint"};
        for (const QString &n : headline_pictures) {
            QTest::newRow(qPrintable(n + "_pale")) << n + "_pale.png" << headline;
            QTest::newRow(qPrintable(n)) << n + ".png" << headline;
        }
        QTest::newRow("autoconfig_pale") << "autoconfig_pale.png" << headline;
        for (const char *n : {"log_read", "log_save", "log_record"}) {
            QTest::newRow(qPrintable(QString(n) + "_pale")) << QString(n) + "_pale.png" << panel;
            QTest::newRow(n) << QString(n) + ".png" << panel;
        }
        for (const char *n : {"update_firmware", "calendar", "calendar_hover", "delete_event", "delete_event_hover",
                              "add_event", "add_event_hover", "edit_operator_on", "add_operator", "error", "success",
                              "question", "deleting", "select_all_off", "select_all_hover", "select_all_on"})
            QTest::newRow(n) << QString(n) + ".png" << panel;
        QTest::newRow("close_operator_pale") << "close_operator_pale.png" << headline;
        QTest::newRow("close_operator") << "close_operator.png" << headline;
    }

    void every_picture_stands_out_from_where_it_is_shown()
    {
        QFETCH(QString, name);
        QFETCH(QColor, background);
        const QImage shown = on(name, background);
        QVERIFY2(!shown.isNull(), qPrintable(name));
        // 3:1, what non-text graphics need to be made out.
        const double c = ink_contrast(shown, background);
        QVERIFY2(c >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(name).arg(c, 0, 'f', 2)));
    }

    // A help link's picture fills its button; the caption is written on it
    // below the symbol, pale at rest and white under the pointer.
    void help_links_keep_symbol_and_caption_readable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("caption");
        for (const char *n : {"ask_question", "knowledge_base", "download_ center", "user_guide"}) {
            QTest::newRow(qPrintable(QString(n) + "_pale")) << QString(n) + "_pale.png" << QColor(173, 189, 224);
            QTest::newRow(n) << QString(n) + ".png" << QColor(255, 255, 255);
        }
    }

    void help_links_keep_symbol_and_caption_readable()
    {
        QFETCH(QString, name);
        QFETCH(QColor, caption);
        const QImage shown = on(name, panel);
        QCOMPARE(shown.size(), QSize(184, 85));
        // The caption's line: 10 pt text wants 4.5:1.
        for (int x = 40; x < 144; x += 8) {
            const QColor ground = shown.pixelColor(x, 62);
            QVERIFY2(contrast(caption, ground) >= 4.5, qPrintable(QStringLiteral("x %1").arg(x)));
        }
        // The symbol above it.
        const QColor ground = shown.pixelColor(10, 30);
        QVERIFY(ink_contrast(shown.copy(40, 4, 104, 42), ground) >= 3.0);
    }

    void a_chosen_days_number_stays_readable_on_its_mark()
    {
        const QColor digits(51, 51, 51);  // the day buttons' text
        const QImage mark = on(QStringLiteral("chosen_day.png"), panel);
        QCOMPARE(mark.size(), QSize(30, 30));
        // Where a one- or two-digit number stands, centred on the button.
        for (int y = 9; y < 21; ++y)
            for (int x = 8; x < 22; ++x) {
                const double c = contrast(mark.pixelColor(x, y), digits);
                QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(c, 0, 'f', 2)));
            }
        // And the mark still shows on the white dialog.
        QVERIFY(ink_contrast(mark, panel) >= 3.0);
    }
};

QTEST_MAIN(tst_images)
#include "tst_images.moc"
