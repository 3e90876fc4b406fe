#pragma once
// What one ICMP echo came to, and the address lookup for it: the same on
// both systems, which each send the echo their own way (IcmpSocket).

#ifdef _WIN32
#include <winsock2.h>
#else
#include <netinet/in.h>
#endif

#include <chrono>
#include <string>

namespace os {

enum class EchoStatus {
  Reply,         // echo reply from the target
  Unreachable,   // destination unreachable about our echo
  TimeExceeded,  // time to live exceeded about our echo
  TimedOut,      // nothing within the time-out
  SendFailed,    // the echo could not be sent (no route, bad address)
};

struct EchoResult {
  EchoStatus status = EchoStatus::TimedOut;
  in_addr from{};  // the target for a reply, else the sender of the error
  int icmpCode = 0;
  int ttl = -1;       // of the packet that answered, -1 when unknown
  int dataBytes = 0;  // payload bytes of the reply
  std::chrono::microseconds roundTrip{0};
};

// A dotted IPv4 address (inet_aton rules on Linux) or a host name resolved
// to its first IPv4 address. isLiteral tells which of the two it was. On
// Windows it starts the socket library once.
bool ResolveIPv4(const std::string& host, in_addr* out, bool* isLiteral = nullptr);

}  // namespace os
