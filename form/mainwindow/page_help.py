"""page_help (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_help', None, add_to=('stackedWidget_main', 'addWidget'))]

TEXTS = []
