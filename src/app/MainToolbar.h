#pragma once
// The main window's toolbar: one table of its positions, separators
// included, each with what its button shows and the command it runs
// (MainToolbar.cpp). The toolbar is filled from the table, a click runs the
// command of its position, and the positions are named after their commands.

#include "platform/gui/Gui.h"

// Adds the table's buttons and separators to the toolbar, in order.
void FillMainToolbar(gui::Toolbar toolbar);

// Runs the command of a toolbar position; separators do nothing.
void RunToolbarCommand(int position);

// The position of each command's button, separators counted.
extern const int kAddButton;
extern const int kDeleteButton;
extern const int kReloadButton;
extern const int kStartButton;
extern const int kStopButton;
extern const int kLocalInfoButton;
extern const int kLanSearchButton;
extern const int kSettingsButton;
extern const int kAboutButton;
