// saveFile when one of its system calls fails: refused with the old file byte for byte and
// nothing left beside it, or written in place where only the name or the rights refuse a
// file beside the target. The failures are put into the platform's table of the save's
// calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TestPlatform.h"
#include "platform/Platform.h"
#include "platform/SaveFileCalls.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
namespace platform = korv::platform;

const std::string OldText = "an older file\r\n";
// Longer than the old text, so that writing in place grows the file.
const std::string NewText = [] {
    std::string text;
    for (int line = 0; text.size() < 3000; ++line) text += "key" + std::to_string(line) + "='a value';\r\n";
    return text;
}();

// The calls a case can make fail.
enum class Call { CreateBeside, Write, Flush, Reserve, Cut, Owner, Mode, Security, Move, Close };

struct Fault {
    Call call;
    int error;     // errno, or the Win32 error code
    int from = 0;  // the calls of the kind before this one go through
    // Not 0: the write at `from` alone, which writes this many bytes of what it is given.
    size_t shortTo = 0;
};

// What a save comes to: the file replaced by the one made beside it, written in place, or
// refused with the file as it was.
enum class Outcome { Replaced, InPlace, Refused };

struct Case {
    const char* what;
    std::vector<Fault> faults;
    bool secondName;  // a hard link: the save goes in place
    bool otherGroup;  // the old file's group is not the one a new file gets
    Outcome outcome;
    bool emptyFile = false;  // the old file is empty
};

// The faults of the case at hand, how often one was met, and the calls of each kind made.
const std::vector<Fault>* gFaults = nullptr;
int gHits = 0;
int gCalls[static_cast<int>(Call::Close) + 1] = {};

void startCase(const std::vector<Fault>* faults) {
    gFaults = faults;
    gHits = 0;
    for (int& count : gCalls) count = 0;
}

// The fault the call meets, or null.
const Fault* metFault(Call call) {
    if (gFaults == nullptr) return nullptr;
    const int made = gCalls[static_cast<int>(call)]++;
    for (const Fault& fault : *gFaults)
        if (fault.call == call && (fault.shortTo != 0 ? made == fault.from : made >= fault.from)) {
            ++gHits;
            return &fault;
        }
    return nullptr;
}

// The error the call is to fail with, or 0.
int injected(Call call) {
    const Fault* fault = metFault(call);
    return fault != nullptr ? fault->error : 0;
}

bool isBeside(const char* path) {
    const std::string_view name(path);
    return name.size() > 5 && name.substr(name.size() - 5) == ".part";
}

platform::SaveFileCalls gSystem{};

#if defined(_WIN32)

HANDLE WINAPI createFile(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                         DWORD flags, HANDLE pattern) {
    if (const int error = isBeside(path) ? injected(Call::CreateBeside) : 0) {
        SetLastError(static_cast<DWORD>(error));
        return INVALID_HANDLE_VALUE;
    }
    return gSystem.createFile(path, access, share, security, disposition, flags, pattern);
}

// Fails with the case's error when it has one for the call, else calls the system.
template <Call call, auto System, typename... Args>
BOOL WINAPI failOr(Args... args) {
    if (const int error = injected(call)) {
        SetLastError(static_cast<DWORD>(error));
        return FALSE;
    }
    return (gSystem.*System)(args...);
}

// A write that fails, or writes only part of what it is given.
BOOL WINAPI writeFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    if (const Fault* fault = metFault(Call::Write)) {
        if (fault->shortTo == 0) {
            SetLastError(static_cast<DWORD>(fault->error));
            return FALSE;
        }
        size = std::min(size, static_cast<DWORD>(fault->shortTo));
    }
    return gSystem.writeFile(file, data, size, written, overlapped);
}

// Closing gives the handle back also when it reports a failure.
BOOL WINAPI closeHandle(HANDLE handle) {
    const BOOL closed = gSystem.closeHandle(handle);
    if (const int error = injected(Call::Close)) {
        SetLastError(static_cast<DWORD>(error));
        return FALSE;
    }
    return closed;
}

