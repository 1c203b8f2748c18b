"""The settings page joins the main stack after its fourteenth page."""
from formlib import R

WIDGETS = [R('stackedWidget_main->addWidget(page_settings);')]
