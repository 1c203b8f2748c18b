"""Settings page page_gpio_settings: the four pin panels (GPIO1 to GPIO3 and
GPO4) in a folding scroll area.

GPIO1 to GPIO3 share one panel block; GPO4 has its own shorter block. Whatever
depends on the direction or the algorithm lives on stacked pages whose order
the form's reactions rely on, so page order is fixed here."""
from formlib import W, T, tip_doc
from styles import (PANEL_WHITE, CAPTION_DARK_13, LABEL_13_DISABLED, COMBO_GREY_13,
                    LINE_EDIT_GREY_13, TOGGLE_SWITCH_LOCKED, BLUE_BUTTON_11, THIN_SCROLLBAR,
                    FOLD_HEADER_14, COMBO_PLAIN_13, COMBO_PLAIN_9_5, LINE_EDIT_BOLD_13,
                    spin_grey_13, own)

PULL_LABEL = 'QLabel{\ncolor: rgb(51, 51, 51);\nfont: 13pt "Arial";\n}'
ADC_COMBO_TOOLTIP = ('\nQToolTip{\ncolor: rgb(51, 51, 51);\nfont: 19pt "Arial";\n'
                     'border-style: solid;\nborder-width: 15px;\n}')

PINS = (1, 2, 3)


def g(name, n):
    """GPIO1's object name for panel n."""
    return name.replace('gpio1', 'gpio%d' % n)


def sfx(name, n):
    """Page names of GPIO2 and GPIO3 carry _2 / _3 instead."""
    return name if n == 1 else '%s_%d' % (name, n)


def line(name, parent, geo):
    return W('QFrame', name, parent, geo, frameShape='HLine', frameShadow='Sunken')


def combo_std(name, parent, geo, style):
    return W('QComboBox', name, parent, geo, focus='NoFocus', maxVisible=15, iconSize=(10, 10),
             style=style)


def combo_9_5(name):
    return own(COMBO_PLAIN_9_5, name, 'QComboBox')


def spin(name, parent, geo, lo, hi, value=None):
    props = dict(frame=False, align='AlignCenter', style=spin_grey_13(name), min=lo, max=hi)
    if value is not None:
        props['value'] = value
    return W('QSpinBox', name, parent, geo, **props)


def time_edit(name, parent, geo):
    return W('QTimeEdit', name, parent, geo, style=spin_grey_13(name), frame=False,
             align='AlignCenter',
             calls=[('setMaximumTime', 'QTime(23, 59, 59)'), ('setMinimumTime', 'QTime(0, 0, 0)'),
                    ('setCurrentSection', 'QDateTimeEdit::HourSection')],
             time='QTime(0, 0, 0)')


def label(name, parent, geo, style, right=False):
    props = dict(style=style)
    if right:
        props['align'] = 'AlignRight|AlignVCenter'
    return W('QLabel', name, parent, geo, **props)


def page(name, stack):
    return W('QWidget', name, None, add_to=(stack, 'addWidget'))


def fold_button(n, box):
    name = 'pushButton_fold_unfold_gpio%d' % n
    # the four headers share GPIO1's icon object
    icon = dict(icon='arrow_client_down.png') if n == 1 else \
        dict(calls=[('setIcon', 'pushButton_fold_unfold_gpio1->icon()')])
    return W('QPushButton', name, box, (0, 0, 701, 56), checkable=True, checked=False,
             cursor='PointingHandCursor', focus='NoFocus', layoutDirection='RightToLeft',
             iconSize=(100, 100), flat=False, style=FOLD_HEADER_14, **icon)


# separators of the GPIO1..GPIO3 panels, by role
LINES = {
    'direction': {1: 'line_80', 2: 'line_90', 3: 'line_100'},
    'pull': {1: 'line_81', 2: 'line_91', 3: 'line_101'},
    'in_out': {1: 'line_82', 2: 'line_92', 3: 'line_102'},
    'sms': {1: 'line_89', 2: 'line_94', 3: 'line_99'},
    'front': {1: 'line_248', 2: 'line_249', 3: 'line_250'},
    'phone': {1: 'line_88', 2: 'line_98', 3: 'line_108'},
    'auto_send': {1: 'line_83', 2: 'line_93', 3: 'line_103'},
    'active_level': {1: 'line_85', 2: 'line_95', 3: 'line_105'},
    'output_type': {1: 'line_86', 2: 'line_96', 3: 'line_106'},
    'status_save': {1: 'line_87', 2: 'line_97', 3: 'line_107'},
}


