"""The client connection settings dialog: main and reserve address, interface,
protocol and encapsulation of one client connection."""
CLASS = 'Ui_client_settings'
BASE = 'QDialog'
CONTEXT = 'client_settings'
HEADER = 'ui_client_settings.h'
ARG = 'client_settings'

SETUP = ['dialog']
TEXTS = ['dialog']
CLOSING = 'closing'
