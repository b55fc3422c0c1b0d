// Which file a configuration save writes, and how: the file that opening the name for
// writing would write, through its links, keeping its permissions, attributes and other
// names; refused where that open would be refused, and never a pipe or a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "TestPlatform.h"
#include "ValueTypes.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace err = korv::err;
namespace fs = std::filesystem;
namespace test = korv::test;
using test::host;
using test::readFile;
using test::writeFile;

namespace {

// The text parameter that a save writes as FG_LABEL.
constexpr int32_t IdLabel = 30003;
// Content of every file before a save: a refused save must leave it, and a successful one must
// replace it with expected.
const std::string OldText = "an older file\r\n";
// Long enough for any save; reached only when one waits for good.
constexpr auto Patience = std::chrono::seconds(20);

// Each test saves board 0 of the korvtest applet, labelled "saved" on port 0, and compares files
// against expected, the text a save of that board writes to a new plain file. dir is a fresh
// folder per test, removed with everything in it afterwards.
class SaveTarget : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        fg = host().Fg_Init("korvtest", 0);
        ASSERT_NE(fg, nullptr);
        ASSERT_EQ(host().Fg_setParameterWithType(fg, IdLabel, "saved", 0, korv::TypeText), 0);
        // Taken before any test file exists, so every later comparison uses one reference.
        expected = savedText(fg);
        ASSERT_NE(expected.find("FG_LABEL='saved';"), std::string::npos);
        dir = fs::path(test::tempPath("save-target"));
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        // Extra boards opened by the concurrency test.
        for (Fg_Struct* board : boards) host().Fg_FreeGrabber(board);
        removeAll(dir);
    }
    // Tests leave folders without write permission, which would stop remove_all, so owner
    // permissions are first added back to every real folder. Linked folders are skipped so that no
    // target outside is altered; all errors are ignored.
    static void removeAll(const fs::path& folder) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }
    // What a save of the board writes to a new plain file.
    static std::string savedText(Fg_Struct* board) {
        const std::string path = test::tempPath("reference") + ".mcf";
        EXPECT_EQ(host().Fg_saveConfig(board, path.c_str()), 0);
        std::string text = readFile(path);
        fs::remove(path);
        return text;
    }
    int32_t save(const fs::path& path) const {
        const int32_t result = host().Fg_saveConfig(fg, path.string().c_str());
        // Every save must also leave its result as the board's last error number.
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg), result) << path;
        return result;
    }
    // No file of a save is left beside its target.
    static std::vector<std::string> leftovers(const fs::path& folder) {
        std::vector<std::string> found;
        // Any name containing .part, at any depth, counts as a leftover; linked folders are not
        // entered.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().filename().string().find(".part") != std::string::npos)
                found.push_back(entry.path().string());
        return found;
    }
    Fg_Struct* fg = nullptr;
    std::vector<Fg_Struct*> boards;
    std::string expected;
    fs::path dir;
};

// The number of names of a file (the C runtime of Windows always tells 1).
uint64_t linkCount(const fs::path& path) {
#if defined(_WIN32)
    // Opens only to read attributes and shares every access, so a file held by another handle is
    // still counted; 0 when the file cannot be opened or queried.
    HANDLE file = CreateFileA(path.string().c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return known ? information.nNumberOfLinks : 0;
#else
    return fs::hard_link_count(path);
#endif
}

#if !defined(_WIN32)

// Used as both the user id and the group id that root-run cases switch to or give files to.
constexpr uid_t Nobody = 65534;

// What a save must keep of a file; inode tells whether the same file is still under the name.
struct FileState {
    ino_t inode;
    mode_t mode;
    uid_t owner;
    gid_t group;
    nlink_t links;
};

FileState stateOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    // lstat describes a link itself rather than its target; the mask keeps the permission, set-id
    // and sticky bits and drops the file type.
    return {status.st_ino, static_cast<mode_t>(status.st_mode & 07777), status.st_uid, status.st_gid, status.st_nlink};
}

