"""Closing steps of the form: tab chain, initial indexes, default flags."""

# The keyboard tab chain, one list of widgets; each neighbouring pair becomes
# a setTabOrder call. Pairs naming a NoFocus widget (the phone-group cells and
# the row select-all buttons) change nothing in Qt, so the widgets around them
# keep their creation-order place.
_WAIT_BLOCKS = ['1', '2', '3', '4', '5', 'server']
_EVENT_ROW = ['comboBox_schedule_event_type_%d', 'comboBox_schedule_event_sim_%d',
              'comboBox_schedule_server_number_on_%d', 'comboBox_schedule_server_number_off_%d',
              'comboBox_schedule_wdt_%d', 'comboBox_schedule_event_gpio_%d', 'lineEdit_schedule_event_%d',
              'pushButton_schedule_event_%d', 'pushButton_delete_event_%d']


def _cells(phone, groups):
    return ['checkBox_tel%d_group_%d' % (phone, g) for g in groups]


TAB_CHAIN_WIDGETS = (
    # device page
    ['lineEdit_device_name', 'lineEdit_imei', 'lineEdit_hard_version', 'lineEdit_soft_version',
     'timeEdit_current_time_hh', 'timeEdit_current_time_mm', 'dateTimeEdit_current_date']
    # SIM, WDT, connection control, protocols
    + ['lineEdit_pin_sim1', 'lineEdit_pin_sim2', 'spinBox_sim_change_interval', 'spinBox_main_sim_return_interval']
    + ['lineEdit_wdt_interval']
    + ['lineEdit_ping_ip1', 'lineEdit_ping_ip2', 'spinBox_connect_attempt_interval',
       'spinBox_connect_check_interval', 'spinBox_disconnect_interval_send_sms']
    + ['lineEdit_zelvo_protocol_password', 'lineEdit_id_protocol', 'lineEdit_id_server_string',
       'spinBox_period_send_keep_alive_mm', 'spinBox_period_send_keep_alive_ss', 'lineEdit_keep_alive_text']
    # GPIO page, analogue input
    + ['spinBox_adc_voltage', 'spinBox_adc_period_hh', 'spinBox_adc_period_mm', 'spinBox_adc_period_ss',
       'spinBox_adc_period_count']
    # phone book: all numbers, then all notes
    + ['lineEdit_phone_number_%d' % n for n in range(1, 15)]
    + ['lineEdit_phone_number_name_%d' % n for n in range(1, 15)]
    # SMS page
    + ['lineEdit_sms_password', 'lineEdit_sms_text', 'lineEdit_sms_resending_timeout']
    # wait mode
    + [f % x for x in _WAIT_BLOCKS for f in ('spinBox_wait_runtime_hh_%s', 'spinBox_wait_runtime_mm_%s',
                                              'spinBox_wait_period_hh_%s', 'spinBox_wait_period_mm_%s')]
    + ['lineEdit_wait_word', 'lineEdit_wait_interval']
    # events page, rows 6 to 30
    + [f % n for n in range(6, 31) for f in _EVENT_ROW]
    # the rest, in the order it has always had
    + ['pushButton_delete_event_5', 'lineEdit_schedule_event_5', 'lineEdit_modbus_intv_232',
       'lineEdit_modbus_intv_485', 'comboBox_schedule_server_number_on_5', 'comboBox_schedule_server_number_off_5',
       'comboBox_schedule_event_sim_5', 'lineEdit_cap_time_232', 'lineEdit_cap_time_485',
       'pushButton_schedule_event_5', 'toolButton_number_row_group_9', 'toolButton_number_row_group_12',
       'toolButton_number_row_group_5', 'toolButton_number_row_group_10', 'comboBox_schedule_wdt_5',
       'toolButton_number_row_group_1', 'checkBox_tel1_group_12', 'toolButton_number_row_group_8',
       'checkBox_tel1_group_14', 'comboBox_schedule_event_type_4', 'checkBox_tel1_group_7',
       'checkBox_tel1_group_5', 'checkBox_tel1_group_11', 'checkBox_tel1_group_13',
       'toolButton_number_row_group_13', 'lineEdit_schedule_event_3', 'checkBox_tel1_group_6',
       'checkBox_tel1_group_10', 'pushButton_schedule_event_3', 'toolButton_number_row_group_4',
       'checkBox_tel1_group_9', 'toolButton_number_row_group_2', 'pushButton_delete_event_3',
       'toolButton_number_row_group_6', 'checkBox_tel1_group_8', 'toolButton_number_row_group_14',
       'toolButton_number_row_group_3', 'toolButton_number_row_group_11', 'comboBox_schedule_wdt_3',
       'toolButton_number_row_group_7', 'checkBox_tel1_group_4', 'checkBox_tel1_group_2',
       'checkBox_tel1_group_1', 'checkBox_tel1_group_3']
    + _cells(2, [6, 12, 4, 5, 7, 14, 3, 8, 9, 1, 13, 11, 2, 10])
    + _cells(3, [5, 9, 4, 7, 10, 8, 11, 1, 3, 6, 13, 14, 2, 12])
    + ['comboBox_schedule_event_sim_4']
    + [c for t in range(4, 15) for c in _cells(t, [11, 10, 7, 5, 14, 8, 6, 3, 9, 12, 13, 1, 2, 4])]
    + ['pushButton_delete_event_4', 'lineEdit_schedule_event_4', 'pushButton_schedule_event_4',
       'comboBox_schedule_event_gpio_4', 'comboBox_schedule_server_number_on_4', 'comboBox_schedule_event_gpio_5',
       'timeEdit_pulse_width_gpio1', 'lineEdit_pulse_counter_gpio1_reset', 'spinBox_pulse_counter_gpio1',
       'lineEdit_sms_gpio1', 'spinBox_data_absence_gpio1', 'timeEdit_pulse_width_gpio2',
       'spinBox_pulse_counter_gpio2', 'lineEdit_pulse_counter_gpio2_reset', 'lineEdit_sms_gpio2',
       'spinBox_data_absence_gpio2', 'timeEdit_pulse_width_gpio3', 'spinBox_pulse_counter_gpio3',
       'lineEdit_pulse_counter_gpio3_reset', 'comboBox_schedule_event_type_5', 'spinBox_data_absence_gpio3',
       'spinBox_adc_current', 'lineEdit_sms_gpio3', 'spinBox_data_absence_gpio4', 'timeEdit_pulse_width_gpio4',
       'scrollArea_events', 'comboBox_schedule_event_sim_1', 'comboBox_schedule_wdt_1',
       'comboBox_schedule_server_number_off_1', 'lineEdit_schedule_event_1', 'comboBox_schedule_event_gpio_1',
       'comboBox_schedule_server_number_on_1', 'pushButton_delete_event_2', 'pushButton_schedule_event_1',
       'pushButton_delete_event_1', 'comboBox_schedule_event_type_3', 'comboBox_schedule_event_type_2',
       'comboBox_schedule_event_sim_2', 'comboBox_schedule_event_sim_3', 'comboBox_schedule_server_number_on_2',
       'comboBox_schedule_server_number_off_2', 'comboBox_schedule_server_number_on_3', 'comboBox_schedule_wdt_2',
       'comboBox_schedule_event_gpio_2', 'comboBox_schedule_server_number_off_3', 'lineEdit_schedule_event_2',
       'pushButton_schedule_event_2', 'comboBox_schedule_event_gpio_3', 'comboBox_schedule_server_number_off_4',
       'comboBox_schedule_wdt_4']
)
assert len(TAB_CHAIN_WIDGETS) == 587 and len(set(TAB_CHAIN_WIDGETS)) == 587

TAB_CHAIN = list(zip(TAB_CHAIN_WIDGETS, TAB_CHAIN_WIDGETS[1:]))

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
