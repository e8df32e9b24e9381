// The in-memory registers of a sector's records that sewage and district
// heating share: the network register (networks in order of entry, a key
// index in key order, the report years) and the
// fault list with its look-ups and numbering. TNetz and TStoerung give
// gib_schluessel() (a key with gib_jahr, gib_evunr, gib_netz_nr), gib_id();
// faults also gib_jahr(), gib_nummer() and gib_erstelldatum(). Not locked.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/core/cfehler.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cbasisschluessel.h"
#include "foundation/widgets/czeitvdn.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

template <class TNetz, class TSchluessel>
class CSektorNetzregister {
public:
    struct Ordnung {
        bool operator()(const TSchluessel& a, const TSchluessel& b) const { return a < b; }
    };
    using Netzliste = std::vector<TNetz*>;
    using Index = std::map<TSchluessel, TNetz*, Ordnung>;

    Netzliste liste;
    Index index;
    std::set<unsigned int> jahre;

    // Years and index from the list; every network gets its entry. The
    // first network whose key was indexed already, or null.
    TNetz* baue_index_neu()
    {
        jahre.clear();
        index.clear();
        TNetz* doppelt = nullptr;
        for (TNetz* netz : liste) {
            if (!netz)
                continue;
            jahre.insert(netz->gib_schluessel().gib_jahr());
            if (!index.emplace(netz->gib_schluessel(), netz).second && !doppelt)
                doppelt = netz;
        }
        return doppelt;
    }

    // Takes over the networks read from the database (owned by the caller
    // until then): one already listed stays, one whose complete key matches a
    // listed network is destroyed, every other one is appended; then
    // aktualisiere() rebuilds the index. An error raised on the way is
    // reported, and the networks not handled by then are destroyed.
    template <class Aktualisiere>
    void uebernimm(const Netzliste& gelesen, Aktualisiere aktualisiere)
    {
        size_t i = 0;
        try {
            for (; i < gelesen.size(); ++i) {
                TNetz* netz = gelesen[i];
                if (!netz || ist_gelistet(netz))
                    continue;
                const auto& k = netz->gib_schluessel();
                if (k.ist_vollstaendig() && passend(k))
                    delete netz;
                else
                    liste.push_back(netz);
            }
            aktualisiere();
        } catch (CFehlerBasis& fehler) {
            for (++i; i < gelesen.size(); ++i)
                if (!ist_gelistet(gelesen[i]))
                    delete gelesen[i];
            fehler.melde(false);
        }
    }

    // Out of list and index (only its own entry); the year stays.
    void entferne(TNetz* netz)
    {
        const auto it = std::find(liste.begin(), liste.end(), netz);
        if (it != liste.end())
            liste.erase(it);
        if (!netz)
            return;
        const auto eintrag = index.find(netz->gib_schluessel());
        if (eintrag != index.end() && eintrag->second == netz)
            index.erase(eintrag);
    }

    bool ist_gelistet(const TNetz* netz) const { return std::find(liste.begin(), liste.end(), netz) != liste.end(); }

    template <class Bedingung>
    Netzliste in_listenfolge(Bedingung bedingung) const
    {
        Netzliste ergebnis;
        for (TNetz* netz : liste)
            if (netz && bedingung(netz->gib_schluessel()))
                ergebnis.push_back(netz);
        return ergebnis;
    }

    template <class Bedingung>
    Netzliste in_indexfolge(Bedingung bedingung) const
    {
        Netzliste ergebnis;
        for (const auto& eintrag : index)
            if (bedingung(eintrag.first))
                ergebnis.push_back(eintrag.second);
        return ergebnis;
    }

    // 0 without years.
    unsigned int letztes_jahr() const { return jahre.empty() ? 0u : *jahre.rbegin(); }

