// The file dialogs of the tool, behind one seam so tests can answer them.
#ifndef FILE_DIALOGS_H
#define FILE_DIALOGS_H

#include <QString>
#include <functional>

class QWidget;

using file_dialog_fn =
    std::function<QString(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>;

// Default to QFileDialog::getOpenFileName / getSaveFileName; an empty result
// means the user cancelled.
extern file_dialog_fn open_file_dialog;
extern file_dialog_fn save_file_dialog;

#endif
