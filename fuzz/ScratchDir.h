#pragma once
// A directory of the process's own under the temporary directory, for targets that read what
// they were given from a file: made on first use, with every file left in it removed when the
// process exits, so a run of many processes leaves no folder behind. A crash keeps it (the
// finding is then worth more than the clean-up).

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzing {

inline const std::filesystem::path& scratchDir() {
    struct Dir {
        std::filesystem::path path;
        Dir() {
            std::string pattern = (std::filesystem::temp_directory_path() / "fuzz.XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) std::abort();  // no scratch room: nothing to fuzz
            path = pattern;
        }
        ~Dir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Dir dir;
    return dir.path;
}

}  // namespace fuzzing
