#pragma once
// Replacing a file's contents so that a failed write (a full disk, a size limit) leaves the old
// file as it was: the bytes are written beside it and moved over it once they are all on disk.
#include <string>
#include <string_view>

// Writes the bytes as the new contents of the file at path; false when they could not all be
// written, and then the file is unchanged and nothing written is left behind. A replaced
// file keeps its permissions. After a failure errno holds its reason.
bool writeFileReplacing(const std::string& path, std::string_view bytes);
