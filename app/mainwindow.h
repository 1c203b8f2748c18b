// The one window of the tool. Its members are defined in the file of their
// topic: app/ (shell), modem/, sections/, settings/, behaviour/, dialogs/.
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QMainWindow>
#include <QPoint>
#include <QString>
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
    void load_operators();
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

    // ==== shell behaviour: event filter, navigation, main actions (app/) ====
    // (owned by the shell behaviour work; add members and slots only here)
    // ==== end shell behaviour ====

    // ==== settings files, decoder, snapshot (settings/) ====
    // (owned by the settings-files work; add members and slots only here)
    // ==== end settings files ====

    // ==== modem session (modem/window/) ====
    // ==== end modem session ====
};

#endif
