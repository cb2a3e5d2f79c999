#pragma once
// The four letter cases a word can be given. Only A to Z and a to z ever change.

#include <cstddef>

#include "scrtidy/settings.h"

namespace scrtidy {

// Upper or lower case turns every letter; capital makes the first character of each run of
// letters and digits upper case when it is a letter and the rest of the run lower case (any
// other character, "_" too, separates runs); no change, and any unknown setting, leave the
// text alone. Works in place.
void ApplyCase(char* text, std::size_t length, LetterCase letterCase);

bool ChangesText(LetterCase letterCase);

}  // namespace scrtidy
