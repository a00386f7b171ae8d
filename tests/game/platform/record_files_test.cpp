/*
 * Exercises the numbered record files against real files in the scratch folder. A file is opened
 * under a number, its buffer is divided into fields, and whole records are then read or written,
 * 128 bytes long unless stated otherwise. Errors are compared as numbers, both for misuse and for
 * what the system reports. Tests that give up rights or limit the process run in a child, as
 * neither can be undone.
 */
#include "game/platform/record_files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

namespace fs = std::filesystem;

class RecordFilesTest : public MachineTest {
public:
    // Divides the buffer of file 1, so that file must be open first.
    std::vector<Field> Define(const std::vector<std::size_t>& widths) {
        return files.DefineRecordFields(1, widths);
    }

    RecordFiles& files = platform.files;
};

using RecordFilesDeathTest = RecordFilesTest;

TEST_F(RecordFilesTest, FieldsArePaddedOrCutAndTheFileGrows) {
    files.OpenRecordFile("A", 1);
    EXPECT_EQ(fs::file_size("A"), 0U);
    const auto fields = Define({4, 3});
    files.SetFieldText(fields[1], "longer");
    files.SetFieldText(fields[0], "ab");
    files.WriteRecord(1, 2);
    // Record 2 begins at byte 128, so the unwritten record 1 reads as zeros. "ab" is padded with
    // blanks to 4, "longer" is cut to 3, and the other 121 bytes of the buffer are still zero.
    EXPECT_EQ(ReadFile("A"), Zeros(128) + "ab  lon" + Zeros(121));
}

TEST_F(RecordFilesTest, WhatLiesBeyondTheEndReadsAsZeroBytes) {
    WriteFile("A", "abcdef");
    files.OpenRecordFile("A", 1, 4);
    const Field whole = Define({4}).front();
    int record = 0;
    // With records of 4 bytes, the 6 in the file fill one record and half of the next. Reading
    // further succeeds and does not make the file longer.
    for (const std::string& expected : {std::string("abcd"), "ef" + Zeros(2), Zeros(4)}) {
        files.ReadRecord(1, ++record);
        EXPECT_EQ(files.FieldText(whole), expected);
    }
    EXPECT_EQ(ReadFile("A"), "abcdef");
}

TEST_F(RecordFilesTest, MisuseHasItsNumbers) {
    EXPECT_EQ(ErrorOf([&] { files.OpenRecordFile("A", 0); }), 52);
    files.OpenRecordFile("A", 1);
    files.OpenRecordFile("B", 2);
    // 100 + 29 is one byte more than the record has.
    EXPECT_EQ(ErrorOf([&] { Define({100, 29}); }), 50);
    EXPECT_EQ(ErrorOf([&] { files.ReadRecord(1, 0); }), 63);
    // Closing number 7, which was not opened, is no error, and file 2 stays open.
    files.CloseFiles({1, 7});
    EXPECT_EQ(ErrorOf([&] { files.WriteRecord(1, 1); }), 52);
    EXPECT_EQ(ErrorOf([&] { files.WriteRecord(2, 1); }), 0);
    files.CloseFiles();
    EXPECT_EQ(ErrorOf([&] { files.ReadRecord(2, 1); }), 52);
}

TEST_F(RecordFilesTest, TheSystemsErrorsHaveTheirNumbers) {
    fs::create_directory("FOLDER");
    EXPECT_EQ(ErrorOf([&] { files.OpenRecordFile("FOLDER", 1); }), 75);
    EXPECT_EQ(ErrorOf([&] { files.OpenRecordFile("NOWHERE/A", 1); }), 76);
    // 300 characters are more than the 255 that Linux file systems usually allow in a name.
    EXPECT_EQ(ErrorOf([&] { files.OpenRecordFile(std::string(300, 'A'), 1); }), 64);
    // Every write to this device fails with a full disk, but opening it works.
    fs::create_symlink("/dev/full", "FULL");
    files.OpenRecordFile("FULL", 1);
    EXPECT_EQ(ErrorOf([&] { files.WriteRecord(1, 1); }), 61);

    const std::vector<std::pair<int, int>> others = {{EROFS, 70},  {EPERM, 75},     {EDQUOT, 61},
                                                     {EMFILE, 67}, {ENOMEDIUM, 71}, {EIO, 57}};
    for (const auto& [systemError, number] : others) {
        EXPECT_EQ(static_cast<int>(FileError("A", systemError).Number()), number) << systemError;
    }
}

TEST_F(RecordFilesDeathTest, AReadOnlyFileOpensAndRefusesTheFirstWrite) {
    WriteFile("A", "abcd");
    fs::permissions("A", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The process may be a different user by the time it opens the file, so the folder must be
    // open to everyone.
    fs::permissions(".", fs::perms::all);
    const auto writeUnprivileged = [&] {
        constexpr uid_t NOBODY = 65534;
        // Root may write in spite of the permissions, so the child gives up its rights first. If
        // it cannot, it exits with 1, which fails the test.
        if (geteuid() == 0 && setuid(NOBODY) != 0) {
            _exit(1);
        }
        files.OpenRecordFile("A", 1);
        files.ReadRecord(1, 1);
        // The error number travels to the test as the exit code.
        _exit(ErrorOf([&] { files.WriteRecord(1, 1); }));
    };
    EXPECT_EXIT(writeUnprivileged(), testing::ExitedWithCode(75), "");
}

TEST_F(RecordFilesDeathTest, AShortWriteIsAFullDisk) {
    const auto writeHalf = [&] {
        // Without this, writing at the limit could kill the process by a signal instead of
        // returning an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit of 64 bytes lets through only half of the 128-byte record.
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        files.OpenRecordFile("A", 1);
        _exit(ErrorOf([&] { files.WriteRecord(1, 1); }));
    };
    EXPECT_EXIT(writeHalf(), testing::ExitedWithCode(61), "");
}

TEST_F(RecordFilesTest, DeletingTakesEveryMatchAndNoFolder) {
    for (const char* name : {"A.DAT", "B.DAT", "C.SAV"}) {
        WriteFile(name, "");
    }
    DeleteFile("*.DAT");
    // The first pattern already took both .DAT files, so this one finds nothing; C.SAV is still
    // there for the next line.
    EXPECT_EQ(ErrorOf([] { DeleteFile("?.DAT"); }), 53);
    EXPECT_EQ(ErrorOf([] { DeleteFile("C.SAV"); }), 0);
    EXPECT_EQ(ErrorOf([] { DeleteFile("C.SAV"); }), 53);
    fs::create_directory("FOLDER");
    EXPECT_EQ(ErrorOf([] { DeleteFile("FOLDER"); }), 75);
}

}  // namespace
}  // namespace trumlix
