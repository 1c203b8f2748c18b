// The tool's side of the update hand-shake with the updater: the firmware
// version shown is reported and a firmware check asked for, config/update.ini
// is polled, a waiting program update shows its button, and a waiting
// firmware image is offered and, when accepted, uploaded.
#include "mainwindow.h"

#include "app_folder.h"
#include "monitor_text.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

namespace {

const QString yes = QStringLiteral("yes");

QString update_ini_path()
{
    return app_path(QStringLiteral("/config/update.ini"));
}

} // namespace

void MainWindow::on_lineEdit_soft_version_textChanged(const QString &text)
{
    if (text == QLatin1String("-")) {
        firmware_check_requested = false;
        return;
    }
    firmware_check_requested = true;
    {
        QSettings update_ini(update_ini_path(), QSettings::IniFormat);
        update_ini.setValue(QStringLiteral("check_firmware_update"), yes);
        update_ini.sync();
    }
    {
        QSettings versions(app_path(QStringLiteral("/config/versions.ini")), QSettings::IniFormat);
        versions.setValue(QStringLiteral("firmware"), text);
        versions.sync();
    }
    update_poll_count = 1;
    // A pinned window holds the poll; it starts with this interval later.
    if (update_poll_paused)
        update_timer->setInterval(5000);
    else
        update_timer->start(5000);
}

void MainWindow::update_app_and_firmware()
{
    // The offer below runs its own event loop: no second poll inside it.
    update_timer->stop();
    QString update, update_firmware;
    {
        const QSettings update_ini(update_ini_path(), QSettings::IniFormat);
        update = update_ini.value(QStringLiteral("update")).toString();
        update_firmware = update_ini.value(QStringLiteral("update_firmware")).toString();
    }
    if (update == yes)
        ui->pushButton_update_app->setVisible(true);
    // Offered only between exchanges and dialogs; otherwise at a later poll.
    if (update_firmware == yes && firmware_check_requested && window_movable && !search_tick_running
        && !batch_running && !QApplication::activeModalWidget())
        offer_firmware_update();

    const int interval = update_poll_count == 1 ? 3332
        : (update_poll_count >= 2 && update_poll_count <= 4) ? 5000
                                                              : 20000;
    ++update_poll_count;
    if (update_poll_paused)
        update_timer->setInterval(interval);
    else
        update_timer->start(interval);
}

void MainWindow::offer_firmware_update()
{
    overlay->set_shadow_mode(x(), y());
    overlay->show();
    warning_dialog->show_message(2, tr("Update firmware"),
                                 tr("A new version of the firmware\nwas found. Do you want to update?"));
    overlay->close();
    if (!warning_dialog->answer) {
        firmware_check_requested = false;
        return;
    }
    csq_timer->stop();

    // The image the updater verified: named by the verified version list,
    // a plain file name in temp, and still matching the list's digest.
    QString name, digest;
    {
        const QSettings list(app_path(QStringLiteral("/config/versions_new.ini")), QSettings::IniFormat);
        name = list.value(QStringLiteral("firmware")).toString();
        digest = list.value(QStringLiteral("firmware_sha256")).toString().trimmed().toLower();
    }
    const QString path = monitor_text::waiting_image_path(temp_dir, name);
    QString problem;
    QByteArray image;
    if (path.isEmpty()) {
        qDebug() << "Error: no usable firmware file name in the version list:" << name;
        problem = tr("The version list names no usable firmware file");
    } else {
        QFile file(path);
        bool read = file.open(QIODevice::ReadOnly);
        if (read) {
            image = file.readAll();
            read = image.size() == file.size();
        }
        if (!read) {
            qDebug() << "Error: can't open firmware file" << path;
            problem = tr("Can't read the firmware file\n%1").arg(QFileInfo(path).fileName());
        } else if (digest.isEmpty()
                   || QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() != digest.toLatin1()) {
            qDebug() << "Error: the firmware file does not match the version list:" << path;
            problem = tr("The firmware file does not match the version list\n%1").arg(QFileInfo(path).fileName());
        }
    }
    if (!problem.isEmpty()) {
        // Not offered again until a modem is identified anew; update_firmware
        // stays "yes" for the updater's next check to put right.
        firmware_check_requested = false;
        overlay->set_shadow_mode(x(), y());
        overlay->show();
        warning_dialog->show_message(0, tr("Update firmware"), problem);
        overlay->close();
        if (ui->pushButton_enable_csq_plot->isChecked())
            csq_timer->start(5000);
        return;
    }

    {
        QSettings update_ini(update_ini_path(), QSettings::IniFormat);
        update_ini.setValue(QStringLiteral("update_firmware"), QStringLiteral("no"));
        update_ini.sync();
    }
    wait_overlay->show_waiting(x(), y());
    upload_firmware_image(image);
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(5000);
    overlay->close();
}
