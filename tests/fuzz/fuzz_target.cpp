// The registry of fuzz targets and the checks they share.
#include "fuzz_target.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

std::vector<Target>& Registry() {
  static std::vector<Target> targets;
  return targets;
}

std::vector<std::string> SplitSeeds(const char* seeds) {
  std::vector<std::string> out;
  std::stringstream in(seeds);
  std::string item;
  while (std::getline(in, item, '|'))
    if (!item.empty()) out.push_back(item);
  return out;
}

void RemoveAll(std::string& text, std::string_view what) {
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.erase(at, what.size());
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

fs::path MakeScratch() {
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                      ? fs::path("/dev/shm")
                      : fs::temp_directory_path();
  fs::path dir = base / ("waterworks-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  static const fs::path removeAtExit = dir;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(removeAtExit, ignored);
  });
  return dir;
}

}  // namespace

void RequireCleanPage(std::string_view utf8, std::string_view page,
                      std::initializer_list<std::string_view> typed) {
  std::string text(utf8);
  for (std::string_view t : typed) RemoveAll(text, t);
  const std::string lower = Lower(text);
  for (const char* bad : {"nan", "inf"}) {
    const size_t at = lower.find(bad);
    if (at == std::string::npos) continue;
    const size_t from = at < 30 ? 0 : at - 30;
    throw Broken(std::string(page) + " holds a non-finite number near: " +
                 text.substr(from, 60));
  }
}

void RequireFiniteDrawing(const std::vector<draw::Step>& steps, std::string_view sheet,
                          std::initializer_list<std::string_view> typed) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string where = std::string(sheet) + ": step " + std::to_string(i);
    if (!draw::AllFinite({steps[i]}))
      throw Broken(where + " has a non-finite number: " + draw::Listing({steps[i]}));
    if (!steps[i].text.empty()) RequireCleanPage(steps[i].text, where, typed);
  }
}

namespace scratch {

namespace {
const fs::path& Folder() {
  static const fs::path dir = MakeScratch();
  return dir;
}
}  // namespace

const fs::path& Fresh() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove_all(entry.path(), ec);
  return Folder();
}

std::vector<std::string> Files() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(), ec))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Read(std::string_view name) {
  std::ifstream in(Folder() / std::string(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace scratch

const std::vector<Target>& Targets() { return Registry(); }

Registration::Registration(const char* name, void (*check)(std::string_view),
                           const char* seeds) {
  Registry().push_back({name, check, SplitSeeds(seeds)});
}

std::string RunCheck(const Target& target, std::string_view input) {
  try {
    target.check(input);
    return "";
  } catch (const Broken& b) {
    return b.what();
  } catch (const std::exception& e) {
    return std::string("an exception escaped: ") + e.what();
  } catch (...) {
    return "an exception of unknown type escaped";
  }
}

}  // namespace fuzz
