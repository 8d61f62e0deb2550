// GBK text files, case-insensitive names and safe replacement (see textfile.h).
#include "common/textfile.h"

#include <fcntl.h>
#include <signal.h>
#include <iconv.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace common {

namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  out.resize(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  size_t used = 0;
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = out.data() + used;
    size_t dstLeft = out.size() - used;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      ok = false;  // EILSEQ or EINVAL (truncated sequence)
      break;
    }
    if (r != 0 && r != static_cast<size_t>(-1)) {
      // Irreversible conversions (substitutions) are not acceptable.
      ok = false;
      break;
    }
  }
  if (ok) {
    // Flush any shift state (none for GBK/UTF-8, but harmless).
    char* dst = out.data() + used;
    size_t dstLeft = out.size() - used;
    if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) ok = false;
    used = out.size() - dstLeft;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(used);
  return out;
}

// The characters of a text outside ASCII, each converted once by Convert and kept: a page of
// many thousand lines uses a few dozen of them, so a whole page converts in one pass over
// its bytes. ASCII is the same in UTF-8 and GBK.
class CharTable {
 public:
  CharTable(const char* to, const char* from) : to_(to), from_(from) {}

  // One character (its bytes in the source encoding) converted; nullptr when it has no
  // form in the target encoding or is not a character at all.
  const std::string* Find(std::string_view ch) {
    std::uint64_t key = ch.size();
    for (unsigned char c : ch) key = key << 8 | c;
    Slot& slot = recent_[(key ^ key >> 11) % recent_.size()];
    if (slot.key != key) {
      auto it = known_.find(key);
      if (it == known_.end()) it = known_.emplace(key, Convert(to_, from_, ch)).first;
      slot = {key, &it->second};
    }
    return *slot.value ? &**slot.value : nullptr;
  }

 private:
  const char* to_;
  const char* from_;
  std::unordered_map<std::uint64_t, std::optional<std::string>> known_;
  // The characters met last, straight by their bytes (a key is never 0: it holds the length).
  struct Slot {
    std::uint64_t key = 0;
    const std::optional<std::string>* value = nullptr;
  };
  std::array<Slot, 512> recent_{};
};

// The bytes of the character that starts at in[i] (not ASCII).
std::size_t Utf8Length(std::string_view in, std::size_t i) {
  const unsigned char lead = static_cast<unsigned char>(in[i]);
  const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(n, in.size() - i);
}
std::size_t GbkLength(std::string_view in, std::size_t i) {
  const unsigned char lead = static_cast<unsigned char>(in[i]);
  return lead >= 0x81 && lead <= 0xFE ? std::min<std::size_t>(2, in.size() - i) : 1;
}

using CharLength = std::size_t (*)(std::string_view, std::size_t);

// Converts `in` from *at onto the end of `out`, until `in` ends or `out` holds `upTo` bytes or
// more (a character is never split); *at is left where it stopped. False when a character
// cannot be converted.
bool ConvertSome(std::string_view in, std::size_t* at, CharTable& table, CharLength length,
                 std::string& out, std::size_t upTo) {
  std::size_t i = *at;
  while (i < in.size() && out.size() < upTo) {
    const std::size_t room = upTo - out.size();
    const std::size_t stop = room >= in.size() - i ? in.size() : i + room;
    std::size_t ascii = i;
    std::uint64_t word;  // eight bytes at a time while none has its top bit set
    while (ascii + 8 <= stop && (std::memcpy(&word, in.data() + ascii, 8), word & 0x8080808080808080u) == 0)
      ascii += 8;
    while (ascii < stop && static_cast<unsigned char>(in[ascii]) < 0x80) ++ascii;
    out.append(in.data() + i, ascii - i);
    i = ascii;
    if (i == stop) continue;
    const std::size_t n = length(in, i);
    const std::string* c = table.Find(in.substr(i, n));
    if (!c) {
      *at = i;
      return false;
    }
    out += *c;
    i += n;
  }
  *at = i;
  return true;
}

// `growth`: the most bytes a character can take in the target for each of its bytes in the
// source, so that the text is never moved while it grows.
std::optional<std::string> ConvertByChar(std::string_view in, CharTable& table, CharLength length,
                                         double growth) {
  std::string out;
  ReserveLarge(out, static_cast<std::size_t>(static_cast<double>(in.size()) * growth) + 16);
  std::size_t at = 0;
  if (!ConvertSome(in, &at, table, length, out, SIZE_MAX)) return std::nullopt;
  return out;
}

