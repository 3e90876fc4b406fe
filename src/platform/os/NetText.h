#pragma once
// How the network services write a hardware address and a local time, the
// same on both systems.

#include <ctime>

#include "text/Text.h"

namespace os {

// Six bytes as "00-1A-2B-3C-4D-5E".
Text MacText(const unsigned char* b);

// A broken-down local time as "2024年5月6日 9:12:33".
Text DateTimeText(const std::tm& t);

}  // namespace os
