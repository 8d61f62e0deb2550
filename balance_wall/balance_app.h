// The balance-weight wall program Ostrake as the shell sees it: captions, menus, toolbar,
// results guards, the results window's pages and the help window.
#pragma once
#include "shell/profile.h"

namespace wall {

shell::Profile OstrakeProfile();

}  // namespace wall
