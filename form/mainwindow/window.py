"""Window properties, the central widget and the main page stack."""
from formlib import W, R, T
from styles import PAGE_BACKGROUND

WIDGETS = [
    R('if (MainWindow->objectName().isEmpty())'),
    R('    MainWindow->setObjectName(QString::fromUtf8("MainWindow"));'),
    R('MainWindow->resize(1022, 773);'),
    R('{ QSizePolicy p(QSizePolicy::Fixed, QSizePolicy::Fixed); p.setHorizontalStretch(0); p.setVerticalStretch(0);'
      ' p.setHeightForWidth(MainWindow->sizePolicy().hasHeightForWidth()); MainWindow->setSizePolicy(p); }'),
    R('MainWindow->setMinimumSize(QSize(0, 0));'),
    R('MainWindow->setMaximumSize(QSize(100000, 1000));'),
    R('MainWindow->setFocusPolicy(Qt::ClickFocus);'),
    R('MainWindow->setWindowIcon(tervan_form_icon(":/debug/image/debug/images/icons_Zelvo.ico"));'),
    R('MainWindow->setStyleSheet(QString());'),
    W('QWidget', 'centralWidget', 'MainWindow', focus='ClickFocus', style=''),
    W('QStackedWidget', 'stackedWidget_main', 'centralWidget', (264, 71, 757, 702),
      style=PAGE_BACKGROUND, frameShape='NoFrame', frameShadow='Plain', layoutDirection='LeftToRight'),
]

TEXTS = [T(None, 'windowtitle', 'Tervan')]
