#pragma once
// What ping prints, one table per display language, each text as Windows
// words it. Placeholders %1 ... %4 stand for the parts filled in.

#include <initializer_list>

#include "platform/tools/ReportLanguage.h"
#include "text/Text.h"

namespace os {

struct PingTexts {
  const char* header;      // %1 target ("name [address]" or the address), %2 data bytes
  const char* reply;       // %1 address, %2 bytes, %3 "=6" or "<1", %4 TTL
  const char* replyError;  // %1 address, %2 one of the errors below
  const char* hostUnreachable;
  const char* netUnreachable;
  const char* protocolUnreachable;
  const char* portUnreachable;
  const char* ttlExpired;
  const char* timedOut;
  const char* transmitFailed;
  const char* statistics;  // %1 address
  const char* packets;     // %1 sent, %2 received, %3 lost, %4 lost percent
  const char* roundTrip;
  const char* times;         // %1 minimum, %2 maximum, %3 average
  const char* hostNotFound;  // %1 host
  const char* noPermission;
  const char* badValue;   // %1 option
  const char* badOption;  // %1 option
  const char* usage;
  const char* noTarget;
};

const PingTexts& PingTextsOf(ReportLanguage language);

// The text with %1 ... %9 replaced by the parts, in one pass: a part that
// holds "%1" is not filled in again.
Text FillText(const char* text, std::initializer_list<Text> parts);

}  // namespace os
