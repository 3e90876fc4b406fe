#pragma once
// One ICMP echo at a time over a socket of its own, for the network services
// and the console ping program. IPv4 only.

#include <netinet/in.h>

#include <cstdint>

#include "platform/os/EchoResult.h"

namespace os {

enum class IcmpMode {
  Any,       // a datagram socket, or a raw one when datagram sockets are refused
  Datagram,  // SOCK_DGRAM / IPPROTO_ICMP (needs net.ipv4.ping_group_range)
  Raw,       // SOCK_RAW / IPPROTO_ICMP (needs root or CAP_NET_RAW)
};

class IcmpSocket {
 public:
  explicit IcmpSocket(IcmpMode mode = IcmpMode::Any);
  ~IcmpSocket();
  IcmpSocket(const IcmpSocket&) = delete;
  IcmpSocket& operator=(const IcmpSocket&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  bool IsRaw() const { return raw_; }
  // errno of the failed open (EACCES / EPERM when ICMP is not permitted).
  int OpenError() const { return openError_; }

  // Sends one echo request with payloadBytes of data and waits up to
  // timeoutMs for the reply or an ICMP error that quotes this request.
  // Replies to other requests (other sockets, earlier sequence numbers)
  // are skipped.
  EchoResult Echo(in_addr target, int payloadBytes, int timeoutMs);

 private:
  int fd_ = -1;
  bool raw_ = false;
  int openError_ = 0;
  uint16_t id_ = 0;   // raw sockets only: the kernel sets it on datagram sockets
  uint16_t seq_ = 0;  // last sequence number sent
};

}  // namespace os
