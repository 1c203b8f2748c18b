// Phone book: 14 numbers with notes and 14 groups.
#include "mainwindow.h"

void MainWindow::query_phone_settings()
{
    // Ascending: the answer of index 1 must stand before those of 10 to
    // 14, whose keys begin with it.
    for (int i = 1; i <= 14; ++i) {
        query_phone_number(i);
        query_phone_group(i);
        query_phone_text(i);
    }
}

void MainWindow::query_phone_number(int entry)
{
    query_setting(QStringLiteral("tel_nb%1").arg(entry));
}

void MainWindow::query_phone_group(int group)
{
    query_setting(QStringLiteral("group_tel%1").arg(group));
}

void MainWindow::query_phone_text(int entry)
{
    query_setting(QStringLiteral("tel_txt%1").arg(entry));
}

void MainWindow::write_phone_book()
{
    // The phone book set commands come with the phone page's values.
}
