"""Settings page 4: the Zelvo protocol password, the custom ID protocol and
keep-alive."""
from formlib import W, T, url, tip_short
from styles import (PANEL_WHITE, HEADING_GREY_14_TOOLTIP, LABEL_13_TOOLTIP, BOLD_SHELL_13, LINE_LIGHT_GREY,
                    TOOLTIP_DARK_10, CONTEXT_MENU_GREY, LINE_EDIT_BOLD_13, toggle_rules, own, spin_grey_13)

LEFT = 'AlignLeft|AlignVCenter'
from styles import TOGGLE
RADIO = dict(cursor='PointingHandCursor', focus='NoFocus')
from styles import HLINE

GROUP = 'groupBox_keep_alive'
ZELVO = 'groupBox_zelvo_protocol'


def disabled_label(name, extra=''):
    s = '#' + name
    return '%s{\nfont: 13pt "Arial";\ncolor: rgb(51, 51, 51);\n}\n%s:disabled{\ncolor: rgb(204, 204, 204);\n}' \
        % (s, s) + extra


def radio(name):
    # a checked button that is disabled shows the inactive picture
    s = '#' + name
    return ('%s::indicator::unchecked{\nbackground-color: transparent;\nimage: %s;\nbackground: none;\n'
            'border: none;\nbackground-repeat: none;\n}\n%s::indicator::checked{\nimage: %s;\n}\n'
            '%s::indicator::checked::disabled{\nimage: %s;\n}'
            % (s, url('radiobutton_off.png'), s, url('radiobutton_on.png'), s, url('radiobutton_inactive.png')))


def text_field(name, geo):
    return W('QLineEdit', name, GROUP, geo, style=own(LINE_EDIT_BOLD_13, name, 'QLineEdit'), frame=False,
             align=LEFT)


def toggle(name, geo):
    return W('QPushButton', name, GROUP, geo, style=toggle_rules('#' + name), **TOGGLE)


def label(name, geo, style=None):
    return W('QLabel', name, GROUP, geo, style=style or disabled_label(name))


def line(name, geo):
    return W('QFrame', name, GROUP, geo, **HLINE)


