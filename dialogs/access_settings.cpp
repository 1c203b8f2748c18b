#include "access_settings.h"

access_settings::access_settings(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}
