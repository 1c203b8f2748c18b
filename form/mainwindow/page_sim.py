"""Settings page 0: the two SIM trays and the SIM work mode."""
from formlib import W, T, url, tip_short
from styles import (PANEL_WHITE, HEADING_GREY_14, HEADING_GREY_14_TOOLTIP, LABEL_13_DISABLED_TOOLTIP,
                    LABEL_13_TOOLTIP, TOOLTIP_DARK_10, FLAT_IMAGE_BUTTON, COMBO_GREY_13, COMBO_PLAIN_9_5,
                    TEXT_LIGHT_GREY, CONTEXT_MENU_GREY, toggle_rules, own)

LEFT = 'AlignLeft|AlignVCenter'
HINT = dict(cursor='WhatsThisCursor')   # hint mode switches it between what's-this and arrow
from styles import TOGGLE


def pin_field(name):
    s = '#' + name
    return ('%s{\nfont: 12pt "Arial";\n}\n%s:disabled{\ncolor: rgb(204, 204, 204);\n}\n' % (s, s)
            + CONTEXT_MENU_GREY)


def radio(name):
    s = '#' + name
    return ('%s::indicator::unchecked{\nbackground-color: transparent;\nimage: %s;\nbackground: none;\n'
            'border: none;\nbackground-repeat: none;\n}\n%s::indicator::checked{\nimage: %s;\n}'
            % (s, url('radiobutton_off.png'), s, url('radiobutton_on.png')))


def spin(name):
    s = '#' + name
    return ('%s{\nbackground-color: rgb(226, 226, 226);\nfont: 75 13pt "Arial";\n}\n'
            '%s:up-arrow{\nimage: %s;\n}\n%s:down-arrow{\nimage: %s;\n}\n'
            '%s:up-button{\nborder: none;\n}\n%s:down-button{\nborder: none;\n}\n'
            % (s, s, url('arrow_up_for_combobox.png'), s, url('arrow_down_for_combobox.png'), s, s)
            + CONTEXT_MENU_GREY)


def sim_block(n, x):
    """One SIM tray; the second differs in a few widths and in its line names."""
    box = 'groupBox_sim%d_settings' % n
    operator_w, not_change_w, pin_w = (269, 161, 303) if n == 1 else (279, 141, 307)
    line_pin, line_operator = ('line_11', 'line_14') if n == 1 else ('line_13', 'line_15')
    combo = 'comboBox_operator_sim%d' % n
    roaming = 'pushButton_roaming_sim%d' % n
    not_change = 'pushButton_not_change_pin%d' % n
    pin = 'lineEdit_pin_sim%d' % n
    return [
        W('QGroupBox', box, 'page_sim', (x, 21, 355, 357), style=PANEL_WHITE, flat=True),
        W('QLabel', 'label_sim%d_settings' % n, box, (120, 18, 101, 31), style=HEADING_GREY_14_TOOLTIP,
          align='AlignCenter', **HINT),
        W('QLabel', 'label_operator_sim%d' % n, box, (20, 66, operator_w, 21), style=LABEL_13_TOOLTIP,
          align=LEFT, **HINT),
        W('QComboBox', combo, box, (27, 101, 301, 22), style=own(COMBO_PLAIN_9_5, combo, 'QComboBox'),
          focus='NoFocus', maxVisible=15, iconSize=(10, 10)),
        W('QLabel', 'label_roaming_sim%d' % n, box, (20, 150, 81, 21), style=LABEL_13_TOOLTIP,
          align=LEFT, **HINT),
        W('QPushButton', roaming, box, (299, 150, 34, 24), style=toggle_rules('#' + roaming), **TOGGLE),
        W('QLabel', 'label_pin_sim%d' % n, box, (20, 266, 81, 21), style=LABEL_13_DISABLED_TOOLTIP,
          align=LEFT, **HINT),
        W('QFrame', line_pin, box, (20, 322, 316, 6), frameShape='HLine', frameShadow='Sunken'),
        W('QLineEdit', pin, box, (26, 301, pin_w, 20), style=pin_field(pin), maxlen=8, frame=False,
          echo='Password', align='AlignCenter'),
        W('QLabel', 'label_not_change_pin%d' % n, box, (20, 210, not_change_w, 21), style=LABEL_13_TOOLTIP,
          align=LEFT, **HINT),
        W('QPushButton', not_change, box, (299, 210, 34, 24), style=toggle_rules('#' + not_change), **TOGGLE),
        W('QFrame', line_operator, box, (20, 122, 316, 4), frameShape='HLine', frameShadow='Sunken'),
        W('QToolButton', 'pushButton_edit_operator%d' % n, box, (309, 68, 24, 23), style=FLAT_IMAGE_BUTTON,
          icon='edit_operator_on.png', iconSize=(50, 50), cursor='PointingHandCursor', focus='NoFocus'),
    ]


