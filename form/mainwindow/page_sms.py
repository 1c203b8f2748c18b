"""Settings page page_sms (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_sms', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
