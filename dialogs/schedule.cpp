#include "schedule.h"

schedule::schedule(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}
