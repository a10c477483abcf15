/*
 * Names the platform from compile-time checks and takes the version from the running kernel's
 * release string, read through uname.
 */
#include "platform/core/Os.h"

#include <sys/utsname.h>

#include "platform/core/Rtl.h"

namespace platform {
namespace {

// The leading number of a version field ("0-18-amd64" -> 0), 0 when there is none.
int leadingNumber(const std::string& field) {
  std::size_t digits = 0;
  // Only the digits before the first other character count; an empty run makes strToIntDef return
  // 0.
  while (digits < field.size() && field[digits] >= '0' && field[digits] <= '9') {
    ++digits;
  }
  return strToIntDef(field.substr(0, digits), 0);
}

}  // namespace

std::string osName() {
#if defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "Mac OS";
#elif defined(__ANDROID__)
  return "Android";
#elif defined(__linux__)
  return "Linux";
#else
  return "";
#endif
}

std::string osDescription() {
  utsname info{};
  int version[3] = {0, 0, 0};
  if (uname(&info) == 0) {
    // A release such as "6.1.0-18-amd64" splits into "6", "1" and "0-18-amd64", giving 6.1.0;
    // missing fields, or a failing uname, leave 0.
    const auto fields = split(info.release, '.');
    for (std::size_t i = 0; i < 3 && i < fields.size(); ++i) {
      version[i] = leadingNumber(fields[i]);
    }
  }
  return osName() + " (Version " + std::to_string(version[0]) + "." + std::to_string(version[1]) +
         "." + std::to_string(version[2]) + ")";
}

}  // namespace platform
