// Project files of the retaining walls. The gravity wall ("*.tl") keeps the name and sixteen
// values in three records; the balance wall ("*.dat") the name and twenty values.
#include "wall/wall_file.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/records.h"
#include "common/textfile.h"

namespace wall {

namespace {

// The reals of each record, in file order, as pointers into a block.
std::vector<std::vector<Real*>> Records(WallProgram program, WallData& d) {
  if (program == WallProgram::Gravity)
    return {{&d.B0, &d.B1, &d.B2, &d.B3, &d.B4, &d.B5},
            {&d.H0, &d.H1, &d.H3, &d.H4},
            {&d.C0, &d.C1, &d.C3, &d.f, &d.F1, &d.B}};
  return {{&d.B0, &d.B1, &d.B2, &d.B3, &d.B4, &d.B5, &d.BD},
          {&d.H0, &d.H1, &d.H2, &d.H3, &d.H4},
          {&d.C0, &d.C1, &d.C2, &d.C3, &d.f, &d.F1, &d.F2, &d.B}};
}

std::string Shown(const std::filesystem::path& path) { return path.string(); }

}  // namespace

WallOutcome WriteWallProject(WallProgram program, const std::filesystem::path& path,
                             const WallData& data) {
  if (path.empty()) return {false, common::kErrorTitle, "工程文件未建立或打开，不能存盘"};
  WallData copy = data;
  const auto records = Records(program, copy);
  common::RecordWriter w;
  w.Text(copy.C);
  for (size_t r = 0; r < records.size(); ++r) {
    for (Real* v : records[r]) w.Real(*v);
    w.End();
  }
  std::string bytes;
  try {
    bytes = w.Bytes();
  } catch (const std::exception&) {
    return {false, common::kErrorTitle, "工程名称中有不能存入文件的字符，文件未存盘"};
  }
  std::string error;
  if (!common::ReplaceFile(path, bytes, &error))
    return {false, common::kErrorTitle, "文件存盘出错：" + error};
  return {true, "", ""};
}

WallOutcome ReadWallProject(WallProgram program, const std::filesystem::path& path,
                            WallData& data) {
  const auto bytes = common::ReadBytes(path);
  if (!bytes) return {false, common::kErrorTitle, "文件无法打开：" + Shown(path)};
  const auto text = common::GbkToUtf8(*bytes);
  if (!text) return {false, common::kErrorTitle, "文件不是本程序的工程文件（含有无法识别的字符）：" + Shown(path)};
  WallData fresh;
  const auto records = Records(program, fresh);
  try {
    common::FieldReader in(*text);
    fresh.C = in.Text();
    // No record can hold a double quote in a name: the next save would drop it.
    if (fresh.C.find('"') != std::string::npos)
      throw common::RecordError(1, 1, "第 1 行：工程名称中不能有双引号");
    for (const auto& record : records) {
      for (Real* v : record) {
        *v = in.Real();
        if (!std::isfinite(*v))
          throw common::RecordError(in.Line(), 0, "文件第 " + std::to_string(in.Line()) +
                                                      " 行的数值超出范围");
      }
    }
    in.RequireEnd();
  } catch (const common::RecordError& e) {
    return {false, common::kErrorTitle, std::string("文件读入出错，未打开：") + e.what()};
  }
  if (program == WallProgram::Gravity) {
    // Not part of a gravity-wall file: BD stays as the last computation left it.
    fresh.BD = data.BD;
    fresh.H2 = data.H2;
    fresh.C2 = data.C2;
    fresh.F2 = data.F2;
  }
  CopyProjectValues(fresh, data);
  return {true, "", ""};
}

}  // namespace wall
