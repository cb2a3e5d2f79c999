#pragma once
// Little-endian words and fixed-width NUL-terminated text fields, as the directory files hold them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace dirfile {

inline std::int16_t ReadWord(const std::uint8_t* at) {
    return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

inline void WriteWord(std::uint8_t* at, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(bits & 0xFF);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
}

// A text field of `Width` bytes: at most Width - 1 characters and a NUL. The bytes after the NUL
// mean nothing, but they are kept as they were so that a record is written back as it was read.
template <std::size_t Width>
struct TextField {
    std::array<std::uint8_t, Width> bytes{};

    static constexpr std::size_t kCapacity = Width - 1;

    // The characters before the NUL; a field with no NUL gives its first Width - 1 bytes.
    std::string Text() const {
        std::size_t length = 0;
        while (length < kCapacity && bytes[length] != 0) {
            ++length;
        }
        return std::string(reinterpret_cast<const char*>(bytes.data()), length);
    }

    // Stores at most Width - 1 characters and the NUL; the bytes after it are left alone.
    void Set(std::string_view text) {
        const std::size_t length = text.size() < kCapacity ? text.size() : kCapacity;
        std::memcpy(bytes.data(), text.data(), length);
        bytes[length] = 0;
    }

    bool Empty() const { return bytes[0] == 0; }

    void Decode(const std::uint8_t* at) { std::memcpy(bytes.data(), at, Width); }
    void Encode(std::uint8_t* at) const { std::memcpy(at, bytes.data(), Width); }

    friend bool operator==(const TextField&, const TextField&) = default;
};

}  // namespace dirfile
