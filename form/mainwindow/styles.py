"""Style-sheet templates shared by the pages of the main form."""
from formlib import url

TOOLTIP_DARK_10 = 'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\n}'

CONTEXT_MENU_GREY = (
    'QMenu{\nborder: 1px solid;\nborder-color: rgb(160, 160, 160);\nbackground-color: rgb(242, 242, 242);\n}\n'
    'QMenu:item{\ncolor: rgb(0, 0, 0);\n}\n'
    'QMenu:item:selected{\ncolor: rgb(0, 0, 0);\nbackground-color: rgb(217, 217, 217);\n}\n'
    'QMenu:item:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(242, 242, 242);\n}')

PAGE_BACKGROUND = 'background-color: rgb(240, 252, 254);'
PANEL_WHITE = 'background-color: rgb(255, 255, 255);'
CAPTION_DARK_13 = 'color: rgb(51, 51, 51);\nfont: 13pt "Arial";'
LABEL_13_DISABLED = ('QLabel{\nfont: 13pt "Arial";\ncolor: rgb(51, 51, 51);\n}\n'
                     'QLabel:disabled{\ncolor: rgb(204, 204, 204);\n}')
LABEL_13_DISABLED_TOOLTIP = LABEL_13_DISABLED + '\n' + TOOLTIP_DARK_10
HEADING_GREY_14 = 'color: rgb(113, 112, 112);\nfont: 14pt "Arial";'
HEADING_GREY_14_TOOLTIP = 'QLabel{\ncolor: rgb(113, 112, 112);\nfont: 14pt "Arial";\n}\n' + TOOLTIP_DARK_10
HEADING_GREY_15_TOOLTIP = 'QLabel{\ncolor: rgb(113, 112, 112);\nfont: 15pt "Arial";\n}\n' + TOOLTIP_DARK_10
BOLD_SHELL_13 = 'font: 75 13pt "MS Shell Dlg 2";'
LINE_LIGHT_GREY = 'color: rgb(176, 176, 176);'
TEXT_LIGHT_GREY = 'color: rgb(170, 170, 170);'

# Properties shared by many widgets of the pages.
TOGGLE = dict(checkable=True, checked=True, flat=True, cursor='PointingHandCursor', focus='NoFocus')
HLINE = dict(frameShape='HLine', frameShadow='Sunken')


def toggle_rules(selector='QPushButton'):
    return ('%s{\nbackground-color: transparent;\nborder-image: %s;\nbackground: none;\n'
            'border: none;\nbackground-repeat: none;\n}\n%s:checked{\nborder-image: %s;\n}'
            % (selector, url('toggle_off.png'), selector, url('toggle_on.png')))


TOGGLE_SWITCH = toggle_rules()
TOGGLE_SWITCH_LOCKED = TOGGLE_SWITCH + '\nQPushButton:disabled:checked{\nborder-image: %s;\n}' % url('toggle_on_disabled.png')
FLAT_IMAGE_BUTTON = 'background: none;\nborder: none;\nbackground-repeat: none;'
BLUE_BUTTON_11 = ('QToolButton{\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(3, 112, 205);\n'
                  'border-radius: 3px;\nfont: 11pt "Arial";\n}\n'
                  'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\nbackground-color: rgb(255, 255, 255);\n}')
TOOLTIP_WHITE = 'QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\nbackground-color: rgb(255, 255, 255);\n}'
LINE_EDIT_GREY_13 = ('QLineEdit{\nbackground-color: rgb(226, 226, 226);\nfont: 75 13pt "Arial";\n}\n'
                     + CONTEXT_MENU_GREY)
COMBO_GREY_13 = (
    'QComboBox{\nbackground: none;\nborder-radius: 2px;\nbackground-repeat: none;\nfont: 75 13pt "Arial";\n'
    'selection-background-color: rgb(114, 173, 224);\nbackground-color: rgb(226, 226, 226);\n}\n'
    'QComboBox:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
    'QComboBox:down-arrow{\nimage: %s;\n}\n'
    'QComboBox:drop-down{\nbackground-color: rgb(255, 255, 255);\nborder: none;\n}\n'
    'QComboBox QAbstractItemView{\nborder-bottom-right-radius: 2px;\nborder-bottom-left-radius: 2px;\n'
    'background: white;\nborder: 1px solid gray;\nborder-color: rgb(207, 207, 207);\n}\n'
    'QComboBox:on{\nborder-bottom-left-radius: 0px;\nborder-bottom-right-radius: 0px;\n}\n'
    'QComboBox:off{\nborder: none;\n}' % url('arrow_down_for_combobox.png'))
THIN_SCROLLBAR = ('QScrollBar:vertical{\nbackground: white;\nwidth: 6px;\n}\n'
                  'QScrollBar::handle:vertical{\nbackground: rgb(214, 212, 211);\nmin-height: 20px;\n}')

# ---- style families of the GPIO, COM, CSD, SMS and watchdog pages ----------
import re as _re


def own(style, name, cls):
    """Own copy of a style for one widget: '#name' stands in place of the
    class selector `cls` in every rule that starts with it (QMenu and QToolTip
    rules keep theirs)."""
    return _re.sub(r'(?m)^%s(?=[\s:{])' % _re.escape(cls), '#' + name, style)


FOLD_HEADER_14 = ('QPushButton{\ncolor: rgb(113, 112, 112);\nfont: 14pt "Arial";\nborder: none;\n'
                  'background-repeat: none;\ntext-align: left;\n}\n'
                  'QToolTip{\nborder-width: 1px;\ncolor: rgb(51, 51, 51);\nfont: 10pt "Arial";\n}')


def _combo_plain(size):
    return ('QComboBox{\nbackground: none;\nborder: none;\nbackground-repeat: none;\nfont: %s "Arial";\n}\n'
            'QComboBox:down-arrow{\nimage: %s;\n}\n'
            'QComboBox:drop-down{\nborder: none;\n}' % (size, url('arrow_down_for_combobox.png')))


COMBO_PLAIN_13 = _combo_plain('13pt')
COMBO_PLAIN_9_5 = _combo_plain('9.5pt')   # only used with own()


def spin_grey_13(name):
    """Always an own copy."""
    s = '#' + name
    return ('%s{\nbackground-color: rgb(226, 226, 226);\nfont: 75 13pt "Arial";\n}\n'
            '%s:disabled{\nbackground-color: rgb(245, 245, 245);\ncolor: rgb(204, 204, 204);\n}\n'
            '%s:up-arrow{\nimage: %s;\n}\n'
            '%s:down-arrow{\nimage: %s;\n}\n'
            '%s:up-button{\nborder: none;\n}\n'
            '%s:down-button{\nborder: none;\n}\n'
            % (s, s, s, url('arrow_up_for_combobox.png'), s, url('arrow_down_for_combobox.png'), s, s)
            + CONTEXT_MENU_GREY)


LINE_EDIT_BOLD_13 = ('QLineEdit{\nfont: 75 13pt "Arial";\n}\nQLineEdit:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
                     + CONTEXT_MENU_GREY)

LABEL_13_TOOLTIP = 'QLabel{\nfont: 13pt "Arial";\ncolor: rgb(51, 51, 51);\n}\n' + TOOLTIP_DARK_10
