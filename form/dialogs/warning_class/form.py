"""The message dialog: information page, question page, second question page."""
CLASS = 'Ui_warning_class'
BASE = 'QDialog'
CONTEXT = 'warning_class'
HEADER = 'ui_warning_class.h'
ARG = 'warning_class'

SETUP = ['dialog']
TEXTS = ['dialog']
CLOSING = 'closing'
