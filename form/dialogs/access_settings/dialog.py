"""Widgets and texts of the server access settings dialog, in creation order."""
from formlib import W, R, T, url, tip_short

TOOLTIP_10 = 'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\n}'
CONTEXT_MENU_GREY = (
    'QMenu{\nborder: 1px solid;\nborder-color: rgb(160, 160, 160);\nbackground-color: rgb(242, 242, 242);\n}\n'
    'QMenu:item{\ncolor: rgb(0, 0, 0);\n}\n'
    'QMenu:item:selected{\ncolor: rgb(0, 0, 0);\nbackground-color: rgb(217, 217, 217);\n}\n'
    'QMenu:item:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(242, 242, 242);\n}')
CLOSE_BUTTON = ('QToolButton{\nfont: 13pt "Arial";\ncolor: rgb(0, 0, 0);\nbackground: none;\nborder: none;\n'
                'background-repeat: none;\n}\nQToolButton:hover{\nimage: %s;\n}' % url('close_operator.png'))
LABEL = ('QLabel{\nfont: 13pt "Arial";\ncolor: rgb(51, 51, 51);\n}\n'
         'QLabel:disabled{\ncolor: rgb(204, 204, 204);\n}\n' + TOOLTIP_10)
SWITCH_STYLE = ('QPushButton{\nbackground-color: transparent;\nbackground: none;\nborder: none;\n'
                'background-repeat: none;\nborder-image: %s;\n}\nQPushButton:checked{\nborder-image: %s;\n}'
                % (url('toggle_off.png'), url('toggle_on.png')))
FIELD = ('QLineEdit{\nfont: 75 13pt "Arial";\n}\nQLineEdit:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
         + CONTEXT_MENU_GREY)
CONTAINER = 'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\nbackground-color: rgb(255, 255, 255);\n}'
TEXT_BUTTON = ('QToolButton{\nfont: 13.5pt "Arial";\ncolor: rgb(51, 51, 51);\nbackground: none;\nborder: none;\n'
               'background-repeat: none;\n}\n'
               'QToolButton:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
               'QToolButton:hover{\ncolor: rgb(0, 112, 202);\n}')
TITLE = ('QLabel{\nfont: 15pt "Arial";\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(0, 112, 202);\n}\n'
         + TOOLTIP_10)

SWITCH = dict(style=SWITCH_STYLE, checkable=True, checked=True, flat=True, iconSize=(80, 80),
              cursor='PointingHandCursor', focus='NoFocus')
HLINE = dict(frameShape='HLine', frameShadow='Sunken')
IP_LINES = ['line_57', 'line_58', 'line_59', 'line_60', 'line_61']
PASSWORD_LINES = ['line_64', 'line_63', 'line_62', 'line_65', 'line_66']


def row_y(base, n):
    return base + 54 * (n - 1)


def ip_switch(n):
    return W('QPushButton', 'checkBox_enable_ip_%d' % n, 'page_ip', (60, row_y(68, n), 34, 24), **SWITCH)


def password_switch(n):
    return W('QPushButton', 'checkBox_enable_password_%d' % n, 'page_password', (60, row_y(68, n), 34, 24),
             **SWITCH)


def ip_field(n):
    return W('QLineEdit', 'lineEdit_ip_identifier_%d' % n, 'page_ip', (163, row_y(62, n), 299, 20), style=FIELD,
             frame=False, align='AlignCenter', readonly=False)


def password_field(n):
    return W('QLineEdit', 'lineEdit_password_identifier_%d' % n, 'page_password', (163, row_y(62, n), 299, 20),
             style=FIELD, frame=False, align='AlignCenter', readonly=False, maxlen=100, echo='Password')


def ip_line(n):
    return W('QFrame', IP_LINES[n - 1], 'page_ip', (155, row_y(85, n), 316, 6), **HLINE)


def password_line(n):
    return W('QFrame', PASSWORD_LINES[n - 1], 'page_password', (155, row_y(85, n), 316, 6), **HLINE)


def interface(n):
    width = 106 if n == 1 else 115
    return [
        W('QWidget', 'widget_server_interface_%d' % n, 'access_settings', (468, row_y(196, n), width, 24),
          style=CONTAINER, cursor='ArrowCursor'),
        W('QComboBox', 'comboBox_server_interface_%d' % n, 'widget_server_interface_%d' % n, (0, 0, 81, 24),
          style='', focus='NoFocus', calls=[('setMouseTracking', 'true')]),
    ]


def page(name):
    return W('QWidget', name, None, add_to=('stackedWidget_identifier', 'addWidget'))


