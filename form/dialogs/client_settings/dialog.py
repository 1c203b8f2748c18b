"""Widgets and texts of the client connection settings dialog, in creation order."""
from formlib import W, R, T, url, tip_short, INTERFACE_LIST_WIDTH

TOOLTIP_10 = 'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\n}'
CONTEXT_MENU_GREY = (
    'QMenu{\nborder: 1px solid;\nborder-color: rgb(160, 160, 160);\nbackground-color: rgb(242, 242, 242);\n}\n'
    'QMenu:item{\ncolor: rgb(0, 0, 0);\n}\n'
    'QMenu:item:selected{\ncolor: rgb(0, 0, 0);\nbackground-color: rgb(217, 217, 217);\n}\n'
    'QMenu:item:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(242, 242, 242);\n}')

# S1: section captions
SECTION = ('QLabel{\ncolor: rgb(113, 112, 112);\nfont: 13pt "Arial";\n}\n'
           'QLabel:disabled{\ncolor: rgb(204, 204, 204);\n}\n' + TOOLTIP_10)
# S2: field captions
CAPTION = ('QLabel{\nfont: 13pt "Arial";\ncolor: rgb(51, 51, 51);\n}\n'
           'QLabel:disabled{\ncolor: rgb(204, 204, 204);\n}\n' + TOOLTIP_10)
# S3: host fields
HOST = ('QLineEdit{\nfont: 75 13pt "Arial";\n}\nQLineEdit:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
        + CONTEXT_MENU_GREY)
# S4: port fields
PORT = ('QSpinBox{\nbackground-color: rgb(226, 226, 226);\nfont: 75 13pt "Arial";\n}\n'
        'QSpinBox:disabled{\nbackground-color: rgb(245, 245, 245);\ncolor: rgb(204, 204, 204);\n}\n'
        'QSpinBox:up-arrow{\nimage: %s;\n}\nQSpinBox:down-arrow{\nimage: %s;\n}\n'
        'QSpinBox:up-button{\nborder: none;\n}\nQSpinBox:down-button{\nborder: none;\n}\n'
        % (url('arrow_up_for_combobox.png'), url('arrow_down_for_combobox.png')) + CONTEXT_MENU_GREY)
# S5: reserve toggle; S6: encapsulation toggle, which keeps its "on" look while locked
TOGGLE = ('QPushButton{\nbackground-color: transparent;\nbackground: none;\nborder: none;\n'
          'background-repeat: none;\nborder-image: %s;\n}\nQPushButton:checked{\nborder-image: %s;\n}'
          % (url('toggle_off.png'), url('toggle_on.png')))
TOGGLE_LOCKED = TOGGLE + '\nQPushButton:disabled:checked{\nborder-image: %s;\n}' % url('toggle_on_disabled.png')
# S7: interface pages
PAGE = 'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\nbackground-color: rgb(255, 255, 255);\n}'
# S8: CANCEL and SAVE
TEXT_BUTTON = ('QToolButton{\nfont: 13.5pt "Arial";\nbackground-color: rgb(0, 112, 202);\n'
               'color: rgb(51, 51, 51);\nbackground: none;\nborder: none;\nbackground-repeat: none;\n}\n'
               'QToolButton:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
               'QToolButton:hover{\ncolor: rgb(0, 112, 202);\n}')
# S9: close button
CLOSE_BUTTON = ('QToolButton{\nfont: 13pt "Arial";\ncolor: rgb(0, 0, 0);\nbackground: none;\nborder: none;\n'
                'background-repeat: none;\n}\nQToolButton:hover{\nimage: %s;\n}' % url('close_operator.png'))
# S10: title
TITLE = ('QLabel{\nfont: 15pt "Arial";\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(0, 112, 202);\n}\n'
         + TOOLTIP_10)

BOX = 'groupBox_client'
SWITCH = dict(checkable=True, checked=True, flat=True, iconSize=(80, 80), cursor='PointingHandCursor',
              focus='NoFocus')
LIST = dict(cursor='WhatsThisCursor', focus='NoFocus', style='')


def page(name):
    return W('QWidget', name, None, style=PAGE, add_to=('stackedWidget_interfaces_client', 'addWidget'))


