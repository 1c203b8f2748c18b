"""Settings page page_events (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_events', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
