"""Settings page page_events: a fixed header over thirty timed-event rows in a
scroll area. All rows are built once; the event-row behaviour only shows and
hides them, so row N always sits at y = 35 * (N - 1)."""
from formlib import W, T, url, tip_short
from styles import PANEL_WHITE, THIN_SCROLLBAR, CAPTION_DARK_13, TEXT_LIGHT_GREY, COMBO_PLAIN_13, \
    CONTEXT_MENU_GREY, own

ROWS = range(1, 31)
ROW_HEIGHT = 35

# The parameter pages in the order of the type list's items (the behaviour
# switches the page by the type's index): (page, combo, font).
PARAM_PAGES = [
    ('page_schedule_sim_%d', 'comboBox_schedule_event_sim_%d', '13pt'),
    ('page_schedule_server_on_%d', 'comboBox_schedule_server_number_on_%d', '13pt'),
    ('page_schedule_server_off_%d', 'comboBox_schedule_server_number_off_%d', '13pt'),
    ('page_schedule_wdt_%d', 'comboBox_schedule_wdt_%d', '13pt'),
    ('page_schedule_gpio_%d', 'comboBox_schedule_event_gpio_%d', '11pt'),
]


def bottom_rule(name):
    return ('#%s{\nborder: 1px solid gray;\nborder-color: rgb(176, 176, 176);\n'
            'border-left: none;\nborder-right: none;\nborder-top: none;\n}' % name)


def event_combo(name, size):
    return own(COMBO_PLAIN_13.replace('13pt', size), name, 'QComboBox')


def image_button(name, image, hover):
    return ('#%s{\nbackground: none;\nborder: none;\nbackground-repeat: none;\nimage: %s;\n}\n'
            '#%s:hover{\nimage: %s;\n}' % (name, url(image), name, url(hover)))


SCHEDULE_FIELD = ('QLineEdit{\nfont: 11pt "Arial";\n}\nQLineEdit:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
                  + CONTEXT_MENU_GREY)


def separators(n):
    """Object names of row n's four separators, left to right (the numbering
    jumps after row 5, whose last separator is line_119)."""
    if n <= 4:
        return ['line_%d' % (4 * n + k) for k in range(57, 61)]
    if n == 5:
        return ['line_77', 'line_78', 'line_79', 'line_119']
    return ['line_%d' % (4 * n + k) for k in range(97, 101)]


def row(n):
    box = 'groupBox_event_%d' % n
    stack = 'stackedWidget_group_schedule_events_%d' % n
    out = [
        W('QGroupBox', box, 'scrollAreaWidgetContents_events', (18, ROW_HEIGHT * (n - 1), 677, 35),
          flat=False, style=bottom_rule(box)),
        W('QLabel', 'label_group_events_%d' % n, box, (4, 6, 31, 22), style=CAPTION_DARK_13, align='AlignCenter'),
    ]
    for x, name in zip((37, 258, 460, 639), separators(n)):
        out.append(W('QFrame', name, box, (x, -1, 6, 35), frameShape='VLine', frameShadow='Sunken'))
    type_combo = 'comboBox_schedule_event_type_%d' % n
    out += [
        W('QComboBox', type_combo, box, (43, 5, 211, 24), layoutDirection='LeftToRight',
          style=event_combo(type_combo, '11pt'),
          calls=[('setSizeAdjustPolicy', 'QComboBox::AdjustToContentsOnFirstShow'),
                 ('setDuplicatesEnabled', 'false'), ('setFrame', 'true')]),
        W('QStackedWidget', stack, box, (261, 1, 201, 32)),
    ]
    for page, combo, size in PARAM_PAGES:
        out += [W('QWidget', page % n, None, add_to=(stack, 'addWidget')),
                W('QComboBox', combo % n, page % n, (4, 5, 191, 24), style=event_combo(combo % n, size))]
    field = 'lineEdit_schedule_event_%d' % n
    schedule = 'pushButton_schedule_event_%d' % n
    delete = 'pushButton_delete_event_%d' % n
    out += [
        W('QLineEdit', field, box, (468, 7, 141, 23), frame=False, align='AlignCenter', style=SCHEDULE_FIELD),
        W('QToolButton', schedule, box, (611, 8, 21, 21), cursor='PointingHandCursor',
          style=image_button(schedule, 'calendar.png', 'calendar_hover.png')),
        W('QToolButton', delete, box, (649, 8, 21, 21), cursor='PointingHandCursor',
          style=image_button(delete, 'delete_event.png', 'delete_event_hover.png')),
    ]
    return out


WIDGETS = [
    W('QWidget', 'page_events', None, add_to=('stackedWidget_settings', 'addWidget')),
    W('QGroupBox', 'groupBox_events', 'page_events', (17, 21, 721, 668), flat=True, style=PANEL_WHITE),
    W('QScrollArea', 'scrollArea_events', 'groupBox_events', (0, 58, 721, 610), minSize=(200, 200),
      frameShape='NoFrame', frameShadow='Sunken', vscroll='ScrollBarAsNeeded', hscroll='ScrollBarAsNeeded',
      widgetResizable=True, align='AlignLeft|AlignTop', style=THIN_SCROLLBAR),
    # handed to the scroll area once the thirty rows are built
    W('QWidget', 'scrollAreaWidgetContents_events', None, (0, 0, 715, 1060), minSize=(200, 1060), style='',
      add_to=('scrollArea_events', 'setWidget')),
]
for _n in ROWS:
    WIDGETS += row(_n)
