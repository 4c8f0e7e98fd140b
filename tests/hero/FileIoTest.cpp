// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "hero/FileIo.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class Folder : public ::testing::Test {
protected:
    static std::string Contents(const fs::path& p) { return testing_support::ReadFile(p); }
    std::vector<std::string> Entries() const { return folder.Names(); }

    testing_support::TempFolder folder;
    const fs::path dir{folder.Path()};
};

// A save replaces the file whole and leaves nothing else behind.
TEST_F(Folder, SaveReplacesTheFileAndLeavesNoTemporary) {
    const std::string path = dir / "Aelis.veldranox";
    ASSERT_EQ(hero::WriteFileAtomically(path, "old"), "");
    ASSERT_EQ(hero::WriteFileAtomically(path, "new, and longer"), "");
    EXPECT_EQ(Contents(path), "new, and longer");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Aelis.veldranox"}));
}

// A new file gets the permissions the umask gives any document; a file saved again keeps its
// own, so that a hero kept private stays so; a link keeps leading to the file it names.
TEST_F(Folder, SaveKeepsPermissionsAndLinks) {
    const fs::path fresh = dir / "Neuf.veldranox";
    ASSERT_EQ(hero::WriteFileAtomically(fresh, "new"), "");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);

    const fs::path kept = dir / "Secret.veldranox";
    std::ofstream(kept) << "old";
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(hero::WriteFileAtomically(kept, "new"), "");
    ASSERT_EQ(::stat(kept.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);

    fs::create_directory(dir / "heros");
    fs::create_symlink("heros/Secret.veldranox", dir / "Lien.veldranox");
    fs::rename(kept, dir / "heros" / "Secret.veldranox");
    ASSERT_EQ(hero::WriteFileAtomically(dir / "Lien.veldranox", "through the link"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "Lien.veldranox"));
    EXPECT_EQ(Contents(dir / "heros" / "Secret.veldranox"), "through the link");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Lien.veldranox", "Neuf.veldranox", "heros"}));
}

// A save into a path whose folder is a file fails with its reason, and the file that stands
// where the folder should be keeps every byte.
TEST_F(Folder, SaveUnderAFileFailsAndLeavesItWhole) {
    const std::string old = dir / "Aelis.veldranox";
    ASSERT_EQ(hero::WriteFileAtomically(old, "{\"the old hero\": true}\n"), "");
    const std::string reason = hero::WriteFileAtomically(old + "/Gimli.veldranox", "new");
    EXPECT_NE(reason.find("n'est pas un dossier"), std::string::npos) << reason;
    EXPECT_EQ(Contents(old), "{\"the old hero\": true}\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Aelis.veldranox"}));
}

// A save that cannot take the name (a folder stands there) removes its temporary file.
TEST_F(Folder, SaveOverAFolderFailsAndCleansUp) {
    fs::create_directories(dir / "Aelis.veldranox" / "inside");
    const std::string reason = hero::WriteFileAtomically(dir / "Aelis.veldranox", "new");
    EXPECT_NE(reason, "");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Aelis.veldranox"}));
    EXPECT_TRUE(fs::is_directory(dir / "Aelis.veldranox" / "inside"));
}

// A disk that fills up in the middle of the write (a file size limit, in a child process)
// leaves the old file byte for byte and no partial file.
TEST_F(Folder, DiskFullDuringTheWriteLeavesTheOldFileWhole) {
    const std::string path = dir / "Aelis.veldranox";
    const std::string old(300, 'o');
    ASSERT_EQ(hero::WriteFileAtomically(path, old), "");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string reason = hero::WriteFileAtomically(path, std::string(5000, 'n'));
        ::_exit(reason.find("trop grand") != std::string::npos ? 3 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Aelis.veldranox"}));
}

// What stands at the path a save is asked for, made in the scratch folder.
struct TargetCase {
    const char* name;
    std::function<std::string(const fs::path& dir)> make;  // returns the path to write
    const char* message;  // a part of the refusal; empty when the save succeeds
    bool needsRoot = false;
};

void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }

// What a path is, for comparing before and after: its type, its mode, its link's target and
// its bytes when it is a regular file.
std::string Describe(const fs::path& p) {
    struct stat info {};
    if (::lstat(p.c_str(), &info) != 0) return "none";
    std::string out = std::to_string(info.st_mode) + " " + std::to_string(info.st_ino);
    if (S_ISLNK(info.st_mode)) out += " -> " + fs::read_symlink(p).string();
    if (S_ISREG(info.st_mode)) out += " " + testing_support::ReadFile(p);
    return out;
}

class Target : public Folder, public ::testing::WithParamInterface<TargetCase> {};

