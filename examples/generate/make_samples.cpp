// make_samples calllog LINES SYSTEMS MONTHS FILE
// make_samples fields LINES FILE
// Writes a sample file made by examples/generate/sample_data.h.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "examples/generate/sample_data.h"

namespace {

int Usage() {
    std::fputs(
        "usage: make_samples calllog LINES SYSTEMS MONTHS FILE\n"
        "       make_samples fields LINES FILE\n",
        stderr);
    return 2;
}

// Binary mode keeps the CR LF in the bytes as they are. The close is part of the test, since
// buffered bytes may fail to reach the disk only then.
int Save(const std::string& bytes, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
        std::perror(path);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "";
    // argc counts the program's own name, so the kind, three numbers and the file make 6.
    if (kind == "calllog" && argc == 6) {
        // No argument sets the seed: it keeps the default from CallLogShape.
        samples::CallLogShape shape;
        shape.lines = std::atoi(argv[2]);
        shape.systems = std::atoi(argv[3]);
        shape.months = std::atoi(argv[4]);
        return Save(samples::CallLog(shape), argv[5]);
    }
    if (kind == "fields" && argc == 4) {
        return Save(samples::FixedFields(std::atoi(argv[2])), argv[3]);
    }
    return Usage();
}