CharTable& ToGbk() {
  thread_local CharTable table("GBK", "UTF-8");
  return table;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::string PathText(const fs::path& p) { return p.string(); }

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

std::atomic<unsigned> g_tempCounter{0};

// Temporary files beside a file are named ".<name>.tmp<process>_<count>", the process's
// number written with seven digits or more.
std::string TempPrefix(const std::string& base) { return "." + base + ".tmp"; }

// The process that made a temporary file named `name` with `prefix`; -1 when the name is not
// exactly of that form.
long TempOwner(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return -1;
  name.remove_prefix(prefix.size());
  const std::size_t bar = name.find('_');
  auto digits = [](std::string_view d) {
    return !d.empty() && d.size() <= 9 && std::all_of(d.begin(), d.end(), [](char c) {
      return c >= '0' && c <= '9';
    });
  };
  if (bar == std::string_view::npos || !digits(name.substr(0, bar)) || !digits(name.substr(bar + 1)))
    return -1;
  return std::stol(std::string(name.substr(0, bar)));
}

// True when no save of that process can still be writing: it is this program (which saves one
// file at a time) or it no longer runs.
bool OwnerGone(long pid) {
  return pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// Removes the temporary files of `base` left in `dir` by saves that were killed before their
// rename (they can be large, and a full disk may be why the last save failed).
void RemoveStaleTemps(const fs::path& dir, const std::string& base) {
  const std::string prefix = TempPrefix(base);
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const long pid = TempOwner(it->path().filename().string(), prefix);
    if (pid > 0 && OwnerGone(pid) && it->is_regular_file(ec)) ::unlink(it->path().c_str());
  }
}

// Creates a new file beside `path` (O_EXCL); returns its descriptor and name.
int CreateTemp(const fs::path& dir, const std::string& base, fs::path* tmp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The process's number at one width (Linux's largest has 7 digits): the names are then as
    // long in every process, and a check that saves many files runs alike in each.
    char owner[24];
    std::snprintf(owner, sizeof owner, "%07ld_", static_cast<long>(::getpid()));
    std::string name = TempPrefix(base) + owner + std::to_string(g_tempCounter.fetch_add(1));
    fs::path candidate = dir / name;
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      *tmp = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

void ReserveLarge(std::string& text, std::size_t bytes) {
  text.reserve(bytes);
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(text.data());
  const std::uintptr_t from = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = (start + text.capacity()) & ~(kLargePage - 1);
  // Only advice: where large pages are not to be had, the text is filled as usual.
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  return ConvertByChar(utf8, ToGbk(), Utf8Length, 1.0);  // GBK is never longer
}

std::optional<std::string> GbkToUtf8(std::string_view gbk) {
  thread_local CharTable table("UTF-8", "GBK");
  return ConvertByChar(gbk, table, GbkLength, 3.0);  // one byte can become three
}

fs::path FindNoCase(const fs::path& folder, std::string_view name) {
  const fs::path exact = folder / fs::path(std::string(name));
  std::error_code ec;
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  // The first matching entry in name order (deterministic whatever the directory order).
  std::optional<std::string> best;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (EqualNoCase(entry, name) && (!best || entry < *best)) best = entry;
  }
  if (best) return folder / fs::path(*best);
  return exact;
}

