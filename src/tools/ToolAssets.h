// The editor tools' built-in texts (sample programs, the auto-complete library data, help texts),
// kept as Qt resources under ":/tools/".
#pragma once

#include <string>
#include <vector>

// The lines of the asset at path below ":/tools/" (for example "samples/sample0.py"), each as
// single-byte text without its line end. The asset is UTF-8 with LF line ends; its last line
// ends with LF too. A missing asset gives no lines.
std::vector<std::string> toolAssetLines(const char* path);
