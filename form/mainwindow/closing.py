"""Closing steps of the form: tab chain, initial indexes, default flags."""

# Filled by the tab-order table of the form (pairs in order).
TAB_CHAIN = []

INITIAL = [
    ('stackedWidget_main', 1),
    ('stackedWidget_settings', 11),
    ('stackedWidget_interfaces_server', 0),
    ('stackedWidget_gpio1_in_out', 0),
    ('stackedWidget_oper_alg_gpio1', 0),
    ('stackedWidget_oper_alg_mode_gpio1', 0),
    ('stackedWidget_oper_alg_label_gpio1', 1),
    ('stackedWidget_pull_up_down_label_gpio1', 1),
    ('stackedWidget_gpio2_in_out', 1),
    ('stackedWidget_oper_alg_gpio2', 0),
    ('stackedWidget_oper_alg_mode_gpio2', 0),
    ('stackedWidget_oper_alg_label_gpio2', 1),
    ('stackedWidget_pull_up_down_label_gpio2', 1),
    ('stackedWidget_gpio3_in_out', 1),
    ('stackedWidget_oper_alg_gpio3', 0),
    ('stackedWidget_oper_alg_mode_gpio3', 0),
    ('stackedWidget_voltage_current', 0),
    ('stackedWidget_oper_alg_label_gpio3', 1),
    ('stackedWidget_pull_up_down_label_gpio3', 1),
    ('stackedWidget_oper_alg_mode_gpio4', 2),
    ('stackedWidget_group_schedule_events_1', 4),
] + [('stackedWidget_group_schedule_events_%d' % n, 2) for n in range(2, 6)] \
  + [('stackedWidget_group_schedule_events_%d' % n, 4) for n in range(6, 30)] + [
    ('stackedWidget_group_schedule_events_30', 1),
    ('comboBox_data_bits_485', 1),
    ('comboBox_baud_rate_485', 5),
    ('comboBox_data_bits_232', 1),
    ('comboBox_baud_rate_232', 5),
    ('comboBox_csd_protocol_type', 4),
    ('stackedWidget_csd_interfaces', 1),
]

DEFAULT_OFF = [
    'pushButton_settings_sim', 'pushButton_settings_server_settings', 'pushButton_settings_id_settings',
    'pushButton_settings_connect_control', 'pushButton_settings_phone_no', 'pushButton_settings_csd',
    'pushButton_settings_sms', 'pushButton_settings_com', 'pushButton_settings_wait_mode',
    'pushButton_settings_wdt', 'pushButton_settings_gpio', 'pushButton_settings_events',
    'pushButton_main_help', 'pushButton_main_device', 'pushButton_main_settings', 'pushButton_update_app',
]
