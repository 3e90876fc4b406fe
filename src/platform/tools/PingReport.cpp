#include "platform/tools/PingReport.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <arpa/inet.h>
#endif

#include <algorithm>
#include <string>

namespace os {
namespace {

const Text kCrLf = "\r\n";

Text AddressText(in_addr a) {
  return inet_ntoa(a);  // the program has one thread
}

int Milliseconds(const EchoResult& echo) {
  return static_cast<int>(echo.roundTrip.count() / 1000);
}

const char* UnreachableText(int code, const PingTexts& texts) {
  switch (code) {
    case 0:   // network
    case 6:   // network unknown
    case 9:   // network prohibited
    case 11:  // network for this type of service
      return texts.netUnreachable;
    case 2:
      return texts.protocolUnreachable;
    case 3:
      return texts.portUnreachable;
    default:
      return texts.hostUnreachable;
  }
}

Text Number(long long n) {
  return std::to_string(n);
}

}  // namespace

Text PingHeader(const Text& host, const Text& address, bool literal, int dataBytes,
                ReportLanguage language) {
  Text target = literal ? address : host + " [" + address + "]";
  return kCrLf + FillText(PingTextsOf(language).header, {target, Number(dataBytes)}) + kCrLf;
}

Text PingEchoLine(const EchoResult& echo, ReportLanguage language) {
  const PingTexts& texts = PingTextsOf(language);
  const Text from = AddressText(echo.from);
  switch (echo.status) {
    case EchoStatus::Reply: {
      int ms = Milliseconds(echo);
      Text time = ms < 1 ? Text("<1") : "=" + Number(ms);
      return FillText(texts.reply, {from, Number(echo.dataBytes), time, Number(echo.ttl)}) + kCrLf;
    }
    case EchoStatus::Unreachable:
      return FillText(texts.replyError, {from, UnreachableText(echo.icmpCode, texts)}) + kCrLf;
    case EchoStatus::TimeExceeded:
      return FillText(texts.replyError, {from, texts.ttlExpired}) + kCrLf;
    case EchoStatus::TimedOut:
      return texts.timedOut + kCrLf;
    default:
      return PingTransmitFailed(language);
  }
}

bool PingAnswered(const EchoResult& echo) {
  return echo.status == EchoStatus::Reply || echo.status == EchoStatus::Unreachable ||
         echo.status == EchoStatus::TimeExceeded;
}

Text PingStatistics(const Text& address, const std::vector<EchoResult>& echoes,
                    ReportLanguage language) {
  const PingTexts& texts = PingTextsOf(language);
  long sent = static_cast<long>(echoes.size());
  long received = std::count_if(echoes.begin(), echoes.end(), PingAnswered);
  long lost = sent - received;
  long lostPercent = sent ? lost * 100 / sent : 0;
  Text text = kCrLf + FillText(texts.statistics, {address}) + kCrLf;
  text +=
      FillText(texts.packets, {Number(sent), Number(received), Number(lost), Number(lostPercent)}) +
      kCrLf;
  int minimum = 0, maximum = 0, replies = 0;
  long long total = 0;
  for (const EchoResult& echo : echoes) {
    if (echo.status != EchoStatus::Reply) continue;
    int ms = Milliseconds(echo);
    minimum = replies ? std::min(minimum, ms) : ms;
    maximum = replies ? std::max(maximum, ms) : ms;
    total += ms;
    ++replies;
  }
  if (replies) {
    text += texts.roundTrip + kCrLf;
    text +=
        FillText(texts.times, {Number(minimum), Number(maximum), Number(total / replies)}) + kCrLf;
  }
  return text;
}

Text PingHostNotFound(const Text& host, ReportLanguage language) {
  return FillText(PingTextsOf(language).hostNotFound, {host}) + kCrLf;
}

Text PingNoPermission(ReportLanguage language) {
  return PingTextsOf(language).noPermission + kCrLf;
}

Text PingTransmitFailed(ReportLanguage language) {
  return PingTextsOf(language).transmitFailed + kCrLf;
}

Text PingBadValue(const Text& option, ReportLanguage language) {
  return FillText(PingTextsOf(language).badValue, {option}) + kCrLf;
}

Text PingBadOption(const Text& option, ReportLanguage language) {
  return FillText(PingTextsOf(language).badOption, {option}) + kCrLf;
}

Text PingUsage(ReportLanguage language) {
  return PingTextsOf(language).usage + kCrLf;
}

Text PingNoTarget(ReportLanguage language) {
  return PingTextsOf(language).noTarget + kCrLf;
}

}  // namespace os
