#include "zevav/model/netzliste.h"

#include "zevav/model/cggdatensatz.h"

namespace {

SNetzsammlungDienste& dienste()
{
    static SNetzsammlungDienste d;
    return d;
}

struct SAuswertung {
    std::vector<CNetzZeiger> netze;
    bool merker = false;
};

SAuswertung& auswertung()
{
    static SAuswertung a;
    return a;
}

}  // namespace

std::list<CNetzZeiger>& gib_netzliste()
{
    static std::list<CNetzZeiger> liste;
    return liste;
}

void setze_netzsammlung_dienste(const SNetzsammlungDienste& neu) { dienste() = neu; }

const SNetzsammlungDienste& gib_netzsammlung_dienste() { return dienste(); }

void aktualisiere_netzindizes()
{
    if (dienste().aktualisiere_netzindizes) dienste().aktualisiere_netzindizes();
}

std::shared_ptr<CGGDatensatz> neuesNetz(const CSchluessel& schluessel)
{
    if (!dienste().neues_netz) return nullptr;
    return dienste().neues_netz(schluessel);
}

CQString gib_betreiberklasse(const CQString& evunummer)
{
    if (!dienste().betreiberklasse) return CQString("");
    return dienste().betreiberklasse(evunummer);
}

void setze_auswertungsnetze(const std::vector<CNetzZeiger>& netze, bool merker)
{
    auswertung().netze = netze;
    auswertung().merker = merker;
}

const std::vector<CNetzZeiger>& gib_auswertungsnetze() { return auswertung().netze; }

bool gib_auswertungsnetze_merker() { return auswertung().merker; }
