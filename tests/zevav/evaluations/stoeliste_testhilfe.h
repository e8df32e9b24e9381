// A small fixture of the fault list: networks and faults in memory, the
// settings and variations a test needs, and a list whose key rule is fixed
// (the network key as it is, the evaluation year as the only network filter)
// so that the tests see the list's own filters.
#pragma once

#include "zevav/evaluations/causwertstoeliste.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

#include <functional>
#include <memory>
#include <vector>

namespace stoeliste_test {

class CTestStoeliste : public CAuswertStoeliste {
public:
    CTestStoeliste()
    {
        loesche_auswahl();
        loesche_auswahl_zwei();
        erg_typ = {93, 99};
        erg_col = erg_typ.size();
    }
    CASchluessel bilde_auswertungsschluessel(CSchluessel netzschluessel, bool, bool& passt) override
    {
        CASchluessel k(netzschluessel);
        passt = auswertejahr == 0 || static_cast<int>(k.jahr) == auswertejahr;
        return k;
    }
    CASchluessel bilde_schluessel_aus_einstellungen(bool) override
    {
        CASchluessel k;
        k.stime = fzeitvariable;
        k.evunummer = auswerteevu;
        return k;
    }
    // A filter setting (kind 4 unless said) with its current text.
    void filter(unsigned id, const char* text, bool an, int art = 4)
    {
        setze_auswahl_zwei(CQString(text), an, static_cast<int>(id), art, CQString(), CQString());
    }
    // Key columns in order (variations, all ticked).
    void variationen(const std::vector<int>& ids)
    {
        loesche_auswahl();
        for (int id : ids) setze_auswahl(CQString("v"), true, id, 0, CQString(), CQString());
        loesche_zaehler();
        for (int id : ids) fuege_gruppierung_ein(id, -1);
    }
    int32_t fzeitvariable = 99999999;
};

// Faults and networks held in memory for one test; everything goes again
// at the end.
class CFaelle {
public:
    ~CFaelle()
    {
        for (CStoerung* s : fstoerungen) delete s;
        gib_alle_stoerungen().clear();
    }
    std::shared_ptr<CGGDatensatz> netz(const char* evu, const char* nr, int jahr, int spgruppe = 2, int id = 1)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.jahr = static_cast<uint32_t>(jahr);
        n->schluessel.evunummer = CQString(evu);
        n->schluessel.setze_netz_nr(CQString(nr));
        n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        n->setze_iddatenbank(id);
        return n;
    }
    // A fault of the network (none: without network), listed in memory.
    CStoerung& stoerung(const std::shared_ptr<CGGDatensatz>& netz, const char* nummer, const char* beginn = nullptr)
    {
        auto* s = new CStoerung();
        fstoerungen.push_back(s);
        if (netz) {
            s->setze_schluessel(netz->schluessel);
            s->setze_gg(netz);
        }
        s->setze_o(CQString(nummer));
        if (beginn) s->setze_ta(CZeitVDN(beginn));
        s->setze_schreibrechte(true);
        gib_alle_stoerungen().push_back(s);
        return *s;
    }
    // A fault destroyed elsewhere is no longer ours to delete.
    void vergiss(CStoerung* s) { fstoerungen.erase(std::remove(fstoerungen.begin(), fstoerungen.end(), s), fstoerungen.end()); }

    std::vector<CStoerung*> fstoerungen;
};

// The rows of a built list as (key column texts..., value cells...).
inline std::vector<std::vector<QVariant>> zeilen_von(CAuswertStoeliste& liste)
{
    std::vector<std::vector<QVariant>> z;
    for (bool ok = liste.erste_zeile(); ok; ok = liste.naechste_zeile())
        z.emplace_back(liste.value_vector.begin(), liste.value_vector.end());
    return z;
}

// A data interface that calls back for every fault made current.
class CZaehlendeSchnittstelle : public CDatenInterface {
public:
    void setze_stoerung(CSt_base* stoerung) override
    {
        ++fanzahl;
        if (fbeim_setzen) fbeim_setzen(fanzahl);
        CDatenInterface::setze_stoerung(stoerung);
    }
    int fanzahl = 0;
    std::function<void(int)> fbeim_setzen;
};

}  // namespace stoeliste_test
