// What the tests of the signal monitor, the logs, the firmware upload and
// the update hand-shake share: a window in its own application folder that
// found the simulated modem, every message it shows read and answered, and
// the file dialogs answered with a chosen path.
#ifndef MONITOR_RIG_H
#define MONITOR_RIG_H

#include "../shell/shell_fixture.h"
#include "file_dialogs.h"
#include "serial_port.h"
#include "translucent_window.h"
#include "modem_fixture.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

struct monitor_rig
{
    window_folder folder;
    sim_modems modems;
    kvl_sim *sim = nullptr;
    std::unique_ptr<MainWindow> w;

    // Every message shown, in order, and how it is answered.
    QList<shown_message> messages;
    bool answer_yes = true;
    std::function<void(const shown_message &)> on_message;
    modal_driver driver{[this](QWidget *d) {
        const shown_message m = read_message(d);
        messages << m;
        if (on_message)
            on_message(m);
        answer_message(d, answer_yes);
    }};

    // The file dialogs answer `chosen` ("" cancels) and keep what they proposed.
    QString chosen;
    QStringList proposed;
    file_dialog_fn saved_open = open_file_dialog;
    file_dialog_fn saved_save = save_file_dialog;

    monitor_rig()
    {
        const auto answer = [this](QWidget *, const QString &, const QString &dir, const QString &) {
            proposed << dir;
            return chosen;
        };
        open_file_dialog = answer;
        save_file_dialog = answer;
    }
    ~monitor_rig()
    {
        w.reset();
        open_file_dialog = saved_open;
        save_file_dialog = saved_save;
    }

    static kvl_sim_options options()
    {
        kvl_sim_options o = sim_modems::options();
        o.start_interval_ms = 100;
        o.reboot_ms = 300;
        return o;
    }

    // A window that found the modem and logged in; the transcript starts empty.
    bool connect(const kvl_sim_options &o = options())
    {
        sim = modems.add(o);
        if (!sim)
            return false;
        w = quiet_window();
        const bool in = tick_until_logged_in(*w);
        sim->clear_transcript();
        return in;
    }
    // A window without a modem.
    void offline() { w = quiet_window(); }

    QString path(const QString &name) const { return folder.path(QStringLiteral("/") + name); }

    static bool write_file(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray file_bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The log view's lines, time stamps cut off ("HH:mm:ss.zzz> ").
    QStringList log_lines() const
    {
        QStringList out;
        for (QTextBlock b = w->ui->textEdit_logs->document()->begin(); b.isValid(); b = b.next())
            out << b.text().mid(14);
        return out;
    }
    QString log_text() const { return log_lines().join(QLatin1Char('\n')); }

    QStringList commands() const { return received(*sim); }
};

#endif
