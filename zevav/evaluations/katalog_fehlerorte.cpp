#include "zevav/evaluations/katalog_fehlerorte.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cvdnfehlerort.h"

namespace {
constexpr int kUngesetzt = 99999999;
}  // namespace

int gib_grundgesamtheit_id(const CFe_base&) { return kUngesetzt; }
int gib_anlagen_grundgesamtheit_id(int) { return kUngesetzt; }
int gib_feld_grundgesamtheit_id(int) { return kUngesetzt; }
bool hat_nur_sonstige_kabel(const std::shared_ptr<CGGDatensatz>&) { return false; }
bool hat_nur_sonstige_stationen(const std::shared_ptr<CGGDatensatz>&) { return false; }
bool hat_nur_sonstige_schaltanlagen(const std::shared_ptr<CGGDatensatz>&) { return false; }
bool hat_nur_sonstige_stationsfelder(const std::shared_ptr<CGGDatensatz>&) { return false; }
bool hat_nur_sonstige_schaltanlagenfelder(const std::shared_ptr<CGGDatensatz>&) { return false; }
bool pruefe_kabel_grundgesamtheit(const CFe_base&, std::shared_ptr<CGGDatensatz>) { return false; }
bool pruefe_stations_grundgesamtheit(const CFe_base&, std::shared_ptr<CGGDatensatz>) { return false; }
bool pruefe_schaltanlagen_grundgesamtheit(const CFe_base&, std::shared_ptr<CGGDatensatz>) { return false; }
