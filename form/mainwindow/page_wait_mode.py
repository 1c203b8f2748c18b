"""Settings page page_wait_mode: the global wait-mode conditions on top and,
in a scroll area, six fold-out panels (client connections 1 to 5, server)."""
from formlib import W, T, url, tip_short
from styles import (PANEL_WHITE, HEADING_GREY_14, HEADING_GREY_14_TOOLTIP, LABEL_13_DISABLED_TOOLTIP,
                    BOLD_SHELL_13, TEXT_LIGHT_GREY, TOGGLE_SWITCH, COMBO_GREY_13, TOOLTIP_DARK_10,
                    spin_grey_13, own)

BOX = 'groupBox_wait_mode'
CONTENTS = 'scrollAreaWidgetContents_wait_mode'
LEFT = 'AlignLeft|AlignVCenter'


class Panel:
    """One connection panel. `sfx` ends most names, `g` ends the GPIO labels
    and lists (6 on the server panel); separators and rules are numbered
    across the page."""

    def __init__(self, i):
        self.i = i                      # 0..5
        self.client = i < 5
        self.sfx = str(i + 1) if self.client else 'server'
        self.g = i + 1
        self.y = [2, 473, 945, 1417, 1889, 2361][i]
        self.box = 'groupBox_wait_connection_%d' % (i + 1) if self.client else 'groupBox_wait_server'
        self.sep_runtime = 'label_wait_runtime_separator_%d' % (i + 1 if self.client else 11)
        self.sep_period = 'label_wait_runtime_separator_%d' % (i + 6 if self.client else 12)
        self.divider = ['line_84', 'line_243', 'line_244', 'line_245', 'line_246', 'line_247'][i]
        self.rule = 'line_%d' % (260 + i)

    def n(self, stem):
        return '%s_%s' % (stem, self.sfx)

    def gpio(self, stem, G):
        return stem % G + '_%d' % self.g


PANELS = [Panel(i) for i in range(6)]
GPIO = (1, 2, 3)
GPIO_X_LABEL = {1: 246, 2: 427, 3: 610}
GPIO_X_LIST = {1: 240, 2: 421, 3: 604}


def spin_style(name, own_selector):
    s = spin_grey_13(name)
    return s if own_selector else s.replace('#' + name, 'QSpinBox')


FOLD_BUTTON = ('QPushButton{\ncolor: rgb(113, 112, 112);\nfont: 14pt "Arial";\nborder: none;\n'
               'background-repeat: none;\ntext-align: left;\n}\n' + TOOLTIP_DARK_10)
SCROLL_BAR_7 = ('QScrollBar:vertical{\nbackground: white;\nwidth: 7px;\n}\n'
                'QScrollBar::handle:vertical{\nbackground: rgb(214, 212, 211);\nmin-height: 20px;\n}')
WAIT_INTERVAL_LABEL = ('QLabel{\nfont: 13pt "Arial";\ncolor: rgb(51, 51, 51);\nline-height: 20%;\n}\n'
                       'QLabel:disabled{\ncolor: rgb(204, 204, 204);\n}\n' + TOOLTIP_DARK_10)
WAIT_WORD_EDIT = ('#lineEdit_wait_word{\nfont: 75 13pt "Arial";\n}\n'
                  '#lineEdit_wait_word:disabled{\ncolor: rgb(204, 204, 204);\n}')

SWITCH = dict(checkable=True, checked=True, flat=True, iconSize=(80, 80), cursor='PointingHandCursor',
              focus='NoFocus', style=TOGGLE_SWITCH)
LIST = dict(editable=False, focus='NoFocus', layoutDirection='LeftToRight')
SPIN = dict(frame=False, align='AlignCenter', min=0, value=0)

