#include "abwasser/model/cawnetze.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawnetz.h"
#include "sektor/sektor_regeln.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "zevav/model/regeldatei.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

ORV_KLASSE_DEF(CAWNetze, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWNetze", text); }

struct SNetzRegister : CSektorNetzregister<CAWNetz, CAWSchluessel> {
    std::map<QString, QString> betreiber;
    CRegeltabelle regeln;
};

SNetzRegister& reg()
{
    // Never destroyed: networks may unregister themselves at program end.
    static auto* r = new SNetzRegister();
    return *r;
}

const CAWSchluessel& schluessel(const CAWNetz* netz) { return netz->gib_schluessel(); }

CQString doppelt_text(const CBasisSchluessel& s)
{
    return CQString(tr("Netz %1 ist bereits vorhanden !").arg(s.gib_schluessel_text(CQString(), 3)));
}

template <class Bedingung>
CAWNetze::Netzliste in_listenfolge(Bedingung bedingung)
{
    return reg().in_listenfolge(bedingung);
}

template <class Bedingung>
CAWNetze::Netzliste in_indexfolge(Bedingung bedingung)
{
    return reg().in_indexfolge(bedingung);
}

}  // namespace

CAWNetze::CAWNetze(const CAWNetze& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor", "Copy-Konstruktor ist noch nicht implementiert!");
}

CAWNetze::~CAWNetze() = default;

void CAWNetze::ausgabe(std::ostream&) const {}

void CAWNetze::lade_netze(const CAWSchluessel* filter)
{
    if (!ist_aw_datenbank_bereit())
        return;
    CAWDatenbankZugriff* db = gib_aw_datenbank_zugriff();
    CAWNetze::Netzliste gelesen = db->gib_dbnetze(filter);
    size_t i = 0;
    try {
        for (; i < gelesen.size(); ++i) {
            CAWNetz* netz = gelesen[i];
            if (!netz)
                continue;
            const CAWSchluessel& k = schluessel(netz);
            const bool schon_da = k.ist_vollstaendig() &&
                                  std::any_of(reg().liste.begin(), reg().liste.end(), [&](const CAWNetz* n) {
                                      return n && n != netz && k.passt_zu(schluessel(n));
                                  });
            if (schon_da)
                delete netz;
            else if (std::find(reg().liste.begin(), reg().liste.end(), netz) == reg().liste.end())
                reg().liste.push_back(netz);
        }
        aktualisiere_felder();
    } catch (CFehlerBasis& fehler) {
        // The networks not handled yet are not taken over.
        for (++i; i < gelesen.size(); ++i)
            delete gelesen[i];
        fehler.melde(false);
    }

    CQString fehler;
    for (CAWNetz* netz : gib_netze_sortiert()) {
        if (netz->ist_daten_gelesen())
            continue;
        fehler = db->read_from_db(*netz);
        if (!fehler.isEmpty())
            break;
    }
    if (!fehler.isEmpty()) {
        setze_wartecursor(false);
        CQCat::gib_instanz()->error(fehler);
        zeige_protokollfenster();
    }
}

CAWNetz* CAWNetze::neuesNetz(const CBasisSchluessel& s)
{
    const CAWSchluessel k(s.gib_text(), s.gib_text2(), static_cast<unsigned int>(s.gib_wert()));
    if (reg().index.count(k))
        throw CQFehler(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("neuesNetz"), doppelt_text(k));
    auto* netz = new CAWNetz();
    reg().jahre.insert(k.gib_jahr());
    CAWSchluessel& neu = netz->gib_schluessel();
    neu.setze_evunr(k.gib_evunr());
    neu.setze_netz_nr(k.gib_netz_nr());
    neu.setze_jahr(k.gib_jahr());
    reg().index[neu] = netz;
    reg().liste.push_back(netz);
    netz->setze_int(e_an_i_jahr, static_cast<int>(k.gib_jahr()));
    return netz;
}

void CAWNetze::aktualisiere_felder()
{
    // Every network gets its entry; the first duplicate is reported after
    // the whole pass, so that the index never lacks a network behind it.
    if (const CAWNetz* doppelt = reg().baue_index_neu())
        throw CQFehler(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("aktualisiere_felder"),
                       doppelt_text(schluessel(doppelt)));
}

void CAWNetze::fuege_netz_an(CAWNetz* netz) { reg().liste.push_back(netz); }

void CAWNetze::entferne_netz(CAWNetz* netz)
{
    // Only the network's own entry: a network never registered must not
    // unregister another one of the same key.
    reg().entferne(netz);
}

void CAWNetze::loesche_alle_netze()
{
    // Taken out first: each destructor then finds nothing to remove.
    Netzliste netze;
    netze.swap(reg().liste);
    reg().index.clear();
    reg().jahre.clear();
    CAWNetz::loesche_netze(netze);
    reg().liste.clear();
    reg().jahre.clear();
    reg().index.clear();
}

