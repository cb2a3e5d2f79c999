#pragma once
// The program's title and sign-on text.

#include <string_view>

namespace scrtidy {

inline constexpr std::string_view kTitle = "SCRTIDY 1.0 ";
inline constexpr std::string_view kSignOn = "Script source formatter for Kestrel";

// The usage lines that follow "- usage".
inline constexpr std::string_view kUsageInstall = "SCRTIDY /I - install default parameters";
inline constexpr std::string_view kUsageFormat = "SCRTIDY [*][drive:][\\path\\]filename[.ext]";

}  // namespace scrtidy