WIDGETS = [
    R('if (client_settings->objectName().isEmpty())'),
    R('    client_settings->setObjectName(QString::fromUtf8("client_settings"));'),
    R('client_settings->resize(575, 461);'),
    W('QGroupBox', BOX, 'client_settings', (0, 64, 575, 397), style='background-color: rgb(255, 255, 255);',
      flat=True),
    W('QLabel', 'label_client_main_address', BOX, (100, 36, 131, 21), style=SECTION, align='AlignLeft|AlignVCenter'),
    W('QFrame', 'line_16', BOX, (286, 17, 4, 191), style='color: rgb(170, 170, 170);', frameShape='VLine',
      frameShadow='Plain'),
    W('QLabel', 'label_client_main_ip', BOX, (20, 94, 41, 21), style=CAPTION),
    W('QFrame', 'line_17', BOX, (64, 109, 200, 6), frameShape='HLine', frameShadow='Sunken'),
    W('QLineEdit', 'lineEdit_client_main_ip', BOX, (76, 88, 171, 18), style=HOST, maxlen=255, frame=False,
      align='AlignCenter', readonly=False, focus='WheelFocus'),
    W('QLabel', 'label_client_main_port', BOX, (20, 160, 41, 21), style=CAPTION),
    W('QSpinBox', 'spinBox_client_main_port', BOX, (194, 160, 71, 22), style=PORT, frame=False,
      align='AlignCenter', max=65535, value=5000),
    W('QLineEdit', 'lineEdit_client_reserve_ip', BOX, (368, 88, 171, 18), style=HOST, maxlen=255, frame=False,
      align='AlignCenter', readonly=False),
    W('QFrame', 'line_18', BOX, (354, 109, 200, 6), frameShape='HLine', frameShadow='Sunken'),
    W('QLabel', 'label_client_reserve_ip', BOX, (311, 94, 39, 21), style=CAPTION),
    W('QLabel', 'label_client_reserve_port', BOX, (311, 160, 41, 21), style=CAPTION),
    W('QLabel', 'label_client_reserve_address', BOX, (350, 36, 147, 21), style=SECTION,
      align='AlignLeft|AlignVCenter'),
    W('QSpinBox', 'spinBox_client_reserve_port', BOX, (486, 160, 71, 22), style=PORT, frame=False,
      align='AlignCenter', max=65535, value=65535),
    W('QPushButton', 'pushButton_client_on_off_res_address', BOX, (500, 34, 34, 24), style=TOGGLE, **SWITCH),
    W('QFrame', 'line_19', BOX, (13, 234, 551, 6), frameShape='HLine', frameShadow='Sunken'),
    W('QLabel', 'label_client_interface', BOX, (20, 252, 101, 21), style=CAPTION),
    W('QLabel', 'label_client_encapsulation', BOX, (20, 293, 129, 21), style=CAPTION),
    W('QPushButton', 'pushButton_client_encapsulation', BOX, (233, 293, 34, 24), style=TOGGLE_LOCKED, **SWITCH),
    W('QLabel', 'label_client_protocol', BOX, (311, 252, 79, 21), style=CAPTION),
    W('QComboBox', 'comboBox_client_protocol', BOX, (404, 252, 151, 24), focus='NoFocus', style=''),
    W('QStackedWidget', 'stackedWidget_interfaces_client', BOX, (123, 252, 147, 24)),
    page('page_nonparallel'),
    W('QComboBox', 'comboBox_client_interface', 'page_nonparallel', (7, 0, INTERFACE_LIST_WIDTH, 24), **LIST),
    page('page_parallel'),
    W('QComboBox', 'comboBox_client_interface_2', 'page_parallel', (7, 0, INTERFACE_LIST_WIDTH, 24), **LIST),
    W('QToolButton', 'pushButton_cancel', BOX, (454, 344, 113, 16), style=TEXT_BUTTON, cursor='PointingHandCursor'),
    W('QToolButton', 'pushButton_save', BOX, (340, 344, 129, 16), style=TEXT_BUTTON, cursor='PointingHandCursor'),
    W('QLabel', 'label_headline_client_settings_2', 'client_settings', (0, 0, 575, 64),
      style='background-color: rgb(0, 112, 202);', frameShape='NoFrame'),
    W('QToolButton', 'toolButton_close_access_settings', 'client_settings', (518, 12, 51, 41), style=CLOSE_BUTTON,
      icon='close_operator_pale.png', iconSize=(100, 100)),
    W('QLabel', 'label_headline_client_settings', 'client_settings', (20, 10, 281, 41), style=TITLE,
      align='AlignLeft|AlignVCenter'),
]

BOLD = '<span style=" font-weight:600;">"%s"</span>'

T1 = tip_short(['Здесь задаются настройки для подключения к основному серверу. '
                'С ним соединение будет работать большую часть времени.'])
T2 = tip_short(['Введите здесь IP адрес или доменное имя основного сервера.'])
T3 = tip_short(['Введите здесь порт основного сервера'])
T4 = tip_short(['Введите здесь IP адрес или доменное имя резервного сервера.'])
T5 = tip_short(['Введите здесь порт резервного сервера'])
T6 = tip_short(['Здесь задаются настройки подключения к резервному серверу. В случае если главный адрес будет '
                'не доступен, соединение  попробует подключится к резервному.'])
