// The project file: writer and reader of the name, the scheme count and the schemes.
#include "open_channel/project_file.h"

#include <cmath>
#include <stdexcept>

#include "common/records.h"
#include "common/textfile.h"

namespace open_channel {

namespace {

// The real fields of a scheme line, in file order, after the kind.
using Field = SchemeArray<Real> Project::*;
// The writer and the reader both walk this table, so its order is the field order of every scheme
// line; reordering it changes the format on both sides, and existing files would then load into
// the wrong fields.
constexpr Field kReals[15] = {&Project::M,  &Project::Q,  &Project::Qc, &Project::J,
                              &Project::n,  &Project::B,  &Project::B1, &Project::B2,
                              &Project::H,  &Project::H1, &Project::H2, &Project::V,
                              &Project::V0, &Project::F,  &Project::W};

}  // namespace

std::optional<std::string> ProjectNameProblem(std::string_view name) {
  // The checks run in this order, and the first that fails gives the message.
  if (name.find('"') != std::string_view::npos) return "工程名称中不能有双引号 \"";
  if (name.find_first_of("\r\n") != std::string_view::npos) return "工程名称中不能有换行";
  if (!common::Utf8ToGbk(name)) return "工程名称中有无法保存的字符";
  return std::nullopt;
}

std::string ProjectFileBytes(const Project& p) {
  if (auto problem = ProjectNameProblem(p.Mane)) throw std::runtime_error(*problem);
  common::RecordWriter w;
  w.Text(p.Mane).Integer(p.NS).End();
  // The loop stops at kMaxSchemes as well as at NS, so no more than 100 scheme lines are written.
  for (int s = 1; s <= p.NS && s <= kMaxSchemes; ++s) {
    w.Integer(p.E[s]);
    for (Field f : kReals) w.Real((p.*f)[s]);
    w.End();
  }
  return w.Bytes();
}

bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error) {
  std::string bytes;
  try {
    // An exception from a refused name becomes false with its message, and nothing is written to
    // disk.
    bytes = ProjectFileBytes(p);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  return common::ReplaceFile(path, bytes, error);
}

std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error) {
  Project p;
  try {
    common::FieldReader in(utf8);
    p.Mane = in.Text();
    // A name the file cannot hold would be changed or refused by the next save.
    if (auto problem = ProjectNameProblem(p.Mane))
      throw common::RecordError(1, 1, "第 1 行：" + *problem);
    // The count is checked before any scheme is read; its error names the line and item 2, and the
    // message gives the bad count.
    const int count = in.Integer();
    if (count < 0 || count > kMaxSchemes)
      throw common::RecordError(in.Line(), 2,
                                "第 " + std::to_string(in.Line()) + " 行第 2 项：方案数 " +
                                    std::to_string(count) + " 不在 0～100 之间");
    for (int s = 1; s <= count; ++s) {
      p.E[s] = in.Integer();
      // Schemes beyond the count keep the zero values of the fresh project.
      for (Field f : kReals) (p.*f)[s] = in.Real();
    }
    in.RequireEnd();
    // NS is set only once every field has been read and the end has been checked.
    p.NS = static_cast<Int>(count);
  } catch (const common::RecordError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  return p;
}

std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error) {
  const auto bytes = common::ReadBytes(path);
  if (!bytes) {
    if (error) *error = "无法读取文件 " + path.string();
    return std::nullopt;
  }
  // Reading and decoding fail separately, and each message names the path; only then is the text
  // parsed.
  const auto utf8 = common::GbkToUtf8(*bytes);
  if (!utf8) {
    if (error) *error = "文件 " + path.string() + " 不是 GBK 编码的文本文件";
    return std::nullopt;
  }
  return ParseProjectFile(*utf8, error);
}

}  // namespace open_channel
