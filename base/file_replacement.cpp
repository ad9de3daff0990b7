// SPDX-License-Identifier: MIT
#include "base/file_replacement.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "base/exception.h"
#include "base/file_name.h"

namespace {

// How often a free temporary name is looked for before the folder is taken to be full of them.
constexpr int kNameAttempts = 100;

// A hidden name beside the target with a random ending, no longer than the folder allows names
// to be, so that it fits wherever the target's own name fits.
std::string TemporaryName(const std::string& name, int folder) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  std::string ending = ".";
  for (int i = 0; i < 6; ++i) ending += kLetters[letter(random)];
  long longest = fpathconf(folder, _PC_NAME_MAX);
  if (longest <= 0) longest = 255;
  const std::size_t room = static_cast<std::size_t>(longest) - 1 - ending.size();
  return "." + ShortenName(name, room) + ending;
}

// The attributes (FS_IOC_GETFLAGS: append-only, immutable, ...) of a file in a folder, opened
// with `flags` to read them; 0 where they cannot be read.
int AttributesOf(int folder, const char* name, int flags) {
  const int fd = openat(folder, name, flags | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return 0;
  int attributes = 0;
  if (ioctl(fd, FS_IOC_GETFLAGS, &attributes) != 0) attributes = 0;
  close(fd);
  return attributes;
}

// Whether this process may replace any user's file in a sticky folder (CAP_FOWNER), as root
// usually may.
bool MayReplaceOthersFiles() {
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, data) != 0) return geteuid() == 0;
  return (data[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// The access ACL, kept as an extended attribute where the file system has ACLs.
constexpr char kAccessAcl[] = "system.posix_acl_access";

// Termination signals are held back while a temporary name exists, so that none can end the
// process between linking the file under that name and renaming it into place.
class TerminationHeld {
 public:
  TerminationHeld() {
    sigset_t held;
    sigemptyset(&held);
    AddTerminationSignals(held);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~TerminationHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  TerminationHeld(const TerminationHeld&) = delete;
  TerminationHeld& operator=(const TerminationHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
  try {
    Open();
  } catch (...) {
    Release();  // a constructor that throws has no destructor run
    throw;
  }
}

FileReplacement::~FileReplacement() { Release(); }

void FileReplacement::Release() noexcept {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!committed_ && !temporary_.empty()) unlinkat(folder_, temporary_.c_str(), 0);
  temporary_.clear();
  cleanup_.reset();
  if (folder_ >= 0) close(folder_);
  folder_ = -1;
}

void FileReplacement::Fail(const std::string& reason) const {
  throw Exception("cannot write " + path_ + ": " + reason);
}

void FileReplacement::Open() {
  const FilePlace place = ResolveFilePlace(path_);
  if (place.error != 0) Fail(std::strerror(place.error));
  struct stat folder;
  const bool folderFound = stat(place.folder.c_str(), &folder) == 0;
  const int folderError = folderFound ? 0 : errno;
  if (place.name.empty()) {
    if (folderFound && S_ISDIR(folder.st_mode)) Fail(std::strerror(EISDIR));
    Fail("a file's name cannot end in /");
  }
  if (place.name == "." || place.name == "..") {
    // A folder's own name: judged by what comes before it ("x.png/." where there is no x.png).
    if (!folderFound) Fail(std::strerror(folderError));
    Fail(std::strerror(S_ISDIR(folder.st_mode) ? EISDIR : ENOTDIR));
  }
  name_ = place.name;
  folderPath_ = place.folder;
  folder_ = open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) Fail(std::strerror(errno));

  struct stat target;
  const bool exists = TargetStatus(target);
  if (exists) CheckReplaceable(target);

  // A new file is made as open(2) makes one, so that its mode comes from the mask or the
  // folder's default ACL; a replacement stays the user's own until it takes the old file's.
  const mode_t mode = exists ? 0600 : 0666;
  fd_ = openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
  if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) FailToMake(errno);
  // A file system without unnamed files: a hidden one beside the target.
  for (int attempt = 0; fd_ < 0 && attempt < kNameAttempts; ++attempt) {
    const std::string name = TemporaryName(name_, folder_);
    fd_ = openat(folder_, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
    if (fd_ >= 0) {
      temporary_ = name;
      cleanup_ = std::make_unique<RemovedOnTermination>(folder_, temporary_);
    }
    if (fd_ < 0 && errno != EEXIST) FailToMake(errno);
  }
  if (fd_ < 0) Fail(std::strerror(EEXIST));

  if (!exists) return;
  CheckNotMountedOver(target);
  KeepMetadataOf(place.folder + "/" + name_, target);
}

void FileReplacement::FailToMake(int error) const {
  if (error != EACCES) Fail(std::strerror(error));
  // The file itself may be writable: the folder is what refuses.
  Fail((folderPath_ == "." ? std::string("the current folder") : "the folder " + folderPath_) +
       " may not be written");
}

bool FileReplacement::TargetStatus(struct stat& target) const {
  if (fstatat(folder_, name_.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0) return true;
  if (errno != ENOENT) Fail(std::strerror(errno));
  return false;
}

void FileReplacement::CheckReplaceable(const struct stat& target) const {
  if (S_ISDIR(target.st_mode)) Fail(std::strerror(EISDIR));
  // Renaming over a device, a pipe or a socket would replace it with a plain file.
  if (!S_ISREG(target.st_mode)) Fail("not a regular file");
  // The system refuses to rename over an append-only file only once the work is done, and
  // gives no reason but "Operation not permitted" for either.
  const int flags = AttributesOf(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if ((flags & FS_IMMUTABLE_FL) != 0) Fail("it is immutable and cannot be replaced");
  if ((flags & FS_APPEND_FL) != 0) Fail("it is append-only and cannot be replaced");
  if ((AttributesOf(folder_, ".", O_RDONLY | O_DIRECTORY) & FS_APPEND_FL) != 0) {
    Fail("its folder is append-only, so the files in it cannot be replaced");
  }
  // The sticky folder's rule (/tmp's): the system lets only the file's owner or the folder's
  // replace it, and says so only once the work is done.
  struct stat folder;
  if (fstat(folder_, &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
      target.st_uid != geteuid() && folder.st_uid != geteuid() && !MayReplaceOthersFiles()) {
    Fail("its folder is sticky, so only the file's owner or the folder's may replace it");
  }
  if (faccessat(folder_, name_.c_str(), W_OK, 0) != 0) Fail(std::strerror(errno));
}

void FileReplacement::CheckNotMountedOver(const struct stat& target) const {
  struct stat temporary;
  if (fstat(fd_, &temporary) != 0) Fail(std::strerror(errno));
  struct statx targetMount, temporaryMount;
  const bool mountsKnown =
      statx(folder_, name_.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &targetMount) == 0 &&
      statx(fd_, "", AT_EMPTY_PATH, STATX_MNT_ID, &temporaryMount) == 0 &&
      (targetMount.stx_mask & temporaryMount.stx_mask & STATX_MNT_ID) != 0;
  if (temporary.st_dev != target.st_dev ||
      (mountsKnown && targetMount.stx_mnt_id != temporaryMount.stx_mnt_id)) {
    Fail("it is mounted over another file and cannot be replaced");
  }
}

void FileReplacement::KeepMetadataOf(const std::string& target, const struct stat& status) {
  // Owner and group where the system allows; a user may at least keep a group of their own.
  if (fchown(fd_, status.st_uid, status.st_gid) != 0) {
    [[maybe_unused]] const int ignored = fchown(fd_, static_cast<uid_t>(-1), status.st_gid);
  }
  // A folder's default ACL gave the new file an ACL of its own: it takes the old file's, or none.
  fremovexattr(fd_, kAccessAcl);
  // After the owner, which may clear the set-user and set-group bits.
  keptMode_ = status.st_mode & 07777;
  if (fchmod(fd_, keptMode_) != 0) Fail(std::strerror(errno));
  // Extended attributes, each where the system lets this process set it.
  ssize_t size = llistxattr(target.c_str(), nullptr, 0);
  if (size <= 0) return;
  std::string names(static_cast<std::size_t>(size), '\0');
  size = llistxattr(target.c_str(), names.data(), names.size());
  if (size <= 0) return;
  names.resize(static_cast<std::size_t>(size));
  for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
    const char* name = names.c_str() + at;
    const ssize_t length = lgetxattr(target.c_str(), name, nullptr, 0);
    if (length < 0) continue;
    std::string value(static_cast<std::size_t>(length), '\0');
    const ssize_t read = lgetxattr(target.c_str(), name, value.data(), value.size());
    if (read >= 0) fsetxattr(fd_, name, value.data(), static_cast<std::size_t>(read), 0);
  }
}

void FileReplacement::Write(const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  std::size_t left = size;
  while (left > 0) {
    const ssize_t written = write(fd_, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(std::strerror(errno));
    next += written;
    left -= static_cast<std::size_t>(written);
  }
}

namespace {

// Gives an unnamed file a name. Through /proc any user may; without it only a privileged one.
bool LinkUnnamed(int fd, int folder, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT || access("/proc/self/fd", F_OK) == 0) return false;
  return linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

bool FileReplacement::LinkUnderTemporaryName() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = TemporaryName(name_, folder_);
    if (LinkUnnamed(fd_, folder_, name)) {
      temporary_ = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void FileReplacement::PutInPlace() {
  // What the target became during the work (a pipe made in its place, say) is judged again.
  struct stat target;
  if (TargetStatus(target)) {
    CheckReplaceable(target);
    CheckNotMountedOver(target);
  }
  const TerminationHeld held;
  if (temporary_.empty()) {
    // A new file takes its name at once; an existing one is replaced through a hidden name.
    if (LinkUnnamed(fd_, folder_, name_)) return;
    if (errno != EEXIST || !LinkUnderTemporaryName()) Fail(std::strerror(errno));
  }
  if (renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) {
    const int error = errno;
    unlinkat(folder_, temporary_.c_str(), 0);
    temporary_.clear();
    Fail(std::strerror(error));
  }
}

void FileReplacement::Commit() {
  // Writing without the privilege to keep them clears the set-user and set-group bits: they are
  // given again once the content is written.
  if ((keptMode_ & (S_ISUID | S_ISGID)) != 0 && fchmod(fd_, keptMode_) != 0) {
    Fail(std::strerror(errno));
  }
  if (fsync(fd_) != 0) Fail(std::strerror(errno));
  PutInPlace();
  committed_ = true;
  cleanup_.reset();  // the name is the target's now
  // The content is on the disk: closing can no longer lose it.
  close(fd_);
  fd_ = -1;
}

void WriteWholeFile(const std::string& path, const void* data, std::size_t size) {
  FileReplacement file(path);
  file.Write(data, size);
  file.Commit();
}
