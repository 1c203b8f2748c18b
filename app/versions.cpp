// Versions of the program and the installed catalogues, reported to the
// updater through config/versions.ini.
#include "mainwindow.h"

#include "app_folder.h"
#include "catalogues.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QSettings>

// A language whose catalogue the scan did not find keeps its previous file name and version, so a
// missing catalogue never blanks what was already known.
void MainWindow::read_catalogue_versions()
{
    const catalogue_scan scan = scan_catalogues(app_folder());
    if (!scan.en_name.isEmpty()) {
        en_translation_file = scan.en_name;
        en_translation_version = scan.en_version;
    }
    if (!scan.ru_name.isEmpty()) {
        ru_translation_file = scan.ru_name;
        ru_translation_version = scan.ru_version;
    }
}

static QString build_label(int version)
{
    // 110130 -> "1.1.10130"
    return QStringLiteral("1.1.") + QString::number(version).mid(1);
}

// Stores the version, shows it as a build label and writes it together with both catalogue
// versions to config/versions.ini. sync puts the file on disk. processEvents then runs pending
// events, so the new label can be drawn before the caller goes on.
void MainWindow::write_versions(int version)
{
    program_version = version;
    ui->build_version->setText(build_label(version));
    QSettings versions(app_path(QStringLiteral("/config/versions.ini")), QSettings::IniFormat);
    versions.setValue(QStringLiteral("tervan"), program_version);
    versions.setValue(QStringLiteral("tervan_en"), en_translation_version);
    versions.setValue(QStringLiteral("tervan_ru"), ru_translation_version);
    versions.sync();
    QCoreApplication::processEvents();
}
