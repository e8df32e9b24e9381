// The pick lists of a damage-form page by the role (damage column id) whose
// input interface they hand to the damage.
#pragma once

#include <utility>
#include <vector>

class CPopupAuswahl;

namespace schadenseite {
using CSchnittstellenRollen = std::vector<std::pair<unsigned, CPopupAuswahl*>>;
}
