/*
 * Starts the program: screen scaling before the QApplication exists, then platform set-up, the
 * catalogue scan, a translator for the language kept in prog.ini, and finally the main window and
 * its event loop.
 */
#include "app_folder.h"
#include "catalogues.h"
#include "mainwindow.h"
#include "platform.h"

#include <QApplication>
#include <QSettings>
#include <QTranslator>

QString en_catalogue_name;
QString ru_catalogue_name;

// A name the scan does not find leaves the one already held, which is empty at start.
void find_translation_files()
{
    const catalogue_scan scan = scan_catalogues(app_folder());
    if (!scan.en_name.isEmpty())
        en_catalogue_name = scan.en_name;
    if (!scan.ru_name.isEmpty())
        ru_catalogue_name = scan.ru_name;
}

int main(int argc, char *argv[])
{
    prepare_screen_scaling();
    QApplication app(argc, argv);
    init_platform(app);
    find_translation_files();

    QSettings prog_ini(app_path(QStringLiteral("/config/prog.ini")), QSettings::IniFormat);
    QTranslator translator;
    const QString stored = prog_ini.value(QStringLiteral("language")).toString();
    // Any stored value other than "en", an empty or missing one included, picks the Russian
    // catalogue.
    const QString &chosen = stored == QLatin1String("en") ? en_catalogue_name : ru_catalogue_name;
    translator.load(app_folder() + QLatin1Char('/') + chosen);
    // The language switch replaces it with the window's own translator.
    install_translator(&translator);

    MainWindow window;
    window.show();
    return app.exec();
}
