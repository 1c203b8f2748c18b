"""Empty page of the settings stack: it only keeps the page indexes."""
from formlib import W

WIDGETS = [W('QWidget', 'page_client_settings', None, add_to=('stackedWidget_settings', 'addWidget'))]
