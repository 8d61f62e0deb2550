// The frame project in memory: counts, geometry, sections, member loads, fixed-end values,
// storey moments and the computed results. The whole model is the struct frame::Project.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/numtext.h"

namespace frame {

using common::Int;
using common::Real;

// Member ends at a node.
enum End : int { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

// A 1-based list (index 0 exists and is never used), sized with n + 1 elements.
template <class T>
class List {
 public:
  void Resize(int n) { v_.assign(n < 0 ? 1 : n + 1, T{}); }
  void Clear() { v_.clear(); }
  T& operator()(int i) { return v_.at(i); }
  const T& operator()(int i) const { return v_.at(i); }
  T& operator[](int i) { return v_[i]; }
  const T& operator[](int i) const { return v_[i]; }
  int Last() const { return static_cast<int>(v_.size()) - 1; }  // highest index, -1 when unsized
  bool Empty() const { return v_.empty(); }
  bool operator==(const List&) const = default;

 private:
  std::vector<T> v_;
};

// A node × end table: node 0 to nodes, end 0 to 3, indexed (K, D).
template <class T>
class NodeEnds {
 public:
  void Resize(int nodes) { v_.assign(nodes < 0 ? 1 : nodes + 1, std::array<T, 4>{}); }
  void Clear() { v_.clear(); }
  T& operator()(int k, int d) { return v_.at(k).at(d); }
  const T& operator()(int k, int d) const { return v_.at(k).at(d); }
  int Last() const { return static_cast<int>(v_.size()) - 1; }
  bool Empty() const { return v_.empty(); }
  bool operator==(const NodeEnds&) const = default;

 private:
  std::vector<std::array<T, 4>> v_;
};

// A storey × row table: storey 0 to N, row 0 to P, indexed (I, J).
template <class T>
class StoreyRows {
 public:
  void Resize(int n, int p) {
    rows_ = (p < 0 ? 0 : p) + 1;
    v_.assign(static_cast<size_t>((n < 0 ? 0 : n) + 1) * rows_, T{});
  }
  void Clear() { v_.clear(); rows_ = 0; }
  T& operator()(int i, int j) { return v_.at(static_cast<size_t>(i) * rows_ + j); }
  const T& operator()(int i, int j) const { return v_.at(static_cast<size_t>(i) * rows_ + j); }
  bool Empty() const { return v_.empty(); }
  bool operator==(const StoreyRows&) const = default;

 private:
  std::vector<T> v_;
  int rows_ = 0;
};

struct Project {
  // --- scalars ---
  std::string FilePath;     // project file as the file dialog returned it (UTF-8)
  std::string ProjectName;  // 工程名称 (UTF-8)
  Int N = 0;                // storeys
  Int P = 0;                // column rows
  Int NC = 0;               // cantilevers, 0 = none
  Int Rounds = 0;           // passes of the last computation; 0 = not computed
  Int Mode = 0;             // 0 input walk, 1 check walk
  Int Retry = 0;            // 1 = header dialog must be shown again
  Int KC = 0, KB = 0, KS = 0;  // answers of the last input walk: 6 Yes, 7 No, 0 not asked
  // Shared cursors: storey (or cantilever node for the cantilever tables), row, node, end.
  Int I = 0, J = 0, K = 0, D = 0;
  Int IC = 0;  // cantilever loop variable
  // Uniform sections of the walks (not stored in the file).
  Real B2C = 0, H2C = 0, B2B = 0, H2B = 0;

  // --- geometry ---
  List<Real> L1;       // span after row J (1..P-1), m
  List<Real> H1;       // storey height, m
  NodeEnds<Real> B2;   // section width at end D of node K; 0 = no member
  NodeEnds<Real> H2;   // section height
  NodeEnds<Real> L;    // cantilever length (end 3 at a left-edge node, end 1 at a right-edge one)
  List<Int> No;        // node of cantilever IC (1..NC)

  // --- fixed-end and storey tables ---
  NodeEnds<Real> MF;   // fixed-end moment, t·m
  NodeEnds<Real> QF;   // fixed-end shear, t
  NodeEnds<Real> M0;   // simply-supported midspan moment, t·m
  NodeEnds<Int> KQ;    // 1 = member carries a distributed load
  List<Real> MFG;      // foundation-end fixed-end moment of the storey-1 column of row J
  List<Real> QFG;      // foundation-end fixed-end shear of that column
  StoreyRows<Real> XT; // horizontal fixed-end reaction at a column's top end (I, J)
  StoreyRows<Real> XB; // horizontal fixed-end reaction at a column's lower end (I, J)
  List<Real> XTS;      // sum of XT over the rows of storey I
  List<Real> XBS;      // sum of XB over the rows of storey I
  List<Real> XC;       // shear handed down from the storeys above storey I
  List<Real> MS;       // storey moment, t·m

