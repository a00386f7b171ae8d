#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/file.h"

namespace trumlix {

constexpr std::size_t DEFAULT_RECORD_LENGTH = 128;

/// A window on consecutive bytes of an open file's record buffer.
struct Field {
    int fileNumber = 0;
    std::size_t offset = 0;
    std::size_t width = 0;
};

/// A program's open record files, each under a number and with one record buffer.
/// A number that is not open is error 52, and a record number below 1 is error 63.
class RecordFiles {
public:
    /// Opens or creates the file under a free number from 1 to 255, with a buffer of zero bytes.
    void OpenRecordFile(const std::string& name, int fileNumber,
                        std::size_t recordLength = DEFAULT_RECORD_LENGTH);

    /// Lays fields of these widths over the buffer from byte 0 on; error 50 when they do not fit.
    std::vector<Field> DefineRecordFields(int fileNumber, std::span<const std::size_t> widths);

    std::string FieldText(const Field& field);

    /// Pads the text with blanks, or cuts it, to the field's width.
    void SetFieldText(const Field& field, std::string_view text);

    /// What lies beyond the end of the file reads as zero bytes.
    void ReadRecord(int fileNumber, std::int32_t record);

    void WriteRecord(int fileNumber, std::int32_t record);

    /// Closes those of the files that are open; without numbers, all.
    void CloseFiles(std::initializer_list<int> fileNumbers = {});

private:
    struct OpenFile {
        File file;
        std::string buffer;

        long OffsetOf(std::int32_t record) const;
    };

    OpenFile& Find(int fileNumber);

    std::map<int, OpenFile> open_;
};

/// A record file that is opened, used and closed within one step, as file number 1 with records of
/// the default length. Fields are counted from 0.
class ScopedRecordFile {
public:
    ScopedRecordFile(RecordFiles& files, const std::string& name,
                     std::span<const std::size_t> fieldWidths = {});
    ScopedRecordFile(const ScopedRecordFile&) = delete;
    ScopedRecordFile& operator=(const ScopedRecordFile&) = delete;
    ~ScopedRecordFile() { files_.CloseFiles({FILE_NUMBER}); }

    void Read(std::int32_t record) { files_.ReadRecord(FILE_NUMBER, record); }
    void Write(std::int32_t record) { files_.WriteRecord(FILE_NUMBER, record); }
    std::string Get(std::size_t field) { return files_.FieldText(fields_[field]); }
    void Set(std::size_t field, std::string_view text) {
        files_.SetFieldText(fields_[field], text);
    }

private:
    static constexpr int FILE_NUMBER = 1;

    RecordFiles& files_;
    std::vector<Field> fields_;
};

}  // namespace trumlix
