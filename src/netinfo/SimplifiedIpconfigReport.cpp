#include "netinfo/SimplifiedIpconfigReport.h"

#include <ctime>
#include <iterator>
#include <string_view>

#include "platform/os/NetText.h"

namespace {

using View = std::string_view;

// What a label's value holds, for the words Windows translates in it.
enum class Value { Plain, YesNo, Enabled, NodeType, MediaState, Address, LeaseTime };

// A label in its three wordings. The Simplified one carries the blanks
// Windows leaves after some labels before the leader starts.
struct Label {
  View simplified;
  View english;
  View taiwan;
  Value value;
};

constexpr Label kLabels[] = {
    {"主机名  ", "Host Name", "主機名稱", Value::Plain},
    {"主 DNS 后缀", "Primary Dns Suffix", "主要 DNS 尾碼", Value::Plain},
    {"节点类型  ", "Node Type", "節點類型", Value::NodeType},
    {"IP 路由已启用", "IP Routing Enabled", "IP 路由啟用", Value::YesNo},
    {"WINS 代理已启用", "WINS Proxy Enabled", "WINS Proxy 啟用", Value::YesNo},
    {"DNS 后缀搜索列表  ", "DNS Suffix Search List", "DNS 尾碼搜尋清單", Value::Plain},
    {"媒体状态  ", "Media State", "媒體狀態", Value::MediaState},
    {"连接特定的 DNS 后缀", "Connection-specific DNS Suffix", "連線特定 DNS 尾碼", Value::Plain},
    {"描述", "Description", "描述", Value::Plain},
    {"物理地址", "Physical Address", "實體位址", Value::Plain},
    {"DHCP 已启用", "DHCP Enabled", "DHCP 已啟用", Value::YesNo},
    {"自动配置已启用", "Autoconfiguration Enabled", "自動設定啟用", Value::YesNo},
    {"IPv6 地址", "IPv6 Address", "IPv6 位址", Value::Address},
    {"临时 IPv6 地址", "Temporary IPv6 Address", "暫時 IPv6 位址", Value::Address},
    {"本地链接 IPv6 地址", "Link-local IPv6 Address", "連結-本機 IPv6 位址", Value::Address},
    {"IPv4 地址", "IPv4 Address", "IPv4 位址", Value::Address},
    {"自动配置 IPv4 地址  ", "Autoconfiguration IPv4 Address", "自動設定 IPv4 位址",
     Value::Address},
    {"子网掩码  ", "Subnet Mask", "子網路遮罩", Value::Plain},
    {"获得租约的时间  ", "Lease Obtained", "租用取得", Value::LeaseTime},
    {"租约过期的时间  ", "Lease Expires", "租用到期", Value::LeaseTime},
    {"默认网关", "Default Gateway", "預設閘道", Value::Plain},
    {"DHCP 服务器", "DHCP Server", "DHCP 伺服器", Value::Plain},
    {"DHCPv6 IAID", "DHCPv6 IAID", "DHCPv6 IAID", Value::Plain},
    {"DHCPv6 客户端 DUID  ", "DHCPv6 Client DUID", "DHCPv6 用戶端 DUID", Value::Plain},
    {"DNS 服务器  ", "DNS Servers", "DNS 伺服器", Value::Plain},
    {"主 WINS 服务器", "Primary WINS Server", "主要 WINS 伺服器", Value::Plain},
    {"辅助 WINS 服务器", "Secondary WINS Server", "次要 WINS 伺服器", Value::Plain},
    {"TCPIP 上的 NetBIOS  ", "NetBIOS over Tcpip", "NetBIOS over Tcpip", Value::Enabled},
};

struct Words {
  View simplified;
  View english;
  View taiwan;
};

constexpr Words kTitle = {"Windows IP 配置", "Windows IP Configuration", "Windows IP 設定"};

// Adapter headings: the kind of adapter, then its connection name and ":".
constexpr Words kHeadings[] = {
    {"以太网适配器 ", "Ethernet adapter ", "乙太網路卡 "},
    {"无线局域网适配器 ", "Wireless LAN adapter ", "無線區域網路介面卡 "},
    {"隧道适配器 ", "Tunnel adapter ", "通道介面卡 "},
    {"PPP 适配器 ", "PPP adapter ", "PPP 介面卡 "},
    {"未知适配器 ", "Unknown adapter ", "未知的介面卡 "},
};

// Whole values, by the kind of their label.
constexpr Words kYesNo[] = {{"是", "Yes", "是"}, {"否", "No", "否"}};
constexpr Words kEnabled[] = {{"已启用", "Enabled", "啟用"}, {"已禁用", "Disabled", "停用"}};
constexpr Words kNodeTypes[] = {{"混合", "Hybrid", "混合式"}};
constexpr Words kMediaStates[] = {{"媒体已断开连接", "Media disconnected", "媒體已中斷連線"}};
// Marks behind an address.
constexpr Words kAddressMarks[] = {{"(首选)", "(Preferred)", "(偏好選項)"},
                                   {"(已弃用)", "(Deprecated)", {}}};

constexpr View kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};

