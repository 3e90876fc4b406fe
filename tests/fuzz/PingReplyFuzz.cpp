// The console ping's text, as the monitor reads it after every ping: as it
// came, and rewritten into the Simplified layout, both from the bytes as
// they are (GBK, or a console of code page 437) and from the bytes read as
// a Traditional Chinese console's (code page 950) converted to GBK.
#include <cstdlib>

#include "FuzzInput.h"
#include "monitor/PingReply.h"
#include "monitor/SimplifiedPingOutput.h"
#include "support/GbkFromCodePage.h"

namespace {

void ExpectAllowed(const PingReply& reply) {
  if (reply.replied != 0 && reply.replied != 1) std::abort();
  // Without a reply the result is one of the four failure texts.
  if (reply.replied == 0 && reply.resultText != "无法访问目标" &&
      reply.resultText != "找不到主机" && reply.resultText != "请求超时" &&
      reply.resultText != "未知错误") {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<Text> parts = fuzz::Parts(data, size, 2);
  // The host comes after a zero byte; a fixture alone pings this one.
  const Text host = parts[1].empty() ? Text("192.168.1.1") : parts[1];
  ExpectAllowed(parsePingOutput(parts[0], host));
  ExpectAllowed(parsePingOutput(SimplifiedPingOutput(parts[0]), host));
  ExpectAllowed(parsePingOutput(SimplifiedPingOutput(test::GbkFromCodePage(parts[0], 950)), host));
  return 0;
}
