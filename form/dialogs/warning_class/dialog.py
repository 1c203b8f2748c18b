"""Widgets and texts of the message dialog, in creation order."""
from formlib import W, R, T, url

WHITE = 'background-color: rgb(255, 255, 255);'
STRIP = 'background-color: rgb(0, 112, 202);'
CENTRED = 'AlignCenter'


def text_button(disabled_color, text_color, right=False):
    align = 'text-align: right;\n' if right else ''
    return ('QToolButton{\nfont: 13.5pt "Arial";\nbackground-color: rgb(0, 112, 202);\n'
            'color: %s;\nbackground: none;\nborder: none;\nbackground-repeat: none;\n%s}\n'
            'QToolButton:disabled{\ncolor: %s;\n}\n'
            'QToolButton:hover{\ncolor: rgb(0, 112, 202);\n}' % (text_color, align, disabled_color))


OK_BUTTON = text_button('rgb(204, 204, 204)', 'rgb(51, 51, 51)')
ANSWER_BUTTON = text_button('rgb(192, 193, 197)', 'rgb(0, 0, 0)')
ANSWER_BUTTON_RIGHT = text_button('rgb(192, 193, 197)', 'rgb(0, 0, 0)', right=True)
CLOSE_BUTTON = ('QToolButton{\nfont: 13pt "Arial";\ncolor: rgb(0, 0, 0);\nbackground: none;\nborder: none;\n'
                'background-repeat: none;\n}\nQToolButton:hover{\nimage: %s;\n}' % url('close_operator.png'))
HEADER = ('font: 15pt "MS Shell Dlg 2";\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(0, 112, 202);')
BODY = 'font: 13.5pt "Arial";\ncolor: rgb(80, 82, 82);'

BUTTON = dict(focus='NoFocus', cursor='PointingHandCursor')


def header(name, parent, geo):
    return W('QLabel', name, parent, geo, style=HEADER, align='AlignLeft|AlignVCenter')


def body(name, parent):
    return W('QLabel', name, parent, (2, 158, 307, 45), style=BODY, align=CENTRED)


def strip(name, parent):
    return W('QLabel', name, parent, (0, 0, 311, 64), style=STRIP, frameShape='NoFrame')


def picture(name, parent, geo, image):
    return W('QLabel', name, parent, geo, pixmap=image, scaled=True)


def page(name):
    return W('QWidget', name, None, add_to=('stackedWidget_warning', 'addWidget'))


def picture_page(name, stack):
    return W('QWidget', name, None, add_to=(stack, 'addWidget'))


WIDGETS = [
    R('if (warning_class->objectName().isEmpty())'),
    R('    warning_class->setObjectName(QString::fromUtf8("warning_class"));'),
    R('warning_class->resize(311, 275);'),
    R('{ QFont font; font.setFamily(QString::fromUtf8("Arial")); font.setPointSize(10); font.setBold(true);'
      ' warning_class->setFont(font); }'),
    R('warning_class->setStyleSheet(QString::fromUtf8("%s"));' % WHITE),
    R('warning_class->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));'),
    W('QStackedWidget', 'stackedWidget_warning', 'warning_class', (0, 0, 311, 275), style=WHITE,
      frameShape='NoFrame'),

    # page 0: information
    page('page_info'),
    strip('label_headline_2', 'page_info'),
    W('QToolButton', 'pushButton_ok', 'page_info', (252, 232, 45, 16), style=OK_BUTTON, **BUTTON),
    header('label_info_header_text', 'page_info', (20, 10, 229, 41)),
    body('label_info_text', 'page_info'),
    W('QStackedWidget', 'stackedWidget_pictures', 'page_info', (92, 72, 120, 80)),
    picture_page('page_success', 'stackedWidget_pictures'),
    picture('label_success', 'page_success', (30, 16, 63, 59), 'success.png'),
    picture_page('page_error', 'stackedWidget_pictures'),
    picture('label_error', 'page_error', (30, 16, 63, 59), 'error.png'),
    W('QToolButton', 'toolButton_close_info_window', 'page_info', (254, 12, 51, 41), style=CLOSE_BUTTON,
      icon='close_operator_pale.png', iconSize=(100, 100), focus='NoFocus'),

    # page 1: question
    page('page_dialog'),
    body('label_question_text', 'page_dialog'),
    # 22 px, same middle: the legs of the Russian "Д" reach below 16
    W('QToolButton', 'pushButton_dialog_yes', 'page_dialog', (190, 229, 47, 22), style=ANSWER_BUTTON, **BUTTON),
    strip('label_dialog_headline', 'page_dialog'),
    W('QToolButton', 'pushButton_dialog_no', 'page_dialog', (244, 232, 45, 16), style=ANSWER_BUTTON, **BUTTON),
    header('label_dialog_header_text', 'page_dialog', (20, 10, 243, 41)),
    W('QStackedWidget', 'stackedWidget_pictures_2', 'page_dialog', (92, 72, 120, 80)),
    picture_page('page_delete', 'stackedWidget_pictures_2'),
    picture('label_delete', 'page_delete', (30, 16, 63, 59), 'deleting.png'),
    picture_page('page_question', 'stackedWidget_pictures_2'),
    picture('label_picture', 'page_question', (30, 16, 63, 59), 'question.png'),

    # page 2: second question
    page('page_dialog_2'),
    W('QToolButton', 'pushButton_dialog_2_no', 'page_dialog_2', (164, 232, 129, 16), style=ANSWER_BUTTON_RIGHT,
      layoutDirection='LeftToRight', **BUTTON),
    strip('label_dialog_headline_2', 'page_dialog_2'),
    W('QToolButton', 'pushButton_dialog_2_yes', 'page_dialog_2', (118, 229, 47, 22), style=ANSWER_BUTTON,
      **BUTTON),
    body('label_question_2_text', 'page_dialog_2'),
    header('label_dialog_2_header_text', 'page_dialog_2', (20, 10, 243, 41)),
    picture('label_error_2', 'page_dialog_2', (122, 88, 63, 59), 'error.png'),
]

TEXTS = [
    T(None, 'windowtitle', 'Message'),
    T('label_headline_2', 'text', ''),
    T('pushButton_ok', 'text', '&OK'),
    T('label_info_header_text', 'text', 'header'),
    T('label_info_text', 'text', 'info'),
    T('label_success', 'text', ''),
    T('label_error', 'text', ''),
    T('toolButton_close_info_window', 'text', ''),
    T('label_question_text', 'text', 'Найдена новая версия прошивки\nмодема. Выполнить обновление?'),
    T('pushButton_dialog_yes', 'text', 'YES'),
    T('label_dialog_headline', 'text', ''),
    T('pushButton_dialog_no', 'text', 'NO'),
    T('label_dialog_header_text', 'text', 'Default settings'),
    T('label_delete', 'text', ''),
    T('label_picture', 'text', ''),
    T('pushButton_dialog_2_no', 'text', 'PASS'),
    T('label_dialog_headline_2', 'text', ''),
    T('pushButton_dialog_2_yes', 'text', 'YES'),
    T('label_question_2_text', 'text', 'The operator profile is not configured.\nGo to operator selection?'),
    T('label_dialog_2_header_text', 'text', 'Warning'),
    T('label_error_2', 'text', ''),
]
