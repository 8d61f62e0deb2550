// Pellisk's computation: the level tables, the stations, then reach after reach from the
// mouth upstream, each structure raising the level of its section before the next step.
#include "backwater_bridges/compute.h"

#include <cmath>

namespace backwater_bridges {

namespace {

float F(double v) { return static_cast<float>(v); }

// Row of the roughness a section's own table is built with: its reach, the mouth reach 1's.
int Row(int i) { return i == 0 ? 1 : i; }

std::vector<SectionTable> Tables(const Project& p) {
  std::vector<SectionTable> t;
  for (int i = 0; i <= p.N; ++i) {
    std::vector<Real> z, by, bl;
    for (int j = 0; j <= p.Top(i); ++j) {
      z.push_back(p.Z(i, j));
      by.push_back(p.BY(i, j));
      bl.push_back(p.BL(i, j));
    }
    t.push_back(MakeTable(z, by, bl, p.Wy(i, 0), p.N0[Row(i)], p.NL[Row(i)]));
  }
  return t;
}

// Sized for the project, all zero, with the stations.
Results Sized(const Project& p) {
  Results r;
  static_cast<backwater::Results&>(r) = backwater::Results::For(p);
  r.structures = p.HasStructures();
  r.Zstep.assign(static_cast<size_t>(p.N) + 1, 0);
  r.warnings.assign(static_cast<size_t>(p.N) + 1, {});
  if (r.structures) {
    r.N4 = p.N4;
    r.H1.assign(static_cast<size_t>(p.K4) + 1, 0);
    r.H2.assign(static_cast<size_t>(p.K4) + 1, 0);
  }
  return r;
}

class Run {
 public:
  explicit Run(const Project& p) : p_(p), tables_(Tables(p)) { out_.results = Sized(p); }
  Computation Go();

 private:
  bool Structures(int i, bool last);
  bool Step(int i);
  Computation Stop(std::string why) {
    out_.ok = false;
    out_.message = std::move(why);
    return out_;
  }

  const Project& p_;
  std::vector<SectionTable> tables_;
  Computation out_;
};

// The structures at section i in ascending order, each starting from the level the one
// before it left; at the last section the section keeps its level.
bool Run::Structures(int i, bool last) {
  if (!p_.HasStructures()) return true;
  Results& r = out_.results;
  Real level = r.ZC[i];
  for (int ix = 1; ix <= p_.K4; ++ix) {
    if (p_.N4[ix] != i) continue;
    StructureRun run;
    run.in.IX = ix;
    run.in.N4 = i;
    run.in.Kind = p_.Kind[ix];
    run.in.MM = p_.MM[ix];
    run.in.EE1 = p_.EE1[ix];
    for (int c = 1; c <= p_.CC[ix]; ++c) run.in.spans.push_back({p_.B(ix, c), p_.D(ix, c)});
    run.in.H1 = level;
    run.in.QB = p_.Q[Row(i)];
    run.in.WW = r.WW[i];
    run.out = ComputeAfflux(run.in);
    if (!run.out.ok) {
      out_.message = run.out.error;
      return false;
    }
    r.H1[ix] = level;
    r.H2[ix] = level = run.out.H2;
    r.runs.push_back(std::move(run));
  }
  if (!last) r.ZC[i] = level;
  return true;
}

bool Run::Step(int i) {
  Results& r = out_.results;
  Reach reach;
  reach.down = &tables_[i];
  reach.up = &tables_[i + 1];
  reach.I = i;
  reach.zDown = r.ZC[i];
  reach.Q = p_.Q[i + 1];
  reach.n0 = p_.N0[i + 1];
  reach.nl = p_.NL[i + 1];
  reach.L = p_.L[i + 1];
  reach.A = p_.A;
  reach.C1 = p_.C1;
  const ReachResult res = StepReach(reach);
  r.warnings[i + 1] = res.warnings;
  out_.warnings.insert(out_.warnings.end(), res.warnings.begin(), res.warnings.end());
  if (!res.ok) {
    out_.message = res.error;
    return false;
  }
  r.ZC[i + 1] = r.Zstep[i + 1] = res.ZC;
  r.WW[i + 1] = res.up.WW;
  r.KK[i + 1] = res.up.KK;
  r.V[i + 1] = res.V;
  r.XI[i + 1] = res.XI;
  return true;
}

Computation Run::Go() {
  Results& r = out_.results;
  r.ZC[0] = r.Zstep[0] = p_.Z0;
  const auto mouth = Evaluate(tables_[0], p_.Z0, p_.N0[1], p_.NL[1]);
  if (!mouth)
    return Stop("河口起推水位 Z0=" + common::TextNum(p_.Z0) +
                " 处第 0 断面的槽宽或过水面积不大于 0，现退出运算！须修改起推水位或第 0 断面的级。");
  r.WW[0] = mouth->WW;
  r.KK[0] = mouth->KK;
  r.V[0] = F(double(p_.Q[1]) / mouth->WW);
  for (int i = 0; i < p_.N; ++i)
    if (!Structures(i, false) || !Step(i)) return out_;
  if (!Structures(p_.N, true)) return out_;
  out_.ok = true;
  return out_;
}

}  // namespace

Computation Compute(const Project& p) {
  Computation refused;
  refused.message = ComputeProblem(p);
  refused.refused = !refused.message.empty();
  if (refused.refused) return refused;
  return Run(p).Go();
}

}  // namespace backwater_bridges