// The leader ends here; " : " follows and the value starts at byte 39.
constexpr size_t kLeaderEnd = 36;
constexpr size_t kValueColumn = kLeaderEnd + 3;

View TrimEnd(View text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

View TrimStart(View text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// A line "   label . . . : value": the label without its blanks, and the value.
struct LabelledLine {
  View label;
  View value;
};

// The first ":" of the line closes the leader when a run of full stops and
// blanks (with a full stop in it) stands before it; labels hold no ":".
// Neither "." nor " " nor ":" is ever the second byte of a GBK character.
bool ReadLabelledLine(View line, LabelledLine& read) {
  const size_t indent = line.find_first_not_of(' ');
  const size_t colon = line.find(':');
  if (indent == 0 || indent == View::npos || colon == View::npos || colon <= indent) return false;
  size_t leader = colon;
  bool fullStop = false;
  while (leader > indent && (line[leader - 1] == '.' || line[leader - 1] == ' ')) {
    fullStop = fullStop || line[leader - 1] == '.';
    --leader;
  }
  if (!fullStop || leader == indent) return false;
  read.label = line.substr(indent, leader - indent);
  View value = line.substr(colon + 1);
  if (value.starts_with(' ')) value.remove_prefix(1);
  read.value = value;
  return true;
}

const Label* FindLabel(View label, bool* foreign) {
  for (const Label& known : kLabels) {
    if (label == TrimEnd(known.simplified)) {
      *foreign = false;
      return &known;
    }
    if (label == known.english || label == known.taiwan) {
      *foreign = true;
      return &known;
    }
  }
  return nullptr;
}

// A heading "Ethernet adapter LAN:" with its Simplified words, or empty.
Text SimplifiedHeading(View line, bool* foreign) {
  if (!line.ends_with(':')) return {};
  for (const Words& heading : kHeadings) {
    for (View words : {heading.english, heading.taiwan}) {
      if (line.starts_with(words) && line.size() > words.size()) {
        *foreign = true;
        return Text(heading.simplified) + Text(line.substr(words.size()));
      }
    }
  }
  return {};
}

bool TakeWord(View& text, View word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

bool TakeNumber(View& text, int& number) {
  text = TrimStart(text);
  size_t digits = 0;
  number = 0;
  while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9')
    number = number * 10 + (text[digits++] - '0');
  text.remove_prefix(digits);
  text = TrimStart(text);
  return digits > 0;
}

// Reads "h:mm:ss" and, for a 12-hour clock, makes the hour a 24-hour one.
bool TakeTime(View& text, std::tm& time, int afternoon) {
  int hour = 0, minute = 0, second = 0;
  if (!TakeNumber(text, hour) || !TakeWord(text, ":") || !TakeNumber(text, minute) ||
      !TakeWord(text, ":") || !TakeNumber(text, second) || minute > 59 || second > 59) {
    return false;
  }
  if (afternoon >= 0) {
    if (hour < 1 || hour > 12) return false;
    hour = hour % 12 + (afternoon ? 12 : 0);
  }
  if (hour > 23) return false;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return true;
}

bool SetDate(std::tm& time, int year, int month, int day) {
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  return true;
}

// "Friday, March 1, 2024 8:00:01 AM".
bool ReadEnglishTime(View text, std::tm& time) {
  const size_t comma = text.find(", ");
  if (comma != View::npos && text.substr(0, comma).find(' ') == View::npos)
    text.remove_prefix(comma + 2);  // the day of the week
  int month = 0, day = 0, year = 0;
  for (int m = 0; m < 12 && !month; ++m) {
    const View name = kMonths[m];
    if (text.starts_with(name) && text.substr(name.size()).starts_with(' ')) {
      month = m + 1;
      text.remove_prefix(name.size());
    }
  }
  if (!month || !TakeNumber(text, day) || !TakeWord(text, ",") || !TakeNumber(text, year))
    return false;
  const int afternoon = text.ends_with(" PM") ? 1 : text.ends_with(" AM") ? 0 : -1;
  if (afternoon < 0) return false;
  text.remove_suffix(3);
  return SetDate(time, year, month, day) && TakeTime(text, time, afternoon) && text.empty();
}

// "2024年3月1日 上午 08:00:01".
bool ReadTaiwanTime(View text, std::tm& time) {
  int year = 0, month = 0, day = 0;
  if (!TakeNumber(text, year) || !TakeWord(text, "年") || !TakeNumber(text, month) ||
      !TakeWord(text, "月") || !TakeNumber(text, day) || !TakeWord(text, "日")) {
    return false;
  }
  text = TrimStart(text);
  const int afternoon = TakeWord(text, "下午") ? 1 : TakeWord(text, "上午") ? 0 : -1;
  return afternoon >= 0 && SetDate(time, year, month, day) && TakeTime(text, time, afternoon) &&
         text.empty();
}

Text WholeValue(View value, const Words* words, size_t count) {
  const View word = TrimEnd(value);
  for (size_t i = 0; i < count; ++i)
    if (word == words[i].english || word == words[i].taiwan) return Text(words[i].simplified);
  return Text(value);
}

Text SimplifiedValue(View value, Value kind) {
  switch (kind) {
    case Value::YesNo:
      return WholeValue(value, kYesNo, std::size(kYesNo));
    case Value::Enabled:
      return WholeValue(value, kEnabled, std::size(kEnabled));
    case Value::NodeType:
      return WholeValue(value, kNodeTypes, std::size(kNodeTypes));
    case Value::MediaState:
      return WholeValue(value, kMediaStates, std::size(kMediaStates));
    case Value::Address: {
      Text address(value);
      for (const Words& mark : kAddressMarks) {
        address = replaceAll(address, Text(mark.english), Text(mark.simplified));
        address = replaceAll(address, Text(mark.taiwan), Text(mark.simplified));
      }
      return address;
    }
    case Value::LeaseTime: {
      std::tm time{};
      const View text = TrimEnd(value);
      if (ReadEnglishTime(text, time) || ReadTaiwanTime(text, time)) return os::DateTimeText(time);
      return Text(value);
    }
    case Value::Plain:
      break;
  }
  return Text(value);
}

// Three blanks, the label, full stops on the odd byte columns up to the
// leader's end (at least one, right before " : "), and the value.
Text SimplifiedLine(View label, View value) {
  Text line = "   " + Text(label);
  while (line.size() < kLeaderEnd) line += line.size() % 2 ? '.' : ' ';
  if (line.back() != '.') line += line.back() == ' ' ? "." : " .";
  return line + " : " + Text(value);
}

// The Simplified form of one line (without its line break); `foreign` tells
// whether the line was of another language.
Text RewriteLine(View line, bool* foreign) {
  *foreign = false;
  const View trimmed = TrimEnd(line);
  if (trimmed == kTitle.english || trimmed == kTitle.taiwan) {
    *foreign = true;
    return Text(kTitle.simplified);
  }
  if (Text heading = SimplifiedHeading(trimmed, foreign); !heading.empty()) return heading;
  LabelledLine read;
  if (ReadLabelledLine(line, read)) {
    const Label* label = FindLabel(TrimEnd(read.label), foreign);
    if (!label) return SimplifiedLine(TrimEnd(read.label), read.value);
    return SimplifiedLine(label->simplified, SimplifiedValue(read.value, label->value));
  }
  // A further value of the line above.
  const View value = TrimStart(line);
  if (!value.empty() && line.size() - value.size() > 3)
    return Text(kValueColumn, ' ') + Text(value);
  return Text(line);
}

// Calls visit(lineStart, lineEnd) for each line, the line break left out.
template <class Visit>
void ForEachLine(View text, Visit&& visit) {
  for (size_t start = 0; start < text.size();) {
    const size_t newline = text.find('\n', start);
    const size_t next = newline == View::npos ? text.size() : newline + 1;
    size_t end = newline == View::npos ? text.size() : newline;
    if (end > start && text[end - 1] == '\r') --end;
    if (!visit(start, end)) return;
    start = next;
  }
}

}  // namespace

Text SimplifiedIpconfigReport(Text report) {
  const View text(report);
  bool foreign = false;
  ForEachLine(text, [&](size_t start, size_t end) {
    RewriteLine(text.substr(start, end - start), &foreign);
    return !foreign;
  });
  if (!foreign) return report;

  // Every line is laid out again, also those of no known wording, so that
  // each labelled line holds its one ". :" wherever its leader ended.
  Text rewritten;
  rewritten.reserve(text.size() + text.size() / 4);
  size_t copied = 0;
  ForEachLine(text, [&](size_t start, size_t end) {
    bool lineForeign = false;
    rewritten.append(text.substr(copied, start - copied));
    rewritten += RewriteLine(text.substr(start, end - start), &lineForeign);
    copied = end;
    return true;
  });
  rewritten.append(text.substr(copied));
  return rewritten;
}
