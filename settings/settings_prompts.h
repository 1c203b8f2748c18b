// The messages and the shadow overlay of the settings operations, behind
// one seam so tests can answer them.
#ifndef SETTINGS_PROMPTS_H
#define SETTINGS_PROMPTS_H

#include <QString>
#include <functional>

class MainWindow;

// Shows the window's message dialog (mode 0 error, 1 information, 2 yes/no
// question) and returns its answer (true for Yes).
using settings_prompt_fn = std::function<bool(MainWindow &w, int mode, const QString &title, const QString &text)>;
extern settings_prompt_fn settings_prompt;

// The shadow overlay over the window, behind a dialog or a question.
void show_shadow_overlay(MainWindow &w);
void close_shadow_overlay(MainWindow &w);

// One line of its own in the log view, without a time stamp, also in the
// debug output; the view follows the end.
void log_view_line(MainWindow &w, const QString &text);

#endif
