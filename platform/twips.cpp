// Twips and screen pixels at the screen's logical DPI.
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {

double ScreenDpi() {
  if (auto* s = QGuiApplication::primaryScreen()) {
    double dpi = s->logicalDotsPerInchX();
    if (dpi > 0) return dpi;
  }
  return 96.0;
}

int Px(double twips) { return static_cast<int>(std::lround(twips * ScreenDpi() / 1440.0)); }

double Twips(int px) { return px * 1440.0 / ScreenDpi(); }

QSize ScreenTwips() {
  QSize px(1024, 768);
  if (auto* s = QGuiApplication::primaryScreen()) px = s->geometry().size();
  return QSize(static_cast<int>(std::lround(Twips(px.width()))),
               static_cast<int>(std::lround(Twips(px.height()))));
}

void MoveTwips(QWidget* w, double left, double top) {
  if (w) w->move(Px(left), Px(top));
}

void ResizeTwips(QWidget* w, double width, double height) {
  if (!w) return;
  // The size asked for is the whole window; the frame (title bar and borders) comes off it
  // when the window system says how large it is, else it is taken as the client size.
  int fw = 0, fh = 0;
  if (w->isWindow() && w->isVisible()) {
    QRect outer = w->frameGeometry(), inner = w->geometry();
    fw = outer.width() - inner.width();
    fh = outer.height() - inner.height();
  }
  w->resize(std::max(0, Px(width) - fw), std::max(0, Px(height) - fh));
}

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
  if (w) w->setGeometry(Px(left), Px(top), std::max(0, Px(width)), std::max(0, Px(height)));
}

}  // namespace platform