void installFaults(platform::SaveFileCalls& calls) {
    calls.createFile = createFile;
    calls.writeFile = writeFile;
    calls.flushFileBuffers = failOr<Call::Flush, &platform::SaveFileCalls::flushFileBuffers, HANDLE>;
    calls.setFileInformationByHandle = failOr<Call::Reserve, &platform::SaveFileCalls::setFileInformationByHandle,
                                              HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD>;
    calls.setEndOfFile = failOr<Call::Cut, &platform::SaveFileCalls::setEndOfFile, HANDLE>;
    calls.setFileSecurity = failOr<Call::Security, &platform::SaveFileCalls::setFileSecurity, LPCSTR,
                                   SECURITY_INFORMATION, PSECURITY_DESCRIPTOR>;
    calls.moveFile = failOr<Call::Move, &platform::SaveFileCalls::moveFile, LPCSTR, LPCSTR, DWORD>;
    calls.closeHandle = closeHandle;
}

// The file's identity: a file written in place keeps it, one replaced gets another.
uint64_t identityOf(const fs::path& path) {
    HANDLE file = CreateFileA(path.string().c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return known ? (uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow : 0;
}

const Case Cases[] = {
    {"disk full for a file beside it", {{Call::CreateBeside, ERROR_DISK_FULL}}, false, false, Outcome::Refused},
    {"quota used up for a file beside it", {{Call::CreateBeside, ERROR_NOT_ENOUGH_QUOTA}}, false, false,
     Outcome::Refused},
    {"too many open files", {{Call::CreateBeside, ERROR_TOO_MANY_OPEN_FILES}}, false, false, Outcome::Refused},
    {"a folder that takes no new file", {{Call::CreateBeside, ERROR_ACCESS_DENIED}}, false, false, Outcome::InPlace},
    {"a name too long for a file beside it", {{Call::CreateBeside, ERROR_FILENAME_EXCED_RANGE}}, false, false,
     Outcome::InPlace},
    {"disk full while writing beside", {{Call::Write, ERROR_DISK_FULL}}, false, false, Outcome::Refused},
    {"quota used up while writing beside", {{Call::Write, ERROR_NOT_ENOUGH_QUOTA}}, false, false, Outcome::Refused},
    {"flush fails", {{Call::Flush, ERROR_IO_DEVICE}}, false, false, Outcome::Refused},
    {"flush of a full disk fails", {{Call::Flush, ERROR_DISK_FULL}}, false, false, Outcome::Refused},
    {"a volume that cannot flush", {{Call::Flush, ERROR_INVALID_FUNCTION}}, false, false, Outcome::Replaced},
    {"closing fails", {{Call::Close, ERROR_IO_DEVICE}}, false, false, Outcome::Refused},
    {"security that cannot be given", {{Call::Security, ERROR_ACCESS_DENIED}}, false, false, Outcome::InPlace},
    {"security on a full disk", {{Call::Security, ERROR_DISK_FULL}}, false, false, Outcome::Refused},
    {"a target that may not be replaced", {{Call::Move, ERROR_ACCESS_DENIED}}, false, false, Outcome::InPlace},
    {"disk full while moving", {{Call::Move, ERROR_DISK_FULL}}, false, false, Outcome::Refused},
    {"second name, disk too full to reserve", {{Call::Reserve, ERROR_DISK_FULL}}, true, false, Outcome::Refused},
    {"second name, quota too small to reserve", {{Call::Reserve, ERROR_NOT_ENOUGH_QUOTA}}, true, false,
     Outcome::Refused},
    {"second name, no reservation (Wine)", {{Call::Reserve, ERROR_CALL_NOT_IMPLEMENTED}}, true, false,
     Outcome::InPlace},
    {"second name, no reservation and a full disk",
     {{Call::Reserve, ERROR_CALL_NOT_IMPLEMENTED}, {Call::Write, ERROR_DISK_FULL}}, true, false, Outcome::Refused},
    // The new tail beyond the old end goes out first; the write over the old content fails.
    {"second name, no reservation, the write from the start fails",
     {{Call::Reserve, ERROR_CALL_NOT_IMPLEMENTED}, {Call::Write, ERROR_IO_DEVICE, 1}}, true, false,
     Outcome::Refused},
    // Only bytes past the old end were written: the file is cut back to empty.
    {"second name, an empty file, a short write and then a full disk",
     {{Call::Write, 0, 0, 7}, {Call::Write, ERROR_DISK_FULL, 1}}, true, false, Outcome::Refused, true},
};

#else

int openFile(const char* path, int flags, mode_t mode) {
    if (const int error = isBeside(path) ? injected(Call::CreateBeside) : 0) {
        errno = error;
        return -1;
    }
    return gSystem.open(path, flags, mode);
}

// Fails with the case's error when it has one for the call, else calls the system.
template <Call call, auto System, typename R, typename... Args>
R failOr(Args... args) {
    if (const int error = injected(call)) {
        errno = error;
        return -1;
    }
    return (gSystem.*System)(args...);
}

// A write that fails, or writes only part of what it is given.
ssize_t writeFile(int fd, const void* data, size_t size) {
    if (const Fault* fault = metFault(Call::Write)) {
        if (fault->shortTo == 0) {
            errno = fault->error;
            return -1;
        }
        size = std::min(size, fault->shortTo);
    }
    return gSystem.write(fd, data, size);
}

// Closing gives the descriptor back also when it reports a failure.
int closeFile(int fd) {
    const int closed = gSystem.close(fd);
    if (const int error = injected(Call::Close)) {
        errno = error;
        return -1;
    }
    return closed;
}

void installFaults(platform::SaveFileCalls& calls) {
    using Calls = platform::SaveFileCalls;
    calls.open = openFile;
    calls.write = writeFile;
    calls.fsync = failOr<Call::Flush, &Calls::fsync, int, int>;
    calls.fallocate = failOr<Call::Reserve, &Calls::fallocate, int, int, int, off_t, off_t>;
    calls.ftruncate = failOr<Call::Cut, &Calls::ftruncate, int, int, off_t>;
    calls.fchown = failOr<Call::Owner, &Calls::fchown, int, int, uid_t, gid_t>;
    calls.fchmod = failOr<Call::Mode, &Calls::fchmod, int, int, mode_t>;
    calls.rename = failOr<Call::Move, &Calls::rename, int, const char*, const char*>;
    calls.close = closeFile;
}

uint64_t identityOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<uint64_t>(status.st_ino) : 0;
}

const Case Cases[] = {
    {"no space for a file beside it", {{Call::CreateBeside, ENOSPC}}, false, false, Outcome::Refused},
    {"quota used up for a file beside it", {{Call::CreateBeside, EDQUOT}}, false, false, Outcome::Refused},
    {"I/O error making a file beside it", {{Call::CreateBeside, EIO}}, false, false, Outcome::Refused},
    {"too many open files", {{Call::CreateBeside, EMFILE}}, false, false, Outcome::Refused},
    {"a folder that takes no new file", {{Call::CreateBeside, EACCES}}, false, false, Outcome::InPlace},
    {"a folder that refuses new files", {{Call::CreateBeside, EPERM}}, false, false, Outcome::InPlace},
    {"a name too long for a file beside it", {{Call::CreateBeside, ENAMETOOLONG}}, false, false, Outcome::InPlace},
    {"no space while writing beside", {{Call::Write, ENOSPC}}, false, false, Outcome::Refused},
    {"quota used up while writing beside", {{Call::Write, EDQUOT}}, false, false, Outcome::Refused},
    {"I/O error while writing beside", {{Call::Write, EIO}}, false, false, Outcome::Refused},
    {"fsync fails", {{Call::Flush, EIO}}, false, false, Outcome::Refused},
    {"fsync finds no space", {{Call::Flush, ENOSPC}}, false, false, Outcome::Refused},
    {"a file system without fsync", {{Call::Flush, EINVAL}}, false, false, Outcome::Replaced},
    {"closing fails", {{Call::Close, EIO}}, false, false, Outcome::Refused},
    {"an owner that may not be given", {{Call::Owner, EPERM}}, false, true, Outcome::InPlace},
    {"an owner the file system cannot keep", {{Call::Owner, EINVAL}}, false, true, Outcome::InPlace},
    {"I/O error giving the owner", {{Call::Owner, EIO}}, false, true, Outcome::Refused},
    {"a mode that may not be given", {{Call::Mode, EPERM}}, false, false, Outcome::InPlace},
    {"I/O error giving the mode", {{Call::Mode, EIO}}, false, false, Outcome::Refused},
    {"a target that may not be replaced", {{Call::Move, EACCES}}, false, false, Outcome::InPlace},
    {"no space while renaming", {{Call::Move, ENOSPC}}, false, false, Outcome::Refused},
    {"I/O error while renaming", {{Call::Move, EIO}}, false, false, Outcome::Refused},
    {"second name, no space to reserve", {{Call::Reserve, ENOSPC}}, true, false, Outcome::Refused},
    {"second name, quota too small to reserve", {{Call::Reserve, EDQUOT}}, true, false, Outcome::Refused},
    {"second name, a file system that cannot reserve", {{Call::Reserve, EOPNOTSUPP}}, true, false,
     Outcome::InPlace},
    {"second name, cannot reserve and no space",
     {{Call::Reserve, EOPNOTSUPP}, {Call::Write, ENOSPC}}, true, false, Outcome::Refused},
    {"second name, cannot reserve and over quota",
     {{Call::Reserve, EOPNOTSUPP}, {Call::Write, EDQUOT}}, true, false, Outcome::Refused},
    // The new tail beyond the old end goes out first; the write over the old content fails.
    {"second name, cannot reserve, the write from the start fails",
     {{Call::Reserve, EOPNOTSUPP}, {Call::Write, EIO, 1}}, true, false, Outcome::Refused},
    // Only bytes past the old end were written: the file is cut back to empty.
    {"second name, an empty file, a short write and then an I/O error",
     {{Call::Write, 0, 0, 7}, {Call::Write, EIO, 1}}, true, false, Outcome::Refused, true},
};

// A group of this process other than the one its new files get; nullopt when there is none.
std::optional<gid_t> otherGroup() {
    if (::geteuid() == 0) return gid_t{65534};
    std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    if (!groups.empty() && ::getgroups(static_cast<int>(groups.size()), groups.data()) > 0)
        for (gid_t group : groups)
            if (group != ::getegid()) return group;
    return std::nullopt;
}

#endif

class SaveFileFaults : public ::testing::Test {
protected:
    void SetUp() override {
        dir = korv::test::tempPath("korv_save_file");
        fs::create_directories(dir);
        gSystem = platform::saveFileCalls();
        installFaults(platform::saveFileCalls());
    }
    void TearDown() override {
        platform::saveFileCalls() = gSystem;
        gFaults = nullptr;
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Files a save left beside its target.
    std::vector<std::string> leftovers() const { return korv::test::partFiles(dir.string()); }
    fs::path dir;
};

TEST_F(SaveFileFaults, AFailedCallRefusesTheSaveOrWritesInPlace) {
    int index = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir / ("cam" + std::to_string(index) + ".mcf");
        const fs::path other = dir / ("other" + std::to_string(index++) + ".mcf");
        const std::string& old = c.emptyFile ? std::string() : OldText;
        korv::test::writeFile(path.string(), old);
        if (c.secondName) fs::create_hard_link(path, other);
#if !defined(_WIN32)
        if (c.otherGroup) {
            const std::optional<gid_t> group = otherGroup();
            if (!group) continue;  // no group to give the file
            ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), *group), 0);
        }
