#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trumlix {

/// A new, empty folder that is the current directory for as long as it lives.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path path_;
};

/// Copies the files of a folder into the current directory.
void CopyHere(const std::filesystem::path& folder);

/// Empty for a file that is missing.
std::string ReadFile(const std::filesystem::path& path);

void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes a shell script that may be run.
void WriteScript(const std::filesystem::path& path, const std::string& commands);

std::string Zeros(std::size_t count);

}  // namespace trumlix
