// Font substitution: the font names the programs ask for ("宋体", "楷体_GB2312", "隶书")
// mapped to the fonts installed here, and the report font with its fixed two-to-one grid.
#pragma once
#include <QFont>
#include <QString>

namespace platform {

// The installed family that stands in for a font name ("宋体" → a Song font, "楷体_GB2312"
// → a Kai font, "隶书" → the nearest available); other names are passed through.
QString SubstituteFamily(const QString& name);

// A font by the programs' name, size in points, bold and underline.
QFont MakeFont(const QString& name, double pt, bool bold = false, bool underline = false);

// The Song font for report pages (text boxes and printer): Latin letters, digits and blanks
// take one fixed cell, CJK and box-drawing characters exactly two, so box tables line up.
QFont ReportFont(double pt = 12);

// True when the installed family has a face of bold weight of its own (not one made up by
// thickening the regular strokes on the screen).
bool HasBoldFace(const QString& family);

// The font bold text is printed in. The Song and Kai fonts here have no bold face: the screen
// thickens their strokes, but the paper only gets the regular face. Bold text in such a font is
// printed in a CJK serif with a bold face of its own: the face the build made from it, whose
// glyphs a PDF names by the characters printed (else the serif as installed); characters the
// serif lacks still come from the font's own families. Other fonts, text that is not bold, and
// a machine without such a serif keep the font as it is.
QFont PrintedBold(const QFont& font);

}  // namespace platform