namespace {

constexpr const char* kNotGbk = "（含有无法以 GBK 编码保存的字符）";

std::string CannotWrite(const fs::path& path, const char* why) {
  return "无法写入文件：" + PathText(path) + why;
}

fs::path FolderOf(const fs::path& path) {
  return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// Why `path` cannot be a file to replace; empty when it can.
std::string TargetProblem(const fs::path& path) {
  std::error_code ec;
  if (path.filename().empty()) return CannotWrite(path, "（不是文件名）");
  if (!fs::is_directory(FolderOf(path), ec)) return CannotWrite(path, "（文件夹不存在）");
  if (fs::is_directory(path, ec)) return CannotWrite(path, "（同名文件夹已存在）");
  return {};
}

// What filling a temporary file came to.
enum class Fill { Ok, WriteFailed, NotGbk };
// Writes a file's content to an open descriptor.
using Filler = std::function<Fill(int fd)>;

// Writes a new temporary file beside `path`, with the permissions of the file it will
// replace, flushed to disk. Its name in *tmp; the reason in *why on failure (nothing left).
bool WriteTemp(const fs::path& path, const Filler& fill, fs::path* tmp, std::string* why) {
  const fs::path dir = FolderOf(path);
  RemoveStaleTemps(dir, path.filename().string());
  int fd = CreateTemp(dir, path.filename().string(), tmp);
  if (fd < 0) {
    *why = CannotWrite(path, "（无法在该文件夹中建立文件）");
    return false;
  }
  const Fill filled = fill(fd);
  bool ok = filled == Fill::Ok;
  struct stat st {};
  if (ok && ::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(tmp->c_str());
    *why = CannotWrite(path, filled == Fill::NotGbk ? kNotGbk : "（写入失败，磁盘可能已满）");
  }
  return ok;
}

// Makes the renames in a folder durable (best effort).
void SyncFolder(const fs::path& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// Files that belong together, each filled by its Filler beside its target, then renamed.
bool ReplaceFilled(const std::vector<fs::path>& paths, const std::vector<Filler>& fills,
                   std::string* error) {
  std::string why;
  for (const fs::path& path : paths)
    if (why = TargetProblem(path); !why.empty()) break;
  std::vector<fs::path> temps;
  for (std::size_t i = 0; why.empty() && i < paths.size(); ++i)
    if (fs::path tmp; WriteTemp(paths[i], fills[i], &tmp, &why)) temps.push_back(tmp);
  // Every file is written before any is renamed: a failure up to here replaces none.
  for (std::size_t i = 0; why.empty() && i < temps.size(); ++i)
    if (::rename(temps[i].c_str(), paths[i].c_str()) != 0)
      why = CannotWrite(paths[i], "（无法替换原文件）");
  if (!why.empty()) {
    for (const fs::path& t : temps) ::unlink(t.c_str());  // those not renamed yet
    if (error) *error = why;
    return false;
  }
  for (const fs::path& path : paths) SyncFolder(FolderOf(path));
  return true;
}

}  // namespace

bool ReplaceFiles(const std::vector<FileBytes>& files, std::string* error) {
  std::vector<fs::path> paths;
  std::vector<Filler> fills;
  for (const FileBytes& f : files) {
    paths.push_back(f.path);
    fills.push_back([bytes = f.bytes](int fd) { return WriteAll(fd, bytes) ? Fill::Ok : Fill::WriteFailed; });
  }
  return ReplaceFilled(paths, fills, error);
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, std::string* error) {
  return ReplaceFiles({{path, bytes}}, error);
}

namespace {

// True when some line of `text` ends in a bare "\n".
bool BareLineEnds(std::string_view text) {
  for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
    if (i == 0 || text[i - 1] != '\r') return true;
  return false;
}

}  // namespace

namespace {

// UTF-8 text with "\r\n" for each bare "\n".
std::string WithCrLf(std::string_view utf8Text) {
  std::string withCr;
  withCr.reserve(utf8Text.size() + utf8Text.size() / 16);
  for (size_t i = 0; i < utf8Text.size(); ++i) {
    char c = utf8Text[i];
    if (c == '\n' && (i == 0 || utf8Text[i - 1] != '\r')) withCr.push_back('\r');
    withCr.push_back(c);
  }
  return withCr;
}

// Writes UTF-8 text as GBK a piece at a time through one small buffer, so that a page of
// many megabytes is never held a second time in memory.
Fill WriteAsGbk(int fd, std::string_view utf8) {
  constexpr std::size_t kPiece = std::size_t{256} << 10;
  thread_local std::string piece;
  piece.reserve(kPiece + 16);
  for (std::size_t at = 0; at < utf8.size();) {
    piece.clear();
    if (!ConvertSome(utf8, &at, ToGbk(), Utf8Length, piece, kPiece)) return Fill::NotGbk;
    if (!WriteAll(fd, piece)) return Fill::WriteFailed;
  }
  return Fill::Ok;
}

// The file a name stands for: one already there in other letter case, else the name itself.
fs::path ExistingCase(const fs::path& path) {
  fs::path dir = path.parent_path();
  fs::path target = FindNoCase(dir, path.filename().string());
  if (dir.empty()) target = target.filename();  // keep a relative name relative
  return target;
}

}  // namespace

bool WriteGbkFiles(const std::vector<FileText>& files, std::string* error) {
  std::vector<std::string> ended;  // texts with bare line ends, ended with CR LF
  ended.reserve(files.size());     // the views below stay valid
  std::vector<std::string_view> texts;
  std::vector<fs::path> paths;
  std::vector<Filler> fills;
  for (const FileText& f : files) {
    texts.push_back(BareLineEnds(f.utf8) ? std::string_view(ended.emplace_back(WithCrLf(f.utf8))) : f.utf8);
    paths.push_back(ExistingCase(f.path));
    fills.push_back([text = texts.back()](int fd) { return WriteAsGbk(fd, text); });
  }
  std::string why;
  if (ReplaceFilled(paths, fills, &why)) return true;
  // A text that cannot be saved in GBK is the reason given, before any folder's.
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!Utf8ToGbk(texts[i])) {
      why = CannotWrite(files[i].path, kNotGbk);
      break;
    }
  if (error) *error = why;
  return false;
}

bool WriteGbkFile(const fs::path& path, std::string_view utf8Text, std::string* error) {
  return WriteGbkFiles({{path, utf8Text}}, error);
}

std::optional<std::string> ReadBytes(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string out;
  std::error_code sizeEc;
  const auto size = fs::file_size(path, sizeEc);
  if (!sizeEc) ReserveLarge(out, static_cast<std::size_t>(size));  // one read for a whole page
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) return std::nullopt;
  return out;
}

std::optional<std::string> ReadGbkFile(const fs::path& path) {
  fs::path dir = path.parent_path();
  fs::path found = FindNoCase(dir, path.filename().string());
  if (dir.empty()) found = found.filename();
  auto bytes = ReadBytes(found);
  if (!bytes) return std::nullopt;
  return GbkToUtf8(*bytes);
}

bool FolderWritable(const fs::path& folder) {
  std::error_code ec;
  fs::path dir = folder.empty() ? fs::path(".") : folder;
  if (!fs::is_directory(dir, ec)) return false;
  fs::path tmp;
  int fd = CreateTemp(dir, "probe", &tmp);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(tmp.c_str());
  return true;
}

}  // namespace common
