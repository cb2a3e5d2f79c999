#pragma once
// What the install screen needs of the PC: text at screen positions, the cursor, the keyboard
// with 16-bit BIOS key codes, the speaker and a pause. Rows and columns count from 1.

#include <cstdint>
#include <string_view>

namespace scrtidy {

class InstallTerminal {
  public:
    virtual ~InstallTerminal() = default;
    virtual void Put(int row, int column, std::string_view text) = 0;
    virtual void SetCursor(int row, int column) = 0;
    // Discards the keys typed ahead.
    virtual void FlushKeys() = 0;
    virtual std::uint16_t ReadKey() = 0;
    virtual void Tone(int hertz, int milliseconds) = 0;
    virtual void Pause(int milliseconds) = 0;
};

}  // namespace scrtidy