WIDGETS = [
    W('QWidget', 'page_wait_mode', None, add_to=('stackedWidget_settings', 'addWidget')),
    W('QGroupBox', BOX, 'page_wait_mode', (17, 21, 721, 149), style=PANEL_WHITE, flat=True, checkable=False),
    W('QLabel', 'label_wdt_5', BOX, (221, 24, 271, 31), align='AlignCenter', style=HEADING_GREY_14),
    W('QLabel', 'label_wait_word', BOX, (34, 68, 261, 21), align='AlignCenter',
      style=own(LABEL_13_DISABLED_TOOLTIP, 'label_wait_word', 'QLabel')),
    W('QLineEdit', 'lineEdit_wait_word', BOX, (63, 94, 193, 21), frame=False, align='AlignCenter',
      maxlen=32, style=WAIT_WORD_EDIT),
    W('QFrame', 'line_118', BOX, (52, 116, 213, 6), frameShape='HLine', frameShadow='Sunken'),
    W('QLabel', 'label_wait_interval', BOX, (398, 68, 221, 57), align=LEFT, style=WAIT_INTERVAL_LABEL),
    W('QPushButton', 'checkBox_wait_interval', BOX, (632, 64, 34, 24), **SWITCH),
    W('QSpinBox', 'lineEdit_wait_interval', BOX, (622, 94, 75, 24), max=255,
      style=spin_style('lineEdit_wait_interval', True), **SPIN),
    W('QScrollArea', 'scrollArea_wait_mode', 'page_wait_mode', (10, 180, 743, 509), frameShape='NoFrame',
      focus='NoFocus', widgetResizable=True, style=SCROLL_BAR_7),
    W('QWidget', CONTENTS, None, (0, 0, 736, 2850), minSize=(0, 2850), style='',
      add_to=('scrollArea_wait_mode', 'setWidget')),
]

for p in PANELS:
    own_sel = p.i == 0   # panel 1 carries its list and spin rules under its own names
    WIDGETS += [
        W('QGroupBox', p.box, CONTENTS, (7, p.y, 721, 458), style=PANEL_WHITE, flat=True),
        W('QPushButton', p.n('pushButton_fold_unfold_wait'), p.box, (0, 0, 721 if p.i == 0 else 719, 56),
          checkable=True, checked=False, flat=False, layoutDirection='RightToLeft',
          icon='arrow_client_down.png', iconSize=(100, 100), cursor='PointingHandCursor', focus='NoFocus',
          style=FOLD_BUTTON),
        W('QLabel', p.n('label_wait_on_call'), p.box, (32, 66, 171, 41), align=LEFT,
          style=LABEL_13_DISABLED_TOOLTIP),
        W('QPushButton', p.n('checkBox_wait_on_call'), p.box, (206, 74, 34, 24), **SWITCH),
        W('QComboBox', p.n('comboBox_wait_on_call'), p.box, (262, 74, 61, 24),
          style=own(COMBO_GREY_13, p.n('comboBox_wait_on_call'), 'QComboBox') if own_sel else COMBO_GREY_13,
          **LIST),
        W('QFrame', p.divider, p.box, (344, 60, 16, 189), frameShape='VLine', frameShadow='Plain',
          style=TEXT_LIGHT_GREY),
        W('QLabel', p.n('label_wait_off_call'), p.box, (388, 64 if p.i == 0 else 66, 165, 41), align=LEFT,
          style=LABEL_13_DISABLED_TOOLTIP),
        W('QPushButton', p.n('checkBox_wait_off_call'), p.box, (562, 74, 34, 24), **SWITCH),
        W('QComboBox', p.n('comboBox_wait_off_call'), p.box, (618, 74, 61, 24), style=COMBO_GREY_13, **LIST),
        W('QLabel', p.n('label_wait_runtime'), p.box, (36, 144, 295, 41), align='AlignCenter',
          style=LABEL_13_DISABLED_TOOLTIP),
        W('QSpinBox', p.n('spinBox_wait_runtime_hh'), p.box, (115, 210, 51, 24), max=168,
          style=spin_style(p.n('spinBox_wait_runtime_hh'), own_sel), **SPIN),
        W('QLabel', p.sep_runtime, p.box, (175, 211, 16, 16), align='AlignCenter', style=BOLD_SHELL_13),
        W('QSpinBox', p.n('spinBox_wait_runtime_mm'), p.box, (202, 210, 51, 24), max=59,
          style=spin_style(p.n('spinBox_wait_runtime_mm'), own_sel), **SPIN),
        W('QLabel', p.n('label_wait_period'), p.box, (388, 144, 293, 41), align='AlignCenter',
          style=LABEL_13_DISABLED_TOOLTIP),
        W('QSpinBox', p.n('spinBox_wait_period_hh'), p.box, (469, 210, 51, 24), max=168,
          style=spin_style(p.n('spinBox_wait_period_hh'), own_sel), **SPIN),
        W('QLabel', p.sep_period, p.box, (529, 211, 16, 16), align='AlignCenter', style=BOLD_SHELL_13),
        W('QSpinBox', p.n('spinBox_wait_period_mm'), p.box, (556, 210, 51, 24), max=59,
          style=spin_style(p.n('spinBox_wait_period_mm'), own_sel), **SPIN),
        W('QFrame', p.rule, p.box, (21, 267, 675, 6), frameShape='HLine', frameShadow='Sunken'),
        W('QLabel', p.n('label_on_off_wait_mode'), p.box, (210, 282, 271, 31), align='AlignCenter',
          style=HEADING_GREY_14 if p.client and p.i > 0 else HEADING_GREY_14_TOOLTIP),
    ]
    WIDGETS += [W('QLabel', p.gpio('label_wait_gpio%d', G), p.box, (GPIO_X_LABEL[G], 316, 55, 35), align=LEFT,
                  style=LABEL_13_DISABLED_TOOLTIP) for G in GPIO]
    WIDGETS += [
        # as wide as the passive row's caption: the Russian one is cut off at 173
        W('QLabel', p.n('label_wait_active_front_gpio'), p.box, (36, 354, 185, 41), align=LEFT,
          style=LABEL_13_DISABLED_TOOLTIP),
        W('QLabel', p.n('label_wait_passive_front_gpio'), p.box, (36, 400, 185, 41), align=LEFT,
          style=LABEL_13_DISABLED_TOOLTIP),
    ]
    for front, y in (('active', 362), ('passive', 408)):
        WIDGETS += [W('QComboBox', p.gpio('comboBox_wait_gpio%d_' + front, G), p.box, (GPIO_X_LIST[G], y, 73, 24),
                      style=COMBO_GREY_13, **LIST) for G in GPIO]

