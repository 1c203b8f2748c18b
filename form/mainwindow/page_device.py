"""Device page: identity and service password, modem clock, signal plot,
live log and the firmware button."""
from formlib import W, T, url, tip_short, tip_doc, EMPTY_HTML_PARAGRAPH
from styles import (PANEL_WHITE, TOOLTIP_DARK_10, CONTEXT_MENU_GREY, TOGGLE_SWITCH, BOLD_SHELL_13,
                    HEADING_GREY_15_TOOLTIP, THIN_SCROLLBAR, toggle_rules)

IDENTITY_CAPTION = 'color: rgb(113, 112, 112);\nfont: 13.5pt "Arial";'
CAPTION_TOOLTIP = 'QLabel{\ncolor: rgb(113, 112, 112);\nfont: 13.5pt "Arial";\n}\n' + TOOLTIP_DARK_10
SIGNAL_CAPTION = 'QLabel{\ncolor: rgb(113, 112, 112);\nfont: 13pt "Arial";\n}\n' + TOOLTIP_DARK_10
IDENTITY_FIELD = 'QLineEdit{\nfont: 13pt "Arial";\n}\n' + CONTEXT_MENU_GREY
PASSWORD_FIELD = ('QLineEdit{\nfont: 12pt "Arial";\n}\nQLineEdit:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
                  + CONTEXT_MENU_GREY)


def clock_field(cls):
    return ('%s{\nbackground-color: rgb(226, 226, 226);\nfont: 75 13pt "Arial";\n}\n'
            '%s:disabled{\nbackground-color: rgb(245, 245, 245);\ncolor: rgb(204, 204, 204);\n}\n'
            % (cls, cls) + CONTEXT_MENU_GREY)


def log_button(pale, full):
    return ('QToolButton{\nbackground: none;\nborder: none;\nbackground-repeat: none;\nimage: %s;\n}\n'
            'QToolButton:hover{\nimage: %s;\n}\nQToolButton:checked{\nimage: %s;\n}\n'
            % (url(pale), url(full), url(full)) + TOOLTIP_DARK_10)


LEFT = 'AlignLeft|AlignVCenter'
from styles import TOGGLE
from styles import HLINE


def identity(name, geo):
    return W('QLineEdit', name, 'groupBox_main_info', geo, style=IDENTITY_FIELD,
             readonly=True, frame=False, align='AlignCenter')


def line(name, geo):
    return W('QFrame', name, 'groupBox_main_info', geo, **HLINE)


def caption(name, geo):
    return W('QLabel', name, 'groupBox_main_info', geo, style=CAPTION_TOOLTIP,
             cursor='WhatsThisCursor', align='AlignCenter')


