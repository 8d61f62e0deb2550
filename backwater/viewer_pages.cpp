// The backwater viewer's page-2 rule and printer-font command (see viewer_pages.h).
#include "backwater/viewer_pages.h"

#include <QAction>
#include <QMenu>
#include <memory>

#include "platform/printing.h"
#include "platform/ui.h"

namespace backwater {

// Looks the item up by name and does nothing when the viewer has no such item. The viewer is
// passed as the connection's context, so the new command is dropped with the viewer.
void Rewire(shell::ReportViewer& v, const char* name, std::function<void()> run) {
  QAction* item = v.MenuItem(name);
  if (item == nullptr) return;
  // Every earlier handler of the item is cut off first, so only `run` answers the item and the old
  // command never runs beside it.
  QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
  QObject::connect(item, &QAction::triggered, &v, std::move(run));
}

void GuardPage(shell::ReportViewer& v, int page, const char* browse, const char* print,
               std::function<bool()> exists, const QString& browseRefusal,
               const QString& printRefusal) {
  // The page number and the refusal texts are copied into the command, but `exists` is called each
  // time the item is triggered. The answer therefore follows whichever computation is current at
  // that moment.
  Rewire(v, browse, [&v, page, exists, browseRefusal] {
    if (exists()) v.Browse(page);
    else platform::TheUi().Message(browseRefusal);
  });
  Rewire(v, print, [&v, page, exists, printRefusal] {
    if (exists()) v.Print(page);
    else platform::TheUi().Message(printRefusal);
  });
}

// A cancelled dialog returns no font and leaves `*lastChoice` unchanged. Its family, size, bold
// and italic are then applied just the same.
void ChoosePrinterFont(QFont* lastChoice) {
  const auto chosen = platform::TheUi().ChooseFont(*lastChoice);
  if (chosen) *lastChoice = *chosen;
  // Starts from the current printer font, so anything the choice does not set stays as it was.
  QFont printer = platform::PrinterFont();
  // A blank or all-space family keeps the printer's family. A size of 0 or below keeps the
  // printer's size.
  if (!lastChoice->family().trimmed().isEmpty()) printer.setFamily(lastChoice->family());
  if (lastChoice->pointSizeF() > 0) printer.setPointSizeF(lastChoice->pointSizeF());
  // Bold and italic are always copied, even from an unchanged choice.
  printer.setBold(lastChoice->bold());
  printer.setItalic(lastChoice->italic());
  platform::SetPrinterFont(printer);
  platform::TheUi().Message(QStringLiteral("已设置,可指定打印页,进行打印"));
}

void ExtendViewer(shell::ReportViewer& v, std::function<Results()> results) {
  // An existing EP2 item marks a viewer that was already extended. Going on would add a second
  // font item.
  if (v.MenuItem("EP2") != nullptr) return;
  GuardPage(
      v, 1, "Ltwo", "Ptwo",
      [results] {
        const Results r = results();
        return HasSecondPage(r.N, r.MN);
      },
      QStringLiteral("由于文件短,已在第一页显示完"), QStringLiteral("由于文件短,已在第一页打印完毕"));
  QAction* pone = v.MenuItem("Pone");
  // The trailing backquote on this caption is the mark that ShowResults checks to skip a second
  // extension.
  pone->setText(QStringLiteral("基本资料`"));
  // The command is held in a shared pointer so that every copy of the command reads and updates
  // one choice, which outlives this call. It starts as the printer font of this moment.
  auto lastChoice = std::make_shared<QFont>(platform::PrinterFont());
  QAction* font = v.AddMenuItem(QStringLiteral("打 印"), QStringLiteral("设置打印字体"), "EP2");
  QObject::connect(font, &QAction::triggered, &v, [lastChoice] { ChoosePrinterFont(lastChoice.get()); });
  // The font command stands after the set-up item, before the page prints.
  for (QObject* o : pone->associatedObjects()) {
    // The font item is moved in every menu that holds the set-up item. Removing it first keeps it
    // from appearing twice.
    if (auto* menu = qobject_cast<QMenu*>(o)) {
      menu->removeAction(font);
      menu->insertAction(pone, font);
    }
  }
}

}  // namespace backwater
