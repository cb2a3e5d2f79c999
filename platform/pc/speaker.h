#pragma once
// The PC speaker: a tone of a frequency for a length of time. The call returns when the tone
// has ended.

#include <chrono>

namespace pc {

class Speaker {
  public:
    virtual ~Speaker() = default;
    virtual void Tone(int frequency_hz, std::chrono::milliseconds length) = 0;
};

}  // namespace pc