// Waits for a child by the clock; kills it when it takes too long. Its exit status, or -1.
int waitForChild(pid_t child) {
    // Polls without blocking every 5 ms until Patience runs out.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        // A child ended by a signal counts as -1, like one that cannot be waited for.
        if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        // Past the deadline the child is killed, then reaped with a blocking wait so that it does
        // not stay a zombie.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The save as a user without privileges makes it: as root, from a forked child that
// drops to nobody first; otherwise here. Reports through the child's exit status.
int32_t saveUnprivileged(Fg_Struct* fg, const fs::path& path) {
    if (::geteuid() != 0) {
        const int32_t result = host().Fg_saveConfig(fg, path.c_str());
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg), result);
        return result;
    }
    // Exit statuses the child reports; Saved is 0.
    enum : int { Saved, Refused, OtherResult, Disagree, CannotDrop };
    const pid_t child = ::fork();
    if (child == 0) {
        // Supplementary groups go first and the group goes before the user, because after setuid
        // the process could no longer change them. The geteuid check confirms that the drop took.
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0 || ::geteuid() != Nobody)
            ::_exit(CannotDrop);
        // The child saves through its own fork-made copy of the board and leaves by _exit, which
        // skips atexit handlers and static destructors, so the test framework's teardown does not
        // run in it.
        const int32_t result = host().Fg_saveConfig(fg, path.c_str());
        if (host().Fg_getLastErrorNumber(fg) != result) ::_exit(Disagree);
        ::_exit(result == 0 ? Saved : result == err::FileAccess ? Refused : OtherResult);
    }
    EXPECT_GT(child, 0);
    // INT32_MIN matches no expected result, so a failed fork or an unexpected child status also
    // fails the caller's comparison.
    if (child < 0) return INT32_MIN;
    const int status = waitForChild(child);
    if (status == Saved) return 0;
    if (status == Refused) return err::FileAccess;
    ADD_FAILURE() << "the unprivileged save ended with status " << status;
    return INT32_MIN;
}

#endif

