// The live log: what the modem sends between exchanges, as time-stamped
// lines of the log view (and of the log file while one is recorded), and
// the reports routed to the signal monitor.
#include "mainwindow.h"

#include "serial_port.h"
#include "session_text.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>
#include <QTimer>

#include <memory>

namespace {

// Lines the log view keeps; older ones leave it from the top. A line costs
// the view about 700 bytes, and a read and a write add some 1800 (every
// answer with its echo and line ends): 3000 hold the last batch or half an
// hour of signal polls. A recorded log file still gets every line.
constexpr int log_view_lines = 3000;

// One paragraph of plain text at the end of the view: modem output is
// never taken for markup. A view at its end follows the new text.
void add_paragraph(QTextEdit *view, const QString &text)
{
    QScrollBar *bar = view->verticalScrollBar();
    const bool at_end = bar->value() >= bar->maximum();
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    if (!view->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    if (at_end)
        bar->setValue(bar->maximum());
}

// A modem on its line sends a few bytes at a time, and every repaint of the
// view redraws its whole panel with the panel's drop shadow: while data
// comes in, the view is drawn at most every 50 ms. The text and the scroll
// position change at once; only the drawing waits.
void hold_repaints(QTextEdit *view)
{
    if (!view->updatesEnabled())
        return;
    view->setUpdatesEnabled(false);
    QTimer::singleShot(50, view, [view] { view->setUpdatesEnabled(true); });
}

// The fold buttons of the five wait-mode panels and the four GPIO panels.
QList<QPushButton *> fold_buttons(Ui_MainWindow *ui)
{
    return {ui->pushButton_fold_unfold_wait_1, ui->pushButton_fold_unfold_wait_2,
            ui->pushButton_fold_unfold_wait_3, ui->pushButton_fold_unfold_wait_4,
            ui->pushButton_fold_unfold_wait_5, ui->pushButton_fold_unfold_gpio1,
            ui->pushButton_fold_unfold_gpio2,  ui->pushButton_fold_unfold_gpio3,
            ui->pushButton_fold_unfold_gpio4};
}

} // namespace

void MainWindow::prepare_log_view()
{
    QTextDocument *doc = ui->textEdit_logs->document();
    // A read-only view needs no undo history: it held every line again.
    doc->setUndoRedoEnabled(false);
    doc->setMaximumBlockCount(log_view_lines);

    // The view follows its end while it shows it. A large text (the whole
    // log put back by the language switch) is laid out bit by bit after it
    // was inserted, and the bar's range grows meanwhile: being at the end is
    // kept across those changes instead of read off the bar at each line.
    QScrollBar *bar = ui->textEdit_logs->verticalScrollBar();
    auto at_end = std::make_shared<bool>(true);
    connect(bar, &QScrollBar::valueChanged, bar, [bar, at_end](int value) { *at_end = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, bar, [bar, at_end](int, int maximum) {
        if (*at_end)
            bar->setValue(maximum);
    });
}

void MainWindow::append_log(const QString &text)
{
    const QString stamp = session_text::log_stamp(QTime::currentTime());
    for (const QString &line : session_text::log_lines(text)) {
        add_paragraph(ui->textEdit_logs, stamp + line);
        scroll_logs_to_bottom();
        if (log_to_file && log_stream.device()) {
            log_stream << stamp << line << '\n';
            log_stream.flush();
        }
    }
}

void MainWindow::append_log_detached(const QString &text)
{
    detach_live_log();
    append_log(text);
    // Inside a batch or a panel animation the live log stays away.
    if (port_activity_holds == 0)
        attach_live_log();
}

void MainWindow::add_log_text(const QString &text)
{
    add_paragraph(ui->textEdit_logs, text);
}

void MainWindow::scroll_logs_to_bottom()
{
    QScrollBar *bar = ui->textEdit_logs->verticalScrollBar();
    if (bar->value() == bar->maximum())
        bar->setValue(bar->maximum());
}

void MainWindow::read_port_data()
{
    if (busy)
        qDebug() << "\n\nREAD FROM PORT\n\n";
    // The capture of the modem's log memory reads these bytes itself.
    if (reading_flash_logs)
        return;
    const QByteArray chunk = port->read_all();
    if (chunk.isEmpty())
        return;
    log_modem_output(chunk);
}

void MainWindow::log_modem_output(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    const QString stamp = session_text::log_stamp(QTime::currentTime());
    const bool to_file = log_to_file && log_stream.device();
    hold_repaints(ui->textEdit_logs);

    const QStringList segments = session_text::chunk_segments(chunk);
    for (int i = 0; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        if (i == 0 && !line_complete) {
            // the rest of the line the last chunk left open
            QTextEdit *view = ui->textEdit_logs;
            QScrollBar *bar = view->verticalScrollBar();
            const int position = bar->value();
            const bool at_end = position >= bar->maximum();
            QTextCursor cursor(view->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(segment);
            bar->setValue(at_end ? bar->maximum() : position);
            if (to_file) {
                log_stream << segment << '\n';
                log_stream.flush();
            }
            continue;
        }
        add_paragraph(ui->textEdit_logs, stamp + segment);
        scroll_logs_to_bottom();
        if (to_file) {
            log_stream << stamp << segment << '\n';
            log_stream.flush();
        }
    }
    line_complete = chunk.endsWith('\r') || chunk.endsWith('\n');

    const int nul = chunk.indexOf('\0');
    const QByteArray report = nul < 0 ? chunk : chunk.left(nul);
    if (!gsm_on) {
        csq_timer->stop();
        if (chunk.contains("GSM: ON")) {
            if (ui->pushButton_enable_csq_plot->isChecked())
                csq_timer->start(5000);
            gsm_on = true;
        }
    } else if (chunk.contains("^KVL_CSQ:")) {
        csq_data_processing(report);
    }
    if (chunk.contains("+COPS:"))
        cops_data_processing(report);
}

void MainWindow::suspend_port_activity()
{
    if (port_activity_holds++ == 0) {
        detach_live_log();
        search_device_timer->stop();
        csq_timer->stop();
    }
    for (QPushButton *b : fold_buttons(ui))
        b->setEnabled(false);
}

void MainWindow::resume_port_activity()
{
    for (QPushButton *b : fold_buttons(ui))
        b->setEnabled(true);
    if (port_activity_holds > 0 && --port_activity_holds == 0) {
        attach_live_log();
        search_device_timer->start(500);
        if (ui->pushButton_enable_csq_plot->isChecked())
            csq_timer->start(5000);
    }
}
