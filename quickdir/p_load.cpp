/*
 * Turns stored entries into what the screen shows: one line per entry for the list, or the texts
 * and codes of a single entry for the form. The dirfile functions decode the bytes, and the code
 * here shapes the decoded fields. A returned Fatal means the load failed; nullopt from the list
 * loader can also come with a short or empty list.
 */
#include "quickdir/p_load.h"

#include <cstdio>
#include <new>

#include "dirfile/directory.h"
#include "dirfile/directory_file.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "quickdir/choices.h"
#include "quickdir/messages.h"

namespace quickdir {
namespace {

constexpr size_t kNameWidth = 24;
constexpr size_t kNumberWidth = 20;

bool IsBlankOrControl(char c) {
    // Where char is signed, a byte such as 0xC4 is negative and would pass for a blank without
    // this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F;
}

// Cut or padded to `width`, then trailing blanks and control characters moved to the front
// as spaces.
std::string RightAligned(std::string text, size_t width) {
    text.resize(width, ' ');
    // With width 6, "12" is first padded to six characters; end then stops at 2, giving four
    // spaces and "12". A text of blanks alone brings end to 0 and gives only spaces.
    size_t end = width;
    while (end > 0 && IsBlankOrControl(text[end - 1])) {
        --end;
    }
    return std::string(width - end, ' ') + text.substr(0, end);
}

// The number in decimal, cut to its first character.
std::string FirstCharacter(int value) {
    return std::to_string(value).substr(0, 1);
}

}  // namespace

std::string ListLine(int number, const dirfile::DirectoryEntry& entry) {
    std::string name = entry.Name.Text();
    name.resize(kNameWidth, ' ');
    const std::string phone = RightAligned(entry.PhoneNumber.Text(), kNumberWidth);
    char line[80];
    std::snprintf(line, sizeof line, kListLine, number, name.c_str(), phone.c_str());
    return line;
}

std::optional<Fatal> PLoadList(const std::string& path, kit::Window& window,
                               std::vector<std::string>& lines) {
    dos::File file;
    if (file.Open(path, dos::OpenMode::ReadRegular) != dos::kOk) {
        return kListOpenFailed;
    }
    // A failed seek is not fatal: the caller gets no error and no new lines.
    if (file.Seek(dirfile::kHeaderSize) != dos::kOk) {
        return std::nullopt;
    }
    // The entry number comes from the size of `lines`, so the vector must arrive empty for numbers
    // and file positions to agree.
    while (lines.size() < dirfile::kEntryCount) {
        const int number = static_cast<int>(lines.size()) + 1;
        char reading[32];
        std::snprintf(reading, sizeof reading, kReadingEntry, number);
        window.ClearRow(1);
        window.Centre(1, reading);
        dirfile::EntryBytes bytes{};
        size_t got = 0;
        // An error and a partial entry end the list alike; the complete entries before it are
        // kept.
        if (file.Read(bytes.data(), bytes.size(), got) != dos::kOk || got != bytes.size()) {
            break;
        }
        try {
            lines.push_back(ListLine(number, dirfile::DecodeEntry(bytes.data())));
        } catch (const std::bad_alloc&) {
            // Lines added before memory ran out remain in the vector.
            return kListMemoryFailed;
        }
    }
    return std::nullopt;
}

void FillForm(const dirfile::DirectoryEntry& entry, FormBuffer& buffer, SelectedCodes& codes) {
    codes.baud = entry.BaudRate;
    codes.parity = entry.Parity;
    codes.duplex = entry.Duplex;
    codes.protocol = entry.Protocol;
    codes.emulation = entry.Emulation;
    codes.mode = entry.Mode;
    codes.port = entry.Port;
    buffer[kNameField] = entry.Name.Text();
    buffer[kPhoneField] = entry.PhoneNumber.Text();
    buffer[kDataBitsField] = FirstCharacter(entry.DataBits);
    buffer[kStopBitsField] = FirstCharacter(entry.StopBits);
    buffer[kScriptField] = entry.Script.Text();
    buffer[kLastOnField] = entry.LastCallDate.Text();
    buffer[kTotalCallsField] = std::to_string(entry.TotalCalls);
    buffer[kPasswordField] = entry.Password.Text();
    buffer[kMacroField] = entry.MacroFile.Text();
    buffer[kKeyboardField] = entry.KeyboardFile.Text();
    buffer[kNoteField] = entry.NoteFile.Text();
    // The codes must be set before this loop, which reads each one through the list's member
    // pointer to find its text.
    for (const ChoiceList& list : ChoiceLists()) {
        buffer[list.field] = CodeText(list, codes.*list.code);
    }
}

std::optional<Fatal> PLoadEntry(const std::string& path, std::size_t n, FormBuffer& buffer,
                                SelectedCodes& codes) {
    dirfile::DirectoryEntry entry;
    // On failure the buffer and codes are left untouched.
    if (dirfile::ReadOneEntry(path, n, entry) != dos::kOk) {
        return kEntryOpenFailed;
    }
    FillForm(entry, buffer, codes);
    return std::nullopt;
}

}  // namespace quickdir
