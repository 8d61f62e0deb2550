// The texts of a page kept by where they stand (see text_index.h).
#include "common/text_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace draw {

bool Overlap(const TextBox& a, const TextBox& b) {
  const double down = kLineShared * std::min(a.line, b.line) + kTouch;
  return a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - down &&
         b.top < a.bottom - down;
}

namespace {

// A bit stands for a character cell across and a quarter of a line down, so that the lines a
// text shares with another reach over rows of bits it covers; a bucket for eight cells by a
// line.
constexpr double kBitsPerCell = 1, kBitsPerLine = 4;
constexpr int kBucketBitsAcross = 8, kBucketBitsDown = 4;
// The grid's bounds: a sheet whose cell is smaller is indexed more coarsely (every answer
// stays exact, only slower).
constexpr double kMostBitsAcross = 1024, kMostBitRows = 4096;
// The part of a bit's cell by which a text must cover it to count as covering it whole, and a
// stretch must clear a text to count as holding it, so that rounding never claims a cover.
constexpr double kBitSlack = 1e-7;

__extension__ using Bits128 = unsigned __int128;

// The whole numbers below and above a value (NaN and values beyond any grid as they come).
double Below(double v) {
  if (!(std::abs(v) < 1e15)) return std::floor(v);
  const double t = static_cast<double>(static_cast<long long>(v));
  return t > v ? t - 1 : t;
}
double Above(double v) {
  if (!(std::abs(v) < 1e15)) return std::ceil(v);
  const double t = static_cast<double>(static_cast<long long>(v));
  return t < v ? t + 1 : t;
}

// The index of a place in a grid of `count` (clamped to it; a place that is not a number: 0).
int Clamped(double v, int count) {
  if (!(v > 0)) return 0;
  return v >= count - 1 ? count - 1 : static_cast<int>(v);
}

std::uint64_t BitsFrom(int lo, int hi) {  // bits lo..hi of a word, 0 <= lo <= hi <= 63
  const std::uint64_t upTo = hi == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (hi + 1)) - 1;
  return upTo & ~((std::uint64_t{1} << lo) - 1);
}

// Whether the bits may hold a run of `n` set bits (low bit first): false when they certainly
// do not.
template <class Word>
bool RunOf(Word bits, int n) {
  constexpr int kWidth = static_cast<int>(sizeof(Word)) * 8;
  if (n >= kWidth) return true;  // too long a run to tell this way
  for (int run = 1; run < n && bits != 0;) {
    const int step = std::min(run, n - run);  // bits[c] &= bits[c + step]: runs of run + step
    bits &= bits >> step;
    run += step;
  }
  return bits != 0;
}

bool RunOf(std::uint64_t* bits, int words, int n) {
  for (int run = 1; run < n;) {
    const int step = std::min(run, n - run);
    if (step >= 64) return true;
    bool any = false;
    for (int i = 0; i < words; ++i) {
      const std::uint64_t above = i + 1 < words ? bits[i + 1] << (64 - step) : 0;
      bits[i] &= (bits[i] >> step) | above;
      any = any || bits[i] != 0;
    }
    if (!any) return false;
    run += step;
  }
  for (int i = 0; i < words; ++i)
    if (bits[i] != 0) return true;
  return false;
}

}  // namespace

namespace {

// The memory a thread keeps for its next index (none once the thread is ending: an index let
// go after that keeps its own).
thread_local void* tSpare = nullptr;
thread_local bool tEnding = false;

}  // namespace

TextIndex::Memory* TextIndex::Spare() {
  struct Owner {
    ~Owner() {
      delete static_cast<Memory*>(tSpare);
      tSpare = nullptr;
      tEnding = true;
    }
  };
  if (tEnding) return nullptr;
  thread_local Owner owner;
  if (tSpare == nullptr) tSpare = new Memory;
  return static_cast<Memory*>(tSpare);
}

TextIndex::~TextIndex() {
  if (m_.boxes.capacity() == 0) return;
  Memory* spare = Spare();
  if (spare == nullptr || m_.boxes.capacity() <= spare->boxes.capacity()) return;
  Clear();
  std::swap(*spare, m_);
}