def adc_page(p):
    """Analogue-input page of GPIO3."""
    out = [
        label('label_adc_voltage_current', p, (19, 10, 151, 21),
              own(LABEL_13_DISABLED, 'label_adc_voltage_current', 'QLabel')),
        W('QStackedWidget', 'stackedWidget_voltage_current', p, (160, 0, 191, 41)),
        page('voltage', 'stackedWidget_voltage_current'),
        spin('spinBox_adc_voltage', 'voltage', (20, 10, 165, 25), 0, 40000, 1000),
        page('current', 'stackedWidget_voltage_current'),
        spin('spinBox_adc_current', 'current', (20, 10, 165, 25), 0, 1000, 1),
        combo_std('comboBox_adc_voltage_current', p, (371, 5, 305, 24),
                  combo_9_5('comboBox_adc_voltage_current') + ADC_COMBO_TOOLTIP),
        line('line_120', p, (367, 27, 312, 6)),
        label('label_adc_period', p, (19, 60, 161, 41), own(LABEL_13_DISABLED, 'label_adc_period', 'QLabel')),
        spin('spinBox_adc_period_hh', p, (180, 70, 48, 22), 0, 24),
        spin('spinBox_adc_period_mm', p, (238, 70, 48, 22), 0, 59),
        spin('spinBox_adc_period_ss', p, (295, 70, 48, 22), 0, 59),
        label('label_adc_period_count', p, (368, 56, 151, 43),
              own(LABEL_13_DISABLED, 'label_adc_period_count', 'QLabel')),
        spin('spinBox_adc_period_count', p, (609, 66, 68, 22), 0, 150),
    ]
    return out


def data_absence(n, p, x=50):
    lab = 'label_data_absence_gpio%d' % n
    box = 'spinBox_data_absence_gpio%d' % n
    return [label(lab, p, (x, 10, 293, 21), own(LABEL_13_DISABLED, lab, 'QLabel'), right=True),
            spin(box, p, (365, 10, 61, 24), 0, 99, 0)]


