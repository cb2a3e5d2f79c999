#pragma once
// The environment as the programs see it: COMSPEC, PROMPT, PATH and our own settings.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

class Environment {
  public:
    virtual ~Environment() = default;
    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    virtual void Set(std::string_view name, std::string_view value) = 0;
    // Every NAME=value pair, as a child program receives them.
    virtual std::vector<std::string> Entries() const = 0;
};

// The process's own environment.
class ProcessEnvironment final : public Environment {
  public:
    std::optional<std::string> Get(std::string_view name) const override;
    void Set(std::string_view name, std::string_view value) override;
    std::vector<std::string> Entries() const override;
};

// An environment held in memory, for tests and for children given a changed copy.
class MapEnvironment final : public Environment {
  public:
    MapEnvironment() = default;
    MapEnvironment(std::initializer_list<std::pair<const std::string, std::string>> values)
        : values_(values) {}
    static MapEnvironment CopyOf(const Environment& other);

    std::optional<std::string> Get(std::string_view name) const override;
    void Set(std::string_view name, std::string_view value) override;
    std::vector<std::string> Entries() const override;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

// The process environment, shared by the code that has no environment handed to it.
Environment& SystemEnvironment();

}  // namespace dos
