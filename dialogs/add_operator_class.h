#ifndef ADD_OPERATOR_CLASS_H
#define ADD_OPERATOR_CLASS_H

#include <QDialog>

class add_operator_class : public QDialog
{
    Q_OBJECT
public:
    explicit add_operator_class(QWidget *parent = nullptr);
};

#endif
