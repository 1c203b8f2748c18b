"""Settings page page_id_settings (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_id_settings', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