WIDGETS = [
    W('QWidget', 'page_device', None, add_to=('stackedWidget_main', 'addWidget')),

    W('QGroupBox', 'groupBox_main_info', 'page_device', (17, 21, 252, 668), style=PANEL_WHITE, flat=True),
    W('QLabel', 'label_device_name', 'groupBox_main_info', (9, 8, 231, 31),
      style=IDENTITY_CAPTION, align='AlignCenter'),
    identity('lineEdit_device_name', (28, 55, 193, 21)),
    line('line', (20, 73, 211, 15)),
    identity('lineEdit_imei', (28, 154, 193, 21)),
    W('QLabel', 'label_IMEI', 'groupBox_main_info', (90, 110, 71, 31),
      style=IDENTITY_CAPTION, align='AlignCenter'),
    line('line_2', (20, 172, 211, 15)),
    line('line_5', (1, 210, 250, 20)),
    line('line_6', (19, 393, 211, 15)),
    identity('lineEdit_soft_version', (28, 375, 193, 21)),
    identity('lineEdit_hard_version', (28, 275, 193, 21)),
    caption('label_hard_version', (10, 230, 231, 31)),
    caption('label_soft_version', (2, 330, 247, 31)),
    line('line_7', (19, 292, 211, 15)),
    line('line_8', (1, 430, 250, 20)),
    line('line_240', (26, 622, 202, 6)),
    W('QLineEdit', 'lineEdit_service_mode_password', 'groupBox_main_info', (32, 601, 191, 20),
      style=PASSWORD_FIELD, maxlen=6, echo='Password', frame=False, align='AlignCenter',
      focus='ClickFocus', calls=[('setClearButtonEnabled', 'false')]),
    W('QLabel', 'label_change_service_mode_password', 'groupBox_main_info', (26, 536, 161, 21),
      style='font: 13pt "Arial";\ncolor: rgb(51, 51, 51);', align=LEFT),
    W('QPushButton', 'pushButton_change_service_mode_password', 'groupBox_main_info', (198, 536, 34, 24),
      style=TOGGLE_SWITCH, **TOGGLE),
    caption('label_service_mode_password', (0, 450, 249, 57)),

    W('QGroupBox', 'groupBox_current_time', 'page_device', (452, 276, 285, 156), style=PANEL_WHITE, flat=True),
    W('QLabel', 'label_modem_rtc', 'groupBox_current_time', (12, 10, 263, 31), style=CAPTION_TOOLTIP,
      cursor='WhatsThisCursor', align='AlignCenter'),
    W('QLabel', 'label_lineEdit_current_time_hh', 'groupBox_current_time', (54, 66, 16, 16),
      style=BOLD_SHELL_13, align='AlignCenter'),
    W('QLabel', 'label_modem_rtc_2', 'groupBox_current_time', (21, 113, 203, 21),
      style='color: rgb(113, 112, 112);\nfont: 13pt "Arial";', align=LEFT),
    W('QPushButton', 'pushButton_sync_time_with_pc', 'groupBox_current_time', (236, 112, 34, 24),
      style=toggle_rules('#pushButton_sync_time_with_pc'), **TOGGLE),
    W('QDateTimeEdit', 'dateTimeEdit_current_date', 'groupBox_current_time', (155, 60, 111, 31),
      style=clock_field('QDateTimeEdit'), frame=False, align='AlignCenter', buttons='NoButtons',
      calendarPopup=False),
    W('QTimeEdit', 'timeEdit_current_time_mm', 'groupBox_current_time', (70, 60, 31, 31),
      style=clock_field('QTimeEdit'), frame=False, align='AlignCenter', buttons='NoButtons'),
    W('QTimeEdit', 'timeEdit_current_time_hh', 'groupBox_current_time', (22, 60, 31, 31),
      style=clock_field('QTimeEdit'), frame=False, align='AlignCenter', buttons='NoButtons'),

    W('QGroupBox', 'groupBox_csq_plot', 'page_device', (278, 21, 459, 247), style=PANEL_WHITE, flat=True),
    W('QLabel', 'label_CSQ_plot', 'groupBox_csq_plot', (16, 41, 151, 21), style=SIGNAL_CAPTION,
      cursor='ArrowCursor', align=LEFT),
    # the graphs, axes and colours are set up by the signal monitor
    W('QCustomPlot', 'customPlot', 'groupBox_csq_plot', (7, 67, 435, 179),
      style='background-color: rgb(85, 170, 255);'),
    # white covers over the top and bottom tick labels, wide enough for the
    # Liberation Sans digits that stand in for Arial; the bottom one stops
    # short of the time axis's first label, which stands below its corner
    W('QWidget', 'widget_2', 'customPlot', (14, 8, 35, 17), style=PANEL_WHITE),
    W('QWidget', 'widget_3', 'customPlot', (14, 130, 33, 17), style=PANEL_WHITE),
    W('QLabel', 'label_current_csq', 'groupBox_csq_plot', (166, 42, 65, 21),
      style='font: 13pt "Arial";', align=LEFT),
    W('QPushButton', 'pushButton_enable_csq_plot', 'groupBox_csq_plot', (242, 12, 34, 24),
      style=TOGGLE_SWITCH, **TOGGLE),
    W('QLabel', 'label_current_operator_2', 'groupBox_csq_plot', (262, 41, 109, 21),
      style=SIGNAL_CAPTION, align=LEFT),
    W('QLabel', 'label_current_operator', 'groupBox_csq_plot', (352, 42, 89, 21),
      style='font: 13pt "Arial";', align='AlignRight|AlignVCenter'),
    W('QLabel', 'label_CSQ_plot_2', 'groupBox_csq_plot', (190, 8, 47, 31), style=HEADING_GREY_15_TOOLTIP,
      cursor='WhatsThisCursor', align=LEFT),

    W('QGroupBox', 'groupBox_logs', 'page_device', (278, 440, 459, 249), style=PANEL_WHITE, flat=True),
    W('QTextEdit', 'textEdit_logs', 'groupBox_logs', (20, 46, 365, 175),
      style=('QTextEdit{\ncolor: rgb(113, 112, 112);\nbackground-color: rgb(255, 255, 255);\n}\n'
             + THIN_SCROLLBAR + '\n' + CONTEXT_MENU_GREY),
      focus='ClickFocus', frameShape='NoFrame', readonly=True, interaction='TextSelectableByMouse',
      calls=[('viewport()->setCursor', 'QCursor(Qt::IBeamCursor)')]),
    W('QToolButton', 'toolButton_start_logging_to_file', 'groupBox_logs', (390, 107, 57, 57),
      style=log_button('log_save_pale.png', 'log_save.png'), cursor='PointingHandCursor',
      focus='NoFocus', checkable=True),
    W('QToolButton', 'toolButton_read_logs_from_modem', 'groupBox_logs', (390, 47, 57, 57),
      style=log_button('log_read_pale.png', 'log_read.png'), focus='NoFocus', checkable=True),
    W('QToolButton', 'toolButton_clear_logs', 'groupBox_logs', (390, 167, 57, 57),
      style=log_button('log_record_pale.png', 'log_record.png'), cursor='PointingHandCursor',
      focus='NoFocus'),
    W('QLabel', 'label_logging', 'groupBox_logs', (208, 8, 53, 31), style=HEADING_GREY_15_TOOLTIP,
      cursor='WhatsThisCursor', align=LEFT),

    W('QGroupBox', 'groupBox_update_firmware', 'page_device', (278, 276, 164, 156),
      style='QGroupBox{\nbackground-color: rgb(255, 255, 255);\n}\n' + TOOLTIP_DARK_10,
      cursor='ArrowCursor', flat=True),
    W('QToolButton', 'toolButton_update_firmware', 'groupBox_update_firmware', (0, 10, 161, 137),
      style=('font: 13.5pt "Arial";\ntext-align: bottom;\ncolor: rgb(113, 112, 112);\n'
             'background: none;\nborder: none;\nbackground-repeat: none;'),
      enabled=False, focus='NoFocus', icon='update_firmware.png', iconSize=(100, 100),
      toolButtonStyle='ToolButtonTextUnderIcon'),
]