// A name given to a save through symbolic links must put the content into the file the links lead
// to and leave every link as it was. When the chain dangles into an existing folder, the save must
// create the file.
TEST_F(SaveTarget, WritesTheFileALinkNamesAndKeepsTheLink) {
#if defined(_WIN32)
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and Wine makes none";
#else
    struct Link {
        const char* name;
        const char* target;  // "@" stands for the case's folder
    };
    struct Case {
        const char* what;
        std::vector<Link> links;  // made in this order
        const char* saved;        // the name the save is given
        const char* file;         // the file that must hold the content
        bool fileExists;
        bool fromCurrentFolder;   // the name is relative to the current folder, the case's
    };
    // Absolute targets start with @ and are made under the case's folder. Relative ones resolve
    // from the folder holding the link, so a/link.mcf pointing to ../b/real.mcf reaches
    // b/real.mcf.
    const Case cases[] = {
        {"link to a file", {{"link.mcf", "@/real.mcf"}}, "link.mcf", "real.mcf", true, false},
        {"chain of links", {{"link.mcf", "middle.mcf"}, {"middle.mcf", "@/sub/real.mcf"}}, "link.mcf",
         "sub/real.mcf", true, false},
        {"relative link, from its own folder", {{"a/link.mcf", "../b/real.mcf"}}, "a/link.mcf", "b/real.mcf", true,
         true},
        {"relative link in a linked folder", {{"a/link.mcf", "../b/real.mcf"}, {"c", "a"}}, "c/link.mcf",
         "b/real.mcf", true, false},
        {"dangling link", {{"link.mcf", "new/real.mcf"}}, "link.mcf", "new/real.mcf", false, false},
        {"dangling chain", {{"link.mcf", "middle.mcf"}, {"middle.mcf", "@/new/real.mcf"}}, "link.mcf",
         "new/real.mcf", false, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, case0, case1 and so on, so the links of one case cannot
        // meet the files of another.
        const fs::path root = dir / ("case" + std::to_string(index++));
        // All four folders exist in every case, so a dangling chain ends in an existing folder new
        // with no real.mcf in it.
        for (const char* folder : {"a", "b", "sub", "new"}) fs::create_directories(root / folder);
        if (c.fileExists) writeFile((root / c.file).string(), OldText);
        auto targetText = [&](const Link& link) {
            std::string text = link.target;
            if (text[0] == '@') text = root.string() + text.substr(1);
            return text;
        };
        // Links are made in the listed order; a link may point at a name made later, as with
        // middle.mcf in the chains.
        for (const Link& link : c.links) fs::create_symlink(targetText(link), root / link.name);
        {
            // Only the relative case changes the current folder, so that its short name resolves
            // from the case's folder; the scope restores the folder before the checks below.
            const test::ScopedCwd cwd(c.fromCurrentFolder ? root.string() : fs::current_path().string());
            const fs::path saved = c.fromCurrentFolder ? fs::path(c.saved) : root / c.saved;
            EXPECT_EQ(save(saved), 0);
            // Loading back through the same name shows that the written file is a whole
            // configuration.
            EXPECT_EQ(host().Fg_loadConfig(fg, saved.c_str()), 0);
        }
        for (const Link& link : c.links) {
            // With an error code, a link replaced by a plain file yields an empty path and fails
            // the comparison instead of throwing.
            std::error_code noLink;
            EXPECT_EQ(fs::read_symlink(root / link.name, noLink).string(), targetText(link)) << link.name;
        }
        // The content must land in the final file itself, not in a link made in its place.
        EXPECT_FALSE(fs::is_symlink(root / c.file));
        EXPECT_EQ(readFile((root / c.file).string()), expected);
        EXPECT_EQ(leftovers(root), std::vector<std::string>{});
    }
#endif
}

// An existing file's mode, owner and group must survive a save. This includes a mode wider than
// the umask lets a new file have, and a group other than the process's.
TEST_F(SaveTarget, KeepsTheModeOwnerAndGroup) {
#if defined(_WIN32)
    GTEST_SKIP() << "modes, owners and groups are POSIX's";
#else
    const bool root = ::geteuid() == 0;
    // Another group of this process, where there is one to give the file.
    gid_t otherGroup = root ? Nobody : ::getegid();
    if (!root) {
        std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
        if (!groups.empty() && ::getgroups(static_cast<int>(groups.size()), groups.data()) > 0)
            for (gid_t group : groups)
                if (group != ::getegid()) otherGroup = group;
    }
    struct Case {
        const char* what;
        mode_t mode;
        bool otherOwnerAndGroup;
        bool onlyAsRoot;
    };
    const Case cases[] = {
        {"0640", 0640, false, false},
        {"0600", 0600, false, false},
        {"0666, wider than the umask lets a new file be", 0666, false, false},
        {"0604", 0604, false, false},
        {"0640, another group", 0640, true, false},
        {"0444: as root opening it for writing succeeds", 0444, true, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.onlyAsRoot && !root) continue;
        const fs::path path = dir / ("mode-" + std::to_string(index++) + ".mcf");
        writeFile(path.string(), OldText);
        if (c.otherOwnerAndGroup) {
            // An owner of -1 leaves the owner unchanged, so a user who is not root changes only
            // the group.
            ASSERT_EQ(::chown(path.c_str(), root ? Nobody : static_cast<uid_t>(-1), otherGroup), 0);
        }
        // The mode is set after the owner and group, and it is then what the save must keep.
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const FileState before = stateOf(path);
        ASSERT_EQ(save(path), 0);
        const FileState after = stateOf(path);
        EXPECT_EQ(after.mode, c.mode);
        EXPECT_EQ(after.owner, before.owner);
        EXPECT_EQ(after.group, before.group);
        EXPECT_EQ(readFile(path.string()), expected);
    }
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
#endif
}

// For a user without privileges, whether a save works follows whether that user could open the
// existing file for writing, not whether the folder lets a file be made. Either way the file keeps
// its inode, mode, owner and group.
TEST_F(SaveTarget, AsAnUnprivilegedUserOpeningForWritingDecides) {
#if defined(_WIN32)
    GTEST_SKIP() << "users and modes are POSIX's; the read-only attribute has a test of its own";
#else
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? Nobody : ::geteuid();
    const gid_t userGroup = root ? Nobody : ::getegid();
    struct Case {
        const char* what;
        bool folderWritable;  // the user may make files in the folder
        bool usersFile;       // the file is the user's (else root's)
        mode_t mode;
        int32_t result;
    };
    // The last two cases can succeed only by writing in place: the folder forbids a new file, or a
    // new file could not be given root as its owner.
    const Case cases[] = {
        {"read-only file in a writable folder", true, true, 0444, err::FileAccess},
        {"another's file the user may only read, in the user's folder", true, false, 0644, err::FileAccess},
        {"writable file in a folder where no file can be made", false, true, 0640, 0},
        {"another's writable file, whose owner the user cannot give", true, false, 0666, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.usersFile && !root) continue;  // only root makes a file another's
        // A folder the user reaches, whatever folder the test run has.
        const fs::path folder =
            fs::temp_directory_path() / test::uniqueName("save-target-" + std::to_string(index++));
        fs::create_directories(folder);
        const fs::path path = folder / "cam.mcf";
        writeFile(path.string(), OldText);
        // As root, the file and the folder go to Nobody or to root, per case; otherwise both
        // already belong to the running user.
        if (root) {
            ASSERT_EQ(::chown(path.c_str(), c.usersFile ? user : 0, c.usersFile ? userGroup : 0), 0);
            ASSERT_EQ(::chown(folder.c_str(), c.folderWritable ? user : 0, c.folderWritable ? userGroup : 0), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        // 0555 lets the user enter and read the folder but make no file in it.
        ASSERT_EQ(::chmod(folder.c_str(), c.folderWritable ? 0755 : 0555), 0);
        const FileState before = stateOf(path);

        // Under root the save runs in a child that has dropped to Nobody; an INT32_MIN from it
        // fails this comparison.
        EXPECT_EQ(saveUnprivileged(fg, path), c.result);
        const FileState after = stateOf(path);
        // Refused or written in place: the same file, its mode, owner and group as they were.
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.owner, before.owner);
        EXPECT_EQ(after.group, before.group);
        EXPECT_EQ(readFile(path.string()), c.result == 0 ? expected : OldText);
        std::vector<std::string> names;
        // Only cam.mcf may remain, with no leftover beside it, whether or not the save was
        // refused.
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"cam.mcf"});
        // Restores write permission before removing, since the folder may be 0555.
        removeAll(folder);
    }
#endif
}

