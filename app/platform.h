// What the tool needs of the platform beyond Qt: resources, fonts, and on
// Unix the termination signals routed through the window's close path.
#ifndef PLATFORM_H
#define PLATFORM_H

class QApplication;

void init_platform(QApplication &app);

#endif
