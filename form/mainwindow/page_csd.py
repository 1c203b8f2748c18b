"""Settings page 9: incoming CSD data calls.

The interface list exists twice in a two-page stack (page 0 for separate
ports, page 1 for parallel mode); only the first list's index is a setting."""
from formlib import W, T, tip_doc, INTERFACE_LIST_WIDTH
from styles import (PANEL_WHITE, HEADING_GREY_14, LABEL_13_DISABLED, COMBO_GREY_13, TOGGLE_SWITCH,
                    TOGGLE_SWITCH_LOCKED, TOOLTIP_WHITE, own)

G = 'groupBox_csd'


def switch(name, geo, checked, style):
    # checkable must come before checked, or setChecked is ignored
    return W('QPushButton', name, G, geo, checkable=True, checked=checked, flat=True,
             cursor='PointingHandCursor', focus='NoFocus', iconSize=(80, 80), style=style)


# index is the value the modem takes
PROTOCOLS = ['Auto-bauding', '2400 bps (V.22bis)', '2400 bps (V.26ter)', '4800 bps (V.32)',
             '9600 bps (V.32)', '9600 bps (V.34)', '14400 bps (V.34)', '2400 bps (V.110 or X.31)',
             '4800 bps (V.110 or X.31)', '9600 bps (V.110 or X.31)', '14400 bps (V.110 or X.31)']
INTERFACES = ['RS485', 'RS232', 'RS485+RS232']
INTERFACES_PARALLEL = ['RS485+RS232', 'RS485', 'RS232']
PHONE_GROUPS = [str(n) for n in range(1, 15)]   # index k is phone group k + 1


def interface_page(page, combo, combo_style):
    return [
        W('QWidget', page, None, style=TOOLTIP_WHITE, add_to=('stackedWidget_csd_interfaces', 'addWidget')),
        W('QComboBox', combo, page, (7, 0, INTERFACE_LIST_WIDTH, 24), cursor='WhatsThisCursor', focus='NoFocus',
          style=combo_style),
    ]


WIDGETS = [
    W('QWidget', 'page_csd', None, add_to=('stackedWidget_settings', 'addWidget')),
    W('QGroupBox', G, 'page_csd', (17, 21, 721, 668), flat=True, style=PANEL_WHITE),
    W('QComboBox', 'comboBox_phone_number_csd', G, (602, 102, 68, 24), focus='NoFocus', style=''),
    # wide enough for "14400 bps (V.110 or X.31)"
    W('QComboBox', 'comboBox_csd_protocol_type', G, (452, 172, 220, 24), focus='NoFocus', style=''),
    switch('checkBox_csd_enable', (372, 28, 34, 24), True, TOGGLE_SWITCH),
    W('QLabel', 'label_csd_protocol_type', G, (326, 174, 125, 21),
      style=own(LABEL_13_DISABLED, 'label_csd_protocol_type', 'QLabel')),
    W('QLabel', 'label_csd_interface', G, (52, 172, 95, 21),
      style=own(LABEL_13_DISABLED, 'label_csd_interface', 'QLabel')),
    W('QLabel', 'label_phone_number_csd', G, (326, 102, 141, 21), style=LABEL_13_DISABLED),
    W('QLabel', 'label_id_settings_main_2', G, (292, 24, 65, 31), style=HEADING_GREY_14, align='AlignCenter'),
    W('QFrame', 'line_256', G, (34, 254, 650, 6), frameShape='HLine', frameShadow='Sunken'),
    W('QLabel', 'label_phone_number_any', G, (52, 102, 213, 21), style=LABEL_13_DISABLED),
    switch('checkBox_phone_number_any', (262, 100, 34, 24), False, TOGGLE_SWITCH_LOCKED),
    W('QStackedWidget', 'stackedWidget_csd_interfaces', G, (152, 170, 149, 24)),
]
WIDGETS += interface_page('page_nonparallel_csd', 'comboBox_csd_interface', COMBO_GREY_13)
WIDGETS += interface_page('page_parallel_csd', 'comboBox_csd_interface_2', '')

TEXTS = [
    T(G, 'title', ''),
    T('comboBox_phone_number_csd', 'items', PHONE_GROUPS),
    T('comboBox_csd_protocol_type', 'items', PROTOCOLS),
    T('checkBox_csd_enable', 'text', ''),
    T('label_csd_protocol_type', 'tooltip', tip_doc([
        'Выбор типа протокола CSD-соединения.',
        'По умолчанию используется протокол 9600 bps (V.32).',
        'Меняйте его, только если уверены, что мобильный оператор поддерживает выбранный протокол.'])),
    T('label_csd_protocol_type', 'text', 'Protocol type:'),
    T('label_csd_interface', 'tooltip', tip_doc([
        'Выбор интерфейса модема, в который направляются данные CSD-канала.'])),
    T('label_csd_interface', 'text', 'Interface:'),
    T('label_phone_number_csd', 'tooltip', tip_doc([
        'Группа телефонных номеров, которым разрешена работа в режиме CSD.',
        'Звонок с номера, не входящего в группу, разрывает CSD-соединение.'])),
    T('label_phone_number_csd', 'text', 'Phone groups:'),
    T('label_id_settings_main_2', 'tooltip', tip_doc([
        'Включает работу по CSD.',
        'CSD является приоритетным каналом: при входящем CSD-звонке модем разрывает GPRS-соединение.',
        'После завершения CSD-звонка GPRS-соединение возобновляется автоматически.'], size=14)),
    T('label_id_settings_main_2', 'text', 'CSD'),
    T('label_phone_number_any', 'tooltip', tip_doc([
        'Включите, чтобы модем принимал CSD-соединения с любого телефонного номера.'])),
    T('label_phone_number_any', 'text', 'Any phone number'),
    T('checkBox_phone_number_any', 'text', ''),
    T('comboBox_csd_interface', 'items', INTERFACES),
    T('page_parallel_csd', 'tooltip', ''),
    T('comboBox_csd_interface_2', 'items', INTERFACES_PARALLEL),
    T('comboBox_csd_interface_2', 'tooltip', ''),
]
