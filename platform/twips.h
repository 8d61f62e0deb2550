// Twips (1/1440 inch) and screen pixels: forms and windows are placed and sized in twips,
// converted at the screen's logical DPI (96 DPI: 15 twips to the pixel).
#pragma once
#include <QSize>

class QWidget;

namespace platform {

double ScreenDpi();                 // the primary screen's logical DPI (96 when there is no screen)
int Px(double twips);               // twips → device pixels (rounded to the nearest pixel)
double Twips(int px);               // device pixels → twips
QSize ScreenTwips();                // the whole screen (full geometry) in twips

// Window placement in twips (the frame's top-left corner; the size of the whole window).
void MoveTwips(QWidget* w, double left, double top);
void ResizeTwips(QWidget* w, double width, double height);
// Widget placement in twips inside its parent (controls on a form).
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

}  // namespace platform
