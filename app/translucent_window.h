#ifndef TRANSLUCENT_WINDOW_H
#define TRANSLUCENT_WINDOW_H

#include <QWidget>

class translucent_window : public QWidget
{
    Q_OBJECT
public:
    explicit translucent_window(QWidget *parent = nullptr);
};

#endif
