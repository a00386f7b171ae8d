/*
 * Gives a test a current directory of its own, which lasts as long as its `ScratchFolder`, and
 * short ways to fill and read it.
 */
#include "tests/support/folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trumlix {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "trumlix test XXXXXX";
    // `mkdtemp` writes the real name over the six X, in the string itself.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot create " + name);
    }
    path_ = name;
    fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The folder has to be left before it is removed, and errors are ignored because a destructor
    // must not throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void CopyHere(const fs::path& folder) {
    fs::copy(folder, ".");
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // The flush brings a failed write to light here instead of in the stream's destructor.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void WriteScript(const fs::path& path, const std::string& commands) {
    WriteFile(path, "#!/bin/sh\n" + commands + '\n');
    fs::permissions(path, fs::perms::owner_all);
}

std::string Zeros(std::size_t count) {
    return std::string(count, '\0');
}

}  // namespace trumlix
