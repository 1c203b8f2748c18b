// Renders the main form to a PNG without the window's behaviour, for looking
// at pages while they are built:
//   form_preview OUT.png [CATALOGUE.qm] [objectName=index ...]
// A catalogue given shows the form in its language. Each objectName names a QStackedWidget (page index), a QComboBox (current
// index), a QAbstractButton (1 = checked) or a QScrollArea (vertical scroll).
#include "ui_mainwindow.h"

#include <QApplication>
#include <QFont>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    app.setStyle(QStringLiteral("Windows"));  // as the tool draws on this platform
    if (argc < 2)
        return 2;
    QTranslator catalogue;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.endsWith(QLatin1String(".qm"))) {
            if (!catalogue.load(arg)) {
                qWarning("cannot load the catalogue %s", qPrintable(arg));
                return 1;
            }
            app.installTranslator(&catalogue);
        }
    }
    QMainWindow window;
    Ui_MainWindow ui;
    ui.setupUi(&window);
    window.setWindowFlags(Qt::FramelessWindowHint);
    ui.stackedWidget_main->setCurrentIndex(0);
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.endsWith(QLatin1String(".qm")))
            continue;
        const QString name = arg.section('=', 0, 0);
        const int value = arg.section('=', 1).toInt();
        QObject *o = window.findChild<QObject *>(name);
        if (auto *s = qobject_cast<QStackedWidget *>(o))
            s->setCurrentIndex(value);
        else if (auto *c = qobject_cast<QComboBox *>(o))
            c->setCurrentIndex(value);
        else if (auto *b = qobject_cast<QAbstractButton *>(o))
            b->setChecked(value != 0);
        else if (auto *a = qobject_cast<QScrollArea *>(o))
            a->verticalScrollBar()->setValue(value);
        else
            qWarning("no stack, list, button or scroll area named %s", qPrintable(name));
    }
    window.show();
    for (int i = 0; i < 5; ++i)
        app.processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
