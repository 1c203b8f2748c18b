"""Settings page 7: the two serial interfaces (RS-232 on the left, RS-485 on the
right) and the parallel-mode switch.

Both interface groups share one row table; each port lists its own order of
the rows, which is both the creation order and the order of its texts (the
texts must run in exactly that order, so one list drives both)."""
from formlib import W, T, tip_doc
from styles import (PANEL_WHITE, CAPTION_DARK_13, LABEL_13_DISABLED, HEADING_GREY_14_TOOLTIP,
                    CONTEXT_MENU_GREY, toggle_rules, spin_grey_13)


def port_spin_style(name):
    """spin_grey_13 without the context-menu rules."""
    style = spin_grey_13(name)
    assert style.endswith(CONTEXT_MENU_GREY)
    return style[:-len(CONTEXT_MENU_GREY)].rstrip('\n')


def switch(name, parent, geo, checked):
    return W('QPushButton', name, parent, geo, checkable=True, checked=checked, flat=True,
             cursor='PointingHandCursor', focus='NoFocus', iconSize=(80, 80),
             style=toggle_rules('#' + name))


EMPTY_LINE = '<br />'
HEADING_TIP = ['Настройка параметров интерфейса %s.', EMPTY_LINE,
               'Убедитесь, что параметры, заданные в этом разделе, совпадают с параметрами '
               'оборудования, к которому подключён модем.']


def line_tip(line):
    return tip_doc(['Начальное состояние линии %s. Состояние можно изменить через режим '
                'инкапсуляции или SMS-сообщением.' % line])


BAUD_RATES = ['300', '600', '1200', '2400', '4800', '9600', '14400', '19200', '28800', '38400',
              '56600', '57600', '115200']   # index is the value the modem takes ("56600" included)
DATA_BITS = ['7', '8']
STOP_BITS = ['1', '1.5', '2']
PARITY = ['none', 'even', 'odd']
FLOW = ['none', 'cts/rts']

# row key: (name pattern, class, (x, y), size for 232, size for 485, kind)
# kind: 'caption' (caption_dark_13), 'list', 'label' (label_13_disabled),
# 'spin', 'heading'
ROWS = {
    'heading':      ('label_sim1_settings_%s', 'QLabel', (120, 12), (101, 31), (101, 31), 'heading'),
    'baud_label':   ('label_baud_rate_%s', 'QLabel', (32, 65), (81, 16), (181, 16), 'caption'),
    'baud':         ('comboBox_baud_rate_%s', 'QComboBox', (240, 63), (81, 26), (81, 26), 'list'),
    'data_label':   ('label_data_bits_%s', 'QLabel', (32, 134), (111, 16), (173, 16), 'caption'),
    'data':         ('comboBox_data_bits_%s', 'QComboBox', (240, 132), (81, 26), (81, 26), 'list'),
    'stop_label':   ('label_stop_bits_%s', 'QLabel', (32, 202), (145, 16), (177, 16), 'caption'),
    'stop':         ('comboBox_stop_bits_%s', 'QComboBox', (240, 200), (81, 26), (81, 26), 'list'),
    'parity_label': ('label_parity_%s', 'QLabel', (32, 272), (133, 16), (177, 21), 'caption'),
    'parity':       ('comboBox_parity_%s', 'QComboBox', (240, 270), (81, 26), (81, 26), 'list'),
    'flow_label':   ('label_flow_%s', 'QLabel', (32, 340), (193, 16), None, 'caption'),
    'flow':         ('comboBox_flow_%s', 'QComboBox', (240, 338), (81, 26), None, 'list'),
    'cap_label':    ('label_cap_time_%s', 'QLabel', (32, 410), (183, 16), (193, 21), 'label'),
    'cap':          ('lineEdit_cap_time_%s', 'QSpinBox', (240, 408), (83, 26), (83, 26), 'spin'),
    'intv_label':   ('label_modbus_intv_%s', 'QLabel', (32, 478), (197, 18), (195, 21), 'label'),
    'intv':         ('lineEdit_modbus_intv_%s', 'QSpinBox', (240, 476), (83, 26), (83, 26), 'spin'),
}

# texts of a row: (tool tip or None, caption) for labels, the items for lists
ROW_TEXTS = {
    'baud_label': (tip_doc(['Установите скорость работы интерфейса (бод в секунду).']), 'Baud rate:'),
    'data_label': (tip_doc(['Укажите количество бит данных, передаваемых в одном кадре.']), 'Data bits:'),
    'stop_label': (tip_doc(['Задаёт длительность сигнала, которым завершается передача кадра.']), 'Stop bits:'),
    'parity_label': (tip_doc(['Включает использование бита чётности. Бит чётности служит для проверки '
                          'данных, переданных в кадре.']), 'Parity:'),
    'flow_label': (tip_doc(['Управление потоком, если оно включено, использует линии DTR и RTS для '
                        'синхронизации приёмника и передатчика.']), 'Hardware flow control:'),
    'cap_label': (tip_doc(['Время, в течение которого интерфейс остаётся закреплён за последним '
                       'TCP-соединением. Интерфейс освобождается, если за это время данные не '
                       'передавались ни в одном направлении.']), 'Capture time, ms:'),
    'intv_label': (None, 'Data waiting time, ms:'),
    'baud': BAUD_RATES,
    'data': DATA_BITS,
    'stop': STOP_BITS,
    'parity': PARITY,
    'flow': FLOW,
}

