#pragma once
// One ICMP echo at a time over the system's ICMP service, for the network
// services and the console ping program. IPv4 only.

#include <winsock2.h>

#include "platform/os/EchoResult.h"

namespace os {

class IcmpSocket {
 public:
  IcmpSocket();
  ~IcmpSocket();
  IcmpSocket(const IcmpSocket&) = delete;
  IcmpSocket& operator=(const IcmpSocket&) = delete;

  bool IsOpen() const { return handle_ != nullptr; }
  // EACCES when the system refused the ICMP service, else another errno.
  int OpenError() const { return openError_; }

  // Sends one echo request with payloadBytes of data and waits up to
  // timeoutMs for the reply or an ICMP error about it.
  EchoResult Echo(in_addr target, int payloadBytes, int timeoutMs);

 private:
  void* handle_ = nullptr;
  int openError_ = 0;
};

// Starts the socket library once for the whole program; false if it cannot.
bool StartSockets();

}  // namespace os
