"""Settings page 2: the five connections and the modem's server side."""
from formlib import W, T, url, tip_short, INTERFACE_LIST_WIDTH
from styles import (PANEL_WHITE, HEADING_GREY_14_TOOLTIP, LABEL_13_DISABLED_TOOLTIP, FLAT_IMAGE_BUTTON,
                    TOOLTIP_WHITE, COMBO_GREY_13, LINE_EDIT_GREY_13, TOOLTIP_DARK_10, spin_grey_13)

LEFT = 'AlignLeft|AlignVCenter'
BUTTON = dict(cursor='PointingHandCursor', focus='NoFocus')
EDIT_BUTTON = dict(style=FLAT_IMAGE_BUTTON, icon='edit_operator_on.png', iconSize=(50, 50), **BUTTON)

BLOCK_FRAME = ('QGroupBox{\nborder: 2px solid;\nborder-color: rgb(215, 215, 215);\nborder-radius: 3px;\n'
               'margin-top: 1ex;\n}')
# a mode button is only a caption whose colour tells its state
MODE_BUTTON = ('QPushButton{\nbackground: none;\nborder: none;\nbackground-repeat: none;\n'
               'color: rgb(225, 225, 225);\nfont: 19pt "Arial";\n}\n'
               'QPushButton:hover{\ncolor: rgb(0, 112, 202);\n}\n'
               'QPushButton:disabled{\ncolor: rgb(225, 225, 225);\n}\n'
               'QPushButton:checked:enabled{\ncolor: rgb(74, 73, 73);\n}\n' + TOOLTIP_DARK_10)
# the English pictures; the window swaps them for the interface language
CONNECTION_SWITCH = ('QPushButton{\nbackground-color: transparent;\nborder-image: %s;\nbackground: none;\n'
                     'border: none;\nbackground-repeat: none;\n}\nQPushButton:checked{\nborder-image: %s;\n}'
                     % (url('off_connection.png'), url('on_connection.png')))
CONNECTION_NUMBER = ('QLabel{\ncolor: rgb(125, 127, 127);\nfont: 16pt "Arial";\n}\n'
                     'QLabel:disabled{\ncolor: rgb(225, 225, 225);\n}\n' + TOOLTIP_DARK_10)

SERVER = 'groupBox_server_settings'
CONNECTIONS = 'groupBox_connections'


def label(name, geo, **props):
    return W('QLabel', name, SERVER, geo, style=LABEL_13_DISABLED_TOOLTIP, **props)


def interface_page(page, combo):
    return [
        W('QWidget', page, None, style=TOOLTIP_WHITE, add_to=('stackedWidget_interfaces_server', 'addWidget')),
        W('QComboBox', combo, page, (7, 0, INTERFACE_LIST_WIDTH, 24), style=COMBO_GREY_13, cursor='WhatsThisCursor',
          focus='NoFocus'),
    ]


def block(n):
    box = 'groupBox_work_mode_connection_%d' % n
    mode = dict(style=MODE_BUTTON, checkable=True, checked=True, **BUTTON)
    return [
        W('QGroupBox', box, CONNECTIONS, (27 + 134 * (n - 1), 109, 131, 248), style=BLOCK_FRAME, flat=True),
        # client-mode places; server mode moves the client and settings buttons
        W('QToolButton', 'pushButton_settings_client_%d' % n, box, (96, 35, 24, 23), **EDIT_BUTTON),
        W('QFrame', 'line_%d' % (265 + n), box, (9, 82, 112, 6), frameShape='HLine', frameShadow='Sunken'),
        W('QPushButton', 'pushButton_enable_server_%d' % n, box, (21, 108, 86, 33), **mode),
        W('QPushButton', 'pushButton_enable_client_%d' % n, box, (8, 28, 86, 33), **mode),
        W('QPushButton', 'checkBox_connections_connection_%d' % n, box, (14, 185, 104, 49),
          style=CONNECTION_SWITCH, checkable=True, checked=True, flat=True, **BUTTON),
    ]


