// The application folder: the executables, the catalogues, config/ and temp/.
#ifndef APP_FOLDER_H
#define APP_FOLDER_H

#include <QString>

// The executable's folder; TERVAN_APP_DIR overrides it (tests).
QString app_folder();
// app_folder() + rel, rel starting with "/" ("/config/prog.ini").
QString app_path(const QString &rel);
// "tervan" -> "tervan.exe" on Windows, unchanged elsewhere.
QString executable_name(const QString &base);

#endif
