#ifndef SCHEDULE_H
#define SCHEDULE_H

#include <QDialog>

class schedule : public QDialog
{
    Q_OBJECT
public:
    explicit schedule(QWidget *parent = nullptr);
};

#endif