# the empty log document as the rich-text editor writes it
EMPTY_LOG = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">\n'
             '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
             'p, li { white-space: pre-wrap; }\n'
             "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; "
             'font-weight:400; font-style:normal;">\n'
             '<p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; '
             'margin-right:0px; -qt-block-indent:0; text-indent:0px;"><br /></p></body></html>')

TIP_HARD_VERSION = tip_short([
    'Версия физической части модема. Она меняется при изменении платы, корпуса '
    'или внутренних компонентов модема.'])
TIP_SOFT_VERSION = tip_short([
    'Версия программной части модема. Она повышается при добавлении новых функций '
    'или устранении ошибок в программном обеспечении модема.'])
TIP_SERVICE_PASSWORD = tip_doc([
    'Здесь задаётся пароль доступа к подключённому модему.',
    'Пароль доступа модема по умолчанию: 8163.',
    'Если изменить этот пароль, то при подключении следующего модема Tervan попытается '
    'получить к нему доступ с новым паролем.'], size=14)
TIP_MODEM_RTC = tip_doc([
    'Показывает текущее время, установленное в модеме.',
    'По умолчанию при записи настроек модем синхронизирует свои часы с системным временем '
    'этого компьютера.',
    'Время можно установить вручную, если отключить синхронизацию с ПК.'], size=14)
