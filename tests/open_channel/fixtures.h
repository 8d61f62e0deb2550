// Small helpers shared by the open-channel tests: a scheme built from named values and
// the discharge of a given section.
#pragma once
#include <initializer_list>
#include <utility>

#include "open_channel/hydraulics.h"
#include "open_channel/model.h"

namespace open_channel::testing {

using Field = SchemeArray<Real> Project::*;

// A project whose scheme s (default 1) has the kind and values given; NS = s.
inline Project Scheme(int kind, std::initializer_list<std::pair<Field, Real>> values, int s = 1) {
  Project p;
  p.NS = static_cast<Int>(s);
  p.E[s] = static_cast<Int>(kind);
  for (const auto& [f, v] : values) (p.*f)[s] = v;
  return p;
}

// Makes scheme s a discharge scheme of a valid section (M 1, B 2 m, H 1 m, n 0.02, J 0.001).
inline void DischargeScheme(Project& p, int s) {
  p.E[s] = kDischarge;
  p.M[s] = 1, p.B[s] = 2, p.H[s] = 1, p.n[s] = 0.02f, p.J[s] = 0.001f;
}

// Discharge of the section M, B, H with roughness n and slope J (one F2000 evaluation).
inline Real SectionQ(Real M, Real B, Real H, Real n, Real J) {
  Project p = Scheme(kDischarge, {{&Project::M, M}, {&Project::B, B}, {&Project::H, H},
                                  {&Project::n, n}, {&Project::J, J}});
  F2000(p, 1);
  return p.Qc[1];
}

}  // namespace open_channel::testing

#include <cstdlib>
#include <filesystem>
#include <string>

namespace open_channel::testing {

// A fresh folder under the system's temporary folder, removed when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tamsery-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace open_channel::testing
