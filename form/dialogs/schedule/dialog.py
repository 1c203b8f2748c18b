"""Widgets and texts of the schedule dialog, in creation order (later widgets
lie above earlier ones)."""
from formlib import W, R, T, url, tip_short

WHITE = 'background-color: rgb(255, 255, 255);'

TOOL_TIP = 'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\n}'
SMALL_LABEL = ('QLabel{\ncolor: rgb(51, 51, 51);\nfont: 13pt "Arial";\n}\n'
               'QLabel:disabled{\ncolor: rgb(204, 204, 204);\n}')
GROUP_LABEL = SMALL_LABEL + '\n' + TOOL_TIP
TEXT_BUTTON = ('QToolButton{\nfont: 13.5pt "Arial";\ncolor: rgb(51, 51, 51);\nbackground: none;\n'
               'border: none;\nbackground-repeat: none;\n}\n'
               'QToolButton:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
               'QToolButton:hover{\ncolor: rgb(0, 112, 202);\n}')
DAY_BUTTON = ('QPushButton{\nbackground: none;\nborder: none;\nbackground-repeat: none;\n'
              'color: rgb(51, 51, 51);\nfont: 13pt "Arial";\n}\n'
              'QPushButton:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
              'QPushButton:checked{\nbackground-image: %s;\n}\n'
              'QPushButton:checked:disabled{\nbackground-image: %s;\ncolor: rgb(204, 204, 204);\n}'
              % (url('chosen_day.png'), url('chosen_day_disabled.png')))
RADIO = ('QRadioButton{\nbackground: transparent;\n}\n'
         'QRadioButton::indicator{\nbackground: none;\nborder: none;\nbackground-repeat: none;\n}\n'
         'QRadioButton::indicator::unchecked{\nimage: %s;\n}\n'
         'QRadioButton::indicator::checked{\nimage: %s;\n}\n'
         'QRadioButton::indicator::checked:disabled{\nimage: %s;\n}'
         % (url('radiobutton_off.png'), url('radiobutton_on.png'), url('radiobutton_inactive.png')))
TIME_EDIT = ('QTimeEdit{\nbackground-color: rgb(226, 226, 226);\nfont: 75 13pt "Arial";\n}\n'
             'QTimeEdit:disabled{\nbackground-color: rgb(245, 245, 245);\ncolor: rgb(204, 204, 204);\n}\n'
             'QTimeEdit::up-button{\nborder: none;\n}\n'
             'QTimeEdit::down-button{\nborder: none;\n}\n'
             'QTimeEdit::up-arrow{\nimage: %s;\n}\n'
             'QTimeEdit::down-arrow{\nimage: %s;\n}\n'
             'QMenu{\nborder: 1px solid;\nborder-color: rgb(160, 160, 160);\nbackground-color: rgb(242, 242, 242);\n}\n'
             'QMenu:item{\ncolor: rgb(0, 0, 0);\n}\n'
             'QMenu:item:selected{\ncolor: rgb(0, 0, 0);\nbackground-color: rgb(217, 217, 217);\n}\n'
             'QMenu:item:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(242, 242, 242);\n}\n'
             'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\nbackground-color: rgb(255, 255, 255);\n'
             'border: 1px solid;\n}'
             % (url('arrow_up_for_combobox.png'), url('arrow_down_for_combobox.png')))
TITLE = 'font: 15pt "MS Shell Dlg 2";\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(0, 112, 202);'
CLOSE_BUTTON = ('QToolButton{\nfont: 13pt "Arial";\ncolor: rgb(0, 0, 0);\nbackground: none;\nborder: none;\n'
                'background-repeat: none;\n}\nQToolButton:hover{\nimage: %s;\n}' % url('close_operator.png'))

DAY_BUTTON_ORDER = [30, 18, 23, 17, 29, 22, 21, 20, 27, 25, 4, 9, 13, 16, 8, 1, 28, 14, 3, 7, 2, 12, 31, 11,
                    26, 15, 24, 5, 6, 19, 10]
