// The one place where the suite's UTF-8 source texts become code page 437
// bytes and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Characters with no code page 437 form become '?'.
std::string toCp437(std::string_view utf8);
std::string fromCp437(std::string_view cp437);
char32_t cp437ToUnicode(std::uint8_t byte);

} // namespace platform
