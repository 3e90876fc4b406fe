#pragma once
// Rows of GBK field texts as the bytes of a CSV file that Excel and WPS open
// with the Chinese intact: UTF-8 with a byte order mark, each row ended by
// CR LF, fields separated by ",". A field that holds a comma, a quote, a CR
// or an LF is put in quotes, its quotes doubled; other fields stand as they
// are.

#include <string>
#include <vector>

#include "text/Text.h"

using CsvRow = std::vector<Text>;

std::string CsvFileBytes(const std::vector<CsvRow>& rows);

// One row's fields joined and ended by CR LF, still GBK.
Text CsvLine(const CsvRow& fields);
