#include "add_operator_class.h"

add_operator_class::add_operator_class(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}
