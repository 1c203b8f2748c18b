"""Settings page 10: incoming SMS (password) and outgoing SMS (header,
resending, added fields, sent-message counter)."""
from formlib import W, T, tip_doc
from styles import (PANEL_WHITE, HEADING_GREY_14_TOOLTIP, LABEL_13_DISABLED_TOOLTIP, LABEL_13_TOOLTIP,
                    TOGGLE_SWITCH, LINE_EDIT_GREY_13, BLUE_BUTTON_11, LINE_EDIT_BOLD_13, COMBO_GREY_13,
                    toggle_rules, own, spin_grey_13)

G = 'groupBox_sms'
RIGHT = 'AlignRight|AlignVCenter'


def switch(name, geo, checked, style):
    # checkable must come before checked, or setChecked is ignored
    return W('QPushButton', name, G, geo, checkable=True, checked=checked, flat=True,
             cursor='PointingHandCursor', focus='NoFocus', iconSize=(80, 80), style=style)


def line(name, geo):
    return W('QFrame', name, G, geo, frameShape='HLine', frameShadow='Sunken')


def caption(name, geo, **props):
    """Right-aligned caption that greys out, with its own selector."""
    return W('QLabel', name, G, geo, align=RIGHT, style=own(LABEL_13_DISABLED_TOOLTIP, name, 'QLabel'), **props)


def password_style(name):
    # like the header field, but a plain 12pt font: the dots of the echo look lighter
    bold = 'font: 75 13pt "Arial";'
    assert bold in LINE_EDIT_BOLD_13
    return own(LINE_EDIT_BOLD_13.replace(bold, 'font: 12pt "Arial";', 1), name, 'QLineEdit')


def timeout_style(name):
    # disabled, the field keeps its grey background and only its text greys
    style = spin_grey_13(name)
    disabled = '#%s:disabled{\nbackground-color: rgb(245, 245, 245);\ncolor: rgb(204, 204, 204);\n}' % name
    assert disabled in style
    return style.replace(disabled, '#%s:disabled{\ncolor: rgb(204, 204, 204);\n}' % name)


WIDGETS = [
    W('QWidget', 'page_sms', None, add_to=('stackedWidget_settings', 'addWidget')),
    W('QGroupBox', G, 'page_sms', (17, 21, 721, 668), flat=True, style=PANEL_WHITE),
    W('QLabel', 'label_add_sms_counter', G, (410, 406, 189, 21), style=LABEL_13_TOOLTIP),
    W('QLabel', 'label_sms', G, (221, 24, 271, 31), style=HEADING_GREY_14_TOOLTIP, align='AlignCenter'),
    switch('checkBox_sms_add_time', (600, 338, 34, 24), True, toggle_rules('#checkBox_sms_add_time')),
    W('QLabel', 'label_sms_add_time', G, (410, 338, 161, 21), style=LABEL_13_TOOLTIP),
    switch('checkBox_add_sms_counter', (600, 404, 34, 24), True, toggle_rules('#checkBox_add_sms_counter')),
    caption('label_sms_text', (52, 274, 223, 21)),
    W('QLineEdit', 'lineEdit_sms_text', G, (309, 268, 241, 21), maxlen=30, frame=False, align='AlignCenter',
      style=own(LINE_EDIT_BOLD_13, 'lineEdit_sms_text', 'QLineEdit')),
    line('line_116', (295, 290, 273, 6)),
    caption('label_sms_resending_timeout', (10, 338, 265, 21)),
    W('QSpinBox', 'lineEdit_sms_resending_timeout', G, (294, 336, 75, 26), frame=False, min=0, max=255,
      value=100, style=timeout_style('lineEdit_sms_resending_timeout')),
    W('QComboBox', 'comboBox_sms_resending_attempts', G, (294, 404, 75, 24), enabled=False, focus='NoFocus',
      style=own(COMBO_GREY_13, 'comboBox_sms_resending_attempts', 'QComboBox')),
    caption('label_sms_resending_attempts', (18, 406, 257, 21), enabled=False),
    caption('label_sms_counter_value', (52, 574, 221, 21)),
    caption('label_sms_password', (50, 127, 227, 21)),
    W('QLineEdit', 'lineEdit_sms_password', G, (309, 122, 247, 21), maxlen=6, echo='Password', frame=False,
      align='AlignCenter', style=password_style('lineEdit_sms_password')),
    line('line_117', (295, 144, 273, 6)),
    switch('checkBox_add_extention_for_gpio', (600, 484, 34, 24), True, TOGGLE_SWITCH),
    W('QLabel', 'label_add_extention_for_gpio', G, (410, 472, 185, 49), style=LABEL_13_TOOLTIP),
    switch('checkBox_sms_password_change', (422, 74, 34, 24), False, TOGGLE_SWITCH),
    W('QLabel', 'label_sms_password_change', G, (250, 77, 155, 23), align=RIGHT, style=LABEL_13_TOOLTIP),
    line('line_258', (45, 179, 651, 6)),
    W('QLabel', 'label_sms_2', G, (221, 206, 271, 31), style=HEADING_GREY_14_TOOLTIP, align='AlignCenter'),
    W('QLineEdit', 'lineEdit_sms_counter_value', G, (294, 572, 57, 24), readonly=True, maxlen=5, frame=False,
      focus='NoFocus', style=LINE_EDIT_GREY_13),
    W('QToolButton', 'pushButton_reset_sms_counter_value', G, (411, 568, 151, 33), cursor='PointingHandCursor',
      style=BLUE_BUTTON_11),
]

