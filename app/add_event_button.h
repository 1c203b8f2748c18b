// The floating round button of the events page that adds an event row.
#ifndef ADD_EVENT_BUTTON_H
#define ADD_EVENT_BUTTON_H

#include <QWidget>

class QToolButton;

class add_event_button : public QWidget
{
    Q_OBJECT
public:
    explicit add_event_button(QWidget *parent = nullptr);

    // x, y in the main window's coordinates (the events header's caption).
    void set_position(int x, int y);
    // Where set_position(x, y) puts the button.
    static QPoint position_for(int x, int y);

    QToolButton *toolButton_add_event = nullptr;

signals:
    void pressed();

private slots:
    void on_toolButton_add_event_clicked();
};

#endif
