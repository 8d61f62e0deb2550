// Shows the data-entry windows of the frame the way the walks show them, for screenshots:
//   entry_shots Form1A|Form6|Form7|Form8|Form9|culvert7|culvert8|page [seconds]
// shows one window for that long; given a folder instead, it writes every window there as
// <name>.png (the window itself) and the load page as page.png (the whole screen).
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <cstdio>

#include "frame/forms.h"
#include "platform/twips.h"
#include "shell/mainwindow.h"

using namespace frame;

namespace {

const QStringList kWindows = {"Form1A", "Form6", "Form7", "Form8", "Form9", "culvert7", "culvert8",
                              "page"};

void Settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// Builds one window on `main` from a small project, placed where it is shown.
std::unique_ptr<QDialog> Make(const QString& which, shell::MainWindow& main, Project& p) {
  std::unique_ptr<QDialog> form;
  if (which == "Form1A") {
    form = std::make_unique<HeaderForm>(p);
  } else if (which == "Form6") {
    form = MakeCantileverForm(p, Side::Left);
  } else if (which == "Form9") {
    form = MakeCantileverForm(p, Side::Right);
  } else if (which == "Form8") {
    form = MakeForm8(p);
  } else if (which == "culvert8") {
    form = MakeForm8(p, LoadTexts("culvert"));
  } else if (which == "culvert7") {
    form = MakeForm7(p, LoadTexts("culvert"));
  } else if (which == "page") {
    // A load page of the walk behind its table, as the input walk paints it.
    main.showMaximized();
    Settle();
    auto& c = main.Page();
    c.BackColor = QColor(0, 0, 128);
    c.ForeColor = QColor(0, 255, 0);
    c.FontSize = 12;
    c.Cls();
    c.CurrentX = 300;
    c.CurrentY = 2400;
    c.Print(" 选输第  5  节点下柱端的荷载组合资料");
    c.CurrentX = 300;
    c.Print("");
    c.CurrentX = 300;
    c.Print("注意1,荷载方向与图相反时,把q或P为负值");
    c.ForeColor = QColor(255, 0, 0);
    c.FontBold = true;
    c.CurrentX = 300;
    c.Print("");
    c.CurrentX = 300;
    c.Print("    2,该柱为复式框架柱,柱高跨应");
    c.CurrentX = 300;
    c.Print("     3.3 + 3.3 米");
    form = MakeForm7(p, LoadTexts("frame"), &main);
    platform::MoveTwips(form.get(), 5500, 1000);
  } else {
    form = MakeForm7(p);
  }
  if (which != "page") platform::MoveTwips(form.get(), 600, 600);
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString which = argc > 1 ? argv[1] : "Form7";
  const int ms = argc > 2 ? static_cast<int>(std::atof(argv[2]) * 1000) : 2000;
  Project p;
  p.Resize(3, 3, 1);
  p.ProjectName = "例一";
  for (int i = 1; i <= 3; ++i) p.H1(i) = 3.3f;
  p.L1(1) = p.L1(2) = 4.5f;
  p.I = 2;
  p.J = 2;
  p.K = 5;
  p.Mode = 1;
  p.CQ(5) = 0.3f;
  p.CP1(5) = 1.2f;
  p.CAP1(5) = 2;
  p.BQ(5) = 2;
  p.BP2(5) = -1.5f;
  p.BAP2(5) = 3;
  p.LCQ(2) = 0.5f;
  p.RCP(2) = 1.3f;
  p.RCAP(2) = 1;

  shell::Profile profile;
  profile.caption = "框架结构计算";
  shell::MainWindow main(profile);

  if (!kWindows.contains(which)) {  // a folder: every window to a picture
    QDir().mkpath(which);
    for (const QString& name : kWindows) {
      auto form = Make(name, main, p);
      form->show();
      Settle();
      const QString path = which + "/" + name + ".png";
      if (name == "page")
        QProcess::execute("import", {"-window", "root", path});
      else
        form->grab().save(path);
      std::printf("%s\n", path.toUtf8().constData());
      form.reset();
    }
    return 0;
  }
  auto form = Make(which, main, p);
  form->show();
  QTimer::singleShot(ms, &app, &QApplication::quit);
  return app.exec();
}
