#include "scrtidy/reserved_words.h"

#include <vector>

namespace scrtidy {

const std::array<std::string_view, kWordCount> kReservedWordList = {
    "N0",       "N1",        "N2",         "N3",        "N4",        "N5",        "N6",
    "N7",       "N8",        "N9",         "S0",        "S1",        "S2",        "S3",
    "S4",       "S5",        "S6",         "S7",        "S8",        "S9",        "8QUOTE",
    "ADD",      "ADDSVP",    "ADM5",       "ALARM",     "ALARM",     "ANSI",      "ASCII",
    "ASSIGN",   "ATGET",     "ATIME",      "ATOI",      "ATSAY",     "BACKSPACE", "BAUDRATE",
    "BINARY",   "BLANKEX",   "BLOCKCHECK", "BOX",       "BREAK",     "BREAK",     "BYE",
    "BYMODEM",  "BYMODEMG",  "CASE",       "CHARPACE",  "CHDIR",     "CISB",      "CLEAR",
    "COM1",     "COM2",      "COM3",       "COM4",      "COM5",      "COM6",      "COM7",
    "COM8",     "CONNECT",   "CQUOTE",     "CR",        "CR_LF",     "CUROFF",    "CURON",
    "CWHEN",    "DATABITS",  "DATE",       "DEC",       "DEFAULT",   "DEST",      "DIAL",
    "DIR",      "DIV",       "DLDIR",      "DN_CR",     "DN_LF",     "DOS",       "ECHO",
    "ELSE",     "EMULATE",   "ENDCASE",    "ENDIF",     "ENDSWITCH", "ENQ",       "EOLCHAR",
    "EQ",       "EVEN",      "EXECUTE",    "EXIT",      "FATSAY",    "FCLOSEI",   "FCLOSEO",
    "FGETC",    "FGETS",     "FILETYPE",   "FIND",      "FOPENI",    "FOPENO",    "FPUTC",
    "FREAD",    "FWRITE",    "GE",         "GET",       "GETFILE",   "GOSUB",     "GOTO",
    "GT",       "HANDSHAKE", "HANGUP",     "HARDFLOW",  "HEATH19",   "HELP",      "HITKEY",
    "HOST",     "IBM3101",   "IF",         "IMODEM",    "INC",       "INIT",      "ISFILE",
    "ITOA",     "KERMIT",    "KERMSERVE",  "KEYGET",    "KFLUSH",    "LE",        "LF",
    "LINEPACE", "LOCATE",    "LOG",        "LT",        "MACRO",     "MARK",      "MATGET",
    "MDIAL",    "MESSAGE",   "MGET",       "MLOAD",     "MODEM7",    "MONO",      "MUL",
    "NONDEST",  "NONE",      "NOT",        "ODD",       "OFF",       "ON",        "PACECHAR",
    "PACKSIZE", "PADCHAR",   "PADNUM",     "PAUSE",     "PORT",      "PRINTER",   "QUIT",
    "RDELAY",   "REMOTECMD", "RETURN",     "RFLUSH",    "RGET",      "RUN",       "RXMODEM",
    "SCROLL",   "SEALINK",   "SENDFILE",   "SET",       "SHELL",     "SNAPSHOT",  "SOFTFLOW",
    "SOUND",    "SPACE",     "STOPBITS",   "STRCAT",    "STRCMP",    "STRCPY",    "STRFMT",
    "SUB",      "SUBSTR",    "SUSPEND",    "SWITCH",    "TABEX",     "TELINK",    "TERMINAL",
    "TEXT",     "TIME",      "TRACE",      "TRANSLATE", "TRANSMIT",  "TTY",       "TVI910",
    "TVI920",   "TVI925",    "TVI950",     "TVI955",    "TXPACE",    "TYPE",      "UNTIL",
    "UP_CR",    "UP_LF",     "VT102",      "VT52",      "WAIT",      "WAITFOR",   "WHEN",
    "WRAP",     "WXMODEM",   "WYSE100",    "WYSE50",    "XMODEM",    "YMODEM",    "YMODEMG",
    "_NULL",
};

namespace {

constexpr char kBound = '\xFF';
// Positions are counted from 1; the entries N0 to S9 end at this one.
constexpr std::size_t kLastVariablePosition = 58;
constexpr std::size_t kLongestWord = 10;

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCopy(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) {
        c = Upper(c);
    }
    return upper;
}

// The words that the search calls reserved, grouped by their length and first character: a
// word is compared with the one or two of its group only.
struct ReservedTable {
    std::array<std::vector<std::string_view>, (kLongestWord + 1) * 256> groups;

    static std::size_t Group(const char* upper, std::size_t length) {
        return length * 256 + static_cast<unsigned char>(upper[0]);
    }

    ReservedTable() {
        const std::string text = KeywordText();
        for (std::string_view entry : kReservedWordList) {
            if (IsReservedBySearch(text, entry) && !Holds(entry.data(), entry.size())) {
                groups[Group(entry.data(), entry.size())].push_back(entry);
            }
        }
    }

    // `upper` holds 1 to 10 characters.
    bool Holds(const char* upper, std::size_t length) const {
        for (std::string_view entry : groups[Group(upper, length)]) {
            std::size_t i = 1;
            while (i < length && entry[i] == upper[i]) {
                ++i;
            }
            if (i == length) {
                return true;
            }
        }
        return false;
    }
};

const ReservedTable kTable;

// A word holding character 255 may span several entries of the text; only the search itself
// answers for it.
bool IsReservedByTheText(std::string_view word) {
    static const std::string text = KeywordText();
    return IsReservedBySearch(text, word);
}

}  // namespace

std::string KeywordText() {
    std::string text(1, kBound);
    for (std::string_view entry : kReservedWordList) {
        text.append(entry);
        text += kBound;
    }
    return text;
}

bool IsReservedBySearch(std::string_view keywordText, std::string_view word) {
    const std::string wanted = kBound + UpperCopy(word) + kBound;
    const std::size_t at = keywordText.find(wanted);
    return at != std::string_view::npos && at + 1 > kLastVariablePosition;
}

bool IsReservedWord(std::string_view word) {
    if (word.empty() || word.size() > kLongestWord) {
        return word.find(kBound) != std::string_view::npos && IsReservedByTheText(word);
    }
    char upper[kLongestWord];
    bool bound = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        bound = bound || word[i] == kBound;
        upper[i] = Upper(word[i]);
    }
    return bound ? IsReservedByTheText(word) : kTable.Holds(upper, word.size());
}

}  // namespace scrtidy