TEXTS = [
    T(G, 'title', ''),
    T('label_add_sms_counter', 'tooltip', tip_doc([
        'Добавляет в начало каждого сообщения общее количество отправленных SMS.',
        'По нему можно обнаружить недошедшие сообщения и узнать порядок их отправки.'])),
    T('label_add_sms_counter', 'text', 'Add SMS counter'),
    T('label_sms', 'tooltip', tip_doc(['Настройки обработки входящих SMS-сообщений.'], size=14)),
    T('label_sms', 'text', 'Incoming SMS'),
    T('checkBox_sms_add_time', 'text', ''),
    T('label_sms_add_time', 'tooltip', tip_doc([
        'Добавляет в начало сообщения метку времени.',
        'Указывается время первой отправки: по нему видно, когда произошло событие, '
        'вызвавшее отправку, ведь SMS может прийти с задержкой.'])),
    T('label_sms_add_time', 'text', 'Add time'),
    T('checkBox_add_sms_counter', 'text', ''),
    T('label_sms_text', 'tooltip', tip_doc([
        'Добавляет текст заголовка в начало каждого SMS-сообщения от модема.',
        'Например, адрес объекта (улица и номер дома).'])),
    T('label_sms_text', 'text', 'SMS header:'),
    T('lineEdit_sms_text', 'text', 'KVL'),
    T('lineEdit_sms_text', 'placeholder', 'Enter SMS header'),
    T('label_sms_resending_timeout', 'tooltip', tip_doc([
        'Повторная отправка сообщения, если модем не получил отчёт о доставке.',
        'Значение 0 отключает повторную отправку.'])),
    T('label_sms_resending_timeout', 'text', 'SMS resending timeout, min:'),
    T('comboBox_sms_resending_attempts', 'items', ['0', '1']),
    T('label_sms_resending_attempts', 'tooltip', tip_doc([
        'Указывает модему, сколько раз пытаться отправить сообщение.'])),
    T('label_sms_resending_attempts', 'text', 'SMS resending attempts:'),
    T('label_sms_counter_value', 'tooltip', tip_doc(['Общее количество SMS, отправленных модемом.'])),
    T('label_sms_counter_value', 'text', 'SMS counter value:'),
    T('label_sms_password', 'tooltip', tip_doc([
        'Задаёт пароль для обработки входящих SMS.',
        'Пока пароль не изменён, модем использует свой пароль SMS по умолчанию.'])),
    T('label_sms_password', 'text', 'SMS password:'),
    T('lineEdit_sms_password', 'text', ''),
    T('lineEdit_sms_password', 'placeholder', 'Enter SMS password'),
    T('checkBox_add_extention_for_gpio', 'text', ''),
    T('label_add_extention_for_gpio', 'tooltip', tip_doc([
        'Добавляет в конец сообщения метку фронта импульса, по которому отправлено SMS:',
        '«A» — передний фронт,',
        '«P» — задний фронт.'])),
    T('label_add_extention_for_gpio', 'text', 'Add extension\nfor GPIO event'),
    T('checkBox_sms_password_change', 'text', ''),
    T('label_sms_password_change', 'tooltip', tip_doc([
        'Включает смену пароля входящих SMS-сообщений.',
        'Если смена выключена, используется пароль SMS модема по умолчанию.'])),
    T('label_sms_password_change', 'text', 'Change password'),
    T('label_sms_2', 'tooltip', tip_doc(['Настройки SMS-сообщений, которые отправляет модем.'], size=14)),
    T('label_sms_2', 'text', 'Outgoing SMS'),
    T('lineEdit_sms_counter_value', 'text', '0'),
    T('pushButton_reset_sms_counter_value', 'text', 'RESET COUNTER'),
]
