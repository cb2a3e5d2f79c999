/*
 * Decides whether a word is a name, a reserved word or a jump. A search through the joined list
 * defines the answer, and a hash table filled by that same search at start-up gives it quickly.
 * KindOfWord tries the table first; a word not found there is a name unless it holds character
 * 255, and then the search is run after all.
 */
#include "scrtidy/reserved_words.h"

#include <algorithm>
#include <vector>

namespace scrtidy {

// The twenty names N0 to S9 must stay in front, since the search knows them by position alone: one
// two-letter entry put before them would move S9 from position 58 to 61 and make it reserved.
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
// The length of BLOCKCHECK. A longer entry needs a higher value here, or KindOfWord would pass
// over the table and call the word a name.
constexpr std::size_t kLongestWord = 10;

// Changes ASCII letters only, so character 255 in a word stays a bound.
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

// A word holding character 255 may span several entries of the text; only the search itself
// answers for it.
WordKind KindBySearch(std::string_view word) {
    // Built on the first call and kept; C++ runs the initialiser once even if several threads
    // arrive together.
    static const std::string text = KeywordText();
    // Never answers Jump: "GOSUB\xFFGOTO" is found across two neighbouring entries and is merely
    // Reserved.
    return IsReservedBySearch(text, word) ? WordKind::Reserved : WordKind::Name;
}

// The mask drops matches in bytes past the word's end. The cast is there because char may be
// signed, which would make the bound -1 instead of 255.
Lanes Bounds(Lanes bytes, Lanes inWord) {
    return Equal(bytes, static_cast<std::uint8_t>(kBound)) & inWord;
}

// Goes in steps of eight bytes, so the last load can read past the word: with length 20 the loads
// start at 0, 8 and 16, and only four bytes of the last one count.
bool HoldsBound(const char* word, std::size_t length) {
    Lanes bound = 0;
    for (std::size_t at = 0; at < length; at += 8) {
        bound |= Bounds(Load8(word + at), FirstBytes(length - at));
    }
    return bound != 0;
}

}  // namespace

// Asking the search about each entry keeps the table in agreement with it, and so leaves out N0 to
// S9.
ReservedTable::ReservedTable() {
    const std::string text = KeywordText();
    for (std::string_view entry : kReservedWordList) {
        if (IsReservedBySearch(text, entry)) {
            Add(KeyOfText(entry), entry == "GOTO" || entry == "GOSUB");
        }
    }
}

// Probes onward from the home place to the first unused one, which a key length of 0 marks. This
// loop and the one in Find end only because places stay unused: the list can fill at most 191 of
// the 512.
void ReservedTable::Add(const WordKey& key, bool jump) {
    if (Find(key) != kPlaces) {
        return;  // a word that stands twice
    }
    std::size_t at = Home(key);
    while (slots_[at].key.length != 0) {
        at = (at + 1) % kPlaces;
    }
    slots_[at] = {key, jump ? WordKind::Jump : WordKind::Reserved};
}

// Filled during start-up and only read afterwards, so lookups need no lock. Static initialisers in
// other source files cannot count on it being filled.
const ReservedTable kReservedTable;

std::string KeywordText() {
    std::string text(1, kBound);
    for (std::string_view entry : kReservedWordList) {
        text.append(entry);
        text += kBound;
    }
    return text;
}

// The bounds on both sides keep part of an entry from matching, as EXEC in EXECUTE. S9 is found at
// index 57, position 58, and is not reserved; 8QUOTE at index 60, position 61, is. An empty word
// asks for two bounds in a row, which the text does not hold.
bool IsReservedBySearch(std::string_view keywordText, std::string_view word) {
    const std::string wanted = kBound + UpperCopy(word) + kBound;
    const std::size_t at = keywordText.find(wanted);
    return at != std::string_view::npos && at + 1 > kLastVariablePosition;
}

WordKind KindOfWord(const WordLanes& word) {
    // An empty word is kept from the table because unused places have length 0 as well.
    if (word.length >= 1 && word.length <= kLongestWord) {
        const std::size_t place = kReservedTable.Find(KeyOf(word));
        if (place != ReservedTable::kPlaces) {
            return kReservedTable.KindAt(place);
        }
    }
    return KindOfOtherWord(word);
}

WordKind KindOfOtherWord(const WordLanes& word) {
    // Character 255 is one of the characters from 128 up, which no plain word holds.
    const Lanes high = (word.bytes[0] & word.inWord[0]) | (word.bytes[1] & word.inWord[1]);
    // The cheap test for high bytes settles plain words; the second lets go those whose high bytes
    // are all other characters.
    if ((high & kHighBits) == 0 ||
        (Bounds(word.bytes[0], word.inWord[0]) | Bounds(word.bytes[1], word.inWord[1])) == 0) {
        return WordKind::Name;
    }
    char text[kLongestKey];
    Store8(text, word.bytes[0]);
    Store8(text + 8, word.bytes[1]);
    return KindBySearch(std::string_view(text, word.length));
}

WordKind KindOfWord(const char* word, std::size_t length) {
    if (length <= kLongestKey) {
        return KindOfWord(LoadWord(word, length));
    }
    // Beyond kLongestKey no single entry can match, so only a word spanning several entries is
    // left to search for.
    return HoldsBound(word, length) ? KindBySearch(std::string_view(word, length)) : WordKind::Name;
}

bool IsReservedWord(std::string_view word) {
    // Copied with slack behind it because the lookup loads whole blocks, which may reach past the
    // end of the caller's text.
    std::vector<char> padded(word.begin(), word.end());
    padded.resize(word.size() + kBlockSlack);
    return KindOfWord(padded.data(), word.size()) != WordKind::Name;
}

}  // namespace scrtidy
