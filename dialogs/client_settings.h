#ifndef CLIENT_SETTINGS_H
#define CLIENT_SETTINGS_H

#include <QDialog>

class client_settings : public QDialog
{
    Q_OBJECT
public:
    explicit client_settings(QWidget *parent = nullptr);
};

#endif
