// The cancel of an input dialog: close it, store nothing.
#include "shell/dialogcancel.h"

#include <QPushButton>

#include "common/messages.h"
#include "platform/ui.h"

namespace shell {

// A null form is ignored. Otherwise the form is unloaded with false, which is how a cancel closes
// it without storing anything.
void CancelDialog(platform::Form* form) {
  if (form != nullptr) form->Unload(false);
}

void ConnectCancel(platform::Form* form, const QString& buttonName) {
  if (form == nullptr) return;
  if (auto* button = form->Get<QPushButton>(buttonName)) {
    // The form is the connection's context, so the connection ends when the form is destroyed.
    // Until then, each click closes the form through CancelDialog.
    QObject::connect(button, &QPushButton::clicked, form, [form] { CancelDialog(form); });
  }
}

void SayWalkCancelled() {
  platform::TheUi().Message(QString::fromUtf8(common::kWalkCancelled), platform::OkOnly,
                            platform::NoIcon, QString::fromUtf8(common::kInfoTitle));
}

}  // namespace shell
