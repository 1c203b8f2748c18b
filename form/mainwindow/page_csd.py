"""Settings page page_csd (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_csd', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
