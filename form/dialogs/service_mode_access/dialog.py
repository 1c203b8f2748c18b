"""Widgets and texts of the service-mode password dialog, in creation order."""
from formlib import W, R, T, url

WHITE = 'background-color: rgb(255, 255, 255);'

CONTEXT_MENU_GREY = (
    'QMenu{\nborder: 1px solid;\nborder-color: rgb(160, 160, 160);\nbackground-color: rgb(242, 242, 242);\n}\n'
    'QMenu:item{\ncolor: rgb(0, 0, 0);\n}\n'
    'QMenu:item:selected{\ncolor: rgb(0, 0, 0);\nbackground-color: rgb(217, 217, 217);\n}\n'
    'QMenu:item:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(242, 242, 242);\n}')
PASSWORD_FIELD = 'QLineEdit{\nfont: 12pt "Arial";\n}\n' + CONTEXT_MENU_GREY
OK_BUTTON = ('QToolButton{\nfont: 13.5pt "Arial";\nbackground: none;\nborder: none;\n'
             'color: rgb(51, 51, 51);\n}\n'
             'QToolButton:hover{\ncolor: rgb(0, 112, 202);\n}\n'
             'QToolButton:disabled{\ncolor: rgb(204, 204, 204);\n}')
PROMPT = 'font: 13.5pt "Arial";\ncolor: rgb(80, 82, 82);'
TITLE = 'font: 15pt "MS Shell Dlg 2";\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(0, 112, 202);'
CLOSE_BUTTON = ('QToolButton{\nfont: 13pt "Arial";\ncolor: rgb(0, 0, 0);\nbackground: none;\nborder: none;\n}\n'
                'QToolButton:hover{\nimage: %s;\n}' % url('close_operator.png'))

WIDGETS = [
    R('if (service_mode_access->objectName().isEmpty())'),
    R('    service_mode_access->setObjectName(QString::fromUtf8("service_mode_access"));'),
    R('service_mode_access->resize(358, 219);'),
    R('service_mode_access->setStyleSheet(QString::fromUtf8("%s"));' % WHITE),
    W('QLabel', 'label_headline', 'service_mode_access', (0, -2, 358, 64),
      style='background-color: rgb(0, 112, 202);', frameShape='NoFrame'),
    W('QLineEdit', 'lineEdit_service_pwd', 'service_mode_access', (30, 129, 291, 21),
      style=PASSWORD_FIELD, maxlen=6, frame=False, echo='Password', align='AlignCenter',
      readonly=False, focus='ClickFocus'),
    W('QFrame', 'line_24', 'service_mode_access', (20, 148, 318, 10),
      frameShape='HLine', frameShadow='Sunken'),
    W('QLabel', 'label_device_operator_add', 'service_mode_access', (21, 86, 311, 21),
      style=PROMPT, align='AlignLeft|AlignVCenter'),
    R('{ QFont font; font.setFamily(QString::fromUtf8("Arial")); font.setPointSize(14); font.setBold(false);'
      ' font.setItalic(false); label_device_operator_add->setFont(font); }'),
    W('QToolButton', 'toolButton_ok', 'service_mode_access', (298, 180, 45, 16),
      style=OK_BUTTON, focus='StrongFocus', layoutDirection='LeftToRight'),
    W('QLabel', 'label_headline_service_mode', 'service_mode_access', (20, 10, 281, 41),
      style=TITLE, align='AlignLeft|AlignVCenter'),
    W('QToolButton', 'toolButton_close_window', 'service_mode_access', (301, 12, 51, 41),
      style=CLOSE_BUTTON, icon='close_operator_pale.png', iconSize=(100, 100)),
]

TEXTS = [
    T(None, 'windowtitle', 'Dialog'),
    T('label_headline', 'text', ''),
    T('lineEdit_service_pwd', 'text', ''),
    T('lineEdit_service_pwd', 'placeholder', 'Enter service mode password'),
    T('label_device_operator_add', 'text', 'ENTER PASSWORD'),
    T('toolButton_ok', 'text', '&OK'),
    T('label_headline_service_mode', 'text', 'Service mode'),
    T('toolButton_close_window', 'text', '...'),
]
