// The dialogs as frameless windows of the main window; their forms and
// behaviour come with the dialogs themselves.
#include "add_operator_class.h"
#include "access_settings.h"
#include "client_settings.h"
#include "schedule.h"

static constexpr Qt::WindowFlags dialog_flags = Qt::Dialog | Qt::FramelessWindowHint;

add_operator_class::add_operator_class(QWidget *parent) : QDialog(parent, dialog_flags) {}
access_settings::access_settings(QWidget *parent) : QDialog(parent, dialog_flags) {}
client_settings::client_settings(QWidget *parent) : QDialog(parent, dialog_flags) {}
schedule::schedule(QWidget *parent) : QDialog(parent, dialog_flags) {}
