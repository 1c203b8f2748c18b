"""Settings page page_phone_no (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_phone_no', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
