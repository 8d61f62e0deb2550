// The balance-weight wall's input forms: the project name, then the twenty wall values placed
// on the section picture at the dimensions they denote, with re-entry of every empty box.
#include "balance_wall/balance_form.h"

#include <QPainter>
#include <QPushButton>

#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/dialogcancel.h"
#include "shell/helpwindow.h"
#include "wall/reentry_form.h"
#include "wall/wall_boxes.h"

namespace wall {

using platform::Control;
using platform::Kind;

// ---------------------------------------------------------------- Form6A: the project name

BalanceNameForm::BalanceNameForm(WallData& data, QWidget* parent)
    : platform::Form(
          "Form6A", QStringLiteral("衡重输入或校对窗一"), 5640, 2880,
          {
              {"Text1", Kind::TextBox, "", 1560, 1080, 2175, 495, "宋体", 12},
              {"Command1", Kind::Button, QStringLiteral("确   定"), 1200, 1920, 1095, 495},
              {"Command2", Kind::Button, QStringLiteral("取   消"), 3120, 1920, 1095, 495},
              {"Label1", Kind::Label, QStringLiteral("衡重式档墙输入或校对框"), 600, 240, 4440, 495,
               "宋体", 14.25, false, QColor(255, 255, 192), QColor(0, 0, 255)},
              {"Label2", Kind::Label, QStringLiteral("工程名称："), 240, 1140, 1300, 375, "宋体", 12},
              {"Label3", Kind::Label, QStringLiteral("最好不超五个汉字"), 3840, 1140, 1700, 375},
          },
          parent),
      data_(data) {
  // Load: the name held, in new input and in check alike.
  SetText("Text1", QString::fromStdString(data_.C));
  connect(Get<QPushButton>("Command1"), &QPushButton::clicked, this, &BalanceNameForm::Ok);
  connect(Get<QPushButton>("Command2"), &QPushButton::clicked, this, &BalanceNameForm::Cancel);
  Get<QPushButton>("Command1")->setDefault(true);
}

void BalanceNameForm::Ok() {
  const QString name = Text("Text1");
  data_.Retry = 0;
  if (!NameFits(name)) {  // the name held stays
    platform::TheUi().Message(QString::fromUtf8(kNameQuote));
    data_.Retry = 1;
    Unload(true);
    return;
  }
  data_.C = name.toStdString();
  if (name.isEmpty()) {
    platform::TheUi().Message(QStringLiteral("工程名称未输入"));
    data_.Retry = 1;
  }
  Unload(true);
}

void BalanceNameForm::Cancel() { Unload(false); }

// ---------------------------------------------------------------- Form6: the wall values

namespace {

enum class LabelAt { Above, Left };

struct ValueBox {
  const char* box;
  Real WallData::*field;
  double left, top, width;
  const char* label;
  LabelAt at;
  double labelWidth;
  const char* unit;  // "" for none
  const char* message;
  const char* prompt;
  double labelShift = 0;  // a long label starts this far left of its box
  double labelRise = 0;   // a label left of its box stands this far lower (up: negative)
};

// Box order is field order and tab order.
const ValueBox kBoxes[] = {
    {"Text0", &WallData::B0, 1080, 240, 400, "B0", LabelAt::Above, 400, "",
     "墙顶宽 B0 未输入,补输！", "请补输墙顶宽     (单位:米)                  B0="},
    {"Text1", &WallData::B1, 480, 240, 400, "B1", LabelAt::Above, 400, "",
     "前址宽 B1 未输入,补输！", "请补输前址宽     (单位:米)                  B1="},
    {"Text2", &WallData::B2, 1200, 3600, 735, "前坡斜宽B2", LabelAt::Above, 1100, "",
     "前坡斜宽 B2 未输入,补输！", "请补输前坡斜宽   (单位:米)                  B2="},
    {"Text3", &WallData::B3, 1560, 240, 400, "B3", LabelAt::Above, 400, "",
     "后坡上部宽 B3 未输入.补输！", "请补输后坡上部宽 (单位:米)                  B3="},
    {"Text4", &WallData::B4, 2040, 240, 400, "B4", LabelAt::Above, 400, "",
     "后坡下部宽 B4 未输入.补输！", "请补输后坡下部宽 (单位:米)                  B4="},
    {"Text5", &WallData::B5, 3000, 240, 400, "B5", LabelAt::Above, 400, "",
     "后平台宽 B5 未输入.补输！", "请补输后平台宽   (单位:米)                  B5="},
    {"Text6", &WallData::BD, 1920, 4560, 735, "底宽BD", LabelAt::Left, 760, "",
     "底宽 BD 未输入.补输！", "请补输底宽       (单位:米)                  BD="},
    {"Text7", &WallData::H0, 0, 2280, 615, "H0", LabelAt::Above, 400, "",
     "挡墙高 H0 未输入 ,补输！", "请补输挡墙全高   (单位:米)                  H0="},
    {"Text8", &WallData::H1, 3840, 4080, 615, "H1", LabelAt::Left, 300, "",
     "挡墙底板厚 H1 未输入, 补输！", "请补输挡墙底板厚 (单位:米)                  H1="},
    {"Text9", &WallData::H2, 3960, 3360, 615, "H2", LabelAt::Left, 300, "",
     "墙背下部反斜高 H2 未输入,补输！", "请补输墙背下部反斜高(单位:米)               H2="},
    {"Text10", &WallData::H3, 3960, 2400, 615, "H3", LabelAt::Left, 300, "",
     "墙背斜坡下部高 H3 未输入,补输！", "请补输墙背斜坡下部高(单位:米)               H3="},
    {"Text11", &WallData::H4, 3840, 1320, 615, "H4", LabelAt::Left, 300, "",
     "墙背斜坡上部高 H4 未输入,补输！", "请补输墙背斜坡上部高(单位:米)               H4="},
    {"Text12", &WallData::C0, 1200, 2520, 855, "墙体自重 C0", LabelAt::Above, 1200, "T/M3",
     "墙身砌石体自重 C0 未输入,补输！", "请补输墙身砌石体自重(单位:吨/立米)          C0="},
    {"Text13", &WallData::C1, 5280, 1560, 735, "墙背填土湿重C1", LabelAt::Above, 1500, "T/M3",
     "墙背填土湿重 C1 未输入,补输！", "请补输墙背填土湿重  (单位:吨/立米)          C1="},
    {"Text14", &WallData::C2, 5280, 3240, 735, "反斜挖土土重C2", LabelAt::Above, 1500, "T/M3",
     "墙背反斜挖土部分土重 C2 未输入,补输！", "请补输墙背反斜挖土部分土重(单位:吨/立米)    C2="},
    {"Text15", &WallData::C3, 2090, 3960, 735, "底板自重C3", LabelAt::Above, 1100, "T/M3",
     "墙底板砼自重 C3 未输入,补输！", "请补输墙底板砼自重   (单位:吨/立米)         C3="},
    {"Text16", &WallData::f, 3840, 4680, 615, "墙身与基础摩擦系数F", LabelAt::Above, 1900, "",
     "墙身与基础摩擦系数 f 未输入,补输！", "请补输墙身与基础摩擦系数                      F=", -1100},
    {"Text17", &WallData::F1, 5280, 2400, 735, "背填土摩擦角F1", LabelAt::Above, 1500, "度",
     "墙背填土摩擦角 f1 未输入,补输！", "请补输墙背填土摩擦角 (单位:度)              F1="},
    {"Text18", &WallData::F2, 5280, 3960, 735, "反斜挖土摩擦角F2", LabelAt::Above, 1600, "度",
     "墙背下部反斜挖土的摩擦角 f2 未输入,补输！", "请补输墙背下部反斜挖土摩擦角(单位:度)       F2="},
    {"Text19", &WallData::B, 5280, 580, 735, "背顶填土角B", LabelAt::Left, 1150, "度",
     "墙顶背填土角 b 未输入,补输！", "请补输输入墙背上部填土倾角 (单位:度)          B=", 0,
     -200},
};

constexpr double kBoxHeight = 270;

std::vector<Control> ValuesControls() {
  std::vector<Control> c;
  c.push_back({"Picture1", Kind::Picture, "", 0, 0, 8055, 5175});
  for (const ValueBox& b : kBoxes)
    c.push_back({b.box, Kind::TextBox, "", b.left, b.top, b.width, kBoxHeight, {}, 0, false, {}, {},
                 false, "Picture1"});
  c.push_back({"Command1", Kind::Button, QStringLiteral("确  认"), 5400, 4440, 1095, 495, {}, 0,
               false, {}, {}, false, "Picture1"});
  c.push_back({"Command2", Kind::Button, QStringLiteral("取 消"), 6600, 4440, 975, 495, {}, 0,
               false, {}, {}, false, "Picture1"});
  int n = 0;
  for (const ValueBox& b : kBoxes) {
    const QString name = QStringLiteral("Label%1").arg(++n);
    const bool above = b.at == LabelAt::Above;
    const double left = (above ? b.left : b.left - b.labelWidth - 30) + b.labelShift;
    const double top = (above ? b.top - 240 : b.top) + b.labelRise;
    c.push_back({name, Kind::Label, QString::fromUtf8(b.label), left, top, b.labelWidth, 240, {},
                 0, false, {}, QColor(255, 255, 0), false, "Picture1"});
    if (*b.unit)
      c.push_back({QStringLiteral("Unit%1").arg(n), Kind::Label, QString::fromUtf8(b.unit),
                   b.left + b.width + 30, b.top, 520, kBoxHeight, {}, 0, false, {},
                   QColor(255, 255, 255), false, "Picture1"});
  }
  c.push_back({"Label0", Kind::Label, QStringLiteral("长度单位:米"), 6600, 60, 1300, 300, "宋体",
               10.5, true, QColor(255, 255, 0), QColor(255, 0, 0), false, "Picture1"});
  return c;
}

}  // namespace

BalanceValuesForm::BalanceValuesForm(WallData& data, QWidget* parent)
    : platform::Form("Form6", QStringLiteral("衡重输入或校对窗二"), 8385, 5745, ValuesControls(),
                     parent),
      data_(data) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(size());
  shell::SetBackColor(this, QColor(0, 0, 255));
  SetPicture("Picture1", BalanceSectionPicture());