T7 = tip_short([
    'Здесь нужно выбрать с каким именно интерфейсом будет работать соединение "Клиент 1".',
    'Данные из последовательных интерфейсов будут отправляться на удаленый сервер и обратно.',
    'По умолчанию включена работа с двумя интерфейсами сразу, но можно включить работу только с одним.',
    'Для этого нужно выключить настройку %s, которая находится во вкладке %s'
    % (BOLD % 'Параллельный режим', BOLD % 'Интерфейсы')])
T8 = tip_short([
    'Протокол инкапсуляции позволяет получить дополнительную функциональность по работе с модемом. '
    'Например удалённо изменить настройки, узнать уровень сигнала, режим работы с сотовой сетью, '
    'координаты и т.д. ',
    'Работа с этим протоколом может несколько увеличить потребление трафика.'])
T9 = tip_short([
    'Выберете тип протокола работы с удалённым сервером.',
    'Без протокола - будет выполнено обычное TCP/IP подключение.',
    'ZelvoCollector - после подключения к серверу будет передан специальный пакет данных в формате '
    'Zelvo Collector. Каждую минуту дополнительно будет отправлен Keepalive пакет',
    'Мой протокол - подключение будет произведено по правилам, заданным пользователем. Правила подключения '
    'настраиваются вразделе %s вкладки %s' % (BOLD % 'Мой протокол', BOLD % 'Протоколы')])
T10 = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">\n'
       '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
       'p, li { white-space: pre-wrap; }\n</style></head>'
       "<body style=\" font-family:'Arial'; font-size:15pt; font-weight:400; font-style:normal;\">\n"
       '<p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; '
       '-qt-block-indent:0; text-indent:0px;">'
       "<span style=\" font-family:'MS Shell Dlg 2'; font-size:10pt;\">"
       'В этом окне необходимо ввести настройки передачи данных для текущей SIM-карты.</span></p></body></html>')

TEXTS = [
    T(None, 'windowtitle', 'Dialog'),
    T(BOX, 'title', ''),
    T('label_client_main_address', 'tooltip', T1),
    T('label_client_main_address', 'text', 'Main address'),
    T('label_client_main_ip', 'tooltip', T2),
    T('label_client_main_ip', 'text', 'Host:'),
    T('lineEdit_client_main_ip', 'text', ''),
    T('lineEdit_client_main_ip', 'placeholder', 'Enter host'),
    T('label_client_main_port', 'tooltip', T3),
    T('label_client_main_port', 'text', 'Port:'),
    T('lineEdit_client_reserve_ip', 'text', ''),
    T('lineEdit_client_reserve_ip', 'placeholder', 'Enter host'),
    T('label_client_reserve_ip', 'tooltip', T4),
    T('label_client_reserve_ip', 'text', 'Host:'),
    T('label_client_reserve_port', 'tooltip', T5),
    T('label_client_reserve_port', 'text', 'Port:'),
    T('label_client_reserve_address', 'tooltip', T6),
    T('label_client_reserve_address', 'text', 'Reserve address'),
    T('pushButton_client_on_off_res_address', 'text', ''),
    T('label_client_interface', 'tooltip', T7),
    T('label_client_interface', 'text', 'Interface:'),
    T('label_client_encapsulation', 'tooltip', T8),
    T('label_client_encapsulation', 'text', 'Encapsulation'),
    T('pushButton_client_encapsulation', 'text', ''),
    T('label_client_protocol', 'tooltip', T9),
    T('label_client_protocol', 'text', 'Protocol:'),
    # positions are the value of at$clnt_prtcl
    T('comboBox_client_protocol', 'items', ['Without protocol', 'Zelvo protocol', 'ID protocol']),
    # positions are the interface field of at$clnt_set; the third is never chosen here
    T('comboBox_client_interface', 'items', ['RS485', 'RS232', 'RS485+RS232']),
    T('page_parallel', 'tooltip', ''),
    T('comboBox_client_interface_2', 'items', ['RS485+RS232', 'RS485', 'RS232']),
    T('comboBox_client_interface_2', 'tooltip', ''),
    T('pushButton_cancel', 'text', 'CANCEL'),
    T('pushButton_save', 'text', 'SAVE'),
    T('label_headline_client_settings_2', 'text', ''),
    T('toolButton_close_access_settings', 'text', ''),
    T('label_headline_client_settings', 'tooltip', T10),
    T('label_headline_client_settings', 'text', 'Client #n'),
]
