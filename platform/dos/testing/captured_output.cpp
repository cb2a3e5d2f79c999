#include "platform/dos/testing/captured_output.h"

#include <cstdlib>

namespace dos::testing {

CapturedOutput::CapturedOutput() : stream_(open_memstream(&buffer_, &size_)) {}

CapturedOutput::~CapturedOutput() {
    // Closing comes first, since the stream may still write to the buffer until then.
    std::fclose(stream_);
    std::free(buffer_);
}

std::string CapturedOutput::Text() {
    // buffer_ and size_ are only up to date after a flush.
    std::fflush(stream_);
    return std::string(buffer_, size_);
}

}  // namespace dos::testing