WIDGETS.append(W('QFrame', 'line_259', 'page_wait_mode', (17, 180, 721, 2), frameShape='HLine',
                 frameShadow='Sunken'))

# Index 0..4 are client connections 1..5, index 5 the server; the GPIO
# families hold three members per panel: panel p, input G at (p-1)*3 + (G-1).
PER_PANEL = [
    ('QGroupBox', 'groupBox_wait', lambda p: p.box),
    ('QPushButton', 'pushButton_fold_unfold_wait', None),
    ('QLabel', 'label_wait_on_call', None),
    ('QPushButton', 'checkBox_wait_on_call', None),
    ('QComboBox', 'comboBox_wait_on_call', None),
    ('QLabel', 'label_wait_off_call', None),
    ('QPushButton', 'checkBox_wait_off_call', None),
    ('QComboBox', 'comboBox_wait_off_call', None),
    ('QLabel', 'label_wait_runtime', None),
    ('QSpinBox', 'spinBox_wait_runtime_hh', None),
    ('QSpinBox', 'spinBox_wait_runtime_mm', None),
    ('QLabel', 'label_wait_period', None),
    ('QSpinBox', 'spinBox_wait_period_hh', None),
    ('QSpinBox', 'spinBox_wait_period_mm', None),
    ('QLabel', 'label_on_off_wait_mode', None),
    ('QLabel', 'label_wait_active_front_gpio', None),
    ('QLabel', 'label_wait_passive_front_gpio', None),
]
FAMILIES = {}
for cls, fam, pick in PER_PANEL:
    FAMILIES[fam] = (cls, [pick(p) if pick else p.n(fam) for p in PANELS])
FAMILIES['label_wait_gpio'] = ('QLabel', [p.gpio('label_wait_gpio%d', G) for p in PANELS for G in GPIO])
for front in ('active', 'passive'):
    FAMILIES['comboBox_wait_gpio_' + front] = (
        'QComboBox', [p.gpio('comboBox_wait_gpio%d_' + front, G) for p in PANELS for G in GPIO])

# ---- texts ----------------------------------------------------------------

PHONE_GROUPS = [str(k) for k in range(1, 15)]
GPIO_ACTIONS = ['-', 'Off', 'On']

TIP_GLOBAL = tip_short(['Общие настройки перехода в ждущий режим.',
                        'Действуют сразу на все соединения.'])
TIP_INTERVAL = tip_short(['Если в течение этого времени не передаются данные, модем переходит в ждущий режим.'])
TIP_WORD = tip_short(['Модем переходит в ждущий режим, когда в потоке данных встречается '
                      'заданная последовательность символов.'])
TIP_ON_CALL = tip_short(['Модем переходит в ждущий режим при поступлении голосового вызова '
                         'с номера из выбранной группы номеров.'])
TIP_RUNTIME = tip_short(['Задайте время, в течение которого модем находится в сети.',
                         'По истечении этого времени модем всегда переходит в ждущий режим.',
                         'Нулевые значения отключают функцию.'])
TIP_OFF_CALL = tip_short(['Модем выходит в сеть при поступлении голосового вызова '
                          'с номера из выбранной группы номеров.'])
