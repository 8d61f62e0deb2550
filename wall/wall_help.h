// Usage texts of the two retaining-wall programs and the help file "Tt-1.Txt" that their help
// windows write and then load.
#pragma once
#include <filesystem>
#include <string>

#include "wall/wall_file.h"

namespace wall {

inline constexpr const char* kHelpFileName = "Tt-1.Txt";

// The program's usage text as UTF-8, lines ended by "\r\n" (33 lines for the gravity wall,
// 37 for the balance wall; the last line ends with "\r\n" too).
std::string WallHelpText(WallProgram program);

// Writes the usage text to "Tt-1.Txt" in `folder` (GBK, CR LF), replacing an earlier one.
// false with a Chinese reason when the folder cannot be written; the window should then show
// WallHelpText directly.
bool WriteWallHelpFile(const std::filesystem::path& folder, WallProgram program,
                       std::string* error);

}  // namespace wall