  QPushButton* ok = Get<QPushButton>("Command1");
  QPushButton* cancel = Get<QPushButton>("Command2");
  FillWallBoxes(*this, kBoxes, data_, ok, cancel);
  connect(ok, &QPushButton::clicked, this, &BalanceValuesForm::Ok);
  connect(cancel, &QPushButton::clicked, this, &BalanceValuesForm::Cancel);
}

void BalanceValuesForm::Ok() {
  // Every box into its field first (an empty box gives 0), then the prompts in box order.
  // A cancelled prompt closes the form as its cancel does: nothing is stored.
  Unload(ReadWallBoxes(*this, kBoxes, data_, BalanceReentry()));
}

void BalanceValuesForm::Cancel() { shell::CancelDialog(this); }

// ---------------------------------------------------------------- the section picture

QImage BalanceSectionPicture() {
  // 8055 × 5175 twips at 15 twips to the pixel; drawn in twips through the painter's scale.
  // The lines keep clear of the labels Form6 puts on the picture: heights at the right of the
  // soil, the base plate's top above "底板自重C3", the base width above the friction label.
  QImage img(537, 345, QImage::Format_RGB32);
  img.fill(QColor(0, 0, 160));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(1.0 / 15, 1.0 / 15);
  const double crest = 720, slopes = 1800, platform = 2850, plate = 3700, base = 4350;
  const double toe = 450, heel = 3400;
  // The wall: toe at the left, crest, two back slopes, platform, reversed back, base plate.
  const QPolygonF wall{{1100, crest}, {1500, crest},    {1900, slopes}, {3000, platform},
                       {3450, platform}, {3150, plate}, {heel, plate},  {heel, base},
                       {toe, base},     {toe, plate},   {750, plate}};
  const QPolygonF soil{{1500, crest},  {4900, crest},   {4900, base},   {heel, base},
                       {heel, plate},  {3150, plate},   {3450, platform}, {3000, platform},
                       {1900, slopes}};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 75, 35));
  p.drawPolygon(soil);
  p.setBrush(QColor(120, 120, 140));
  p.setPen(QPen(Qt::white, 30));
  p.drawPolygon(wall);
  p.setPen(QPen(QColor(80, 80, 80), 15, Qt::DashLine));
  p.drawLine(QPointF(toe, plate), QPointF(3150, plate));  // top of the base plate
  // Pointer lines from the small boxes at the top to the widths they denote.
  p.setPen(QPen(QColor(255, 255, 0), 15));
  const double xs[] = {toe, 1100, 1500, 1900, 3000, 3450};
  for (double x : xs) p.drawLine(QPointF(x, 560), QPointF(x, crest));
  p.drawLine(QPointF(toe, 560), QPointF(3450, 560));
  p.setPen(QPen(QColor(0, 255, 255), 15));
  p.drawLine(QPointF(1100, 620), QPointF(1300, 620));       // B0
  p.drawLine(QPointF(680, 540), QPointF(680, 620));         // B1
  p.drawLine(QPointF(3200, 540), QPointF(3250, 2830));      // B5 to the platform
  p.drawLine(QPointF(5280, crest), QPointF(4900, crest));   // backfill slope B
  // Heights: the whole at the left, the four parts at the right of the soil.
  p.setPen(QPen(QColor(0, 255, 0), 15));
  p.drawLine(QPointF(300, crest), QPointF(300, plate));     // H0
  p.drawLine(QPointF(4700, crest), QPointF(4700, base));    // H4, H3, H2, H1
  for (double y : {crest, slopes, platform, plate, base})
    p.drawLine(QPointF(4620, y), QPointF(4780, y));
  p.drawLine(QPointF(toe, 4400), QPointF(heel, 4400));      // BD
  p.drawLine(QPointF(750, 3650), QPointF(1100, 3650));      // B2
  return img;
}

}  // namespace wall