// A save through one of two hard-linked names must write the shared file, so both names show the
// new text and the link count stays 2. Replacing the file would leave other name with the old text
// and a count of 1.
TEST_F(SaveTarget, AHardLinkedFileIsWrittenUnderBothNames) {
    const fs::path path = dir / "cam.mcf";
    const fs::path other = dir / "other name.mcf";
    writeFile(path.string(), OldText);
    fs::create_hard_link(path, other);
    ASSERT_EQ(save(path), 0);
    EXPECT_EQ(readFile(path.string()), expected);
    EXPECT_EQ(readFile(other.string()), expected);
    EXPECT_EQ(linkCount(path), 2u);
    EXPECT_EQ(host().Fg_loadConfig(fg, other.string().c_str()), 0);
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
}

TEST_F(SaveTarget, WritersInPlaceEachLeaveAWholeFile) {
    // Files of three lengths, so that two writers taking turns would leave a mixture.
    std::vector<std::string> texts;
    // Labels of 0, 60 and 200 characters on both ports give three texts of different lengths.
    const std::string labels[] = {"", std::string(60, 'm'), std::string(200, 'l')};
    for (uint32_t i = 0; i < 3; ++i) {
        // Board indices 61 to 63 keep clear of the fixture's board 0; TearDown frees them.
        boards.push_back(host().Fg_Init("korvtest", 61 + i));
        ASSERT_NE(boards.back(), nullptr);
        for (uint32_t port = 0; port < 2; ++port)
            ASSERT_EQ(host().Fg_setParameterWithType(boards.back(), IdLabel, labels[i].c_str(), port, korv::TypeText),
                      0);
        // Each board's reference text is taken before the threads start.
        texts.push_back(savedText(boards.back()));
    }
    // A second name makes every save write in place.
    const fs::path path = dir / "cam.mcf";
    writeFile(path.string(), OldText);
    // The second name is made once and kept for all 40 rounds.
    fs::create_hard_link(path, dir / "other name.mcf");
    for (int round = 0; round < 40; ++round) {
        // The gate lets all three threads start their saves together, which raises the chance of
        // overlap in each round.
        test::StartGate gate(boards.size());
        // -1 marks a thread that never stored its result.
        std::vector<int32_t> results(boards.size(), -1);
        std::vector<std::thread> threads;
        for (size_t t = 0; t < boards.size(); ++t)
            threads.emplace_back([&, t] {
                gate.arriveAndWait();
                results[t] = host().Fg_saveConfig(boards[t], path.string().c_str());
            });
        for (auto& thread : threads) thread.join();
        EXPECT_EQ(results, std::vector<int32_t>(boards.size(), 0));
        const std::string text = readFile(path.string());
        // A whole file from any one writer passes. A mixture, or a shorter text left with the tail
        // of a longer one, matches none.
        ASSERT_TRUE(text == texts[0] || text == texts[1] || text == texts[2]) << "round " << round << ":\n" << text;
    }
    // Still two names, so no writer replaced the file.
    EXPECT_EQ(linkCount(path), 2u);
}

