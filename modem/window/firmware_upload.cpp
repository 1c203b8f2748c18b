// Firmware upload: the image chosen with the firmware button (or offered by
// the update hand-shake) goes to the modem's loader over XMODEM-1K, and the
// modem is asked to apply it once it confirmed the image.
#include "mainwindow.h"

#include "app_folder.h"
#include "at_link.h"
#include "file_dialogs.h"
#include "serial_port.h"
#include "shell_services.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"
#include "xmodem_sender.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QTimer>

namespace {

// Why an upload failed, for the message that ends it.
QString failure_reason(int status)
{
    switch (status) {
    case xmodem::sender::cancelled:
        return MainWindow::tr("The modem cancelled the transfer");
    case xmodem::sender::not_started:
        return MainWindow::tr("The modem did not get ready for the transfer");
    case xmodem::sender::line_lost:
        return MainWindow::tr("The connection to the modem was lost");
    case xmodem::sender::block_refused:
        return MainWindow::tr("The modem did not accept a block of the firmware");
    case xmodem::sender::end_refused:
        return MainWindow::tr("The modem did not confirm the end of the transfer");
    default:
        return MainWindow::tr("The modem did not accept the firmware");
    }
}

QByteArray up_to_nul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

} // namespace

file_result MainWindow::update_firmware_from_file()
{
    file_result result;
    QSettings prog_ini(app_path(QStringLiteral("/config/prog.ini")), QSettings::IniFormat);
    firmware_file_path = prog_ini.value(QStringLiteral("firmwareFilePath")).toString();
    const QString path = open_file_dialog(this, tr("Open firmware file"), firmware_file_path,
                                          tr("tervan") + QStringLiteral(" (*.bin);;"));
    if (path.isEmpty())
        return result;

    wait_overlay->show_waiting(x(), y());
    firmware_file_path = path;
    prog_ini.setValue(QStringLiteral("firmwareFilePath"), path);
    prog_ini.sync();
    result.path = path;

    QFile file(path);
    QByteArray image;
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        image = file.readAll();
        read = image.size() == file.size();
        file.close();
    }
    if (!read) {
        qDebug() << "Error: can't open firmware file";
        wait_overlay->stop_wait_mode();
        wait_overlay->close();
        result.status = file_status::failed;
        return result;
    }
    // A refused image has been reported already.
    result.status = upload_firmware_image(image) == firmware_result::refused ? file_status::cancelled
                                                                             : file_status::done;
    return result;
}

MainWindow::firmware_result MainWindow::upload_firmware_image(const QByteArray &image)
{
    if (image.isEmpty()) {
        // Nothing would go but the closing block, which the modem would apply.
        qDebug() << "Error: the firmware file is empty";
        wait_overlay->stop_wait_mode();
        wait_overlay->close();
        overlay->set_shadow_mode(x(), y());
        overlay->show();
        warning_dialog->show_message(0, tr("Firmware download"), tr("The firmware file is empty"));
        overlay->close();
        return firmware_result::refused;
    }

    block_port_signals(true);
    pin_window();
    search_device_timer->stop();
    csq_timer->stop();
    debug_output_off();
    append_log(tr("Start updating the firmware\n"));
    const QString none = QStringLiteral("-");
    ui->lineEdit_device_name->setText(none);
    ui->lineEdit_hard_version->setText(none);
    ui->lineEdit_soft_version->setText(none);
    ui->label_current_csq->setText(QStringLiteral("0%"));
    ui->lineEdit_imei->setText(none);

    const QByteArray load("at$frm_load=u\r");
    at_link::write_command(*port, load);
    wait_ms(1000);
    const QByteArray load_answer = port->read_all();
    int status;
    if (at_link::find_result(load_answer, load, true) == at_link::result::error) {
        // The loader said no: there is nobody to wait for.
        status = xmodem::sender::not_started;
    } else {
        status = xmodem_transmit(image, unsigned(image.size()));
    }
    if (status < 0)
        qDebug() << "Xmodem transmit error: status:" << status << xmodem::sender::status_name(status);
    else
        qDebug() << "Xmodem successfully transmitted" << status << "bytes\n";

    wait_ms(1000);
    const QByteArray answer = up_to_nul(port->read_all());
    append_log(QString::fromUtf8(answer));
    // Applied only when every block went through and the modem took the
    // image: a cut image must never be applied.
    const bool confirmed = status > 0 && at_link::find_result(answer, QByteArray(), true) == at_link::result::ok;
    if (confirmed) {
        send_firmware_apply();
        append_log(tr("The firmware was successfully updated\n"));
    } else {
        append_log(tr("Error updating the firmware\n"));
    }
    debug_output_on();
    wait_overlay->stop_wait_mode();
    wait_overlay->close();

    overlay->set_shadow_mode(x(), y());
    overlay->show();
    if (confirmed)
        warning_dialog->show_message(1, tr("Firmware download"), tr("Firmware were successfully written"));
    else
        warning_dialog->show_message(0, tr("Firmware download"),
                                     tr("The firmware was not written") + QLatin1Char('\n') + failure_reason(status));
    overlay->close();

    close_port();
    // A modem that restarted or vanished has closed the port under us
    // already; either way the search must look for it anew.
    port->close();
    port_open = 0;
    connected = false;
    search_device_timer->start(1000);
    unpin_window();
    return confirmed ? firmware_result::written : firmware_result::failed;
}

int MainWindow::xmodem_transmit(const QByteArray &image, unsigned length)
{
    if (!port || !port->is_open())
        return xmodem::sender::line_lost;
    xmodem::sender sender(*port->device());
    return sender.transmit(image.left(int(length)));
}

void MainWindow::send_firmware_apply()
{
    // Two CRs, as the loader expects them.
    at_link::write_command(*port, QByteArrayLiteral("at$frm_apply=u\r\r"));
    wait_ms(1000);
    port->read_all();
}
