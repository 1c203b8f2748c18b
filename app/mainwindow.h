// The one window of the tool. Its members are defined in the file of their
// topic: app/ (shell), modem/, sections/, settings/, behaviour/, dialogs/.
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "access_lines.h"
#include "batch_result.h"
#include "port_enumeration.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <functional>

class QFile;
class QTimer;
class QTranslator;
class Ui_MainWindow;
class add_operator_class;
class translucent_window;
class add_event_button;
class service_mode_access;
class warning_class;
class access_settings;
class client_settings;
class schedule;
class serial_port;
namespace session_text {
enum class login_outcome;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Ends the process once the window has closed. Tests replace it so that
    // a close inside a test does not end the test runner.
    static std::function<void(int)> end_process;

    // ---- members, in declaration order --------------------------------
    add_operator_class *add_operator_dialog = nullptr;
    translucent_window *overlay = nullptr;
    translucent_window *wait_overlay = nullptr;
    class add_event_button *add_event_button = nullptr;
    service_mode_access *service_mode_dialog = nullptr;
    warning_class *warning_dialog = nullptr;
    access_settings *access_settings_dialog = nullptr;
    std::array<client_settings *, 5> client_settings_dialogs{};
    QString language;
    std::array<schedule *, 30> schedule_dialogs{};
    Ui_MainWindow *ui = nullptr;
    int program_version = 0;
    int en_translation_version = 0;
    int ru_translation_version = 0;
    QString en_translation_file;
    QString ru_translation_file;
    QString temp_dir;
    int port_open = 0;
    QTimer *interval_timer = nullptr;
    QTimer *search_device_timer = nullptr;
    QTimer *update_time_timer = nullptr;
    QTimer *csq_timer = nullptr;
    QTimer *update_timer = nullptr;
    QString port_name;
    serial_port *port = nullptr;
    QByteArray last_answer;
    QString write_errors;
    QByteArray service_password;
    QString sim_user, sim_password, sim_apn;
    int event_count = 0;
    int enabled_connections = 0;
    // Connections whose client mode the client applier took from a value;
    // the others keep their state, and the server applier leaves them too.
    std::array<bool, 5> client_modes_applied{};
    // Which of the server's access lines the form knows: a line the last
    // read could not answer, and nobody edited since, is not written.
    access_lines access_line_state;
    // How many kept timed events the rows took the slots of in the last
    // write of the events.
    int kept_events_overwritten = 0;
    // The port whose modem left the login unanswered, said once in the live
    // log until it is unplugged or answers a login.
    QString silent_login_port;
    // Timed events of the modem that no row can show, kept exactly as they
    // came; written and saved in the slots after the rows.
    QStringList kept_events;
    // The slot each kept event has on the modem (or had in the file it came
    // from), to tell which of them a write overwrote.
    QList<int> kept_event_slots;
    QTranslator *translator = nullptr;
    int shadow_offset_x = 0, shadow_offset_y = 0, shadow_blur = 0;
    QFile *flash_log_file = nullptr;
    QTextStream flash_log_stream;
    QFile *log_file = nullptr;
    QTextStream log_stream;
    int plot_time = 0, plot_points = 0;
    int plot_x_min = 0, plot_x_max = 60, plot_y_min = 0, plot_y_max = 40;
    int fold_panel_height = 0;
    QString settings_file_path, firmware_file_path, log_file_path, flash_log_file_path;
    QString settings_file_text;
    bool settings_menu_unfolded = false;
    bool interval_elapsed = false;
    bool busy = false;
    bool parse_modem_reply = false;
    bool retranslating = false;
    bool connected = false;
    bool logged_in = false;
    bool window_movable = true;
    bool title_bar_pressed = false;
    bool gsm_on = true;
    bool snapshot_saved = false;
    bool log_to_file = false;
    bool reading_flash_logs = false;
    bool line_complete = true;
    bool firmware_check_requested = false;
    QPoint saved_position;
    QPoint drag_offset;

    // ---- shell (app/) --------------------------------------------------
    void save_program_settings();
    void read_catalogue_versions();
    void write_versions(int version);
    void start_updater();
    void show_start_page();
    void init_ui_state();
    void append_log_detached(const QString &text);

