"""Frame of the window: headline with the action buttons, title strip,
border lines and the left menu; ends with the stacking order."""
from formlib import W, R, T, url, tip_short
from styles import TOOLTIP_DARK_10


def action_style(sel, hover=None, checked=None, base_image=None):
    base = 'background: none;\nborder: none;\nbackground-repeat: none;'
    if base_image:
        base += '\nimage: %s;' % url(base_image)
    s = '%s{\n%s\n}\n' % (sel, base)
    if hover:
        s += '%s:hover{\nimage: %s;\n}\n' % (sel, url(hover))
    if checked:
        s += '%s:checked{\nimage: %s;\n}\n' % (sel, url(checked))
    return s + TOOLTIP_DARK_10


def title_button_style(image, hover_image):
    return ('QToolButton{\nbackground: none;\nborder: none;\nbackground-repeat: none;\nimage: %s;\n}\n'
            'QToolButton:hover{\nbackground-color: rgb(0, 74, 130);\nimage: %s;\n}'
            % (url(image), url(hover_image)))


SETTINGS_MENU = ('font: 16pt "Arial";\ntext-align: left;\nbackground-color: rgb(0, 112, 202);\n'
                 'color: rgb(204, 204, 204);\nborder: none;\nbackground-repeat: none;')
MAIN_MENU = SETTINGS_MENU.replace('16pt', '17pt')
UPDATE_LINK = ('QPushButton{\ncolor: rgb(255, 255, 255);\nfont: 11pt "Arial";\nborder: none;\n'
               'background-repeat: none;\n}\nQPushButton:hover{\ncolor: rgb(163, 163, 163);\n}')

MENU_COMMON = dict(focus='NoFocus', layoutDirection='RightToLeft', iconSize=(100, 100))

# (button, row) in creation order; y = 34 * row inside the sub-menu
SETTINGS_BUTTONS = [
    ('pushButton_settings_sim', 0),
    ('pushButton_settings_server_settings', 1),
    ('pushButton_settings_id_settings', 3),
    ('pushButton_settings_connect_control', 2),
    ('pushButton_settings_phone_no', 10),
    ('pushButton_settings_csd', 4),
    ('pushButton_settings_sms', 9),
    ('pushButton_settings_com', 5),
    ('pushButton_settings_wait_mode', 8),
    ('pushButton_settings_wdt', 11),
    ('pushButton_settings_gpio', 6),
    ('pushButton_settings_events', 7),
]

WIDGETS = [
    W('QLabel', 'label_headline', 'centralWidget', (0, 21, 1021, 50),
      style='background-color: rgb(0, 112, 202);', frameShape='NoFrame'),
    W('QLabel', 'label_program_ver', 'centralWidget', (96, 48, 131, 21),
      style='color: rgb(255, 255, 255);\nfont: 11pt "Arial";', align='AlignRight|AlignVCenter'),
    W('QLabel', 'label_logo', 'centralWidget', (8, 26, 85, 41), pixmap='logo.png'),
    W('QPushButton', 'pushButton_switch_hint', 'centralWidget', (970, 30, 41, 31),
      cursor='PointingHandCursor', focus='ClickFocus',
      style=action_style('#pushButton_switch_hint', checked='switch_hint.png'),
      icon='switch_hint_pale.png', iconSize=(100, 100), checkable=True),
    W('QPushButton', 'pushButton_default_settings', 'centralWidget', (877, 30, 41, 31),
      cursor='PointingHandCursor', focus='ClickFocus',
      style=action_style('#pushButton_default_settings', hover='default_settings.png'),
      icon='default_settings_pale.png', iconSize=(50, 50)),
    W('QPushButton', 'pushButton_autoconfig', 'centralWidget', (830, 30, 43, 31),
      cursor='ForbiddenCursor', focus='NoFocus',
      style=action_style('#pushButton_autoconfig'),
      icon='autoconfig_pale.png', iconSize=(50, 50)),
    W('QPushButton', 'pushButton_save_settings', 'centralWidget', (783, 31, 41, 31),
      cursor='PointingHandCursor', focus='NoFocus',
      style=action_style('#pushButton_save_settings', hover='save_settings.png'),
      icon='save_settings_pale.png', iconSize=(50, 50)),
    W('QPushButton', 'pushButton_open_settings', 'centralWidget', (734, 30, 41, 31),
      cursor='PointingHandCursor', focus='NoFocus',
      style=action_style('#pushButton_open_settings', hover='open_settings.png'),
      icon='open_settings_pale.png', iconSize=(50, 50)),
    W('QPushButton', 'pushButton_write_settings', 'centralWidget', (638, 30, 41, 31),
      focus='NoFocus',
      style=action_style('#pushButton_write_settings', hover='write_settings.png',
                         checked='write_settings.png'),
      icon='write_settings_pale.png', iconSize=(50, 50), checkable=True, checked=False),
    W('QPushButton', 'pushButton_change_language', 'centralWidget', (921, 27, 47, 37),
      cursor='PointingHandCursor', focus='ClickFocus',
      style=action_style('#pushButton_change_language', hover='change_language.png',
                         base_image='change_language_pale.png')),
    W('QToolButton', 'pushButton_read_settings', 'centralWidget', (686, 30, 41, 31),
      focus='NoFocus', checkable=True,
      style=action_style('QToolButton', hover='read_settings.png', checked='read_settings.png',
                         base_image='read_settings_pale.png')),
    W('QFrame', 'line_border2', 'centralWidget', (1020, 49, 1, 725),
      style='color: rgb(0, 112, 202);', frameShape='VLine', frameShadow='Plain'),
    W('QFrame', 'line_border1', 'centralWidget', (244, 772, 785, 1),
      style='color: rgb(0, 112, 202);', frameShape='HLine', frameShadow='Plain'),
    W('QLabel', 'label_toolBar', 'centralWidget', (0, 0, 1021, 21),
      style='background-color: rgb(3, 88, 160);'),
    W('QToolButton', 'toolButton_close_mainwindow', 'centralWidget', (985, 0, 36, 21),
      focus='NoFocus', style=title_button_style('close_mainwindow.png', 'close_mainwindow_hover.png')),
    W('QToolButton', 'toolButton_minimize_mainwindow', 'centralWidget', (949, 0, 36, 21),
      focus='NoFocus', style=title_button_style('fold_mainwindow.png', 'fold_mainwindow_hover.png')),
    W('QWidget', 'widget', 'centralWidget', (0, 71, 264, 703),
      style='background-color: rgb(0, 112, 202);'),
    W('QGroupBox', 'groupBox_settings_buttons', 'widget', (0, 100, 264, 510), flat=True, style=''),
]
# one icon object is shared by all fifteen menu buttons
WIDGETS.append(R('QIcon menu_arrow = tervan_form_icon(":/debug/image/debug/images/arrow_right.png");'))
for name, row in SETTINGS_BUTTONS:
    WIDGETS.append(W('QPushButton', name, 'groupBox_settings_buttons', (0, 34 * row, 264, 34),
                     style=SETTINGS_MENU, calls=[('setIcon', 'menu_arrow')], **MENU_COMMON))
