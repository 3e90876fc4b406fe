#include <gtest/gtest.h>

#include "export/CsvText.h"

namespace {

TEST(CsvText, UnicodeWithAByteOrderMarkAndCrLfRows) {
  const std::string bytes = CsvFileBytes({{"序号", "结果"}, {"1", "请求超时"}});
  EXPECT_EQ(bytes,
            "\xEF\xBB\xBF"
            "\xE5\xBA\x8F\xE5\x8F\xB7,\xE7\xBB\x93\xE6\x9E\x9C\r\n"
            "1,\xE8\xAF\xB7\xE6\xB1\x82\xE8\xB6\x85\xE6\x97\xB6\r\n");
  EXPECT_EQ(CsvFileBytes({}), "\xEF\xBB\xBF");
}

TEST(CsvText, FieldsWithACommaQuoteOrLineBreakAreQuoted) {
  const struct {
    Text field, written;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"lf\nonly", "\"lf\nonly\""},
      {"cr\ronly", "\"cr\ronly\""},
      {" blank kept ", " blank kept "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CsvLine({c.field, "x"}), c.written + ",x\r\n") << c.field;
    EXPECT_EQ(CsvFileBytes({{c.field}}), "\xEF\xBB\xBF" + c.written + "\r\n") << c.field;
  }
}

TEST(CsvText, GbkBecomesUtf8AsCodePage936ReadsIt) {
  // 0x80 is the euro sign in code page 936; 字节=32 keeps its ASCII.
  EXPECT_EQ(CsvFileBytes({{"\x80", "字节=32"}}),
            "\xEF\xBB\xBF\xE2\x82\xAC,\xE5\xAD\x97\xE8\x8A\x82=32\r\n");
  // A byte that starts no GBK character spoils nothing after it.
  const std::string bytes = CsvFileBytes({{"\xFF", "ok"}});
  EXPECT_EQ(bytes.substr(bytes.size() - 5), ",ok\r\n");
}

}  // namespace
