/*
 * Keeps the open files in a map by number, each with a buffer of one record's length. ReadRecord
 * fills the buffer, fields read or change parts of it, and only WriteRecord brings the changes to
 * the file. Find stands before each use of a buffer and refuses numbers that are not open.
 * ScopedRecordFile wraps the same steps for file number 1.
 */
#include "game/platform/record_files.h"

#include <algorithm>

#include "game/platform/error.h"

namespace trumlix {

void RecordFiles::OpenRecordFile(const std::string& name, int fileNumber,
                                 std::size_t recordLength) {
    // Both checks come before the file is opened, so a refused call creates no file.
    if (fileNumber < 1 || fileNumber > 255 || open_.contains(fileNumber)) {
        throw RunTimeError(ErrorNumber::BadFileNumber);
    }
    RequireArgument(recordLength > 0);
    open_.emplace(fileNumber, OpenFile{File::OpenForUpdate(name), std::string(recordLength, '\0')});
}

std::vector<Field> RecordFiles::DefineRecordFields(int fileNumber,
                                                   std::span<const std::size_t> widths) {
    std::vector<Field> fields;
    std::size_t offset = 0;
    for (const std::size_t width : widths) {
        fields.push_back({fileNumber, offset, width});
        offset += width;
    }
    // Widths 100 and 28 just fill a buffer of 128 bytes, and 100 and 29 do not fit. Fields are not
    // kept here, so several layouts can share one buffer.
    if (offset > Find(fileNumber).buffer.size()) {
        throw RunTimeError(ErrorNumber::FieldOverflow);
    }
    return fields;
}

std::string RecordFiles::FieldText(const Field& field) {
    return Find(field.fileNumber).buffer.substr(field.offset, field.width);
}

void RecordFiles::SetFieldText(const Field& field, std::string_view text) {
    std::string fitted(text);
    // The exact width keeps the buffer's length unchanged, from which OffsetOf computes where
    // records lie.
    fitted.resize(field.width, ' ');
    Find(field.fileNumber).buffer.replace(field.offset, field.width, fitted);
}

void RecordFiles::ReadRecord(int fileNumber, std::int32_t record) {
    OpenFile& open = Find(fileNumber);
    const std::size_t count = open.file.ReadAt(open.OffsetOf(record), open.buffer);
    // Clears what the previous record left behind. In a file of 200 bytes with records of 128,
    // record 2 reads 72 bytes and zeroes 56.
    std::ranges::fill(std::span(open.buffer).subspan(count), '\0');
}

void RecordFiles::WriteRecord(int fileNumber, std::int32_t record) {
    OpenFile& open = Find(fileNumber);
    open.file.WriteAt(open.OffsetOf(record), open.buffer);
}

void RecordFiles::CloseFiles(std::initializer_list<int> fileNumbers) {
    if (std::empty(fileNumbers)) {
        open_.clear();
    }
    for (const int fileNumber : fileNumbers) {
        open_.erase(fileNumber);
    }
}

long RecordFiles::OpenFile::OffsetOf(std::int32_t record) const {
    if (record < 1) {
        throw RunTimeError(ErrorNumber::BadRecordNumber);
    }
    // Records count from 1, so record 3 of 128 bytes starts at byte 256.
    return (record - 1) * static_cast<long>(buffer.size());
}

RecordFiles::OpenFile& RecordFiles::Find(int fileNumber) {
    const auto found = open_.find(fileNumber);
    if (found == open_.end()) {
        throw RunTimeError(ErrorNumber::BadFileNumber);
    }
    return found->second;
}

ScopedRecordFile::ScopedRecordFile(RecordFiles& files, const std::string& name,
                                   std::span<const std::size_t> fieldWidths)
    : files_(files) {
    // Frees the number first, since opening one in use is an error. Whatever the program had open
    // as file 1 is closed by this.
    files.CloseFiles({FILE_NUMBER});
    files.OpenRecordFile(name, FILE_NUMBER);
    fields_ = files.DefineRecordFields(FILE_NUMBER, fieldWidths);
}

}  // namespace trumlix
