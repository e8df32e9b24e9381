/*
 * Stores lambdas in the shared connection object of the pick lists. Registering reads no list:
 * each lambda asks the regional classes for its year when it is called. Two helpers turn records
 * and sets into the value types the pick lists take.
 */
#include "zevav/master/regional/einstellungslisten_registrierung.h"

#include "zevav/evaluations/auswahllisten_anbindung.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <set>

namespace {

// One template serves both municipality classes, which take the same column enumerators. Null
// entries are dropped.
template <class TGemeinde>
std::vector<std::pair<QString, QString>> spalten(const std::vector<TGemeinde*>& gemeinden)
{
    std::vector<std::pair<QString, QString>> werte;
    for (const TGemeinde* g : gemeinden)
        if (g) werte.emplace_back(g->gib_string(e_vadrogem_s_gemeinde), g->gib_string(e_vadrogem_s_sap_tp));
    return werte;
}

// A std::set holds no duplicates and is walked in order, so the list comes out sorted.
QStringList als_liste(const std::set<CQString>& menge)
{
    QStringList liste;
    for (const CQString& t : menge) liste << t;
    return liste;
}

}  // namespace

void registriere_einstellungslisten()
{
    SAuswahllistenAnbindung& an = gib_auswahllisten_anbindung();
    // Customer version 43 keeps its municipalities in the Oskil list.
    an.gemeinden = [](unsigned kunde, int jahr) {
        if (kunde == 43) return spalten(COskilNetz_Gemeinden::gib_gemeinden_jahr(jahr));
        return spalten(CVADRO_Gemeinden::gib_gemeinden_jahr(jahr));
    };
    an.erdschlussgebiete = [](int jahr) {
        QStringList namen;
        for (const CErdschlussGebiete* g : CErdschlussGebiete::gib_gebiete_jahr(jahr))
            if (g) namen << g->gib_egebiet();
        return namen;
    };
    an.aemter = [](int jahr) { return als_liste(COskilNetz_Gemeinden::gib_aemter(jahr)); };
    an.kreise = [](int jahr) { return als_liste(COskilNetz_Gemeinden::gib_kreise(jahr)); };
}
