// The cancel of an input dialog, shared by the wall programs' value forms and the box
// culvert's dimension dialog: the dialog closes and nothing it shows is stored.
#pragma once
#include <QString>

#include "platform/form.h"

namespace shell {

// Closes the form without storing anything (a modal showing ends as rejected).
void CancelDialog(platform::Form* form);

// Makes the named button of the form its cancel.
void ConnectCancel(platform::Form* form, const QString& buttonName);

}  // namespace shell