// A save replaces only a regular file that may be written, and a refused one leaves every
// entry of the folder as it was, with no temporary file; a name as long as the folder allows
// saves. Devices are stand-ins made in the scratch folder (as root only), never real ones.
TEST_P(Target, ReplacesOnlyAWritableRegularFile) {
    const TargetCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "a device node needs root";
    const fs::path path = c.make(dir);
    std::vector<std::pair<std::string, std::string>> before;
    for (const std::string& name : Entries()) before.emplace_back(name, Describe(dir / name));
    const std::string reason = hero::WriteFileAtomically(path, "new hero");
    if (std::string(c.message).empty()) {
        EXPECT_EQ(reason, "");
        EXPECT_EQ(Contents(path), "new hero");
        return;
    }
    EXPECT_NE(reason.find(c.message), std::string::npos) << reason;
    std::vector<std::pair<std::string, std::string>> after;
    for (const std::string& name : Entries()) after.emplace_back(name, Describe(dir / name));
    EXPECT_EQ(after, before);
}

fs::path Fifo(const fs::path& dir) {
    const fs::path p = dir / "tube.veldranox";
    ::mkfifo(p.c_str(), 0600);
    return p;
}

// A node of the null device's numbers: what replaces it would not reach the real one.
fs::path Device(const fs::path& dir) {
    const fs::path p = dir / "full";
    ::mknod(p.c_str(), S_IFCHR | 0600, ::makedev(1, 7));
    return p;
}

