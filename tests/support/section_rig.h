// What the tests of a settings section share: a window connected to the
// simulated modem in its own application folder, the write batch as the
// modem received it, a read into a fresh window, and settings files saved
// and opened for real.
//
//     section_rig rig;
//     QVERIFY(rig.connect());
//     rig.w->ui->checkBox_csd_enable->click();
//     const auto sent = rig.write();          // "csd_set" -> "14", ...
//     QVERIFY(rig.reconnect() && rig.read()); // a fresh window reads it back
#ifndef SECTION_RIG_H
#define SECTION_RIG_H

#include "batch_result.h"
#include "modem_fixture.h"
#include "ui_mainwindow.h"
#include "settings_prompts.h"
#include "shell_services.h"
#include "ui_warning_class.h"
#include "warning_class.h"

#include <QFile>
#include <QMap>
#include <QTextStream>
#include <QtTest>

struct section_rig
{
    std::unique_ptr<window_folder> folder = std::make_unique<window_folder>();
    std::unique_ptr<sim_modems> modems = std::make_unique<sim_modems>();
    kvl_sim *sim = nullptr;
    std::unique_ptr<MainWindow> w;
    // Messages the settings operations showed, as "title: text".
    QStringList prompts;

    section_rig()
    {
        sim = modems->add();
        settings_prompt = [this](MainWindow &, int, const QString &title, const QString &text) {
            prompts << title + QStringLiteral(": ") + text;
            return true;
        };
    }
    ~section_rig()
    {
        w.reset();
        settings_prompt = nullptr;
    }

    // A window (the current one dropped first) that found the modem and
    // logged in. The transcript starts empty.
    bool connect()
    {
        w.reset();
        if (!sim)
            return false;
        w = quiet_window();
        const bool in = tick_until_logged_in(*w);
        sim->clear_transcript();
        return in;
    }
    bool reconnect() { return connect(); }

    // A window with no modem at all, for file tests.
    void offline()
    {
        w.reset();
        w = quiet_window();
    }

    bool read() { return w->read_settings_from_modem().ok(); }
    // The end of a successful read or write: the snapshot, the mark cleared.
    void take_snapshot() { services().finish_settings_exchange(*w); }
    bool marked() const;

    // The write batch; the set commands the modem received, key -> value,
    // in the order sent (a command without "=" maps to a null value).
    QList<QPair<QString, QString>> write_sequence()
    {
        sim->clear_transcript();
        w->write_settings_to_modem();
        return received_sequence();
    }
    // The set commands the modem received since its transcript was last
    // cleared, as write_sequence gives them.
    QList<QPair<QString, QString>> received_sequence() const
    {
        QList<QPair<QString, QString>> out;
        for (const QByteArray &line : sim->commands()) {
            const QString c = QString::fromUtf8(line);
            if (!c.startsWith(QLatin1String("at$")))
                continue;
            const int eq = c.indexOf(QLatin1Char('='));
            if (eq < 0)
                out.append({c.mid(3), QString()});
            else
                out.append({c.mid(3, eq - 3), c.mid(eq + 1)});
        }
        return out;
    }
    QMap<QString, QString> write() { return as_map(write_sequence()); }
    // The write as its button runs it: the message it shows.
    QString write_by_button()
    {
        QString shown;
        modal_driver driver([&](QWidget *d) {
            if (auto *msg = qobject_cast<warning_class *>(d)) {
                shown = msg->ui->label_info_text->text();
                msg->ui->pushButton_ok->click();
            }
        });
        w->on_pushButton_write_settings_clicked();
        w->search_device_timer->stop();
        return shown;
    }
    // The last value of each key of a sequence.
    static QMap<QString, QString> as_map(const QList<QPair<QString, QString>> &sequence)
    {
        QMap<QString, QString> out;
        for (const auto &kv : sequence)
            out.insert(kv.first, kv.second);
        return out;
    }
    // The keys sent, in order.
    static QStringList keys_of(const QList<QPair<QString, QString>> &sequence)
    {
        QStringList out;
        for (const auto &kv : sequence)
            out << kv.first;
        return out;
    }

    QString file_path(const QString &name = QStringLiteral("settings.kvl2")) const
    {
        return folder->path(QStringLiteral("/") + name);
    }
    // Saves the form; the file's text. A save that fails fails the test
    // (and gives an empty text), so no check that something was not saved
    // can pass on a file that was never written.
    QString save(const QString &name = QStringLiteral("settings.kvl2"))
    {
        if (!w->write_settings_file(file_path(name))) {
            QTest::qFail("the settings file was not saved", __FILE__, __LINE__);
            return QString();
        }
        const QString text = file_text(file_path(name));
        if (text.isEmpty())
            QTest::qFail("the saved settings file is empty", __FILE__, __LINE__);
        return text;
    }
    bool open(const QString &name = QStringLiteral("settings.kvl2"))
    {
        return w->read_settings_file(file_path(name));
    }
    bool write_file(const QString &text, const QString &name = QStringLiteral("settings.kvl2")) const
    {
        QFile f(file_path(name));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        return f.write(text.toUtf8()) >= 0;
    }
    static QString file_text(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    }

    // The records of a settings file, key -> value, in file order (the
    // closing record left out).
    static QList<QPair<QString, QString>> record_sequence(const QString &text)
    {
        QList<QPair<QString, QString>> out;
        int at = 0;
        while (at + 4 <= text.size()) {
            bool ok = false;
            const int length = text.mid(at, 4).toInt(&ok);
            if (!ok)
                break;
            const QString command = text.mid(at + 4, length);
            if (command == QLatin1String("at$boot_end"))
                break;
            const int eq = command.indexOf(QLatin1Char('='));
            out.append({command.mid(3, eq - 3), command.mid(eq + 1)});
            at += 4 + length + 8;
        }
        return out;
    }
    // A settings file of the given commands ("at$csd_set=3"), closed. A
    // file of no setting at all is refused, so without commands it holds
    // one record that no section reads: every section's keys are missing.
    static QString framed_file(const QStringList &commands)
    {
        QString out;
        for (const QString &c : commands.isEmpty() ? QStringList(QStringLiteral("at$no_such_setting=0")) : commands)
            out += QString::number(c.size()).rightJustified(4, QLatin1Char('0')) + c + QStringLiteral("%%%OK^^^");
        return out + QStringLiteral("0011at$boot_end%%%OK");
    }
    static QMap<QString, QString> records(const QString &text)
    {
        QMap<QString, QString> out;
        for (const auto &kv : record_sequence(text))
            out.insert(kv.first, kv.second);
        return out;
    }
};

inline bool section_rig::marked() const
{
    return w->ui->pushButton_write_settings->isChecked();
}

#endif