#endif
        const uint64_t identity = identityOf(path);
        ASSERT_NE(identity, 0u);

        startCase(&c.faults);
        const bool saved = platform::saveFile(path.string().c_str(), NewText);
        gFaults = nullptr;

        EXPECT_GT(gHits, 0) << "the call never failed";
        EXPECT_EQ(saved, c.outcome != Outcome::Refused);
        EXPECT_EQ(korv::test::readFile(path.string()), c.outcome == Outcome::Refused ? old : NewText);
        if (c.outcome == Outcome::Replaced) {
            EXPECT_NE(identityOf(path), identity) << "written in place";
        } else {
            EXPECT_EQ(identityOf(path), identity) << "replaced";
        }
        if (c.secondName) {
            EXPECT_EQ(korv::test::readFile(other.string()), korv::test::readFile(path.string()));
        }
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
    }
}

TEST_F(SaveFileFaults, ANewFileThatCannotBeFilledIsNotLeftBehind) {
    // No file can be made beside it, so the save makes the file itself and writes in place.
#if defined(_WIN32)
    const std::vector<Fault> faults{{Call::CreateBeside, ERROR_FILENAME_EXCED_RANGE},
                                    {Call::Reserve, ERROR_DISK_FULL}};
#else
    const std::vector<Fault> faults{{Call::CreateBeside, ENAMETOOLONG}, {Call::Reserve, ENOSPC}};
#endif
    const fs::path path = dir / "new.mcf";
    startCase(&faults);
    EXPECT_FALSE(platform::saveFile(path.string().c_str(), NewText));
    gFaults = nullptr;
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

}  // namespace