def gpio_panel(n):
    """Panel block of GPIO1..GPIO3 (the tables give GPIO1's names)."""
    box = 'groupBox_gpio%d' % n
    y = {1: 11, 2: 541, 3: 1071}[n]
    h = 592 if n == 3 else 514
    first = n == 1

    def nm(name):
        return g(name, n)

    def own_if_first(style, name, cls):
        return own(style, name, cls) if first else style

    pull_stack = nm('stackedWidget_pull_up_down_label_gpio1')
    in_out = nm('stackedWidget_gpio1_in_out')
    alg_label = nm('stackedWidget_oper_alg_label_gpio1')
    alg = nm('stackedWidget_oper_alg_gpio1')
    mode = nm('stackedWidget_oper_alg_mode_gpio1')
    p_in, p_out = sfx('gpio1_in', n), sfx('gpio1_out', n)
    out = [
        W('QGroupBox', box, 'scrollAreaWidgetContents_gpio', (6, y, 701, h), flat=True, style=PANEL_WHITE),
        fold_button(n, box),
        label(nm('label_direction_gpio1'), box, (16, 61, 105, 21), CAPTION_DARK_13),
        combo_std(nm('comboBox_direction_gpio1'), box, (128, 59, 199, 23),
                  COMBO_PLAIN_13 if first else combo_9_5(nm('comboBox_direction_gpio1'))),
        line(LINES['direction'][n], box, (123, 80, 211, 6)),
        W('QStackedWidget', pull_stack, box, (342, 54, 127, 35)),
    ]
    for suffix in ('in', 'out'):
        pg = nm('pull_up_down_label_gpio1_' + suffix)
        out += [page(pg, pull_stack),
                W('QLabel', nm('label_pull_up_down_gpio1_' + suffix), pg, (24, 8, 101, 21), style=PULL_LABEL)]
    out += [
        combo_std(nm('comboBox_pull_up_down_gpio1'), box, (475, 59, 199, 23),
                  COMBO_PLAIN_13 if first else combo_9_5(nm('comboBox_pull_up_down_gpio1'))),
        line(LINES['pull'][n], box, (470, 80, 211, 6)),
        W('QStackedWidget', in_out, box, (0, 100, 701, 163 if n == 3 else 161), style=PANEL_WHITE),
        # input page
        page(p_in, in_out),
        label(nm('label_auto_send_status_gpio1'), p_in, (40, 32, 297, 41), CAPTION_DARK_13, right=True),
        combo_std(nm('comboBox_auto_send_status_gpio1'), p_in, (374, 41, 199, 23),
                  combo_9_5(nm('comboBox_auto_send_status_gpio1'))),
        line(LINES['auto_send'][n], p_in, (369, 64 if first else 62, 211, 6)),
        label(nm('label_pulse_counter_gpio1'), p_in, (60, 104, 277, 21),
              own(LABEL_13_DISABLED, nm('label_pulse_counter_gpio1'), 'QLabel'), right=True),
        spin(nm('spinBox_pulse_counter_gpio1'), p_in, (368, 103, 61, 24), 10, 1000, 100),
        # output page
        page(p_out, in_out),
        label(nm('label_active_level_gpio1'), p_out, (16, 28, 91, 45), CAPTION_DARK_13),
        combo_std(nm('comboBox_active_level_gpio1'), p_out, (128, 39, 199, 23),
                  combo_9_5(nm('comboBox_active_level_gpio1'))),
        line(LINES['active_level'][n], p_out, (123, 60, 211, 6)),
        label(nm('label_output_type_gpio1'), p_out, (366, 41, 96, 21), CAPTION_DARK_13),
        combo_std(nm('comboBox_output_type_gpio1'), p_out, (475, 39, 199, 23),
                  COMBO_PLAIN_13 if first else combo_9_5(nm('comboBox_output_type_gpio1'))),
        line(LINES['output_type'][n], p_out, (470, 60, 211, 6)),
        label(nm('label_status_save_gpio1'), p_out, (16, 108, 111, 41), CAPTION_DARK_13),
        combo_std(nm('comboBox_status_save_gpio1'), p_out, (128, 118, 199, 23),
                  combo_9_5(nm('comboBox_status_save_gpio1'))),
        line(LINES['status_save'][n], p_out, (123, 139, 211, 6)),
        label(nm('label_pulse_width_gpio1'), p_out, (366, 104, 161, 37),
              own(LABEL_13_DISABLED, nm('label_pulse_width_gpio1'), 'QLabel')),
        time_edit(nm('timeEdit_pulse_width_gpio1'), p_out, (533, 105, 148, 37)),
        # SMS block
        line(LINES['in_out'][n], box, (17, 264, 664, 6)),
        W('QPushButton', nm('checkBox_enable_sms_gpio1'), box, (360, 282, 34, 24),
          checkable=True, checked=True, flat=True, focus='NoFocus', iconSize=(80, 80),
          style=TOGGLE_SWITCH_LOCKED),
        label(nm('label_enable_sms_gpio1'), box, (206, 284, 135, 21), LABEL_13_DISABLED, right=True),
        label(nm('label_sms_gpio1'), box, (26, 308, 89, 21),
              own_if_first(LABEL_13_DISABLED, nm('label_sms_gpio1'), 'QLabel')),
        W('QLineEdit', nm('lineEdit_sms_gpio1'), box, (34, 330, 229, 21), maxlen=20, frame=False,
          align='AlignCenter', style=own_if_first(LINE_EDIT_BOLD_13, nm('lineEdit_sms_gpio1'), 'QLineEdit')),
        line(LINES['sms'][n], box, (26, 352, 249, 6)),
        label(nm('label_front_trigger_gpio1'), box, (432, 308, 203, 21), LABEL_13_DISABLED),
        combo_std(nm('comboBox_front_trigger_gpio1'), box, (441, 330, 233, 24), COMBO_PLAIN_13),
        line(LINES['front'][n], box, (432, 352, 249, 6)),
        label(nm('label_phone_number_gpio1'), box, (173, 366, 169, 21),
              own_if_first(LABEL_13_DISABLED, nm('label_phone_number_gpio1'), 'QLabel'), right=True),
        W('QComboBox', nm('comboBox_phone_number_gpio1'), box, (364, 364, 68, 24), focus='NoFocus',
          editable=False, style=own_if_first(COMBO_GREY_13, nm('comboBox_phone_number_gpio1'), 'QComboBox')),
        line(LINES['phone'][n], box, (17, 405, 664, 6)),
        # operating algorithm
        W('QStackedWidget', alg_label, box, (139, 414, 207, 41)),
    ]
    for suffix in ('in', 'out'):
        pg = '%s_%d' % ('oper_alg_' + suffix, n)
        lab = nm('label_gpio1_oper_alg_' + suffix)
        out += [page(pg, alg_label),
                label(lab, pg, (22, 10, 181, 21), LABEL_13_DISABLED, right=True)]
    out.append(W('QStackedWidget', alg, box, (350, 412, 351, 47)))
    for suffix in ('in', 'out'):
        pg = sfx('operating_algorithm_gpio1_' + suffix, n)
        cb = nm('comboBox_gpio1_oper_alg_' + suffix)
        out += [page(pg, alg),
                W('QComboBox', cb, pg, (15, 10, 308, 25), focus='NoFocus', style=own(COMBO_GREY_13, cb, 'QComboBox'))]
    # mode stack: pulse counter, ADC, data absence, empty
    mode_geo = {1: (0, 461, 701, 51), 2: (0, 460, 701, 51), 3: (-2, 460, 701, 131)}[n]
    reset_field = dict(readonly=True, maxlen=65535) if first else {}
    pc, adc, da, empty = (sfx('pulse_counter_gpio1', n), sfx('adc_gpio1', n),
                          'data_absence' if first else 'data_absence_%d' % n, sfx('empty', n))
    out += [
        W('QStackedWidget', mode, box, mode_geo),
        page(pc, mode),
        W('QToolButton', nm('pushButton_pulse_counter_gpio1_reset'), pc, (189, 7, 151, 33),
          cursor='PointingHandCursor', style=BLUE_BUTTON_11),
        W('QLineEdit', nm('lineEdit_pulse_counter_gpio1_reset'), pc, (364, 12, 71, 24), frame=False,
          align='AlignCenter', style=LINE_EDIT_GREY_13, **reset_field),
        page(adc, mode),
    ]
    if n == 3:
        out += adc_page(adc)
    out.append(page(da, mode))
    out += data_absence(n, da, 51 if n == 3 else 50)
    out.append(page(empty, mode))
    return out


