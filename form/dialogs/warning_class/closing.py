"""Closing steps of the message dialog: tab chain and initial pages."""

_CHAIN = ['pushButton_ok', 'pushButton_dialog_yes', 'pushButton_dialog_no', 'toolButton_close_info_window']
TAB_CHAIN = list(zip(_CHAIN, _CHAIN[1:]))

INITIAL = [
    ('stackedWidget_warning', 1),
    ('stackedWidget_pictures', 1),
    ('stackedWidget_pictures_2', 1),
]
