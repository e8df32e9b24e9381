// Damage records for the damage module's tests: a small table description
// registered as the records' layout, and damages of a network key added to
// the loaded-damage list (emptied again with the fixture).
#pragma once

#include "zevav/model/cschaden.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include <gtest/gtest.h>

namespace orvesta::test {

// Gives damage records a column layout without any database. The constructor keeps a copy of the
// global record services and then points their layout function at its own small table; tests build
// keys with schluessel and listed damages with neuer_schaden. The destructor empties the list and
// restores the services, which matters because the installed function refers to this fixture.
class CSchadenFixture : public ::testing::Test {
protected:
    CSchadenFixture() : fstruktur(CQString(), CQString(), nullptr), falt(gib_schadenssatz_dienste())
    {
        CDBTabelle* t = fstruktur.neue_tabelle(0, CQString("schaeden"));
        // The type letter repeats the one inside the tag: e_d_b_geschuetzt is of type b,
        // e_d_i_fo_nr of type i.
        const struct {
            unsigned int id;
            const char* tag;
            const char* typ;
        } spalten[] = {{2, "e_d_s_nr", "s"},        {5, "e_d_s_komponente", "s"}, {6, "e_d_v_datum", "v"},
                       {10, "e_d_b_geschuetzt", "b"}, {13, "e_d_e_pstatus", "e"}, {14, "e_d_s_seort", "s"},
                       {61, "e_d_s_stoerungsnr", "s"}, {76, "e_d_i_fo_nr", "i"}};
        for (const auto& s : spalten) {
            t->neue_spalte(s.id, CQString(s.tag));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
        }
        // The function captures this, so it must not stay registered beyond the fixture's life.
        gib_schadenssatz_dienste().datenstruktur = [this] { return &fstruktur; };
    }
    ~CSchadenFixture() override
    {
        // Damages go while their layout is still registered; the old services come back
        // afterwards.
        CSchaeden::loesche_alle_schaeden();
        gib_schadenssatz_dienste() = falt;
    }

    static CSchadenSchluessel schluessel(uint32_t jahr, const char* evu, const char* netz, int spg, int xs,
                                         const char* nummer)
    {
        CSchadenSchluessel k;
        k.schluessel.jahr = jahr;
        k.schluessel.evunummer = CQString(evu);
        k.schluessel.netz_nr = CQString(netz);
        k.schluessel.spgruppe = static_cast<ESpannungsgruppe>(spg);
        k.schluessel.sternpunkt = static_cast<ESternpunkt>(xs);
        k.nummer = CQString(nummer);
        return k;
    }
    // A damage in the loaded-damage list (which owns it).
    static CSchaden* neuer_schaden(uint32_t jahr, const char* evu, const char* netz, const char* nummer,
                                   int spg = 2, int xs = 2)
    {
        auto* s = new CSchaden(schluessel(jahr, evu, netz, spg, xs, nummer));
        // The number goes into the column as well as the key, so that both lookups agree.
        s->setze_string(e_d_s_nr, CQString(nummer));
        CSchaeden::fuege_schaden_hinzu(s);
        return s;
    }

    CDBDatenstruktur fstruktur;
    SSchadenssatzDienste falt;
};

}  // namespace orvesta::test
