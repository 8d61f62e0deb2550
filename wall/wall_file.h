// Project files of the two retaining-wall programs: the record layout of each program and the
// reader and writer that share it ("*.tl" of the gravity wall, "*.dat" of the balance wall).
#pragma once
#include <filesystem>

#include "wall/wall_data.h"

namespace wall {

enum class WallProgram { Gravity, Balance };  // Vintrel, Ostrake

// Writes the three records of the program's project file to `path`, replacing the file safely
// (a failure never leaves a half-written file). Failure: ok false, title "出错窗口", a message
// naming the file. An empty path is refused.
WallOutcome WriteWallProject(WallProgram program, const std::filesystem::path& path,
                             const WallData& data);

// Reads the program's project file into a fresh block; only when the whole file read cleanly
// are the name and values copied into `data` (FilePath, FileOK, RunOK, Mode, Retry are not
// touched: the caller sets them). Failure: `data` unchanged, a message naming the line.
WallOutcome ReadWallProject(WallProgram program, const std::filesystem::path& path,
                            WallData& data);

}  // namespace wall
