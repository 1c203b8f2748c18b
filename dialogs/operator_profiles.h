// What the operator profiles add to the main window besides its members.
#ifndef OPERATOR_PROFILES_H
#define OPERATOR_PROFILES_H

#include <QString>

// The style sheet of the two SIM operator lists.
QString operator_combo_style_sheet();

#endif
