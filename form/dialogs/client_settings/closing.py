"""Closing steps of the client dialog: tab chain, protocol list and page."""

_CHAIN = ['pushButton_save', 'lineEdit_client_main_ip', 'spinBox_client_main_port', 'lineEdit_client_reserve_ip',
          'spinBox_client_reserve_port', 'pushButton_cancel', 'toolButton_close_access_settings']
TAB_CHAIN = list(zip(_CHAIN, _CHAIN[1:]))

# "Zelvo protocol", and the parallel page until the dialog restores its values
INITIAL = [
    ('comboBox_client_protocol', 1),
    ('stackedWidget_interfaces_client', 1),
]