WIDGETS = [
    R('if (access_settings->objectName().isEmpty())'),
    R('    access_settings->setObjectName(QString::fromUtf8("access_settings"));'),
    R('access_settings->resize(573, 538);'),
    R('access_settings->setFocusPolicy(Qt::ClickFocus);'),
    R('access_settings->setStyleSheet(QString::fromUtf8("background-color: rgb(255, 255, 255);"));'),
    W('QLabel', 'label_headline_access_settings', 'access_settings', (0, 0, 576, 64),
      style='background-color: rgb(0, 112, 202);', frameShape='NoFrame'),
    W('QToolButton', 'toolButton_access_settings_close', 'access_settings', (506, 12, 51, 41), style=CLOSE_BUTTON,
      icon='close_operator_pale.png', iconSize=(100, 100)),
] + interface(3) + interface(4) + interface(2) + interface(5) + [
    W('QLabel', 'label_server_interface', 'access_settings', (454, 154, 101, 21), style=LABEL, align='AlignCenter'),
    W('QStackedWidget', 'stackedWidget_identifier', 'access_settings', (-25, 130, 477, 351), style='',
      frameShape='NoFrame'),
    page('page_without_identifier_3'),
    page('page_ip'),
    ip_switch(1),
    W('QLabel', 'label_on_off_ip_identifier', 'page_ip', (43, 24, 71, 21), style=LABEL, align='AlignCenter'),
    ip_switch(2), ip_switch(3), ip_switch(4), ip_switch(5),
    ip_field(1), ip_line(1),
    W('QLabel', 'label_ip_identifier', 'page_ip', (284, 24, 71, 21), style=LABEL, align='AlignCenter'),
    ip_field(2), ip_line(2), ip_line(3), ip_field(3), ip_line(4), ip_field(4), ip_line(5), ip_field(5),
    page('page_password'),
    password_field(4), password_line(3), password_line(2), password_field(2), password_field(1),
    W('QLabel', 'label_on_off_password_identifier', 'page_password', (43, 24, 71, 21), style=LABEL,
      align='AlignCenter'),
    password_switch(4), password_switch(5), password_switch(2), password_field(3), password_switch(1),
    password_field(5), password_switch(3),
    W('QLabel', 'label_password_identifier', 'page_password', (280, 24, 75, 21), style=LABEL, align='AlignCenter'),
    password_line(1), password_line(4), password_line(5),
] + interface(1) + [
    W('QComboBox', 'comboBox_server_identifier', 'access_settings', (136, 88, 301, 23), style='', enabled=True,
      focus='NoFocus', maxVisible=15, iconSize=(10, 10), frame=True),
    W('QToolButton', 'toolButton_access_settings_save', 'access_settings', (322, 484, 129, 16), style=TEXT_BUTTON,
      enabled=True, cursor='PointingHandCursor'),
    W('QToolButton', 'toolButton_access_settings_cancel', 'access_settings', (440, 484, 113, 16),
      style=TEXT_BUTTON, cursor='PointingHandCursor'),
    W('QLabel', 'label_headline_access_settings_2', 'access_settings', (20, 10, 281, 41), style=TITLE,
      align='AlignLeft|AlignVCenter'),
    W('QFrame', 'line_38', 'access_settings', (129, 109, 316, 4), **HLINE),
]

FAMILIES = {
    'checkBox_enable_ip': ('QPushButton', ['checkBox_enable_ip_%d' % n for n in range(1, 6)]),
    'checkBox_enable_password': ('QPushButton', ['checkBox_enable_password_%d' % n for n in range(1, 6)]),
    'lineEdit_ip_identifier': ('QLineEdit', ['lineEdit_ip_identifier_%d' % n for n in range(1, 6)]),
    'lineEdit_password_identifier': ('QLineEdit', ['lineEdit_password_identifier_%d' % n for n in range(1, 6)]),
    'line_ip_identifier': ('QFrame', IP_LINES),
    'line_password_identifier': ('QFrame', PASSWORD_LINES),
    'widget_server_interface': ('QWidget', ['widget_server_interface_%d' % n for n in range(1, 6)]),
    'comboBox_server_interface': ('QComboBox', ['comboBox_server_interface_%d' % n for n in range(1, 6)]),
}


