"""The operator dialog: an add page and an edit page with six rows each."""
CLASS = 'Ui_add_operator_class'
BASE = 'QDialog'
CONTEXT = 'add_operator_class'
HEADER = 'ui_add_operator_class.h'
ARG = 'add_operator_class'

SETUP = ['dialog']
TEXTS = ['dialog']
CLOSING = 'closing'
