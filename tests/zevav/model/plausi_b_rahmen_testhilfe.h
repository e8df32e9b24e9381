// Pieces of the scheme B/OB/I check tests: rule files whose texts show the
// rule set and the values filled in, real cause entries, small code
// catalogues, and faults linked with a loaded network record that pass
// every fault-level rule until a test breaks one.
#pragma once

#include "tests/zevav/model/eingabe_testhilfe.h"
#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/plausi_vdn.h"

#include <QStringList>

#include <algorithm>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace plausi_b_rahmen_test {

// Input fields whose requests are read from the interface.
using eingabe_test::Feld;

// Rule sets A, B and Austrian B: every text is the set's letter and "%1/%2".
inline const std::vector<const char*>& regeln_b()
{
    static const std::vector<const char*> codes = {
        "KZ01", "KZ02", "KZ03",  "KZ04", "R16",  "R25",  "R26",  "R27",  "R28",  "R29",   "R30",     "R113",
        "R117", "RZ32", "RZ33",  "RZ34", "RZ35", "RZ36", "RZ37", "RZ38", "RZ40", "RZ43",  "RZ44",    "R178",
        "ZEL178", "R179", "R180", "R181", "R182", "R183", "R184", "R33", "R125", "R33A", "R34",     "R126",
        "R34A", "RZ47", "RZ48",  "I154", "I155", "I156", "I157", "R35",  "R127", "R35A",  "R36",     "R128",
        "R36A", "RZ51", "RK51",  "RZ52", "R118", "R130", "R131", "R54",  "R55",  "R56",   "R57",     "R58",
        "R59",  "R81",  "R82",   "R83",  "R84",  "R85",  "R133", "R166", "I150", "R85A",  "R86",     "R134",
        "R167", "I151", "R86A",  "R87",  "R135", "R168", "I152", "R87A", "R88",  "R136",  "R169",    "I153",
        "R88A", "R89",  "R137",  "R170", "I146", "R89A", "R90",  "R138", "R171", "I147",  "R90A",    "R91",
        "R139", "R172", "I148",  "R91A", "R92",  "R92B", "R173", "I149", "R92A", "H00",   "TYVOK85", "TYVOK87",
        "I145", "R109", "R110",  "S00",  "S01",  "R152", "R153"};
    return codes;
}

class PlausiBRahmenBasis : public vu_test::VuTest {
protected:
    PlausiBRahmenBasis()
    {
        CStoerungen::leere();
        CStoerungen::importiere_regeln(regeldatei("a.inf", 'a', {"KZ01", "R22", "R23", "R30", "R31", "R83", "R84"}),
                                       regeldatei("b.inf", 'b', regeln_b()), CQString(), false);
        CStoerungen::importiere_regeln(CQString(), regeldatei("ob.inf", 'o', {"S01", "S03", "S04", "S05", "OE1"}),
                                       CQString(), true);


        katalog("Stoerungsanlass_B_2006", {"10", "19", "91", "90", "G1", "G2", "G3", "G4", "G7"});
        katalog("Stoerungsanlass_B", {"10", "19", "91", "G1", "G2", "G3"});
        katalog("Stoerungsauswirkung", {"11", "82"});
        katalog("Fehlerart", {"11", "72", "73"});
        katalog("Rueckwirkung aus nicht betrachtetem Netz", {"5"});

        einstellung("/Orvesta/detallierteBehandlungGVU", true);
        einstellung("/Orvesta/Kundengenaueerfassung", false);
        einstellung("/Orvesta/Unterbrocheneenergie", true);
        einstellung("/Orvesta/Netzbenutzererfassung durch Leistung", false);
        setze_stoerung_schreibschutz_global(false);
    }
    ~PlausiBRahmenBasis() override
    {
        CStoerungen::leere();
        setze_stoerung_schreibschutz_global(false);
        for (const auto& k : fkataloge) k.first->setze_eintraege(k.second);
    }