void TextIndex::Clear() {
  for (int b : m_.usedBuckets) m_.heads[static_cast<size_t>(b)] = -1;
  if (m_.firstRowUsed <= m_.lastRowUsed)
    std::fill(m_.bits.begin() + static_cast<std::ptrdiff_t>(m_.firstRowUsed) * m_.words,
              m_.bits.begin() + static_cast<std::ptrdiff_t>(m_.lastRowUsed + 1) * m_.words, 0);
  m_.firstRowUsed = 0, m_.lastRowUsed = -1;
  m_.usedBuckets.clear();
  m_.entries.clear();
  m_.boxes.clear();
  sized_ = false;
}

void TextIndex::Size(double cellX, double cellY) {
  // A fresh index takes the memory the last one let go (empty, every bit and bucket clear).
  if (m_.boxes.capacity() == 0)
    if (Memory* spare = Spare(); spare != nullptr && spare->boxes.capacity() > 0)
      std::swap(m_, *spare);
  const double across = std::isfinite(cellX) && cellX > 0 ? cellX : 1 / 128.0;
  const double line = std::isfinite(cellY) && cellY > 0 ? cellY : 1 / 128.0;
  bitX_ = std::clamp(across / kBitsPerCell, 1 / kMostBitsAcross, 1.0);
  bitY_ = std::clamp(line / kBitsPerLine, 1 / kMostBitRows, 1.0);
  perBitX_ = 1 / bitX_, perBitY_ = 1 / bitY_;
  const int bitsAcross = static_cast<int>(std::ceil(perBitX_)) + 1;
  const int bitRows = static_cast<int>(std::ceil(perBitY_)) + 1;
  if (bitsAcross != m_.bitsAcross || bitRows != m_.bitRows) {
    m_.bitsAcross = bitsAcross;
    m_.bitRows = bitRows;
    m_.words = (bitsAcross + 63) / 64 + 1;  // a word to spare: a stretch reads two at once
    m_.bits.assign(static_cast<size_t>(bitRows) * static_cast<size_t>(m_.words), 0);
  }
  perBucketX_ = perBitX_ / kBucketBitsAcross, perBucketY_ = perBitY_ / kBucketBitsDown;
  const int bucketsAcross = static_cast<int>(std::ceil(perBucketX_)) + 1;
  const int bucketRows = static_cast<int>(std::ceil(perBucketY_)) + 1;
  if (bucketsAcross != m_.bucketsAcross || bucketRows != m_.bucketRows) {
    m_.bucketsAcross = bucketsAcross;
    m_.bucketRows = bucketRows;
    m_.heads.assign(static_cast<size_t>(bucketsAcross) * static_cast<size_t>(bucketRows), -1);
  }
  sized_ = true;
}

int TextIndex::Column(double x) const { return Clamped(x * perBucketX_, m_.bucketsAcross); }
int TextIndex::Row(double y) const { return Clamped(y * perBucketY_, m_.bucketRows); }

void TextIndex::Add(const TextBox& box, double cellX, double cellY) {
  if (!sized_) Size(cellX, cellY);
  const int id = static_cast<int>(m_.boxes.size());
  m_.boxes.push_back(box);
  const int firstColumn = Column(box.left), lastColumn = Column(box.right);
  for (int r = Row(box.top), lastRow = Row(box.bottom); r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      const int b = r * m_.bucketsAcross + c;
      int& head = m_.heads[static_cast<size_t>(b)];
      if (head < 0) m_.usedBuckets.push_back(b);
      m_.entries.push_back({id, head});
      head = static_cast<int>(m_.entries.size()) - 1;
    }
  Mark(box);
}

// Sets the bits of the cells the box covers whole.
void TextIndex::Mark(const TextBox& box) {
  const double r0 = std::max(Above(box.top * perBitY_ + kBitSlack), 0.0);
  const double r1 = std::min(Below(box.bottom * perBitY_ - kBitSlack) - 1, m_.bitRows - 1.0);
  const double c0 = std::max(Above(box.left * perBitX_ + kBitSlack), 0.0);
  const double c1 = std::min(Below(box.right * perBitX_ - kBitSlack) - 1, m_.bitsAcross - 1.0);
  if (!(r0 <= r1) || !(c0 <= c1)) return;  // also where an edge is not a number
  const int from = static_cast<int>(c0), to = static_cast<int>(c1);
  const int firstWord = from / 64, lastWord = to / 64;
  if (m_.firstRowUsed > m_.lastRowUsed) m_.firstRowUsed = static_cast<int>(r0), m_.lastRowUsed = -1;
  m_.firstRowUsed = std::min(m_.firstRowUsed, static_cast<int>(r0));
  m_.lastRowUsed = std::max(m_.lastRowUsed, static_cast<int>(r1));
  for (int r = static_cast<int>(r0); r <= static_cast<int>(r1); ++r) {
    std::uint64_t* row = m_.bits.data() + static_cast<std::ptrdiff_t>(r) * m_.words;
    if (firstWord == lastWord) {
      row[firstWord] |= BitsFrom(from % 64, to % 64);
      continue;
    }
    row[firstWord] |= BitsFrom(from % 64, 63);
    for (int w = firstWord + 1; w < lastWord; ++w) row[w] = ~std::uint64_t{0};
    row[lastWord] |= BitsFrom(0, to % 64);
  }
}