def number(n):
    return W('QLabel', 'label_connections_connection_%d' % n, CONNECTIONS, (81 + 134 * (n - 1), 72, 23, 31),
             style=CONNECTION_NUMBER, align='AlignCenter')


WIDGETS = [
    W('QWidget', 'page_server_settings', None, add_to=('stackedWidget_settings', 'addWidget')),
    W('QGroupBox', SERVER, 'page_server_settings', (17, 418, 721, 271), style=PANEL_WHITE, flat=True),
    label('label_server_port', (45, 81, 53, 21)),
    label('label_phone_group_server', (45, 135, 215, 21)),
    W('QSpinBox', 'spinBox_server_port', SERVER, (265, 81, 71, 22), style=spin_grey_13('spinBox_server_port'),
      frame=False, align='AlignCenter', max=65535, value=5000),
    # styled in code with the other lists
    W('QComboBox', 'comboBox_phone_group_server', SERVER, (265, 133, 69, 24), focus='NoFocus'),
    label('label_server_interface_all', (400, 81, 95, 21)),
    label('label_server_clients_enabled', (63, 218, 271, 21), align='AlignRight|AlignVCenter'),
    W('QStackedWidget', 'stackedWidget_interfaces_server', SERVER, (538, 81, 149, 24)),
] + interface_page('page_nonparallel_7', 'comboBox_server_interface_all') \
  + interface_page('page_parallel_7', 'comboBox_server_interface_all_2') + [
    W('QToolButton', 'pushButton_access_settigns', SERVER, (651, 134, 24, 23), **EDIT_BUTTON),
    W('QLineEdit', 'lineEdit_server_clients_enabled', SERVER, (400, 216, 54, 24), style=LINE_EDIT_GREY_13,
      readonly=True, maxlen=5, frame=False, align='AlignCenter', focus='NoFocus'),
    label('label_server_access_settings', (400, 135, 165, 21)),
    W('QLabel', 'label_server_header', SERVER, (221, 24, 271, 31), style=HEADING_GREY_14_TOOLTIP,
      align='AlignCenter'),
    W('QFrame', 'line_271', SERVER, (54, 190, 615, 6), frameShape='HLine', frameShadow='Sunken'),

    W('QGroupBox', CONNECTIONS, 'page_server_settings', (17, 21, 721, 382), style=PANEL_WHITE, flat=True),
] + block(1) + [
    W('QLabel', 'label_connections', CONNECTIONS, (221, 24, 271, 31), style=HEADING_GREY_14_TOOLTIP,
      align='AlignCenter'),
    number(1), number(2),
] + block(2) + [number(3)] + block(3) + [number(4)] + block(4) + [number(5)] + block(5)


def block_texts(n):
    return [
        T('groupBox_work_mode_connection_%d' % n, 'title', ''),
        T('pushButton_settings_client_%d' % n, 'text', '...'),
        T('pushButton_enable_server_%d' % n, 'tooltip', ''),
        T('pushButton_enable_server_%d' % n, 'text', 'Server'),
        T('pushButton_enable_client_%d' % n, 'tooltip', ''),
        T('pushButton_enable_client_%d' % n, 'text', 'Client'),
        T('checkBox_connections_connection_%d' % n, 'text', ''),
    ]


def number_texts(n):
    return [
        T('label_connections_connection_%d' % n, 'tooltip', tip_short(['Соединение № %d' % n])),
        T('label_connections_connection_%d' % n, 'text', str(n)),
    ]


BOLD = '<span style=" font-weight:600;">%s</span>'

