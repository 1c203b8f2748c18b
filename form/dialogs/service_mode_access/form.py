"""The service-mode password dialog: one masked field, OK and close."""
CLASS = 'Ui_service_mode_access'
BASE = 'QDialog'
CONTEXT = 'service_mode_access'
HEADER = 'ui_service_mode_access.h'
ARG = 'service_mode_access'

SETUP = ['dialog']
TEXTS = ['dialog']
