// A temporary application folder for tests of the tool, with or without
// the window.
#ifndef APP_FOLDER_H
#define APP_FOLDER_H

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

// A fresh application folder with config/ and temp/, named by TERVAN_APP_DIR.
struct app_folder
{
    QTemporaryDir dir;

    app_folder()
    {
        QDir(dir.path()).mkdir("config");
        QDir(dir.path()).mkdir("temp");
        qputenv("TERVAN_APP_DIR", dir.path().toLocal8Bit());
    }

    // `rel` starts with a slash: path("/config/prog.ini").
    QString path(const QString &rel) const { return dir.path() + rel; }

    QString ini(const QString &file, const QString &key) const
    {
        return QSettings(path("/config/" + file), QSettings::IniFormat).value(key).toString();
    }

    void set_ini(const QString &file, const QString &key, const QVariant &value) const
    {
        QSettings(path("/config/" + file), QSettings::IniFormat).setValue(key, value);
    }

    // An empty file in the folder itself.
    void touch(const QString &name) const
    {
        QFile f(path("/" + name));
        f.open(QIODevice::WriteOnly);
    }
};

#endif