WORK = 'groupBox_sim_work_mode'
WIDGETS = [W('QWidget', 'page_sim', None, add_to=('stackedWidget_settings', 'addWidget'))]
WIDGETS += sim_block(1, 17)
WIDGETS += sim_block(2, 382)
WIDGETS += [
    W('QGroupBox', WORK, 'page_sim', (17, 390, 721, 299), style=PANEL_WHITE, flat=True),
    W('QRadioButton', 'radioButton_main_sim1', WORK, (290, 154, 31, 21), style=radio('radioButton_main_sim1'),
      checked=True, cursor='PointingHandCursor', focus='NoFocus'),
    W('QRadioButton', 'radioButton_main_sim2', WORK, (290, 231, 31, 21), style=radio('radioButton_main_sim2'),
      checked=False, cursor='PointingHandCursor', focus='NoFocus'),
    W('QLabel', 'label_main_sim_return_interval', WORK, (380, 132, 271, 63), style=LABEL_13_TOOLTIP, **HINT),
    W('QLabel', 'label_sim_change_interval', WORK, (380, 56, 263, 57), style=LABEL_13_TOOLTIP, **HINT),
    W('QSpinBox', 'spinBox_main_sim_return_interval', WORK, (650, 154, 51, 22),
      style=spin('spinBox_main_sim_return_interval'), frame=False, align='AlignCenter', max=255, value=0),
    W('QSpinBox', 'spinBox_sim_change_interval', WORK, (650, 74, 51, 22),
      style=spin('spinBox_sim_change_interval'), frame=False, align='AlignCenter', max=255, value=10),
    W('QLabel', 'label_change_sim_on_gpio', WORK, (380, 244, 233, 21), style=LABEL_13_TOOLTIP, **HINT),
    W('QComboBox', 'comboBox_change_sim_on_gpio', WORK, (625, 241, 76, 24), style=COMBO_GREY_13,
      focus='NoFocus'),
    W('QLabel', 'label_main_sim', WORK, (86, 70, 179, 21),
      style='QLabel{\nfont: 13.5pt "Arial";\ncolor: rgb(80, 82, 82);\n}\n' + TOOLTIP_DARK_10,
      align='AlignCenter', **HINT),
    W('QLabel', 'label_main_sim1', WORK, (20, 154, 61, 21), style=LABEL_13_TOOLTIP, align=LEFT, **HINT),
    W('QLabel', 'label_main_sim2', WORK, (20, 234, 61, 21), style=LABEL_13_TOOLTIP, align=LEFT, **HINT),
    W('QLabel', 'label_sim1_settings_2', WORK, (250, 22, 209, 31), style=HEADING_GREY_14,
      align='AlignCenter', **HINT),
    W('QFrame', 'line_12', WORK, (349, 78, 16, 191), style=TEXT_LIGHT_GREY, frameShape='VLine',
      frameShadow='Plain'),
]

TIP_OPERATOR = tip_short([
    'Выберите один из готовых профилей вашего мобильного оператора или создайте свой.',
    'Профиль содержит точку доступа (APN), логин и пароль, а также задаёт дополнительные адреса DNS.'])
TIP_ROAMING = tip_short([
    'Если настройка включена, модем может работать за пределами домашней сети.',
    'Стоимость передачи данных в этом режиме может резко возрасти.'])
