#pragma once

// Shared check of a sector's settings catalogue: every key registered once,
// with the expected class, value type, default, scope, help text and
// password flag, and no key more or less than the table holds.
// Header-only: it needs orvesta_core, which the sector test programs link.

#include "foundation/core/cbasis.h"
#include "foundation/core/cstring.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/registrierung.h"

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace orvesta::test {

struct SKatalogEintrag {
    const char* schluessel;
    int typ;  // value-type code of the descriptor
    const char* defaultwert;
    const char* hilfetext;
    bool kennwort;
    const CVariableBasis* (*zugriff)();
};

template <class T>
const CVariableSteuer<T>* als_steuer(const CVariableBasis* v)
{
    return dynamic_cast<const CVariableSteuer<T>*>(v);
}

// Default as text: yes/no as "1"/"0"; false when the class does not fit.
inline bool defaulttext(const CVariableBasis* v, std::string& ziel)
{
    if (const auto* b = als_steuer<EBool>(v)) {
        ziel = *b->gib_defaultwert() == E_JA ? "1" : (*b->gib_defaultwert() == E_NEIN ? "0" : "?");
    } else if (const auto* u = als_steuer<unsigned int>(v)) {
        ziel = std::to_string(*u->gib_defaultwert());
    } else if (const auto* i = als_steuer<int>(v)) {
        ziel = std::to_string(*i->gib_defaultwert());
    } else if (const auto* s = als_steuer<std::string>(v)) {
        ziel = *s->gib_defaultwert();
    } else {
        return false;
    }
    return true;
}

// Compares the program's control variables with the table; "vorher" is the
// count before the sector registered. Returns one line per fault.
inline std::string vergleiche_katalog(const SKatalogEintrag* katalog, std::size_t anzahl, std::size_t vorher)
{
    std::ostringstream fehler;
    const CSteuervariablenListe& liste = CVariableBasis::gib_steuervariablen();
    std::set<std::string> schluessel;
    for (std::size_t k = 0; k < anzahl; ++k) {
        const SKatalogEintrag& e = katalog[k];
        schluessel.insert(e.schluessel);
        const auto it = liste.find(e.schluessel);
        if (it == liste.end()) {
            fehler << e.schluessel << ": fehlt\n";
            continue;
        }
        const CVariableBasis* v = it->second;
        if (v != e.zugriff()) fehler << e.schluessel << ": anderes Objekt als der Zugriff\n";
        if (v->gib_typ() != e.typ) fehler << e.schluessel << ": Typ " << v->gib_typ() << "\n";
        std::string text;
        if (!defaulttext(v, text))
            fehler << e.schluessel << ": unerwartete Klasse\n";
        else if (text != e.defaultwert)
            fehler << e.schluessel << ": Default \"" << text << "\"\n";
        if (v->gib_scope() != CLIENT_AND_SERVER)
            fehler << e.schluessel << ": Scope " << v->gib_scope() << "\n";
        if (v->gib_schluessel() != e.schluessel)
            fehler << e.schluessel << ": Schluessel \"" << v->gib_schluessel() << "\"\n";
        if (v->gib_hilfetext().als_std_string() != e.hilfetext)
            fehler << e.schluessel << ": Hilfetext \"" << v->gib_hilfetext().als_std_string() << "\"\n";
        if (!v->hat_keinen_wert() && !v->ist_leer(true)) fehler << e.schluessel << ": hat schon einen Wert\n";
        const auto* q = dynamic_cast<const CQStringSteuer*>(v);
        if ((q != nullptr) != (e.typ == 4)) fehler << e.schluessel << ": Klasse CQStringSteuer\n";
        if (q && q->ist_kennwort() != e.kennwort) fehler << e.schluessel << ": Kennwort\n";
        if (const auto* s = als_steuer<std::string>(v); s && !s->ist_aenderbar())
            fehler << e.schluessel << ": nicht aenderbar\n";
    }
    if (schluessel.size() != anzahl) fehler << "doppelte Schluessel im Katalog\n";
    if (liste.size() != vorher + anzahl)
        fehler << "Anzahl " << liste.size() - vorher << " statt " << anzahl << "\n";
    return fehler.str();
}

// Number of table entries per value-type code (0..5).
template <std::size_t N>
std::array<int, 6> anzahl_je_typ(const SKatalogEintrag (&katalog)[N])
{
    std::array<int, 6> anzahl{};
    for (const SKatalogEintrag& e : katalog) ++anzahl.at(static_cast<std::size_t>(e.typ));
    return anzahl;
}

// Body of a death test: the list of control variables is program-wide, so
// this runs in a process of its own. Registers the foundation's keys first
// (none of the sector's may clash with them), then the sector's twice (the
// second call registers nothing), compares with the table, adds the faults
// "weitere" finds, prints them and exits with 0 only when there are none.
template <std::size_t N>
[[noreturn]] void pruefe_registrierung_in_frischem_programm(const SKatalogEintrag (&katalog)[N],
                                                            void (*registriere)(),
                                                            const std::function<std::string()>& weitere = {})
{
    registriere_foundation_einstellungen();
    const std::size_t vorher = CVariableBasis::gib_steuervariablen().size();
    registriere();
    registriere();
    std::string fehler = vergleiche_katalog(katalog, N, vorher);
    if (weitere) fehler += weitere();
    std::fputs(fehler.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(fehler.empty() ? 0 : 1);
}

// Catalogue registry of an info-base class K after registration: the names
// in registry order, none loaded yet, the first and last entries the objects
// of the given accessors. Returns one line per fault.
template <class K, std::size_t N, class F1, class F2>
std::string pruefe_katalogregister(const char* const (&katalognamen)[N], F1 erster, F2 letzter)
{
    std::string fehler;
    const auto& kataloge = K::gib_kataloge();
    if (kataloge.size() != N) fehler += "Kataloge: " + std::to_string(kataloge.size()) + "\n";
    for (std::size_t i = 0; i < N && i < kataloge.size(); ++i) {
        if (kataloge[i]->gib_name() != QString::fromUtf8(katalognamen[i]))
            fehler += "Katalog " + std::to_string(i + 1) + ": " + kataloge[i]->gib_name().toStdString() + "\n";
        if (kataloge[i]->ist_geladen()) fehler += "Katalog " + std::to_string(i + 1) + ": geladen\n";
    }
    if (!kataloge.empty() && &erster() != kataloge.front()) fehler += "erster Katalog: anderes Objekt\n";
    if (!kataloge.empty() && &letzter() != kataloge.back()) fehler += "letzter Katalog: anderes Objekt\n";
    return fehler;
}

// The registry of K follows construction and destruction of catalogues; a
// second catalogue of a known name leaves references on the first one.
template <class K, std::size_t N, class F>
void pruefe_katalogregister_aufbau_abbau(void (*registriere)(), const char* const (&katalognamen)[N],
                                         const char* katalogdatei, const char* klassenname, F erster)
{
    registriere();
    const std::size_t vorher = K::gib_kataloge().size();
    ASSERT_EQ(vorher, N);
    EXPECT_EQ(K::gib_katalogdatei(), QString(katalogdatei));
    EXPECT_EQ(gib_klassenname(K::klassen_id()), klassenname);
    EXPECT_TRUE(erster().ist_typ(CObjekt::klassen_id()));
    {
        K neu{CQString("Nicht_im_Programm")};
        ASSERT_EQ(K::gib_kataloge().size(), vorher + 1);
        EXPECT_EQ(K::gib_kataloge().back(), &neu);
        EXPECT_EQ(K::finde_katalog(CQString("Nicht_im_Programm")), &neu);
        K zweiter{CQString(katalognamen[0])};
        ASSERT_EQ(K::gib_kataloge().size(), vorher + 2);
        EXPECT_EQ(K::finde_katalog(CQString(katalognamen[0])), &erster());
    }
    EXPECT_EQ(K::gib_kataloge().size(), vorher);
    EXPECT_EQ(K::finde_katalog(CQString("Nicht_im_Programm")), nullptr);
}

}  // namespace orvesta::test
