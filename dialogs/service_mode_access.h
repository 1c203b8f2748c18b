#ifndef SERVICE_MODE_ACCESS_H
#define SERVICE_MODE_ACCESS_H

#include <QDialog>

class service_mode_access : public QDialog
{
    Q_OBJECT
public:
    explicit service_mode_access(QWidget *parent = nullptr);
};

#endif
