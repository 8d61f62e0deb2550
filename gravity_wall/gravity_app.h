// The gravity wall program Vintrel as the shell sees it: captions, menus, toolbar, results
// guards, the results window's page and the help window.
#pragma once
#include "shell/profile.h"

namespace wall {

shell::Profile VintrelProfile();

}  // namespace wall
