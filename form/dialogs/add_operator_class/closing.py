"""Closing steps of the operator dialog: the add page first."""

INITIAL = [
    ('stackedWidget', 0),
]
