// The adapter list over the IP helper (GetAdaptersInfo), in the order the
// system lists the adapters; the DNS servers from the network parameters.
// Names come in the system's ANSI code page and are turned into GBK, so that
// a description reads as the ipconfig report prints it.

#include "platform/os/Adapters.h"

#include <winsock2.h>
// After the socket declarations:
#include <iphlpapi.h>

#include <bit>
#include <ctime>
#include <vector>

#include "platform/os/NetText.h"
#include "platform/os/win32/IpHelperTable.h"
#include "platform/os/win32/WideText.h"

namespace os {
namespace {

AdapterType TypeOf(UINT type) {
  switch (type) {
    case MIB_IF_TYPE_ETHERNET:
      return AdapterType::Ethernet;
    case IF_TYPE_IEEE80211:
      return AdapterType::Wireless;
    case IF_TYPE_TUNNEL:
      return AdapterType::Tunnel;
    default:
      return AdapterType::Other;
  }
}

bool Usable(const char* address) {
  return address[0] != '\0' && std::string(address) != "0.0.0.0";
}

Text LocalTimeText(time_t t) {
  if (t <= 0) return {};
  std::tm* local = std::localtime(&t);
  if (!local) return {};
  return DateTimeText(*local);
}

}  // namespace

ResolverConfig ReadResolverConfig() {
  ResolverConfig config;
  std::vector<char> buffer = FetchIpHelperTable<FIXED_INFO>(
      [](FIXED_INFO* info, ULONG* size) { return GetNetworkParams(info, size); });
  if (buffer.empty()) return config;
  auto* info = reinterpret_cast<FIXED_INFO*>(buffer.data());
  for (const IP_ADDR_STRING* s = &info->DnsServerList; s; s = s->Next)
    if (Usable(s->IpAddress.String)) config.servers.push_back(s->IpAddress.String);
  if (info->DomainName[0]) config.searchDomains.push_back(GbkFromAnsi(info->DomainName));
  return config;
}

std::vector<Adapter> ListAdapters() {
  std::vector<char> buffer = AdapterInfoList();
  if (buffer.empty()) return {};
  ResolverConfig resolver = ReadResolverConfig();
  std::vector<Adapter> adapters;
  for (auto* info = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()); info; info = info->Next) {
    if (info->Type == MIB_IF_TYPE_LOOPBACK) continue;
    Adapter a;
    a.name = GbkFromAnsi(info->AdapterName);
    a.index = static_cast<int>(info->Index);
    a.description = info->Description[0] ? GbkFromAnsi(info->Description) : a.name;
    a.type = TypeOf(info->Type);
    if (info->AddressLength > 0 && info->AddressLength <= MAX_ADAPTER_ADDRESS_LENGTH)
      a.hardwareAddress.assign(info->Address, info->Address + info->AddressLength);
    MIB_IFROW row{};
    row.dwIndex = info->Index;
    if (GetIfEntry(&row) == NO_ERROR) {
      a.up = row.dwAdminStatus != 0;
      a.running = a.up && row.dwOperStatus >= IF_OPER_STATUS_CONNECTED;
    } else {
      a.up = a.running = true;
    }
    for (const IP_ADDR_STRING* s = &info->IpAddressList; s; s = s->Next) {
      if (!Usable(s->IpAddress.String)) continue;
      unsigned long mask = inet_addr(s->IpMask.String);
      a.ipv4.push_back({s->IpAddress.String, std::popcount(static_cast<uint32_t>(mask))});
    }
    if (Usable(info->GatewayList.IpAddress.String))
      a.defaultGateway = info->GatewayList.IpAddress.String;
    a.dhcpEnabled = info->DhcpEnabled != 0;
    if (a.dhcpEnabled && Usable(info->DhcpServer.IpAddress.String))
      a.dhcpServer = info->DhcpServer.IpAddress.String;
    if (a.dhcpEnabled) {
      a.leaseObtained = LocalTimeText(info->LeaseObtained);
      a.leaseExpires = LocalTimeText(info->LeaseExpires);
    }
    a.dnsServers = resolver.servers;
    adapters.push_back(std::move(a));
  }
  return adapters;
}

}  // namespace os
