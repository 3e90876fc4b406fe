#include "export/CsvText.h"

#include "platform/os/Utf8Text.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool NeedsQuotes(const Text& field) {
  return field.find_first_of(",\"\r\n") != Text::npos;
}

}  // namespace

Text CsvLine(const CsvRow& fields) {
  // The bytes looked at are all below 0x40, which never stand as the second
  // byte of a GBK character, so a byte-wise look is exact.
  Text line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    const Text& field = fields[i];
    if (!NeedsQuotes(field)) {
      line += field;
      continue;
    }
    line += '"';
    for (char c : field) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line + "\r\n";
}

std::string CsvFileBytes(const std::vector<CsvRow>& rows) {
  Text text;
  for (const CsvRow& row : rows) text += CsvLine(row);
  return kByteOrderMark + os::Utf8FromGbk(text);
}
