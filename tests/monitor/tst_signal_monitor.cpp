// The signal monitor against the simulated modem: the poll, the level, the
// plot's history, the state codes that hold the poll until "GSM: ON", the
// operator name, and the switch.
#include "monitor_rig.h"

#include <qcustomplot.h>

#include <QtTest>

namespace {

QByteArray csq_report(int value)
{
    return "\r\n^KVL_CSQ:" + QByteArray::number(value) + "\r\n\r\nOK\r\n";
}

} // namespace

class tst_signal_monitor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void plot_is_set_up()
    {
        window_folder folder;
        auto w = quiet_window();
        QCustomPlot *plot = w->ui->customPlot;
        QCOMPARE(plot->graphCount(), 1);
        QCOMPARE(plot->xAxis->label(), QString("Time, s"));
        QCOMPARE(plot->yAxis->label(), QString("CSQ"));
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 60));
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 40));
        QCOMPARE(plot->graph(0)->layer()->name(), QString("belowmain"));
        QCOMPARE(plot->xAxis->grid()->layer()->name(), QString("abovemain"));
        QVERIFY(plot->layer("abovemain")->index() > plot->layer("main")->index());
        QVERIFY(plot->layer("belowmain")->index() < plot->layer("main")->index());
        QCOMPARE(plot->graph(0)->brush().color(), QColor(85, 170, 255));
        QCOMPARE(plot->graph(0)->data()->size(), 15);
        QCOMPARE(w->plot_x_values[0], 0.01);
    }

    // A poll against the modem: query, report through the live log, level,
    // sample and the poll re-armed.
    void poll_against_the_modem()
    {
        monitor_rig rig;
        kvl_sim_options o = monitor_rig::options();
        o.csq = 20;
        QVERIFY(rig.connect(o));
        MainWindow &w = *rig.w;
        QCOMPARE(w.ui->stackedWidget_main->currentIndex(), 0);
        QVERIFY(w.ui->pushButton_enable_csq_plot->isChecked());

        w.get_csq();
        QTRY_COMPARE(rig.commands(), QStringList{"at$kvl_csq?"});
        QTRY_COMPARE(w.ui->label_current_csq->text(), QString("64%"));
        QCOMPARE(w.plot_y_values[0], 20.0);
        QCOMPARE(w.plot_points, 1);
        QVERIFY(w.csq_timer->isActive());
        QCOMPARE(w.csq_timer->interval(), 5000);
        // The report is in the log like any other output.
        QVERIFY(rig.log_text().contains("^KVL_CSQ:20"));

        // A second sample moves the first one back by five seconds.
        rig.sim->options().csq = 31;
        w.get_csq();
        QTRY_COMPARE(w.ui->label_current_csq->text(), QString("100%"));
        QCOMPARE(w.plot_y_values[0], 31.0);
        QCOMPARE(w.plot_y_values[1], 20.0);
        QCOMPARE(w.plot_x_values[1], 5.0);
        QCOMPARE(w.plot_points, 2);
        // The plot has all 15 pairs; the newest sample sits at the left edge.
        const auto data = w.ui->customPlot->graph(0)->data();
        QCOMPARE(data->size(), 15);
        auto newest = data->findBegin(0.01, false);
        QCOMPARE(newest->key, 0.01);
        QCOMPARE(newest->value, 31.0);
    }

    // "No SIM tray 1" holds the poll until the modem says "GSM: ON".
    void state_code_holds_the_poll()
    {
        monitor_rig rig;
        kvl_sim_options o = monitor_rig::options();
        o.csq = 53;
        QVERIFY(rig.connect(o));
        MainWindow &w = *rig.w;
        w.get_csq();
        QTRY_VERIFY(!w.gsm_on);
        QCOMPARE(w.ui->label_current_csq->text(), QString("0%"));
        QVERIFY(rig.log_lines().contains("No SIM tray 1"));
        QVERIFY(!w.csq_timer->isActive());

        // Any output meanwhile keeps it held.
        w.csq_timer->start(5000);
        rig.sim->send_unsolicited("\r\nDBG: SIM?\r\n");
        QTRY_VERIFY(rig.log_text().contains("DBG: SIM?"));
        QVERIFY(!w.csq_timer->isActive());

        rig.sim->send_unsolicited("\r\nGSM: ON\r\n");
        QTRY_VERIFY(w.gsm_on);
        QVERIFY(w.csq_timer->isActive());
        QCOMPARE(w.csq_timer->interval(), 5000);
    }

    void history_keeps_thirteen_samples()
    {
        window_folder folder;
        auto w = quiet_window();
        for (int i = 1; i <= 16; ++i)
            w->csq_data_processing(csq_report(i));
        QCOMPARE(w->plot_points, 13);
        QCOMPARE(w->plot_time, 60);
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(w->plot_x_values[size_t(k)], 5.0 * k);
        QCOMPARE(w->plot_x_values[13], 0.0);
        QCOMPARE(w->plot_x_values[14], 0.0);
        QCOMPARE(w->plot_y_values[0], 16.0);
        QCOMPARE(w->plot_y_values[12], 4.0);
        QCOMPARE(w->plot_y_values[14], 2.0);

        // A value that is no level repeats the newest sample.
        w->csq_data_processing(csq_report(40));
        QCOMPARE(w->plot_y_values[0], 16.0);
        QCOMPARE(w->plot_y_values[1], 16.0);
        QCOMPARE(w->ui->label_current_csq->text(), QString("0%"));
    }

    // A report on another page is dropped, but the poll goes on.
    void report_on_another_page()
    {
        window_folder folder;
        auto w = quiet_window();
        w->ui->stackedWidget_main->setCurrentIndex(1);
        w->csq_data_processing(csq_report(20));
        QCOMPARE(w->plot_points, 0);
        QCOMPARE(w->ui->label_current_csq->text(), QString("0%"));
        QVERIFY(w->csq_timer->isActive());
        QCOMPARE(w->csq_timer->interval(), 5000);
    }

    // The reports never touch the settings read's source.
    void reports_leave_the_decoder_alone()
    {
        window_folder folder;
        auto w = quiet_window();
        w->parse_modem_reply = true;
        w->last_answer = "at$csd_set?\r\r\n^CSD_SET:1\r\n";
        const QByteArray before = w->last_answer;
        w->csq_data_processing(csq_report(12));
        w->cops_data_processing("\r\n+COPS: 0,2,\"25002\"\r\n");
        QVERIFY(w->parse_modem_reply);
        QCOMPARE(w->last_answer, before);
        QCOMPARE(w->ui->label_current_operator->text(), QString("Megafon"));
        w->parse_modem_reply = false;
        w->csq_data_processing(csq_report(12));
        QVERIFY(!w->parse_modem_reply);
    }

    // Operator reports as the modem sends them, whole or cut in two.
    void operator_names()
    {
        struct report_case
        {
            QList<QByteArray> parts;
            QString label;
        };
        const QList<report_case> cases = {
            {{"\r\n+COPS: 0,2,\"43701\"\r\n"}, "Beeline"},
            {{"\r\n+COPS: 0,2,\"25007\"\r\n"}, "25007"},  // unknown: its number
            {{"\r\n+COPS: 0,2,\"\"\r\n"}, "0"},           // empty code
            {{"\r\n+COPS: 1\r\n"}, "0"},                   // broken: name kept
            {{"\r\n+COPS: 0,2,\"250", "99\"\r\n"}, "Beeline"},  // the rest follows
        };
        monitor_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        w.ui->label_current_operator->setText("MTS");
        for (const report_case &c : cases) {
            rig.sim->send_unsolicited(c.parts.first());
            for (int i = 1; i < c.parts.size(); ++i)
                QTimer::singleShot(60 * i, rig.sim, [&rig, &c, i] { rig.sim->send_unsolicited(c.parts.at(i)); });
            // Nothing of the report is lost from the log.
            const QString whole = QString::fromLatin1(c.parts.join()).trimmed();
            QTRY_VERIFY2(rig.log_lines().contains(whole), qPrintable(rig.log_text()));
            QCOMPARE(w.ui->label_current_operator->text(), c.label);
        }
    }

    // A report whose rest never comes leaves the name; nothing hangs.
    void cut_report_without_its_rest()
    {
        monitor_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        w.ui->label_current_operator->setText("Tele2");
        rig.sim->send_unsolicited("\r\n+COPS: 0,2,\"250");
        QTRY_VERIFY(rig.log_text().contains("+COPS: 0,2,\"250"));
        QTest::qWait(400);
        QCOMPARE(w.ui->label_current_operator->text(), QString("Tele2"));
        // The next output still reaches the log.
        rig.sim->send_unsolicited("\r\nDBG: next\r\n");
        QTRY_VERIFY(rig.log_text().contains("DBG: next"));
    }

    void switch_off_and_on()
    {
        monitor_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        w.csq_data_processing(csq_report(25));
        w.csq_data_processing(csq_report(26));
        w.ui->label_current_operator->setText("Yota");

        w.ui->pushButton_enable_csq_plot->click();
        QVERIFY(!w.ui->pushButton_enable_csq_plot->isChecked());
        QVERIFY(!w.csq_timer->isActive());
        QCOMPARE(w.ui->label_current_operator->text(), QString("No data"));
        QCOMPARE(w.ui->label_current_csq->text(), QString("0%"));
        QCOMPARE(w.plot_points, 0);
        QCOMPARE(w.plot_time, 0);
        QCOMPARE(w.plot_y_values[0], 0.0);
        QCOMPARE(w.plot_x_values[0], 0.01);
        QCOMPARE(w.plot_x_values[1], 0.0);

        // A report while the switch is off still keeps the poll going.
        w.csq_data_processing(csq_report(10));
        QVERIFY(w.csq_timer->isActive());

        w.ui->pushButton_enable_csq_plot->click();
        QCOMPARE(w.csq_timer->interval(), 1000);
        // The tick sends the query.
        QTRY_VERIFY(rig.commands().contains("at$kvl_csq?"));
    }

    void no_query_without_a_modem_or_off_the_page()
    {
        monitor_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        w.ui->stackedWidget_main->setCurrentIndex(2);
        w.get_csq();
        w.ui->stackedWidget_main->setCurrentIndex(0);
        w.connected = false;
        w.get_csq();
        w.connected = true;
        // Nor in the middle of another exchange.
        w.batch_running = true;
        w.get_csq();
        w.batch_running = false;
        QTest::qWait(100);
        QCOMPARE(rig.commands(), QStringList());
    }

    // A modem found again has its radio on until it says otherwise.
    void found_modem_releases_the_poll()
    {
        monitor_rig rig;
        rig.sim = rig.modems.add(monitor_rig::options());
        QVERIFY(rig.sim);
        rig.w = quiet_window();
        rig.w->gsm_on = false;
        tick(*rig.w);
        QVERIFY(rig.w->logged_in);
        QVERIFY(rig.w->gsm_on);
    }

    void clear_button_keeps_recording()
    {
        window_folder folder;
        auto w = quiet_window();
        QFile file(folder.path("/rec.log"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        w->log_stream.setDevice(&file);
        w->log_to_file = true;
        w->append_log("before");
        w->ui->toolButton_clear_logs->click();
        QVERIFY(w->ui->textEdit_logs->toPlainText().isEmpty());
        w->append_log("after");
        QVERIFY(w->log_to_file);
        QCOMPARE(w->ui->textEdit_logs->document()->blockCount(), 1);
        w->log_to_file = false;
        w->log_stream.setDevice(nullptr);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("before") && text.contains("after"));
    }
};

QTEST_MAIN(tst_signal_monitor)
#include "tst_signal_monitor.moc"
