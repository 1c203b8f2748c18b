"""The settings page and its stack; the fourteen pages follow in their own modules.
Like every page it joins its stack before its children are made."""
from formlib import W
from styles import PAGE_BACKGROUND

WIDGETS = [
    W('QWidget', 'page_settings', None, add_to=('stackedWidget_main', 'addWidget')),
    W('QStackedWidget', 'stackedWidget_settings', 'page_settings', (0, 0, 751, 701),
      style=PAGE_BACKGROUND, frameShape='NoFrame', frameShadow='Plain'),
]
