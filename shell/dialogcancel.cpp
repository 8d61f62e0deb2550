// The cancel of an input dialog: close it, store nothing.
#include "shell/dialogcancel.h"

#include <QPushButton>

namespace shell {

void CancelDialog(platform::Form* form) {
  if (form != nullptr) form->Unload(false);
}

void ConnectCancel(platform::Form* form, const QString& buttonName) {
  if (form == nullptr) return;
  if (auto* button = form->Get<QPushButton>(buttonName)) {
    QObject::connect(button, &QPushButton::clicked, form, [form] { CancelDialog(form); });
  }
}

}  // namespace shell
