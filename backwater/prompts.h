// One-line prompts of the backwater programs: the current value as the default, the box at
// 4200, 4200 twips; an empty or unusable answer is said and asked again, so nothing but a
// fitting value is ever stored, and Cancel ends the walk or tool that asked.
#pragma once
#include <QString>
#include <functional>
#include <string>

#include "common/numtext.h"

namespace backwater {

constexpr double kPromptAt = 4200;  // twips from the screen's top-left corner

// Thrown by Cancel in a prompt or dialog of a walk (or of the add-a-level tool): it ends there
// and keeps nothing.
struct WalkCancelled {};

// A check of a number: the reason it does not fit (shown before asking again), empty when it does.
using NumberCheck = std::function<QString(double)>;

// A real (within the single range, and passing `check` when given).
common::Real AskReal(const QString& prompt, const QString& title, common::Real current,
                     const NumberCheck& check = {});
// A whole number, the answer taken to the nearest one (halves to the even one).
int AskWhole(const QString& prompt, const QString& title, long current, const NumberCheck& check = {});
// A name: any text the project file can hold.
std::string AskName(const QString& prompt, const QString& title, const std::string& current);

}  // namespace backwater
