#pragma once
// Keyboard shortcuts as the windows name them ("Ctrl+S", "Ctrl+Shift+E",
// "F5"), read once for every toolkit.

#include <optional>

#include "text/Text.h"

namespace gui {

// Modifiers and one key, the key as Windows numbers it ('A'..'Z', '0'..'9',
// 112 for F1, 46 for Delete, 13 for Enter, ...).
struct KeyChord {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  int keyCode = 0;
  bool operator==(const KeyChord&) const = default;
};

// Names are read without regard to case and blanks around them; the
// modifiers (Ctrl or Control, Shift, Alt) come before the one key. Nothing
// for a text that names no key, an unknown name or two keys.
std::optional<KeyChord> ParseKeyChord(const Text& keys);

}  // namespace gui
