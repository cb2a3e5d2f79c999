#include "ziptools/zipdate.h"

#include "platform/dos/attributes.h"
#include "platform/dos/folders.h"
#include "platform/dos/names.h"
#include "platform/dos/search.h"
#include "ziptools/newest_key.h"
#include "ziptools/stamp.h"

namespace ziptools {
namespace {

// Everything up to and including the last separator or drive colon, as written.
std::string FolderPart(const std::string& specification) {
    const dos::DosName parts = dos::SplitName(specification);
    return (parts.drive.empty() ? std::string() : parts.drive + ":") + parts.folder;
}

// Stamps and reports every archive that the specification matches. The found names are given in
// capitals, as a DOS directory search gives them; the folder part keeps its case so that it
// resolves to the folder the user meant.
IoFault TreatSpecification(const std::string& specification, std::ostream& out,
                           const dos::Environment& environment) {
    if (dos::UpperCase(dos::SplitName(specification).extension) != "ZIP") {
        return {};
    }
    const std::string folder = FolderPart(specification);
    const dos::SearchResult found = dos::FindFiles(specification, dos::kNormal, environment);
    for (const dos::FoundFile& file : found.files) {
        const std::string path = folder + dos::UpperCase(file.name);
        const StampResult stamp = StampNewest(path, environment);
        if (stamp.fault) {
            return stamp.fault;
        }
        out << '\n' << dos::UpperCase(path) << "   " << KeyDate(stamp.key) << '\n';
    }
    return {};
}

}  // namespace

std::string CurrentFolderSpecification() {
    std::string folder = dos::CurrentFolder();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder + "*.ZIP";
}

int RunZipdate(const std::vector<std::string>& specifications, std::ostream& out, std::ostream& err,
               const dos::Environment& environment) {
    const std::vector<std::string> treated =
        specifications.empty() ? std::vector<std::string>{CurrentFolderSpecification()}
                               : specifications;
    for (const std::string& specification : treated) {
        if (const IoFault fault = TreatSpecification(specification, out, environment)) {
            out.flush();
            return ReportFault(fault, err);
        }
    }
    return 0;
}

}  // namespace ziptools