    CQString regeldatei(const char* name, char satz, const std::vector<const char*>& codes)
    {
        std::ostringstream inhalt;
        for (const char* c : codes) inhalt << c << ';' << satz << "%1/%2\n";
        return datei(name, inhalt.str());
    }

    // The catalogue with these codes, a group entry "19a" below "19" (so
    // "19" fails the strict test), and its old entries back after the test.
    void katalog(const char* name, const std::vector<const char*>& codes)
    {
        CInfoBasis& k = verfeinerung_test::katalog(QString::fromLatin1(name));
        fkataloge.emplace_back(&k, k.gib_eintraege());
        CInfoEintraege eintraege;
        for (const char* c : codes) eintraege.push_back(infobasis_test::eintrag("", c, c));
        eintraege.push_back(infobasis_test::eintrag("19", "19a", "19a"));
        k.setze_eintraege(eintraege);
    }

    // A fault of the capture mode, voltage group and year linked with its
    // network record of that schema: editable, cause "10", interruption 1,
    // begin 1 February 10:00. Low-voltage keys carry neither star point nor
    // earth-fault capture, and low-voltage faults no begin.
    CStoerung& fall(int modus, int spg, uint32_t jahr, uint32_t schema)
    {
        CStoerung& st = stoerung(modus, spg, jahr);
        if (spg == 0) {
            st.schluessel().sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
            st.schluessel().erdschluss = E_ERDSCHLUSS_NICHT_GESETZT;
        } else {
            st.setze_ta(CZeitVDN(1, 2, static_cast<int>(jahr), 10, 0, 0, 0));
        }
        st.setze_gg(netz(st, schema));
        st.setze_schreibstatus(true);
        st.setze_anlass_nr(1);
        st.setze_unterbrechung(1);
        return st;
    }

    // A stage of the type with begin and end on 1 February of the fault's
    // year ("hh:mm:ss"; null: not set).
    static CVersorgungsstufen& vu(CStoerung& st, const char* beginn, const char* ende, int typ = 0)
    {
        const std::string tag = "01.02." + std::to_string(st.gib_jahr()) + " ";
        CVersorgungsstufen& v = stufe(st, beginn ? (tag + beginn).c_str() : nullptr,
                                      ende ? (tag + ende).c_str() : nullptr);
        v.setze_vutyp(typ);
        return v;
    }

    // Runs the check; the messages are kept in ftext.
    // The rules after the stage loop have tests of their own and no text
    // in these rule files: their messages ("CODE : " and the separator) are
    // dropped, and a run that failed only through them counts as passed.
    bool pruefe(CStoerung& st)
    {
        ftext = CQString("");
        const bool ergebnis = plausi_vdn_b(st, ftext, false);
        QStringList teile = QString(ftext).split(QStringLiteral("\\n\\n"));
        teile.erase(std::remove_if(teile.begin(), teile.end(), [](const QString& t) { return t.endsWith(" : "); }),
                    teile.end());
        const QString eigene = teile.join(QStringLiteral("\\n\\n"));
        const bool nur_spaetere = eigene.isEmpty() && !QString(ftext).isEmpty();
        ftext = CQString(eigene);
        return ergebnis || nur_spaetere;
    }

    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> fkataloge;
    CQString ftext;
};

// A message as the check writes it: code, " : ", the set's text with the
// values, the literal separator.
inline QString m(const char* code, const QStringList& werte = {}, char satz = 'b', bool ende = true)
{
    QString text = QString::fromLatin1(code) + QStringLiteral(" : ") +
                   fuelle_platzhalter(QLatin1Char(satz) + QStringLiteral("%1/%2"), werte);
    if (ende) text += QStringLiteral("\\n\\n");
    return text;
}

inline const QString TRENNER = QStringLiteral("\\n\\n");

}  // namespace plausi_b_rahmen_test
