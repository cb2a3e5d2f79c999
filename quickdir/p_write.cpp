#include "quickdir/p_write.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dirfile/directory.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/size_limit.h"
#include "platform/kit/window.h"
#include "quickdir/colours.h"
#include "quickdir/notice.h"

namespace quickdir {
namespace {

constexpr size_t kFileNameWidth = 8;
constexpr int kNoticeTicks = 10;

std::string Padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The value of a one-character number field: its digit, or 0.
uint8_t DigitValue(const std::string& text) {
    const bool digit = !text.empty() && text[0] >= '0' && text[0] <= '9';
    return static_cast<uint8_t>((digit ? text[0] - '0' : 0) & 0x7F);
}

// The number of calls a text gives: its decimal value (leading blanks and a sign are taken,
// and the digits up to the first other character; a text without digits gives 0), kept in the
// field's range of 0 to 32767. A value past either end stops there instead of wrapping round
// (70000 calls are not 4464, and -5 calls are none).
int16_t CallsValue(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    constexpr int32_t kLimit = 32768;
    int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    }
    return static_cast<int16_t>(negative ? 0 : std::min(value, kLimit - 1));
}

std::string DateText(const std::string& text) {
    std::string date = Padded(text, kFileNameWidth);
    date[2] = '/';
    date[5] = '/';
    return date;
}

int WriteInPlace(dos::File& file, std::size_t n, const dirfile::DirectoryEntry& entry) {
    const dirfile::EntryBytes bytes = dirfile::EncodeEntry(entry);
    // A write that the file-size limit would stop halfway is not begun.
    int error = dos::WithinFileSizeLimit(dirfile::EntryOffset(n) + bytes.size())
                    ? file.Seek(dirfile::EntryOffset(n))
                    : dos::kDiskWriteError;
    if (error == dos::kOk) {
        error = file.Write(bytes.data(), bytes.size());
    }
    const int close_error = file.Close();
    return error != dos::kOk ? error : close_error;
}

}  // namespace

dirfile::DirectoryEntry BuildEntry(const FormBuffer& buffer, const SelectedCodes& codes) {
    dirfile::DirectoryEntry entry;
    entry.Name.Set(buffer[kNameField]);
    entry.PhoneNumber.Set(buffer[kPhoneField]);
    entry.BaudRate = static_cast<int16_t>(codes.baud);
    entry.Parity = static_cast<uint8_t>(codes.parity);
    entry.DataBits = DigitValue(buffer[kDataBitsField]);
    entry.StopBits = DigitValue(buffer[kStopBitsField]);
    entry.Duplex = static_cast<uint8_t>(codes.duplex);
    entry.Script.Set(Padded(buffer[kScriptField], kFileNameWidth));
    entry.LastCallDate.Set(DateText(buffer[kLastOnField]));
    entry.TotalCalls = CallsValue(buffer[kTotalCallsField]);
    entry.Protocol = static_cast<uint8_t>(codes.protocol);
    entry.Emulation = static_cast<uint8_t>(codes.emulation);
    entry.Mode = static_cast<uint8_t>(codes.mode);
    entry.Password.Set(buffer[kPasswordField]);
    entry.MacroFile.Set(Padded(buffer[kMacroField], kFileNameWidth));
    entry.KeyboardFile.Set(Padded(buffer[kKeyboardField], kFileNameWidth));
    entry.Port = static_cast<uint8_t>(codes.port);
    entry.NoteFile.Set(Padded(buffer[kNoteField], kFileNameWidth));
    return entry;
}

std::optional<Fatal> PWriteEntry(kit::Kit& kit, const std::string& path, std::size_t n,
                                 const FormBuffer& buffer, const SelectedCodes& codes) {
    kit::Window window(kit, kit::Centred(3, 41), {kit::Border::Double, kWindow, kWindow, true});
    window.Centre(0, kWritingEntry);
    dos::File file;
    if (file.Open(path, dos::OpenMode::Update) != dos::kOk) {
        return kWriteOpenFailed;
    }
    if (const int error = WriteInPlace(file, n, BuildEntry(buffer, codes))) {
        window.Close();
        char failed[64];
        std::snprintf(failed, sizeof failed, kNotWritten, static_cast<int>(n) + 1, error);
        ShowNotice(kit, {failed, kMayBeDamaged});
        return std::nullopt;
    }
    kit.keyboard().WaitForKey(kNoticeTicks);
    return std::nullopt;
}

}  // namespace quickdir
