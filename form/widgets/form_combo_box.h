#ifndef FORM_COMBO_BOX_H
#define FORM_COMBO_BOX_H

#include <QComboBox>

#include <functional>

// The forms' lists. Dressing a pop-up (window flags, scroll bar) re-polishes
// all of it, and most pop-ups are never opened, so a form list runs
// `before_popup` only when it opens, just before the pop-up is shown.
//
// No Q_OBJECT on purpose: the list stays a "QComboBox" to style sheets,
// catalogues and tests.
class form_combo_box : public QComboBox
{
public:
    using QComboBox::QComboBox;

    std::function<void(QComboBox *)> before_popup;

    void showPopup() override;
};

#endif
