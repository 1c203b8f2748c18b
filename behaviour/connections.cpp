// Reactions of the connections page: the five connection switches and their
// server/client pairs, the server-mode count that drives the server's
// widgets, the client and access dialogs opened from the page.
#include "mainwindow.h"

#include "access_settings.h"
#include "client_settings.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

namespace {

const char *const slide_name = "client_button_slide";

} // namespace

// Creates a dialog only for an empty slot, so calling this again keeps the existing dialogs and
// their connections. Each new dialog gets the parallel-mode switch and reports its closing to
// close_client_settings.
void MainWindow::create_client_dialogs()
{
    for (client_settings *&dialog : client_settings_dialogs) {
        if (dialog)
            continue;
        dialog = new client_settings(this);
        dialog->parallel_mode_switch = ui->checkBox_parallel_mode;
        connect(dialog, &QDialog::finished, this, &MainWindow::close_client_settings);
    }
}

// i is 0-based (0 to 4), unlike the 1-based connection numbers that the click handlers pass.
bool MainWindow::connection_serves(int i) const
{
    return ui->checkBox_connections_connection[i]->isChecked() && ui->pushButton_enable_server[i]->isChecked();
}

bool MainWindow::connection_is_client(int i) const
{
    return ui->checkBox_connections_connection[i]->isChecked() && ui->pushButton_enable_client[i]->isChecked();
}

// Counts connections that are switched on and in server mode. Example: 1 and 3 on as servers and 2
// on as a client gives 2.
int MainWindow::count_server_connections() const
{
    int count = 0;
    for (int i = 0; i < 5; ++i)
        if (connection_serves(i))
            ++count;
    return count;
}

// Shows the count in the field and disables every server widget when it is 0. The access button's
// handler later reads the count back from this field.
void MainWindow::update_enabled_connections()
{
    ui->lineEdit_server_clients_enabled->setText(QString::number(enabled_connections));
    const bool on = enabled_connections != 0;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_server_port, ui->spinBox_server_port, ui->label_phone_group_server,
             ui->comboBox_phone_group_server, ui->label_server_interface_all, ui->stackedWidget_interfaces_server,
             ui->label_server_access_settings, ui->pushButton_access_settigns})
        w->setEnabled(on);
}

// Only ru and en have pictures. Any other language gets an empty style sheet, leaving the switches
// with the default look.
void MainWindow::style_connection_buttons()
{
    QString style;
    if (language == QLatin1String("ru") || language == QLatin1String("en")) {
        // en uses the unsuffixed images, ru uses the _ru ones.
        const QString suffix = language == QLatin1String("ru") ? QStringLiteral("_ru") : QString();
        style = QStringLiteral("QPushButton {background-color: transparent;border-image: "
                               "url(:/debug/image/debug/images/off_connection%1.png);background: none; border: none; "
                               "background-repeat: none;}QPushButton:checked {border-image: "
                               "url(:/debug/image/debug/images/on_connection%1.png);}")
                    .arg(suffix);
    }
    for (QPushButton *connection : ui->checkBox_connections_connection)
        connection->setStyleSheet(style);
}

void MainWindow::connection_switch_clicked(int connection, bool checked)
{
    // Connection numbers 1 to 5 map to array index 0 to 4.
    const int i = connection - 1;
    check_settings_changed();
    // The mode buttons and the client settings button are usable only while their connection is
    // switched on.
    ui->pushButton_enable_client[i]->setEnabled(checked);
    ui->pushButton_settings_client[i]->setEnabled(checked);
    ui->pushButton_enable_server[i]->setEnabled(checked);
    // Russian on purpose: these tool tips are not translated.
    ui->checkBox_connections_connection[i]->setToolTip(checked ? QStringLiteral("Деактивировать соединение")
                                                               : QStringLiteral("Активировать соединение"));
    // Counted from the switches, so the count can never drift from them.
    enabled_connections = count_server_connections();
    update_enabled_connections();
}

// Keeps the server and client buttons of one connection as a pair: clicking one checks it and
// unchecks the other.
void MainWindow::mode_switch_clicked(int connection, bool server, bool checked)
{
    const int i = connection - 1;
    QPushButton *own = server ? ui->pushButton_enable_server[i] : ui->pushButton_enable_client[i];
    QPushButton *other = server ? ui->pushButton_enable_client[i] : ui->pushButton_enable_server[i];
    if (!other->isChecked() && !checked) {
        // The active mode was clicked again: it stays, nothing else happens.
        own->setChecked(true);
        return;
    }
    // Example: clicking client while server is on sets client to true and server to false.
    own->setChecked(checked);
    other->setChecked(!checked);
    // Read after the pair has been set, so the slide follows the final state.
    const bool client_mode = ui->pushButton_enable_client[i]->isChecked();
    if (client_mode)
        show_set_client_button(ui->pushButton_settings_client[i], ui->pushButton_enable_client[i]);
    else
        hide_set_client_button(ui->pushButton_settings_client[i], ui->pushButton_enable_client[i]);
    enabled_connections = count_server_connections();
    update_enabled_connections();
    check_settings_changed();
}

