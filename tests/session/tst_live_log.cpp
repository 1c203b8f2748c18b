// The live log: stamped lines, continued lines across chunks, the log file,
// routing of the modem's reports, and the nested muting of port activity.
#include "modem_fixture.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QtTest>

namespace {

// Matches the time prefix of a log line, for example "09:05:03.027> ", with two-digit hours,
// minutes and seconds and three-digit milliseconds. It has no anchors, so callers add "^" and "$"
// around it.
const QString stamp_re = "\\d\\d:\\d\\d:\\d\\d\\.\\d{3}> ";

// The log view's paragraphs added since `from`.
QStringList paragraphs(MainWindow &w, int from = 0)
{
    QStringList out;
    const QTextDocument *doc = w.ui->textEdit_logs->document();
    // If `from` is past the last block, findBlockByNumber returns an invalid block and the list
    // stays empty. The "nothing" row relies on this.
    for (QTextBlock b = doc->findBlockByNumber(from); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

} // namespace

class tst_live_log : public QObject
{
    Q_OBJECT

private slots:
    // Registers the compiled-in "images" resource so that windows built by the tests can load
    // their icons.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void lines_are_stamped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Each row gives the paragraphs the text must add. "a\r\nb" gives three, the middle one
        // empty but still stamped. An empty text adds no paragraph at all.
        QTest::newRow("one line") << "OK" << QStringList{"OK"};
        QTest::newRow("CR LF inside") << "a\r\nb" << QStringList({"a", "", "b"});
        QTest::newRow("markup stays text") << "<b>x</b>" << QStringList{"<b>x</b>"};
        QTest::newRow("nothing") << "" << QStringList();
    }

    void lines_are_stamped()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        window_folder folder;
        auto w = quiet_window();
        // The window already holds start-up lines. Counting blocks first lets only this call's
        // paragraphs be compared.
        const int before = w->ui->textEdit_logs->document()->blockCount();
        w->append_log(text);
        const QStringList added = paragraphs(*w, before);
        QCOMPARE(added.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(QRegularExpression("^" + stamp_re + QRegularExpression::escape(lines.at(i)) + "$")
                         .match(added.at(i))
                         .hasMatch(),
                     qPrintable(added.at(i)));
    }

    // "ab" arrives without a line end and "x\r\n" continues it. The view merges them into one
    // stamped "abx" paragraph and then opens an empty stamped one. The file receives the pieces as
    // they come.
    void live_data_continues_open_lines()
    {
        window_folder folder;
        sim_modems modems;
        kvl_sim *sim = modems.add();
        QVERIFY(sim);
        auto w = quiet_window();
        QVERIFY(tick_until_logged_in(*w));

        // The file is attached only after login, so it holds nothing but the two unsolicited
        // chunks.
        QFile file(folder.dir.path() + "/live.log");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        w->log_stream.setDevice(&file);
        w->log_to_file = true;
        const int before = w->ui->textEdit_logs->document()->blockCount();

        sim->send_unsolicited("ab");
        // QTRY_VERIFY keeps the event loop running until the simulated modem's bytes have been
        // read and logged.
        QTRY_VERIFY(paragraphs(*w, before).join('|').contains("ab"));
        sim->send_unsolicited("x\r\n");
        QTRY_COMPARE(paragraphs(*w, before).size(), 2);
        const QStringList added = paragraphs(*w, before);
        QVERIFY2(QRegularExpression("^" + stamp_re + "abx$").match(added.at(0)).hasMatch(), qPrintable(added.at(0)));
        QVERIFY2(QRegularExpression("^" + stamp_re + "$").match(added.at(1)).hasMatch(), qPrintable(added.at(1)));
        QVERIFY(w->line_complete);

        // The stream is detached before the file closes, so no later log line is written to a
        // closed device.
        w->log_to_file = false;
        w->log_stream.setDevice(nullptr);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        // split('\n') keeps the empty piece after the final newline. The three written lines
        // therefore give 4 entries.
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY(QRegularExpression("^" + stamp_re + "ab$").match(lines.at(0)).hasMatch());
        // In the file the continuation "x" stands on its own line without a stamp, while the view
        // joined it to "ab".
        QCOMPARE(lines.at(1), QString("x"));
        QVERIFY(QRegularExpression("^" + stamp_re + "$").match(lines.at(2)).hasMatch());
    }

    void gsm_on_without_the_plot()
    {
        window_folder folder;
        sim_modems modems;
        kvl_sim *sim = modems.add();
        QVERIFY(sim);
        auto w = quiet_window();
        tick(*w);
        w->ui->pushButton_enable_csq_plot->setChecked(false);
        // The flag is cleared first, so the later QTRY proves the "GSM: ON" report set it even
        // though the plot button is off.
        w->gsm_on = false;
        sim->send_unsolicited("\r\nGSM: ON\r\n");
        QTRY_VERIFY(w->gsm_on);
        // With the plot switched off, the report must not start the signal-quality timer.
        QVERIFY(!w->csq_timer->isActive());
    }

    // A tool left running: the view keeps the newest lines only and no undo
    // history; the log file being recorded gets every line.
    void view_is_bounded_and_the_file_complete()
    {
        window_folder folder;
        auto w = quiet_window();
        QFile file(folder.dir.path() + "/all.log");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        w->log_stream.setDevice(&file);
        w->log_to_file = true;
        const int lines = 3050;
        for (int i = 0; i < lines; ++i)
            w->append_log(QString("line %1").arg(i));
        w->log_to_file = false;
        w->log_stream.setDevice(nullptr);
        file.close();

        const QTextDocument *doc = w->ui->textEdit_logs->document();
        QCOMPARE(doc->blockCount(), 3000);
        QVERIFY(!doc->isUndoRedoEnabled());
        QVERIFY2(doc->firstBlock().text().endsWith("> line 50"), qPrintable(doc->firstBlock().text()));
        QVERIFY2(doc->lastBlock().text().endsWith("> line 3049"), qPrintable(doc->lastBlock().text()));

        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // SkipEmptyParts drops the piece after the final newline, so the count equals the 3050
        // lines written.
        const QStringList written = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(written.size(), lines);
        QVERIFY(written.first().endsWith("> line 0"));
        QVERIFY(written.last().endsWith("> line 3049"));
    }

    // Suspends are counted. The search timer stays stopped until every suspend has a matching
    // resume, while the fold buttons come back after the first resume.
    void port_activity_holds_nest()
    {
        window_folder folder;
        auto w = quiet_window();
        // The timer starts at 1000 ms, so the check after the last resume shows the restart sets
        // 500 ms rather than keeping the old interval.
        w->search_device_timer->start(1000);
        w->suspend_port_activity();  // e.g. a batch
        w->suspend_port_activity();  // a panel fold inside it
        QVERIFY(!w->search_device_timer->isActive());
        QVERIFY(!w->ui->pushButton_fold_unfold_gpio2->isEnabled());
        QVERIFY(!w->ui->pushButton_fold_unfold_wait_5->isEnabled());
        w->resume_port_activity();
        QVERIFY(!w->search_device_timer->isActive());
        QVERIFY(w->ui->pushButton_fold_unfold_gpio2->isEnabled());
        w->resume_port_activity();
        QVERIFY(w->search_device_timer->isActive());
        QCOMPARE(w->search_device_timer->interval(), 500);
        // an extra resume does not count below zero
        w->resume_port_activity();
        // If the extra resume had taken the count to -1, this suspend would bring it back to 0 and
        // leave the timer running. An inactive timer shows the count stopped at zero.
        w->suspend_port_activity();
        QVERIFY(!w->search_device_timer->isActive());
    }
};

QTEST_MAIN(tst_live_log)
#include "tst_live_log.moc"
