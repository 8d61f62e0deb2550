// The open-channel windows other than the main window.
#include "open_channel/windows.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "open_channel/pictures.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/helpwindow.h"
#include "shell/loadtextfile.h"
#include "shell/printsetup.h"
#include "shell/profile.h"

namespace open_channel {

namespace {

const char* const kKinds[6] = {
    "1,用水力最优求断面     E=1", "2,不同底宽求水深       E=2 ", "3,不同水深求底宽       E=3",
    "4,已知断面求流量       E=4", "5,已知流量,断面求比降  E=5 ", "6,已知流量,断面求粗率  E=6 ",
};

void FillScreen(QWidget* w) {
  platform::MoveTwips(w, 0, 0);
  const QSize screen = platform::ScreenTwips();
  platform::ResizeTwips(w, screen.width(), screen.height());
}

}  // namespace

// ---- Form7 ----

// The list is tall and wide enough for its six rows in 12-point type, each row with room
// around it so that a click lands on the row meant.
SchemeChoice::SchemeChoice(QWidget* parent)
    : platform::Form("Form7", "选择窗口", 4920, 4020,
                     {
                         {"Labe1", platform::Kind::Label, "计算方案的选择：", 360, 240, 3800, 400,
                          "宋体", 14.25},
                         {"List1", platform::Kind::ListBox, "", 360, 780, 4200, 2280, "宋体", 12},
                         {"Command1", platform::Kind::Button, "确   定", 1710, 3300, 1500, 450},
                     },
                     parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QListWidget* list = List();
  list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 3px 2px; }"));
  for (const char* row : kKinds) list->addItem(QString::fromUtf8(row));
  auto* ok = Get<QPushButton>("Command1");
  ok->setDefault(true);  // Enter in the list confirms the row
  connect(ok, &QPushButton::clicked, this, [this] { Command1Click(); });
  platform::MoveTwips(this, 4000, 4000);
}

QListWidget* SchemeChoice::List() const { return Get<QListWidget>("List1"); }

// The keyboard reaches the list at once: the arrow keys move through the kinds and Enter
// takes the one marked.
void SchemeChoice::showEvent(QShowEvent* e) {
  platform::Form::showEvent(e);
  List()->setFocus();
}

int SchemeChoice::Choose() {
  kind_ = 0;
  QListWidget* list = List();
  if (list->currentRow() < 0) list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  list->setFocus();
  platform::TheUi().ShowModal(this);
  hide();
  return kind_;
}

void SchemeChoice::Command1Click() {
  Retry = 0;
  QListWidget* list = List();
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isSelected()) {
      kind_ = i + 1;
      done(QDialog::Accepted);
      return;
    }
  }
  platform::TheUi().Message(QStringLiteral("计算方案未选好"));
  Retry = 1;
}

// ---- Text windows ----

