"""Settings page page_sim (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_sim', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