  // --- member load tables, one value per node ---
  // left cantilever (Form6)
  List<Real> LCQ, LCQ1, LCA1, LCT, LCP, LCAP;
  // lower column (Form7)
  List<Real> CQ, CT1, CT2, CM, CAM, CP1, CAP1, CP2, CAP2, CP3, CAP3;
  // right beam (Form8)
  List<Real> BQ, BQ1, BA1, BQ2, BA2, BT1, BT2, BM, BAM;
  List<Real> BP1, BAP1, BP2, BAP2, BP3, BAP3, BP4, BAP4, BP5, BAP5;
  // right cantilever (Form9)
  List<Real> RCQ, RCQ1, RCA1, RCT, RCP, RCAP;

  // --- results ---
  NodeEnds<Real> M;    // end moment (working table of the computation)
  NodeEnds<Real> MM;   // midspan moment
  NodeEnds<Real> Q;    // end shear
  NodeEnds<Real> NA;   // axial force, tension positive
  List<Real> MG;       // foundation moment of row J
  List<Real> QG;       // foundation shear of row J
  List<Real> VG;       // vertical foundation force of row J: the column's axial force at its foot,
                       // tension positive (the report prints it negated, compression positive)

  // --- sizing (every sizing discards contents and sets zeros) ---
  int Nodes() const { return static_cast<int>(P) * static_cast<int>(N); }

  // What Open does after the first record: every geometry, fixed-end, storey and member
  // load table from n, p; No from nc only when nc >= 1. Sets N, P, NC.
  void Resize(int n, int p, int nc = 0) {
    N = static_cast<Int>(n);
    P = static_cast<Int>(p);
    NC = static_cast<Int>(nc);
    ResizeGeometry();
    ResizeLoads();
    if (nc >= 1) ResizeCantilevers();
  }
  // Input walk after the header dialog: L1, H1, B2, H2.
  void ResizeGeometry() {
    L1.Resize(P);
    H1.Resize(N);
    B2.Resize(Nodes());
    H2.Resize(Nodes());
  }
  // Input walk after the sections: fixed-end, storey and the 42 member load tables, L.
  void ResizeLoads() {
    const int k = Nodes();
    MS.Resize(N); MFG.Resize(P); QFG.Resize(P);
    MF.Resize(k); M0.Resize(k); QF.Resize(k); L.Resize(k); KQ.Resize(k);
    XT.Resize(N, P); XB.Resize(N, P);
    XTS.Resize(N); XBS.Resize(N); XC.Resize(N);
    for (List<Real>* t : LoadTables()) t->Resize(k);
  }
  // Cantilever step: No from NC.
  void ResizeCantilevers() { No.Resize(NC); }
  // Compute: the result tables.
  void ResizeResults() {
    const int k = Nodes();
    M.Resize(k); MM.Resize(k); Q.Resize(k); NA.Resize(k);
    MG.Resize(P); QG.Resize(P); VG.Resize(P);
  }

  // The 42 member load tables in file order: left cantilever, column, beam, right cantilever.
  std::array<List<Real>*, 42> LoadTables() {
    return {&LCQ, &LCQ1, &LCA1, &LCT, &LCP, &LCAP,
            &CQ, &CT1, &CT2, &CM, &CAM, &CP1, &CAP1, &CP2, &CAP2, &CP3, &CAP3,
            &BQ, &BQ1, &BA1, &BQ2, &BA2, &BT1, &BT2, &BM, &BAM,
            &BP1, &BAP1, &BP2, &BAP2, &BP3, &BAP3, &BP4, &BAP4, &BP5, &BAP5,
            &RCQ, &RCQ1, &RCA1, &RCT, &RCP, &RCAP};
  }

  // Added for the walks: 1 when the project in memory was made by an input walk of this run
  // (its KC, KB, KS, uniform sections, XT and XB belong to it); 0 after Open, which builds a
  // fresh project. Not stored in the file.
  Int Entered = 0;

  bool operator==(const Project&) const = default;
};

}  // namespace frame
