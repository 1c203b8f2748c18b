#include "mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MainWindow window; // never shown; it ends the process when it closes
    return app.exec();
}
