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
// `rewrite` makes the Simplified line out of what lies between them (the
// middle) with the form's words, or returns false when the middle does not
// fit after all.
struct LineForm {
  View start{};
  View end{};
  bool (*rewrite)(const LineForm& form, View middle, Text& line) = nullptr;
  View simplified{};                      // the Simplified line, or its start
  View word{};                            // a word the middle holds
  std::span<const Translation> words{};   // words of the middle, and their Simplified forms
  std::span<const Translation> fields{};  // the names of a reply's fields
};

Text Replaced(View text, std::span<const Translation> words) {
  Text result(text);
  for (const Translation& w : words) result = replaceAll(result, Text(w.from), Text(w.to));
  return result;
}

// The line is its start and nothing more.
bool Fixed(const LineForm& form, View middle, Text& line) {
  if (!middle.empty()) return false;
  line = form.simplified;
  return true;
}

// The line holds the form's word after its start.
bool Holding(const LineForm& form, View middle, Text& line) {
  if (find(Text(middle), Text(form.word)) == -1) return false;
  line = form.simplified;
  return true;
}

// The Simplified start, then the middle with its words in Simplified.
bool Words(const LineForm& form, View middle, Text& line) {
  line = Text(form.simplified) + Replaced(middle, form.words);
  return true;
}

// "nas01 [192.0.2.15] with 32": the target and the number of data bytes
// stand on either side of the last `word`.
bool Header(const LineForm& form, View middle, Text& line) {
  const size_t at = middle.rfind(form.word);
  if (at == View::npos || at == 0) return false;
  line = "正在 Ping " + Text(middle.substr(0, at)) + " 具有 " +
         Text(middle.substr(at + form.word.size())) + " 字节的数据:";
  return true;
}

// "192.0.2.15: bytes=32 time=6ms TTL=64": the address, then either a
// failure of known wording (the form's words) or the reply's fields, each
// named in the Simplified words where it begins.
bool Reply(const LineForm& form, View middle, Text& line) {
  const size_t colon = middle.find(": ");
  if (colon == View::npos || colon == 0) return false;
  const View result = middle.substr(colon + 2);
  line = "来自 " + Text(middle.substr(0, colon)) + " 的回复: ";
  for (const Translation& failure : form.words) {
    if (result == failure.from) {
      line += failure.to;
      return true;
    }
  }
  for (size_t at = 0; at <= result.size();) {
    const size_t space = std::min(result.find(' ', at), result.size());
    View field = result.substr(at, space - at);
    for (const Translation& name : form.fields) {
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

bool Statistics(const LineForm&, View address, Text& line) {
  if (address.empty()) return false;
  line = Text(address) + " 的 Ping 统计信息:";
  return true;
}

// The host is the middle, or the middle up to the form's word.
bool HostNotFound(const LineForm& form, View middle, Text& line) {
  View host = middle;
  if (!form.word.empty()) {
    const int stop = find(Text(middle), Text(form.word));
    host = middle.substr(0, stop > 0 ? static_cast<size_t>(stop - 1) : 0);
  }
  if (host.empty()) return false;
  line = "Ping 请求找不到主机 " + Text(host) + "。请检查该名称，然后重试。";
  return true;
}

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

// Lines known by their start (and end).
constexpr LineForm kForms[] = {
    // English (United States).
    {.start = "Pinging ", .end = " bytes of data:", .rewrite = Header, .word = " with "},
    {.start = "Reply from ", .rewrite = Reply, .words = kEnglishFailures, .fields = kEnglishFields},
    {.start = "Request timed out.", .rewrite = Fixed, .simplified = "请求超时。"},
    {.start = "Ping statistics for ", .end = ":", .rewrite = Statistics},
    {.start = "    Packets: Sent = ",
     .rewrite = Words,
     .simplified = "    数据包: 已发送 = ",
     .words = kEnglishPackets},
    {.start = "Approximate round trip times in milli-seconds:",
     .rewrite = Fixed,
     .simplified = "往返行程的估计时间(以毫秒为单位):"},
    {.start = "    Minimum = ",
     .rewrite = Words,
     .simplified = "    最短 = ",
     .words = kEnglishTimes},
    {.start = "Ping request could not find host ",
     .end = ". Please check the name and try again.",
     .rewrite = HostNotFound},
    {.start = "General failure.", .rewrite = Fixed, .simplified = "一般故障。"},
    {.start = "PING: transmit failed. General failure.",
     .rewrite = Fixed,
     .simplified = "PING：传输失败。常见故障。"},

    // Traditional Chinese (Taiwan), as GBK.
    {.start = "Ping ", .end = " 位元組的資料):", .rewrite = Header, .word = " (使用 "},
    {.start = "回覆自 ", .rewrite = Reply, .words = kTaiwanFailures, .fields = kTaiwanFields},
    {.start = "要求等候逾時。", .rewrite = Fixed, .simplified = "请求超时。"},
    {.start = "    封包: 已傳送 = ",
     .rewrite = Words,
     .simplified = "    数据包: 已发送 = ",
     .words = kTaiwanPackets},
    {.start = "大約的來回時間 (毫秒):",
     .rewrite = Fixed,
     .simplified = "往返行程的估计时间(以毫秒为单位):"},
    {.start = "    最小值 = ",
     .rewrite = Words,
     .simplified = "    最短 = ",
     .words = kTaiwanTimes},
    // "Ping 要求找不到主機 nas02。請檢查名稱然後再試一次。"
    {.start = "Ping 要求找不到主機 ", .rewrite = HostNotFound, .word = "。"},
    {.start = "一般失敗。", .rewrite = Fixed, .simplified = "一般故障。"},
    {.start = "PING: 傳輸失敗",
     .rewrite = Holding,
     .simplified = "PING：传输失败。常见故障。",
     .word = "一般失敗"},
};

// Lines known by their end only: the statistics header begins with the address.
constexpr LineForm kEndForms[] = {
    {.end = " 的 Ping 統計資料:", .rewrite = Statistics},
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
  return form.rewrite(form, middle, simplified);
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
