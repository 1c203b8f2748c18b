// The drop-down lists' looks, in one place for the main form and the
// dialogs: three style sheets, frameless pop-ups, 30-px rows, a thin scroll
// bar for the long lists, and items that the current mode excludes.
#ifndef COMBO_STYLES_H
#define COMBO_STYLES_H

#include <QString>

class QComboBox;

enum class combo_style {
    grey,         // bold 13pt on grey: the settings pages' lists
    white,        // 13pt on white: the GPIO panels' lists
    white_small,  // 11pt on white: the event rows' lists
    dialog_grey,  // bold 13pt on grey: the client and access dialogs' interface and protocol lists
    dialog_white, // 13pt on white: the access dialog's identifier list
    dialog_small, // 9.5pt on white: the schedule dialog's mode list
    operators,    // 9.5pt on white: the SIM page's operator profile lists
};

QString combo_style_sheet(combo_style style);
QString combo_scroll_bar_style();

// Style sheet, pop-up without frame or system shadow, the first `rows`
// items 30 px high (rows past the list's end are ignored), and the thin
// scroll bar when asked. Safe to repeat: a refilled list needs it again.
// A form list's pop-up is dressed when it opens next (see form_combo_box).
void style_combo(QComboBox *combo, combo_style style, int rows, bool thin_scroll_bar = false);

// An item that cannot be chosen: neither enabled nor selectable, and grey.
void disable_combo_item(QComboBox *combo, int index);

// The hints of the two interface pages (Russian, never translated), naming
// the parallel-mode setting as `setting` in bold.
QString parallel_page_tip(const QString &setting);
QString single_port_page_tip(const QString &setting);

#endif
