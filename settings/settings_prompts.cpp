/*
 * Sends settings messages to the window's warning dialog through an assignable function object,
 * which tests can swap out. It also dims the window with its overlay while a dialog is up, and
 * copies log lines to both the debug output and the log view. Each step quietly skips a window
 * that has no overlay or no form.
 */
#include "settings_prompts.h"

#include "mainwindow.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"

#include <QDebug>
#include <QScrollBar>
#include <QTextEdit>

settings_prompt_fn settings_prompt = [](MainWindow &w, int mode, const QString &title, const QString &text) {
    w.warning_dialog->show_message(mode, title, text);
    return w.warning_dialog->answer;
};

void show_shadow_overlay(MainWindow &w)
{
    if (!w.overlay)
        return;
    // The overlay is placed at the window's position at the moment it is shown, so a window that
    // has been moved is still covered.
    w.overlay->set_shadow_mode(w.x(), w.y());
    w.overlay->show();
}

void close_shadow_overlay(MainWindow &w)
{
    if (w.overlay)
        w.overlay->close();
}

void log_view_line(MainWindow &w, const QString &text)
{
    qDebug().noquote() << text;
    QTextEdit *view = w.ui ? w.ui->textEdit_logs : nullptr;
    if (!view)
        return;
    view->append(text);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
}