    // The first network of each year in list order, ascending by year.
    Netzliste erste_je_jahr() const
    {
        std::map<unsigned int, TNetz*> erste;
        for (TNetz* netz : liste)
            if (netz)
                erste.emplace(netz->gib_schluessel().gib_jahr(), netz);
        Netzliste ergebnis;
        for (const auto& eintrag : erste)
            ergebnis.push_back(eintrag.second);
        return ergebnis;
    }

    // The first network whose key matches (empty parts as wildcards).
    TNetz* passend(const CBasisSchluessel& schluessel) const
    {
        for (TNetz* netz : liste)
            if (netz && netz->gib_schluessel().passt_zu(schluessel))
                return netz;
        return nullptr;
    }

    TNetz* genau(unsigned int jahr, const CQString& evunr, const CQString& netz_nr) const
    {
        for (TNetz* netz : liste)
            if (netz && netz->gib_schluessel().gib_jahr() == jahr && netz->gib_schluessel().gib_evunr() == evunr &&
                netz->gib_schluessel().gib_netz_nr() == netz_nr)
                return netz;
        return nullptr;
    }

    TNetz* zu_id(int id) const
    {
        for (TNetz* netz : liste)
            if (netz && netz->gib_id() == id)
                return netz;
        return nullptr;
    }
};

template <class TStoerung>
class CSektorStoerungsliste {
public:
    std::vector<TStoerung*> liste;

    // The first entry; the fault stays.
    void entferne(TStoerung* stoerung)
    {
        const auto it = std::find(liste.begin(), liste.end(), stoerung);
        if (it != liste.end())
            liste.erase(it);
    }

    bool ist_gelistet(const TStoerung* stoerung) const
    {
        return std::find(liste.begin(), liste.end(), stoerung) != liste.end();
    }

    // Destroys every fault and empties the list; the faults are taken out
    // first, so that no destructor searches the list.
    void loesche_alle()
    {
        std::vector<TStoerung*> weg;
        weg.swap(liste);
        for (TStoerung* stoerung : weg)
            delete stoerung;
        liste.clear();
    }

    std::vector<TStoerung*> des_jahres(unsigned int jahr) const
    {
        std::vector<TStoerung*> ergebnis;
        for (TStoerung* s : liste)
            if (s && s->gib_jahr() == jahr)
                ergebnis.push_back(s);
        return ergebnis;
    }

    TStoerung* finde(const CQString& netz_nr, const CQString& evunr, unsigned int jahr, const CQString& nummer) const
    {
        for (TStoerung* s : liste)
            if (s && s->gib_jahr() == jahr && s->gib_schluessel().gib_evunr() == evunr &&
                s->gib_schluessel().gib_netz_nr() == netz_nr && s->gib_nummer() == nummer)
                return s;
        return nullptr;
    }

    bool ist_nummer_frei(const CQString& nummer, unsigned int jahr, const TStoerung* ausser) const
    {
        for (const TStoerung* s : liste)
            if (s && s != ausser && s->gib_jahr() == jahr && s->gib_nummer() == nummer)
                return false;
        return true;
    }

    // Number of the year's fault created last (of equal times the later in
    // the list); empty when none.
    CQString letzte_nummer(unsigned int jahr) const
    {
        const TStoerung* letzte = nullptr;
        CZeitVDN letzte_zeit;
        for (const TStoerung* s : des_jahres(jahr)) {
            const CZeitVDN zeit = s->gib_erstelldatum();
            if (!letzte || !(zeit < letzte_zeit)) {
                letzte = s;
                letzte_zeit = zeit;
            }
        }
        return letzte ? letzte->gib_nummer() : CQString();
    }

    // The successor of start (or of the last number) that is free; "00001"
    // without either; empty when none can be made.
    CQString neue_nummer(unsigned int jahr, const CQString& start) const
    {
        return gib_naechste_freie_nummer(start.isEmpty() ? letzte_nummer(jahr) : start,
                                         [&](const CQString& n) { return ist_nummer_frei(n, jahr, nullptr); });
    }
};
