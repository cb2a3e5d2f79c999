#include "logtot/item_reader.h"

#include "logtot/tally.h"
#include "logtot/tests/test_support.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace std::string_literals;

namespace logtot {
namespace {

using Items = std::vector<std::string>;

// The items one at a time, as the configuration is read, and all in one go, as the log is;
// both ways must give the same.
Items ItemsOf(std::string_view bytes, std::size_t bufferSize = 1 << 20) {
    TextSource source(bytes);
    ItemReader reader(source, bufferSize);
    Items items;
    std::string_view item;
    while (!reader.AtEnd()) {
        EXPECT_TRUE(reader.Next(item));
        items.emplace_back(item);
    }
    EXPECT_FALSE(reader.Next(item));

    TextSource again(bytes);
    ItemReader whole(again, bufferSize);
    Items taken;
    EXPECT_TRUE(whole.ForEach([&](std::string_view each) { taken.emplace_back(each); }));
    EXPECT_EQ(taken, items) << "taken in one go";
    return items;
}

TEST(ItemReader, ItemsOfAText) {
    struct Case {
        std::string bytes;
        Items items;
    };
    const Case cases[] = {
        {"", {}},
        {"abc\r\ndef\r\n", {"abc", "def"}},
        {"a,b\r\n", {"a", "b"}},
        {"a, b ,c", {"a", "b ", "c"}},
        {"   lead\r\n", {"lead"}},
        {"trail  \r\n", {"trail  "}},
        {"in side\r\n", {"in side"}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"a\r\r\n", {"a", ""}},
        {"a\0b\0c\r\n"s, {"abc"}},
        {"a\nb\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"\nlead feed\r\n", {"", "lead feed"}},
        {"a\n\r\nb\r\n", {"a", "", "b"}},
        {"a,\n", {"a", ""}},
        {"\"q\"  \nnext\n", {"q", "next"}},
        {"\"line\nfeed\"\n", {"line\nfeed"}},
        {"x\r", {"x"}},
        {"   ", {""}},
        {"\"q,uo\r\nted\"  ,next\r\n", {"q,uo\r\nted", "next"}},
        {"\"quoted\"\r\nnext\r\n", {"quoted", "next"}},
        {"\"q\" rest\r\n", {"q", "rest"}},
        {"  \"\"\r\n", {""}},
        {"\"open to the end", {"open to the end"}},
        {"a\"b\"c\r\n", {"a\"b\"c"}},
        // Control bytes other than CR, LF and NUL are part of the item, Ctrl-Z too, and so are
        // bytes from 128 on.
        {"caf\x82 \xc4\xcd\xff,\x80\r\n", {"caf\x82 \xc4\xcd\xff", "\x80"}},
        {"a\tb\x0b"
         "c\x0c"
         "d\x01"
         "e\x1a"
         "f\x0e\r\n",
         {"a\tb\x0b"
          "c\x0c"
          "d\x01"
          "e\x1a"
          "f\x0e"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemsOf(c.bytes), c.items) << c.bytes;
    }
}

TEST(ItemReader, ASmallBufferGivesTheSameItems) {
    std::string bytes;
    const char pieces[] = {'a', 'b', ' ', ',', '\r', '\n', '"', '\0', 'x', 'y', 'z', '1', '\t'};
    unsigned seed = 11;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245 + 12345;
        bytes += pieces[(seed >> 16) % sizeof pieces];
    }
    const Items expected = ItemsOf(bytes);
    for (std::size_t size : {1u, 2u, 3u, 7u, 64u}) {
        EXPECT_EQ(ItemsOf(bytes, size), expected) << size;
    }
}

// Items longer than the 64 bytes looked at together, with their ends and control bytes on
// each side of such a bound.
TEST(ItemReader, LongItemsEndWhereTheirStopIs) {
    for (std::size_t length : {62u, 63u, 64u, 65u, 127u, 128u, 129u, 300u}) {
        std::string item(length, 'x');
        item[length / 2] = '\t';
        item[length - 1] = '\x0c';
        const std::string bytes = "  " + item + "\r\n" + item + "," + item;
        const Items expected = {item, item, item};
        for (std::size_t size : {5u, 64u, 100u, 1u << 20}) {
            EXPECT_EQ(ItemsOf(bytes, size), expected) << length << " " << size;
        }
    }
}

// The items of a month as the log pass reads them, passing over others where it can: it must
// take every item holding the month in its month columns, in order, and count the characters
// of all.
void ExpectSkimmingTakesTheMonth(std::string_view bytes, std::size_t bufferSize) {
    const SelectedMonth month = {{'0', '3'}, {'9', '2'}};
    auto ofMonth = [](std::string_view item) {
        return item.size() >= kMonthColumn + 2 && item.substr(kMonthColumn, 2) == "03";
    };
    Items expected;
    std::uint64_t characters = 0;
    for (const std::string& item : ItemsOf(bytes, bufferSize)) {
        characters += item.size();
        if (ofMonth(item)) {
            expected.push_back(item);
        }
    }
    TextSource source(bytes);
    ItemReader reader(source, bufferSize);
    Items taken;
    EXPECT_TRUE(reader.ForEachOfMonth(month, [&](std::string_view item) {
        if (ofMonth(item)) {
            taken.emplace_back(item);
        }
    }));
    EXPECT_EQ(taken, expected) << bufferSize;
    EXPECT_EQ(reader.characters(), characters) << bufferSize;
    EXPECT_EQ(reader.readAny(), !bytes.empty());
}

// Logs of records of the month and others, with all that keeps a buffer from being passed over
// (blanks and quotes that begin items, NULs) and all that is passed over (commas, CRs and LFs
// of every sort, blanks and quotes inside items), in buffers of every size.
TEST(ItemReader, SkimmingTakesTheItemsOfTheMonth) {
    const std::string record =
        testing::Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30");
    const std::string other = testing::Record("Owl Roost", "555-0110", "04/14/92", "00:01:00");
    const std::string pieces[] = {record + "\r\n",
                                  other + "\r\n",
                                  record + "\n",
                                  other + ",",
                                  record + "\r",
                                  "\r\n",
                                  "\n",
                                  ",",
                                  " " + record + "\r\n",
                                  "\"" + record + "\"\r\n",
                                  record.substr(0, 30) + "\0"s + record.substr(30) + "\r\n",
                                  "a\"b c,",
                                  "\"q\"" + record + "\r\n",
                                  record.substr(0, 45) + "\r\n"};
    for (const std::string& piece : pieces) {
        ExpectSkimmingTakesTheMonth(piece + piece, 1 << 17);
    }
    unsigned seed = 5;
    for (int round = 0; round < 40; ++round) {
        std::string bytes;
        for (int i = 0; i < 60; ++i) {
            seed = seed * 1103515245 + 12345;
            // Mostly plain records, so that most buffers are passed over.
            const unsigned pick = (seed >> 16) % (round % 2 == 0 ? 5 : std::size(pieces));
            bytes += pieces[pick];
        }
        for (std::size_t size : {1u, 7u, 64u, 100u, 128u, 1000u, 1u << 17}) {
            ExpectSkimmingTakesTheMonth(bytes, size);
        }
    }
    ExpectSkimmingTakesTheMonth("", 64);
}

class FailingSource final : public ByteSource {
  public:
    int Read(char* buffer, std::size_t size, std::size_t& got) override {
        if (calls_++ == 0) {
            got = std::min<std::size_t>(size, 5);
            std::copy_n("abc\r\n", got, buffer);
            return 0;
        }
        got = 0;
        return 100;
    }

  private:
    int calls_ = 0;
};

TEST(ItemReader, AReadFaultEndsTheItemsWithItsCode) {
    FailingSource source;
    ItemReader reader(source, 5);
    std::string_view item;
    ASSERT_TRUE(reader.Next(item));
    EXPECT_EQ(item, "abc");
    EXPECT_FALSE(reader.Next(item));
    EXPECT_EQ(reader.error(), 100);
    EXPECT_TRUE(reader.AtEnd());

    FailingSource again;
    ItemReader whole(again, 5);
    Items items;
    EXPECT_FALSE(whole.ForEach([&](std::string_view each) { items.emplace_back(each); }));
    EXPECT_EQ(items, Items{"abc"});
    EXPECT_EQ(whole.error(), 100);
}

// A reader of a stretch of a log stops before an item that the end of the bytes leaves open,
// uncounted, and says where it began: a reader started there reads it whole once more bytes
// follow.
TEST(ItemReader, AReaderOfAStretchStopsBeforeAnItemLeftOpen) {
    struct Case {
        std::string bytes;
        std::uint64_t characters;  // of the items read before it
        bool cut;
        std::uint64_t at;  // where the item left open began
    };
    const Case cases[] = {
        {"", 0, false, 0},
        {"a\r\nb\n", 2, false, 0},
        {"a\r\nbc", 1, true, 3},
        {"a,\"q\nr\n", 1, true, 2},
        {"a\n\"q\"", 1, true, 2},
        {"a\n\"q\"  ", 1, true, 2},
        {"a\n\"q\" ,\n", 2, false, 0},
        {"a\n   ", 1, true, 2},
        {"a\r\n\n", 1, false, 0},
    };
    for (const Case& c : cases) {
        for (const std::size_t bufferSize : {1, 2, 64}) {
            TextSource source(c.bytes);
            ItemReader reader(source, bufferSize);
            reader.StopBeforeCutItem();
            EXPECT_TRUE(reader.ForEachOfMonth(MonthFromReply("03/92"), [](std::string_view) {}));
            EXPECT_EQ(reader.characters(), c.characters) << c.bytes << ", buffer " << bufferSize;
            EXPECT_EQ(reader.cut(), c.cut) << c.bytes << ", buffer " << bufferSize;
            if (c.cut) {
                EXPECT_EQ(reader.cutAt(), c.at) << c.bytes << ", buffer " << bufferSize;
            }
        }
    }
}

// One reader over stretch after stretch of a text: each read as a reader just made reads it,
// whatever the stretch before left behind (an end, a line end that an LF may follow, an item
// left open), in buffers of every size.
TEST(ItemReader, ARestartedReaderReadsTheNextStretchAfresh) {
    const std::string text = "ab\r\ncd\r\nef\r\"q\r\nr\"\r\n";
    const PlacedText bytes(text);
    const std::pair<std::size_t, std::size_t> stretches[] = {
        {0, 5}, {5, 9},           {9, 10},           {10, text.size()},
        {0, 3}, {3, text.size()}, {12, text.size()}, {5, 5}};
    for (const std::size_t bufferSize : {1, 3, 64}) {
        StretchSource source(bytes, 0, 0);
        ItemReader reader(source, bufferSize);
        for (const auto& [from, to] : stretches) {
            source.Aim(from, to);
            reader.Restart();
            Items taken;
            EXPECT_TRUE(reader.ForEach([&](std::string_view item) { taken.emplace_back(item); }));
            EXPECT_EQ(taken, ItemsOf(std::string_view(text).substr(from, to - from)))
                << from << " to " << to << ", buffer " << bufferSize;
            EXPECT_EQ(reader.readAny(), to > from) << from << " to " << to;
        }
    }
}

// Restarted where it stands: after an item that a line end ended, or one left open.
TEST(ItemReader, ARestartedReaderForgetsWhereItStood) {
    const std::string text = "ab\r\ncd\r\n\"q";
    const PlacedText bytes(text);
    StretchSource source(bytes, 0, 3);
    ItemReader reader(source, 64);
    std::string_view item;
    ASSERT_TRUE(reader.Next(item));  // "ab", ended by a CR whose LF is in the next stretch
    source.Aim(3, 8);
    reader.Restart();
    Items taken;
    EXPECT_TRUE(reader.ForEach([&](std::string_view each) { taken.emplace_back(each); }));
    EXPECT_EQ(taken, (Items{"", "cd"}));

    reader.StopBeforeCutItem();
    source.Aim(8, text.size());
    reader.Restart();
    EXPECT_TRUE(reader.ForEachOfMonth(MonthFromReply("03/92"), [](std::string_view) {}));
    EXPECT_TRUE(reader.cut());
    source.Aim(text.size(), text.size());
    reader.Restart();
    EXPECT_TRUE(reader.ForEachOfMonth(MonthFromReply("03/92"), [](std::string_view) {}));
    EXPECT_FALSE(reader.cut());
    EXPECT_FALSE(reader.readAny());
}

}  // namespace
}  // namespace logtot
