// The texts already printed on a page, kept by where they stand, so that a new text looks only
// at the texts near the places it may take and a crowded sheet builds as fast as a sparse one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace draw {

// Where a text lies on the surface: its edges as fractions of the area of the scale, 0 at the
// surface's left and top, 1 at its right and bottom, whichever way the scale's axes run (so
// texts placed under different scales of one page compare); across from its first printed
// character, blanks before it (`lead`) printing nothing; and the height of one of its lines.
struct TextBox {
  double left = 0, top = 0, right = 0, bottom = 0, line = 0, lead = 0;
};

// Whether two texts print over each other: their boxes share more than an edge across, and
// down more than a quarter of the lower line of the two. Boxes that merely touch (a label
// ending where the next starts, texts a full line apart) do not.
bool Overlap(const TextBox& a, const TextBox& b);

// What two boxes must share, as a fraction of the surface, to print over each other: less is
// the rounding of their cells.
inline constexpr double kTouch = 1e-9;
// How much of a line two texts on neighbouring lines may share down: the type fills less of
// its line than the cell, so texts a little less than a line apart still print clear.
inline constexpr double kLineShared = 0.25;

// The texts of one page in the order they were placed, with two indexes over a grid of the
// page in the sheet's character cells (no text is narrower or lower): buckets of a few cells
// by a line that list the texts lying in them, and a bit for each cell and quarter line that some text
// covers whole. The buckets find the texts near a place; the bits tell at once that a stretch
// of a crowded line has no room, without looking at its texts one by one.
class TextIndex {
 public:
  TextIndex() = default;
  TextIndex(const TextIndex&) = default;
  TextIndex(TextIndex&&) noexcept = default;
  TextIndex& operator=(const TextIndex&) = default;
  TextIndex& operator=(TextIndex&&) noexcept = default;
  ~TextIndex();

  // Empties the page (a clear or a new page); the grid is sized anew by the next text.
  void Clear();
  bool Empty() const { return m_.boxes.empty(); }
  const TextBox& operator[](int i) const { return m_.boxes[static_cast<std::size_t>(i)]; }

  // Adds a text's box; `cellX` × `cellY`: the sheet's character cell as fractions of the
  // surface, which sizes the grid when the text is the first on the page.
  void Add(const TextBox& box, double cellX, double cellY);

  // Whether the box prints over none of the texts (Overlap).
  bool ClearOfAll(const TextBox& box) const;

  // The texts whose boxes meet the rectangle (edges included), in the order they were placed.
  void Near(double left, double top, double right, double bottom, std::vector<int>& out) const;

  // The starts along a line that a text `across` wide may take, [from, to], as the bits read
  // them: the same on every line the text tries.
  static constexpr int kMostWords = 8;  // the longest stretch read at once, in words of bits
  struct Stretch {
    double from = 0, to = 0, across = 0;
    bool read = false;     // false: the bits cannot tell (no page yet, or too long a stretch)
    bool offGrid = false;  // some of its cells lie off the grid (and count as free)
    int first = 0, last = 0;  // the cells on the grid that such a text may print on
    int firstWord = 0, words = 0;
    std::uint64_t want[kMostWords] = {};  // those cells' bits, word by word
    int need = 1;  // the fewest whole cells its stretch (s, s + across) can lie in
  };
  Stretch StretchOf(double from, double to, double across) const;

  // The first of `count` lines, given by their tops, on which a text of the stretch, `down`
  // high, may find room (as Room tells from the lines from top + shared to top + down -
  // shared; a line off the surface has none); `count` when certainly none has. Reads only the
  // bits, for a crowded sheet, where a text tries every line in vain.
  int FirstWithRoom(const Stretch& s, const double* tops, int count, double down,
                    double shared) const;

  // Where on the lines from `top` to `bottom` a text of the stretch may find room: the parts
  // of [from, to] that the texts lying wholly across those lines (sharing them with it) do not
  // certainly fill, in `where`, left to right. False when there is certainly none.
  using Starts = std::vector<std::pair<double, double>>;
  bool Room(const Stretch& s, double top, double bottom, Starts& where) const;

 private:
  struct Entry {
    int text, next;  // a text in a bucket, and the bucket's entry before it (-1: none)
  };
  // What a page's index holds; kept for the next page or sheet built on the same thread when
  // let go (empty), so that a sheet of many texts does not take its megabytes fresh each time.
  struct Memory {
    std::vector<TextBox> boxes;
    int bitsAcross = 0, bitRows = 0, words = 0;
    std::vector<std::uint64_t> bits;  // bitRows rows of words words
    int firstRowUsed = 0, lastRowUsed = -1;  // the rows some text covers a cell of
    int bucketsAcross = 0, bucketRows = 0;
    std::vector<int> heads;  // a bucket's last entry (-1: empty)
    std::vector<Entry> entries;
    std::vector<int> usedBuckets;
  };
  void Size(double cellX, double cellY);
  int Column(double x) const;  // the bucket of a place, clamped to the grid
  int Row(double y) const;
  void Mark(const TextBox& box);
  void FreeRuns(const Stretch& s, const std::uint64_t* taken, Starts& where) const;
  __extension__ unsigned __int128 CoverOfRows(const Stretch& s, int r0, int r1) const;
  template <class Visit>
  void EachNear(double left, double top, double right, double bottom, Visit visit) const;
  static Memory* Spare();

  Memory m_;
  bool sized_ = false;
  double bitX_ = 1, bitY_ = 1, perBitX_ = 1, perBitY_ = 1;  // a bit's cell, and its inverse
  double perBucketX_ = 1, perBucketY_ = 1;                   // a bucket's size, inverted
};

}  // namespace draw
