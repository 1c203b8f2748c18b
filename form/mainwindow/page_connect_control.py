"""Settings page page_connect_control (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_connect_control', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
