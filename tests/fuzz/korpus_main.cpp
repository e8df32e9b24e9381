// Runs a fuzz target over its corpus without a fuzzing engine: every file
// of each folder (or each file) named on the command line is one input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const fs::path pfad(argv[i]);
        if (fs::is_directory(pfad)) {
            // Subfolders are not entered; only regular files directly in the folder count.
            for (const fs::directory_entry& e : fs::directory_iterator(pfad))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else if (fs::is_regular_file(pfad)) {
            dateien.push_back(pfad);
        } else {
            std::fprintf(stderr, "Nicht gefunden: %s\n", argv[i]);
            // One wrong path ends the run with 2 before any input is executed.
            return 2;
        }
    }
    // directory_iterator gives no fixed order; sorting makes runs repeatable.
    std::sort(dateien.begin(), dateien.end());
    // An empty corpus counts as a failure, otherwise a run that tested nothing would look like a
    // success.
    if (dateien.empty()) {
        std::fprintf(stderr, "Keine Eingaben\n");
        return 2;
    }
    for (const fs::path& pfad : dateien) {
        std::ifstream ein(pfad, std::ios::binary);
        const std::vector<char> inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        // Printed before the call, so after a crash the last such line on stderr names the input
        // that caused it.
        std::fprintf(stderr, "%s (%zu Bytes)\n", pfad.filename().c_str(), inhalt.size());
        // The target's return value is ignored; a finding shows only as a trap or abort that ends
        // the process.
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size());
    }
    std::printf("%zu Eingaben gelesen\n", dateien.size());
    return 0;
}
