#include "platform/tools/PingTexts.h"

namespace os {
namespace {

const PingTexts kSimplifiedChinese = {
    "正在 Ping %1 具有 %2 字节的数据:",
    "来自 %1 的回复: 字节=%2 时间%3ms TTL=%4",
    "来自 %1 的回复: %2",
    "无法访问目标主机。",
    "无法访问目标网。",
    "无法访问目标协议。",
    "无法访问目标端口。",
    "TTL 传输中过期。",
    "请求超时。",
    "PING：传输失败。常见故障。",
    "%1 的 Ping 统计信息:",
    "    数据包: 已发送 = %1，已接收 = %2，丢失 = %3 (%4% 丢失)，",
    "往返行程的估计时间(以毫秒为单位):",
    "    最短 = %1ms，最长 = %2ms，平均 = %3ms",
    "Ping 请求找不到主机 %1。请检查该名称，然后重试。",
    "无法发送 ICMP 回显：没有权限。请以 root 运行本程序、用 setcap cap_net_raw+ep "
    "授予它 cap_net_raw 能力，或用 sysctl net.ipv4.ping_group_range 允许当前用户组。",
    "选项 %1 的值错误。",
    "选项 %1 不正确。",
    "用法: ping 目标名称 [-n 次数] [-w 超时]",
    "必须指定 IP 地址。",
};

const PingTexts kEnglishUs = {
    "Pinging %1 with %2 bytes of data:",
    "Reply from %1: bytes=%2 time%3ms TTL=%4",
    "Reply from %1: %2",
    "Destination host unreachable.",
    "Destination net unreachable.",
    "Destination protocol unreachable.",
    "Destination port unreachable.",
    "TTL expired in transit.",
    "Request timed out.",
    "PING: transmit failed. General failure.",
    "Ping statistics for %1:",
    "    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),",
    "Approximate round trip times in milli-seconds:",
    "    Minimum = %1ms, Maximum = %2ms, Average = %3ms",
    "Ping request could not find host %1. Please check the name and try again.",
    "Cannot send an ICMP echo: permission denied. Run this program as root, give it "
    "cap_net_raw with setcap cap_net_raw+ep, or allow your group with sysctl "
    "net.ipv4.ping_group_range.",
    "Bad value for option %1.",
    "Bad option %1.",
    "Usage: ping target_name [-n count] [-w timeout]",
    "IP address must be specified.",
};

const PingTexts kTraditionalTaiwan = {
    "Ping %1 (使用 %2 位元組的資料):",
    "回覆自 %1: 位元組=%2 時間%3ms TTL=%4",
    "回覆自 %1: %2",
    "目的地主機無法連線。",
    "目的地網路無法連線。",
    "目的地通訊協定無法連線。",
    "目的地連接埠無法連線。",
    "TTL 在傳輸時到期。",
    "要求等候逾時。",
    "PING: 傳輸失敗。一般失敗。",
    "%1 的 Ping 統計資料:",
    "    封包: 已傳送 = %1，已收到 = %2, 已遺失 = %3 (%4% 遺失)，",
    "大約的來回時間 (毫秒):",
    "    最小值 = %1ms，最大值 = %2ms，平均 = %3ms",
    "Ping 要求找不到主機 %1。請檢查名稱然後再試一次。",
    "無法傳送 ICMP 回應要求：沒有權限。請以 root 執行本程式、用 setcap cap_net_raw+ep "
    "授予它 cap_net_raw 能力，或用 sysctl net.ipv4.ping_group_range 允許目前的使用者群組。",
    "選項 %1 的值不正確。",
    "選項 %1 不正確。",
    "用法: ping 目標名稱 [-n 次數] [-w 逾時]",
    "必須指定 IP 位址。",
};

}  // namespace

const PingTexts& PingTextsOf(ReportLanguage language) {
  return ForLanguage(language, kSimplifiedChinese, kEnglishUs, kTraditionalTaiwan);
}

Text FillText(const char* text, std::initializer_list<Text> parts) {
  Text filled;
  for (const char* c = text; *c; ++c) {
    const size_t part =
        c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? size_t(c[1] - '1') : parts.size();
    if (part < parts.size()) {
      filled += parts.begin()[part];
      ++c;
    } else {
      filled += *c;
    }
  }
  return filled;
}

}  // namespace os
