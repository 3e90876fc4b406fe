#pragma once
// What "ipconfig" prints, one table per display language, each text as
// Windows words it. Labels carry the blanks Windows leaves after some of
// them before the leader starts.

#include "platform/tools/ReportLanguage.h"
#include "text/Text.h"

namespace os {

// How a label's leader of full stops is laid out.
enum class Leader {
  // Full stops on the odd byte columns up to byte 36, then " : " (Simplified
  // Chinese and English).
  OddColumns,
  // " ." pairs up to byte 36 or 37, then " : " or ": " (Traditional Chinese).
  BlankFullStopPairs,
};

struct IpconfigTexts {
  Leader leader;
  const char* title;
  // Heading words before the connection name.
  const char* ethernet;
  const char* wireless;
  const char* tunnel;
  const char* otherAdapter;
  // Labels.
  const char* hostName;
  const char* primarySuffix;
  const char* nodeType;
  const char* ipRouting;
  const char* winsProxy;
  const char* searchList;
  const char* mediaState;
  const char* connectionSuffix;
  const char* description;
  const char* physicalAddress;
  const char* dhcpEnabled;
  const char* autoconfiguration;
  const char* linkLocal;
  const char* ipv4Address;
  const char* subnetMask;
  const char* leaseObtained;
  const char* leaseExpires;
  const char* defaultGateway;
  const char* dhcpServer;
  const char* dhcpv6Iaid;
  const char* dhcpv6Duid;
  const char* dnsServers;
  const char* netbios;
  // Values.
  const char* yes;
  const char* no;
  const char* hybrid;
  const char* mediaDisconnected;
  const char* enabled;
  const char* preferred;
  // A local time given as "2024年5月6日 9:12:33", in this language's form.
  Text (*localTime)(const Text& time);
  const char* badCommandLine;
};

const IpconfigTexts& IpconfigTextsOf(ReportLanguage language);

}  // namespace os