TIP_PIN = tip_short(['Если на SIM-карте установлен PIN-код, введите его здесь.'])
TIP_CHANGE_PIN = tip_short([
    'Если настройка включена, модем пытается получить доступ к SIM-карте с PIN-кодом, указанным ниже.'])


def sim_texts(n):
    pin = 'lineEdit_pin_sim%d' % n
    steps = [
        T('groupBox_sim%d_settings' % n, 'title', ''),
        T('label_sim%d_settings' % n, 'tooltip', tip_short(
            ['Настройки SIM-карты в %s лотке.' % ('верхнем' if n == 1 else 'нижнем')])),
        T('label_sim%d_settings' % n, 'text', 'SIM %d' % n),
        T('label_operator_sim%d' % n, 'tooltip', TIP_OPERATOR),
        T('label_operator_sim%d' % n, 'text', 'Operator:'),
        T('comboBox_operator_sim%d' % n, 'items', ['Without operator']),
        T('label_roaming_sim%d' % n, 'tooltip', TIP_ROAMING),
        T('label_roaming_sim%d' % n, 'text', 'Roaming'),
        T('pushButton_roaming_sim%d' % n, 'text', ''),
        T('label_pin_sim%d' % n, 'tooltip', TIP_PIN),
        T('label_pin_sim%d' % n, 'text', 'PIN-code:'),
    ]
    if n == 1:
        steps.append(T(pin, 'mask', ''))
    steps += [
        T(pin, 'text', ''),
        T(pin, 'placeholder', 'Enter PIN-code'),
        T('label_not_change_pin%d' % n, 'tooltip', TIP_CHANGE_PIN),
        T('label_not_change_pin%d' % n, 'text', 'Change PIN-code'),
        T('pushButton_not_change_pin%d' % n, 'text', ''),
        T('pushButton_edit_operator%d' % n, 'text', '...'),
    ]
    return steps


TEXTS = sim_texts(1) + sim_texts(2) + [
    T(WORK, 'title', ''),
    T('radioButton_main_sim1', 'text', ''),
    T('radioButton_main_sim2', 'text', ''),
    T('label_main_sim_return_interval', 'tooltip', tip_short([
        'После перехода на резервную SIM-карту модем работает с ней в течение заданного здесь времени.',
        'Значение "0" отключает настройку: тогда модем, нормально работающий с резервной SIM-картой, '
        'не пытается вернуться на основную.',
        'Иными словами, настройка ограничивает время работы на резервной SIM-карте.'])),
    T('label_main_sim_return_interval', 'text', 'Main SIM card return interval, min'),
    T('label_sim_change_interval', 'tooltip', tip_short([
        'При ошибке соединения модем продолжает попытки подключиться к серверу с основной SIM-картой.',
        'Когда заданное здесь время истечёт, модем прекращает попытки с основной SIM-картой '
        'и переходит на резервную.'])),
    T('label_sim_change_interval', 'text', 'SIM card change interval, min'),
    T('label_change_sim_on_gpio', 'tooltip', tip_short([
        'Когда настройка включена, высокий уровень на выбранном GPIO включает основную SIM-карту, '
        'а низкий уровень — резервную.'])),
    T('label_change_sim_on_gpio', 'text', 'Change SIM on GPIO:'),
    # the position is the value of at$sim_gpio
    T('comboBox_change_sim_on_gpio', 'items', ['Off', 'GPIO1', 'GPIO2', 'GPIO3']),
    T('label_main_sim', 'tooltip', tip_short(['Выберите лоток SIM-карты, который модем считает основным.'])),
    T('label_main_sim', 'text', 'Main SIM'),
    T('label_main_sim1', 'tooltip', tip_short(['Верхний лоток SIM-карты.'])),
    T('label_main_sim1', 'text', 'SIM 1'),
    T('label_main_sim2', 'tooltip', tip_short(['Нижний лоток SIM-карты.'])),
    T('label_main_sim2', 'text', 'SIM 2'),
    T('label_sim1_settings_2', 'tooltip', tip_short([
        'В этом разделе задаются приоритеты реакции на события при работе с основной '
        'и резервной SIM-картой.'])),
    T('label_sim1_settings_2', 'text', 'Work mode'),
]
