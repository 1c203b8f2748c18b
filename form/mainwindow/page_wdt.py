"""Settings page 13: the modem's watchdog (regular restart interval and the
phone group whose call restarts it). Page 12 before it stays empty."""
from formlib import W, T, tip_doc
from styles import PANEL_WHITE, HEADING_GREY_14, LABEL_13_DISABLED, spin_grey_13

G = 'groupBox_wdt'
RIGHT = 'AlignRight|AlignVCenter'


WIDGETS = [
    W('QWidget', 'page_wdt', None, add_to=('stackedWidget_settings', 'addWidget')),
    W('QGroupBox', G, 'page_wdt', (17, 21, 721, 668), flat=True, style=PANEL_WHITE),
    W('QComboBox', 'comboBox_phone_group_reboot', G, (382, 170, 61, 24), focus='NoFocus', style=''),
    W('QLabel', 'label_phone_group_reboot', G, (76, 170, 273, 21), align=RIGHT, style=LABEL_13_DISABLED),
    W('QLabel', 'label_wdt', G, (221, 24, 271, 31), align='AlignCenter', style=HEADING_GREY_14),
    W('QLabel', 'label_wdt_interval', G, (72, 98, 277, 21), align=RIGHT, style=LABEL_13_DISABLED),
    W('QSpinBox', 'lineEdit_wdt_interval', G, (382, 96, 61, 26), frame=False, min=0, max=125, value=24,
      style=spin_grey_13('lineEdit_wdt_interval')),
    W('QFrame', 'line_257', G, (34, 254, 650, 6), frameShape='HLine', frameShadow='Sunken'),
]

TEXTS = [
    T(G, 'title', ''),
    # index is the group number sent to the modem, 0 being none
    T('comboBox_phone_group_reboot', 'items', [str(n) for n in range(0, 15)]),
    T('label_phone_group_reboot', 'tooltip', tip_doc([
        'Перезагрузка модема при входящем голосовом звонке с номера из выбранной группы.'])),
    T('label_phone_group_reboot', 'text', 'Phone group for reboot:'),
    T('label_wdt', 'tooltip', tip_doc(['Настройки сторожевого таймера модема.'], size=14)),
    T('label_wdt', 'text', 'WDT'),
    T('label_wdt_interval', 'tooltip', tip_doc(['Перезагрузка модема каждые N часов.'])),
    T('label_wdt_interval', 'text', 'Timer reset interval, h:'),
]
