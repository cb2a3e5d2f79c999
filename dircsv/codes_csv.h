#pragma once
// The ten dialing codes as their own CSV: a header row LETTER,CODE, then a row per code, A to J.

#include <string>
#include <string_view>
#include <vector>

#include "dircsv/sheet.h"
#include "dirfile/directory.h"

namespace dircsv {

std::string ExportCodes(const dirfile::DialingCodes& codes);

// Each row goes to the code its LETTER names, or the first one left; codes that no row names
// are empty. The errors of every bad cell and line; `codes` is to be used only when there are
// none.
std::vector<CellError> ImportCodes(std::string_view csv, dirfile::DialingCodes& codes);

}  // namespace dircsv
