// Construction, program settings and shut-down of the main window.
#include "mainwindow.h"

#include "access_settings.h"
#include "add_event_button.h"
#include "add_operator_class.h"
#include "app_folder.h"
#include "serial_port.h"
#include "service_mode_access.h"
#include "shell_settings.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "warning_class.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>

// Ends the process with the given code; closeEvent calls it with 0, and as a static std::function
// it can be replaced by assigning another callable.
std::function<void(int)> MainWindow::end_process = [](int code) { std::exit(code); };

namespace {

// The program version reported to the updater and shown on the help page.
constexpr int program_version_number = 110130;

// Writes the handshake to update.ini before start_updater runs: running is "yes", every request
// and permission flag is "no" and the firmware path is empty, and sync puts them in the file at
// once.
void reset_update_handshake()
{
    // A request left over from an earlier run must not survive a restart.
    QSettings update_ini(app_path(QStringLiteral("/config/update.ini")), QSettings::IniFormat);
    update_ini.setValue(QStringLiteral("running"), QStringLiteral("yes"));
    update_ini.setValue(QStringLiteral("allowed"), QStringLiteral("no"));
    update_ini.setValue(QStringLiteral("update"), QStringLiteral("no"));
    update_ini.setValue(QStringLiteral("check_firmware_update"), QStringLiteral("no"));
    update_ini.setValue(QStringLiteral("update_firmware"), QStringLiteral("no"));
    update_ini.setValue(QStringLiteral("allowed_update_firmware"), QStringLiteral("no"));
    update_ini.setValue(QStringLiteral("firmware_path"), QString());
    update_ini.sync();
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    ui = new Ui_MainWindow;
    temp_dir = app_path(QStringLiteral("/temp/"));

    reset_update_handshake();

    // values the form's texts take from the tool's settings, not from catalogues
    setProperty("default_ping_host1", default_ping_host1);
    setProperty("default_ping_host2", default_ping_host2);
    setProperty("default_protocol_password", default_protocol_password);
    // setupUi comes after the properties because the form's texts read them, and the page set-ups
    // and handler connections that follow need the widgets it creates.
    ui->setupUi(this);
    prepare_log_view();
    setup_connect_control_page();
    setup_id_protocol_page();
    connect_change_handlers();
    // The filter is on the whole application, so this window's eventFilter sees events for every
    // object, dialogs included.
    qApp->installEventFilter(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);

    interval_timer = new QTimer(this);
    search_device_timer = new QTimer(this);
    update_time_timer = new QTimer(this);
    csq_timer = new QTimer(this);
    update_timer = new QTimer(this);

    // No parent: the port is only closed at shut-down (see close_port).
    port = new serial_port;
    // The port gets a name before any search runs; the presence check changes it later.
    port->set_port_name(QStringLiteral("COM1"));
    // A vanished device closes itself; the presence check then notices.
    connect(port, &serial_port::lost, this, [this] { port_open = 0; });

    add_operator_dialog = new add_operator_class(this);
    overlay = new translucent_window(this);
    wait_overlay = new translucent_window(this);
    service_mode_dialog = new service_mode_access(this);
    add_event_button = new class add_event_button(this);
    warning_dialog = new warning_class(this);
    access_settings_dialog = new access_settings(this);
    // The dialog works on the form's own parallel-mode check box through this pointer.
    access_settings_dialog->parallel_mode_switch = ui->checkBox_parallel_mode;

    add_event_button->hide();
    overlay->close();
    wait_overlay->close();

    // An empty translator that the language switch deletes and replaces with the one it loads.
    translator = new QTranslator(this);

    connect(interval_timer, &QTimer::timeout, this, &MainWindow::timeout_interval_timer);
    connect(search_device_timer, &QTimer::timeout, this, &MainWindow::timeout_search_device_timer);
    connect(update_timer, &QTimer::timeout, this, &MainWindow::update_app_and_firmware);
    connect(add_operator_dialog, &QDialog::finished, this, &MainWindow::renew_operator_buf);
    connect(update_time_timer, &QTimer::timeout, this, &MainWindow::timeout_update_time);
    connect(service_mode_dialog, &QDialog::finished, this, &MainWindow::check_service_password);
    connect(add_event_button, &add_event_button::pressed, this, &MainWindow::add_event);
    connect(csq_timer, &QTimer::timeout, this, &MainWindow::get_csq);
    // The port's signals are connected here but blocked by block_port_signals(true) near the end
    // of construction.
    connect_port_signals();
    connect(access_settings_dialog, &QDialog::finished, this, &MainWindow::close_access_settings);
    connect(access_settings_dialog, &access_settings::line_edited, this, [this](bool password_line, int line) {
        access_line_state.edited(password_line ? access_lines::password : access_lines::address, line);
    });

    // Signal quality is polled every 5 s and the time is refreshed every minute; a language switch
    // or batch restarts the first at 3000 ms.
    csq_timer->start(5000);
    update_time_timer->start(60000);

    show_start_page();
    init_ui_state();
    if (ensure_operator_file())
        load_operators();
    renew_operator_buttons();
    style_operator_combos();
    setup_csq_plot();
    block_port_signals(true);

    QSettings prog_ini(app_path(QStringLiteral("/config/prog.ini")), QSettings::IniFormat);
    const QString stored_language = prog_ini.value(QStringLiteral("language")).toString();
    // The same rule as main: only a stored "en" gives English, anything else Russian.
    language = stored_language == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("ru");

    // Only the stored texts "true" and "false" count; one click turns hint
    // mode on, two leave it off.
    const QString hints = prog_ini.value(QStringLiteral("hints")).toString();
    // A missing or unknown value gets just this one click, the same as "true".
    ui->pushButton_switch_hint->click();
    if (hints == QLatin1String("false"))
        ui->pushButton_switch_hint->click();

    read_catalogue_versions();
    // Publishes the program version, 110130, shown on the help page and read by the updater.
    write_versions(program_version_number);
    start_updater();

    // The update poll and the device search start last, once every dialog, timer and connection
    // exists.
    update_timer->start(1666);
    search_device_timer->start(1000);

    style_connection_buttons();
}

// The port has no parent, so it is deleted by hand after close_port.
MainWindow::~MainWindow()
{
    qDebug() << "~MainWindow";
    close_port();
    shut_down_members();
    delete port;
    port = nullptr;
}

// Each pointer is set to null after its delete, so the destructor's call after closeEvent's
// deletes nothing twice; csq_timer and update_timer are not deleted here and go with the window as
// its children.
void MainWindow::shut_down_members()
{
    delete interval_timer;
    interval_timer = nullptr;
    delete search_device_timer;
    search_device_timer = nullptr;
    delete update_time_timer;
    update_time_timer = nullptr;
    delete ui;
    ui = nullptr;
}

void MainWindow::save_program_settings()
{
    QSettings prog_ini(app_path(QStringLiteral("/config/prog.ini")), QSettings::IniFormat);
    prog_ini.setValue(QStringLiteral("language"), language);
    // A bool is stored, which the INI file holds as the text "true" or "false" that the
    // constructor compares against.
    prog_ini.setValue(QStringLiteral("hints"), ui->pushButton_switch_hint->isChecked());
    QSettings update_ini(app_path(QStringLiteral("/config/update.ini")), QSettings::IniFormat);
    update_ini.setValue(QStringLiteral("running"), QStringLiteral("no"));
    // Pending events are handled before both files are synced.
    QCoreApplication::processEvents();
    prog_ini.sync();
    update_ini.sync();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    qDebug() << "closeEvent: " << event;
    save_program_settings();
    close_port();
    shut_down_members();
    // With the default hook the process exits here, so the event handler never returns.
    end_process(0);
}

void MainWindow::timeout_interval_timer()
{
    // Only sets the flag; nothing in this file clears it.
    interval_elapsed = true;
}
