"""Settings page page_wait_mode (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_wait_mode', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
