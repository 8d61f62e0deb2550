// Pellisk's project: the river of the backwater programs plus the structures across it,
// bridges and weir-bridges, each at one section with its spans.
#pragma once
#include <string>
#include <vector>

#include "backwater/model.h"

namespace backwater_bridges {

using common::Int;
using common::Real;

// The two structure types the structure table offers.
inline const std::string kBridgeKind = "建桥";
inline const std::string kWeirKind = "建陂桥";

struct Project : backwater::Project {
  // "6": the afflux at structures is computed (the Yes answer), "7": no structures.
  std::string Bridge = backwater::kNo;
  Int K4 = 0;   // number of structures across the river
  Int MCC = 0;  // largest span count of any structure

  // Per structure 0..K4, used from 1.
  std::vector<Int> N4;            // section where it stands, 0..N
  std::vector<std::string> Kind;  // "建桥" or "建陂桥"
  std::vector<Real> MM;           // discharge coefficient
  std::vector<Real> EE1;          // side-contraction coefficient
  std::vector<Int> CC;            // span count, counted from 1

  // Per structure and span (0..K4, 0..MCC), used from (1, 1): clear width and bottom (on a
  // weir, crest) elevation, m.
  backwater::LevelTable B, D;

  bool HasStructures() const { return backwater::IsYes(Bridge); }
  // Sizes every structure array from K4 and MCC, all values zero or empty.
  void DimensionStructures();
  bool operator==(const Project&) const = default;
};

// Why K4 and MCC cannot size the structure arrays (negative, or too many cells); empty when
// they can.
std::string StructureCountsProblem(long k4, long mcc);

// Why structure ii cannot be computed with the discharge coefficient mm and the
// side-contraction coefficient ee1 (a negative one), or with the clear width b of its span c
// (a negative one); empty when it can.
std::string CoefficientsProblem(int ii, Real mm, Real ee1);
std::string SpanWidthProblem(int ii, int c, Real b);

}  // namespace backwater_bridges
