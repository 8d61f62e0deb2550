// What the application objects of the two backwater programs share, over each program's own
// project and results: the file commands, the check walk, the add-a-level tool (its passes,
// the new file name, the project written and read back) and the profile drawing window. Each
// program adds its shell profile, its walk, its computation, one pass of its add-a-level tool,
// its results and schematic windows, and the words it says differently.
#pragma once
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "backwater/add_level.h"
#include "backwater/profile_window.h"
#include "backwater/project_file.h"
#include "backwater/walk.h"
#include "common/messages.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"
#include "shell/sheetwindow.h"

namespace backwater {

// Where the two programs name or say things differently.
struct RiverSetup {
  // The guarded commands that open the results viewer and the drawing window.
  QString resultsCommand, drawingCommand;
  // What New says once it wrote the file, under that title, and what Open says (under "提示框").
  QString newDone, newDoneTitle, opened;
  ProfileWindowNames drawing;
};

// P is the program's project (a backwater::Project), R its results (a backwater::Results).
template <class P, class R>
class RiverApp : public QObject {
 public:
  void New();
  void Open();
  void Save();
  void SaveAs();
  void Check();
  void AddLevel();
  void ShowDrawing();
  virtual void Compute() = 0;
  virtual void ShowResults() = 0;

  P& project() { return p_; }
  // What the last completed computation left (meaningful while RunOK is 1).
  const R& results() const { return results_; }
  shell::SheetWindow* Drawing() const { return drawing_; }

 protected:
  // The program's project file, read as Open reads it, and written.
  using Reader = std::optional<P> (*)(const std::filesystem::path& path, std::string* why);
  using Writer = bool (*)(const std::filesystem::path& path, const P& p, std::string* why);

  // Registers the shared commands on the main window (the file commands, Data2, Data4, Link
  // and the results and drawing guards); lives as long as the window (its parent).
  RiverApp(shell::MainWindow& main, RiverSetup setup, Reader read, Writer write);
  // The input walk (Mode 0) or the check walk (Mode 1) over `work`, its dialogs standing on
  // the main window; a Cancel ends it by throwing WalkCancelled.
  virtual void Walk(P& work) = 0;
  // One pass of the add-a-level tool: a section and height asked, its new level added to `work`.
  virtual void AddOneLevel(P& work, int* section, Real* height) = 0;
  // The profile drawing of the last completed computation.
  virtual draw::Sheet ProfileSheet(draw::Target target) const = 0;
  // A project came into memory, by Open (`opened`) or by New.
  virtual void ProjectLoaded(bool /*opened*/) {}
  // The add-a-level tool was left, or its project read back: the lines it showed go.
  virtual void ClearToolLines() {}

  // True while a project is in memory; otherwise says so under "出错窗口".
  bool RequireProject();
  // Writes the project's file; a failure is said, the project still in memory.
  bool SaveTo(const std::string& path, const P& p);

  shell::MainWindow& main_;
  P p_;
  R results_;

 private:
  void Loaded(bool opened);
  void WriteAndReadBack(P& work);

