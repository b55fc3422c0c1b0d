// Saves onto a small file system whose space or inodes are used up: a configuration file
// (Fg_saveConfig) and a lookup-table file (FG_LUT_SAVE_FILE) are refused with -5001, the
// old file byte for byte under each of its names and nothing left beside it; a text that
// fits after all is written. The file system is a tmpfs the test mounts itself, as root.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "ValueTypes.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace err = korv::err;
namespace fs = std::filesystem;
namespace test = korv::test;
using test::host;
using test::readFile;
using test::writeFile;

// Heron: a configuration text longer than a page of the file system, a lookup table of
// many pages.
constexpr const char* Applet = "heron";
constexpr uint32_t Board = 44;
const std::string OldText = "an older file\r\n";

#if !defined(_WIN32)

// A tmpfs of `bytes` and `inodes`, mounted on a folder of its own while the object lives.
class SmallFileSystem {
public:
    SmallFileSystem(fs::path root, size_t bytes, size_t inodes) : root_(std::move(root)) {
        fs::create_directories(root_);
        const std::string options = "size=" + std::to_string(bytes) + ",nr_inodes=" + std::to_string(inodes);
        if (::mount("tmpfs", root_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            refusal_ = std::strerror(errno);
        }
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(root_.c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::remove(root_, ignored);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }
    const std::string& refusal() const { return refusal_; }
    const fs::path& root() const { return root_; }
    // Empty files until no inode is left.
    void useUpInodes() {
        for (int n = 0;; ++n) {
            const int fd = ::open((root_ / ("inode" + std::to_string(n))).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) break;
            ::close(fd);
        }
    }
    // One file that grows until the space is gone.
    void useUpSpace() {
        const int fd = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::string chunk(65536, 'f');
        size_t size = 0;
        for (size_t step = chunk.size(); step > 0; step /= 2) {
            ssize_t written = 0;
            while ((written = ::write(fd, chunk.data(), step)) > 0) size += static_cast<size_t>(written);
        }
        ::close(fd);
        fillerSize_ = size;
    }
    // Gives back some of the space the filler took.
    void giveBack(size_t bytes) {
        ASSERT_GT(fillerSize_, bytes);
        ASSERT_EQ(::truncate(filler().c_str(), static_cast<off_t>(fillerSize_ - bytes)), 0);
    }
    std::vector<std::string> partFiles() const { return test::partFiles(root_.string()); }

private:
    fs::path filler() const { return root_ / "filler"; }
    fs::path root_;
    bool mounted_ = false;
    std::string refusal_;
    size_t fillerSize_ = 0;
};

ino_t inodeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

#endif

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(_WIN32)
        GTEST_SKIP() << "a Windows program cannot mount a file system; the save's failures have unit tests";
#else
        if (::geteuid() != 0) GTEST_SKIP() << "only root mounts the small file system";
        host().simhost_clearSwitches();
        fg = host().Fg_Init(Applet, Board);
        ASSERT_NE(fg, nullptr);
        const std::string reference = test::tempPath("full-disk-reference") + ".lut";
        ASSERT_EQ(setText("FG_LUT_SAVE_FILE", reference), 0);
        lutText = readFile(reference);
        fs::remove(reference);
        ASSERT_GT(lutText.size(), 65536u);
#endif
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
    }
    int32_t setText(const char* name, const std::string& text) {
        const int32_t id = host().Fg_getParameterIdByName(fg, name);
        return host().Fg_setParameterWithType(fg, id, text.c_str(), 0, korv::TypeText);
    }
    // What a configuration save writes now, to a plain folder.
    std::string configText() {
        const std::string path = test::tempPath("full-disk-reference") + ".mcf";
        EXPECT_EQ(host().Fg_saveConfig(fg, path.c_str()), 0);
        std::string text = readFile(path);
        fs::remove(path);
        return text;
    }

    Fg_Struct* fg = nullptr;
    std::string lutText;
};

TEST_F(FullDisk, ASaveThatDoesNotFitKeepsTheOldFile) {
#if !defined(_WIN32)
    enum class Kind { Config, Lut };
    struct Case {
        const char* what;
        Kind kind;
        bool secondName;   // a hard link: the save goes in place
        bool noInodes;     // no file can be made beside the target
        bool noSpace;      // no byte more fits
        bool giveBack;     // then room for the new text is given back
        size_t oldSize;    // of the old text, 0 for OldText
        int32_t result;
    };
    const Case cases[] = {
        {"no inode for a file beside it", Kind::Config, false, true, false, false, 0, err::FileAccess},
        {"no space for a file beside it", Kind::Config, false, false, true, false, 0, err::FileAccess},
        {"neither inodes nor space", Kind::Config, false, true, true, false, 0, err::FileAccess},
        {"second name, the text needs more than the file has", Kind::Config, true, true, true, false, 0,
         err::FileAccess},
        {"second name, the text fits the blocks the file has", Kind::Config, true, true, true, false, 9000, 0},
        {"space given back: the text fits after all", Kind::Config, false, false, true, true, 0, 0},
        {"second name, space given back", Kind::Config, true, true, true, true, 0, 0},
        {"lookup table, no inode for a file beside it", Kind::Lut, false, true, false, false, 0, err::FileAccess},
        {"lookup table, no space for a file beside it", Kind::Lut, false, false, true, false, 0, err::FileAccess},
        {"lookup table, second name, the text needs more than the file has", Kind::Lut, true, false, true, false, 0,
         err::FileAccess},
        {"lookup table, space given back: the text fits after all", Kind::Lut, false, false, true, true, 0, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallFileSystem disk(test::tempPath("full-disk-" + std::to_string(index++)), 4u << 20, 64);
        if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.refusal();
        const bool config = c.kind == Kind::Config;
        const fs::path path = disk.root() / (config ? "cam.mcf" : "cam.lut");
        const fs::path other = disk.root() / (config ? "other name.mcf" : "other name.lut");
        const std::string old = c.oldSize == 0 ? OldText : std::string(c.oldSize, 'o');
        writeFile(path.string(), old);
        if (c.secondName) fs::create_hard_link(path, other);
        const std::string expected = config ? configText() : lutText;
        ASSERT_GT(expected.size(), 4096u);  // more than the page the old text takes
        // The space first: the file that takes it needs an inode.
        if (c.noSpace) disk.useUpSpace();
        if (c.noInodes) disk.useUpInodes();
        if (c.giveBack) disk.giveBack(expected.size() + 8192);
        const ino_t inode = inodeOf(path);

        const int32_t result =
            config ? host().Fg_saveConfig(fg, path.c_str()) : setText("FG_LUT_SAVE_FILE", path.string());
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(readFile(path.string()), result == 0 ? expected : old);
        if (c.secondName) {
            EXPECT_EQ(readFile(other.string()), readFile(path.string()));
            EXPECT_EQ(inodeOf(path), inode);
        }
        if (c.result != 0) {
            EXPECT_EQ(inodeOf(path), inode);
        }
        EXPECT_EQ(disk.partFiles(), std::vector<std::string>{});
    }
#endif
}

}  // namespace
