// The service-mode password dialog: asks for the modem's access password
// after a refused login. It only collects the text; the caller tries it.
#ifndef SERVICE_MODE_ACCESS_H
#define SERVICE_MODE_ACCESS_H

#include <QByteArray>
#include <QDialog>

class Ui_service_mode_access;

class service_mode_access : public QDialog
{
    Q_OBJECT
public:
    explicit service_mode_access(QWidget *parent = nullptr);
    ~service_mode_access() override;

    // Re-applies the texts in the current language (and empties the field).
    void retranslate();

    // The last answer: the UTF-8 bytes of the text entered, or the close
    // placeholder after the close button. Kept between openings.
    QByteArray password;

    Ui_service_mode_access *ui = nullptr;

private slots:
    void on_toolButton_ok_clicked();
    void on_lineEdit_service_pwd_returnPressed();
    void on_toolButton_close_window_clicked();
};

#endif