    // ---- modem link (modem/window/link.cpp) ---------------------------
    QByteArray last_command;   // the query just written; read_answer waits for its echo
    bool open_port(const QString &name);
    void close_port();
    void wait_ms(int msec);
    void write_command(const QByteArray &command);
    QString read_answer();
    void check_write_answer(const QByteArray &command);
    // The one place set commands go out; refuses values with control characters.
    bool send_set_command(const QString &key, const QString &value, int wait_before_check_ms = 0);
    QByteArray direct_exchange(const QByteArray &command, int wait, bool drop_first);
    void debug_output_off();
    void debug_output_on();
    static QString text_to_ucs2_hex(const QString &text);
    static QString ucs2_hex_to_text(const QString &hex);
    void connect_port_signals();
    void block_port_signals(bool block);

    // ---- services of later subsystems, in their own files -------------
    void setup_csq_plot();
    bool ensure_operator_file();
    bool load_operators();
    void renew_operator_buttons();
    void style_operator_combos();
    void style_connection_buttons();

protected:
    void closeEvent(QCloseEvent *event) override;

public slots:
    void timeout_interval_timer();
    void timeout_search_device_timer();
    void update_app_and_firmware();
    void renew_operator_buf();
    void timeout_update_time();
    void check_service_password();
    void add_event();
    void get_csq();
    void read_port_data();
    void close_access_settings();

private:
    void shut_down_members();
    // One chunk of the modem's output into the live log, with its reports
    // routed to the signal monitor (what read_port_data does with a chunk).
    void log_modem_output(const QByteArray &chunk);

    // ---- shell behaviour: event filter, navigation, main actions (app/) ----
public:
    // Pinned (a read, write, upload, language switch or log read runs): the
    // window stays at saved_position, keys do not reach the form, it refuses
    // to close and the update poll waits until unpin_window.
    void pin_window();
    void unpin_window();
    void pause_update_poll();
    void resume_update_poll();
    // The live log's readyRead connection; attaching leaves exactly one.
    void attach_live_log();
    void detach_live_log();

    void highlight_main_menu(const QString &page);
    void highlight_settings_menu(const QString &page);
    void add_drop_shadows();
    void style_combo_boxes();

    bool update_poll_paused = false;

public slots:
    void on_pushButton_read_settings_clicked();
    void on_pushButton_write_settings_clicked();
    void on_pushButton_save_settings_clicked();
    void on_pushButton_open_settings_clicked();
    void on_toolButton_update_firmware_clicked();
    void on_pushButton_change_service_mode_password_clicked(bool checked);
    void on_toolButton_close_mainwindow_clicked();
    void on_toolButton_minimize_mainwindow_clicked();
    void on_pushButton_ask_question_clicked();
    void on_pushButton_knowledge_base_clicked();
    void on_pushButton_download_center_clicked();
    void on_pushButton_user_guide_clicked();

