#include "client_settings.h"

client_settings::client_settings(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}
