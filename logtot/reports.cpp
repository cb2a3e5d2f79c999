/*
 * Lays out a tally's two lists, the systems and the incomplete entries, as screen pages or as one
 * text for a file. On the screen, ScreenPages is asked before each entry whether to pause first;
 * for the file, all lines are gathered in one string and handed to WriteOutput. Both forms share
 * IncompleteLine, but a system's line is built separately for each, because the screen places its
 * times by cursor column and the file by print zones.
 */
#include "logtot/reports.h"

#include "logtot/files.h"
#include "logtot/times.h"
#include "platform/dos/names.h"

namespace logtot {
namespace {

constexpr const char* kClosing = "Thank you for using LOGTOT v1.0!";
constexpr const char* kIncompleteTitle =
    "The following boards do not have a complete KESTRL.FON entry.";

// The rule under the screen heading, in code page 437's horizontal line.
std::string RuleLine() {
    const std::string blanks(2, ' ');
    const char line = '\xC4';
    // Five stretches with two blanks between them, 24 + 18 + 5 + 9 + 9 + 8 = 73 columns, one for
    // each heading.
    return std::string(24, line) + blanks + std::string(18, line) + blanks + std::string(5, line) +
           blanks + std::string(9, line) + blanks + std::string(9, line);
}

std::string IncompleteLine(const IncompleteEntry& entry) {
    return entry.key + "  - " + NumberItem(entry.calls) + "Calls";
}

// Keeps the page limit as a running entry number, not as a count of lines on the page.
class ScreenPages {
  public:
    explicit ScreenPages(console::Console& console) : console_(console) {}

    void ShowHeading() {
        console_.ClearScreen();
        console::WriteLine(
            console_, "BBS Name                  Phone Number        Calls  Elapsed 1  Elapsed 2");
        console::WriteLine(console_, RuleLine());
        console::WriteLine(console_);
    }
    // Pauses before the entry at `position` (from 1) when the page is full.
    void BeforeEntry(std::size_t position, bool headingAfter) {
        // With 18 entries to a page, entry 18 still passes and entry 19 pauses first, which moves
        // the limit up by 18.
        if (static_cast<int>(position) > limit_) {
            headerFlag_ = headingAfter;
            Pause();
        }
    }
    void Pause() {
        console::WriteLine(console_);
        console::WriteLine(console_, "Press any key to contine...");
        console_.ReadKey();
        // The flag must be set before the pause, since it decides what the next page opens with.
        if (headerFlag_) {
            ShowHeading();
        } else {
            console_.ClearScreen();
        }
        // Cleared after each pause, so that a direct call, as between the two lists, opens an
        // empty page without the column heading.
        headerFlag_ = false;
        limit_ += kPageLines;
    }
    void RestartCount() { limit_ = kPageLines; }

  private:
    console::Console& console_;
    int limit_ = kPageLines;
    bool headerFlag_ = false;
};

void ShowSystemLine(console::Console& console, const SystemEntry& entry) {
    const ElapsedTimes times = FormatTimes(entry);
    const std::size_t width = NumberText(entry.calls).size();
    // Pads by the width of the count's text: two characters get 5 blanks, seven or more get none.
    // The test keeps the unsigned subtraction from wrapping round.
    console.Write(entry.key + std::string(width < 7 ? 7 - width : 0, ' ') +
                  NumberItem(entry.calls));
    // A fixed column keeps the times in line whatever the width of the count.
    console.MoveToColumn(55);
    console::WriteLine(console, times.total + "      " + times.rounded);
}

// Pads `line` with blanks to the start of the next 14-column print zone, at least one blank.
void NextZone(std::string& line) {
    constexpr std::size_t kZone = 14;
    // A length of 44 gets 12 blanks, up to 56; a length of 56 gets a whole zone of 14, up to 70.
    line.append(kZone - line.size() % kZone, ' ');
}

std::string SystemFileLine(const SystemEntry& entry) {
    const ElapsedTimes times = FormatTimes(entry);
    std::string line = entry.key;
    NextZone(line);
    line += NumberItem(entry.calls);
    NextZone(line);
    line += times.total;
    NextZone(line);
    line += times.rounded;
    return line;
}

}  // namespace

void ShowScreenReport(console::Console& console, const Tally& tally) {
    ScreenPages pages(console);
    pages.ShowHeading();
    for (std::size_t i = 0; i < tally.systems().size(); ++i) {
        pages.BeforeEntry(i + 1, true);
        ShowSystemLine(console, tally.systems()[i]);
    }
    pages.RestartCount();
    pages.Pause();
    console::WriteLine(console, kIncompleteTitle);
    console::WriteLine(console, "They were not figured into the previous calculations.");
    console::WriteLine(console);
    for (std::size_t i = 0; i < tally.incomplete().size(); ++i) {
        // Later pages of this list open without the heading, whose columns belong to the systems.
        pages.BeforeEntry(i + 1, false);
        console::WriteLine(console, IncompleteLine(tally.incomplete()[i]));
    }
    console::WriteLine(console);
    console::WriteLine(console);
    console::WriteLine(console, kClosing);
}

// Each line ends in a carriage return and a line feed, written out here rather than left to the
// file layer.
std::string FileReport(const Tally& tally) {
    std::string report =
        "BBS Name                       Phone Number            Calls         Elapsed 1  "
        "Elapsed 2\r\n\r\n";
    for (const SystemEntry& entry : tally.systems()) {
        report += SystemFileLine(entry) + "\r\n";
    }
    report += "\r\n";
    report += kIncompleteTitle;
    report += "\r\nThey were not figured into the above calculations.\r\n\r\n";
    for (const IncompleteEntry& entry : tally.incomplete()) {
        report += IncompleteLine(entry) + "\r\n";
    }
    return report;
}

Status WriteFileReport(Services services, const Tally& tally, const std::string& path) {
    // When the write fails, the fault goes back to the caller before anything is shown, so the
    // output line appears only for a report that was written.
    if (Status status = WriteOutput(path, FileReport(tally), services.environment, services.files);
        !status.ok()) {
        return status;
    }
    console::Console& console = services.console;
    console::EndLine(console);
    console::WriteLine(console);
    console::WriteLine(console, "    Output:  " + dos::UpperCase(path));
    console::WriteLine(console);
    console::WriteLine(console, kClosing);
    return Done();
}

}  // namespace logtot
