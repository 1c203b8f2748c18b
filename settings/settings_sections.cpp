/*
 * Keeps one list of record builders and appliers per section, filled by registrations during
 * static initialisation, and walks those lists in one of three fixed section orders.
 * form_section_records joins the builders' text in file order, while apply_sections runs the
 * appliers in whatever order the caller passes. A null hook in a registration is skipped, so a
 * section may supply only one of the two.
 */
#include "settings_sections.h"

#include <vector>

namespace {

using section_table = std::array<std::vector<settings_section_hooks>, settings_section_count>;

// Filled by static initialisers of the section files, so built on first use.
section_table &table()
{
    // The table is a function-local static, so it is built on the first call. A registration made
    // from another file's static initialiser can therefore never reach it before it exists,
    // whatever order those files are initialised in.
    static section_table t;
    return t;
}

} // namespace

bool register_settings_section(settings_section section, settings_section_hooks hooks)
{
    // The enum value indexes the array directly. This holds only while settings_section_count
    // matches the thirteen enum members and section is one of them.
    table()[static_cast<size_t>(section)].push_back(hooks);
    return true;
}

const settings_section_order &file_record_order()
{
    using s = settings_section;
    static const settings_section_order order{s::sim,   s::clients, s::server,     s::connect_control, s::id_protocol,
                                              s::gpio,  s::ports,   s::events,     s::csd,             s::phone_book,
                                              s::watchdog, s::sms,  s::wait};
    return order;
}

const settings_section_order &file_apply_order()
{
    using s = settings_section;
    static const settings_section_order order{s::sim,   s::clients, s::server,     s::connect_control, s::id_protocol,
                                              s::gpio,  s::ports,   s::events,     s::phone_book,      s::csd,
                                              s::watchdog, s::sms,  s::wait};
    return order;
}

const settings_section_order &modem_apply_order()
{
    using s = settings_section;
    static const settings_section_order order{s::events, s::sim,  s::clients,    s::server, s::connect_control,
                                              s::id_protocol, s::gpio, s::ports, s::phone_book, s::csd,
                                              s::watchdog, s::sms, s::wait};
    return order;
}

QString form_section_records(MainWindow &w)
{
    QString out;
    // Sections are visited in the fixed order, not in registration order, so a section that
    // registers late still lands in its file position.
    for (const settings_section s : file_record_order())
        for (const settings_section_hooks &h : table()[static_cast<size_t>(s)])
            if (h.form_records)
                out += h.form_records(w);
    return out;
}

void apply_sections(MainWindow &w, const settings_section_order &order)
{
    for (const settings_section s : order)
        for (const settings_section_hooks &h : table()[static_cast<size_t>(s)])
            if (h.apply)
                h.apply(w);
}
