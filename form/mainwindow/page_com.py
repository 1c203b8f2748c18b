"""Settings page page_com (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_com', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
