#pragma once
// The program's title and sign-on text.

#include <string_view>

namespace scrtidy {

inline constexpr std::string_view kTitle = "SCRTIDY 1.0 ";
inline constexpr std::string_view kSignOn = "Script source formatter for Kestrel";

}  // namespace scrtidy
