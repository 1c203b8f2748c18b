// What the tool needs of the platform beyond Qt: resources, fonts, and on
// Unix the termination signals routed through the window's close path.
#ifndef PLATFORM_H
#define PLATFORM_H

class QApplication;

// Before the application object exists: the form is drawn in pixels of a
// 96-dpi screen and its fonts in points, so on a denser screen the whole
// window is scaled, by the screen's own factor (125 % stays 125 %).
void prepare_screen_scaling();
void init_platform(QApplication &app);

#endif