TIP_ACTIVE = tip_short(['Действие при переходе входа GPIO в высокий уровень («1»):',
                        '«On» — выход в сеть, «Off» — переход в ждущий режим.'])
TIP_ON_OFF = tip_short(['Управление ждущим режимом уровнями на выводах GPIO.'])
TIP_PASSIVE = tip_short(['Действие при переходе входа GPIO в низкий уровень («0»):',
                         '«On» — выход в сеть, «Off» — переход в ждущий режим.'])


def tip_period(client):
    first = ('По истечении заданного здесь периода модем выходит в сеть.' if client else
             'По истечении заданного здесь периода модем выходит из ждущего режима.')
    return tip_short([first, 'Период не зависит от времени перехода в ждущий режим.'])


def tip_fold(p):
    whom = 'клиента %d' % (p.i + 1) if p.client else 'серверного соединения'
    return tip_short(['Настройки перехода в ждущий режим и выхода из него для %s.' % whom])


def tip_gpio(G):
    return tip_short(['Действия при изменении напряжения на входе GPIO%d.' % G,
                      'Работает, только если на странице GPIO для этого вывода выбрано направление «In».'])


def label(name, tip, text):
    return [T(name, 'tooltip', tip), T(name, 'text', text)]


def panel_texts(p):
    caption = ' ' * 58 + 'Connection %d' % (p.i + 1) if p.client else ' ' * 64 + 'Server'
    gpio_label = {G: label(p.gpio('label_wait_gpio%d', G), tip_gpio(G), 'GPIO%d' % G) for G in GPIO}

    def gpio_list(G, front):
        return [T(p.gpio('comboBox_wait_gpio%d_' + front, G), 'items', GPIO_ACTIONS)]

    passive = label(p.n('label_wait_passive_front_gpio'), TIP_PASSIVE, 'On passive front')
    steps = [T(p.box, 'title', '')]
    steps += label(p.n('pushButton_fold_unfold_wait'), tip_fold(p), caption)
    steps += [T(p.n('comboBox_wait_on_call'), 'items', PHONE_GROUPS)]
    steps += label(p.n('label_wait_on_call'), TIP_ON_CALL, 'Switch on wait\nmode on phone call')
    steps += [T(p.n('checkBox_wait_on_call'), 'text', '')]
    steps += label(p.n('label_wait_runtime'), TIP_RUNTIME, 'Network operating period, hh:min:')
    steps += [T(p.sep_runtime, 'text', ':'), T(p.n('checkBox_wait_off_call'), 'text', '')]
    steps += label(p.n('label_wait_off_call'), TIP_OFF_CALL, 'Exit wait mode\non phone call')
    steps += [T(p.sep_period, 'text', ':'), T(p.n('comboBox_wait_off_call'), 'items', PHONE_GROUPS)]
    steps += label(p.n('label_wait_period'), tip_period(p.client), 'Exit wait mode period, hh:min:')
    steps += label(p.n('label_wait_active_front_gpio'), TIP_ACTIVE, 'On active front')
    steps += label(p.n('label_on_off_wait_mode'), TIP_ON_OFF, 'GPIO switching')
    if p.i == 0:
        steps += gpio_label[1] + passive + gpio_label[2] + gpio_label[3]
        steps += gpio_list(1, 'active') + gpio_list(2, 'active') + gpio_list(3, 'active')
        steps += gpio_list(1, 'passive') + gpio_list(2, 'passive') + gpio_list(3, 'passive')
    else:
        steps += passive
        steps += gpio_list(1, 'active') + gpio_list(2, 'passive') + gpio_list(2, 'active')
        steps += gpio_list(3, 'passive') + gpio_list(3, 'active')
        steps += gpio_label[2] + gpio_label[3] + gpio_label[1]
        steps += gpio_list(1, 'passive')
    return steps


TEXTS = [T(BOX, 'title', '')]
TEXTS += label('label_wdt_5', TIP_GLOBAL, 'On/off wait mode')
TEXTS += label('label_wait_interval', TIP_INTERVAL,
               '<html><head/><body><p>Switch to wait mode on</p><p>date absence interval, min:</p></body></html>')
TEXTS += label('label_wait_word', TIP_WORD, 'Switch to wait mode on codeword:')
TEXTS += [T('lineEdit_wait_word', 'text', ''), T('lineEdit_wait_word', 'placeholder', 'Enter codeword'),
          T('checkBox_wait_interval', 'text', '')]
for p in PANELS:
    TEXTS += panel_texts(p)
