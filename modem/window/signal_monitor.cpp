// Signal monitor: the periodic signal query, the signal and operator
// reports of the live data, the plot of the last 13 samples, and the clear
// button of the log view.
#include "mainwindow.h"

#include "at_link.h"
#include "monitor_text.h"
#include "serial_port.h"
#include "ui_mainwindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QTimer>
#include <qcustomplot.h>

namespace {

// How long the rest of an operator report may take to arrive.
constexpr int operator_report_wait_ms = 300;

// Waits for new bytes on the device (already buffered ones do not count),
// at most msecs, with the event loop turning.
void wait_for_more(QIODevice *device, int msecs)
{
    if (msecs <= 0 || !device->isOpen())
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(device, &QIODevice::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(device, &QIODevice::aboutToClose, &loop, &QEventLoop::quit);
    timer.start(msecs);
    loop.exec();
}

} // namespace

void MainWindow::setup_csq_plot()
{
    QCustomPlot *plot = ui->customPlot;
    plot->addGraph();
    plot->xAxis->setLabel(QStringLiteral("Time, s"));
    plot->yAxis->setLabel(QStringLiteral("CSQ"));

    const QColor fill(85, 170, 255);
    QCPGraph *graph = plot->graph(0);
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setPen(QPen(fill));
    graph->setBrush(QBrush(fill));

    const QColor grey(122, 122, 122);
    const QPen axis_pen(grey, 1);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(axis_pen);
        axis->setTickPen(axis_pen);
        axis->setSubTickPen(axis_pen);
        axis->setTickLabelColor(grey);
        axis->setLabelColor(grey);
    }

    // The grid over the filled graph.
    plot->addLayer(QStringLiteral("abovemain"), plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    plot->addLayer(QStringLiteral("belowmain"), plot->layer(QStringLiteral("main")), QCustomPlot::limBelow);
    graph->setLayer(QStringLiteral("belowmain"));
    plot->xAxis->grid()->setLayer(QStringLiteral("abovemain"));
    plot->yAxis->grid()->setLayer(QStringLiteral("abovemain"));

    plot->xAxis->setRange(plot_x_min, plot_x_max);
    plot->yAxis->setRange(plot_y_min, plot_y_max);

    plot_x_values[0] = 0.01;
    show_plot_values();
}

void MainWindow::show_plot_values()
{
    QCustomPlot *plot = ui->customPlot;
    if (plot->graphCount() == 0)
        return;
    const QVector<double> keys(plot_x_values.begin(), plot_x_values.end());
    const QVector<double> values(plot_y_values.begin(), plot_y_values.end());
    plot->graph(0)->setData(keys, values, false);
    plot->replot();
}

void MainWindow::get_csq()
{
    if (!connected)
        return;
    if (ui->stackedWidget_main->currentIndex() != 0)
        return;
    // Never into the middle of another exchange (a search tick, a batch, an
    // upload, a log read): the timer keeps running and asks later.
    if (!port || !port->is_open() || port->signalsBlocked() || batch_running || reading_flash_logs)
        return;
    csq_timer->stop();
    at_link::write_command(*port, QByteArrayLiteral("at$kvl_csq?\r"));
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(5000);
}

void MainWindow::csq_data_processing(const QByteArray &report)
{
    csq_timer->stop();
    if (ui->stackedWidget_main->currentIndex() != 0) {
        // Dropped; the poll goes on and asks again once the page is back.
        if (gsm_on)
            csq_timer->start(5000);
        return;
    }

    // Shift the history: index 0 starts as a copy of the newest sample.
    const int n = plot_points;
    if (n >= 1 && n <= 12) {
        plot_time += 5;
        plot_x_values[size_t(n)] = plot_time;
    }
    for (int k = n; k >= 0; --k)
        plot_y_values[size_t(k + 1)] = plot_y_values[size_t(k)];

    const monitor_text::signal_reading r = monitor_text::read_signal_report(report);
    if (r.log_line)
        append_log(tr(r.log_line));
    ui->label_current_csq->setText(r.level);
    if (r.sample_written)
        plot_y_values[0] = r.sample;
    if (r.radio_off)
        gsm_on = false;

    show_plot_values();
    if (plot_points <= 12)
        ++plot_points;
    if (gsm_on)
        csq_timer->start(5000);
}

void MainWindow::cops_data_processing(const QByteArray &chunk)
{
    QByteArray code;
    monitor_text::operator_state state = monitor_text::read_operator_code(chunk, &code);
    if (state == monitor_text::operator_state::waiting && port && port->is_open()) {
        // The rest of the report is on its way. Look at what arrives without
        // taking it: it stays for the live log. The live log is kept away
        // meanwhile, and nudged afterwards to take what came.
        QIODevice *device = port->device();
        const bool was_blocked = port->signalsBlocked();
        port->blockSignals(true);
        QElapsedTimer clock;
        clock.start();
        qint64 seen = 0;
        while (state == monitor_text::operator_state::waiting && device->isOpen()) {
            const qint64 left = operator_report_wait_ms - clock.elapsed();
            if (left <= 0)
                break;
            wait_for_more(device, int(left));
            if (!device->isOpen())
                break;
            const QByteArray waiting = device->peek(device->bytesAvailable());
            if (waiting.size() == seen)
                continue;
            seen = waiting.size();
            const int nul = waiting.indexOf('\0');
            state = monitor_text::read_operator_code(chunk + (nul < 0 ? waiting : waiting.left(nul)), &code);
        }
        port->blockSignals(was_blocked);
        if (seen > 0)
            QMetaObject::invokeMethod(port, "readyRead", Qt::QueuedConnection);
    }
    // A short or broken report leaves the name as it was.
    if (state != monitor_text::operator_state::found)
        return;
    const int number = code.trimmed().toInt();
    const char *name = monitor_text::operator_name(number);
    ui->label_current_operator->setText(name ? tr(name) : QString::number(number));
}

void MainWindow::on_pushButton_enable_csq_plot_clicked(bool checked)
{
    if (checked) {
        csq_timer->start(1000);
        return;
    }
    clear_plot();
    ui->label_current_operator->setText(tr("No data"));
    ui->label_current_csq->setText(QStringLiteral("0%"));
    csq_timer->stop();
}

void MainWindow::clear_plot()
{
    plot_x_values.fill(0);
    plot_y_values.fill(0);
    plot_x_values[0] = 0.01;
    plot_points = 0;
    plot_time = 0;
    show_plot_values();
}

void MainWindow::on_toolButton_clear_logs_clicked()
{
    // An open log file goes on as it was.
    ui->textEdit_logs->clear();
}
