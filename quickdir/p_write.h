#pragma once
// The module p-write: rebuilding an entry from the form and writing it back in place.

#include <cstddef>
#include <optional>
#include <string>

#include "dirfile/entry.h"
#include "platform/kit/kit.h"
#include "quickdir/fatal.h"
#include "quickdir/form_buffer.h"
#include "quickdir/messages.h"

namespace quickdir {

constexpr char kPWrite[] = "p-write";
constexpr Fatal kWriteOpenFailed{kOpenError, kPWrite, 32};

// Every field rebuilt from the form in a cleared entry: the list fields from their codes,
// data and stop bits from their digit (anything else gives 0), the file names cut or padded
// with spaces to 8 characters, the date with "/" in places 3 and 6, the total calls as the
// decimal value of its text.
dirfile::DirectoryEntry BuildEntry(const FormBuffer& buffer, const SelectedCodes& codes);

// Writes entry n (from 0) in place: the file is opened for update, and only the entry's 114
// bytes are written. Shows "Writing Entry" while it writes and for up to 10 ticks after. A
// file that cannot be opened is fatal; a write that fails is told in a notice.
std::optional<Fatal> PWriteEntry(kit::Kit& kit, const std::string& path, std::size_t n,
                                 const FormBuffer& buffer, const SelectedCodes& codes);

}  // namespace quickdir
