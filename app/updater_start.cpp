// Starting the updater beside the tool.
#include "mainwindow.h"

#include "app_folder.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

void MainWindow::start_updater()
{
    // Program path and an empty argument list: no command string to parse,
    // so blanks or quotes in the folder cannot change what is started.
    QProcess process;
    process.setProgram(QDir::toNativeSeparators(app_folder() + QLatin1Char('/') + executable_name(QStringLiteral("updater"))));
    process.setArguments({});
    if (!process.startDetached())
        qDebug() << "Runnig updater.exe: " << process.errorString();
}