WEEKDAYS = ['mo', 'tu', 'we', 'th', 'fr', 'sa', 'su']
WEEKDAY_X = {'mo': 2, 'tu': 58, 'we': 114, 'th': 170, 'fr': 225, 'sa': 282, 'su': 338}
SEPARATOR_X = {'line_56': 44, 'line_57': 100, 'line_58': 156, 'line_59': 212, 'line_60': 268, 'line_61': 324}


def day_geometry(day):
    """Six columns a row; the first row starts one pixel further right."""
    row, col = divmod(day - 1, 6)
    first = [6, 73, 140, 207, 274, 340]
    others = [5, 72, 139, 206, 273, 339]
    x = (first if row == 0 else others)[col]
    return (x, 4 + 31 * row, 30, 30)


def day_button(name, parent, geo):
    # styled by their container: one style sheet for 31 (or 7) buttons keeps
    # the thirty dialogs quick to build
    return W('QPushButton', name, parent, geo, cursor='PointingHandCursor', checkable=True, checked=False)


def weekday(short):
    return day_button('pushButton_' + short, 'widget_days_of_the_week', (WEEKDAY_X[short], 2, 30, 30))


def separator(name):
    return W('QFrame', name, 'widget_days_of_the_week', (SEPARATOR_X[name], 4, 6, 24),
             frameShape='VLine', frameShadow='Sunken')


def radio(name, x, checked):
    return W('QRadioButton', name, 'widget_odd_even_days', (x, 7, 31, 21), checked=checked,
             cursor='PointingHandCursor', iconSize=(50, 50), style=RADIO,
             calls=[('setAutoFillBackground', 'false')])


def time_edit(name, x, time):
    return W('QTimeEdit', name, 'schedule', (x, 90, 55, 37), frame=False, align='AlignCenter',
             time='QTime(%d, %d, 0)' % time, style=TIME_EDIT)


WIDGETS = [
    R('if (schedule->objectName().isEmpty())'),
    R('    schedule->setObjectName(QString::fromUtf8("schedule"));'),
    R('schedule->resize(415, 627);'),
    R('schedule->setStyleSheet(QString::fromUtf8("%s"));' % WHITE),
    W('QLabel', 'label_headline_3', 'schedule', (0, 0, 416, 64), style='background-color: rgb(0, 112, 202);',
      frameShape='NoFrame'),
    W('QToolButton', 'toolButton_close_calendar', 'schedule', (358, 12, 51, 41), style=CLOSE_BUTTON,
      icon='close_operator_pale.png', iconSize=(100, 100)),
    W('QLabel', 'label_headline_4', 'schedule', (20, 10, 287, 41), style=TITLE, align='AlignLeft|AlignVCenter'),
    W('QFrame', 'line_80', 'schedule', (22, 120, 215, 6), frameShape='HLine', frameShadow='Sunken'),
    W('QComboBox', 'comboBox_mode', 'schedule', (26, 100, 204, 22), focus='NoFocus', maxVisible=15,
      iconSize=(10, 10), frame=True, style=''),
    W('QLabel', 'label_time', 'schedule', (318, 100, 16, 16), style='font: 75 13pt "MS Shell Dlg 2";',
      align='AlignCenter'),
    W('QLabel', 'label_days_of_the_week', 'schedule', (128, 160, 166, 22), style=GROUP_LABEL,
      align='AlignCenter'),
    W('QLabel', 'label_odd_even_days', 'schedule', (85, 245, 251, 22), style=GROUP_LABEL, align='AlignCenter'),
    W('QLabel', 'label_days_of_the_month', 'schedule', (128, 340, 166, 22), style=GROUP_LABEL,
      align='AlignCenter'),
    W('QToolButton', 'pushButton_cancel', 'schedule', (290, 576, 113, 16), cursor='PointingHandCursor',
      style=TEXT_BUTTON),
    W('QToolButton', 'pushButton_ok', 'schedule', (176, 576, 129, 16), cursor='PointingHandCursor',
      style=TEXT_BUTTON),
    W('QWidget', 'widget_days_of_the_month', 'schedule', (20, 368, 373, 189), style=DAY_BUTTON),
]
WIDGETS += [day_button('pushButton_day_%d' % d, 'widget_days_of_the_month', day_geometry(d))
            for d in DAY_BUTTON_ORDER]
