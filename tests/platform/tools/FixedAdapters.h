#pragma once
// Adapters of fixed settings for the ipconfig layouts: a connected Ethernet
// adapter with DHCP, two addresses and two DNS servers, a disconnected
// wireless one and a tunnel with a fixed address.

#include "platform/os/Adapters.h"

namespace {

inline os::Adapter Ethernet() {
  os::Adapter a;
  a.name = "eth0";
  a.index = 2;
  a.description = "Ethernet Adapter (e1000e)";
  a.type = os::AdapterType::Ethernet;
  a.hardwareAddress = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  a.up = a.running = true;
  a.ipv4 = {{"192.168.1.23", 24}, {"10.1.2.3", 8}};
  a.defaultGateway = "192.168.1.1";
  a.dhcpEnabled = true;
  a.dhcpServer = "192.168.1.1";
  a.leaseObtained = "2024年5月6日 9:12:33";
  a.leaseExpires = "2024年5月7日 9:12:33";
  a.dnsSuffix = "lab.test";
  a.dnsServers = {"192.168.1.2", "10.0.0.53"};
  a.ipv6LinkLocal = "fe80::21a:2bff:fe3c:4d5e%2";
  return a;
}

inline os::Adapter DisconnectedWireless() {
  os::Adapter a;
  a.name = "wlan0";
  a.index = 3;
  a.description = "Wireless Network Adapter (iwlwifi)";
  a.type = os::AdapterType::Wireless;
  a.hardwareAddress = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5F};
  a.up = true;
  a.ipv4 = {{"169.254.1.1", 16}};  // not shown while disconnected
  a.dnsServers = {"192.168.1.2"};
  return a;
}

inline os::Adapter StaticTunnel() {
  os::Adapter a;
  a.name = "tun0";
  a.index = 4;
  a.description = "TUN Virtual Adapter (tun)";
  a.type = os::AdapterType::Tunnel;
  a.up = a.running = true;
  a.ipv4 = {{"10.8.0.2", 24}};
  a.dnsServers = {"192.168.1.2"};
  return a;
}

}  // namespace
