// Windows opens a path of MAX_PATH characters or more only in its "\\?\" form,
// unless the system's long path switch is on; the log may lie that deep.
#pragma once

#include <filesystem>

// The form in which Windows opens path: path itself when its full form is
// shorter than MAX_PATH or it is a device path already ("\\?\", "\\.\");
// otherwise the full form (made absolute, separators and dots resolved, since
// "\\?\" turns that off) with "\\?\" before it, or "\\?\UNC\" in place of the
// leading "\\" of a share.
std::filesystem::path LongPathForm(const std::filesystem::path& path);
