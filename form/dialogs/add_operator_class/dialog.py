"""Widgets and texts of the operator dialog, in creation order."""
from formlib import W, R, T, url, tip_short

ARG = 'add_operator_class'
LEFT = 'AlignLeft|AlignVCenter'

TOOLTIP = 'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\n}'
CONTEXT_MENU_GREY = (
    'QMenu{\nborder: 1px solid;\nborder-color: rgb(160, 160, 160);\nbackground-color: rgb(242, 242, 242);\n}\n'
    'QMenu:item{\ncolor: rgb(0, 0, 0);\n}\n'
    'QMenu:item:selected{\ncolor: rgb(0, 0, 0);\nbackground-color: rgb(217, 217, 217);\n}\n'
    'QMenu:item:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(242, 242, 242);\n}')
STRIP = 'background-color: rgb(0, 112, 202);'
TITLE = ('QLabel{\nfont: 15pt "Arial";\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(0, 112, 202);\n}\n'
         + TOOLTIP)
CLOSE_BUTTON = ('QToolButton{\nfont: 13pt "Arial";\ncolor: rgb(0, 0, 0);\nbackground: none;\nborder: none;\n}\n'
                'QToolButton:hover{\nimage: %s;\n}' % url('close_operator.png'))
ROW_LABEL = 'QLabel{\nfont: 13.5pt "Arial";\ncolor: rgb(80, 82, 82);\n}\n' + TOOLTIP
FIELD = 'QLineEdit{\nfont: 11pt "Arial";\n}\n' + CONTEXT_MENU_GREY
TEXT_BUTTON = ('QToolButton{\nfont: 13.5pt "Arial";\ncolor: rgb(51, 51, 51);\nbackground: none;\nborder: none;\n}\n'
               'QToolButton:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
               'QToolButton:hover{\ncolor: rgb(0, 112, 202);\n}')
TEXT_BUTTON_PROPS = dict(style=TEXT_BUTTON, toolButtonStyle='ToolButtonTextOnly', cursor='PointingHandCursor')

# row -> (label y, field y, underline y, max length)
ROWS = {
    'operator': (78, 106, 129, 20),
    'user': (152, 180, 203, 32),
    'password': (228, 255, 277, 32),
    'apn': (300, 328, 351, 64),
    'dns1': (372, 399, 421, None),
    'dns2': (444, 472, 495, None),
}
# widget names per page: row -> (label, label width, field, underline)
ADD = {
    'operator': ('label_device_operator_add', 105, 'lineEdit_operator_add', 'line_24'),
    'user': ('label_device_user_add', 81, 'lineEdit_user_add', 'line_22'),
    'password': ('label_device_password_add', 91, 'lineEdit_password_add', 'line_23'),
    'apn': ('label_device_apn_add', 53, 'lineEdit_apn_add', 'line_26'),
    'dns1': ('label_device_dns1_add', 67, 'lineEdit_device_dns1_add', 'line_25'),
    'dns2': ('label_device_dns2_add', 63, 'lineEdit_device_dns2_add', 'line_21'),
}
EDIT = {
    'operator': ('label_device_operator_add_2', 107, 'lineEdit_operator_add_2', 'line_16'),
    'user': ('label_device_user_add_2', 81, 'lineEdit_user_add_2', 'line_17'),
    'password': ('label_device_password_add_2', 91, 'lineEdit_password_add_2', 'line_18'),
    'apn': ('label_device_apn_add_2', 49, 'lineEdit_apn_add_2', 'line_15'),
    'dns1': ('label_device_dns1_add_2', 67, 'lineEdit_device_dns1_add_2', 'line_20'),
    'dns2': ('label_device_dns2_add_2', 65, 'lineEdit_device_dns2_add_2', 'line_19'),
}
ROW_OF = {}
for page in (ADD, EDIT):
    for row, (label, width, field, line) in page.items():
        ROW_OF[label] = ('label', row, page, width)
        ROW_OF[field] = ('field', row, page, None)
        ROW_OF[line] = ('line', row, page, None)


def label_font(name):
    return R('{ QFont font; font.setFamily(QString::fromUtf8("Arial")); font.setPointSize(14);'
             ' font.setBold(false); font.setWeight(50); %s->setFont(font); }' % name)


def row_widget(name, parent):
    kind, row, page, width = ROW_OF[name]
    label_y, field_y, line_y, maxlen = ROWS[row]
    if kind == 'label':
        return [W('QLabel', name, parent, (24, label_y, width, 21), style=ROW_LABEL, align=LEFT),
                label_font(name)]
    if kind == 'line':
        return [W('QFrame', name, parent, (20, line_y, 318, 10), frameShape='HLine', frameShadow='Sunken')]
    props = dict(style=FIELD, frame=False, align=LEFT, readonly=False)
    if maxlen is not None:
        props['maxlen'] = maxlen
    if row == 'password':
        props['echo'] = 'Password'
    return [W('QLineEdit', name, parent, (30, field_y, 291, 21), **props)]


def title_bar(page, strip, title, title_width, close):
    return [
        W('QLabel', strip, page, (0, 0, 358, 64), style=STRIP, frameShape='NoFrame'),
        W('QLabel', title, page, (20, 10, title_width, 41), style=TITLE, align=LEFT),
        W('QToolButton', close, page, (301, 12, 51, 41), style=CLOSE_BUTTON, icon='close_operator_pale.png',
          iconSize=(100, 100)),
    ]


def page_widgets(page, order, extra):
    out = []
    for name in order:
        if name in extra:
            out += extra[name]
        else:
            out += row_widget(name, page)
    return out


