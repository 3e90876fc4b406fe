#include "monitor/SimplifiedPingOutput.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace {

using View = std::string_view;

struct Translation {
  View from;
  View to;
};

// A line of another language: it begins with `start` and ends with `end`.
// A fixed line (no `rewrite`) is nothing but its start and becomes
// `simplified`; otherwise `rewrite` makes the Simplified line out of what
// lies between start and end, or returns false when that does not fit.
struct LineForm {
  View start;
  View end;
  View simplified;
  bool (*rewrite)(View middle, Text& line);
};

Text Replaced(View text, std::span<const Translation> words) {
  Text result(text);
  for (const Translation& w : words) result = replaceAll(result, Text(w.from), Text(w.to));
  return result;
}

// "nas01 [192.0.2.15] with 32": the target and the number of data bytes
// stand on either side of the last `word`.
bool Header(View middle, View word, Text& line) {
  const size_t at = middle.rfind(word);
  if (at == View::npos || at == 0) return false;
  line = "正在 Ping " + Text(middle.substr(0, at)) + " 具有 " +
         Text(middle.substr(at + word.size())) + " 字节的数据:";
  return true;
}

// "192.0.2.15: bytes=32 time=6ms TTL=64": the address, then either a
// failure of known wording or the reply's fields, each field named in the
// Simplified words where it begins.
bool Reply(View middle, std::span<const Translation> failures, std::span<const Translation> fields,
           Text& line) {
  const size_t colon = middle.find(": ");
  if (colon == View::npos || colon == 0) return false;
  const View result = middle.substr(colon + 2);
  line = "来自 " + Text(middle.substr(0, colon)) + " 的回复: ";
  for (const Translation& failure : failures) {
    if (result == failure.from) {
      line += failure.to;
      return true;
    }
  }
  for (size_t at = 0; at <= result.size();) {
    const size_t space = std::min(result.find(' ', at), result.size());
    View field = result.substr(at, space - at);
    for (const Translation& name : fields) {
      if (field.starts_with(name.from)) {
        line += name.to;
        field.remove_prefix(name.from.size());
        break;
      }
    }
    line += field;
    if (space < result.size()) line += ' ';
    at = space + 1;
  }
  return true;
}

bool Statistics(View address, Text& line) {
  if (address.empty()) return false;
  line = Text(address) + " 的 Ping 统计信息:";
  return true;
}

bool HostNotFound(View host, Text& line) {
  if (host.empty()) return false;
  line = "Ping 请求找不到主机 " + Text(host) + "。请检查该名称，然后重试。";
  return true;
}

// English (United States).

constexpr Translation kEnglishFailures[] = {
    {"Destination host unreachable.", "无法访问目标主机。"},
    {"Destination net unreachable.", "无法访问目标网。"},
    {"Destination protocol unreachable.", "无法访问目标协议。"},
    {"Destination port unreachable.", "无法访问目标端口。"},
    {"TTL expired in transit.", "TTL 传输中过期。"},
};
constexpr Translation kEnglishFields[] = {
    {"bytes=", "字节="}, {"time=", "时间="}, {"time<", "时间<"}, {"time>", "时间>"}};
constexpr Translation kEnglishPackets[] = {
    {", Received = ", "，已接收 = "}, {", Lost = ", "，丢失 = "}, {"% loss),", "% 丢失)，"}};
constexpr Translation kEnglishTimes[] = {{"ms, Maximum = ", "ms，最长 = "},
                                         {"ms, Average = ", "ms，平均 = "}};

bool EnglishHeader(View middle, Text& line) {
  return Header(middle, " with ", line);
}
bool EnglishReply(View middle, Text& line) {
  return Reply(middle, kEnglishFailures, kEnglishFields, line);
}
bool EnglishPackets(View middle, Text& line) {
  line = "    数据包: 已发送 = " + Replaced(middle, kEnglishPackets);
  return true;
}
bool EnglishTimes(View middle, Text& line) {
  line = "    最短 = " + Replaced(middle, kEnglishTimes);
  return true;
}

// Traditional Chinese (Taiwan), as GBK.

constexpr Translation kTaiwanFailures[] = {
    {"目的地主機無法連線。", "无法访问目标主机。"},
    {"目的地網路無法連線。", "无法访问目标网。"},
    {"目的地通訊協定無法連線。", "无法访问目标协议。"},
    {"目的地連接埠無法連線。", "无法访问目标端口。"},
    {"TTL 在傳輸時到期。", "TTL 传输中过期。"},
};
constexpr Translation kTaiwanFields[] = {
    {"位元組=", "字节="}, {"時間=", "时间="}, {"時間<", "时间<"}, {"時間>", "时间>"}};
constexpr Translation kTaiwanPackets[] = {{"，已收到 = ", "，已接收 = "},
                                          {", 已遺失 = ", "，丢失 = "},
                                          {"，已遺失 = ", "，丢失 = "},
                                          {"% 遺失)，", "% 丢失)，"}};
constexpr Translation kTaiwanTimes[] = {{"，最大值 = ", "，最长 = "}};

bool TaiwanHeader(View middle, Text& line) {
  return Header(middle, " (使用 ", line);
}
bool TaiwanReply(View middle, Text& line) {
  return Reply(middle, kTaiwanFailures, kTaiwanFields, line);
}
bool TaiwanPackets(View middle, Text& line) {
  line = "    数据包: 已发送 = " + Replaced(middle, kTaiwanPackets);
  return true;
}
bool TaiwanTimes(View middle, Text& line) {
  line = "    最短 = " + Replaced(middle, kTaiwanTimes);
  return true;
}
// "nas02。請檢查名稱然後再試一次。": the host ends at the first full stop.
bool TaiwanHostNotFound(View middle, Text& line) {
  const int stop = find(Text(middle), "。");
  return stop > 1 && HostNotFound(middle.substr(0, static_cast<size_t>(stop - 1)), line);
}
bool TaiwanTransmitFailed(View middle, Text& line) {
  if (find(Text(middle), "一般失敗") == -1) return false;
  line = "PING：传输失败。常见故障。";
  return true;
}

