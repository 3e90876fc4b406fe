#pragma once
// One ICMP echo with the details the console ping prints: the socket of each
// system (IcmpSocket, in its own folder) and what they share (EchoResult.h).

#ifdef _WIN32
#include "platform/os/win32/IcmpEcho.h"
#else
#include "platform/os/posix/IcmpEcho.h"
#endif
