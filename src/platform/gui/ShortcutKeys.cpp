/*
 * Reads shortcut names into a KeyChord. The text is split at "+", and each part is trimmed and
 * lowered. Modifier words set flags, and the first other part must name a key through
 * KeyCodeOfName. Any part after the key, an empty part or a trailing "+" makes the whole text
 * invalid. Letters and digits map to their uppercase characters, F1..F24 to 112..135, and the rest
 * to a table of named keys.
 */
#include "platform/gui/ShortcutKeys.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace gui {
namespace {

// F-keys are numbered on from here: "f5" gives 112 + 4 = 116.
constexpr int kF1 = 112;

// Keys named by a word, with the Windows key code.
constexpr std::array<std::pair<std::string_view, int>, 22> kNamedKeys{{
    {"backspace", 8}, {"tab", 9},    {"enter", 13}, {"return", 13}, {"esc", 27},
    {"escape", 27},   {"space", 32}, {"pgup", 33},  {"pageup", 33}, {"pgdown", 34},
    {"pagedown", 34}, {"end", 35},   {"home", 36},  {"left", 37},   {"up", 38},
    {"right", 39},    {"down", 40},  {"ins", 45},   {"insert", 45}, {"del", 46},
    {"delete", 46},   {"menu", 93},
}};

Text Lower(Text text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The key code of a key's name; 0 when it names no key.
int KeyCodeOfName(const Text& name) {
  // A single letter or digit is its uppercase character: "s" gives 83 and "5" gives 53; a lone "f"
  // ends here as 70.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  // Only "f" plus one or two digits in 1..24 counts; "f0", "f25" and "fx" give 0 without
  // consulting the table.
  if (name.size() >= 2 && name[0] == 'f' && name.size() <= 3) {
    const Text digits = name.substr(1);
    for (char c : digits)
      if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    const int number = TextToInteger(digits);
    return number >= 1 && number <= 24 ? kF1 + number - 1 : 0;
  }
  for (const auto& [word, code] : kNamedKeys)
    if (word == name) return code;
  return 0;
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(const Text& keys) {
  KeyChord chord;
  const std::vector<Text> names = TextSplit(keys, "+");
  for (const Text& part : names) {
    const Text name = Lower(TrimBlanks(part));
    // A nonzero keyCode means a key was already read, so "Ctrl+S+Shift" fails; an empty part fails
    // "Ctrl++S".
    if (chord.keyCode != 0 || name.empty()) return std::nullopt;  // after the key, or empty
    if (name == "ctrl" || name == "control") {
      chord.ctrl = true;
    } else if (name == "shift") {
      chord.shift = true;
    } else if (name == "alt") {
      chord.alt = true;
    } else if ((chord.keyCode = KeyCodeOfName(name)) == 0) {
      return std::nullopt;
    }
  }
  // A trailing "+" ends no key ("Ctrl+S+").
  const Text trimmed = TrimBlanks(keys);
  // A nonzero keyCode means some part was not blank, so trimmed is not empty when back() is read.
  if (chord.keyCode == 0 || trimmed.back() == '+') return std::nullopt;
  return chord;
}

}  // namespace gui
