// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

struct ReadCase {
    const char* name;
    std::function<std::string(const fs::path& dir)> make;  // returns the path to read
    const char* message;  // empty when the read succeeds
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
