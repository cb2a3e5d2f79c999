/*
 * Gives two stores of NAME=value settings one interface: the live process environment, reached
 * through getenv, setenv and environ, and a map in memory. CopyOf fills a map from the Entries of
 * either kind, so a caller can change the copy without touching its source.
 */
#include "platform/dos/environment.h"

#include <cstdlib>

extern char** environ;

namespace dos {

std::optional<std::string> ProcessEnvironment::Get(std::string_view name) const {
    const char* value = std::getenv(std::string(name).c_str());
    // A name that is not set gives nothing; one set to empty text gives an empty string.
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

void ProcessEnvironment::Set(std::string_view name, std::string_view value) {
    setenv(std::string(name).c_str(), std::string(value).c_str(), 1);
}

std::vector<std::string> ProcessEnvironment::Entries() const {
    std::vector<std::string> entries;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

MapEnvironment MapEnvironment::CopyOf(const Environment& other) {
    MapEnvironment copy;
    for (const std::string& entry : other.Entries()) {
        // The first equals sign splits the entry, so "A=b=c" gives A the value "b=c". An entry
        // without one is skipped, and a repeated name keeps its last value.
        const auto equals = entry.find('=');
        if (equals != std::string::npos) {
            copy.values_[entry.substr(0, equals)] = entry.substr(equals + 1);
        }
    }
    return copy;
}

std::optional<std::string> MapEnvironment::Get(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MapEnvironment::Set(std::string_view name, std::string_view value) {
    values_[std::string(name)] = std::string(value);
}

std::vector<std::string> MapEnvironment::Entries() const {
    std::vector<std::string> entries;
    for (const auto& [name, value] : values_) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

Environment& SystemEnvironment() {
    static ProcessEnvironment environment;
    return environment;
}

}  // namespace dos
