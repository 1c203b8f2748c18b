"""Settings page 3: monitored hosts, connection intervals and the SMS on a
lost connection."""
from formlib import W, T, url, tip_short
from styles import (PANEL_WHITE, HEADING_GREY_14_TOOLTIP, LABEL_13_TOOLTIP, TOOLTIP_DARK_10,
                    CONTEXT_MENU_GREY, LINE_EDIT_BOLD_13, toggle_rules, own, spin_grey_13)

LEFT = 'AlignLeft|AlignVCenter'
from styles import TOGGLE
INTERVAL = dict(frame=False, max=255, value=30)

MONITOR = 'groupBox_monitor_tcp_ip_connections'
INTERVALS = 'groupBox_connection_settings'
SMS = 'groupBox_sms_disconnection'


def toggle(name, parent, geo):
    return W('QPushButton', name, parent, geo, style=toggle_rules('#' + name), **TOGGLE)


def host_field(name, geo):
    return W('QLineEdit', name, MONITOR, geo, style=own(LINE_EDIT_BOLD_13, name, 'QLineEdit'),
             maxlen=100, frame=False, align='AlignCenter')


def interval_spin(name):
    # disabled, the field stays grey and only its text greys out
    s = '#' + name
    return ('%s{\nbackground-color: rgb(226, 226, 226);\nfont: 75 13pt "Arial";\n}\n'
            '%s:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
            '%s:up-arrow{\nimage: %s;\n}\n%s:down-arrow{\nimage: %s;\n}\n'
            '%s:up-button{\nborder: none;\n}\n%s:down-button{\nborder: none;\n}\n'
            % (s, s, s, url('arrow_up_for_combobox.png'), s, url('arrow_down_for_combobox.png'), s, s)
            + CONTEXT_MENU_GREY)


def sms_label(name):
    s = '#' + name
    return ('%s{\ncolor: rgb(51, 51, 51);\nfont: 13pt "Arial";\n}\n%s:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
            % (s, s) + TOOLTIP_DARK_10)


WIDGETS = [
    W('QWidget', 'page_connect_control', None, add_to=('stackedWidget_settings', 'addWidget')),

    W('QGroupBox', MONITOR, 'page_connect_control', (17, 21, 355, 341), style=PANEL_WHITE, flat=True),
    W('QLabel', 'label_ping_ipp1', MONITOR, (109, 73, 81, 21), style=LABEL_13_TOOLTIP),
    W('QLabel', 'label_server_identifier_2', MONITOR, (18, 18, 327, 31), style=HEADING_GREY_14_TOOLTIP,
      align='AlignCenter'),
    toggle('checkBox_ping_ipp1', MONITOR, (206, 71, 34, 24)),
    host_field('lineEdit_ping_ip1', (87, 126, 171, 21)),
    W('QFrame', 'line_47', MONITOR, (77, 151, 200, 6), frameShape='HLine', frameShadow='Sunken'),
    W('QFrame', 'line_48', MONITOR, (73, 303, 200, 6), frameShape='HLine', frameShadow='Sunken'),
    toggle('checkBox_ping_ipp2', MONITOR, (206, 223, 34, 24)),
    host_field('lineEdit_ping_ip2', (87, 278, 171, 21)),
    W('QLabel', 'label_ping_ipp2', MONITOR, (109, 225, 81, 21), style=LABEL_13_TOOLTIP),

    W('QGroupBox', INTERVALS, 'page_connect_control', (382, 21, 355, 341), style=PANEL_WHITE, flat=True),
    W('QSpinBox', 'spinBox_connect_attempt_interval', INTERVALS, (152, 103, 61, 22),
      style=interval_spin('spinBox_connect_attempt_interval'), align='AlignCenter', **INTERVAL),
    W('QLabel', 'label_connect_attempt_interval', INTERVALS, (43, 36, 271, 41), style=LABEL_13_TOOLTIP,
      align='AlignCenter'),
    # shown only while the attempt interval has the focus (the window's event filter)
    W('QLabel', 'label_connect_attempt_interval_warning_1', INTERVALS, (114, 135, 124, 17),
      style='color: rgb(255, 40, 43);\nfont: 100 10pt "Arial";', align='AlignCenter'),
    W('QLabel', 'label_connect_attempt_interval_warning_2', INTERVALS, (28, 154, 303, 40),
      style='color: rgb(51, 51, 51);\nfont: 10pt "Arial";', align='AlignCenter'),
    W('QSpinBox', 'spinBox_connect_check_interval', INTERVALS, (152, 285, 61, 22),
      style=interval_spin('spinBox_connect_check_interval'), align='AlignCenter', **INTERVAL),
    W('QLabel', 'label_connect_check_interval', INTERVALS, (19, 219, 315, 41), style=LABEL_13_TOOLTIP,
      align='AlignCenter'),

    W('QGroupBox', SMS, 'page_connect_control', (17, 370, 721, 319), style=PANEL_WHITE, flat=True),
    W('QSpinBox', 'spinBox_disconnect_interval_send_sms', SMS, (646, 130, 51, 22),
      style=spin_grey_13('spinBox_disconnect_interval_send_sms'), align=LEFT, **INTERVAL),
    W('QLabel', 'label_disconnect_interval_send_sms', SMS, (28, 130, 537, 21),
      style=sms_label('label_disconnect_interval_send_sms'), align=LEFT),
    W('QLabel', 'label_disconnect_interval_send_sms_2', SMS, (132, 24, 379, 31), style=HEADING_GREY_14_TOOLTIP,
      align='AlignCenter'),
    toggle('checkBox_disconnect_interval_send_sms', SMS, (518, 29, 34, 24)),
    W('QLabel', 'label_phone_disconnect_interval_send_sms', SMS, (30, 228, 181, 21),
      style=sms_label('label_phone_disconnect_interval_send_sms'), align=LEFT),
    # styled in code with the other lists
    W('QComboBox', 'comboBox_phone_disconnect_interval_send_sms', SMS, (646, 228, 51, 24), focus='NoFocus'),
]


