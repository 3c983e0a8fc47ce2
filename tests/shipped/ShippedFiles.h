#pragma once
// Reading the shipped files (tables, prefabs, sources) for the checks of this folder.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace shippedtest {

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// One line a fault, for a comparison with "" that shows them all.
inline std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace shippedtest
