// Font substitution for the Chinese font names the programs ask for, and the report font.
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

bool Installed(const QString& family) {
  static const QStringList families = QFontDatabase::families();
  return families.contains(family, Qt::CaseInsensitive);
}

QString FirstInstalled(const QStringList& candidates) {
  for (const QString& f : candidates)
    if (Installed(f)) return f;
  return candidates.isEmpty() ? QString() : candidates.front();
}

// The Song fonts here: Latin glyphs one fixed cell, CJK and box-drawing glyphs two cells.
const QStringList& SongFamilies() {
  static const QStringList f{QStringLiteral("AR PL SungtiL GB"), QStringLiteral("AR PL UMing CN")};
  return f;
}
const QStringList& KaiFamilies() {
  static const QStringList f{QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW")};
  return f;
}

// CJK serifs with a bold face of their own (the fonts-noto-cjk package), for printed bold.
const QStringList& BoldSerifFamilies() {
  static const QStringList f{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Serif CJK TC")};
  return f;
}

// The family of the face the build made from the serif's bold face for the paper
// (platform/printed_bold_font.py): the same glyphs, each read back from a PDF as the character
// printed. Loaded on first use; empty when the build could not make it or it cannot be loaded.
QString MadeBoldSerif() {
#ifdef PRINTED_BOLD_FONT
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(PRINTED_BOLD_FONT));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() || !HasBoldFace(families.front()) ? QString() : families.front();
  }();
  return family;
#else
  return {};
#endif
}

}  // namespace

QString SubstituteFamily(const QString& name) {
  const QString n = name.trimmed();
  if (n == QStringLiteral("宋体") || n == QStringLiteral("新宋体") ||
      n.compare(QStringLiteral("SimSun"), Qt::CaseInsensitive) == 0 ||
      n.compare(QStringLiteral("NSimSun"), Qt::CaseInsensitive) == 0)
    return FirstInstalled(SongFamilies());
  // The brush hands: a Kai font stands in for both (the nearest to the clerical script here).
  if (n == QStringLiteral("楷体_GB2312") || n == QStringLiteral("楷体") || n == QStringLiteral("隶书"))
    return FirstInstalled(KaiFamilies());
  return n;
}

QFont MakeFont(const QString& name, double pt, bool bold, bool underline) {
  QFont f;
  const QString family = SubstituteFamily(name.isEmpty() ? QStringLiteral("宋体") : name);
  QStringList families{family};
  for (const QString& s : SongFamilies())
    if (!families.contains(s)) families << s;  // characters the chosen font lacks come from a Song font
  f.setFamilies(families);
  if (pt > 0) f.setPointSizeF(pt);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

QFont ReportFont(double pt) {
  QFont f;
  f.setFamilies(SongFamilies());
  f.setPointSizeF(pt > 0 ? pt : 12);
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setKerning(false);
  return f;
}

bool HasBoldFace(const QString& family) {
  for (const QString& style : QFontDatabase::styles(family))
    if (QFontDatabase::weight(family, style) >= QFont::Bold) return true;
  return false;
}

QFont PrintedBold(const QFont& font) {
  if (font.weight() < QFont::Bold) return font;
  const QStringList own = font.families().isEmpty() ? QStringList{font.family()} : font.families();
  if (HasBoldFace(own.front())) return font;
  static const QString serif = [] {
    if (const QString made = MadeBoldSerif(); !made.isEmpty()) return made;
    for (const QString& f : BoldSerifFamilies())
      if (Installed(f) && HasBoldFace(f)) return f;
    return QString();
  }();
  if (serif.isEmpty()) return font;
  QFont printed = font;
  QStringList families{serif};
  for (const QString& f : own)
    if (!families.contains(f)) families << f;
  printed.setFamilies(families);
  printed.setStyleHint(QFont::Serif);
  printed.setFixedPitch(false);
  return printed;
}

}  // namespace platform
