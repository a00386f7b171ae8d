// Compiles the text sources in art/ during the build; docs/contributing.md describes their form.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "art/compiler/font_compiler.h"
#include "art/compiler/picture_compiler.h"

namespace trumlix::art {
namespace {

// Joins the blocks in the order of the arguments, so a picture can use a shape from another
// source. Each line keeps its own file name for messages.
std::vector<Block> ReadSources(std::span<const std::string> fileNames) {
    std::vector<Block> blocks;
    for (const std::string& fileName : fileNames) {
        std::ifstream file(fileName);
        if (!file) {
            throw std::runtime_error(fileName + ": cannot be read");
        }
        const std::vector<Block> more = ReadBlocks(file, fileName);
        blocks.insert(blocks.end(), more.begin(), more.end());
    }
    return blocks;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The flush forces the bytes out before the stream is tested; otherwise a failed write could
    // surface only in the destructor, which reports nothing. Binary mode keeps picture bytes from
    // being changed as line ends.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

void Run(std::span<const std::string> arguments) {
    if (arguments.size() > 2 && arguments[0] == "pictures") {
        const std::filesystem::path folder = arguments[1];
        std::filesystem::create_directories(folder);
        // The whole map is built before the loop starts, so a fault in any source leaves no
        // picture written, though the folder exists by then.
        for (const auto& [name, bytes] : CompilePictures(ReadSources(arguments.subspan(2)))) {
            WriteFile(folder / name, bytes);
        }
    } else if (arguments.size() == 4 && arguments[0] == "fonts") {
        // The fonts compile before `WriteFile` opens the output, so a faulty source leaves an
        // earlier output as it was.
        WriteFile(arguments[1], CompileFonts(ReadSources(arguments.subspan(2, 1)),
                                             ReadSources(arguments.subspan(3, 1))));
    } else {
        throw std::runtime_error(
            "usage: compile_art pictures FOLDER SOURCE...\n"
            "       compile_art fonts OUTPUT SMALL_SOURCE TALL_SOURCE");
    }
}

}  // namespace
}  // namespace trumlix::art

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until `Run` returns, which keeps the span valid throughout.
        trumlix::art::Run(std::vector<std::string>(argv + 1, argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
