// The replay of a list of drawing steps on a Canvas, step kind by step kind.
#include "platform/replay.h"

#include <cmath>

#include "platform/ui.h"

namespace platform {

QColor ColorOf(int rgb) {
  if (rgb == draw::kForeColor) return QColor();
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

namespace {

// Pens, fonts and the scale: the state the later steps draw with.
bool SetState(const draw::Step& s, Canvas& c) {
  switch (s.kind) {
    case draw::Step::Scale: c.SetScale(s.x, s.y, s.x2, s.y2); return true;
    case draw::Step::ForeColor: c.ForeColor = ColorOf(s.color); return true;
    case draw::Step::DrawWidth:
      if (std::isfinite(s.number)) c.DrawWidth = static_cast<int>(std::nearbyint(s.number));
      return true;
    case draw::Step::DrawStyle: c.DrawStyle = s.value; return true;
    case draw::Step::FontName: c.FontName = QString::fromStdString(s.text); return true;
    case draw::Step::FontSize: c.FontSize = s.number; return true;
    case draw::Step::FontBold: c.FontBold = s.value != 0; return true;
    case draw::Step::FontUnderline: c.FontUnderline = s.value != 0; return true;
    default: return false;
  }
}

void Draw(const draw::Step& s, Canvas& c) {
  const QColor color = ColorOf(s.color);
  switch (s.kind) {
    case draw::Step::Cls: c.Cls(); break;
    case draw::Step::Line: c.Line(s.x, s.y, s.x2, s.y2, color); break;
    case draw::Step::LineTo: c.LineTo(s.x, s.y, color); break;
    case draw::Step::LineBy: c.LineStep(s.x, s.y, color); break;
    case draw::Step::Point: c.PSet(s.x, s.y, color); break;
    case draw::Step::Text:
      c.CurrentX = s.x;
      c.CurrentY = s.y;
      c.Print(QString::fromStdString(s.text));
      break;
    case draw::Step::Print: c.Print(QString::fromStdString(s.text), s.value != 0); break;
    case draw::Step::Circle: c.Circle(s.x, s.y, s.number, color); break;
    case draw::Step::Box: c.Box(s.x, s.y, s.x2, s.y2, color, s.value != 0); break;
    case draw::Step::NewPage: c.NewPage(); break;
    case draw::Step::EndDoc: c.EndDoc(); break;
    case draw::Step::Pause:
      // A surface that has failed has said why; the engineer is not asked to go on then. He
      // sees what is drawn so far while he answers.
      if (c.surface()->Failed()) break;
      c.surface()->Hold(false);
      platform::TheUi().Message(QString::fromStdString(s.text));
      c.surface()->Hold(true);
      break;
    default: break;
  }
}

}  // namespace

void Replay(const std::vector<draw::Step>& steps, Canvas& canvas) {
  // The steps go to the surface at once; it shows them when they are all drawn.
  struct Held {
    Surface* surface;
    explicit Held(Surface* s) : surface(s) { surface->Hold(true); }
    ~Held() { surface->Hold(false); }
  } held(canvas.surface());
  for (const draw::Step& s : steps) {
    if (!SetState(s, canvas)) Draw(s, canvas);
  }
}

}  // namespace platform
