// The thirteen settings sections as the file writer, the file reader and
// the read batch see them. Each section file registers its record builder
// and its applier here; a section that has not registered yet writes no
// records and applies nothing.
//
// In a section file:
//
//     static const bool registered = register_settings_section(settings_section::csd,
//         {[](MainWindow &w) { return w.form_csd_commands(); },
//          [](MainWindow &w) { w.apply_csd_settings(); }});
#ifndef SETTINGS_SECTIONS_H
#define SETTINGS_SECTIONS_H

#include <QString>
#include <array>

class MainWindow;

// In the order of the records in a settings file.
enum class settings_section {
    sim,
    clients,
    server,
    connect_control,
    id_protocol,
    gpio,
    ports,
    events,
    csd,
    phone_book,
    watchdog,
    sms,
    wait,
};
constexpr int settings_section_count = 13;

struct settings_section_hooks
{
    // The section's records, each framed by MainWindow::command_formation.
    QString (*form_records)(MainWindow &) = nullptr;
    // Puts the section's values into the form through get_command_value.
    void (*apply)(MainWindow &) = nullptr;
};

// Adds a section's hooks; hooks registered for the same section run in
// the order of registration. Returns true, for use in a static initialiser.
bool register_settings_section(settings_section section, settings_section_hooks hooks);

using settings_section_order = std::array<settings_section, settings_section_count>;

// Records in a file: sim, clients, server, connection control, ID protocol,
// GPIO, ports, events, CSD, phone book, watchdog, SMS, wait mode.
const settings_section_order &file_record_order();
// Appliers for an opened file: as above, but the phone book before CSD.
const settings_section_order &file_apply_order();
// Appliers after a read from the modem: the events first.
const settings_section_order &modem_apply_order();

// Concatenated records of every registered section, in file order.
QString form_section_records(MainWindow &w);
// Runs the registered appliers in the given order.
void apply_sections(MainWindow &w, const settings_section_order &order);

#endif
