// Run under Wine inside the scanner's namespace of the test LAN by
// wine-lan-search-test.sh: one whole search with the real window, its
// outcome printed as text for the script to compare. Given an address, a
// program directory and a file, it then works the results as a user would
// (WorkTheResults) and prints what came of it.
#include <cstdio>

#include "OffscreenSearch.h"

int main(int argc, char** argv) {
  std::string text = ToText(SearchWithTheRealWindow());
  if (argc == 4) text += WorkTheResults(argv[1], argv[2], argv[3]);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