def gpo4_panel():
    box = 'groupBox_gpio4'
    mode = 'stackedWidget_oper_alg_mode_gpio4'

    def c95(name, geo):
        return combo_std(name, box, geo, combo_9_5(name))

    def own_label(name, geo, right=False):
        return label(name, box, geo, own(LABEL_13_DISABLED, name, 'QLabel'), right=right)

    out = [
        W('QGroupBox', box, 'scrollAreaWidgetContents_gpio', (6, 1679, 701, 382), flat=True, style=PANEL_WHITE),
        fold_button(4, box),
        label('label_direction_gpio4', box, (16, 61, 105, 21), CAPTION_DARK_13),
        c95('comboBox_direction_gpio4', (128, 59, 199, 23)),
        line('line_110', box, (123, 80, 211, 6)),
        # the list stands close after it: a longer caption takes a second line
        W('QLabel', 'label_pull_up_down_gpio4', box, (366, 50, 111, 47), style=CAPTION_DARK_13, wordWrap=True),
        c95('comboBox_vcc_gpio4', (475, 59, 199, 23)),
        line('line_111', box, (470, 80, 211, 6)),
        label('label_active_level_gpio4', box, (16, 129, 91, 45), CAPTION_DARK_13),
        c95('comboBox_active_level_gpio4', (128, 139, 199, 23)),
        line('line_113', box, (123, 160, 211, 6)),
        label('label_output_type_gpio4', box, (366, 141, 96, 21), CAPTION_DARK_13),
        c95('comboBox_output_type_gpio4', (475, 139, 199, 23)),
        line('line_114', box, (470, 160, 211, 6)),
        label('label_status_save_gpio4', box, (16, 208, 111, 41), CAPTION_DARK_13),
        c95('comboBox_status_save_gpio4', (128, 218, 199, 23)),
        line('line_115', box, (123, 239, 211, 6)),
        own_label('label_pulse_width_gpio4', (366, 204, 161, 37)),
        time_edit('timeEdit_pulse_width_gpio4', box, (533, 205, 148, 37)),
        line('line_112', box, (17, 273, 664, 6)),
        own_label('label_gpio4_oper_alg', (162, 297, 181, 21), right=True),
        W('QComboBox', 'comboBox_gpio4_oper_alg_out', box, (365, 295, 308, 25), focus='NoFocus',
          style=own(COMBO_GREY_13, 'comboBox_gpio4_oper_alg_out', 'QComboBox')),
        W('QStackedWidget', mode, box, (0, 330, 701, 51)),
        page('pulse_counter_gpio1_4', mode),
        page('adc_gpio1_4', mode),
        page('data_absence_5', mode),
    ]
    out += data_absence(4, 'data_absence_5')
    out.append(page('empty_4', mode))
    return out