def doc_tip(paragraphs):
    """Arial 13 pt body, 10 pt paragraphs, an empty paragraph after the first."""
    margins = ('margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; '
               '-qt-block-indent:0; text-indent:0px;')
    paras = ['<p style=" %s"><span style=" font-size:10pt;">%s</span></p>' % (margins, paragraphs[0]),
             '<p style="-qt-paragraph-type:empty; %s font-size:10pt;"><br /></p>' % margins]
    paras += ['<p style=" %s"><span style=" font-size:10pt;">%s</span></p>' % (margins, p) for p in paragraphs[1:]]
    return ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">\n'
            '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
            'p, li { white-space: pre-wrap; }\n</style></head>'
            "<body style=\" font-family:'Arial'; font-size:13pt; font-weight:400; font-style:normal;\">\n"
            + '\n'.join(paras) + '</body></html>')


BOLD_QUOTED = '<span style=" font-weight:600;">"%s"</span>'

INTERFACE_TIP = doc_tip([
    'Выберете с каким именно интерфейсом будет работать текущее подключение.',
    'Если эта настройка не активна, значит включена работа с двумя интерфейсами сразу. Для установки только '
    'одного интерфейса нужно выключить настройку %s, которая находится во вкладке %s'
    % (BOLD_QUOTED % 'Параллельный режим', BOLD_QUOTED % 'Интерфейсы')])
ON_OFF_TIP = doc_tip([
    'Активируйте необходимое количество клиентов, которые будут обращаться к модему.',
    '<span style=" font-weight:600;">Обратите внимание</span> что вы не можете активировать больше клиентов, '
    'чем имеется серверных подключений.',
    'Количество доступных клиентов указано в поле "Количество клиентов"',
    'Увеличить количество серверных подключений вы можете в разделе %s' % (BOLD_QUOTED % 'Рабочий режим')])
TITLE_TIP = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">\n'
             '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
             'p, li { white-space: pre-wrap; }\n</style></head>'
             "<body style=\" font-family:'Arial'; font-size:15pt; font-weight:400; font-style:normal;\">\n"
             '<p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; '
             '-qt-block-indent:0; text-indent:0px;">'
             "<span style=\" font-family:'MS Shell Dlg 2'; font-size:10pt;\">"
             'В этом окне необходимо ввести настройки передачи данных для текущей SIM-карты.'
             '</span></p></body></html>')

INTERFACES = ['RS485', 'RS232']

TEXTS = [
    T(None, 'windowtitle', 'Dialog'),
    T('label_headline_access_settings', 'text', ''),
    T('toolButton_access_settings_close', 'text', ''),
    # positions are the values of at$srv_intf1 to at$srv_intf5
    T('comboBox_server_interface_3', 'items', INTERFACES),
    T('comboBox_server_interface_4', 'items', INTERFACES),
    T('comboBox_server_interface_2', 'items', INTERFACES),
    T('comboBox_server_interface_5', 'items', INTERFACES),
    T('label_server_interface', 'tooltip', INTERFACE_TIP),
    T('label_server_interface', 'text', 'Interface'),
] + [T('checkBox_enable_ip_%d' % n, 'text', '') for n in range(1, 6)] \
  + [T('checkBox_enable_password_%d' % n, 'text', '') for n in range(1, 6)] + [
    T('label_on_off_ip_identifier', 'tooltip', ON_OFF_TIP),
    T('label_on_off_ip_identifier', 'text', 'On/Off'),
    T('label_on_off_password_identifier', 'tooltip', ON_OFF_TIP),
    T('label_on_off_password_identifier', 'text', 'On/Off'),
] + [s for n in range(1, 6) for s in (T('lineEdit_ip_identifier_%d' % n, 'text', ''),
                                     T('lineEdit_ip_identifier_%d' % n, 'placeholder', 'Enter IP'))] + [
    T('label_ip_identifier', 'tooltip',
      tip_short(['Укажите IP адрес, с которого будут разрешены подключения к модему.'])),
    T('label_ip_identifier', 'text', 'IP'),
] + [s for n in range(1, 6) for s in (T('lineEdit_password_identifier_%d' % n, 'text', ''),
                                     T('lineEdit_password_identifier_%d' % n, 'placeholder', 'Enter password'))] + [
    T('label_password_identifier', 'tooltip',
      tip_short(['Укажите пароль при получении которого будет разрешено  соединение.'])),
    T('label_password_identifier', 'text', 'Password'),
    T('comboBox_server_interface_1', 'items', INTERFACES),
    # positions are the value of at$srv_ident
    T('comboBox_server_identifier', 'items', ['Without identifier', 'IP validation', 'Password validation']),
    T('toolButton_access_settings_save', 'text', 'SAVE'),
    T('toolButton_access_settings_cancel', 'text', 'CANCEL'),
    T('label_headline_access_settings_2', 'tooltip', TITLE_TIP),
    T('label_headline_access_settings_2', 'text', 'Access settings'),
]
