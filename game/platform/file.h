#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace trumlix {

/// An open file whose every failure is a `RunTimeError` that names it.
class File {
public:
    static File OpenForReading(const std::string& name);

    /// Creates a missing file. One that may only be read is opened, and refuses the first write.
    static File OpenForUpdate(const std::string& name);

    /// Reads as many bytes as the file has from that offset on, and returns their number.
    std::size_t ReadAt(long offset, std::span<char> bytes);

    void WriteAt(long offset, std::span<const char> bytes);

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    File(std::string name, std::FILE* stream, int writeRefusal);
    void Seek(long offset);

    std::string name_;
    std::unique_ptr<std::FILE, Closer> stream_;
    int writeRefusal_;  ///< The `errno` value with which writing was denied, or 0.
};

/// Deletes the files of the current directory that match the name, in which "*" and "?" stand for
/// any characters and for one. Error 53 when there is none, 75 when one may not be deleted.
void DeleteFile(const std::string& name);

}  // namespace trumlix
