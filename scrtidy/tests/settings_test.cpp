/*
 * Pins down the 18-character settings record: its shipped text, what its characters decode to, and
 * its split into the 4-character marker and 14 characters of values. Positions in the record count
 * from 1 and include the marker, while the values are an array of their own, so ValueAt converts
 * between the two. The last test reads the built scrtidy under KESTREL_BIN_DIR, because saving new
 * defaults depends on the bytes of that file.
 */
#include "scrtidy/settings.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/dos/file.h"

namespace scrtidy {
namespace {

SettingsRecord RecordOf(std::string_view text) {
    SettingsRecord record{};
    EXPECT_EQ(text.size(), kRecordSize);
    // The bound keeps a text of the wrong length from running past the record; the check above
    // reports it.
    std::copy_n(text.begin(), std::min(text.size(), kRecordSize), record.begin());
    return record;
}

TEST(Settings, ShippedRecordIsEmbedded) {
    const SettingsRecord record = EmbeddedRecord();
    EXPECT_EQ(std::string(record.begin(), record.end()), "UnIqKVFBAK2F CLU  ");
    EXPECT_EQ(Marker(), "UnIq");
}

// From position 5 on the record reads K, V, F, BAK, 2, F, a blank, C, L, U and two blanks. The
// start column is turned into blanks before the text, so 2 gives a base indent of 1.
TEST(Settings, ShippedRecordDecodes) {
    const RunSettings settings = DecodeSettings(EmbeddedRecord());
    EXPECT_TRUE(settings.backupKept);
    EXPECT_EQ(settings.fixedIndentWidth, 0);
    EXPECT_TRUE(settings.commentsFlush);
    EXPECT_EQ(settings.backupExtension, "BAK");
    EXPECT_EQ(settings.baseIndent, 1);
    EXPECT_TRUE(settings.labelsFlush);
    EXPECT_EQ(settings.reservedCase, LetterCase::Capital);
    EXPECT_EQ(settings.variableCase, LetterCase::Lower);
    EXPECT_EQ(settings.labelCase, LetterCase::Upper);
    EXPECT_FALSE(settings.fast);
}

TEST(Settings, EveryPositionDecodes) {
    const RunSettings settings = DecodeSettings(RecordOf("UnIqD4IKS 9I NUC  "));
    EXPECT_FALSE(settings.backupKept);
    EXPECT_EQ(settings.fixedIndentWidth, 4);
    EXPECT_FALSE(settings.commentsFlush);
    // The extension always takes three characters, and a trailing blank is kept by the decoding.
    EXPECT_EQ(settings.backupExtension, "KS ");
    EXPECT_EQ(settings.baseIndent, 8);
    EXPECT_FALSE(settings.labelsFlush);
    EXPECT_EQ(settings.reservedCase, LetterCase::NoChange);
    EXPECT_EQ(settings.variableCase, LetterCase::Upper);
    EXPECT_EQ(settings.labelCase, LetterCase::Capital);
}

TEST(Settings, OddValuesDecodeAsTheirCharactersSay) {
    // Anything but K deletes the backup; a non-digit width is variable; an unknown case is -1,
    // which changes nothing; lower-case letters are not the upper-case settings.
    const RunSettings settings = DecodeSettings(RecordOf("UnIqkVfBAK1f ulx  "));
    EXPECT_FALSE(settings.backupKept);
    EXPECT_EQ(settings.fixedIndentWidth, 0);
    EXPECT_FALSE(settings.commentsFlush);
    // Column 1 is the left edge: 1 - 1 leaves no blanks.
    EXPECT_EQ(settings.baseIndent, 0);
    EXPECT_FALSE(settings.labelsFlush);
    EXPECT_EQ(settings.reservedCase, LetterCase::Invalid);
    EXPECT_EQ(settings.variableCase, LetterCase::Invalid);
    EXPECT_EQ(settings.labelCase, LetterCase::Invalid);
    // The digit 0 decodes to the same width as V.
    EXPECT_EQ(DecodeSettings(RecordOf("UnIqK0FBAK2F CLU  ")).fixedIndentWidth, 0);
}

TEST(Settings, ValuesAreThePositionsAfterTheMarker) {
    const SettingsRecord record = EmbeddedRecord();
    SettingsValues values = ValuesOf(record);
    EXPECT_EQ(std::string(values.begin(), values.end()), "KVFBAK2F CLU  ");
    // The start column is position 11 of the record, which is index 6 among the values once the
    // marker is left out, so the 2 there becomes 4.
    values[ValueAt(kStartColumnPosition)] = '4';
    const SettingsRecord changed = WithValues(record, values);
    EXPECT_EQ(std::string(changed.begin(), changed.end()), "UnIqKVFBAK4F CLU  ");
}

// Saving finds the record by its marker, so the program must hold the marker nowhere else.
TEST(Settings, ProgramHoldsTheMarkerOnlyInTheRecord) {
    std::string program;
    ASSERT_EQ(dos::ReadWholeFile(std::string(KESTREL_BIN_DIR) + "/scrtidy", program), 0);
    const std::string marker = Marker();
    const std::size_t first = program.find(marker);
    // Without a match there is nothing to go on with: substr would throw for npos.
    ASSERT_NE(first, std::string::npos);
    // A second marker anywhere, even in a plain string constant, would make SaveDefaults answer
    // MarkerNotOnce.
    EXPECT_EQ(program.find(marker, first + 1), std::string::npos);
    EXPECT_EQ(program.substr(first, kRecordSize), "UnIqKVFBAK2F CLU  ");
}

}  // namespace
}  // namespace scrtidy
