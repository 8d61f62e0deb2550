// Speed of the report viewer's load of the largest frame's first page (180 × 180 nodes,
// about 13 MB in GBK): read, decoded and put into the page box, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <filesystem>

#include "bench/square_frame.h"
#include "frame/compute.h"
#include "frame/report.h"
#include "platform/program.h"
#include "shell/viewer.h"

namespace {

namespace fs = std::filesystem;

// The program folder with the pages of the n × n frame in it.
fs::path FolderWithPages(int n) {
  const fs::path dir = fs::temp_directory_path() / "viewer_bench";
  fs::create_directories(dir);
  frame::Project p = benchframe::Square(n);
  if (!frame::ComputeAndReport(p, dir).ok) return {};
  platform::SetProgramFolder(QString::fromStdString(dir.string()));
  return dir;
}

void BM_ViewerLoadsPage(benchmark::State& state) {
  const fs::path dir = FolderWithPages(static_cast<int>(state.range(0)));
  if (dir.empty()) {
    state.SkipWithError("the pages could not be written");
    return;
  }
  shell::ViewerProfile profile;
  profile.pages = {{"Lone", "Pone", "第一页", frame::kPage1File}};
  shell::ReportViewer viewer(profile);
  viewer.show();
  for (auto _ : state) {
    viewer.Browse(0);
    QApplication::processEvents();  // laid out and painted
    state.PauseTiming();
    viewer.Box()->clear();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(dir / frame::kPage1File));
  viewer.close();
  fs::remove_all(dir);
}

BENCHMARK(BM_ViewerLoadsPage)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
