/*
 * Builds the two kinds of sample text in memory, line by line, from short tables of names, area
 * codes, speeds and regions. Each call makes its own generator from a seed and passes all its
 * draws through that one state. A draw added, dropped or moved therefore changes the values after
 * it, and with them the whole rest of the file. A system is just a number, from which its name and
 * telephone number are worked out, so it looks the same in each record.
 */
#include "examples/generate/sample_data.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace samples {
namespace {

// A small linear congruential generator: the same sequence on every machine.
class Random {
  public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    // Gives 0 to limit - 1; limit must be above zero. The state wraps at 32 bits, and its low 8
    // bits are dropped because they repeat after short cycles in such a generator. From seed 77
    // the state becomes 1142072648, shifted 4461221, so Below(200) gives 21.
    int Below(int limit) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(limit));
    }

  private:
    std::uint32_t state_;
};

constexpr std::array<std::string_view, 24> kNames = {
    "Blue Heron BBS",    "Quiet Harbor",     "Owl Roost",         "Lynx Den Online",
    "Copper Kettle BBS", "Night Heron Node", "Foxglove Exchange", "Granite Peak BBS",
    "Silver Birch",      "Tin Lantern",      "Pine Hollow BBS",   "Red Clay Board",
    "Harbor Lights",     "Stone Bridge BBS", "Maple Court",       "Iron Gate Node",
    "Willow Creek BBS",  "Amber Hill",       "Cedar Point BBS",   "Driftwood Node",
    "Lantern Row",       "Juniper Junction", "Kestrel Nest",      "Marsh Wren BBS",
};
constexpr std::array<std::string_view, 8> kAreas = {"612", "507", "218", "320",
                                                    "651", "763", "952", "715"};
// The draws name the sizes of this table and the next as plain 4 and 6. An entry added here is not
// picked until those numbers are raised.
constexpr std::array<std::string_view, 4> kSpeeds = {"1200", "2400", "9600", "14400"};
constexpr std::array<std::string_view, 6> kRegions = {"MN", "WI", "IA", "ND", "SD", "MI"};

// Past the 24 names the list starts over with a number added: system 2 is "Owl Roost", 26 is "Owl
// Roost 2" and 50 is "Owl Roost 3".
std::string SystemName(int system) {
    const auto base = static_cast<std::size_t>(system) % kNames.size();
    const int round = system / static_cast<int>(kNames.size());
    std::string name(kNames[base]);
    if (round > 0) {
        name += " " + std::to_string(round + 1);
    }
    return name;
}

// Each hundred systems take the next area code: 150 gives 1-507-555-0150. After 800 systems the
// numbers repeat.
std::string SystemPhone(int system) {
    char phone[32];
    std::snprintf(phone, sizeof phone, "1-%s-555-01%02d",
                  kAreas[static_cast<std::size_t>(system / 100) % kAreas.size()].data(),
                  system % 100);
    return phone;
}

std::string CallRecord(Random& random, int system, int months) {
    // Months count on past December: 14 prints as month 02 of year 93. Days stop at 28, so that
    // the date exists in every month.
    const int month = 1 + random.Below(months);
    const int day = 1 + random.Below(28);
    char start[16];
    std::snprintf(start, sizeof start, "%02d:%02d:%02d", random.Below(24), random.Below(60),
                  random.Below(60));
    char line[128];
    std::snprintf(line, sizeof line, "%-24s%-19s %02d/%02d/%02d %s", SystemName(system).c_str(),
                  SystemPhone(system).c_str(), (month - 1) % 12 + 1, day, 92 + (month - 1) / 12,
                  start);
    std::string record = line;
    // A call that did not connect returns before a duration is drawn, which leaves its record at
    // 70 characters instead of 79.
    if (random.Below(20) == 0) {
        std::snprintf(line, sizeof line, " %8s", random.Below(2) == 0 ? "BUSY" : "NO ANSW");
        return record + line;
    }
    const int hours = random.Below(10) == 0 ? 1 + random.Below(2) : 0;
    std::snprintf(line, sizeof line, " %8s %02d:%02d:%02d",
                  kSpeeds[static_cast<std::size_t>(random.Below(4))].data(), hours,
                  random.Below(60), random.Below(60));
    return record + line;
}

}  // namespace

std::string CallLog(const CallLogShape& shape) {
    Random random(shape.seed);
    std::string log = "KESTREL CALL LOG\r\n";
    // 81 is a full record of 79 characters with its CR LF; 32 leaves room for the heading.
    log.reserve(static_cast<std::size_t>(shape.lines) * 81 + 32);
    // The inner draw sets a bound and the outer one picks below it. With 30 systems, number 0 can
    // come up under any bound, number 29 only under the bound 30.
    for (int i = 0; i < shape.lines; ++i) {
        // Some systems are called far more often than others.
        const int system = random.Below(1 + random.Below(shape.systems));
        log += CallRecord(random, system, shape.months) + "\r\n";
    }
    return log;
}

std::string FixedFields(int lines, std::uint32_t seed) {
    Random random(seed);
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * 79);
    char line[128];
    for (int i = 0; i < lines; ++i) {
        const int system = random.Below(200);
        // The widths add up to 77 only while no value outgrows its field. substr(6) cuts "1-507-"
        // off the number, leaving 8 characters for a field of 10.
        std::snprintf(line, sizeof line, "%-25s%6s  %-10s%02d/%02d/1992%9d%8d  %-5s\r\n",
                      SystemName(system).c_str(),
                      kSpeeds[static_cast<std::size_t>(random.Below(4))].data(),
                      SystemPhone(system).substr(6).c_str(), 1 + random.Below(12),
                      1 + random.Below(28), random.Below(5000), random.Below(100000),
                      kRegions[static_cast<std::size_t>(random.Below(6))].data());
        text += line;
    }
    return text;
}

}  // namespace samples
