"""Settings page page_wdt (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_wdt', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