    void on_pushButton_main_device_clicked();
    void on_pushButton_main_settings_clicked(bool checked);
    void on_pushButton_main_help_clicked();
    void on_pushButton_settings_sim_clicked();
    void on_pushButton_settings_server_settings_clicked();
    void on_pushButton_settings_connect_control_clicked();
    void on_pushButton_settings_id_settings_clicked();
    void on_pushButton_settings_gpio_clicked();
    void on_pushButton_settings_events_clicked();
    void on_pushButton_settings_com_clicked();
    void on_pushButton_settings_phone_no_clicked();
    void on_pushButton_settings_csd_clicked();
    void on_pushButton_settings_sms_clicked();
    void on_pushButton_settings_wait_mode_clicked();
    void on_pushButton_settings_wdt_clicked();
    void on_pushButton_sync_time_with_pc_clicked(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void run_settings_batch(bool write);
    void report_file_failure(const QString &path, const QString &title, const QString &what);
    void show_settings_page(int index, const QString &name);

    // ---- settings files, decoder, snapshot (settings/) ----
public:
    // Settings files (settings/settings_files.cpp). The section records and
    // appliers plug in through settings/settings_sections.h.
    QString command_formation(const QString &command);
    bool write_settings_file(const QString &path, QString *error = nullptr);
    // file_result: app/shell_services.h. A file that cannot be written or
    // read comes back as failed for the caller to report; a refused file
    // (damaged, too large, a setting too long) is reported here and comes
    // back as cancelled, since nothing changed.
    struct file_result save_settings_file();
    struct file_result open_settings_file();
    bool read_settings_file(const QString &path);
    // The one value lookup of the appliers: last_answer while
    // parse_modem_reply is set, else settings_file_text. A null result is
    // "no value": the applier leaves its widgets as they are.
    QString get_command_value(const QString &key);
    int find_key_position(const QString &key);
    // The first command too long to frame since it was last emptied.
    QString oversized_command;

    // Snapshot and change mark (settings/snapshot.cpp); items plug in
    // through settings/snapshot.h. False (and snapshot_saved cleared) when
    // the snapshot could not be written.
    bool save_set_file();
    void check_settings_changed();

public slots:
    void on_pushButton_default_settings_clicked();
    void on_pushButton_update_app_clicked();

    // ---- modem session (modem/window/) ----
public:
    // Device search, login, identity and clock (modem/window/session.cpp).
    bool search_device();
    bool probe_port(const QString &name);
    void check_device_present();
    session_text::login_outcome send_access_password();
    void read_device_info();
    void query_imei();
    void query_hard_version();
    void query_soft_version();
    void query_modem_time();
    void query_build();
    void show_connection_state(bool is_connected);
    void write_new_access_password();
    bool new_access_password_empty() const;

    // Live log (modem/window/live_log.cpp).
    void append_log(const QString &text);
    void scroll_logs_to_bottom();
    // Bounds the log view and makes it follow its end (once, at start-up).
    void prepare_log_view();
    // Nest: only the outermost pair detaches and re-attaches the live log
    // and stops and restarts the timers; a batch holds them too.
    void suspend_port_activity();
    void resume_port_activity();

    // Read and write batches (modem/window/batches.cpp).
    struct batch_result read_settings_from_modem();
    struct batch_result write_settings_to_modem();
    void write_rtc_time();
    void write_boot_set();
    // One query of the read batch: "at$" + key + "?" and its answer.
    void query_setting(const QString &key);

    // Query groups of the sections (sections/), in the read batch's order.
    void query_events();
    void query_event(int n);
    void query_sim_settings();
    void query_sim_apn(int sim);
    void query_client_settings();
    void query_client_address(const QString &kind, int client);
    void query_client_mode(int client);
    void query_client_protocol(int client);
    void query_server_settings();
    void query_connect_control_settings();
    void query_id_settings();
    void query_zelvo_settings();
    void query_gpio_settings();
    void query_com_settings();
    void query_phone_settings();
    void query_phone_number(int entry);
    void query_phone_group(int group);
    void query_phone_text(int entry);
    void query_csd_settings();
    void query_wdt_settings();
    void query_sms_settings();
    void query_wait_settings();
    // Set groups of the sections, in the write batch's order.
    void write_rtc_events();
    void write_sim_settings();
    void write_clients_settings();
    void write_server_settings();
    void write_connection_control_settings();
    void write_id_protocol_settings();
    void write_gpio_settings();
    void write_ports_settings();
    void write_phone_book();
    void write_csd_settings();
    void write_wdt_interval();
    void write_wdt_call();
    void write_sms_settings();
    void write_wait_settings();

    // Exchange accounting while a batch runs: answers that never came (one
    // a line, as sent), commands refused (likewise), the modem given up on
    // after a few silent answers in a row (the first of the run is where it
    // went still), the commands skipped after that, the keys queried and
    // the keys whose list chose nothing and so were not sent.
    bool batch_running = false;
    QString unanswered_commands;
    QString exchange_failures;
    int silent_answers_in_a_row = 0;
    QByteArray first_silent_command;
    bool modem_gone_silent = false;
    int commands_not_sent = 0;
    QStringList queried_keys;
    QStringList left_out_keys;
    held_back_lines held_lines;
    // One exchange of a batch: any answer, refusing or not, ends a silent
    // run; no answer adds to it. A failed one is listed as such.
    void note_answer(bool answered, bool failed, const QByteArray &command);
    // A command the tool kept back: failed, but no exchange took place.
    void note_not_sent(const QByteArray &command);
    int port_activity_holds = 0;
    bool search_tick_running = false;
    bool password_dialog_open = false;
    // The ports as the device search last listed them (listed again only
    // when something may have changed).
    port_survey ports_seen;

private:
    void run_password_loop();
    void let_go_of_unanswering_modem();
    void drop_lost_modem();
    void add_log_text(const QString &text);
    void start_batch_accounting();

    // ==== Topics below: one region each, members added inside their own ====

    // ---- SIM section and operator profiles (sections/sim.cpp, behaviour/sim.cpp, dialogs/add_operator_class.*) ----
public:
    QString form_sim_commands();
    void apply_sim_settings();
    void apply_sim_apn(int sim);
    void select_sim_operator(int sim);
    void write_sim_credentials(int sim);
    void edit_operator(int sim);
    // Per SIM: its credentials read from the modem or a file matched no
    // profile and the user did not add them. Until a profile (or "Without
    // operator") is chosen for it, the write leaves the modem's own.
    std::array<bool, 2> keep_modem_credentials{};
    // What the log last said about the profiles file (said again only
    // when it changes).
    QString operator_file_notes;
    // The operator list of SIM 1 or 2, and the reactions shared by both.
    class QComboBox *operator_list(int sim) const;
    void edit_operator_clicked(int sim);
    void operator_list_changed(int sim, int index);
    void pin_toggle_clicked(int sim, bool checked);
public slots:
    void on_comboBox_operator_sim1_currentIndexChanged(int index);
    void on_comboBox_operator_sim2_currentIndexChanged(int index);
    void on_comboBox_operator_sim1_activated(int index);
    void on_comboBox_operator_sim2_activated(int index);
    void on_pushButton_edit_operator1_clicked();
    void on_pushButton_edit_operator2_clicked();
    void on_pushButton_not_change_pin1_clicked(bool checked);
    void on_pushButton_not_change_pin2_clicked(bool checked);

    // ---- Client connections and their dialogs (sections/clients.cpp, behaviour/connections.cpp, dialogs/client_settings.*) ----
public:
    void create_client_dialogs();
    QString form_clients_commands();
    void apply_client_settings();
    void apply_client_address(int client, bool reserve);
    void apply_client_mode(int client);
    void apply_client_protocol(int client);
    void write_client_address(const QString &kind, int client);
    void write_client_mode(int client);
    void write_client_protocol(int client);
    // Shows enabled_connections and enables the server's widgets by it.
    void update_enabled_connections();
    // The connections switched on in server mode, counted from the switches.
    int count_server_connections() const;
    // Connection i (0 to 4) switched on in server mode, or in client mode.
    bool connection_serves(int i) const;
    bool connection_is_client(int i) const;
public slots:
    void open_client_settings_window(int client);
    void close_client_settings();
    void show_set_client_button(QWidget *settings_button, QWidget *client_switch);
    void hide_set_client_button(QWidget *settings_button, QWidget *client_switch);
    void on_checkBox_connections_connection_1_clicked(bool checked);
    void on_checkBox_connections_connection_2_clicked(bool checked);
    void on_checkBox_connections_connection_3_clicked(bool checked);
    void on_checkBox_connections_connection_4_clicked(bool checked);
    void on_checkBox_connections_connection_5_clicked(bool checked);
    void on_pushButton_enable_client_1_clicked(bool checked);
    void on_pushButton_enable_client_2_clicked(bool checked);
    void on_pushButton_enable_client_3_clicked(bool checked);
    void on_pushButton_enable_client_4_clicked(bool checked);
    void on_pushButton_enable_client_5_clicked(bool checked);
    void on_pushButton_enable_server_1_clicked(bool checked);
    void on_pushButton_enable_server_2_clicked(bool checked);
    void on_pushButton_enable_server_3_clicked(bool checked);
    void on_pushButton_enable_server_4_clicked(bool checked);
    void on_pushButton_enable_server_5_clicked(bool checked);
    void on_pushButton_settings_client_1_clicked();
    void on_pushButton_settings_client_2_clicked();
    void on_pushButton_settings_client_3_clicked();
    void on_pushButton_settings_client_4_clicked();
    void on_pushButton_settings_client_5_clicked();
private:
    void connection_switch_clicked(int connection, bool checked);
    // One of the mode pair (server or client) of a connection was clicked.
    void mode_switch_clicked(int connection, bool server, bool checked);
    void slide_client_button(QWidget *settings_button, QWidget *client_switch, bool client_mode);

    // ---- Server and its access dialog (sections/server.cpp, dialogs/access_settings.*) ----
public:
    QString form_server_commands();
    void apply_server_settings();
    // The common interface list of the server page is free unless a line
    // has its own interface through identification.
    void update_access_button();
public slots:
    void on_pushButton_access_settigns_clicked();

    // ---- Connection control (sections/connect_control.cpp, behaviour/protocols.cpp) ----
public:
    // Limits and input guards of the host fields (construction).
    void setup_connect_control_page();
    QString form_connection_control_commands();
    void apply_connect_control_settings();
public slots:
    void on_checkBox_ping_ipp1_clicked(bool checked);
    void on_checkBox_ping_ipp2_clicked(bool checked);
    void on_checkBox_disconnect_interval_send_sms_clicked(bool checked);

    // ---- ID protocol (sections/id_protocol.cpp, behaviour/protocols.cpp) ----
public:
    // Limits and input guards of the text fields (construction).
    void setup_id_protocol_page();
    QString form_id_protocol_commands();
    void apply_id_settings();
public slots:
    void on_checkBox_enable_id_protocol_clicked(bool checked);
    void on_checkBox_enable_keep_alive_clicked(bool checked);
    void on_checkBox_wait_server_msg_clicked(bool checked);
    void on_radioButton_id_server_custom_string_clicked(bool checked);
    void on_radioButton_id_server_any_string_clicked(bool checked);

    // ---- GPIO and ADC, panel folds (sections/gpio.cpp, behaviour/gpio.cpp, app/panel_folds.cpp) ----
public:
    QString form_gpio_commands();
    void apply_gpio_settings();
    void write_adc_settings();

    // Folds (unfold false) or unfolds panel `number` of the page "gpio" (1
    // to 4) or "wait" (1 to 6, the server panel 6), animated and waited
    // for; at once, without waiting or touching the port activity, while
    // values are applied (busy).
    void fold_panel(const QString &page, int number, bool unfold);
    // Re-sizes an unfolded GPIO panel to the height of what it now shows
    // (grow: the taller one) and moves the panels below along; returns once
    // they are there. A folded panel is left alone.
    void animate_gpio_fold(QWidget *panel, bool grow);
    // Fits the page's scroll content to its panels and scrolls so the panel
    // at `panel_y` stays in view.
    void resize_fold_area(const QString &page, int panel_y, bool unfolding, int panel_number);
    // Every GPIO panel folded at its resting place, without animation.
    void collapse_gpio_panels();
    void place_gpio_panels_at_rest();
    // Folds GPIO panel `number` (1 to 4) when it is unfolded, as its
    // button's click would.
    void fold_open_gpio_panel(int number);

private:
    // Line indexes from 0 (GPIO 1); output 4 is line 3.
    void gpio_direction_changed(int line, int index);
    void gpio_input_algorithm_changed(int line, int index);
    void gpio_output_algorithm_changed(int line, int index);
    void gpio_output_type_changed(int line, int index);
    void gpio_sms_switch_clicked(int line, bool checked);
    void refit_gpio_area(int line, bool forward = true);

public slots:
    void on_pushButton_fold_unfold_gpio1_clicked(bool checked);
    void on_pushButton_fold_unfold_gpio2_clicked(bool checked);
    void on_pushButton_fold_unfold_gpio3_clicked(bool checked);
    void on_pushButton_fold_unfold_gpio4_clicked(bool checked);
    void on_pushButton_fold_unfold_wait_1_clicked(bool checked);
    void on_pushButton_fold_unfold_wait_2_clicked(bool checked);
    void on_pushButton_fold_unfold_wait_3_clicked(bool checked);
    void on_pushButton_fold_unfold_wait_4_clicked(bool checked);
    void on_pushButton_fold_unfold_wait_5_clicked(bool checked);
    void on_pushButton_fold_unfold_wait_server_clicked(bool checked);

    void on_comboBox_direction_gpio1_currentIndexChanged(int index);
    void on_comboBox_direction_gpio2_currentIndexChanged(int index);
    void on_comboBox_direction_gpio3_currentIndexChanged(int index);
    void on_comboBox_gpio1_oper_alg_in_currentIndexChanged(int index);
    void on_comboBox_gpio2_oper_alg_in_currentIndexChanged(int index);
    void on_comboBox_gpio3_oper_alg_in_currentIndexChanged(int index);
    void on_comboBox_gpio1_oper_alg_out_currentIndexChanged(int index);
    void on_comboBox_gpio2_oper_alg_out_currentIndexChanged(int index);
    void on_comboBox_gpio3_oper_alg_out_currentIndexChanged(int index);
    void on_comboBox_gpio4_oper_alg_out_currentIndexChanged(int index);
    void on_comboBox_output_type_gpio1_currentIndexChanged(int index);
    void on_comboBox_output_type_gpio2_currentIndexChanged(int index);
    void on_comboBox_output_type_gpio3_currentIndexChanged(int index);
    void on_comboBox_output_type_gpio4_currentIndexChanged(int index);
    void on_checkBox_enable_sms_gpio1_clicked(bool checked);
    void on_checkBox_enable_sms_gpio2_clicked(bool checked);
    void on_checkBox_enable_sms_gpio3_clicked(bool checked);
    void on_pushButton_pulse_counter_gpio1_reset_clicked();
    void on_pushButton_pulse_counter_gpio2_reset_clicked();
    void on_pushButton_pulse_counter_gpio3_reset_clicked();
    void on_comboBox_adc_voltage_current_currentIndexChanged(int index);

    // ---- COM ports (sections/ports.cpp, behaviour/ports.cpp) ----
public:
    QString form_ports_commands();
    void apply_com_settings();
public slots:
    void on_checkBox_parallel_mode_clicked(bool checked);

    // ---- Timed events and their rows (sections/events.cpp, behaviour/event_rows.cpp, dialogs/schedule.*) ----
public:
    // Rows 1 to event_count are shown, without gaps; row N is sent as
    // event N. Row N's type and parameter are its lists, its schedule the
    // members of schedule_dialogs[N - 1].
    void create_schedule_dialogs();
    void delete_event(int row);
    // from_reply 1: the dialog holds T - 1 and P of a value just applied;
    // 0: the indexes of the row's lists.
    void renew_event_row(int row, int from_reply);
    void renew_all_events(int from_reply);
    void hide_add_button(QWidget *w);
    void show_add_button(QWidget *w);
    // The add button where the row count puts it, without animation.
    void place_add_button();
    // The value of event n: the row's lists and its dialog's schedule
    // (read from the dialog's controls first), or "0,0,0,0,0,0" for clear.
    QString rtc_event_value(int n, bool clear);
    QString form_rtc_events_commands();
    QString form_rtc_event_command(int n, bool clear);
    void apply_events();
    // False when the value was refused (logged).
    bool apply_event(int n);

    // The parameter list of a type index (0 SIM, 1 connect, 2 disconnect,
    // 3 restart, 4 output) in row 1 to 30; the SIM list for any other.
    class QComboBox *event_parameter_list(int row, int type_index);

    // The row reactions, one for all thirty rows (row 1 to 30).
    void on_schedule_event_clicked(int row);
    void on_delete_event_clicked(int row);
    void on_schedule_event_type_changed(int row, int index);
    void on_schedule_event_parameter_changed(int row, int index);

public slots:
    // finished(int) of schedule dialog N: renew_event_row(N, 0).
    void renew_event1(); void renew_event2(); void renew_event3(); void renew_event4(); void renew_event5();
    void renew_event6(); void renew_event7(); void renew_event8(); void renew_event9(); void renew_event10();
    void renew_event11(); void renew_event12(); void renew_event13(); void renew_event14(); void renew_event15();
    void renew_event16(); void renew_event17(); void renew_event18(); void renew_event19(); void renew_event20();
    void renew_event21(); void renew_event22(); void renew_event23(); void renew_event24(); void renew_event25();
    void renew_event26(); void renew_event27(); void renew_event28(); void renew_event29(); void renew_event30();


    // ---- CSD (sections/csd.cpp, behaviour/csd_sms.cpp) ----
public:
    QString form_csd_commands();
    void apply_csd_settings();
public slots:
    void on_checkBox_csd_enable_clicked(bool checked);
    void on_checkBox_phone_number_any_clicked(bool checked);

    // ---- Phone book (sections/phone_book.cpp, behaviour/phone_book.cpp) ----
public:
    void write_phone_number(int entry);
    void write_phone_group(int group);
    void write_phone_text(int entry);
    QString form_phone_book_commands();
    void apply_phone_settings();
    void apply_phone_group(int group);
    void set_phone_masks();
    void clear_empty_phone_masks();
    void fix_phone_cursor(class QLineEdit *field);
    // All 14 boxes of a row (one entry in every group) or a column (every
    // entry in one group), then one change check.
    void set_phone_row(int entry, bool checked);
    void set_phone_column(int group, bool checked);
public slots:
    void on_lineEdit_phone_number_1_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_2_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_3_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_4_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_5_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_6_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_7_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_8_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_9_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_10_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_11_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_12_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_13_cursorPositionChanged(int, int);
    void on_lineEdit_phone_number_14_cursorPositionChanged(int, int);
    void on_toolButton_number_row_group_1_clicked(bool checked);
    void on_toolButton_number_row_group_2_clicked(bool checked);
    void on_toolButton_number_row_group_3_clicked(bool checked);
    void on_toolButton_number_row_group_4_clicked(bool checked);
    void on_toolButton_number_row_group_5_clicked(bool checked);
    void on_toolButton_number_row_group_6_clicked(bool checked);
    void on_toolButton_number_row_group_7_clicked(bool checked);
    void on_toolButton_number_row_group_8_clicked(bool checked);
    void on_toolButton_number_row_group_9_clicked(bool checked);
    void on_toolButton_number_row_group_10_clicked(bool checked);
    void on_toolButton_number_row_group_11_clicked(bool checked);
    void on_toolButton_number_row_group_12_clicked(bool checked);
    void on_toolButton_number_row_group_13_clicked(bool checked);
    void on_toolButton_number_row_group_14_clicked(bool checked);
    void on_toolButton_number_column_group_1_clicked(bool checked);
    void on_toolButton_number_column_group_2_clicked(bool checked);
    void on_toolButton_number_column_group_3_clicked(bool checked);
    void on_toolButton_number_column_group_4_clicked(bool checked);
    void on_toolButton_number_column_group_5_clicked(bool checked);
    void on_toolButton_number_column_group_6_clicked(bool checked);
    void on_toolButton_number_column_group_7_clicked(bool checked);
    void on_toolButton_number_column_group_8_clicked(bool checked);
    void on_toolButton_number_column_group_9_clicked(bool checked);
    void on_toolButton_number_column_group_10_clicked(bool checked);
    void on_toolButton_number_column_group_11_clicked(bool checked);
    void on_toolButton_number_column_group_12_clicked(bool checked);
    void on_toolButton_number_column_group_13_clicked(bool checked);
    void on_toolButton_number_column_group_14_clicked(bool checked);

    // ---- Watchdog (sections/watchdog.cpp) ----
public:
    QString form_watchdog_commands();
    void apply_wdt_settings();

    // ---- SMS (sections/sms.cpp, behaviour/csd_sms.cpp) ----
public:
    QString form_sms_commands();
    void apply_sms_settings();
public slots:
    void on_checkBox_sms_password_change_clicked(bool checked);
    void on_pushButton_reset_sms_counter_value_clicked();

    // ---- Wait mode and the device clock (sections/wait_mode.cpp, behaviour/wait_mode.cpp) ----
public:
    QString form_wait_commands();
    void apply_wait_settings();
    void apply_wait_call_settings();
public slots:
    void on_checkBox_wait_interval_clicked(bool checked);
    void on_checkBox_wait_on_call_1_clicked(bool checked);
    void on_checkBox_wait_on_call_2_clicked(bool checked);
    void on_checkBox_wait_on_call_3_clicked(bool checked);
    void on_checkBox_wait_on_call_4_clicked(bool checked);
    void on_checkBox_wait_on_call_5_clicked(bool checked);
    void on_checkBox_wait_on_call_server_clicked(bool checked);
    void on_checkBox_wait_off_call_1_clicked(bool checked);
    void on_checkBox_wait_off_call_2_clicked(bool checked);
    void on_checkBox_wait_off_call_3_clicked(bool checked);
    void on_checkBox_wait_off_call_4_clicked(bool checked);
    void on_checkBox_wait_off_call_5_clicked(bool checked);
    void on_checkBox_wait_off_call_server_clicked(bool checked);
    void on_timeEdit_current_time_hh_editingFinished();
    void on_timeEdit_current_time_mm_editingFinished();

    // ---- Signal monitor, firmware upload, update hand-shake, log recording (modem/window/) ----
public:
    // Signal monitor (modem/window/signal_monitor.cpp). The history: keys
    // in seconds back from the newest sample, samples newest first; the
    // shift writes up to index 14 once 13 samples are held.
    std::array<double, 15> plot_x_values{};
    std::array<double, 15> plot_y_values{};
    // The operator report; waits a little for the rest of a cut report.
    void cops_data_processing(const QByteArray &chunk);
    void clear_plot();
    void show_plot_values();

    // Firmware upload (modem/window/firmware_upload.cpp).
    enum class firmware_result { refused, failed, written };
    // Asks for an image and uploads it; failed: the file could not be read.
    struct file_result update_firmware_from_file();
    // The transfer sequence on an image read whole, the wait overlay shown.
    firmware_result upload_firmware_image(const QByteArray &image);
    // The XMODEM-1K status: bytes acknowledged, or below zero a failure.
    int xmodem_transmit(const QByteArray &image, unsigned length);
    void send_firmware_apply();

    // Update hand-shake (modem/window/update_handshake.cpp). The number of
    // the next poll, which chooses the interval after it.
    int update_poll_count = 1;
    void offer_firmware_update();

    // Log recording and the modem log read (modem/window/log_recording.cpp).
    // The modem log goes to a QSaveFile, so a failed read keeps the old file.
    enum class log_read_outcome { read, refused, stalled, lost, not_written, unanswered };
    class QSaveFile *flash_log_target = nullptr;
    QByteArray flash_log_tail;
    // Until the echo of the read command: what may still be its beginning.
    bool flash_log_echo_seen = false;
    QByteArray flash_log_held;
    // No echo this long after the command, or no data this long after it:
    // the read failed.
    int flash_log_idle_ms = 10000;
    QTimer *flash_log_idle_timer = nullptr;
    QTimer *flash_log_settle_timer = nullptr;  // quiet after the result line: the end
    QMetaObject::Connection flash_log_lost_connection;
    QString choose_log_file(const QString &key, QString &remembered);
    void stop_log_recording();
    void finish_flash_log_read(log_read_outcome outcome);

public slots:
    void csq_data_processing(const QByteArray &report);
    void on_pushButton_enable_csq_plot_clicked(bool checked);
    void on_toolButton_clear_logs_clicked();
    void on_lineEdit_soft_version_textChanged(const QString &text);
    void on_toolButton_start_logging_to_file_clicked(bool checked);
    void on_toolButton_read_logs_from_modem_clicked();
    void capture_flash_log();

    // ---- Combo-box styling (app/styling.cpp) ----
public:

    // ---- Language switch and hint mode (app/language.cpp, app/hints.cpp) ----
public:
    // Every text of the window again in the current language; the values of
    // the form (kept_fields in app/language.h) come through unchanged.
    void retranslate_all();
public slots:
    void on_pushButton_change_language_clicked();
    void on_pushButton_switch_hint_clicked(bool checked);

    // ---- Change handlers of the settings pages (behaviour/change_handlers) ----
public:
    // Joins every control of change_bindings() to the change check.
    void connect_change_handlers();
public slots:
    // The one handler behind them: the change check, nothing else.
    void settings_control_changed();

    // ==== end of topic regions ====
};

#endif