// Animates the geometry of both widgets over 200 ms to fixed positions, keeping their sizes.
// Client mode moves the settings button to (96, 35) and the switch to (8, 28); server mode moves
// them to (132, 35) and (21, 28).
void MainWindow::slide_client_button(QWidget *settings_button, QWidget *client_switch, bool client_mode)
{
    // A slide still running for this pair gives way to the new one.
    if (auto *running = settings_button->findChild<QParallelAnimationGroup *>(QLatin1String(slide_name),
                                                                              Qt::FindDirectChildrenOnly)) {
        // Stopped and deleted before the new group exists, so the new slide starts from wherever
        // the old one left the widgets.
        running->stop();
        delete running;
    }
    auto *group = new QParallelAnimationGroup(settings_button);
    group->setObjectName(QLatin1String(slide_name));
    const QPoint settings_end = client_mode ? QPoint(96, 35) : QPoint(132, 35);
    const QPoint switch_end = client_mode ? QPoint(8, 28) : QPoint(21, 28);
    for (const auto &target : {std::make_pair(settings_button, settings_end), std::make_pair(client_switch, switch_end)}) {
        auto *slide = new QPropertyAnimation(target.first, "geometry", group);
        slide->setDuration(200);
        slide->setStartValue(target.first->geometry());
        slide->setEndValue(QRect(target.second, target.first->size()));
        group->addAnimation(slide);
    }
    // DeleteWhenStopped frees the group when it ends, so a later lookup finds at most a slide that
    // is still running.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainWindow::show_set_client_button(QWidget *settings_button, QWidget *client_switch)
{
    slide_client_button(settings_button, client_switch, true);
}

void MainWindow::hide_set_client_button(QWidget *settings_button, QWidget *client_switch)
{
    slide_client_button(settings_button, client_switch, false);
}

void MainWindow::on_checkBox_connections_connection_1_clicked(bool checked) { connection_switch_clicked(1, checked); }
void MainWindow::on_checkBox_connections_connection_2_clicked(bool checked) { connection_switch_clicked(2, checked); }
void MainWindow::on_checkBox_connections_connection_3_clicked(bool checked) { connection_switch_clicked(3, checked); }
void MainWindow::on_checkBox_connections_connection_4_clicked(bool checked) { connection_switch_clicked(4, checked); }
void MainWindow::on_checkBox_connections_connection_5_clicked(bool checked) { connection_switch_clicked(5, checked); }
void MainWindow::on_pushButton_enable_client_1_clicked(bool checked) { mode_switch_clicked(1, false, checked); }
void MainWindow::on_pushButton_enable_client_2_clicked(bool checked) { mode_switch_clicked(2, false, checked); }
void MainWindow::on_pushButton_enable_client_3_clicked(bool checked) { mode_switch_clicked(3, false, checked); }
void MainWindow::on_pushButton_enable_client_4_clicked(bool checked) { mode_switch_clicked(4, false, checked); }
void MainWindow::on_pushButton_enable_client_5_clicked(bool checked) { mode_switch_clicked(5, false, checked); }
void MainWindow::on_pushButton_enable_server_1_clicked(bool checked) { mode_switch_clicked(1, true, checked); }
void MainWindow::on_pushButton_enable_server_2_clicked(bool checked) { mode_switch_clicked(2, true, checked); }
void MainWindow::on_pushButton_enable_server_3_clicked(bool checked) { mode_switch_clicked(3, true, checked); }
void MainWindow::on_pushButton_enable_server_4_clicked(bool checked) { mode_switch_clicked(4, true, checked); }
void MainWindow::on_pushButton_enable_server_5_clicked(bool checked) { mode_switch_clicked(5, true, checked); }
void MainWindow::on_pushButton_settings_client_1_clicked() { open_client_settings_window(1); }
void MainWindow::on_pushButton_settings_client_2_clicked() { open_client_settings_window(2); }
void MainWindow::on_pushButton_settings_client_3_clicked() { open_client_settings_window(3); }
void MainWindow::on_pushButton_settings_client_4_clicked() { open_client_settings_window(4); }
void MainWindow::on_pushButton_settings_client_5_clicked() { open_client_settings_window(5); }

// Numbers outside 1 to 5 do nothing. The window is dimmed before exec blocks;
// close_client_settings lifts the dim through the finished signal. The dialog slot must already
// have been filled by create_client_dialogs.
void MainWindow::open_client_settings_window(int client)
{
    if (client < 1 || client > 5)
        return;
    client_settings *dialog = client_settings_dialogs[client - 1];
    overlay->set_shadow_mode(x(), y());
    overlay->show();
    dialog->open_window(x(), y(), client);
    dialog->exec();
}

void MainWindow::close_client_settings()
{
    check_settings_changed();
    // While busy, the overlay serves the wait mode and stays up.
    if (!busy)
        overlay->close();
}

void MainWindow::on_pushButton_access_settigns_clicked()
{
    overlay->set_shadow_mode(x(), y());
    overlay->show();
    bool ok = false;
    // The server count is read back from its field; text that is not a number gives 0.
    const int lines = ui->lineEdit_server_clients_enabled->text().toInt(&ok, 10);
    access_settings_dialog->open_window(x(), y(), ok ? lines : 0);
    access_settings_dialog->exec();
}

void MainWindow::close_access_settings()
{
    check_settings_changed();
    update_access_button();
    if (!busy)
        overlay->close();
}

// Changes only whether the server interface list is enabled. Index 0 enables it; index 1 disables
// it while any IP check is on, and index 2 while any password check is on. Any other index leaves
// it as it was.
void MainWindow::update_access_button()
{
    const access_settings &a = *access_settings_dialog;
    // True when at least one of the five flags is set.
    const auto any = [](const std::array<bool, 5> &checks) {
        return std::any_of(checks.begin(), checks.end(), [](bool on) { return on; });
    };
    if (a.identifier_index.is(0))
        ui->comboBox_server_interface_all->setEnabled(true);
    else if (a.identifier_index.is(1))
        ui->comboBox_server_interface_all->setEnabled(!any(a.ip_enabled));
    else if (a.identifier_index.is(2))
        ui->comboBox_server_interface_all->setEnabled(!any(a.password_enabled));
}
