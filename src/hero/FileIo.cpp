// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>

namespace hero {

namespace {

// The system's reasons in the program's own words: the C library's would come in whatever
// language the system is set to, or in English.
std::string Why(int error) {
    switch (error) {
        case ENOENT: return "le fichier ou son dossier n'existe pas";
        case ENOTDIR: return "un élément du chemin n'est pas un dossier";
        case EISDIR: return "c'est un dossier";
        case EACCES:
        case EPERM: return "permission refusée";
        case ENOSPC:
        case EDQUOT: return "le disque est plein";
        case EFBIG: return "le fichier serait trop grand";
        case EROFS: return "le disque est en lecture seule";
        case ENAMETOOLONG: return "le nom ou le chemin est trop long";
        case EIO: return "erreur d'entrée-sortie du disque";
        case ELOOP: return "trop de liens symboliques à suivre";
        case EMLINK: return "trop de liens";
        case EBUSY: return "le fichier ou le disque est occupé";
        case ETXTBSY: return "le fichier est en cours d'utilisation";
        case EMFILE:
        case ENFILE: return "trop de fichiers ouverts";
        case ENOMEM: return "mémoire insuffisante";
        case EINVAL: return "le nom n'est pas accepté par le disque";
        default: return "erreur du système n° " + std::to_string(error);
    }
}

// Closes the descriptor on every way out.
struct Directory {
    DIR* handle = nullptr;
    ~Directory() {
        if (handle) ::closedir(handle);
    }
};

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        const int out = fd;
        fd = -1;
        return out;
    }
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A link is followed, as an editor does: the file it names gets the bytes and the link stays.
// A link that leads nowhere is replaced by the file.
std::string FollowedLink(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::unique_ptr<char, decltype(&std::free)> target(::realpath(path.c_str(), nullptr),
                                                       &std::free);
    return target ? std::string(target.get()) : path;
}

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 8;

// Whether a name is one the writer gives its temporary files, and nothing else.
bool IsTemporaryName(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix)) return false;
    name.remove_prefix(kTemporaryPrefix.size());
    return name.size() == kSuffixLength &&
           name.find_first_not_of(kLetters) == std::string_view::npos;
}

std::string RandomSuffix() {
    std::random_device random;
    std::string suffix(kSuffixLength, ' ');
    for (char& c : suffix) c = kLetters[random() % kLetters.size()];
    return suffix;
}

// The file's name in a message: its last part, quoted.
std::string Named(const std::string& path) {
    return "« " + path.substr(path.find_last_of('/') + 1) + " »";
}

// Why a file that stands at the path must not be replaced; empty when it may.
std::string WhyNotReplaced(const std::string& path, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return "c'est un dossier";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return Named(path) + " est un périphérique, pas un fichier : il n'est pas remplacé";
    }
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) {
        return Named(path) +
               " est un tube ou une prise, pas un fichier : il n'est pas "
               "remplacé";
    }
    if (!S_ISREG(info.st_mode)) return Named(path) + " n'est pas un fichier ordinaire";
    // Write bits, not access(): root may write anywhere, yet a file made read-only is meant
    // to stay as it is.
    if ((info.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES)) {
        return Named(path) + " est protégé en écriture";
    }
    return {};
}

constexpr std::string_view kNulInPath = "le nom du fichier contient un caractère nul";

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string ReadFileBounded(const std::string& path, std::size_t limit, std::string& bytes) {
    if (path.find('\0') != std::string::npos) return std::string(kNulInPath);
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return "impossible d'ouvrir le fichier : " + Why(errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return "impossible de lire le fichier : " + Why(errno);
    if (S_ISDIR(info.st_mode)) return "c'est un dossier, pas un fichier";
    if (!S_ISREG(info.st_mode)) return "ce n'est pas un fichier ordinaire";
    const auto tooBig =
        "le fichier dépasse " + std::to_string(limit) + " octets, ce n'est pas un héros";
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return tooBig;
    // The size is asked again by reading past it, up to one byte past the limit: the file may
    // grow meanwhile. The room starts at the size the file has, not at the limit, so that a
    // folder of small files is read at the cost of their bytes.
    std::string read;
    read.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), limit) + 1);
    std::size_t have = 0;
    while (true) {
        if (have == read.size()) {
            if (read.size() > limit) break;
            read.resize(std::min(read.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(file.fd, read.data() + have, read.size() - have);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return "impossible de lire le fichier : " + Why(errno);
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > limit) return tooBig;
    read.resize(have);
    bytes = std::move(read);
    return {};
}

std::string WriteFileAtomically(const std::string& requested, std::string_view bytes) {
    // The system would read the path up to the NUL and write another file than the one named.
    if (requested.find('\0') != std::string::npos) return std::string(kNulInPath);
    const std::string path = FollowedLink(requested);
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(path.find_last_of('/') + 1);  // npos + 1 is 0
    if (name.empty()) return "le chemin ne nomme pas de fichier";
    struct stat replaced {};
    const bool replacing = ::stat(path.c_str(), &replaced) == 0;
    if (replacing) {
        if (std::string why = WhyNotReplaced(path, replaced); !why.empty()) return why;
    }

    // Made with mode 0666, the new file gets the umask as any new document does; asking the
    // umask would mean setting it, and the autosave writes from a thread of its own. Its name
    // is short and of its own, so that every file name that fits the folder can be saved, and
    // one left behind by a program that was killed is known for what it is.
    const std::string stem = (folder == "/" ? "" : folder) + "/" + std::string(kTemporaryPrefix);
    std::string temp;
    Descriptor file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temp = stem + RandomSuffix();
        file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST) break;
    }
    if (file.fd < 0) return "impossible d'écrire dans le dossier : " + Why(errno);
    const auto fail = [&](int error) {
        ::unlink(temp.c_str());
        return "l'enregistrement a échoué : " + Why(error);
    };
    // A hero kept private stays private when it is saved again.
    if (replacing) ::fchmod(file.fd, replaced.st_mode & 0777);
    if (!WriteAll(file.fd, bytes)) return fail(errno);
    if (::fsync(file.fd) != 0) return fail(errno);
    if (::close(file.Release()) != 0) return fail(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    // The new name reaches the disk with its folder; a failure here leaves a whole file anyway.
    if (Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}; dir.fd >= 0) {
        ::fsync(dir.fd);
    }
    // What a killed save left in this folder goes now: the writer's own files, never the
    // player's, so deleted rather than trashed; a younger one may be another save's, under way.
    RemoveStaleTemporaries(folder, kStaleTemporary);
    return {};
}

}  // namespace hero

namespace hero {

std::string SystemReason(int error) { return Why(error); }

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int RemoveStaleTemporaries(const std::string& folder, std::chrono::seconds age) {
    Directory dir{::opendir(folder.c_str())};
    if (!dir.handle) return 0;
    const auto now = std::chrono::system_clock::now();
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.handle)) {
        const std::string_view name(entry->d_name);
        if (!IsTemporaryName(name)) continue;
        const std::string path = folder + "/" + std::string(name);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const auto written = std::chrono::system_clock::from_time_t(info.st_mtime);
        if (now - written < age) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace hero
