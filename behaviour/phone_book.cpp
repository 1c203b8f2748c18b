// Reactions of the phone page: the number fields' mask and cursor, and the
// row and column buttons of the group matrix.
#include "mainwindow.h"

#include "phone_book.h"
#include "shell_services.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QLineEdit>

using phone_book::entries;

void MainWindow::set_phone_masks()
{
    for (QLineEdit *field : ui->lineEdit_phone_number) {
        field->setAlignment(Qt::AlignLeft);
        field->setInputMask(phone_book::number_mask());
    }
}

void MainWindow::clear_empty_phone_masks()
{
    for (QLineEdit *field : ui->lineEdit_phone_number) {
        // A field in use keeps its mask, as the focus gave it: without it
        // the field would take any text until the focus leaves.
        if (field->text().size() > 1 || field->hasFocus())
            continue;
        field->setInputMask(QString());
        field->setAlignment(Qt::AlignHCenter);
    }
}

void MainWindow::fix_phone_cursor(QLineEdit *field)
{
    // Keeps the cursor behind the "+" while there is no digit to move over;
    // the second move to the same place is no change and does not repeat.
    if (field->text().size() <= 1)
        field->setCursorPosition(1);
}

void MainWindow::set_phone_row(int entry, bool checked)
{
    // Set, not clicked: one change check for the whole row.
    for (int group = 1; group <= entries; ++group)
        ui->checkBox_tel_group[(entry - 1) * entries + (group - 1)]->setChecked(checked);
    services().check_settings_changed(*this);
}

void MainWindow::set_phone_column(int group, bool checked)
{
    for (int entry = 1; entry <= entries; ++entry)
        ui->checkBox_tel_group[(entry - 1) * entries + (group - 1)]->setChecked(checked);
    services().check_settings_changed(*this);
}

// The slots the form connects by name, one set per row K.
#define PHONE_BOOK_ROW_SLOTS(K)                                                                                        \
    void MainWindow::on_lineEdit_phone_number_##K##_cursorPositionChanged(int, int)                                   \
    {                                                                                                                  \
        fix_phone_cursor(ui->lineEdit_phone_number[K - 1]);                                                            \
    }                                                                                                                  \
    void MainWindow::on_toolButton_number_row_group_##K##_clicked(bool checked) { set_phone_row(K, checked); }         \
    void MainWindow::on_toolButton_number_column_group_##K##_clicked(bool checked) { set_phone_column(K, checked); }

PHONE_BOOK_ROW_SLOTS(1)
PHONE_BOOK_ROW_SLOTS(2)
PHONE_BOOK_ROW_SLOTS(3)
PHONE_BOOK_ROW_SLOTS(4)
PHONE_BOOK_ROW_SLOTS(5)
PHONE_BOOK_ROW_SLOTS(6)
PHONE_BOOK_ROW_SLOTS(7)
PHONE_BOOK_ROW_SLOTS(8)
PHONE_BOOK_ROW_SLOTS(9)
PHONE_BOOK_ROW_SLOTS(10)
PHONE_BOOK_ROW_SLOTS(11)
PHONE_BOOK_ROW_SLOTS(12)
PHONE_BOOK_ROW_SLOTS(13)
PHONE_BOOK_ROW_SLOTS(14)

#undef PHONE_BOOK_ROW_SLOTS
