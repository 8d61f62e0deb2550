// Pellisk's report pages: "HD-2A.out" (input echo, width table and, for a small project, the
// result table), "HD-2B.out" (the result table of a large project) and "HD-2C.out" (one block
// per structure with its spans and the rise of the water level).
#pragma once
#include <filesystem>
#include <string>

#include "backwater_bridges/compute.h"
#include "backwater_bridges/model.h"

namespace backwater_bridges {

inline const char* const kPageA = "HD-2A.out";
inline const char* const kPageB = "HD-2B.out";
inline const char* const kPageC = "HD-2C.out";

// The pages of a completed computation as UTF-8 text with CR LF; b and c are empty when the
// project has no second page or no structures.
struct Pages {
  std::string a, b, c;
  bool hasB = false, hasC = false;
};
Pages MakePages(const Project& p, const Results& r);

// The line a trial level outside a section's table leaves in the main window, and the
// message shown for it.
std::string WarningWindowLine(const RangeWarning& w);
std::string WarningMessage(const RangeWarning& w);

// Writes the pages of the computation into `folder` (GBK, CR LF), each beside its target and
// then renamed over it. False with the reason when one cannot be written.
bool WritePages(const std::filesystem::path& folder, const Pages& pages, std::string* error);

}  // namespace backwater_bridges