template <class Visit>
void TextIndex::EachNear(double left, double top, double right, double bottom,
                         Visit visit) const {
  if (!sized_) return;
  const int firstColumn = Column(left), lastColumn = Column(right);
  for (int r = Row(top), lastRow = Row(bottom); r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c)
      for (int e = m_.heads[static_cast<size_t>(r * m_.bucketsAcross + c)]; e >= 0;
           e = m_.entries[static_cast<size_t>(e)].next)
        if (!visit(m_.entries[static_cast<size_t>(e)].text)) return;
}

bool TextIndex::ClearOfAll(const TextBox& box) const {
  bool clear = true;
  EachNear(box.left, box.top, box.right, box.bottom, [&](int i) {
    clear = !Overlap(m_.boxes[static_cast<size_t>(i)], box);
    return clear;
  });
  return clear;
}

void TextIndex::Near(double left, double top, double right, double bottom,
                     std::vector<int>& out) const {
  out.clear();
  EachNear(left, top, right, bottom, [&](int i) {
    const TextBox& b = m_.boxes[static_cast<size_t>(i)];
    if (b.right >= left && b.left <= right && b.bottom >= top && b.top <= bottom) out.push_back(i);
    return true;
  });
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

TextIndex::Stretch TextIndex::StretchOf(double from, double to, double across) const {
  Stretch s;
  s.from = from, s.to = to, s.across = across;
  if (!sized_ || !(from <= to) || !(across > 2 * kTouch)) return s;  // also a NaN
  // The cells a text started in [from, to] prints on; those off the grid are free.
  const double a = Below(from * perBitX_), b = Above((to + across) * perBitX_) - 1;
  s.offGrid = a < 0 || b > m_.bitsAcross - 1;
  const double first = std::max(a, 0.0), last = std::min(b, m_.bitsAcross - 1.0);
  if (!(first <= last) || last - first >= 64.0 * (kMostWords - 1)) return s;
  s.first = static_cast<int>(first), s.last = static_cast<int>(last);
  s.firstWord = s.first / 64;
  s.words = s.last / 64 - s.firstWord + 1;
  for (int i = 0; i < s.words; ++i) {
    const int w = s.firstWord + i;
    s.want[i] = BitsFrom(std::max(s.first - w * 64, 0), std::min(s.last - w * 64, 63));
  }
  s.need = std::max(static_cast<int>(Above((across - 2 * kTouch) * perBitX_ - kBitSlack)), 1);
  s.read = true;
  return s;
}

// The cells some text covers whole on one of the rows r0 to r1, in the two words of bits from
// the stretch's first (rows no text covers are all clear). Inlined: it is the inner loop of a
// crowded sheet.
[[gnu::always_inline]] inline Bits128 TextIndex::CoverOfRows(const Stretch& s, int r0, int r1) const {
  Bits128 cover = 0;
  const std::uint64_t* row =
      m_.bits.data() + static_cast<std::ptrdiff_t>(r0) * m_.words + s.firstWord;
  for (int r = r0; r <= r1; ++r, row += m_.words)
    cover |= row[0] | static_cast<Bits128>(row[1]) << 64;
  return cover;
}

int TextIndex::FirstWithRoom(const Stretch& s, const double* tops, int count, double down,
                             double shared) const {
  if (!s.read || s.offGrid || s.words > 2) return 0;
  const Bits128 want = s.want[0] | static_cast<Bits128>(s.want[1]) << 64;
  const double rows = m_.bitRows;
  for (int i = 0; i < count; ++i) {
    const double top = tops[i];
    if (top < -kTouch || top + down > 1 + kTouch) continue;
    // The rows that reach into the lines (as Room reads them), all on the grid here.
    const double y0 = (top + shared) * perBitY_ + kBitSlack;
    const double y1 = (top + down - shared) * perBitY_ - kBitSlack;
    if (!(y0 >= 0 && y1 <= rows)) return i;
    const int r0 = static_cast<int>(y0), below = static_cast<int>(y1);
    const int r1 = below == y1 ? below - 1 : below;
    if (r0 > r1) return i;
    const Bits128 free = ~CoverOfRows(s, r0, r1) & want;
    if (free != 0 && RunOf<Bits128>(free, s.need)) return i;
  }
  return count;
}

bool TextIndex::Room(const Stretch& s, double top, double bottom, Starts& where) const {
  where.clear();
  // The rows that reach into (top, bottom): a text covering one whole lies across the lines.
  const double y0 = top * perBitY_ + kBitSlack, y1 = bottom * perBitY_ - kBitSlack;
  const double r0 = s.read ? std::max(Below(y0), 0.0) : 0;
  const double r1 = s.read ? std::min(Above(y1) - 1, m_.bitRows - 1.0) : -1;
  if (!(r0 <= r1)) {  // no row reaches into them: the bits cannot tell
    where.emplace_back(s.from, s.to);
    return true;
  }
  const int firstRow = static_cast<int>(r0), lastRow = static_cast<int>(r1);
  // The cells some text covers whole on one of those rows; every start's stretch (s, s +
  // across) lies inside the cells read, and finds room only in a run of free cells at least
  // as long as itself.
  std::uint64_t taken[kMostWords] = {};
  if (s.words <= 2) {
    const Bits128 want = s.want[0] | static_cast<Bits128>(s.want[1]) << 64;
    const Bits128 cover = CoverOfRows(s, firstRow, lastRow) & want;
    if (!s.offGrid && !RunOf<Bits128>(~cover & want, s.need)) return false;
    taken[0] = static_cast<std::uint64_t>(cover), taken[1] = static_cast<std::uint64_t>(cover >> 64);
  } else {
    for (int r = firstRow; r <= lastRow; ++r) {  // rows no text covers are all clear
      const std::uint64_t* row =
          m_.bits.data() + static_cast<std::ptrdiff_t>(r) * m_.words + s.firstWord;
      for (int i = 0; i < s.words; ++i) taken[i] |= row[i] & s.want[i];
    }
    std::uint64_t free[kMostWords];
    for (int i = 0; i < s.words; ++i) free[i] = ~taken[i] & s.want[i];
    if (!s.offGrid && !RunOf(free, s.words, s.need)) return false;
  }
  FreeRuns(s, taken, where);
  return !where.empty();
}

// The starts in [from, to] whose stretch fits in a run of free cells (less the rounding); a
// run may go on beyond the cells read (off the grid, or where no stretch reaches).
void TextIndex::FreeRuns(const Stretch& s, const std::uint64_t* taken, Starts& where) const {
  const int w0 = s.firstWord;
  const double slack = kBitSlack * bitX_, inf = std::numeric_limits<double>::infinity();
  const auto hold = [&](double start, double end) {
    const double lo = std::max(start - kTouch - slack, s.from);
    const double hi = std::min(end - s.across + kTouch + slack, s.to);
    if (lo <= hi) where.emplace_back(lo, hi);
  };
  // The first cell from c on (up to last + 1) that is taken, or free.
  const auto next = [&](int c, bool isTaken) {
    while (c <= s.last) {
      const int w = c / 64 - w0;
      std::uint64_t word = isTaken ? taken[w] : ~taken[w];
      word &= ~std::uint64_t{0} << (c % 64);
      if (word != 0) return std::min(s.last + 1, (c / 64) * 64 + __builtin_ctzll(word));
      c = (c / 64 + 1) * 64;
    }
    return s.last + 1;
  };
  for (int c = s.first; c <= s.last;) {
    const int nextTaken = next(c, true);
    if (nextTaken > c)
      hold(c == s.first ? -inf : c * bitX_, nextTaken > s.last ? inf : nextTaken * bitX_);
    if (nextTaken > s.last) break;
    c = next(nextTaken, false);
  }
}

}  // namespace draw