WIDGETS = [
    W('QWidget', 'page_gpio_settings', None, add_to=('stackedWidget_settings', 'addWidget')),
    W('QScrollArea', 'scrollArea_gpio', 'page_gpio_settings', (10, 10, 735, 681), focus='NoFocus',
      frameShape='NoFrame', widgetResizable=True, style=THIN_SCROLLBAR),
    # handed to the scroll area once the four panels are built
    W('QWidget', 'scrollAreaWidgetContents_gpio', None, (0, 0, 729, 3000), minSize=(0, 3000),
      add_to=('scrollArea_gpio', 'setWidget')),
]
for _n in PINS:
    WIDGETS += gpio_panel(_n)
WIDGETS += gpo4_panel()


def _family(cls, template, pins=(1, 2, 3, 4)):
    return (cls, [g(template, n) for n in pins])


FAMILIES = {
    'groupBox_gpio': _family('QGroupBox', 'groupBox_gpio1'),
    'pushButton_fold_unfold_gpio': _family('QPushButton', 'pushButton_fold_unfold_gpio1'),
    'comboBox_direction_gpio': _family('QComboBox', 'comboBox_direction_gpio1'),
    'comboBox_active_level_gpio': _family('QComboBox', 'comboBox_active_level_gpio1'),
    'comboBox_output_type_gpio': _family('QComboBox', 'comboBox_output_type_gpio1'),
    'comboBox_status_save_gpio': _family('QComboBox', 'comboBox_status_save_gpio1'),
    'label_pulse_width_gpio': _family('QLabel', 'label_pulse_width_gpio1'),
    'timeEdit_pulse_width_gpio': _family('QTimeEdit', 'timeEdit_pulse_width_gpio1'),
    'comboBox_gpio_oper_alg_out': _family('QComboBox', 'comboBox_gpio1_oper_alg_out'),
    'stackedWidget_oper_alg_mode_gpio': _family('QStackedWidget', 'stackedWidget_oper_alg_mode_gpio1'),
    'label_data_absence_gpio': _family('QLabel', 'label_data_absence_gpio1'),
    'spinBox_data_absence_gpio': _family('QSpinBox', 'spinBox_data_absence_gpio1'),
    # GPIO1..GPIO3 only
    'comboBox_pull_up_down_gpio': _family('QComboBox', 'comboBox_pull_up_down_gpio1', PINS),
    'comboBox_auto_send_status_gpio': _family('QComboBox', 'comboBox_auto_send_status_gpio1', PINS),
    'spinBox_pulse_counter_gpio': _family('QSpinBox', 'spinBox_pulse_counter_gpio1', PINS),
    'comboBox_gpio_oper_alg_in': _family('QComboBox', 'comboBox_gpio1_oper_alg_in', PINS),
    'stackedWidget_gpio_in_out': _family('QStackedWidget', 'stackedWidget_gpio1_in_out', PINS),
    'stackedWidget_oper_alg_gpio': _family('QStackedWidget', 'stackedWidget_oper_alg_gpio1', PINS),
    'stackedWidget_oper_alg_label_gpio': _family('QStackedWidget', 'stackedWidget_oper_alg_label_gpio1', PINS),
    'stackedWidget_pull_up_down_label_gpio': _family('QStackedWidget', 'stackedWidget_pull_up_down_label_gpio1',
                                                     PINS),
    'checkBox_enable_sms_gpio': _family('QPushButton', 'checkBox_enable_sms_gpio1', PINS),
    'label_enable_sms_gpio': _family('QLabel', 'label_enable_sms_gpio1', PINS),
    'label_sms_gpio': _family('QLabel', 'label_sms_gpio1', PINS),
    'lineEdit_sms_gpio': _family('QLineEdit', 'lineEdit_sms_gpio1', PINS),
    'label_phone_number_gpio': _family('QLabel', 'label_phone_number_gpio1', PINS),
    'comboBox_phone_number_gpio': _family('QComboBox', 'comboBox_phone_number_gpio1', PINS),
    'label_front_trigger_gpio': _family('QLabel', 'label_front_trigger_gpio1', PINS),
    'comboBox_front_trigger_gpio': _family('QComboBox', 'comboBox_front_trigger_gpio1', PINS),
    'pushButton_pulse_counter_gpio_reset': _family('QToolButton', 'pushButton_pulse_counter_gpio1_reset', PINS),
    'lineEdit_pulse_counter_gpio_reset': _family('QLineEdit', 'lineEdit_pulse_counter_gpio1_reset', PINS),
}

# ---- texts -----------------------------------------------------------------


def tip(*paragraphs):
    return tip_doc(list(paragraphs), 'Arial', 13)


def fold_tip(*paragraphs):
    return tip_doc(list(paragraphs), 'Arial', 14)


