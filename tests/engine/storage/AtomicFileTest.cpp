// Whole-file replacement: the new bytes land with their permissions, a failed step (injected through the
// file-fault seam) leaves the old file and no temporary behind, and reads tell a missing file apart.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileFaults.h"

namespace fs = std::filesystem;

namespace {

// Files are written through the atomic writer into a fresh temporary folder for each test, then
// checked for bytes, permission bits and the number of entries beside them. That entry count is
// what reveals a leftover temporary file. Failures come from injected faults or from a folder
// standing at the target path.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and the
        // real path is known only after the call.
        std::string pattern = (fs::path(::testing::TempDir()) / "atomic-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // Faults go first so that they cannot disturb the cleanup; the error code keeps a failed
        // cleanup from throwing.
        engine::clearFileFaults();
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }
    size_t entries(const fs::path& dir) const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    fs::path folder;
};

TEST_F(AtomicFileTest, ReplacesTheFileWithItsModeAndCreatesTheFolder) {
    const fs::path file = folder / "a" / "b" / "notes.txt";
    std::string error;
    ASSERT_TRUE(engine::writeFileAtomic(file, "first", error)) << error;
    // The explicit length of 7 keeps the zero byte and what follows; built from the bare literal,
    // the string would end after "sec".
    ASSERT_TRUE(engine::writeFileAtomic(file, std::string("sec\0ond", 7), error)) << error;
    EXPECT_EQ(engine::readWholeFile(file), std::string("sec\0ond", 7));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(entries(file.parent_path()), 1u) << "no temporary file is left";

    ASSERT_TRUE(engine::writeFileAtomic(folder / "shared.txt", "x", error, 0644)) << error;
    ASSERT_EQ(::stat((folder / "shared.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(AtomicFileTest, AFailedStepKeepsTheOldBytesAndLeavesNoTemporary) {
    struct Case {
        const char* what;
        engine::FileFault fault;
    } cases[] = {
        // Each fails once, so the read that checks the old bytes is left alone.
        {"no space for the bytes", {engine::FileOp::Write, "keep.txt", ENOSPC, 0, 1}},
        {"the folder refuses a new file", {engine::FileOp::Open, "keep.txt", EACCES, 0, 1}},
        {"the sync fails", {engine::FileOp::Sync, "keep.txt", EIO, 0, 1}},
        {"the rename fails", {engine::FileOp::Rename, "keep.txt", EPERM, 0, 1}},
    };
    const fs::path file = folder / "keep.txt";
    std::string error;
    ASSERT_TRUE(engine::writeFileAtomic(file, "old", error));
    // At 65,536 bytes, any part of the new content that reached the file would stand out against
    // "old".
    const std::string bytes(1 << 16, 'n');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault lives for one round, so faults do not add up and the write after the loop
        // meets none.
        engine::ScopedFileFault fault(c.fault);
        // Emptied so that the check below can only be met by this round's message.
        error.clear();
        EXPECT_FALSE(engine::writeFileAtomic(file, bytes, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(engine::readWholeFile(file), "old");
        EXPECT_EQ(entries(folder), 1u);
    }
    EXPECT_TRUE(engine::writeFileAtomic(file, "new", error)) << "without faults the write goes through";
    EXPECT_EQ(engine::readWholeFile(file), "new");
}

TEST_F(AtomicFileTest, AFolderInTheWayFailsWithoutTouchingIt) {
    fs::create_directories(folder / "taken" / "inside");
    std::string error;
    // A file cannot be renamed over a directory, so the write has to fail; the single entry
    // counted below is the folder itself.
    EXPECT_FALSE(engine::writeFileAtomic(folder / "taken", "bytes", error));
    EXPECT_TRUE(fs::is_directory(folder / "taken" / "inside"));
    EXPECT_EQ(entries(folder), 1u);
}

TEST_F(AtomicFileTest, AMissingFileReadsAsNoneWithItsReason) {
    // Cleared so that ENOENT must come from this read.
    errno = 0;
    EXPECT_EQ(engine::readWholeFile(folder / "absent"), std::nullopt);
    EXPECT_EQ(errno, ENOENT);
    std::ofstream(folder / "empty.txt").close();
    // An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
    EXPECT_EQ(engine::readWholeFile(folder / "empty.txt"), std::string());
}

}  // namespace
