/*
 * Runs the before_popup hook once, on the first opening after it was set, then shows the list.
 */
#include "form_combo_box.h"

void form_combo_box::showPopup()
{
    if (before_popup) {
        const std::function<void(QComboBox *)> dress = std::move(before_popup);
        // Cleared before the call, so the hook runs only once and may set a new before_popup for a
        // later opening.
        before_popup = nullptr;
        dress(this);
    }
    QComboBox::showPopup();
}