def bare_tip(text, size):
    """Document form whose paragraph carries no span: the body sets the size."""
    return tip_doc([text], 'Arial', size).replace(
        '<span style=" font-size:10pt;">%s</span>' % text, text)


ADVICE = ('Задайте направление линии и её начальное состояние; при необходимости включите '
          'SMS-оповещение или задайте особую логику работы линии.')

FOLD_TIPS = {
    1: fold_tip('Настройка работы линии GPIO 1.', ADVICE),
    2: fold_tip('Настройка работы линии GPIO 2.', ADVICE),
    3: fold_tip('Настройка работы линии GPIO 3 и АЦП.',
                'На этой линии можно включить АЦП для измерения тока или напряжения.', ADVICE),
    4: fold_tip('Настройка работы линии GPO 4.', ADVICE),
}
FOLD_CAPTIONS = {1: ' ' * 64 + 'GPIO 1', 2: ' ' * 64 + 'GPIO 2',
                 3: ' ' * 59 + 'GPIO 3 / ADC', 4: ' ' * 64 + 'GPO 4'}

TIPS = {
    'direction': tip('Задаёт режим работы линии: вход или выход.',
                     'От направления зависят доступные алгоритмы работы; SMS-оповещение возможно, '
                     'только когда линия работает как вход.'),
    'auto_send': tip('Когда состояние линии меняется относительно начального, новое состояние '
                     'отправляется по выбранному соединению.',
                     'Принять его может только соединение типа «клиент»; соединение, которое не может '
                     'его принять (выключенное или настроенное как сервер), показано серым.'),
    'pulse_counter': tip('Время, за которое регистрируется новый импульс; минимальное значение — 100 мс.',
                         'Увеличьте его при дребезге контактов; при слишком большом значении можно '
                         'пропустить два события подряд.'),
    'active_level': tip('Задаёт начальное состояние линии при включении модема.'),
    'output_type': tip('Задаёт поведение выхода.',
                       'Импульс: при событии выход переходит в противоположное состояние на время '
                       'длительности импульса, а затем возвращается в начальное состояние.',
                       'Триггер: при событии выход переключается в противоположное состояние '
                       'до перезагрузки модема.'),
    'status_save': tip('Если включено, состояние, изменённое событием, не сбрасывается '
                       'при перезагрузке модема.'),
    'pulse_width': tip('Задаёт длительность импульса, когда выбран тип выхода «Импульс».'),
    'enable_sms': tip('Отправка SMS-уведомления при изменении состояния линии.'),
    'sms': tip('При изменении состояния линии модем отправляет SMS с текстом из этого поля.',
               'Не более 20 символов с учётом пробелов, на любом языке.'),
    'phone_number': tip('Выберите группу телефонных номеров, на которые модем отправит SMS.',
                        'Группы настраиваются на странице телефонной книги.'),
    'counter': tip('Количество подсчитанных импульсов.'),
    'data_absence': tip('По истечении этого времени выход возвращается в начальное (неактивное) состояние.'),
    'front': tip('Задайте переход сигнала, по которому отправляется SMS.',
                 'По переднему фронту SMS отправляется при переходе сигнала из нуля в единицу.',
                 'По заднему фронту — при переходе сигнала из единицы в ноль.'),
    'alg_in': tip('Задайте дополнительную логику работы линии.',
                  'Счётчик импульсов: модем дополнительно считает входящие импульсы. Максимальное значение '
                  'счётчика — 4294967295, после переполнения счёт начинается с нуля. Пока модем выключен, '
                  'импульсы не считаются.'),
    'alg_out': tip('Задайте логику работы линии.',
                   'Сетевое подключение: выход меняет состояние, когда подключение передачи данных '
                   'к сети становится активным.',
                   'Активная SIM-карта: выход меняет состояние, если используется основная SIM-карта.',
                   'Наличие SIM: выход меняет состояние, если в модеме есть хотя бы одна SIM-карта.',
                   'CSD: выход меняет состояние при установлении CSD-соединения.',
                   'Активность в канале: выход меняет состояние, когда по этому подключению '
                   'передачи данных поступают данные.',
                   'Отключение модуля: выход меняет состояние, если радиочасть модема исправна.'),
    'pull_in': tip('Подтяжка к земле используется, когда модем должен реагировать на напряжение, '
                   'поданное на линию; линия при этом соединена с землёй через 80 кОм.',
                   'Подтяжка к входному напряжению используется, когда модем должен реагировать на '
                   'замыкание линии на землю; линия при этом подтянута к напряжению питания через 10 кОм.'),
    'pull_out': tip('С подтяжкой к входному напряжению линия работает как цифровой выход, соединённый '
                    'с напряжением питания через 10 кОм: максимальный ток 1 мА, напряжение равно '
                    'напряжению питания модема.',
                    'С подтяжкой к земле линия работает как открытый коллектор, которому нужна внешняя '
                    'подтяжка к питанию; выходной ток не более 5 мА.',
                    'Внимание: используйте этот режим осторожно, ток выше допустимого может повредить модем.'),
    'adc_period': tip('Задайте период отправки значений АЦП на сервер.',
                      'Если период не задан, данные отправляются на сервер только при превышении '
                      'шага фиксации.'),
    'adc_count': tip('Для более точного значения модем может выполнить несколько измерений '
                     'и отправить на сервер их среднее.'),
    'adc_step': tip('Модем регистрирует событие GPIO, когда ток или напряжение изменяется больше, '
                    'чем на значение из этого поля.'),
    'adc_mode': bare_tip('Настройте АЦП на измерение напряжения или тока.', 10),
    'vcc': tip('Выход выдаёт либо собственное напряжение питания модема, либо фиксированные 7,5 В.',
               'При напряжении питания выход обеспечивает ток 300 мА, при 7,5 В — 200 мА.'),
}