TextWindow::TextWindow(const QString& objectName, const QString& caption, bool locked,
                       const QString& printFont, double printSize, QWidget* parent)
    : platform::Form(objectName, caption, 9000, 6600,
                     {{"Text1", platform::Kind::MultiLineText, "", 0, 0, 9000, 6000, "", 0,
                       false, {}, {}, locked}},
                     parent),
      printFont_(printFont),
      printSize_(printSize) {
  setModal(false);
  box_ = Get<QPlainTextEdit>("Text1");
  box_->setFont(platform::ReportFont(12));
  box_->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// The box at the top-left corner of the inner area, as wide as it and 0.9 of its height
// when that is above 0.
void TextWindow::PlaceBox() {
  const QWidget* body = Body();
  box_->move(0, 0);
  const int h = static_cast<int>(0.9 * body->height());
  box_->resize(body->width(), h > 0 ? h : box_->height());
}

void TextWindow::showEvent(QShowEvent* e) {
  platform::Form::showEvent(e);
  PlaceBox();
}

bool TextWindow::PrintText() {
  return shell::PrintTextOrSay(box_->toPlainText(), printFont_, printSize_);
}

// ---- Form6 ----

ResultsWindow::ResultsWindow(const shell::ViewerProfile& profile, std::function<void()> showMain,
                             QWidget* parent)
    : TextWindow(profile.objectName, profile.caption, false, profile.printFont,
                 profile.printSize, parent),
      setup_(profile.setup),
      showMain_(std::move(showMain)) {
  setAttribute(Qt::WA_DeleteOnClose);
  connect(AddMenuItem("打 印", "设置打印机", "Comman1P"), &QAction::triggered, this,
          [this] { Setup(); });
  connect(AddMenuItem("打 印", "打印各方案成果", "Link"), &QAction::triggered, this,
          [this] { PrintText(); });
  connect(AddMenuItem("恳 出", "", "Exit"), &QAction::triggered, this, [this] { Exit(); });
  // Load: the whole screen, the report in the box.
  FillScreen(this);
  PlaceBox();
  shell::LoadTextFile(shell::PageFile("QDL-4A.OUT"), Box());
}

void ResultsWindow::Setup() { shell::PrinterSetup(setup_); }

void ResultsWindow::Exit() {
  Unload();
  if (showMain_) showMain_();
}

// ---- Form3 ----

QStringList UsageText() {
  return {
      "",
      "       说    明:     ",
      "",
      "    一；本程序按《水力学》教材中明渠均匀流的基本公式编制, 所用公式如下:",
      "",
      "          渠中流速:   V=C*(R*J)^1/2   ",
      "          过水流量:   Q=W*V           ",
      "          过水面积:   W=(B+M*H)*H     ",
      "          湿    周:   X=B+2*H*(1+M*M)^1/2 ",
      "          水力半径:   R=W/X               ",
      "          谢才系数:   C=1/N*R^Y           ",
      "                        式中:  Y=2.5*N^1/2-0.13-0.75*R^1/2*(N^1/2-0.10)         ",
      "                               B=渠中底宽(米)               ",
      "                               H=渠中水深(米)               ",
      "                               N=粗糙系数                   ",
      "                               M=边坡系数                   ",
      "                               J=渠底纵坡率                 ",
      "",
      "    二；本程序可以按下列六个方案；在输入各参数后,马上显示计算成果,以便选",
      "        下方案时作参考。",
      "      1,用水力最优求断面 ",
      "      2,不同底宽求水深   ",
      "      3,不同水深求底宽  ",
      "      4,已知断面求流量   ",
      "      5,已知流量,断面求比降 ",
      "      6,已知流量,断面求粗率 ",
      "",
      "    三；每个工程再打开后,可继续选择方案，方案累加不超过100个。",
      "",
      "    四；为便于合理分页, 成果文件在打印前,可以进行编辑、删改。每次编辑，",
      "",
      "        仅对该次有效。",
      "",
      "",
      "",
      "                                                            2001年8月 ",
  };
}

HelpWindow::HelpWindow(const shell::HelpProfile& profile, QWidget* parent)
    : TextWindow(profile.objectName, profile.caption, true, profile.printFont, profile.printSize,
                 parent) {
  connect(AddMenuItem("打印 ", "", "Comm1"), &QAction::triggered, this, [this] { PrintText(); });
  connect(AddMenuItem("退 出", "", "Comm3"), &QAction::triggered, this, [this] { hide(); });
  // Load: the whole screen, the usage text written to its file and read back.
  FillScreen(this);
  setFont(platform::MakeFont("宋体", 12));
  QString why;
  const bool written = shell::WriteHelpFile("QDL-4.txt", UsageText(), &why);
  if (!written) {
    platform::ShowError(why);
  }
  PlaceBox();
  shell::LoadTextFile(shell::PageFile("QDL-4.txt"), Box());
  // A help file that could not be written (or read back) leaves the box without the usage
  // text: the window shows its own text then.
  if (!written || Box()->toPlainText().isEmpty()) Box()->setPlainText(UsageText().join('\n') + '\n');
}

// ---- Form2 ----

platform::Form* MakeSketchWindow(QWidget* parent) {
  auto* form = new platform::Form(
      "Form2", "工程断面草图", 6300, 4050,
      {{"Image1", platform::Kind::Image, "", 0, 0, 6300, 4050}}, parent);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setModal(false);
  form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  form->SetPicture("Image1", SectionSketch());
  QObject::connect(form->AddMenuItem("退 出", "", "Comman2"), &QAction::triggered, form,
                   [form] { form->Unload(); });
  platform::MoveTwips(form, 4000, 100);
  return form;
}

}  // namespace open_channel
