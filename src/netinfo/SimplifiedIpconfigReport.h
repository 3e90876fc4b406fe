#pragma once
// The "ipconfig /all" report in the layout parseIpconfigReport reads: the
// one Simplified Chinese Windows prints. Windows prints the report in its
// display language; an English (United States) or Traditional Chinese
// (Taiwan) report (already converted to GBK) is rewritten line by line:
//   - the title and the adapter headings take their Simplified words, the
//     connection names stay;
//   - every labelled line becomes three blanks, the Simplified label, a
//     leader of ". " pairs ending with a full stop, " : " and the value from
//     byte column 39, so that each holds exactly one ". :" as the parser's
//     segments expect; labels of no known wording keep their words;
//   - the words of a value that Windows translates too (yes and no, enabled,
//     media disconnected, hybrid, preferred, the lease times) take their
//     Simplified forms, other values stay byte for byte (the adapter's
//     description is the key the parser looks for);
//   - further values of a labelled line are indented to column 39.
// The rewritten report has the byte lengths of the Simplified one, so the
// parser's 1300-byte window covers the same lines.
//
// Pure; never fails.

#include "text/Text.h"

// A report with nothing of another language in it is returned as it came,
// without a copy.
Text SimplifiedIpconfigReport(Text report);
