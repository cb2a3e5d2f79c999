#pragma once
// The command tail and the one option it can hold.

#include <string>
#include <string_view>
#include <vector>

namespace logtot {

// The command tail as DOS hands it over: the arguments after the program's own name, each with
// a blank before it.
std::string CommandTail(const std::vector<std::string>& arguments);

// True when the tail, without the blanks before it and in capitals, is exactly "/SETUP"; blanks
// after it count.
bool AsksForSetup(std::string_view tail);

}  // namespace logtot
