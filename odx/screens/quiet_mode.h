#pragma once
// Quiet mode: the Q option and the Q command switch it; while it is on, the editor makes no
// sound at all (its own beep and the kit's beeps for refused keys alike), and the legend shows
// "ON" after "Q Quiet Mode".

#include <chrono>

#include "odx/screens/editor.h"
#include "platform/pc/speaker.h"

namespace odx {

// The speaker as the editor's kit hears it: silent while the followed flag is set.
class QuietSpeaker final : public pc::Speaker {
  public:
    explicit QuietSpeaker(pc::Speaker& speaker) : speaker_(speaker) {}
    // The flag that silences the speaker (the editor's quiet flag).
    void Follow(const bool& quiet) { quiet_ = &quiet; }
    void Tone(int frequency_hz, std::chrono::milliseconds length) override;

  private:
    pc::Speaker& speaker_;
    const bool* quiet_ = nullptr;
};

// Switches quiet mode, for the back end's own beeps too.
void SetQuiet(Editor& editor, bool quiet);

// "ON" at row 20, column 55 in AccentAttr while quiet mode is on; blank otherwise.
void ShowQuietIndicator(Editor& editor);

}  // namespace odx
