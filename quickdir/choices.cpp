/*
 * Ties each list field to its texts and to the member of SelectedCodes it sets. ChoiceLists builds
 * the table on its first call and hands out the same one afterwards; InTable and CodeText look
 * codes up in it. A text's position in its list is its code, so reordering a list changes what is
 * stored.
 */
#include "quickdir/choices.h"

#include <string_view>

#include "dirfile/codes.h"

namespace quickdir {
namespace {

// The protocol names as this editor shows them (the external protocols are abbreviated).
constexpr std::array<std::string_view, 19> kProtocolTexts = {
    "NONE",      "MODEM7",        "1K-XMODEM", "TELINK",      "XMODEM",   "YMODEM", "KERMIT",
    "ASCII",     "COMPUSERVE B+", "WXMODEM",   "1K-XMODEM-G", "YMODEM-G", "IMODEM", "SEALINK",
    "EXTPROTO1", "EXTPROTO2",     "EXTPROTO3", "ZMODEM",      "RAW ASCII"};

std::string Padded(std::string text, int width) {
    // This also cuts a text longer than the width, so the lines of a list are equally long.
    text.resize(static_cast<size_t>(width), ' ');
    return text;
}

template <typename Names>
std::vector<std::string> Texts(const Names& names, int width) {
    std::vector<std::string> texts;
    for (const auto& name : names) {
        texts.push_back(Padded(std::string(name), width));
    }
    return texts;
}

std::vector<std::string> BaudTexts() {
    std::vector<std::string> texts;
    for (int rate : dirfile::kBaudRates) {
        texts.push_back(Padded(std::to_string(rate), 6));
    }
    return texts;
}

}  // namespace

const std::array<ChoiceList, 7>& ChoiceLists() {
    // The number passed with the names is the text width, which must match the field's mask in the
    // entry form; 13 just holds "COMPUSERVE B+". The protocol window, ending at row 21, has fewer
    // rows than its 19 texts.
    static const std::array<ChoiceList, 7> lists = {{
        {kBaudField, 18, &SelectedCodes::baud, BaudTexts()},
        {kParityField, 14, &SelectedCodes::parity, Texts(dirfile::kParityNames, 5)},
        {kDuplexField, 11, &SelectedCodes::duplex, Texts(dirfile::kDuplexNames, 4)},
        {kProtocolField, 21, &SelectedCodes::protocol, Texts(kProtocolTexts, 13)},
        {kTerminalField, 21, &SelectedCodes::emulation, Texts(dirfile::kEmulationNames, 8)},
        {kModeField, 11, &SelectedCodes::mode, Texts(dirfile::kModeNames, 6)},
        {kPortField, 17, &SelectedCodes::port, Texts(dirfile::kPortNames, 7)},
    }};
    return lists;
}

bool InTable(const ChoiceList& list, int code) {
    // Both bounds matter: CodeText casts the code to an unsigned index, where a negative one would
    // become huge.
    return code >= 0 && code < static_cast<int>(list.texts.size());
}

std::string CodeText(const ChoiceList& list, int code) {
    if (InTable(list, code)) {
        return list.texts[static_cast<size_t>(code)];
    }
    // The first text gives the width for the whole list. A placeholder that is too long loses its
    // last digits: code 1000 in the 4-wide duplex field shows "?100".
    const size_t width = list.texts.front().size();
    std::string placeholder = "?" + std::to_string(code);
    placeholder.resize(width, ' ');
    return placeholder;
}

}  // namespace quickdir
