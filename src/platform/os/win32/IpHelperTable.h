#pragma once
// The IP helper's tables come in a buffer the caller sizes: a first guess,
// then the size the system names when it answers ERROR_BUFFER_OVERFLOW (a
// list may grow between two calls, hence a few tries).

#include <winsock2.h>
// After the socket declarations:
#include <iphlpapi.h>

#include <vector>

namespace os {

// The table that call(T*, ULONG*) fills, empty when it fails.
template <typename T, typename Call>
std::vector<char> FetchIpHelperTable(Call call) {
  ULONG size = sizeof(T);
  std::vector<char> buffer;
  for (int attempt = 0; attempt < 3; ++attempt) {
    buffer.assign(size, 0);
    DWORD result = call(reinterpret_cast<T*>(buffer.data()), &size);
    if (result == ERROR_SUCCESS) return buffer;
    if (result != ERROR_BUFFER_OVERFLOW) break;
  }
  return {};
}

// The adapter list (GetAdaptersInfo): IP_ADAPTER_INFO entries chained by
// Next from the start of the buffer, empty when it cannot be read.
inline std::vector<char> AdapterInfoList() {
  return FetchIpHelperTable<IP_ADAPTER_INFO>(
      [](IP_ADAPTER_INFO* info, ULONG* size) { return GetAdaptersInfo(info, size); });
}

}  // namespace os