WIDGETS += [
    W('QPushButton', 'pushButton_main_help', 'widget', (0, 508, 264, 50),
      style=MAIN_MENU, calls=[('setIcon', 'menu_arrow')], **MENU_COMMON),
    W('QPushButton', 'pushButton_main_device', 'widget', (0, 0, 264, 50),
      style=MAIN_MENU, calls=[('setIcon', 'menu_arrow')], **MENU_COMMON),
    W('QPushButton', 'pushButton_main_settings', 'widget', (0, 50, 264, 50),
      style=MAIN_MENU, checkable=True, calls=[('setIcon', 'menu_arrow')], **MENU_COMMON),
    W('QPushButton', 'pushButton_update_app', 'widget', (30, 674, 201, 19),
      cursor='PointingHandCursor', style=UPDATE_LINK, focus='NoFocus',
      layoutDirection='RightToLeft'),
    R('MainWindow->setCentralWidget(centralWidget);'),
]
for name in ['stackedWidget_main', 'label_headline', 'label_program_ver', 'pushButton_switch_hint',
             'pushButton_default_settings', 'pushButton_autoconfig', 'pushButton_save_settings',
             'pushButton_open_settings', 'pushButton_write_settings', 'pushButton_change_language',
             'label_logo', 'pushButton_read_settings', 'line_border2', 'line_border1', 'label_toolBar',
             'toolButton_close_mainwindow', 'toolButton_minimize_mainwindow', 'widget']:
    WIDGETS.append(R('%s->raise();' % name))

FOUR = '    '
TEXTS = [
    T('label_headline', 'text', ''),
    T('label_program_ver', 'text', 'Tervan 1.1'),
    T('label_logo', 'text', ''),
    T('pushButton_switch_hint', 'tooltip', tip_short(['Включение и отключение всплывающих подсказок'])),
    T('pushButton_switch_hint', 'text', ''),
    T('pushButton_default_settings', 'tooltip', tip_short(['Установить настройки по умолчанию'])),
    T('pushButton_default_settings', 'text', ''),
    T('pushButton_autoconfig', 'tooltip', tip_short(['Автоматическая настройка'])),
    T('pushButton_autoconfig', 'text', ''),
    T('pushButton_save_settings', 'tooltip', tip_short(['Сохранить файл с настройками'])),
    T('pushButton_save_settings', 'text', ''),
    T('pushButton_open_settings', 'tooltip', tip_short(['Открыть файл с настройками'])),
    T('pushButton_open_settings', 'text', ''),
    T('pushButton_write_settings', 'tooltip', ''),
    T('pushButton_write_settings', 'text', ''),
    T('pushButton_change_language', 'tooltip', tip_short(['Переключение языка'])),
    T('pushButton_change_language', 'text', ''),
    T('pushButton_read_settings', 'text', ''),
    T('label_toolBar', 'text', ''),
    T('toolButton_close_mainwindow', 'text', ''),
    T('toolButton_minimize_mainwindow', 'text', ''),
    T('groupBox_settings_buttons', 'title', ''),
    T('pushButton_settings_sim', 'text', FOUR + 'SIM'),
    T('pushButton_settings_server_settings', 'text', FOUR + 'Connections'),
    T('pushButton_settings_id_settings', 'text', FOUR + 'Protocols'),
    T('pushButton_settings_connect_control', 'text', FOUR + 'Connect control'),
    T('pushButton_settings_phone_no', 'text', FOUR + 'Phone No.'),
    T('pushButton_settings_csd', 'text', FOUR + 'CSD'),
    T('pushButton_settings_sms', 'text', FOUR + 'SMS'),
    T('pushButton_settings_com', 'text', FOUR + 'COM'),
    T('pushButton_settings_wait_mode', 'text', FOUR + 'Wait mode'),
    T('pushButton_settings_wdt', 'text', FOUR + 'WDT'),
    T('pushButton_settings_gpio', 'text', FOUR + 'GPIO'),
    T('pushButton_settings_events', 'text', FOUR + 'Events'),
    T('pushButton_main_help', 'text', '  Help'),
    T('pushButton_main_device', 'text', '  Device'),
    T('pushButton_main_settings', 'text', '  Settings'),
    T('pushButton_update_app', 'text', 'UPDATE APP'),
]
