#pragma once
// Writing CSV as RFC 4180 has it: cells separated by commas, a cell quoted when it holds a
// comma, a quote, CR or LF, quotes inside doubled, every row ended by CR LF. A row of one empty
// cell is written as "" so that it is no empty line.

#include <string>
#include <vector>

namespace dircsv {

void AppendRow(std::string& out, const std::vector<std::string>& cells);

}  // namespace dircsv
