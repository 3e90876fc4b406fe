#include "platform/gui/ControlRoles.h"

#include <cstdio>
#include <cstdlib>

namespace gui {

void ControlFinder::NotDeclared(const Window& window, const Text& name) {
#ifndef NDEBUG
  if (!window.Core()) return;
  std::fprintf(stderr, "No control \"%s\" of the kind asked for in the table of window \"%s\"\n",
               name.c_str(), window.Title().c_str());
  std::abort();
#else
  (void)window;
  (void)name;
#endif
}

}  // namespace gui