TIP_CSQ = tip_doc([
    'График уровня сигнала обновляется каждые 5 секунд.',
    'Для стабильной связи рекомендуются следующие значения:',
    'для GPRS — не менее 18 CSQ',
    'для CSD — не менее 16 CSQ'], size=15, justify=(1, 2, 3))
TIP_LOGGING = tip_doc([
    'Здесь отображается вся отладочная информация о работе модема. Логи этого окна помогают '
    'при диагностике неисправностей и при обращении в техническую поддержку.'], size=15)
TIP_FIRMWARE = tip_short([
    'Программное обеспечение модема обновляется открытием файла с расширением ".BIN".',
    'Новые прошивки для модема можно найти в центре загрузок на сайте tervan.example.'], family='Arial')

TEXTS = [
    T('groupBox_main_info', 'title', ''),
    T('label_device_name', 'tooltip', ''),
    T('label_device_name', 'whatsthis', EMPTY_HTML_PARAGRAPH),
    T('label_device_name', 'text', 'Device:'),
    T('lineEdit_device_name', 'text', '-'),
    T('lineEdit_imei', 'text', '-'),
    T('label_IMEI', 'text', 'IMEI:'),
    T('lineEdit_soft_version', 'text', '-'),
    T('lineEdit_hard_version', 'text', '-'),
    T('label_hard_version', 'tooltip', TIP_HARD_VERSION),
    T('label_hard_version', 'text', 'Hardware:'),
    T('label_soft_version', 'tooltip', TIP_SOFT_VERSION),
    T('label_soft_version', 'text', 'Software:'),
    T('lineEdit_service_mode_password', 'text', ''),
    T('lineEdit_service_mode_password', 'placeholder', 'Enter password'),
    T('label_change_service_mode_password', 'text', 'Change password'),
    T('pushButton_change_service_mode_password', 'text', ''),
    T('label_service_mode_password', 'tooltip', TIP_SERVICE_PASSWORD),
    T('label_service_mode_password', 'text', 'Service mode password:'),
    T('groupBox_current_time', 'title', ''),
    T('label_modem_rtc', 'tooltip', TIP_MODEM_RTC),
    T('label_modem_rtc', 'text', 'Current time:'),
    T('label_lineEdit_current_time_hh', 'text', ':'),
    T('label_modem_rtc_2', 'text', 'Synchronization with PC'),
    T('pushButton_sync_time_with_pc', 'text', ''),
    T('dateTimeEdit_current_date', 'format', 'dd.MM.yyyy'),
    T('timeEdit_current_time_mm', 'format', 'mm'),
    T('timeEdit_current_time_hh', 'format', 'HH'),
    T('groupBox_csq_plot', 'title', ''),
    T('label_CSQ_plot', 'tooltip', ''),
    T('label_CSQ_plot', 'text', 'Signal strength:'),
    T('label_current_csq', 'text', '0%'),
    T('pushButton_enable_csq_plot', 'text', ''),
    T('label_current_operator_2', 'text', 'Operator1:'),
    T('label_current_operator', 'text', 'No data'),
    T('label_CSQ_plot_2', 'tooltip', TIP_CSQ),
    T('label_CSQ_plot_2', 'text', 'CSQ'),
    T('groupBox_logs', 'title', ''),
    T('textEdit_logs', 'html', EMPTY_LOG),
    T('toolButton_start_logging_to_file', 'tooltip', tip_short(['Начать запись лога в файл.'], family='Arial')),
    T('toolButton_start_logging_to_file', 'text', ''),
    T('toolButton_read_logs_from_modem', 'tooltip', tip_short(['Считать логи из памяти модема в файл.'])),
    T('toolButton_read_logs_from_modem', 'text', ''),
    T('toolButton_clear_logs', 'tooltip', tip_short(['Очистить окно лога.'])),
    T('toolButton_clear_logs', 'text', ''),
    T('label_logging', 'tooltip', TIP_LOGGING),
    T('label_logging', 'text', 'LOG'),
    T('groupBox_update_firmware', 'tooltip', TIP_FIRMWARE),
    T('groupBox_update_firmware', 'title', ''),
    T('toolButton_update_firmware', 'tooltip', ''),
    T('toolButton_update_firmware', 'text', 'Update software'),
]
