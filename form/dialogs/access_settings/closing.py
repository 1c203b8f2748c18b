"""Closing steps of the access dialog: the IP page (the dialog then shows page 0)."""

INITIAL = [
    ('stackedWidget_identifier', 1),
]