ADD_STRIP = title_bar('add', 'label_headline', 'label_headline_2', 243, 'toolButton_close_window')
EDIT_STRIP = title_bar('edit', 'label_headline_3', 'label_headline_4', 229, 'toolButton_close_window_2')

WIDGETS = [
    R('if (add_operator_class->objectName().isEmpty())'),
    R('    add_operator_class->setObjectName(QString::fromUtf8("add_operator_class"));'),
    R('add_operator_class->resize(358, 584);'),
    R('add_operator_class->setBaseSize(QSize(248, 235));'),
    R('{ QFont font; font.setFamily(QString::fromUtf8("Arial")); font.setPointSize(10); font.setBold(true);'
      ' add_operator_class->setFont(font); }'),
    R('add_operator_class->setStyleSheet(QString::fromUtf8("background-color: rgb(255, 255, 255);"));'),
    R('add_operator_class->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));'),
    W('QStackedWidget', 'stackedWidget', ARG, (0, 0, 358, 584), style='border-color: rgb(207, 207, 207);',
      frameShape='NoFrame', frameShadow='Plain', lineWidth=1),
    W('QWidget', 'add', None, add_to=('stackedWidget', 'addWidget')),
]
WIDGETS += page_widgets('add', [
    'toolButton_operator_add', 'label_headline', 'label_headline_2', 'toolButton_close_window',
    'lineEdit_device_dns1_add', 'lineEdit_device_dns2_add', 'lineEdit_password_add', 'line_21',
    'lineEdit_apn_add', 'lineEdit_user_add', 'line_22', 'label_device_dns1_add', 'label_device_operator_add',
    'lineEdit_operator_add', 'line_23', 'line_24', 'label_device_password_add', 'label_device_dns2_add',
    'line_25', 'label_device_apn_add', 'label_device_user_add', 'line_26'], {
    # 22 px, same middle: the legs of the Russian "Д" reach below 16
    'toolButton_operator_add': [W('QToolButton', 'toolButton_operator_add', 'add', (210, 533, 121, 22),
                                  layoutDirection='LeftToRight', **TEXT_BUTTON_PROPS)],
    'label_headline': ADD_STRIP[0:1],
    'label_headline_2': ADD_STRIP[1:2],
    'toolButton_close_window': ADD_STRIP[2:3],
})
WIDGETS += [W('QWidget', 'edit', None, add_to=('stackedWidget', 'addWidget'))]
WIDGETS += page_widgets('edit', [
    'label_headline_3', 'label_headline_4', 'lineEdit_password_add_2', 'lineEdit_operator_add_2', 'line_15',
    'toolButton_close_window_2', 'label_device_apn_add_2', 'label_device_password_add_2',
    'toolButton_operator_delete', 'label_device_operator_add_2', 'lineEdit_user_add_2', 'line_16', 'line_17',
    'lineEdit_apn_add_2', 'label_device_user_add_2', 'line_18', 'toolButton_operator_save',
    'lineEdit_device_dns1_add_2', 'line_19', 'line_20', 'label_device_dns1_add_2', 'lineEdit_device_dns2_add_2',
    'label_device_dns2_add_2'], {
    'label_headline_3': EDIT_STRIP[0:1],
    'label_headline_4': EDIT_STRIP[1:2],
    'toolButton_close_window_2': EDIT_STRIP[2:3],
    'toolButton_operator_delete': [W('QToolButton', 'toolButton_operator_delete', 'edit', (230, 533, 113, 22),
                                     **TEXT_BUTTON_PROPS)],
    'toolButton_operator_save': [W('QToolButton', 'toolButton_operator_save', 'edit', (116, 536, 129, 16),
                                   enabled=True, **TEXT_BUTTON_PROPS)],
})

TIP_HEADLINE = tip_short(['В этом окне необходимо ввести настройки передачи данных для текущей SIM-карты.'])
ROW_TEXTS = {
    'operator': ('Operator:', 'Enter operator', 'Укажите название профиля для введнных настроек'),
    'user': ('User:', 'Enter user', 'Укажите Login, предоставленный оператором связи'),
    'password': ('Password:', 'Enter password', 'Укажите Password, предоставленный оператором связи'),
    'apn': ('APN:', 'Enter APN', 'Укажите название точки доступа, предоставленный оператором связи'),
    'dns1': ('DNS 1:', 'Enter DNS1', 'Укажите альтернативный DNS адрес. Может потребоваться, если вы вместо IP '
                                     'адреса используете имя хоста'),
    'dns2': ('DNS 2:', 'Enter DNS2', 'Укажите альтернативный DNS адрес. Может потребоваться, если вы вместо IP '
                                     'адреса используете имя хоста'),
}


def page_texts(page):
    steps = []
    for row, (caption, placeholder, tip) in ROW_TEXTS.items():
        label, _, field, _ = page[row]
        steps += [
            T(label, 'tooltip', tip_short([tip])),
            T(label, 'text', caption),
            T(field, 'text', ''),
            T(field, 'placeholder', placeholder),
        ]
    return steps


TEXTS = [
    T(None, 'windowtitle', 'New operator'),
    T('toolButton_operator_add', 'text', 'ADD'),
    T('label_headline', 'text', ''),
    T('label_headline_2', 'tooltip', TIP_HEADLINE),
    T('label_headline_2', 'text', 'Add new operator'),
    T('toolButton_close_window', 'text', ''),
] + page_texts(ADD) + [
    T('label_headline_3', 'text', ''),
    T('label_headline_4', 'tooltip', TIP_HEADLINE),
    T('label_headline_4', 'text', 'Edit current operator'),
    T('toolButton_close_window_2', 'text', ''),
    T('toolButton_operator_delete', 'text', 'DELETE'),
    T('toolButton_operator_save', 'text', 'SAVE'),
] + page_texts(EDIT)
