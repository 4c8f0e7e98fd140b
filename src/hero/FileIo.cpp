// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace hero {

namespace {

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
        case ENAMETOOLONG: return "le chemin est trop long";
        case EIO: return "erreur d'entrée-sortie du disque";
        default: return std::string("erreur système : ") + std::strerror(error);
    }
}

// Closes the descriptor on every way out.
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
    std::unique_ptr<char, decltype(&std::free)> target(::realpath(path.c_str(), nullptr), &std::free);
    return target ? std::string(target.get()) : path;
}

std::string RandomSuffix() {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string suffix(8, ' ');
    for (char& c : suffix) c = kLetters[random() % kLetters.size()];
    return suffix;
}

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
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return "impossible d'ouvrir le fichier : " + Why(errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return "impossible de lire le fichier : " + Why(errno);
    if (S_ISDIR(info.st_mode)) return "c'est un dossier, pas un fichier";
    if (!S_ISREG(info.st_mode)) return "ce n'est pas un fichier ordinaire";
    const auto tooBig = "le fichier dépasse " + std::to_string(limit) + " octets, ce n'est pas un héros";
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return tooBig;
    std::string read;
    read.resize(limit + 1);
    std::size_t have = 0;
    // The size is asked again by reading one byte past the limit: the file may grow meanwhile.
    while (have < read.size()) {
        const ssize_t n = ::read(file.fd, read.data() + have, read.size() - have);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return "impossible de lire le fichier : " + Why(errno);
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
    const std::string path = FollowedLink(requested);
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(path.find_last_of('/') + 1);  // npos + 1 is 0
    if (name.empty()) return "le chemin ne nomme pas de fichier";
    struct stat replaced {};
    const bool replacing = ::stat(path.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);

    // Made with mode 0666, the new file gets the umask as any new document does; asking the
    // umask would mean setting it, and the autosave writes from a thread of its own.
    const std::string stem = (folder == "/" ? "" : folder) + "/." + name + ".";
    std::string temp;
    Descriptor file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temp = stem + RandomSuffix();
        file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST) break;
    }
    if (file.fd < 0) return "impossible d'écrire dans le dossier : " + Why(errno);
    const auto fail = [&](int error) {
        ::unlink(temp.c_str());
        return "l'enregistrement a échoué : " + Why(error);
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
    return {};
}

}  // namespace hero
