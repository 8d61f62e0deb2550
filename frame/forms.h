// The frame's data-entry windows: the header dialog Form1A and the member load tables
// Form6 (left cantilever), Form7 (lower column), Form8 (right beam) and Form9 (right
// cantilever), each built from its table of controls with its picture drawn in code.
#pragma once
#include <QImage>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/captions.h"
#include "frame/loadtables.h"
#include "frame/model.h"
#include "platform/form.h"

namespace frame {

// Form1A, "输入或校对窗口": project name and the three counts. Constructing it is its Load
// (in check mode the counts are locked); OK stores the boxes, sets Retry and unloads; Cancel
// unloads and changes nothing.
class HeaderForm : public platform::Form {
  Q_OBJECT
 public:
  explicit HeaderForm(Project& p, QWidget* parent = nullptr);

 private:
  void Ok();
  Project& p_;
};

// One row of a load table: its caption, the load box and (0 = none) the position box.
struct LoadRow {
  QString caption;
  QString loadLabel;  // "q=", "M=", "P=", "p="
  int loadBox;
  int posBox;         // 0 when the row has no position box
};

// A member load table: shows the boxes it is given, and on OK asks `check`; a refusal is
// shown with a message naming the box and the table stays open, otherwise `confirm` stores
// the boxes and the table unloads. Closing it by its close box stores nothing.
class LoadForm : public platform::Form {
  Q_OBJECT
 public:
  using Texts = std::vector<std::string>;  // Text1 .. Textn
  using Check = std::function<std::optional<BoxFault>(const Texts&)>;
  using Confirm = std::function<void(const Texts&)>;

  LoadForm(const QString& objectName, const QString& caption, double wTwips, double hTwips,
           const std::vector<platform::Control>& controls, std::vector<LoadRow> rows,
           int boxes, Check check, Confirm confirm, QWidget* parent = nullptr);

  // Puts the texts into the boxes (check mode).
  void Show(const Texts& texts);
  Texts Read() const;

 private:
  void Ok();
  std::vector<LoadRow> rows_;
  int boxes_;
  Check check_;
  Confirm confirm_;
};

// The tables of the frame, loaded for the member that the cursor variables name:
// Form8 for the beam right of node K (row J), Form7 for the column below node K (storey I,
// row J), Form6 / Form9 for the cantilever at node I. In check mode (Mode = 1) the boxes
// show the stored non-zero values.
std::unique_ptr<LoadForm> MakeForm8(Project& p, const LoadFormTexts& t = LoadTexts("frame"),
                                    QWidget* parent = nullptr);
std::unique_ptr<LoadForm> MakeForm7(Project& p, const LoadFormTexts& t = LoadTexts("frame"),
                                    QWidget* parent = nullptr);
std::unique_ptr<LoadForm> MakeCantileverForm(Project& p, Side side, QWidget* parent = nullptr);

// The same windows for a program with its own data: the boxes to show, and what OK does.
std::unique_ptr<LoadForm> MakeBeamTable(const LoadFormTexts& t, int node, const LoadForm::Texts& shown,
                                        LoadForm::Check check, LoadForm::Confirm confirm,
                                        QWidget* parent = nullptr);
std::unique_ptr<LoadForm> MakeColumnTable(const LoadFormTexts& t, int node, const LoadForm::Texts& shown,
                                          LoadForm::Check check, LoadForm::Confirm confirm,
                                          QWidget* parent = nullptr);

// The message that refuses a box: "<row caption>的<label>..." under "出错窗口".
QString FaultText(const std::vector<LoadRow>& rows, const BoxFault& f);

// The pictures of the tables, drawn for a control of that size in pixels.
QImage BeamPicture(QSize px);                    // seven panels, beam fixed at both ends
QImage ColumnPicture(QSize px);                  // five panels, column between break marks
QImage CantileverPicture(QSize px, Side side);   // four panels, fixed at the node

}  // namespace frame