WIDGETS += [
    W('QGroupBox', 'groupBox_name', 'groupBox_events', (18, 17, 677, 41), flat=False,
      style=bottom_rule('groupBox_name')),
    # the add-event button is placed from label_event_time's position: keep it
    W('QLabel', 'label_group_events', 'groupBox_name', (47, 12, 206, 22), style=CAPTION_DARK_13,
      align='AlignCenter'),
    W('QLabel', 'label_events', 'groupBox_name', (265, 12, 192, 22), style=CAPTION_DARK_13, align='AlignCenter'),
    W('QLabel', 'label_event_time', 'groupBox_name', (469, 12, 166, 22), style=CAPTION_DARK_13,
      align='AlignCenter'),
    W('QLabel', 'label_events_number', 'groupBox_name', (9, 12, 21, 21), style=CAPTION_DARK_13),
]
# the header's separators stand one pixel left of the rows'
for _x, _name in zip((36, 257, 459, 638), ('line_4', 'line_56', 'line_59', 'line_60')):
    WIDGETS.append(W('QFrame', _name, 'groupBox_name', (_x, 6, 6, 34), frameShape='VLine',
                     frameShadow='Plain', style=TEXT_LIGHT_GREY))


def _family(cls, template):
    return (cls, [template % n for n in ROWS])


FAMILIES = {
    'groupBox_event': _family('QGroupBox', 'groupBox_event_%d'),
    'comboBox_schedule_event_type': _family('QComboBox', 'comboBox_schedule_event_type_%d'),
    'stackedWidget_group_schedule_events': _family('QStackedWidget', 'stackedWidget_group_schedule_events_%d'),
    'comboBox_schedule_event_sim': _family('QComboBox', 'comboBox_schedule_event_sim_%d'),
    'comboBox_schedule_server_number_on': _family('QComboBox', 'comboBox_schedule_server_number_on_%d'),
    'comboBox_schedule_server_number_off': _family('QComboBox', 'comboBox_schedule_server_number_off_%d'),
    'comboBox_schedule_wdt': _family('QComboBox', 'comboBox_schedule_wdt_%d'),
    'comboBox_schedule_event_gpio': _family('QComboBox', 'comboBox_schedule_event_gpio_%d'),
    'lineEdit_schedule_event': _family('QLineEdit', 'lineEdit_schedule_event_%d'),
    'pushButton_schedule_event': _family('QToolButton', 'pushButton_schedule_event_%d'),
    'pushButton_delete_event': _family('QToolButton', 'pushButton_delete_event_%d'),
}

# ---- texts -----------------------------------------------------------------
# Item positions are the event's type and parameter in at$rtc_eventN: binding.

TYPE_ITEMS = ['SIM', 'Подключение к серверу', 'Отключение от сервера', 'WDT', 'GPIO']
SIM_ITEMS = ['Перейти на SIM1', 'Перейти на SIM2']
CONNECT_ITEMS = ['Connect Client %d' % k for k in range(1, 6)] + ['Open Server']
DISCONNECT_ITEMS = ['Disconnect Client %d' % k for k in range(1, 6)]
WDT_ITEMS = ['Перезагрузка модема']
GPIO_ITEMS = ['Уст. GPIO%d в "%d"' % (k, level) for k in range(1, 5) for level in (1, 0)]

SCHEDULE_TIP = tip_short(['Настройки расписания'])
DELETE_TIP = tip_short(['Удалить событие'])
DELETE_TIP_ROW_11 = tip_short(['Удалить событие.'])


def row_texts(n):
    # only row 19 names the last disconnect item differently; same value
    last_off = 'Disconnect Server' if n == 19 else 'Close Server'
    return [
        T('groupBox_event_%d' % n, 'title', ''),
        T('label_group_events_%d' % n, 'text', str(n)),
        T('comboBox_schedule_event_type_%d' % n, 'items', TYPE_ITEMS),
        T('comboBox_schedule_event_sim_%d' % n, 'items', SIM_ITEMS),
        T('comboBox_schedule_server_number_on_%d' % n, 'items', CONNECT_ITEMS),
        T('comboBox_schedule_server_number_off_%d' % n, 'items', DISCONNECT_ITEMS + [last_off]),
        T('comboBox_schedule_wdt_%d' % n, 'items', WDT_ITEMS),
        T('comboBox_schedule_event_gpio_%d' % n, 'items', GPIO_ITEMS),
        T('lineEdit_schedule_event_%d' % n, 'text', 'Every day/23:59'),
        T('pushButton_schedule_event_%d' % n, 'tooltip', SCHEDULE_TIP),
        T('pushButton_schedule_event_%d' % n, 'text', ''),
        T('pushButton_delete_event_%d' % n, 'tooltip', DELETE_TIP_ROW_11 if n == 11 else DELETE_TIP),
        T('pushButton_delete_event_%d' % n, 'text', ''),
    ]


TEXTS = [T('groupBox_events', 'title', '')]
for _n in ROWS:
    TEXTS += row_texts(_n)
TEXTS += [
    T('groupBox_name', 'title', ''),
    T('label_group_events', 'tooltip',
      tip_short(['Все события разделены на группы; одна группа может содержать несколько событий.'])),
    T('label_group_events', 'text', 'Events group'),
    T('label_events', 'tooltip',
      tip_short(['Показывает конкретное событие: действие, которое модем выполняет при наступлении условия.'])),
    T('label_events', 'text', 'Events'),
    T('label_event_time', 'tooltip', tip_short(['Условие, при котором происходит событие.'])),
    T('label_event_time', 'text', 'Time'),
    T('label_events_number', 'tooltip', tip_short(['Порядковый номер события.'])),
    T('label_events_number', 'text', '№'),
]
