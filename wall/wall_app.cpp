// The shared part of the wall programs' application objects.
#include "wall/wall_app.h"

#include "platform/program.h"
#include "platform/ui.h"
#include "shell/dialogcancel.h"

namespace wall {

WallApp::WallApp(shell::MainWindow& main, WallProgram program, const QString& filter,
                 const QString& drawingCaption)
    : QObject(&main),
      main_(main),
      program_(program),
      filter_(filter),
      drawingCaption_(drawingCaption) {
  // The box takes the main window as its QObject parent, so no pointer to it is kept here.
  new MainTextBox(&main);
  // The file dialogs open in the folder of the project's file.
  platform::SetProjectFile(this, [this] { return QString::fromStdString(data_.FilePath); });
  // The handlers capture this; New, Open, Save and Check dispatch to the program's overrides.
  main.SetHandler("mnuNew", [this] { New(); });
  main.SetHandler("mnuOpen", [this] { Open(); });
  main.SetHandler("mnuSave", [this] { Save(); });
  main.SetHandler("mnuSaveAs", [this] { SaveAs(); });
  main.SetHandler("Data2", [this] { Check(); });
  main.SetHandler("Pic", [this] { Pic(); });
  main.SetHandler("Help", [this] { ShowWallHelp(main_, program_); });
}

void WallApp::SaveAs() { SaveProjectAs(program_, filter_, data_); }

void WallApp::Compute() {
  // On failure the error is shown and both Computed and the success message are skipped.
  const WallOutcome out = Run(std::filesystem::path(platform::ProgramFolder().toStdString()));
  if (!out.ok) {
    SayOutcome(out);
    return;
  }
  Computed();
  platform::TheUi().Message(QString::fromStdString(out.message));
}

void WallApp::Pic() {
  ShowWallDrawing(&main_, data_, drawing_, drawingCaption_,
                  [this](draw::Target s) { return SectionDrawing(s); });
}

bool WallApp::ShowResults(const QString& item) {
  // Until a computation has set RunOK to 1 the guard refuses and the viewer stays closed.
  if (!main_.Guard(item, data_.RunOK == 1)) return false;
  main_.ShowViewer();
  return true;
}

bool WallApp::NameNewFile(const QString& filter) {
  std::optional<QString> path = platform::TheUi().SaveFile(filter, QStringLiteral("新建"));
  // Cancel or an empty name leaves FilePath as it was; FileOK is not touched here.
  if (!path || path->isEmpty()) return false;
  data_.FilePath = path->toStdString();
  return true;
}

void WallApp::WalkCancelled(const WallData& before) {
  // The whole block is restored, flags and file path included.
  data_ = before;
  shell::SayWalkCancelled();
}

bool WallApp::RequireProject(const QString& refusal, bool needPath) {
  // With FileOK 1 and an empty FilePath, the check passes when needPath is false and refuses when
  // it is true.
  if (data_.FileOK == 1 && !(needPath && data_.FilePath.empty())) return true;
  platform::ShowError(refusal);
  return false;
}

}  // namespace wall
