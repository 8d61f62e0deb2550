// The program folder and name, and the Chinese locale and translations set at start.
#include "platform/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <QTranslator>

#include "common/textfile.h"

namespace platform {
namespace {
// An empty value means no override, so SetProgramFolder with an empty string brings back the
// default.
QString& FolderOverride() {
  static QString f;
  return f;
}
QString& NameOverride() {
  static QString n;
  return n;
}
}  // namespace

// The override comes first, then the executable's folder once a QCoreApplication exists; before
// that, the current directory is used.
QString ProgramFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QDir::currentPath();
}

void SetProgramFolder(const QString& folder) { FolderOverride() = folder; }

// With no override and no application object yet, the name is empty.
QString ProgramName() {
  if (!NameOverride().isEmpty()) return NameOverride();
  if (QCoreApplication::instance()) return QCoreApplication::applicationName();
  return QString();
}

void SetProgramName(const QString& name) { NameOverride() = name; }

QString InProgramFolder(const QString& name) {
  const std::filesystem::path p = common::FindNoCase(
      std::filesystem::path(ProgramFolder().toStdString()), name.toStdString());
  return QString::fromStdString(p.string());
}

// The test creates a real file with a unique suffix. QTemporaryFile deletes it when probe goes out
// of scope, so the check leaves nothing behind.
bool ProgramFolderWritable(QString* why) {
  const QString folder = ProgramFolder();
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("写入检查XXXXXX.tmp")));
  if (probe.open()) return true;
  if (why)
    *why = QStringLiteral("程序文件夹 %1 不能写入，结果文件无法保存。请把程序放到可以写入的文件夹中再运行。")
               .arg(QDir::toNativeSeparators(folder));
  return false;
}

// The default locale is set even when no translation loads.
void InstallChineseTranslations(QApplication& app) {
  const QLocale zh(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(zh);
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Each base is tried first in Qt's translations path, then in the fixed system folder. The first
  // translator that loads is installed and the search stops; one that fails is deleted, and the
  // installed one lives as long as app.
  for (const char* base : {"qtbase", "qt"}) {
    auto* t = new QTranslator(&app);
    if (t->load(zh, QString::fromLatin1(base), QStringLiteral("_"), dir) ||
        t->load(zh, QString::fromLatin1(base), QStringLiteral("_"),
                QStringLiteral("/usr/share/qt6/translations"))) {
      app.installTranslator(t);
      break;
    } else {
      delete t;
    }
  }
}

}  // namespace platform