def host_tip(port, ip, host):
    return tip_short(['Введите адрес сервера для проверки связи в виде хост:порт.',
                      'Например: %s:%d или %s:%d' % (ip, port, host, port)])


TEXTS = [
    T(MONITOR, 'title', ''),
    # example addresses come from the ranges reserved for documentation
    T('label_ping_ipp1', 'tooltip', host_tip(80, '192.0.2.10', 'example.com')),
    T('label_ping_ipp1', 'text', 'Host:port'),
    T('label_server_identifier_2', 'tooltip', tip_short([
        'Во время работы модем может проверять доступность внешних серверов.',
        'Если ни один из двух серверов не отвечает, модем переходит на резервную SIM-карту.',
        'По умолчанию для проверки используются общедоступный веб-сервер с портом 80 '
        'и общедоступный DNS-сервер с портом 53.'])),
    T('label_server_identifier_2', 'text', 'Monitoring TCP/IP connections:'),
    T('checkBox_ping_ipp1', 'text', ''),
    # the default hosts are the tool's settings, handed over by the window
    T('lineEdit_ping_ip1', 'text_setting', 'default_ping_host1'),
    T('lineEdit_ping_ip1', 'placeholder', 'Enter address'),
    T('checkBox_ping_ipp2', 'text', ''),
    T('lineEdit_ping_ip2', 'text_setting', 'default_ping_host2'),
    T('lineEdit_ping_ip2', 'placeholder', 'Enter address'),
    T('label_ping_ipp2', 'tooltip', host_tip(53, '192.0.2.53', 'example.net')),
    T('label_ping_ipp2', 'text', 'Host:port'),
    T(INTERVALS, 'title', ''),
    T('label_connect_attempt_interval', 'tooltip', tip_short([
        'Интервал перед повторной попыткой соединения.',
        'Если нет соединения хотя бы с одним сервером, модем снова пытается установить соединение '
        'по истечении заданного здесь времени.',
        'Меньшее значение может изменить округление трафика оператором, большее — увеличивает время '
        'восстановления работы модема после обрыва соединения.'])),
    T('label_connect_attempt_interval', 'text', 'Connection attempt interval, min'),
    T('label_connect_attempt_interval_warning_1', 'text', 'Warning!'),
    T('label_connect_attempt_interval_warning_2', 'text',
      'These settings are not recommended to change.\nRecommended time range: 30 to 100 minutes.'),
    T('label_connect_check_interval', 'tooltip', tip_short([
        'Проверка соединения.',
        'Для бесперебойной работы модем периодически проверяет, работает ли его сетевое соединение; '
        'здесь задаётся период этой проверки.',
        'Меньшее значение может увеличить трафик, большее — снижает отказоустойчивость связи.'])),
    T('label_connect_check_interval', 'text', 'Connection cheking interval, min'),
    T(SMS, 'title', ''),
    T('label_disconnect_interval_send_sms', 'tooltip', tip_short([
        'Время, по истечении которого отправляется уведомление о потере соединения.'])),
    T('label_disconnect_interval_send_sms', 'text', 'Disconnection interval for sending SMS, min'),
    T('label_disconnect_interval_send_sms_2', 'tooltip', tip_short([
        'Настройки SMS-уведомлений о сбоях соединения.'])),
    T('label_disconnect_interval_send_sms_2', 'text', 'Send SMS in case of disconnection'),
    T('checkBox_disconnect_interval_send_sms', 'text', ''),
    T('label_phone_disconnect_interval_send_sms', 'tooltip', tip_short([
        'Группа телефонных номеров, на которые отправляется уведомление о потере соединения.'])),
    T('label_phone_disconnect_interval_send_sms', 'text', 'Phone group'),
    # position k is phone group k + 1 (first field of at$err_sms while the switch is on)
    T('comboBox_phone_disconnect_interval_send_sms', 'items', [str(k) for k in range(1, 15)]),
]