# list items: their positions are the modem's values
LISTS = {
    'direction': ['In', 'Out'],
    'direction4': ['Out'],
    'pull': ['Down', 'Up'],
    'auto_send': ['Off', 'Server 1', 'Server 2', 'Server 3', 'Server 4', 'Server 5'],
    'active_level': ['Log. 0', 'Log. 1'],
    'output_type': ['Trigger', 'Pulse'],
    'status_save': ['Disabled', 'Enabled'],
    'phone': [str(i) for i in range(1, 15)],
    'front': ['On active front', 'On passive front', 'Any front'],
    'alg_in': ['No function for input', 'Pulse counter'],
    'alg_in3': ['No function for input', 'Pulse counter', 'ADC'],
    'alg_out': ['Command mode (by SMS)', 'Net state', 'Active SIM', 'SIM presence', 'CSD',
                'Activity in the channel', 'Module error signal'],
    'adc_mode': ['Voltage, mV', 'Current, mA'],
    'vcc': ['Supply voltage', '7,5 V'],
}


def caption(name, tip_key, text):
    return [T(name, 'tooltip', TIPS[tip_key]), T(name, 'text', text)]


def items(name, key):
    return [T(name, 'items', LISTS[key])]


# (GPIO1's widget, its step in GPIO1, GPIO2, GPIO3, GPO4 (None: absent), steps
# builder taking the block's name and pin). The texts run block by block, each
# in its own step order.
BLOCK = [
    ('groupBox_gpio1', (1, 1, 1, 1), lambda w, n: [T(w, 'title', '')]),
    ('pushButton_fold_unfold_gpio1', (2, 2, 2, 2),
     lambda w, n: [T(w, 'tooltip', FOLD_TIPS[n]), T(w, 'text', FOLD_CAPTIONS[n])]),
    ('label_direction_gpio1', (3, 3, 3, 3), lambda w, n: caption(w, 'direction', 'Direction:')),
    ('comboBox_direction_gpio1', (4, 4, 4, 4),
     lambda w, n: items(w, 'direction4' if n == 4 else 'direction')),
    ('comboBox_pull_up_down_gpio1', (5, 5, 5, None), lambda w, n: items(w, 'pull')),
    ('comboBox_auto_send_status_gpio1', (6, 6, 6, None), lambda w, n: items(w, 'auto_send')),
    ('label_auto_send_status_gpio1', (7, 7, 7, None),
     lambda w, n: caption(w, 'auto_send', 'Automatic status sending:')),
    ('label_pulse_counter_gpio1', (8, 8, 8, None),
     lambda w, n: caption(w, 'pulse_counter', 'Min pulse width, ms:')),
    ('timeEdit_pulse_width_gpio1', (9, 9, 9, 13), lambda w, n: [T(w, 'format', 'hh:mm:ss.zzz')]),
    ('comboBox_active_level_gpio1', (10, 10, 10, 14), lambda w, n: items(w, 'active_level')),
    ('label_active_level_gpio1', (11, 11, 11, 16), lambda w, n: caption(w, 'active_level', 'Active level:')),
    ('comboBox_output_type_gpio1', (12, 12, 12, 15), lambda w, n: items(w, 'output_type')),
    ('label_output_type_gpio1', (13, 13, 13, 10), lambda w, n: caption(w, 'output_type', 'Output type:')),
    ('comboBox_status_save_gpio1', (14, 14, 14, 11), lambda w, n: items(w, 'status_save')),
    ('label_status_save_gpio1', (15, 15, 15, 9), lambda w, n: caption(w, 'status_save', 'Status saving:')),
    ('label_pulse_width_gpio1', (16, 16, 16, 12),
     lambda w, n: caption(w, 'pulse_width', 'Pulse width\n(hh:mm:ss:ms)')),
    ('checkBox_enable_sms_gpio1', (17, 26, 30, None), lambda w, n: [T(w, 'text', '')]),
    ('label_enable_sms_gpio1', (18, 29, 29, None), lambda w, n: caption(w, 'enable_sms', 'Enable SMS')),
    ('label_sms_gpio1', (19, 27, 33, None), lambda w, n: caption(w, 'sms', 'SMS text:')),
    ('lineEdit_sms_gpio1', (20, 23, 28, None),
     lambda w, n: [T(w, 'text', ''), T(w, 'placeholder', 'Enter SMS text')]),
    ('label_phone_number_gpio1', (21, 25, 26, None), lambda w, n: caption(w, 'phone_number', 'Phone groups:')),
    ('comboBox_phone_number_gpio1', (22, 22, 31, None), lambda w, n: items(w, 'phone')),
    ('comboBox_gpio1_oper_alg_in', (23, 17, 17, None),
     lambda w, n: items(w, 'alg_in3' if n == 3 else 'alg_in')),
    ('comboBox_gpio1_oper_alg_out', (24, 18, 18, 17), lambda w, n: items(w, 'alg_out')),
    ('lineEdit_pulse_counter_gpio1_reset', (25, 19, 19, None),
     lambda w, n: [T(w, 'tooltip', TIPS['counter']), T(w, 'text', '0')]),
    ('pushButton_pulse_counter_gpio1_reset', (26, 20, 20, None), lambda w, n: [T(w, 'text', 'RESET COUNTER')]),
    ('label_data_absence_gpio1', (27, 21, 25, 8),
     lambda w, n: caption(w, 'data_absence', 'Data absence time, s:')),
    ('comboBox_front_trigger_gpio1', (28, 28, 32, None), lambda w, n: items(w, 'front')),
    ('label_front_trigger_gpio1', (29, 24, 27, None), lambda w, n: caption(w, 'front', 'Front trigger:')),
    ('label_gpio1_oper_alg_in', (30, 30, 34, None), lambda w, n: caption(w, 'alg_in', 'Operating algorithm:')),
    ('label_gpio1_oper_alg_out', (31, 31, 35, 7),
     lambda w, n: caption('label_gpio4_oper_alg' if n == 4 else w, 'alg_out', 'Operating algorithm:')),
    ('label_pull_up_down_gpio1_in', (32, 32, 37, None), lambda w, n: caption(w, 'pull_in', 'Pull up/down:')),
    ('label_pull_up_down_gpio1_out', (33, 33, 38, None), lambda w, n: caption(w, 'pull_out', 'Pull up/down:')),
    ('label_adc_period', (None, None, 21, None),
     lambda w, n: caption(w, 'adc_period', 'Measurement period\n(hh:mm:ss)')),
    ('label_adc_period_count', (None, None, 22, None),
     lambda w, n: caption(w, 'adc_count', 'Send period, count:')),
    ('label_adc_voltage_current', (None, None, 23, None),
     lambda w, n: caption(w, 'adc_step', 'Fixation step:')),
    ('comboBox_adc_voltage_current', (None, None, 24, None),
     lambda w, n: items(w, 'adc_mode') + [T(w, 'tooltip', TIPS['adc_mode'])]),
    ('stackedWidget_pull_up_down_label_gpio1', (None, None, 36, None), lambda w, n: [T(w, 'tooltip', '')]),
    ('comboBox_vcc_gpio4', (None, None, None, 5), lambda w, n: items(w, 'vcc')),
    ('label_pull_up_down_gpio4', (None, None, None, 6), lambda w, n: caption(w, 'vcc', 'Output voltage:')),
]


def block_texts(n):
    steps = sorted((row[1][n - 1], g(row[0], n), row[2]) for row in BLOCK if row[1][n - 1] is not None)
    assert [s[0] for s in steps] == list(range(1, len(steps) + 1)), 'GPIO %d: step order has gaps' % n
    out = []
    for _, name, build in steps:
        out += build(name, n)
    return out


TEXTS = []
for _n in (1, 2, 3, 4):
    TEXTS += block_texts(_n)