WIDGETS += [
    W('QWidget', 'widget_days_of_the_week', 'schedule', (22, 190, 371, 35), style=DAY_BUTTON),
    weekday('su'), separator('line_58'), separator('line_60'), weekday('we'), weekday('th'),
    separator('line_61'), separator('line_56'), separator('line_59'), weekday('mo'), separator('line_57'),
    weekday('sa'), weekday('fr'), weekday('tu'),
    W('QWidget', 'widget_odd_even_days', 'schedule', (30, 280, 367, 33)),
    W('QLabel', 'label_even_days', 'widget_odd_even_days', (4, 6, 105, 22), style=SMALL_LABEL,
      align='AlignCenter'),
    radio('radioButton_even_days', 133, True),
    W('QFrame', 'line_62', 'widget_odd_even_days', (176, 6, 6, 24), frameShape='VLine', frameShadow='Sunken'),
    W('QLabel', 'label_odd_days', 'widget_odd_even_days', (201, 6, 105, 22), style=SMALL_LABEL,
      align='AlignCenter'),
    radio('radioButton_odd_days', 329, False),
    time_edit('timeEdit_hh', 262, (3, 3)),
    time_edit('timeEdit_mm', 334, (0, 0)),
]

FAMILIES = {
    # weekdays 1 (Monday) to 7 (Sunday)
    'pushButton_weekday': ('QPushButton', ['pushButton_' + d for d in WEEKDAYS]),
    # days 1 to 31
    'pushButton_day': ('QPushButton', ['pushButton_day_%d' % d for d in range(1, 32)]),
}

EVENT_TIP = tip_short(['Укажите в какие дни должно срабатывать событие'])
TIME_TIP = tip_short(['Время наступления события'])
MODE_TIP = tip_short(['Задайте режим наступления ', 'события '])

TEXTS = [
    T(None, 'windowtitle', 'Schedule settings'),
    T('label_headline_3', 'text', ''),
    T('toolButton_close_calendar', 'text', '...'),
    T('label_headline_4', 'text', 'The calendar'),
    T('comboBox_mode', 'items', ['Every day', 'Day of the week', 'Odd/even day of the month',
                                 'Day of the month']),
    T('comboBox_mode', 'tooltip', MODE_TIP),
    T('label_time', 'text', ':'),
    T('label_days_of_the_week', 'tooltip', EVENT_TIP),
    T('label_days_of_the_week', 'text', 'Day of the week'),
    T('label_odd_even_days', 'tooltip', EVENT_TIP),
    T('label_odd_even_days', 'text', 'Even/odd days of the month'),
    T('label_days_of_the_month', 'tooltip',
      tip_short(['Укажите конкретный день, в который будет срабатывать событие'])),
    T('label_days_of_the_month', 'text', 'Day of the month'),
    T('pushButton_cancel', 'text', 'CANCEL'),
    T('pushButton_ok', 'text', 'SAVE'),
]
TEXTS += [T('pushButton_day_%d' % d, 'text', str(d)) for d in DAY_BUTTON_ORDER]
TEXTS += [T('pushButton_' + d, 'text', d.capitalize()) for d in ['su', 'we', 'th', 'mo', 'sa', 'fr', 'tu']]
TEXTS += [
    T('label_even_days', 'text', 'Even days'),
    T('radioButton_even_days', 'text', ''),
    T('label_odd_days', 'text', 'Odd days'),
    T('radioButton_odd_days', 'text', ''),
    T('timeEdit_hh', 'tooltip', TIME_TIP),
    T('timeEdit_hh', 'format', 'HH'),
    T('timeEdit_mm', 'tooltip', TIME_TIP),
    T('timeEdit_mm', 'format', 'mm'),
]
