#ifndef ACCESS_SETTINGS_H
#define ACCESS_SETTINGS_H

#include <QDialog>

class access_settings : public QDialog
{
    Q_OBJECT
public:
    explicit access_settings(QWidget *parent = nullptr);
};

#endif
