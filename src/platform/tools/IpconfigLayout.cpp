#include "platform/tools/IpconfigLayout.h"

#include <cstdio>
#include <string>

namespace os {
namespace {

constexpr size_t kLeaderEnd = 36;  // " : " follows, the value starts at byte 39
const Text kCrLf = "\r\n";

Text YesNo(const IpconfigTexts& t, bool value) {
  return value ? t.yes : t.no;
}

Text Heading(const IpconfigTexts& t, const Adapter& a) {
  switch (a.type) {
    case AdapterType::Ethernet:
      return t.ethernet + a.name + ":";
    case AdapterType::Wireless:
      return t.wireless + a.name + ":";
    case AdapterType::Tunnel:
      return t.tunnel + a.name + ":";
    default:
      return t.otherAdapter + a.name + ":";
  }
}

Text HexBytes(const std::vector<unsigned char>& bytes) {
  Text text;
  for (unsigned char b : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", b);
    if (!text.empty()) text += "-";
    text += pair;
  }
  return text;
}

// The DHCPv6 identities of the host and of each adapter, made from the
// hardware addresses the way a link-layer DUID is.
Text HostDuid(const std::vector<Adapter>& adapters) {
  for (const Adapter& a : adapters)
    if (a.hardwareAddress.size() == 6) {
      std::vector<unsigned char> duid = {0x00, 0x03, 0x00, 0x01};
      duid.insert(duid.end(), a.hardwareAddress.begin(), a.hardwareAddress.end());
      return HexBytes(duid);
    }
  return {};
}

// The interface index in the top byte and the end of the hardware address
// below it, which is how Windows' own IAIDs look.
Text Iaid(const Adapter& a) {
  unsigned long iaid = static_cast<unsigned long>(a.index & 0xFF) << 24;
  const std::vector<unsigned char>& mac = a.hardwareAddress;
  for (size_t k = mac.size() >= 3 ? mac.size() - 3 : 0; k < mac.size(); ++k)
    iaid |= static_cast<unsigned long>(mac[k]) << (8 * (mac.size() - 1 - k));
  return std::to_string(iaid);
}

// Writes the labelled lines of one report in one language.
class Lines {
 public:
  explicit Lines(const IpconfigTexts& texts) : t(texts) {}

  Text operator()(const char* label, const Text& value) const {
    return IpconfigLine(label, value, t.leader);
  }

  // The label line, then each further value on a line of its own.
  Text List(const char* label, const std::vector<Text>& values) const {
    Text text = (*this)(label, values.empty() ? Text() : values[0]);
    for (size_t i = 1; i < values.size(); ++i) text += IpconfigContinuation(values[i]);
    return text;
  }

  const IpconfigTexts& t;
};

Text AdapterAll(const Lines& line, const Adapter& a, const Text& duid) {
  const IpconfigTexts& t = line.t;
  Text text = kCrLf + Heading(t, a) + kCrLf + kCrLf;
  // A disconnected adapter shows its media state and these five lines only.
  if (!a.running) text += line(t.mediaState, t.mediaDisconnected);
  text += line(t.connectionSuffix, a.dnsSuffix);
  text += line(t.description, a.description);
  text += line(t.physicalAddress, HexBytes(a.hardwareAddress));
  text += line(t.dhcpEnabled, YesNo(t, a.dhcpEnabled));
  text += line(t.autoconfiguration, t.yes);
  if (!a.running) return text;
  bool ipv6 = !a.ipv6LinkLocal.empty();
  if (ipv6) text += line(t.linkLocal, a.ipv6LinkLocal + t.preferred);
  for (const AdapterAddress& address : a.ipv4) {
    text += line(t.ipv4Address, address.address + t.preferred);
    text += line(t.subnetMask, SubnetMaskText(address.prefixLength));
  }
  if (a.dhcpEnabled && !a.leaseObtained.empty())
    text += line(t.leaseObtained, t.localTime(a.leaseObtained));
  if (a.dhcpEnabled && !a.leaseExpires.empty())
    text += line(t.leaseExpires, t.localTime(a.leaseExpires));
  text += line(t.defaultGateway, a.defaultGateway);
  if (a.dhcpEnabled && !a.dhcpServer.empty()) text += line(t.dhcpServer, a.dhcpServer);
  if (ipv6) {
    text += line(t.dhcpv6Iaid, Iaid(a));
    text += line(t.dhcpv6Duid, duid);
  }
  text += line.List(t.dnsServers, a.dnsServers);
  text += line(t.netbios, t.enabled);
  return text;
}

}  // namespace

Text IpconfigLine(const Text& label, const Text& value, Leader leader) {
  Text line = "   " + label;
  if (leader == Leader::BlankFullStopPairs) {
    while (line.size() < kLeaderEnd) line += " .";
    return line + (line.size() > kLeaderEnd ? ": " : " : ") + value + kCrLf;
  }
  // Full stops stand on the odd byte columns, as in the Windows report.
  while (line.size() < kLeaderEnd) line += line.size() % 2 ? "." : " ";
  return line + " : " + value + kCrLf;
}

Text IpconfigContinuation(const Text& value) {
  return Text(kLeaderEnd + 3, ' ') + value + kCrLf;
}

Text SubnetMaskText(int prefixLength) {
  if (prefixLength < 0) prefixLength = 0;
  if (prefixLength > 32) prefixLength = 32;
  unsigned long mask = prefixLength == 0 ? 0 : 0xFFFFFFFFul << (32 - prefixLength) & 0xFFFFFFFFul;
  return std::to_string(mask >> 24) + "." + std::to_string(mask >> 16 & 0xFF) + "." +
         std::to_string(mask >> 8 & 0xFF) + "." + std::to_string(mask & 0xFF);
}

Text IpconfigAllText(const IpconfigHost& host, const std::vector<Adapter>& adapters,
                     ReportLanguage language) {
  const IpconfigTexts& t = IpconfigTextsOf(language);
  const Lines line(t);
  Text text = kCrLf + t.title + kCrLf + kCrLf;
  text += line(t.hostName, host.hostName);
  text += line(t.primarySuffix, host.primaryDnsSuffix);
  text += line(t.nodeType, t.hybrid);
  text += line(t.ipRouting, YesNo(t, host.ipRouting));
  text += line(t.winsProxy, t.no);
  if (!host.searchList.empty()) text += line.List(t.searchList, host.searchList);
  Text duid = HostDuid(adapters);
  for (const Adapter& a : adapters) text += AdapterAll(line, a, duid);
  return text;
}

Text IpconfigBriefText(const std::vector<Adapter>& adapters, ReportLanguage language) {
  const IpconfigTexts& t = IpconfigTextsOf(language);
  const Lines line(t);
  Text text = kCrLf + t.title + kCrLf + kCrLf;
  for (const Adapter& a : adapters) {
    text += kCrLf + Heading(t, a) + kCrLf + kCrLf;
    if (!a.running) {
      text += line(t.mediaState, t.mediaDisconnected);
      text += line(t.connectionSuffix, a.dnsSuffix);
      continue;
    }
    text += line(t.connectionSuffix, a.dnsSuffix);
    if (!a.ipv6LinkLocal.empty()) text += line(t.linkLocal, a.ipv6LinkLocal);
    for (const AdapterAddress& address : a.ipv4) {
      text += line(t.ipv4Address, address.address);
      text += line(t.subnetMask, SubnetMaskText(address.prefixLength));
    }
    text += line(t.defaultGateway, a.defaultGateway);
  }
  return text;
}

Text IpconfigBadCommandLine(ReportLanguage language) {
  return IpconfigTextsOf(language).badCommandLine;
}

}  // namespace os
