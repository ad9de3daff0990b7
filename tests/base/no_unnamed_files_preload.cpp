// SPDX-License-Identifier: MIT
// Preloaded, makes every folder look like one on a file system without unnamed temporary files
// (some network and FUSE file systems), so that the writer's tests reach its named temporary
// file beside the target.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace {

using OpenAt = int (*)(int, const char*, int, ...);

int Open(const char* name, int folder, const char* path, int flags, va_list args) {
  if ((flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(args, mode_t) : 0;
  const auto real = reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, name));
  return real(folder, path, flags, mode);
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const int fd = Open("openat", folder, path, flags, args);
  va_end(args);
  return fd;
}

extern "C" int openat64(int folder, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const int fd = Open("openat64", folder, path, flags, args);
  va_end(args);
  return fd;
}
