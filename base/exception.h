// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>

// The toolkit's general exception: a message meant for the user, in UTF-8.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Raised where memory cannot be obtained (the model translates std::bad_alloc into it).
class EOutOfMemory : public Exception {
 public:
  EOutOfMemory() : Exception("メモリが不足しています。") {}
};
