/*
 * Keeps a process-wide list of plausibility checkers and runs them over the control variables.
 * Construction enters a checker and destruction removes it, while a run splits each key into
 * section and name and passes both on together with the variable.
 */
#include "foundation/steuer/csteuerplausi.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/steuer/cvariablebasis.h"

#include <algorithm>

ORV_KLASSE_DEF_MIT_BASIS(CSteuerPlausi, CObjekt, CObjekt::klassen_id())

namespace {

// Never freed; it does not own the checkers.
std::vector<CSteuerPlausi*>*& plausi_liste()
{
    // Handing out the pointer by reference lets the constructor create the list on first use, so
    // even checkers that are global objects can register.
    static std::vector<CSteuerPlausi*>* liste = nullptr;
    return liste;
}

}  // namespace

CSteuerPlausi::CSteuerPlausi()
{
    std::vector<CSteuerPlausi*>*& liste = plausi_liste();
    if (!liste) liste = new std::vector<CSteuerPlausi*>;
    liste->push_back(this);
}

CSteuerPlausi::CSteuerPlausi(const CSteuerPlausi& other) : CObjekt(other)
{
    // Thrown before any registration, so a failed copy leaves no entry in the list.
    throw CFehler(E_PROGRAMMIERFEHLER, CSteuerPlausi::klassen_id(), "Copy-Konstruktor",
                  uebersetze(CString("Copy-Konstruktor ist noch nicht implementiert!"),
                             CSteuerPlausi::klassen_id())
                      .als_std_string());
}

CSteuerPlausi::~CSteuerPlausi()
{
    if (std::vector<CSteuerPlausi*>* liste = plausi_liste()) {
        liste->erase(std::remove(liste->begin(), liste->end(), this), liste->end());
    }
}

void CSteuerPlausi::ausgabe(std::ostream&) const {}

const std::vector<CSteuerPlausi*>* gib_plausi_liste()
{
    return plausi_liste();
}

void fuehre_plausibilitaetslauf_aus()
{
    const std::vector<CSteuerPlausi*>* liste = plausi_liste();
    if (!liste || liste->empty()) return;
    for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
        // The key "/Privat/Sprache" yields the section "/Privat" and the name "Sprache".
        const std::string sektion = CVariableBasis::gib_sektion(eintrag.first);
        const std::string name = CVariableBasis::gib_variablenname(eintrag.first);
        // By index: a check may construct or destroy checkers.
        for (std::size_t i = 0; i < liste->size(); ++i) {
            (*liste)[i]->pruefe_variable(sektion, name, eintrag.second);
        }
    }
}
