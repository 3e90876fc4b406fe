#include "platform/tools/IpconfigTexts.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace os {
namespace {

// The numbers of "2024年5月6日 9:12:33": year, month, day, hour, minute, second.
bool ReadLocalTime(const Text& time, std::vector<int>& numbers) {
  numbers.clear();
  for (size_t i = 0; i < time.size();) {
    if (time[i] < '0' || time[i] > '9') {
      ++i;
      continue;
    }
    int n = 0;
    for (; i < time.size() && time[i] >= '0' && time[i] <= '9' && n < 100000; ++i)
      n = n * 10 + (time[i] - '0');
    numbers.push_back(n);
  }
  return numbers.size() == 6 && numbers[3] < 24 && numbers[4] < 60 && numbers[5] < 60;
}

Text SimplifiedTime(const Text& time) {
  return time;
}

// "Monday, May 6, 2024 9:12:33 AM".
Text EnglishTime(const Text& time) {
  static const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  std::vector<int> n;
  if (!ReadLocalTime(time, n)) return time;
  namespace chrono = std::chrono;
  const chrono::year_month_day date{chrono::year{n[0]}, chrono::month{unsigned(n[1])},
                                    chrono::day{unsigned(n[2])}};
  if (!date.ok()) return time;
  const unsigned weekday = chrono::weekday{chrono::sys_days{date}}.c_encoding();
  char text[96];
  std::snprintf(text, sizeof text, "%s, %s %d, %d %d:%02d:%02d %s", kWeekdays[weekday],
                kMonths[n[1] - 1], n[2], n[0], n[3] % 12 ? n[3] % 12 : 12, n[4], n[5],
                n[3] < 12 ? "AM" : "PM");
  return text;
}

// "2024年5月6日 上午 09:12:33".
Text TaiwanTime(const Text& time) {
  std::vector<int> n;
  if (!ReadLocalTime(time, n)) return time;
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", n[3] % 12 ? n[3] % 12 : 12, n[4], n[5]);
  return std::to_string(n[0]) + "年" + std::to_string(n[1]) + "月" + std::to_string(n[2]) + "日 " +
         (n[3] < 12 ? "上午 " : "下午 ") + clock;
}

const IpconfigTexts kSimplifiedChinese = {
    Leader::OddColumns,
    "Windows IP 配置",
    "以太网适配器 ",
    "无线局域网适配器 ",
    "隧道适配器 ",
    "未知适配器 ",
    "主机名  ",
    "主 DNS 后缀",
    "节点类型  ",
    "IP 路由已启用",
    "WINS 代理已启用",
    "DNS 后缀搜索列表  ",
    "媒体状态  ",
    "连接特定的 DNS 后缀",
    "描述",
    "物理地址",
    "DHCP 已启用",
    "自动配置已启用",
    "本地链接 IPv6 地址",
    "IPv4 地址",
    "子网掩码  ",
    "获得租约的时间  ",
    "租约过期的时间  ",
    "默认网关",
    "DHCP 服务器",
    "DHCPv6 IAID",
    "DHCPv6 客户端 DUID  ",
    "DNS 服务器  ",
    "TCPIP 上的 NetBIOS  ",
    "是",
    "否",
    "混合",
    "媒体已断开连接",
    "已启用",
    "(首选)",
    SimplifiedTime,
    "错误: 无法识别或不完整的命令行。\r\n\r\n用法: ipconfig [/all]\r\n",
};

const IpconfigTexts kEnglishUs = {
    Leader::OddColumns,
    "Windows IP Configuration",
    "Ethernet adapter ",
    "Wireless LAN adapter ",
    "Tunnel adapter ",
    "Unknown adapter ",
    "Host Name",
    "Primary Dns Suffix  ",
    "Node Type",
    "IP Routing Enabled",
    "WINS Proxy Enabled",
    "DNS Suffix Search List",
    "Media State",
    "Connection-specific DNS Suffix  ",
    "Description",
    "Physical Address",
    "DHCP Enabled",
    "Autoconfiguration Enabled",
    "Link-local IPv6 Address",
    "IPv4 Address",
    "Subnet Mask",
    "Lease Obtained",
    "Lease Expires",
    "Default Gateway",
    "DHCP Server",
    "DHCPv6 IAID",
    "DHCPv6 Client DUID",
    "DNS Servers",
    "NetBIOS over Tcpip",
    "Yes",
    "No",
    "Hybrid",
    "Media disconnected",
    "Enabled",
    "(Preferred)",
    EnglishTime,
    "Error: unrecognized or incomplete command line.\r\n\r\nUSAGE: ipconfig [/all]\r\n",
};

const IpconfigTexts kTraditionalTaiwan = {
    Leader::BlankFullStopPairs,
    "Windows IP 設定",
    "乙太網路卡 ",
    "無線區域網路介面卡 ",
    "通道介面卡 ",
    "未知的介面卡 ",
    "主機名稱",
    "主要 DNS 尾碼 ",
    "節點類型",
    "IP 路由啟用",
    "WINS Proxy 啟用",
    "DNS 尾碼搜尋清單",
    "媒體狀態",
    "連線特定 DNS 尾碼",
    "描述",
    "實體位址",
    "DHCP 已啟用",
    "自動設定啟用",
    "連結-本機 IPv6 位址",
    "IPv4 位址",
    "子網路遮罩",
    "租用取得",
    "租用到期",
    "預設閘道",
    "DHCP 伺服器",
    "DHCPv6 IAID",
    "DHCPv6 用戶端 DUID.",  // the full stop right after DUID, as Windows prints it
    "DNS 伺服器",
    "NetBIOS over Tcpip",
    "是",
    "否",
    "混合式",
    "媒體已中斷連線",
    "啟用",
    "(偏好選項)",
    TaiwanTime,
    "錯誤: 無法辨識或不完整的命令列。\r\n\r\n用法: ipconfig [/all]\r\n",
};

}  // namespace

const IpconfigTexts& IpconfigTextsOf(ReportLanguage language) {
  return ForLanguage(language, kSimplifiedChinese, kEnglishUs, kTraditionalTaiwan);
}

}  // namespace os
