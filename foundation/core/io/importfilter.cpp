#include "foundation/core/io/importfilter.h"

#include "foundation/steuer/cvariablebasis.h"

void entferne_kommentar(std::string& zeile) {
    std::string::size_type pos = zeile.find('!');
    while (pos != std::string::npos) {
        if (pos == 0) {
            zeile.clear();
            return;
        }
        if (zeile[pos - 1] != '\\') {
            zeile.erase(pos);
            return;
        }
        pos = zeile.find('!', pos + 1);
    }
}

namespace {

bool nach_modus(bool test, int modus) {
    if (modus == 1) return test;
    if (modus == 2) return !test;
    return true;
}

}  // namespace

bool variable_passt(const CVariableBasis& variable, int modus) {
    return nach_modus(variable.ist_steuerbereich(), modus);
}

bool schluessel_passt(const std::string& schluessel, int modus, int* art) {
    const bool test = schluessel_im_steuerbereich(schluessel);
    if (art) *art = test ? 1 : 2;
    return nach_modus(test, modus);
}
