// The program's own folder (where its report and help files live), its name, and the
// start-up settings every program makes (Chinese locale and Qt's Chinese translations).
#pragma once
#include <QString>

class QApplication;

namespace platform {

QString ProgramFolder();                       // the executable's folder (or the one set for tests)
void SetProgramFolder(const QString& folder);  // tests: a temporary folder instead
QString ProgramName();                         // the application name (used as the default title)
void SetProgramName(const QString& name);

// folder joined with the fixed name, found without regard to letter case.
QString InProgramFolder(const QString& name);

// true when a file can be created in the program folder; otherwise false with a Chinese
// message naming the folder in *why (for a message box before a report is written).
bool ProgramFolderWritable(QString* why = nullptr);

// QLocale(Chinese, China) as default and Qt's own Chinese texts (dialog buttons and the like).
void InstallChineseTranslations(QApplication& app);

}  // namespace platform