fs::path LinkTo(const fs::path& dir, const fs::path& target) {
    const fs::path p = dir / "lien.veldranox";
    fs::create_symlink(target.filename(), p);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Target,
    ::testing::Values(
        TargetCase{"Fifo", Fifo, "est un tube"},
        TargetCase{"LinkToAFifo", [](const fs::path& d) { return LinkTo(d, Fifo(d)); },
                   "est un tube"},
        TargetCase{"Socket",
                   [](const fs::path& d) {
                       const fs::path p = d / "prise";
                       const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                       sockaddr_un address{};
                       address.sun_family = AF_UNIX;
                       std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
                       ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
                       ::close(fd);
                       return p;
                   },
                   "une prise"},
        TargetCase{"Device", Device, "est un périphérique", true},
        TargetCase{"LinkToADevice", [](const fs::path& d) { return LinkTo(d, Device(d)); },
                   "est un périphérique", true},
        TargetCase{"WriteProtected",
                   [](const fs::path& d) {
                       const fs::path p = d / "Aelis.veldranox";
                       std::ofstream(p) << "old hero";
                       fs::permissions(p, fs::perms::owner_read | fs::perms::group_read |
                                              fs::perms::others_read);
                       return p;
                   },
                   "« Aelis.veldranox » est protégé en écriture"},
        TargetCase{"NameOf255Bytes",
                   [](const fs::path& d) {
                       std::string name;
                       while (name.size() + 2 <= 255 - 10) name += "é";
                       name += std::string(255 - 10 - name.size(), 'x') + ".veldranox";
                       return d / name;
                   },
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Both names of one file are one file, through a symbolic or a hard link; two files with the
// same bytes are two.
TEST_F(Folder, SameFileComparesDeviceAndInode) {
    const fs::path hero = dir / "a.veldranox";
    std::ofstream(hero) << "hero";
    std::ofstream(dir / "b.veldranox") << "hero";
    fs::create_symlink("a.veldranox", dir / "lien");
    fs::create_hard_link(hero, dir / "dur");
    EXPECT_TRUE(hero::SameFile(hero, dir / "lien"));
    EXPECT_TRUE(hero::SameFile(hero, dir / "dur"));
    EXPECT_TRUE(hero::SameFile(hero, dir / "." / "a.veldranox"));
    EXPECT_FALSE(hero::SameFile(hero, dir / "b.veldranox"));
    EXPECT_FALSE(hero::SameFile(hero, dir / "none"));
}

// A path with a NUL names another file to the system than to the player: neither written nor
// read, and the file that the part before the NUL names keeps every byte.
TEST_F(Folder, PathWithANulIsRefused) {
    std::ofstream(dir / "notes.txt") << "mes notes";
    const std::string path = (dir / "notes.txt").string() + std::string("\0.veldranox", 11);
    EXPECT_NE(hero::WriteFileAtomically(path, "hero").find("caractère nul"), std::string::npos);
    std::string bytes;
    EXPECT_NE(hero::ReadFileBounded(path, 100, bytes).find("caractère nul"), std::string::npos);
    EXPECT_EQ(Entries(), std::vector<std::string>{"notes.txt"});
    std::ifstream in(dir / "notes.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mes notes");
}

// The writer's temporary files that a killed program left are removed once a minute old;
// younger ones (a save under way) and every other file stay.
TEST_F(Folder, StaleTemporariesGoAndNothingElse) {
    const std::string prefix(hero::kTemporaryPrefix);
    const std::vector<std::string> old{prefix + "old12345", "old.veldranox", ".hidden",
                                       prefix + "mine", prefix + "OLD12345"};
    for (const std::string& name : old) std::ofstream(dir / name) << "x";
    std::ofstream(dir / (prefix + "young123")) << "x";
    const auto then = fs::last_write_time(dir / "old.veldranox") - std::chrono::minutes(2);
    for (const std::string& name : old) fs::last_write_time(dir / name, then);
    EXPECT_EQ(hero::RemoveStaleTemporaries(dir, std::chrono::minutes(1)), 1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{".hidden", prefix + "OLD12345", prefix + "mine",
                                                   prefix + "young123", "old.veldranox"}));
}

// A save removes what a killed save left beside the file it writes, once a minute old; a
// younger one, another save's perhaps, stays.
TEST_F(Folder, ASaveRemovesTheTemporariesAKilledSaveLeft) {
    const std::string prefix(hero::kTemporaryPrefix);
    std::ofstream(dir / (prefix + "killed12")) << std::string(1000, 'x');
    std::ofstream(dir / (prefix + "underway")) << "x";
    fs::last_write_time(dir / (prefix + "killed12"),
                        fs::last_write_time(dir / (prefix + "underway")) - std::chrono::minutes(2));
    ASSERT_EQ(hero::WriteFileAtomically(dir / "hero.veldranox", "hero"), "");
    EXPECT_EQ(Entries(), (std::vector<std::string>{prefix + "underway", "hero.veldranox"}));
}

// The system's common reasons are worded by the program, in French, whatever language the C
// library speaks; another one is named by its number.
TEST(SystemReason, CommonCasesInFrench) {
    const std::pair<int, std::string> cases[] = {
        {ENOENT, "le fichier ou son dossier n'existe pas"},
        {EACCES, "permission refusée"},
        {EROFS, "le disque est en lecture seule"},
        {ENOSPC, "le disque est plein"},
        {ELOOP, "trop de liens symboliques à suivre"},
        {EMLINK, "trop de liens"},
        {EBUSY, "le fichier ou le disque est occupé"},
        {EIO, "erreur d'entrée-sortie du disque"},
        {ENAMETOOLONG, "le nom ou le chemin est trop long"},
        {EXDEV, "erreur du système n° " + std::to_string(EXDEV)},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(hero::SystemReason(error), reason) << error;
}

struct ReadCase {
    const char* name;
    std::function<std::string(const fs::path& dir)> make;  // returns the path to read
    const char* message;                                   // empty when the read succeeds
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class Read : public Folder, public ::testing::WithParamInterface<ReadCase> {};

// A read takes a regular file up to the limit whole, and refuses at once anything else: a
// file past the limit, a folder, a pipe that nobody writes to, a path that leads nowhere.
TEST_P(Read, TakesRegularFilesUpToTheLimitOnly) {
    const std::string path = GetParam().make(dir);
    std::string bytes = "untouched";
    const std::string reason = hero::ReadFileBounded(path, 64, bytes);
    if (std::string(GetParam().message).empty()) {
        EXPECT_EQ(reason, "");
        EXPECT_EQ(bytes, Contents(path));
    } else {
        EXPECT_NE(reason.find(GetParam().message), std::string::npos) << reason;
        EXPECT_EQ(bytes, "untouched");
    }
}

std::string WriteSized(const fs::path& dir, std::size_t size) {
    const fs::path p = dir / "hero.veldranox";
    std::ofstream(p, std::ios::binary) << std::string(size, 'x');
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Read,
    ::testing::Values(
        ReadCase{"AtTheLimit", [](const fs::path& d) { return WriteSized(d, 64); }, ""},
        ReadCase{"EmptyFile", [](const fs::path& d) { return WriteSized(d, 0); }, ""},
        ReadCase{"PastTheLimit", [](const fs::path& d) { return WriteSized(d, 65); }, "dépasse"},
        ReadCase{"Folder", [](const fs::path& d) { return d.string(); }, "c'est un dossier"},
        ReadCase{"Pipe",
                 [](const fs::path& d) {
                     const fs::path p = d / "pipe";
                     ::mkfifo(p.c_str(), 0600);
                     return p.string();
                 },
                 "pas un fichier ordinaire"},
        ReadCase{"Missing", [](const fs::path& d) { return (d / "none").string(); },
                 "n'existe pas"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
