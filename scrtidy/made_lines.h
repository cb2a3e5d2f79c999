#pragma once
// A part's formatted lines with their line ends, and their echo, gathered in buffers of fixed
// size until they are written in order.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/cpu/page_buffer.h"
#include "scrtidy/formatter.h"
#include "scrtidy/line_echo.h"
#include "scrtidy/output_file.h"

namespace scrtidy {

class MadeLines {
  public:
    // Room for about `size` bytes of lines and as many of echo, and for one line at least; the
    // buffers lie in `region` where it is given and has room.
    MadeLines(LineEnd lineEnd, std::size_t size, cpu::PageRegion* region = nullptr)
        : lineEnd_(BytesOf(lineEnd)),
          textSize_(size + kLongestFormatted + 2),
          echoSize_(size + kLongestEcho),
          text_(cpu::MakePageBuffer<char>(textSize_ + kBlockSlack, region)),
          echo_(cpu::MakePageBuffer<char>(echoSize_ + kBlockSlack, region)) {}
    // The room in a region that lines made for that size take.
    static std::size_t RoomFor(std::size_t size) {
        return cpu::PageRegion::Rounded(size + kLongestFormatted + 2 + kBlockSlack) +
               cpu::PageRegion::Rounded(size + kLongestEcho + kBlockSlack);
    }

    void Clear() {
        textUsed_ = 0;
        echoUsed_ = 0;
    }
    // Room for a line of kLongestFormatted characters and kBlockSlack more, or null when the
    // line might not fit, or its echo.
    char* LineSpace() {
        if (textUsed_ + kLongestFormatted + 2 > textSize_ || echoUsed_ + kLongestEcho > echoSize_) {
            return nullptr;
        }
        return text_.get() + textUsed_;
    }
    // Takes in the `size` characters written at LineSpace(), the line end and the echo.
    void EndLine(std::size_t size) {
        echoUsed_ +=
            EchoInto(echo_.get() + echoUsed_, std::string_view(text_.get() + textUsed_, size));
        textUsed_ += size;
        std::memcpy(text_.get() + textUsed_, lineEnd_.bytes, 2);
        textUsed_ += lineEnd_.size;
    }

    std::string_view Text() const { return {text_.get(), textUsed_}; }
    std::string_view Echo() const { return {echo_.get(), echoUsed_}; }

  private:
    LineEndBytes lineEnd_;
    std::size_t textSize_;
    std::size_t echoSize_;
    cpu::PageBuffer<char> text_;
    cpu::PageBuffer<char> echo_;
    std::size_t textUsed_ = 0;
    std::size_t echoUsed_ = 0;
};

}  // namespace scrtidy