CAWNetze::Netzliste& CAWNetze::gib_netzliste() { return reg().liste; }

const CAWNetze::Netzindex& CAWNetze::gib_netzindex() { return reg().index; }

int CAWNetze::gib_anzahl() { return static_cast<int>(reg().liste.size()); }

std::set<unsigned int> CAWNetze::gib_jahre() { return reg().jahre; }

unsigned int CAWNetze::gib_letztes_jahr() { return reg().letztes_jahr(); }

CAWNetze::Netzliste CAWNetze::gib_netze_des_jahres(unsigned int jahr)
{
    if (jahr == 0)
        return reg().liste;
    return in_listenfolge([&](const CAWSchluessel& k) { return k.gib_jahr() == jahr; });
}

CAWNetze::Netzliste CAWNetze::gib_netze_des_betreibers(unsigned int jahr, const CQString& evunr)
{
    return in_listenfolge([&](const CAWSchluessel& k) { return k.gib_jahr() == jahr && k.gib_evunr() == evunr; });
}

CAWNetze::Netzliste CAWNetze::gib_netze_nach_jahr()
{
    Netzliste netze = in_listenfolge([](const CAWSchluessel&) { return true; });
    std::stable_sort(netze.begin(), netze.end(), [](const CAWNetz* a, const CAWNetz* b) {
        return schluessel(a).gib_jahr() < schluessel(b).gib_jahr();
    });
    return netze;
}

CAWNetze::Netzliste CAWNetze::gib_netze_sortiert()
{
    return in_indexfolge([](const CAWSchluessel&) { return true; });
}

CAWNetze::Netzliste CAWNetze::gib_netze_sortiert(unsigned int jahr)
{
    return in_indexfolge([&](const CAWSchluessel& k) { return k.gib_jahr() == jahr; });
}

CAWNetze::Netzliste CAWNetze::gib_netze_sortiert(const CQString& evunr)
{
    return in_indexfolge([&](const CAWSchluessel& k) { return k.gib_evunr() == evunr; });
}

CAWNetze::Netzliste CAWNetze::gib_netze_sortiert(unsigned int jahr, const CQString& evunr)
{
    return in_indexfolge([&](const CAWSchluessel& k) { return k.gib_jahr() == jahr && k.gib_evunr() == evunr; });
}

CAWNetz* CAWNetze::gib_netz_zu_id(int id) { return reg().zu_id(id); }

const CAWSchluessel& CAWNetze::gib_netzschluessel_zu_id(int id)
{
    if (const CAWNetz* netz = gib_netz_zu_id(id))
        return schluessel(netz);
    static CAWSchluessel leer;
    leer.setze_jahr(0);
    return leer;
}

CAWNetz* CAWNetze::gib_netz(const CBasisSchluessel& s)
{
    for (CAWNetz* netz : reg().liste)
        if (netz && (schluessel(netz).passt_zu(s) || schluessel(netz).ist_gleich(s)))
            return netz;
    return nullptr;
}

CAWNetz* CAWNetze::suche_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr)
{
    return reg().genau(jahr, evunr, netz_nr);
}

CQString CAWNetze::gib_netzbetreibername(const CQString& evunr)
{
    const auto it = reg().betreiber.find(evunr);
    return it == reg().betreiber.end() ? CQString() : CQString(it->second);
}

void CAWNetze::setze_netzbetreibername(const CQString& evunr, const CQString& name) { reg().betreiber[evunr] = name; }

void CAWNetze::loesche_netzbetreiber() { reg().betreiber.clear(); }

const std::map<QString, QString>& CAWNetze::gib_netzbetreiber() { return reg().betreiber; }

double CAWNetze::summiere_spalte(const Netzliste& netze, int spalte)
{
    const CDBTabelle* tabelle = gib_aw_tabelle(e_t_AWnetze);
    if (!tabelle)
        return 0;
    const unsigned int typ = tabelle->gib_datentyp(static_cast<unsigned int>(spalte));
    double summe = 0;
    for (const CAWNetz* netz : netze) {
        if (!netz)
            continue;
        if (typ == 4)
            summe += netz->gib_double(spalte);
        else if (typ == 8)
            summe += netz->gib_int(spalte);
    }
    return summe;
}

void CAWNetze::importiere_netzregel(const CQString& datei) { importiere_sektor_netzregeln(reg().regeln, datei); }

CQString CAWNetze::gib_netzregel(const CQString& nummer) { return gib_sektor_netzregel(reg().regeln, nummer, klassen_id()); }

CQString CAWNetze::gib_netzregel(unsigned int nummer) { return gib_netzregel(CQString(QString::number(nummer))); }

CAWNetze& gib_abwasser_netze()
{
    static auto* netze = new CAWNetze();
    return *netze;
}

CQString gib_netzbetreibername(const CQString& evunr) { return CAWNetze::gib_netzbetreibername(evunr); }