TEXTS = [
    T(SERVER, 'title', ''),
    T('label_server_port', 'tooltip', tip_short(['Укажите номер порта, с которым работает соединение.'])),
    T('label_server_port', 'text', 'Port:'),
    T('label_phone_group_server', 'tooltip', tip_short([
        'Отправлять SMS при смене IP-адреса SIM-карты.',
        'Это может понадобиться при использовании резервной SIM-карты, когда нужно знать, '
        'что модем начал работать с ней.'])),
    T('label_phone_group_server', 'text', 'Phone group:'),
    # position k is phone group k (0: no SMS on an IP change), the value of at$srv_ipsms
    T('comboBox_phone_group_server', 'items', ['Off'] + [str(k) for k in range(1, 15)]),
    T('label_server_interface_all', 'tooltip', tip_short([
        'Выберите интерфейс, с которым работает серверное соединение.',
        'Данные с последовательных интерфейсов передаются на удалённый сервер и обратно.',
        'По умолчанию оба интерфейса работают одновременно. Чтобы работать только с одним из них, '
        'отключите настройку %s на странице %s.' % (BOLD % 'Параллельный режим', BOLD % 'Интерфейсы')])),
    T('label_server_interface_all', 'text', 'Interface:'),
    T('label_server_clients_enabled', 'tooltip', tip_short([
        'В этом поле показано, сколько клиентов может одновременно работать с серверным соединением.',
        'Чтобы увеличить их число, активируйте дополнительные серверные соединения в разделе %s.'
        % (BOLD % 'Соединения')])),
    T('label_server_clients_enabled', 'text', 'Number of incoming clients:'),
    # the position is the value of at$srv_intf0
    T('comboBox_server_interface_all', 'items', ['RS485', 'RS232', 'RS485+RS232']),
    T('page_parallel_7', 'tooltip', ''),
    # shown in parallel mode only; its choice is never sent or stored
    T('comboBox_server_interface_all_2', 'items', ['RS485+RS232', 'RS485', 'RS232']),
    T('comboBox_server_interface_all_2', 'tooltip', ''),
    T('pushButton_access_settigns', 'text', '...'),
    T('lineEdit_server_clients_enabled', 'text', '0'),
    T('label_server_access_settings', 'tooltip', tip_short([
        'Задайте параметры доступа к серверному соединению:',
        'без проверки — принимаются подключения с любого IP-адреса;',
        'проверка по IP — принимаются только подключения с заданных IP-адресов;',
        'проверка по паролю — принимаются только подключения, приславшие верный пароль.'])),
    T('label_server_access_settings', 'text', 'Access settings:'),
    T('label_server_header', 'tooltip', tip_short(['Настройки серверного соединения.'])),
    T('label_server_header', 'text', 'Server'),

    T(CONNECTIONS, 'title', ''),
] + block_texts(1) + [
    T('label_connections', 'tooltip', tip_short([
        'Доступно пять каналов соединения, и все они могут работать одновременно.',
        'Каждый канал можно перевести в режим сервера, в режим клиента или отключить.',
        'В режиме клиента соединение подключается к удалённому серверу по его IP-адресу или доменному '
        'имени, в режиме сервера — ожидает входящих подключений.',
        'Ненужные соединения лучше отключить, чтобы сэкономить трафик.',
        'Клиентские и серверные соединения настраиваются в разделах ниже.'])),
    T('label_connections', 'text', 'Connections'),
] + number_texts(1) + number_texts(2) + block_texts(2) + number_texts(3) + block_texts(3) \
  + number_texts(4) + block_texts(4) + number_texts(5) + block_texts(5)

FAMILIES = {
    'pushButton_enable_server': ('QPushButton', ['pushButton_enable_server_%d' % n for n in range(1, 6)]),
    'pushButton_enable_client': ('QPushButton', ['pushButton_enable_client_%d' % n for n in range(1, 6)]),
    'pushButton_settings_client': ('QToolButton', ['pushButton_settings_client_%d' % n for n in range(1, 6)]),
    'checkBox_connections_connection': ('QPushButton',
                                        ['checkBox_connections_connection_%d' % n for n in range(1, 6)]),
    'groupBox_work_mode_connection': ('QGroupBox', ['groupBox_work_mode_connection_%d' % n for n in range(1, 6)]),
    'label_connections_connection': ('QLabel', ['label_connections_connection_%d' % n for n in range(1, 6)]),
}
