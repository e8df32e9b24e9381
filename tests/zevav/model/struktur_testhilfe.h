// Structure-data tests: a temporary working folder, the table description
// of "e_t_struktur" registered, an empty collection and rule catalogue
// before and after each test, and a collector of the log lines.
#pragma once

#include "tests/zevav/model/infobasis_testhilfe.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/struktur.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "tests/support/testhilfen.h"

#include <string>

namespace struktur_test {

// The column's type letter: the kind in the column's name.
inline const char* typ(unsigned spalte)
{
    // These cases and the constructor's list of fixed columns belong together: a column in that
    // list without a case here yields nullptr, which QLatin1String turns into an empty type text.
    switch (spalte) {
    case edbk_r_rid: return "r";
    case edbk_v_aenderung:
    case edbk_v_credat: return "v";
    case edbk_s_user_letzte_aenderung:
    case edbk_s_crenam:
    case edbk_s_evunummer:
    case edbk_s_netz_nr:
    case edbk_s_netz_name:
    case edbk_s_kommentar: return "s";
    case edbk_i_jahr:
    case edbk_i_status: return "i";
    default: return nullptr;
    }
}

// The group is cast without a range check, so a caller may pass a bare number; left out, it is
// E_SPG_ALLE.
inline CSchluessel schluessel(const char* evu, const char* netz, uint32_t jahr, int spg = E_SPG_ALLE)
{
    CSchluessel k;
    k.spgruppe = static_cast<ESpannungsgruppe>(spg);
    k.evunummer = CQString(evu);
    k.netz_nr = CQString(netz);
    k.jahr = jahr;
    return k;
}

class StrukturTest : public orvesta::test::ImTempVerzeichnis {
protected:
    // falt takes the services before the body replaces them; the destructor needs that copy to put
    // them back.
    StrukturTest() : fbeschreibung(CQString(), CQString(), nullptr), falt(gib_netzxml_dienste())
    {
        CDBTabelle* t = fbeschreibung.neue_tabelle(STRUKTUR_TABELLE, CQString("e_t_struktur"));
        for (unsigned spalte : {edbk_r_rid, edbk_v_aenderung, edbk_s_user_letzte_aenderung, edbk_s_crenam,
                                edbk_v_credat, edbk_i_jahr, edbk_s_evunummer, edbk_s_netz_nr, edbk_s_netz_name,
                                edbk_s_kommentar, edbk_i_status}) {
            t->neue_spalte(spalte, CQString(QString::number(spalte)));
            t->setze_datentyp(spalte, QLatin1String(typ(spalte)));
        }
        for (const SStrukturFeld& feld : gib_struktur_felder()) {
            t->neue_spalte(feld.spalte, CQString(feld.name));
            // Structure fields come in two types: d for the decimal ones and i for the rest.
            t->setze_datentyp(feld.spalte, feld.dezimal ? QStringLiteral("d") : QStringLiteral("i"));
        }
        // Starting from a copy of the present services keeps the others as they were when the
        // table description is replaced.
        SNetzXmlDienste d = falt;
        // The callback holds this, so it must not outlive the fixture; the destructor installs
        // falt again while fbeschreibung still exists.
        d.datenstruktur = [this] { return &fbeschreibung; };
        setze_netzxml_dienste(d);
        CStrukturen::loesche_alle();
        CStrukturen::importiere_regel(CQString());
    }
    ~StrukturTest() override
    {
        CStrukturen::loesche_alle();
        CStrukturen::importiere_regel(CQString());
        setze_netzxml_dienste(falt);
        setze_dezimal_trennzeichen(ftrennzeichen);
        // Set to true without regard to its former value, unlike the separator, which goes back to
        // the saved one.
        CXmlSchreiber::setze_leere_werte_schreiben(true);
    }

    CQString pfad(const char* name) const { return CQString(fverz.qpfad(QString::fromLatin1(name))); }
    std::string lies(const char* name) const { return orvesta::test::lese_datei(fverz.pfad(name)); }
    void schreibe(const char* name, const std::string& inhalt) const
    {
        orvesta::test::schreibe_datei(fverz.pfad(name), inhalt);
    }

    CDBDatenstruktur fbeschreibung;
    SNetzXmlDienste falt;
    // Read while the fixture is constructed, so a test may change the separator and the destructor
    // still knows the former one.
    const char ftrennzeichen = gib_dezimal_trennzeichen();
};

}  // namespace struktur_test
