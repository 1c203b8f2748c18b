"""The server access settings dialog: how the modem's server identifies the
clients that connect to it, line by line."""
CLASS = 'Ui_access_settings'
BASE = 'QDialog'
CONTEXT = 'access_settings'
HEADER = 'ui_access_settings.h'
ARG = 'access_settings'

SETUP = ['dialog']
TEXTS = ['dialog']
CLOSING = 'closing'
