#pragma once

#include <QString>

// The folder the updater works in: its own folder, or TERVAN_APP_DIR when set
// (tests run against a temporary copy of an installation).
QString app_folder();

// Executable names of the two programs, kept in one place.
QString tool_executable_name();
QString updater_executable_name();
