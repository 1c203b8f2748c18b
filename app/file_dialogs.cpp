/*
 * Default file dialog hooks: assignable std::function variables wrapping Qt's static open and save
 * dialogs.
 */
#include "file_dialogs.h"

#include <QFileDialog>

file_dialog_fn open_file_dialog = [](QWidget *parent, const QString &caption, const QString &dir,
                                     const QString &filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
};

file_dialog_fn save_file_dialog = [](QWidget *parent, const QString &caption, const QString &dir,
                                     const QString &filter) {
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
};
