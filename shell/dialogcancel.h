// The cancel of an input dialog, shared by the wall programs' value forms and the box
// culvert's dimension dialog: the dialog closes and nothing it shows is stored. And what every
// program says when a cancel ends an input or check walk.
#pragma once
#include <QString>

#include "platform/form.h"

namespace shell {

// Closes the form without storing anything (a modal showing ends as rejected).
void CancelDialog(platform::Form* form);

// Makes the named button of the form its cancel.
void ConnectCancel(platform::Form* form, const QString& buttonName);

// Says, once, that a walk the engineer cancelled kept nothing (OK button, "提示框").
void SayWalkCancelled();

}  // namespace shell
