// The numbers behind the fold-out panels of the GPIO and wait-mode pages:
// panel heights by what a panel shows, and the scroll steps and targets
// that keep a folded or unfolded panel in view.
#ifndef PANEL_FOLDS_H
#define PANEL_FOLDS_H

#include <QVector>

namespace panel_folds {

// Mode pages of a GPIO panel's algorithm stack.
enum gpio_mode_page { pulse_counter = 0, analogue = 1, data_absence = 2, empty = 3 };

constexpr int wait_panel_height = 458;  // an unfolded wait-mode panel
constexpr int scroll_step = 30;

// The height GPIO panel `panel` (0 to 3) takes when it unfolds while its
// mode stack shows `mode_page`.
int gpio_unfolded_height(int panel, int mode_page);

// The height an unfolded GPIO panel is given when what it shows changes:
// the tall (or, for GPIO 3 on the analogue page, the analogue) height when
// `grow`, else the short height; GPIO 3 keeps the tall height for the
// pulse-counter and data-absence pages even when shortened.
int gpio_refit_height(int panel, bool grow, int mode_page);

// The values a scroll bar is set to, one every step, on its way from
// `from` towards `to` in steps of 30; `to` itself is not among them.
QVector<int> scroll_steps(int from, int to);

// Where the scroll bar goes when panel `number` folds while others stay
// unfolded. `content_height` is the scroll content's height,
// `fold_height` the folded panel's height before it folded, `heights`
// the current heights of the page's panels, top to bottom.
int gpio_fold_scroll_target(int number, int content_height, int fold_height, const QVector<int> &heights);
int wait_fold_scroll_target(int number, int content_height, int fold_height, const QVector<int> &heights);

} // namespace panel_folds

#endif