PORTS = {
    # port: group box, heading name suffix, geometry, initial value of the data waiting time,
    #       order of the rows (creation and texts alike)
    '485': ('groupBox_port_485', '3', (383, 21, 355, 545), 1,
            ['heading', 'cap_label', 'cap', 'intv_label', 'intv', 'data', 'parity_label', 'parity',
             'baud_label', 'baud', 'stop', 'data_label', 'stop_label']),
    '232': ('groupBox_port_232', '4', (17, 21, 355, 668), 100,
            ['heading', 'stop', 'data_label', 'data', 'stop_label', 'baud_label', 'baud', 'parity',
             'parity_label', 'cap_label', 'cap', 'intv_label', 'intv', 'lines', 'flow', 'flow_label']),
}

# RS-232 modem-control lines: (line, caption position, switch position, checked)
LINES = [('dcd', (32, 576), (130, 571), True),
         ('dsr', (200, 576), (280, 571), True),
         ('cts', (32, 626), (130, 622), True),
         ('ring', (200, 626), (280, 622), False)]
LINE_CAPTION_ORDER = ['dcd', 'cts', 'dsr', 'ring']   # order of their texts


def row_name(key, port):
    pattern = ROWS[key][0]
    return pattern % (PORTS[port][1] if key == 'heading' else port)


def port_widgets(port):
    group, _, geo, intv_value, order = PORTS[port]
    out = [W('QGroupBox', group, 'page_com', geo, flat=True, style=PANEL_WHITE)]
    for key in order:
        if key == 'lines':
            out.append(W('QFrame', 'line_57', group, (0, 544, 355, 6),
                         frameShape='HLine', frameShadow='Sunken'))
            for line, _, (sx, sy), checked in LINES:
                out.append(switch('checkBox_%s_232' % line, group, (sx, sy, 34, 24), checked))
            for line in LINE_CAPTION_ORDER:
                (cx, cy) = next(c for l, c, _, _ in LINES if l == line)
                out.append(W('QLabel', 'label_%s_232' % line, group, (cx, cy, 51, 16), style=CAPTION_DARK_13))
            continue
        _, cls, (x, y), size232, size485, kind = ROWS[key]
        w, h = size232 if port == '232' else size485
        if kind in ('caption', 'label') and h == 16:
            # 16 px cut the descenders of the 13-pt captions: 20, same middle
            y, h = y - 2, 20
        name = row_name(key, port)
        props = {}
        if kind == 'heading':
            props = dict(style=HEADING_GREY_14_TOOLTIP, align='AlignCenter')
        elif kind == 'caption':
            props = dict(style=CAPTION_DARK_13)
        elif kind == 'label':
            props = dict(style=LABEL_13_DISABLED)
            if key == 'intv_label':
                props['enabled'] = False
        elif kind == 'list':
            props = dict(focus='NoFocus', style='')
        elif kind == 'spin':
            props = dict(frame=False, style=port_spin_style(name), min=0, max=9999)
            if key == 'intv':
                props.update(enabled=False, value=intv_value)
            else:
                props['value'] = 100
        out.append(W(cls, name, group, (x, y, w, h), **props))
    return out


def port_texts(port):
    group, _, _, _, order = PORTS[port]
    out = [T(group, 'title', '')]
    for key in order:
        if key == 'heading':
            interface = 'RS' + port
            out += [T(row_name(key, port), 'tooltip', tip_doc([p % interface if '%s' in p else p
                                                           for p in HEADING_TIP], size=14)),
                    T(row_name(key, port), 'text', port)]
        elif key == 'lines':
            out += [T('checkBox_%s_232' % line, 'text', '') for line, _, _, _ in LINES]
            for line in LINE_CAPTION_ORDER:
                out += [T('label_%s_232' % line, 'tooltip', line_tip(line.upper())),
                        T('label_%s_232' % line, 'text', line.upper())]
        elif ROWS[key][5] == 'list':
            out.append(T(row_name(key, port), 'items', ROW_TEXTS[key]))
        elif key in ROW_TEXTS:
            tooltip, caption = ROW_TEXTS[key]
            if tooltip is not None:
                out.append(T(row_name(key, port), 'tooltip', tooltip))
            out.append(T(row_name(key, port), 'text', caption))
    return out


PARALLEL_TIP = tip_doc(['Включает параллельную работу интерфейсов.', EMPTY_LINE,
                    'Все данные, приходящие по TCP-соединениям, автоматически передаются в оба '
                    'интерфейса.',
                    'Все данные, приходящие с любого из интерфейсов, автоматически передаются в '
                    'последнее активное TCP-соединение.',
                    'При этом каждый интерфейс работает со своими параметрами передачи.'])

WIDGETS = [W('QWidget', 'page_com', None, add_to=('stackedWidget_settings', 'addWidget'))]
WIDGETS += port_widgets('485')
WIDGETS += [
    W('QGroupBox', 'groupBox_parallel_mode', 'page_com', (383, 576, 355, 113), flat=True, style=PANEL_WHITE),
    switch('checkBox_parallel_mode', 'groupBox_parallel_mode', (286, 44, 34, 24), False),
    W('QLabel', 'label_parallel_mode', 'groupBox_parallel_mode', (32, 46, 227, 20), style=CAPTION_DARK_13),
]
WIDGETS += port_widgets('232')

TEXTS = port_texts('485')
TEXTS += [
    T('groupBox_parallel_mode', 'title', ''),
    T('checkBox_parallel_mode', 'text', ''),
    T('label_parallel_mode', 'tooltip', PARALLEL_TIP),
    T('label_parallel_mode', 'text', 'Parallel mode'),
]
TEXTS += port_texts('232')