  RiverSetup setup_;
  Reader read_;
  Writer write_;
  int section_ = 0;  // the section index the add-a-level tool starts from
  QPointer<shell::SheetWindow> drawing_;
};

// ---------------------------------------------------------------- the shared commands

template <class P, class R>
RiverApp<P, R>::RiverApp(shell::MainWindow& main, RiverSetup setup, Reader read, Writer write)
    : QObject(&main), main_(main), setup_(std::move(setup)), read_(read), write_(write) {
  // The file dialogs open in the folder of the project's file.
  platform::SetProjectFile(this, [this] { return QString::fromStdString(p_.FilePath); });
  main_.SetHandler("mnuNew", [this] { New(); });
  main_.SetHandler("mnuOpen", [this] { Open(); });
  main_.SetHandler("mnuSave", [this] { Save(); });
  main_.SetHandler("mnuSaveAs", [this] { SaveAs(); });
  main_.SetHandler("Data2", [this] { Check(); });
  main_.SetHandler("Data4", [this] { AddLevel(); });
  main_.SetHandler("Link", [this] { Compute(); });
  main_.SetGuarded(setup_.resultsCommand, [this] { return p_.RunOK == 1; }, [this] { ShowResults(); });
  main_.SetGuarded(setup_.drawingCommand, [this] { return p_.RunOK == 1; }, [this] { ShowDrawing(); });
}

template <class P, class R>
bool RiverApp<P, R>::RequireProject() {
  if (p_.FileOK == 1) return true;
  platform::ShowError(QString::fromUtf8(common::kNotOpened));
  return false;
}

template <class P, class R>
bool RiverApp<P, R>::SaveTo(const std::string& path, const P& p) {
  std::string why;
  if (write_(std::filesystem::path(path), p, &why)) return true;
  platform::ShowError(QStringLiteral("工程文件无法保存：") + QString::fromStdString(why) + "\n" +
                      QString::fromUtf8(common::kStillInMemory));
  return false;
}

// A project is in memory now, not computed.
template <class P, class R>
void RiverApp<P, R>::Loaded(bool opened) {
  ProjectLoaded(opened);
  p_.FileOK = 1;
  p_.RunOK = 0;
  section_ = p_.N + 1;
}

template <class P, class R>
void RiverApp<P, R>::New() {
  const auto path = platform::TheUi().SaveFile(QString::fromUtf8(kFileFilter), QStringLiteral("新建"));
  if (!path || path->isEmpty()) return;
  P work;
  work.Mode = 0;
  if (!Walked([&] { Walk(work); })) return;
  work.FilePath = path->toStdString();
  const bool saved = SaveTo(work.FilePath, work);
  p_ = work;
  Loaded(false);
  if (saved)
    platform::TheUi().Message(setup_.newDone, platform::OkOnly, platform::NoIcon, setup_.newDoneTitle);
}

template <class P, class R>
void RiverApp<P, R>::Open() {
  const auto path = platform::TheUi().OpenFile(QString::fromUtf8(kFileFilter));
  if (!path || path->isEmpty()) return;
  std::string why;
  auto fresh = read_(std::filesystem::path(path->toStdString()), &why);
  if (!fresh) {
    platform::ShowError(QStringLiteral("文件 %1 无法打开：").arg(QFileInfo(*path).fileName()) +
                        QString::fromStdString(why));
    return;
  }
  fresh->FilePath = path->toStdString();
  p_ = std::move(*fresh);
  Loaded(true);
  platform::TheUi().Message(setup_.opened, platform::OkOnly, platform::NoIcon,
                            QString::fromUtf8(common::kInfoTitle));
}

template <class P, class R>
void RiverApp<P, R>::Save() {
  if (!RequireProject()) return;
  if (SaveTo(p_.FilePath, p_))
    platform::TheUi().Message(QStringLiteral("文件已存盘"), platform::OkOnly, platform::NoIcon,
                              QString::fromUtf8(common::kInfoTitle));
}

template <class P, class R>
void RiverApp<P, R>::SaveAs() {
  if (!RequireProject()) return;
  const auto path = platform::TheUi().SaveFile(QString::fromUtf8(kFileFilter));
  if (!path || path->isEmpty()) return;
  if (SaveTo(path->toStdString(), p_)) p_.FilePath = path->toStdString();
}

template <class P, class R>
void RiverApp<P, R>::Check() {
  if (!RequireProject()) return;
  P work = p_;
  work.Mode = 1;
  if (!Walked([&] { Walk(work); })) return;
  const bool saved = SaveTo(work.FilePath, work);
  p_ = work;
  p_.RunOK = 0;
  section_ = p_.N + 1;
  if (saved) platform::TheUi().Message(QStringLiteral("文件已校对完毕"));
}

// ---------------------------------------------------------------- the add-a-level tool

// The raised project written to its file and read back as Open reads it (the flags and the
// mode kept); a failure keeps the raised project in memory.
template <class P, class R>
void RiverApp<P, R>::WriteAndReadBack(P& work) {
  if (!SaveTo(work.FilePath, work)) {
    p_ = work;
    return;
  }
  std::string why;
  auto back = read_(std::filesystem::path(work.FilePath), &why);
  if (!back) {
    platform::ShowError(QStringLiteral("加高后的文件无法读回：") + QString::fromStdString(why));
    p_ = work;
    return;
  }
  back->FilePath = work.FilePath;
  back->FileOK = work.FileOK;
  back->RunOK = work.RunOK;
  back->Mode = work.Mode;
  p_ = std::move(*back);
  ClearToolLines();
  platform::TheUi().Message(QStringLiteral("已加高和保存完毕"));
}

template <class P, class R>
void RiverApp<P, R>::AddLevel() {
  if (!RequireProject()) return;
  const QString choice = QString::fromUtf8(common::kChoiceTitle);
  P work = p_;
  Real height = 0;
  int section = ProposedSection(work, section_);
  const bool raised = Walked([&] {
    do {
      AddOneLevel(work, &section, &height);
    } while (platform::TheUi().Message(QStringLiteral("是否还要其它断面的最高级水位加一级"),
                                       platform::YesNo, platform::NoIcon, choice) == platform::Yes);
  });
  section_ = p_.N + 1;
  if (!raised) {
    ClearToolLines();
    return;
  }
  if (platform::TheUi().Message(QStringLiteral("是否要重新输入新的文件名,以免复盖原文件!"),
                                platform::YesNo, platform::NoIcon, choice) == platform::Yes) {
    const auto path = platform::TheUi().SaveFile(QString::fromUtf8(kFileFilter));
    if (path && !path->isEmpty()) work.FilePath = path->toStdString();
  }
  WriteAndReadBack(work);
}

// ---------------------------------------------------------------- the drawing window

template <class P, class R>
void RiverApp<P, R>::ShowDrawing() {
  shell::ShowSheetWindow(main_, drawing_, [this] {
    return ProfileWindow(
        setup_.drawing, [this] { return p_.RunOK == 1; },
        [this](draw::Target t) { return ProfileSheet(t); });
  });
}

}  // namespace backwater
