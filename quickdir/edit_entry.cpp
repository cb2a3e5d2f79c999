/*
 * Takes one entry through load, form and write, which share one buffer and one set of codes, and
 * stops at the first fatal error.
 */
#include "quickdir/edit_entry.h"

#include "quickdir/entry_form.h"
#include "quickdir/p_load.h"
#include "quickdir/p_write.h"

namespace quickdir {

std::optional<Fatal> EditEntry(kit::Kit& kit, const std::string& path, std::size_t n) {
    FormBuffer buffer;
    SelectedCodes codes;
    if (std::optional<Fatal> fatal = PLoadEntry(path, n, buffer, codes)) {
        return fatal;
    }
    EntryForm form(kit, buffer, codes);
    if (form.Run() == FormOutcome::Abandon) {
        // Abandoning is no error: the file stays as it was and the caller carries on as after a
        // save.
        return std::nullopt;
    }
    return PWriteEntry(kit, path, n, buffer, codes);
}

}  // namespace quickdir
