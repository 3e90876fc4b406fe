#pragma once

#include "app/MainToolbar.h"
#include "platform/gui/Gui.h"

// Builds the main window with its toolbar, host table and log, attaches its
// handlers and shows it (its created handler runs as part of this).
void LoadMainWindow();

// The main window's created handler: binds config.ini, logs, loads the host
// table and starts the update check.
void OnMainWindowCreated();
