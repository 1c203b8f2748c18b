/*
 * Collects one answer per opening: OK or Return stores the field's UTF-8 bytes, the close button
 * stores close_placeholder_password(), and either way the dialog closes.
 */
#include "service_mode_access.h"

#include "window/access_passwords.h"
#include "ui_service_mode_access.h"

service_mode_access::service_mode_access(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    ui = new Ui_service_mode_access;
    ui->setupUi(this);
    password = QByteArray("");
}

service_mode_access::~service_mode_access()
{
    delete ui;
}

void service_mode_access::retranslate()
{
    ui->retranslateUi(this);
}

void service_mode_access::on_toolButton_ok_clicked()
{
    password = ui->lineEdit_service_pwd->text().toUtf8();
    // Emptied at once so that the next opening starts blank, while `password` keeps the answer.
    ui->lineEdit_service_pwd->clear();
    close();
}

void service_mode_access::on_lineEdit_service_pwd_returnPressed()
{
    on_toolButton_ok_clicked();
}

void service_mode_access::on_toolButton_close_window_clicked()
{
    // No answer given: the placeholder is tried like any other password.
    password = close_placeholder_password();
    close();
}