WIDGETS = [
    W('QWidget', 'page_id_settings', None, add_to=('stackedWidget_settings', 'addWidget')),

    W('QGroupBox', GROUP, 'page_id_settings', (17, 170, 721, 519), style=PANEL_WHITE, flat=True),
    label('label_enable_keep_alive', (386, 130, 215, 21), LABEL_13_TOOLTIP),
    W('QLabel', 'label_keep_alive', GROUP, (407, 72, 271, 31), style=HEADING_GREY_14_TOOLTIP,
      align='AlignCenter'),
    toggle('checkBox_enable_keep_alive', (656, 126, 34, 24)),
    text_field('lineEdit_keep_alive_text', (398, 464, 269, 21)),
    line('line_53', (387, 486, 305, 6)),
    label('label_period_send_keep_alive', (412, 232, 271, 21)),
    W('QSpinBox', 'spinBox_period_send_keep_alive_mm', GROUP, (475, 316, 51, 22),
      style=spin_grey_13('spinBox_period_send_keep_alive_mm'), frame=False, align='AlignCenter',
      max=59, value=10),
    W('QSpinBox', 'spinBox_period_send_keep_alive_ss', GROUP, (562, 316, 51, 22),
      style=spin_grey_13('spinBox_period_send_keep_alive_ss'), frame=False, align='AlignCenter',
      max=59, value=0),
    W('QLabel', 'label_separator_period_send_keep_alive', GROUP, (535, 317, 16, 16), style=BOLD_SHELL_13,
      align='AlignCenter'),
    label('label_keep_alive_text', (386, 414, 155, 21)),
    W('QLabel', 'label_id_settings_main', GROUP, (155, 24, 407, 31), style=HEADING_GREY_14_TOOLTIP,
      align='AlignCenter'),
    toggle('checkBox_enable_id_protocol', (300, 80, 34, 24)),
    label('label_enable_keep_alive_3', (28, 68, 257, 51), LABEL_13_TOOLTIP),
    W('QFrame', 'line_54', GROUP, (352, 70, 16, 427), style=LINE_LIGHT_GREY, frameShape='VLine',
      frameShadow='Plain'),
    line('line_49', (28, 152, 302, 6)),
    text_field('lineEdit_id_protocol', (39, 130, 301, 21)),
    line('line_51', (17, 180, 324, 6)),
    toggle('checkBox_wait_server_msg', (300, 200, 34, 24)),
    label('label_wait_server_msg', (28, 200, 181, 21)),
    label('label_wait_server_msg_first_id', (30, 414, 181, 21)),
    label('label_wait_server_msg_first_server_msg', (30, 464, 211, 21)),
    W('QLabel', 'label_id_send_order', GROUP, (34, 364, 271, 31),
      style=('#label_id_send_order{\ncolor: rgb(113, 112, 112);\nfont: 14pt "Arial";\n}\n'
             '#label_id_send_order:disabled{\ncolor: rgb(204, 204, 204);\n}'),
      align='AlignCenter'),
    line('line_52', (17, 348, 324, 6)),
    # the two containers make two separate exclusive pairs of radio buttons
    W('QWidget', 'widget_for_radioButtons', GROUP, (300, 236, 33, 91)),
    W('QRadioButton', 'radioButton_id_server_custom_string', 'widget_for_radioButtons', (0, 64, 31, 21),
      style=radio('radioButton_id_server_custom_string'), checked=False, **RADIO),
    W('QRadioButton', 'radioButton_id_server_any_string', 'widget_for_radioButtons', (0, 14, 31, 21),
      style=radio('radioButton_id_server_any_string'), checked=True, **RADIO),
    text_field('lineEdit_id_server_string', (38, 298, 243, 21)),
    label('label_id_server_any_string', (28, 250, 181, 21)),
    line('line_50', (28, 320, 262, 6)),
    line('line_241', (379, 180, 325, 6)),
    line('line_242', (379, 390, 325, 6)),
    W('QWidget', 'widget_for_radioButtons_2', GROUP, (302, 400, 33, 91)),
    W('QRadioButton', 'radioButton_wait_server_msg_first_id', 'widget_for_radioButtons_2', (0, 12, 31, 21),
      style=radio('radioButton_wait_server_msg_first_id'), checked=True, **RADIO),
    W('QRadioButton', 'radioButton_wait_server_msg_first_server_msg', 'widget_for_radioButtons_2',
      (0, 62, 31, 21), style=radio('radioButton_wait_server_msg_first_server_msg'), checked=False, **RADIO),

    W('QGroupBox', ZELVO, 'page_id_settings', (17, 21, 721, 139), style=PANEL_WHITE, flat=True),
    W('QLabel', 'label_id_settings_main_3', ZELVO, (210, 24, 300, 31), style=HEADING_GREY_14_TOOLTIP,
      align='AlignCenter'),
    W('QLineEdit', 'lineEdit_zelvo_protocol_password', ZELVO, (324, 76, 303, 21),
      style=('#lineEdit_zelvo_protocol_password{\nfont: 12pt "Arial";\n}\n'
             '#lineEdit_zelvo_protocol_password:disabled{\ncolor: rgb(204, 204, 204);\n}\n' + CONTEXT_MENU_GREY),
      maxlen=20, frame=False, echo='Password', align='AlignCenter'),
    W('QFrame', 'line_55', ZELVO, (314, 98, 321, 6), **HLINE),
    W('QLabel', 'label_zelvo_protocol_password', ZELVO, (84, 78, 229, 21),
      style=disabled_label('label_zelvo_protocol_password', '\n' + TOOLTIP_DARK_10)),
]

TIP_KEEP_ALIVE = tip_short([
    'Пакет keep alive отправляется по двум причинам:',
    '1. чтобы оператор не разорвал соединение из-за отсутствия данных;',
    '2. чтобы сообщить серверу, что модем исправен и по-прежнему на связи.'])

# control macros the modem expands in the custom identifier
MACROS = [
    ('$01', 'шестнадцатеричное значение 0x01'),
    ('@01', 'IMEI модема'),
    ('@02', 'номер текущего лотка SIM-карты'),
    ('@03', 'SCID — серийный номер SIM-карты'),
    ('@04', 'уровень сигнала в единицах CSQ'),
    ('@10', 'версия программного обеспечения'),
    ('@11', 'ревизия программного обеспечения'),
    ('@12', 'версия и ревизия платы'),
    ('@13', 'версия протокола инкапсуляции'),
    ('@14', 'версия резервного (заводского) программного обеспечения'),
    ('@20', 'пароль GPRS'),
    ('@21', 'логин GPRS'),
    ('@30', 'текущее время'),
    ('@31', 'текущее время в 4 байтах'),
    ('@50$0D', 'любая последовательность, оканчивающаяся на "\\r"'),
    ('@51$FF', 'любая последовательность из 0xFF и более символов'),
    ('$$', 'экранирование: отправляется "$"'),
    ('@@', 'экранирование: отправляется "@"'),
]

