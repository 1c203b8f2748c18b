#ifndef WARNING_CLASS_H
#define WARNING_CLASS_H

#include <QDialog>

class warning_class : public QDialog
{
    Q_OBJECT
public:
    explicit warning_class(QWidget *parent = nullptr);
};

#endif
