"""Help page: logo, build version and date, and the four support links."""
from formlib import W, T, url
from styles import PANEL_WHITE, LABEL_13_DISABLED, HEADING_GREY_15_TOOLTIP

LEFT = 'AlignLeft|AlignVCenter'
VERSION_FIELD = dict(style='font: 13pt "Arial";', readonly=True, frame=False, align=LEFT, focus='NoFocus')
# wrapping keeps the long second line of the first description inside its label
DESCRIPTION = dict(style='font: 10pt "Arial";', align=LEFT, wordWrap=True)


def link_style(base):
    # the pale picture turns full-colour under the mouse; the caption sits below it
    return ('QPushButton{\nbackground: none;\nborder: none;\nbackground-repeat: none;\nimage: %s;\n'
            'color: rgb(173, 189, 224);\nline-height: 100%%;\nfont: 10pt "Arial";\n}\n'
            'QPushButton:hover{\nimage: %s;\ncolor: rgb(255, 255, 255);\n}'
            % (url(base + '_pale.png'), url(base + '.png')))


def link(name, base, row):
    return W('QPushButton', name, 'groupBox_help', (40, 219 + 113 * row, 184, 85),
             style=link_style(base), cursor='PointingHandCursor', focus='ClickFocus')


def description(name, row, width=457):
    return W('QLabel', name, 'groupBox_help', (248, 219 + 113 * row, width, 85), **DESCRIPTION)


WIDGETS = [
    W('QWidget', 'page_help', None, add_to=('stackedWidget_main', 'addWidget')),
    W('QGroupBox', 'groupBox_help', 'page_help', (17, 21, 721, 668), style=PANEL_WHITE, flat=True),
    W('QLabel', 'label_build_version', 'groupBox_help', (258, 67, 69, 21), style=LABEL_13_DISABLED, align=LEFT),
    W('QLabel', 'label_build_date', 'groupBox_help', (258, 107, 69, 21), style=LABEL_13_DISABLED, align=LEFT),
    W('QLineEdit', 'build_version', 'groupBox_help', (326, 67, 155, 21), **VERSION_FIELD),
    W('QLineEdit', 'lineEdit_build_date', 'groupBox_help', (326, 107, 155, 21), **VERSION_FIELD),
    W('QLabel', 'label_wdt_interval_4', 'groupBox_help', (36, 18, 215, 119), style=LABEL_13_DISABLED,
      pixmap='logo1.png', align=LEFT),
    link('pushButton_ask_question', 'ask_question', 0),
    link('pushButton_knowledge_base', 'knowledge_base', 1),
    # the image files of this link are named with a blank after the underscore
    link('pushButton_download_center', 'download_ center', 2),
    link('pushButton_user_guide', 'user_guide', 3),
    W('QLabel', 'label_CSQ_plot_3', 'groupBox_help', (258, 168, 225, 31), style=HEADING_GREY_15_TOOLTIP,
      cursor='WhatsThisCursor', align=LEFT),
    description('label', 0),
    description('label_2', 1),
    description('label_3', 2),
    description('label_4', 3, width=441),
]

TEXTS = [
    T('groupBox_help', 'title', ''),
    T('label_build_version', 'text', 'Version:'),
    T('label_build_date', 'text', 'Date:'),
    T('build_version', 'text', '1.1.10090'),
    T('lineEdit_build_date', 'text', '08.10.2017'),
    T('label_wdt_interval_4', 'text', ''),
    T('pushButton_ask_question', 'tooltip', ''),
    T('pushButton_ask_question', 'text', '\n\nAsk question'),
    T('pushButton_knowledge_base', 'tooltip', ''),
    T('pushButton_knowledge_base', 'text', '\n\nKnowledge base'),
    T('pushButton_download_center', 'tooltip', ''),
    T('pushButton_download_center', 'text', '\n\nDownload center'),
    T('pushButton_user_guide', 'tooltip', ''),
    T('pushButton_user_guide', 'text', '\n\nUser guide'),
    T('label_CSQ_plot_3', 'tooltip', ''),
    T('label_CSQ_plot_3', 'text', 'Contacts and support'),
    T('label', 'text', '    Our specialists are always ready to answer your questions, help in\n'
                       'installation, adjustment and elimination of problem situations when using Zelvo '
                       'equipment.\nOn all questions you can contact our technical support.'),
    T('label_2', 'text', 'You can find answers to your questions yourself in our knowledge base.'),
    T('label_3', 'text', 'All documentation, drivers and software are available in the download center.'),
    T('label_4', 'text', 'Instructions for using this program.'),
]