// Lines known by their start (and end).
constexpr LineForm kForms[] = {
    {"Pinging ", " bytes of data:", {}, EnglishHeader},
    {"Reply from ", {}, {}, EnglishReply},
    {"Request timed out.", {}, "请求超时。", nullptr},
    {"Ping statistics for ", ":", {}, Statistics},
    {"    Packets: Sent = ", {}, {}, EnglishPackets},
    {"Approximate round trip times in milli-seconds:",
     {},
     "往返行程的估计时间(以毫秒为单位):",
     nullptr},
    {"    Minimum = ", {}, {}, EnglishTimes},
    {"Ping request could not find host ",
     ". Please check the name and try again.",
     {},
     HostNotFound},
    {"General failure.", {}, "一般故障。", nullptr},
    {"PING: transmit failed. General failure.", {}, "PING：传输失败。常见故障。", nullptr},

    {"Ping ", " 位元組的資料):", {}, TaiwanHeader},
    {"回覆自 ", {}, {}, TaiwanReply},
    {"要求等候逾時。", {}, "请求超时。", nullptr},
    {"    封包: 已傳送 = ", {}, {}, TaiwanPackets},
    {"大約的來回時間 (毫秒):", {}, "往返行程的估计时间(以毫秒为单位):", nullptr},
    {"    最小值 = ", {}, {}, TaiwanTimes},
    {"Ping 要求找不到主機 ", {}, {}, TaiwanHostNotFound},
    {"一般失敗。", {}, "一般故障。", nullptr},
    {"PING: 傳輸失敗", {}, {}, TaiwanTransmitFailed},
};

// Lines known by their end only: the statistics header begins with the address.
constexpr LineForm kEndForms[] = {
    {{}, " 的 Ping 統計資料:", {}, Statistics},
};

// The forms, as bits, by the first byte after the blanks their lines begin
// with: most lines of a Simplified report begin with a byte no form begins
// with and need no further look.
static_assert(std::size(kForms) <= 32);
const std::array<uint32_t, 256> kFormsByFirstByte = [] {
  std::array<uint32_t, 256> forms{};
  for (size_t i = 0; i < std::size(kForms); ++i) {
    const View start = kForms[i].start;
    forms[static_cast<unsigned char>(start[start.find_first_not_of(' ')])] |= 1u << i;
  }
  return forms;
}();

bool RewriteAs(const LineForm& form, View line, Text& simplified) {
  if (line.size() < form.start.size() + form.end.size() || !line.starts_with(form.start) ||
      !line.ends_with(form.end)) {
    return false;
  }
  const View middle =
      line.substr(form.start.size(), line.size() - form.start.size() - form.end.size());
  if (!form.rewrite) {
    if (!middle.empty()) return false;
    simplified = form.simplified;
    return true;
  }
  return form.rewrite(middle, simplified);
}

// The Simplified form of one line (without its line break), when the line
// is one of another language.
bool RewriteLine(View line, Text& simplified) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  const size_t first = line.find_first_not_of(' ');
  if (first == View::npos) return false;
  for (uint32_t forms = kFormsByFirstByte[static_cast<unsigned char>(line[first])]; forms;
       forms &= forms - 1) {
    if (RewriteAs(kForms[std::countr_zero(forms)], line, simplified)) return true;
  }
  if (line.back() == ':') {
    for (const LineForm& form : kEndForms)
      if (RewriteAs(form, line, simplified)) return true;
  }
  return false;
}

// Windows prints all of one ping in its one language: when the first line
// is the Simplified header, there is nothing to rewrite, and the lines need
// no look (which would cost a tenth of the parse). Plain loops: a call into
// the C library per byte costs more than the whole look where the library
// walks byte by byte (Windows).
bool SimplifiedHeaderFirst(View text) {
  constexpr View kHeader = "正在 Ping ";
  size_t first = 0;
  while (first < text.size() && (text[first] == '\r' || text[first] == '\n')) ++first;
  if (text.size() - first < kHeader.size()) return false;
  for (size_t i = 0; i < kHeader.size(); ++i)
    if (text[first + i] != kHeader[i]) return false;
  return true;
}

}  // namespace

Text SimplifiedPingOutput(Text output) {
  const View text(output);
  if (SimplifiedHeaderFirst(text)) return output;
  Text rewritten;
  bool rewriting = false;
  size_t copied = 0;  // the bytes of text up to here are in rewritten
  for (size_t lineStart = 0; lineStart < text.size();) {
    const size_t newline = text.find('\n', lineStart);
    const size_t next = newline == View::npos ? text.size() : newline + 1;
    size_t lineEnd = newline == View::npos ? text.size() : newline;
    if (lineEnd > lineStart && text[lineEnd - 1] == '\r') --lineEnd;
    Text simplified;
    if (RewriteLine(text.substr(lineStart, lineEnd - lineStart), simplified)) {
      if (!rewriting) rewritten.reserve(text.size() + text.size() / 4);
      rewriting = true;
      rewritten.append(text.substr(copied, lineStart - copied));
      rewritten += simplified;
      copied = lineEnd;  // the line break goes with what follows
    }
    lineStart = next;
  }
  if (!rewriting) return output;
  rewritten.append(text.substr(copied));
  return rewritten;
}
