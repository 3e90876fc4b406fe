#pragma once
// The console ping's text in the layout parsePingOutput reads: the one
// Simplified Chinese Windows prints. Windows prints ping in its display
// language; the lines of English (United States) and Traditional Chinese
// (Taiwan) output are rewritten one by one into the Simplified lines, so
// that the reply, the failures and the statistics read as they would there.
// Lines of no known form stay as they are.
//
// The text is GBK, as everything the capture hands on. Pure; never fails.

#include "text/Text.h"

// A text with nothing to rewrite is returned as it came, without a copy:
// one whose first line is the Simplified header (Windows prints a ping in
// one language) is not looked at further.
Text SimplifiedPingOutput(Text output);
