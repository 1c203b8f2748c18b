"""Settings page page_gpio_settings (its widgets and texts come with the form pages)."""
from formlib import W, T

WIDGETS = [W('QWidget', 'page_gpio_settings', None, add_to=('stackedWidget_settings', 'addWidget'))]

TEXTS = []
