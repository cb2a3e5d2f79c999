// The terminal's key decoders from any bytes. The first byte says where the input is split in
// two, as if it arrived in two reads. For the full-screen decoder: every key, mouse event and
// skip takes bytes that are there, a wait is asked for only while more may come, and the keys
// and mouse events do not depend on where the input was split. For the line-mode reader: every
// whole sequence gives a character code, no key or the end of the input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "platform/console/console.h"
#include "platform/console/key_sequence.h"
#include "platform/pc/key_decoder.h"

namespace {

using fuzz::Check;
using Kind = pc::DecodedKey::Kind;

// Decodes as the terminal does: on a partial sequence it waits for the next piece, and when
// none comes, it decodes what it has as complete.
std::vector<std::uint16_t> Decode(const std::vector<std::string_view>& pieces) {
    std::vector<std::uint16_t> keys;
    std::string pending;
    std::size_t next = 0;
    while (next < pieces.size() || !pending.empty()) {
        if (pending.empty()) {
            pending += pieces[next++];
            continue;
        }
        pc::DecodedKey decoded = pc::DecodeKey(pending, false);
        if (decoded.kind == Kind::Partial) {
            if (next < pieces.size()) {
                pending += pieces[next++];
                continue;
            }
            decoded = pc::DecodeKey(pending, true);
            Check(decoded.kind != Kind::Partial, "nothing waits once the input is complete");
        }
        Check(decoded.length <= pending.size(), "a key takes bytes that are there");
        Check(decoded.kind == Kind::Skipped || decoded.length > 0, "a key takes a byte");
        if (decoded.kind == Kind::Key) {
            keys.push_back(decoded.key);
        } else if (decoded.kind == Kind::Mouse) {
            const pc::MouseEvent& mouse = decoded.mouse;
            Check(decoded.length > 0, "a mouse event takes a byte");
            keys.insert(keys.end(),
                        {0xFFFF, static_cast<std::uint16_t>(mouse.row),
                         static_cast<std::uint16_t>(mouse.column),
                         static_cast<std::uint16_t>(static_cast<int>(mouse.button) << 8 |
                                                    static_cast<int>(mouse.action))});
        }
        pending.erase(0, std::max<std::size_t>(decoded.length, 1));
    }
    return keys;
}

void CheckLineModeKeys(std::string_view input) {
    std::string sequence;
    for (const char byte : input) {
        sequence += byte;
        if (console::SequenceComplete(sequence)) {
            const int key = console::KeyFromSequence(sequence);
            Check(key >= console::kNoCharacter && key <= 255, "a sequence gives a code");
            sequence.clear();
        }
    }
    const int last = console::KeyFromSequence(sequence);
    Check(last >= console::kEndOfInput && last <= 255, "what is left gives a code");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = std::min<std::size_t>(data[0], input.size());
    const auto whole = Decode({input});
    if (split > 0 && split < input.size()) {
        Check(Decode({input.substr(0, split), input.substr(split)}) == whole,
              "keys do not depend on how the bytes arrive");
    }
    CheckLineModeKeys(input);
    return 0;
}
