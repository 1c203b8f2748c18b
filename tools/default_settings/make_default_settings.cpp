// Writes the settings file that the Default button applies
// (config/default_settings.kvl2): the form exactly as the tool starts,
// written by the tool's own writer, so the file cannot drift from the form.
// Run at build time, offscreen.
//
//   make_default_settings OUT_FILE
#include "mainwindow.h"
#include "platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FILE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's own debug lines say nothing about the file.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    init_platform(app);

    // A window of its own folder: its start-up writes config files, and no
    // updater is there to be started.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir(folder.path()).mkpath(QStringLiteral("config"))
        || !QDir(folder.path()).mkpath(QStringLiteral("temp"))) {
        std::fprintf(stderr, "make_default_settings: no temporary folder\n");
        return 1;
    }
    qputenv("TERVAN_APP_DIR", folder.path().toLocal8Bit());
    MainWindow::end_process = [](int) {};

    const QString out = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    QString error;
    MainWindow window;
    if (!window.write_settings_file(out, &error)) {
        std::fprintf(stderr, "make_default_settings: %s: %s\n", qPrintable(out), qPrintable(error));
        return 1;
    }
    // Installed with the program and only read: readable by every user,
    // unlike the settings files a user saves (which may hold passwords).
    QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return 0;
}