// A save naming a FIFO must return FileAccess at once, with or without a reader, and leave the
// pipe a pipe; a link to a device is refused the same way.
TEST_F(SaveTarget, APipeOrADeviceIsRefusedWithoutWaiting) {
    test::ignoreBrokenPipes();
    struct Case {
        const char* what;
        bool reader;  // the pipe has a reader, so that opening it would not wait
    };
    // Without a reader, opening the pipe for writing would block; with one, the open would
    // succeed, so the refusal must come from the file's type.
    for (const Case& c : {Case{"pipe without a reader", false}, Case{"pipe with a reader", true}}) {
        SCOPED_TRACE(c.what);
        test::PipeFile pipe((dir / (std::string(c.reader ? "read" : "unread") + "-pipe.mcf")).string());
        ASSERT_TRUE(pipe.created());
        if (c.reader) {
            ASSERT_TRUE(pipe.openReader());
        }
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool rescued = false;
        // Should the save wait on the pipe, this releases it.
        std::thread rescue([&] {
            std::unique_lock lock(mutex);
            // The predicate form returns at once if finished was set before the wait began, and it
            // ignores spurious wakeups; a timeout means the save is still blocked.
            if (done.wait_for(lock, Patience, [&] { return finished; })) return;
            rescued = true;
            pipe.releaseWaiters();
        });
        EXPECT_EQ(save(pipe.path()), err::FileAccess);
        {
            std::lock_guard lock(mutex);
            // finished is set under the mutex so the rescue thread cannot miss it between its
            // check and its wait.
            finished = true;
        }
        done.notify_one();
        rescue.join();
        EXPECT_FALSE(rescued) << "the save waited on the pipe";
        if (c.reader) {
            // Nothing the save wrote may reach the reader.
            EXPECT_FALSE(pipe.hasData());
        }
        // Where pipes are not entries of the folder, there is no file whose type could be checked.
        if (test::pipesLiveInDirectories()) {
            EXPECT_TRUE(fs::is_fifo(pipe.path()));
        }
    }
#if !defined(_WIN32)
    // A device, named through a link: neither written nor replaced.
    const fs::path device = dir / "device.mcf";
    // The save is given the link, not the device. Afterwards it must still be a link, and
    // /dev/null still a character device.
    fs::create_symlink("/dev/null", device);
    EXPECT_EQ(save(device), err::FileAccess);
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
#endif
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
}

// A name whose sibling would exceed the system's limit must still be saved, first as a new file
// and then over an existing one, keeping the inode the second time.
TEST_F(SaveTarget, ANameTooLongForAFileBesideItIsWrittenInPlace) {
#if defined(_WIN32)
    // The whole path stays within MAX_PATH, a name beside it does not.
    const size_t length = MAX_PATH - 12 - (dir.string().size() + 1);
#else
    const size_t length = 250;  // the name stays within NAME_MAX, a name beside it does not
#endif
    // Keeps room beyond the .mcf ending. On Windows, a dir of 100 characters gives a length of 260
    // - 12 - 101 = 147, so the whole path is 248 characters.
    ASSERT_GT(length, 40u);
    // length includes the .mcf ending, so the name is exactly length characters.
    const fs::path path = dir / (std::string(length - 4, 'n') + ".mcf");
    // Made by the save, then written over.
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "existing file" : "new file");
#if !defined(_WIN32)
        // The inode of the file left by the previous round, for comparison after the save.
        const ino_t inode = exists ? stateOf(path).inode : 0;
#endif
        ASSERT_EQ(save(path), 0);
        EXPECT_EQ(readFile(path.string()), expected);
        EXPECT_EQ(host().Fg_loadConfig(fg, path.string().c_str()), 0);
#if !defined(_WIN32)
        if (exists) {
            EXPECT_EQ(stateOf(path).inode, inode);
        }
#endif
        // Resets the content so that the second round must visibly overwrite it.
        writeFile(path.string(), OldText);
    }
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
}

// On Windows, read-only files are refused with FileAccess. Whether the save is refused or written,
// the file must keep the attributes it had before.
TEST_F(SaveTarget, KeepsTheFileAttributes) {
#if !defined(_WIN32)
    GTEST_SKIP() << "file attributes are Windows'";
#else
    struct Case {
        const char* what;
        DWORD attributes;
        int32_t result;
    };
    const Case cases[] = {
        {"read-only", FILE_ATTRIBUTE_READONLY, err::FileAccess},
        {"read-only and hidden", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, err::FileAccess},
        {"hidden", FILE_ATTRIBUTE_HIDDEN, 0},
        {"archive", FILE_ATTRIBUTE_ARCHIVE, 0},
        {"hidden and system", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = (dir / ("attributes" + std::to_string(index++) + ".mcf")).string();
        writeFile(path, OldText);
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), c.attributes));
        const DWORD before = GetFileAttributesA(path.c_str());
        // Fails the case early when the file system drops one of the requested attributes.
        ASSERT_EQ(before & c.attributes, c.attributes) << "the system keeps no such attributes";
        EXPECT_EQ(save(path), c.result);
        EXPECT_EQ(GetFileAttributesA(path.c_str()), before);
        EXPECT_EQ(readFile(path), c.result == 0 ? expected : OldText);
        // Clears the attributes so that TearDown can remove the folder.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
#endif
}

}  // namespace
