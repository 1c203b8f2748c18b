// Message dialog, overlays and the floating add-event button as plain
// windows of the main window; their look and behaviour come with the shell.
#include "add_event_button.h"
#include "translucent_window.h"
#include "warning_class.h"

warning_class::warning_class(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}
translucent_window::translucent_window(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    resize(1021, 752);
}
add_event_button::add_event_button(QWidget *parent) : QWidget(parent) {}
