#pragma once
// The lines the ping program prints, in the Windows layout (CR LF), in the
// words of a display language: Simplified Chinese unless told otherwise.

#include <vector>

#include "platform/os/IcmpEcho.h"
#include "platform/tools/PingTexts.h"
#include "text/Text.h"

namespace os {

constexpr ReportLanguage kShippedLanguage = ReportLanguage::SimplifiedChinese;

// The blank line and the header: with the resolved address in brackets for
// a name, without for an address literal.
Text PingHeader(const Text& host, const Text& address, bool literal, int dataBytes,
                ReportLanguage language = kShippedLanguage);

// The line of one echo: a reply, an ICMP error, a time-out or a send failure.
Text PingEchoLine(const EchoResult& echo, ReportLanguage language = kShippedLanguage);

// The statistics block; the round-trip lines only when an echo reply came.
Text PingStatistics(const Text& address, const std::vector<EchoResult>& echoes,
                    ReportLanguage language = kShippedLanguage);

// Whether the echoes count as answered for the exit status: any reply,
// an ICMP error about the request included.
bool PingAnswered(const EchoResult& echo);

Text PingHostNotFound(const Text& host, ReportLanguage language = kShippedLanguage);
Text PingNoPermission(ReportLanguage language = kShippedLanguage);
Text PingTransmitFailed(ReportLanguage language = kShippedLanguage);

// The complaints about the command line.
Text PingBadValue(const Text& option, ReportLanguage language = kShippedLanguage);
Text PingBadOption(const Text& option, ReportLanguage language = kShippedLanguage);
Text PingUsage(ReportLanguage language = kShippedLanguage);
Text PingNoTarget(ReportLanguage language = kShippedLanguage);

}  // namespace os
