// The member load tables of the frame: the boxes of the left and right cantilever, right-beam
// and lower-column tables turned into fixed-end moments, end shears, midspan moments and the
// horizontal column reactions that make the storey moments. No windows here: the forms hand
// their box texts in and show what comes back.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "frame/model.h"

namespace frame {

// The texts of a table's boxes: element b - 1 holds Text<b>. An empty text means "no such
// load"; any other text is read by its leading number (a text without one reads as 0).
template <size_t n>
using Boxes = std::array<std::string, n>;
using CantileverBoxes = Boxes<6>;  // q, partial q, its A, triangle q, P, its A
using BeamBoxes = Boxes<19>;       // q, q1, A1, q2, A2, triangle /, triangle \, M, A, five P/A
using ColumnBoxes = Boxes<11>;     // q, triangle (上), triangle (下), M, A, three P/A

enum class Side { Left, Right };  // the left cantilever table (out of end 3), the right one (end 1)

// Why a table refuses its boxes: a position outside the member, a load that needs a length
// on a member of length 0, or a value beyond the range of a real (its fixed-end values would
// be infinite or not a number). `box` is the Text number of the offending box.
struct BoxFault {
  enum What { Outside, ZeroLength, TooLarge };
  int box = 0;
  What what = Outside;
  double length = 0;  // the member's length, m
};

// The member that a lower-column table loads, by the column cases of the frame.
struct ColumnMember {
  enum Kind { None, OneStorey, Compound };
  Kind kind = None;
  Real H = 0;          // its length, m
  int bottomNode = 0;  // node whose end 0 takes the lower end; 0 = the foundation of row J
  int xbStorey = 0;    // storey of XB for the lower end
};
ColumnMember ColumnCase(const Project& p, int I, int J, int K);

// True when the compound column whose top is node K has parts of different sections: its
// table then gives the fixed-end values of a member of two parts.
bool TwoPartCompound(const Project& p, int K);

// True when a node is the pass-through node of a compound column in an edge row (no inner
// beam), so the walks show no column table for it.
bool PassThroughNode(const Project& p, int J, int K);

// The text a box shows for a stored value in the check walk: empty for 0, otherwise the
// ordinary text of the number (one that reads back to the very same value).
std::string BoxText(Real v);

// --- cantilever tables: node n, length L at end 3 (left) or end 1 (right) of node n ---
CantileverBoxes StoredCantilever(const Project& p, Side s, int n);
std::optional<BoxFault> CheckCantilever(const Project& p, Side s, int n, const CantileverBoxes& b);
void ConfirmCantilever(Project& p, Side s, int n, const CantileverBoxes& b);

// --- right-beam table: the beam from node K (row J) to node K + 1, span L1(J) ---
BeamBoxes StoredBeam(const Project& p, int K);
std::optional<BoxFault> CheckBeam(const Project& p, int J, const BeamBoxes& b);
void ConfirmBeam(Project& p, int J, int K, const BeamBoxes& b);

// --- lower-column table: the column below node K (storey I, row J) ---
ColumnBoxes StoredColumn(const Project& p, int K);
std::optional<BoxFault> CheckColumn(const Project& p, int I, int J, int K, const ColumnBoxes& b);
void ConfirmColumn(Project& p, int I, int J, int K, const ColumnBoxes& b);

// The storey moments MS from XT and XB: shears summed per storey, handed down from the
// storeys above, times two thirds of the storey height. Fills XTS, XBS, XC and MS.
void StoreyMoments(Project& p);

// XT and XB rebuilt from the stored column boxes, as confirming every column table that the
// check walk offers (every column but the pass-through nodes) with unchanged boxes would.
void DeriveColumnReactions(Project& p);

// What a freshly opened project needs before a walk: the answers and uniform sections of an
// earlier input walk forgotten, XT and XB derived from the stored column boxes.
void SettleOpenedProject(Project& p);

}  // namespace frame
