// Reads back the text of a PDF file written by Qt: its objects, the zlib streams inflated,
// each font's ToUnicode map, and the glyphs its content streams show.
#include "tests/support/pdf_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <map>

namespace testing_support {
namespace {

struct PdfObject {
  QString dict;       // the object up to its stream, Latin-1
  QByteArray stream;  // inflated
};

QByteArray Inflated(const QByteArray& deflated) {
  // qUncompress wants the length first; a guess too small makes it grow its buffer.
  QByteArray framed(4, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(deflated.size()) * 16 + 1024, framed.data());
  return qUncompress(framed + deflated);
}

std::map<int, PdfObject> Objects(const QByteArray& pdf) {
  static const QRegularExpression header(QStringLiteral("(\\d+) 0 obj\\b"));
  const QString text = QString::fromLatin1(pdf);  // one character a byte: offsets agree
  std::map<int, PdfObject> objects;
  for (auto it = header.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    const qsizetype end = text.indexOf(QStringLiteral("endobj"), m.capturedEnd());
    if (end < 0) break;
    PdfObject& o = objects[m.captured(1).toInt()];
    const qsizetype stream = text.indexOf(QStringLiteral("stream"), m.capturedEnd());
    if (stream < 0 || stream > end) {
      o.dict = text.mid(m.capturedEnd(), end - m.capturedEnd());
      continue;
    }
    o.dict = text.mid(m.capturedEnd(), stream - m.capturedEnd());
    qsizetype data = stream + 6;
    if (pdf.at(data) == '\r') ++data;
    if (pdf.at(data) == '\n') ++data;
    const QByteArray raw = pdf.mid(data, text.indexOf(QStringLiteral("endstream"), data) - data);
    o.stream = o.dict.contains(QStringLiteral("/FlateDecode")) ? Inflated(raw) : raw;
  }
  return objects;
}

QString Utf16(const QString& hex) {
  QString s;
  for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
    s += QChar(hex.mid(i, 4).toUShort(nullptr, 16));
  return s;
}

// A font's ToUnicode map: glyph → the characters it stands for. Qt writes it as ranges of
// glyphs, each with the list of their characters or the first glyph's, the next ones counting
// on from it.
std::map<uint, QString> CharacterMap(const QByteArray& cmap) {
  static const QRegularExpression range(QStringLiteral(
      "<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:\\[([^\\]]*)\\]|<([0-9A-Fa-f]+)>)"));
  static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
  std::map<uint, QString> map;
  for (auto it = range.globalMatch(QString::fromLatin1(cmap)); it.hasNext();) {
    const auto m = it.next();
    uint glyph = m.captured(1).toUInt(nullptr, 16);
    const uint last = m.captured(2).toUInt(nullptr, 16);
    if (m.hasCaptured(3)) {
      for (auto c = hex.globalMatch(m.captured(3)); c.hasNext() && glyph <= last; ++glyph)
        map[glyph] = Utf16(c.next().captured(1));
      continue;
    }
    for (QString chars = Utf16(m.captured(4)); glyph <= last && !chars.isEmpty(); ++glyph) {
      map[glyph] = chars;
      chars.back() = QChar(chars.back().unicode() + 1);
    }
  }
  return map;
}

}  // namespace

QString PdfText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const std::map<int, PdfObject> objects = Objects(file.readAll());
  // The fonts by the names the pages give them (/F7 7 0 R), each with its map.
  static const QRegularExpression named(QStringLiteral("/(F\\d+)\\s+(\\d+) 0 R"));
  static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+) 0 R"));
  std::map<QString, std::map<uint, QString>> fonts;
  for (const auto& [number, object] : objects)
    for (auto it = named.globalMatch(object.dict); it.hasNext();) {
      const auto m = it.next();
      const auto font = objects.find(m.captured(2).toInt());
      if (font == objects.end()) continue;
      const auto map = toUnicode.match(font->second.dict);
      const auto cmap = map.hasMatch() ? objects.find(map.captured(1).toInt()) : objects.end();
      if (cmap != objects.end()) fonts[m.captured(1)] = CharacterMap(cmap->second.stream);
    }
  // The pages' content streams: the font in force (Tf), the glyphs shown (<hex> Tj), the end of
  // a text object (ET).
  static const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+) 0 R"));
  static const QRegularExpression op(
      QStringLiteral("/(F\\d+)\\s+[-\\d.]+\\s+Tf|<([0-9A-Fa-f]+)>|\\bET\\b"));
  QString text;
  for (const auto& [number, page] : objects) {
    const auto content = contents.match(page.dict);
    const auto object =
        content.hasMatch() ? objects.find(content.captured(1).toInt()) : objects.end();
    if (object == objects.end()) continue;
    const std::map<uint, QString>* font = nullptr;
    for (auto it = op.globalMatch(QString::fromLatin1(object->second.stream)); it.hasNext();) {
      const auto m = it.next();
      if (!m.captured(1).isEmpty()) {
        const auto f = fonts.find(m.captured(1));
        font = f == fonts.end() ? nullptr : &f->second;
      } else if (!m.captured(2).isEmpty()) {
        for (qsizetype i = 0; font && i + 4 <= m.captured(2).size(); i += 4) {
          const auto g = font->find(m.captured(2).mid(i, 4).toUInt(nullptr, 16));
          if (g != font->end()) text += g->second;
        }
      } else {
        text += '\n';
      }
    }
  }
  return text;
}

}  // namespace testing_support
