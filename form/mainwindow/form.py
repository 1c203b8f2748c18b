"""The main window form: module order of construction and of the texts."""
CLASS = 'Ui_MainWindow'
BASE = 'QMainWindow'
CONTEXT = 'MainWindow'
HEADER = 'ui_mainwindow.h'

# Construction: window, device page, the settings stack with its fourteen
# pages in index order, help page, frame (which ends with the stacking order).
SETTINGS_PAGES = [
    'page_sim',               # 0
    'page_client_settings',   # 1 (empty)
    'page_server_settings',   # 2
    'page_connect_control',   # 3
    'page_id_settings',       # 4
    'page_gpio_settings',     # 5
    'page_events',            # 6
    'page_com',               # 7
    'page_phone_no',          # 8
    'page_csd',               # 9
    'page_sms',               # 10
    'page_wait_mode',         # 11
    'page_activation',        # 12 (empty)
    'page_wdt',               # 13
]
SETUP = ['window', 'page_device', 'settings_stack'] + SETTINGS_PAGES + \
        ['page_help', 'frame']

# Texts are applied page by page in this order.
TEXTS = ['window', 'page_device', 'page_sim', 'page_server_settings',
         'page_connect_control', 'page_id_settings', 'page_gpio_settings',
         'page_events', 'page_com', 'page_phone_no', 'page_csd', 'page_sms',
         'page_wait_mode', 'page_wdt', 'page_help', 'frame']

CLOSING = 'closing'
