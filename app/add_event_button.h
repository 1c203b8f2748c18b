#ifndef ADD_EVENT_BUTTON_H
#define ADD_EVENT_BUTTON_H

#include <QWidget>

class add_event_button : public QWidget
{
    Q_OBJECT
public:
    explicit add_event_button(QWidget *parent = nullptr);

signals:
    void pressed();
};

#endif