TEXTS = [
    T(GROUP, 'title', ''),
    T('label_enable_keep_alive', 'tooltip', TIP_KEEP_ALIVE),
    T('label_enable_keep_alive', 'text', 'Enable keep alive'),
    T('label_keep_alive', 'tooltip', TIP_KEEP_ALIVE),
    T('label_keep_alive', 'text', 'Keep alive'),
    T('checkBox_enable_keep_alive', 'text', ''),
    T('lineEdit_keep_alive_text', 'text', ''),
    T('lineEdit_keep_alive_text', 'placeholder', 'Enter keep alive text'),
    T('label_period_send_keep_alive', 'tooltip', tip_short([
        'Задайте время, через которое пакет keep alive отправляется повторно.'])),
    T('label_period_send_keep_alive', 'text', 'Period of sending keep alive, min:s:'),
    T('label_separator_period_send_keep_alive', 'text', ':'),
    T('label_keep_alive_text', 'tooltip', tip_short([
        'Задайте текст пакета keep alive.',
        'В качестве сообщения keep alive отправляется именно заданный здесь текст.'])),
    T('label_keep_alive_text', 'text', 'Keep alive text:'),
    T('label_id_settings_main', 'tooltip', tip_short([
        'Здесь можно задать собственные правила работы модема с сервером — собственный протокол связи.'])),
    T('label_id_settings_main', 'text', 'Custom protocol'),
    T('checkBox_enable_id_protocol', 'text', ''),
    T('label_enable_keep_alive_3', 'tooltip', tip_short([
        'Текст этого поля отправляется на сервер при установлении соединения.',
        'Он может содержать управляющие макросы:'] + ['%s — %s' % m for m in MACROS])),
    T('label_enable_keep_alive_3', 'text', 'Add custom identifier'),
    T('lineEdit_id_protocol', 'text', ''),
    T('lineEdit_id_protocol', 'placeholder', 'Enter ID text'),
    T('checkBox_wait_server_msg', 'text', ''),
    T('label_wait_server_msg', 'tooltip', tip_short([
        'Включите, если перед началом работы от сервера должно прийти инициализирующее сообщение.'])),
    T('label_wait_server_msg', 'text', "Wait server's message"),
    T('label_wait_server_msg_first_id', 'tooltip', tip_short([
        'При подключении к серверу сначала отправляется пользовательский идентификатор, '
        'затем модем ожидает сообщение сервера.'])),
    T('label_wait_server_msg_first_id', 'text', 'First send ID'),
    T('label_wait_server_msg_first_server_msg', 'tooltip', tip_short([
        'При подключении модем должен сначала получить сообщение от сервера и отправляет '
        'пользовательский идентификатор только после корректного сообщения.'])),
    T('label_wait_server_msg_first_server_msg', 'text', "First wait server's message"),
    T('label_id_send_order', 'tooltip', tip_short([
        'Задайте, как пользовательский идентификатор работает вместе с сообщением сервера.'])),
    T('label_id_send_order', 'text', 'ID send order:'),
    T('radioButton_id_server_custom_string', 'text', ''),
    T('radioButton_id_server_any_string', 'text', ''),
    T('lineEdit_id_server_string', 'tooltip', tip_short([
        'Продолжать, только если сервер прислал строку, совпадающую с текстом этого поля.'])),
    T('lineEdit_id_server_string', 'text', ''),
    T('lineEdit_id_server_string', 'placeholder', 'Enter your string'),
    T('label_id_server_any_string', 'tooltip', tip_short([
        'Продолжать при получении от сервера строки любого содержания.'])),
    T('label_id_server_any_string', 'text', 'Any string'),
    T('radioButton_wait_server_msg_first_id', 'text', ''),
    T('radioButton_wait_server_msg_first_server_msg', 'text', ''),
    T(ZELVO, 'title', ''),
    T('label_id_settings_main_3', 'tooltip', tip_short([
        'Здесь задаются параметры протокола Zelvo Collector.'])),
    T('label_id_settings_main_3', 'text', 'Protocol Zelvo Collector'),
    # the default password is the tool's setting, handed over by the window
    T('lineEdit_zelvo_protocol_password', 'text_setting', 'default_protocol_password'),
    T('lineEdit_zelvo_protocol_password', 'placeholder', 'Enter password'),
    T('label_zelvo_protocol_password', 'tooltip', tip_short([
        'Укажите пароль доступа модема к серверу с программой Zelvo Collector.',
        'Пароль по умолчанию: 8163.'])),
    T('label_zelvo_protocol_password', 'text', 'Password for Zelvo protocol:'),
]
