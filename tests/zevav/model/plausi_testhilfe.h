// Fixture of the fault-check tests: rule files whose every message is
// "<code>-Text %1" (Austrian sets "<code>-OA %1", "<code>-OB %1"), the cause
// and location catalogues with the codes used, a network of the key, and a
// fault that passes every scheme A rule.
#pragma once

#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/stromglobal.h"

#include "foundation/steuer/einstellungswerte.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plausi_test {

// The constructor writes each code into its own text, so R16 becomes "R16;R16-Text %1" and a
// message shows which rule produced it.
inline const char* const REGELN[] = {
    "KZ01", "R16", "R17", "R18", "R26", "R45", "R45B", "R47A", "R47B", "R45A", "R47", "R42", "S00",
    "R65B", "R65A", "R65", "R70A", "R70", "R67", "R73", "R96", "ZEL96", "R97", "R98", "R99", "R100",
    "R101", "R20", "R60", "R21", "S01", "R83", "R22", "R84", "R23", "R28", "R63", "R29", "R63A", "R74",
    "R24", "R61", "R85", "H00", "R25", "R62", "R86", "R24A", "R25A", "BNA01", "BNA02", "BNA03", "BNA04",
    "R30", "R31", "R53", "R54", "R77", "R78", "S11", "BNA05", "R12", "KZ14", "R43", "R44", "R46B", "R46",
    "R48", "R48B", "R48A", "R49", "R50", "R51", "R52", "R12A", "R71", "R72", "R102", "S07", "S08", "S09"};
// Loaded twice, as Austrian sets A and B with different markers. R24, R25, R48 and S01 also stand
// in REGELN, so only "-Text", "-OA" or "-OB" tells which set a message came from.
inline const char* const REGELN_OE[] = {"R24M", "R25M", "R24", "R25", "R48", "OE2", "OE3", "OE4",
                                        "S01",  "S03",  "S04", "S05", "K01", "K02", "OE1", "V01"};

// Faults are owned by fstoerungen but also listed by raw pointer in the global fault list, and
// networks are shared through the global network list. Catalogues and settings are global too, so
// the constructor saves what it changes and the destructor writes it back.
class PlausiTest : public stoerung_test::StoerungTest {
protected:
    PlausiTest()
    {
        CStoerungen::leere();
        std::string a;
        std::string oa;
        std::string ob;
        for (const char* c : REGELN) a += std::string(c) + ";" + c + "-Text %1\n";
        for (const char* c : REGELN_OE) {
            oa += std::string(c) + ";" + c + "-OA %1\n";
            ob += std::string(c) + ";" + c + "-OB %1\n";
        }
        CStoerungen::importiere_regeln(datei("a.inf", a), CQString(), CQString(), false);
        CStoerungen::importiere_regeln(datei("oa.inf", oa), datei("ob.inf", ob), CQString(), true);
        // sauber gives its faults cause "11" and location "010", so "11" has to stay in both cause
        // catalogues and "010" in Fehlerort_A.
        katalog("Stoerungsanlass_A_2006", {"10", "11", "70", "90", "G1", "G3", "G4", "G5"});
        katalog("Stoerungsanlass_A", {"11", "90", "G1"});
        katalog("Fehlerort_A", {"010", "179", "910", "940", "945", "950", "951", "960"});
        katalog("Fehlerursache", {"1"});
        // Reading registers the settings.
        ist_detaillierte_behandlung_gvu();
        // The values are saved before the three calls below overwrite them; the destructor
        // restores exactly the settings named here.
        for (const char* s : {"/Orvesta/detallierteBehandlungGVU", "/Orvesta/Unterbrocheneenergie",
                              "/Orvesta/Netzbenutzererfassung durch Leistung"})
            feinstellungen[s] = gib_ebool_einstellung(s);
        setze_einstellung_wert("/Orvesta/detallierteBehandlungGVU", false);
        setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", true);
        setze_einstellung_wert("/Orvesta/Netzbenutzererfassung durch Leistung", false);
        // sauber reuses a network it finds in this list, so one left by an earlier test would
        // otherwise be linked to this test's faults.
        gib_netzliste().clear();
    }
    ~PlausiTest() override
    {
        for (const auto& [name, eintraege] : fkataloge) gib_eingebaute_infobasis(name.c_str()).setze_eintraege(eintraege);
        for (const auto& [s, wert] : feinstellungen) setze_einstellung_wert(s.c_str(), wert);
        CStoerungen::leere();
        // The global list holds raw pointers into fstoerungen, so it is emptied before the faults
        // are destroyed.
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        gib_netzliste().clear();
    }

    // emplace does not overwrite an existing key, so a test may call this again for the same
    // catalogue and the destructor still restores the entries from before the first call.
    void katalog(const std::string& name, std::initializer_list<const char*> codes)
    {
        CInfoBasis& k = gib_eingebaute_infobasis(name.c_str());
        fkataloge.emplace(name, k.gib_eintraege());
        CInfoEintraege liste;
        for (const char* c : codes) {
            CInfoEintrag e;
            e.fcode = CQString(c);
            e.fkurztext = CQString(c);
            liste.push_back(e);
        }
        k.setze_eintraege(liste);
    }

    // "<code> : <code>-Text <wert>\n\n" with the four characters of the
    // line end; art 2 and 3 the Austrian sets.
    static QString msg(const char* code, const QString& wert = QStringLiteral("%1"), int art = 0)
    {
        // msg("R24", "7", 3) gives "R24 : R24-OB 7" plus the separator. Other values of art, not
        // only 0, give "-Text "; the default wert expects a placeholder that was left unfilled.
        const char* satz = art == 2 ? "-OA " : (art == 3 ? "-OB " : "-Text ");
        return QString::fromLatin1(code) + QStringLiteral(" : ") + QString::fromLatin1(code) +
               QString::fromLatin1(satz) + wert + QStringLiteral("\\n\\n");
    }

    // 99999999 stands for no cause, so the text is left empty instead of being looked up.
    static void anlass(CStoerung& st, int wert)
    {
        st.setze_anlass_nr(wert);
        st.gib_anlass1()->setze_anlass(wert);
        st.gib_anlass1()->setze_text(wert == 99999999 ? std::string() : gib_vdn_stoerungsanlass(wert));
    }

    // The stage carries no interrupted load or customers yet; the caller sets them through the
    // returned pointer, as sauber does.
    static CVersorgungsstufen* stufe(CStoerung& st, const CZeitVDN& beginn, const CZeitVDN& ende)
    {
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        vu->setze_beginn_direkt(beginn);
        vu->setze_ende_direkt(ende);
        return vu;
    }

    // A fault of that mode and voltage group in the network of that schema
    // and year, cause "11", one location "010" and one stage of an hour
    // with 2 MVA (medium and high voltage: 2 MW too) or 10 customers (low
    // voltage). Mode 0 of a medium-voltage network after 2013: no rule
    // fires.
    CStoerung& sauber(int modus = 0, int spgruppe = 2, uint32_t jahr = 2023, uint32_t schema = 0)
    {
        const CSchluessel s = netz_test::schluessel(spgruppe, "10042", "1", jahr);
        std::shared_ptr<CGGDatensatz> n;
        // Only year and voltage group are compared, not the schema: sauber(0, 2, 2023, 0) followed
        // by sauber(3, 2, 2023, 3) links both faults to the first network. A test that needs
        // another schema must use another year or group, or clear the list first.
        for (const auto& vorhanden : gib_netzliste())
            if (vorhanden->schluessel.jahr == jahr && vorhanden->schluessel.spgruppe == spgruppe)
                n = std::dynamic_pointer_cast<CGGDatensatz>(vorhanden);
        if (!n) n = netz_test::geladen(s, schema);
        fstoerungen.push_back(std::make_unique<CStoerung>(modus, spgruppe));
        CStoerung& st = *fstoerungen.back();
        st.setze_schluessel(s);
        st.setze_gg(n);
        st.setze_vu_gruppiert(false);
        // The running number within the test, "1" for the first fault and "2" for the second, so
        // that faults from repeated calls differ.
        st.setze_o(CQString(QString::number(fstoerungen.size())));
        gib_alle_stoerungen().push_back(&st);
        // Number 2 is the cause with the catalogue code "11".
        anlass(st, 2);
        st.neuer_fehlerort(true)->setze_vdn_code("010", true);
        const int j = static_cast<int>(jahr);
        // 1 March, 10:00 to 11:00 in the fault's year: one hour, so 2 MW make 2 MWh and 10
        // customers make 600 customer minutes.
        CVersorgungsstufen* vu = stufe(st, CZeitVDN(1, 3, j, 10, 0, 0, 0), CZeitVDN(1, 3, j, 11, 0, 0, 0));
        // Low voltage is recorded by customers, the other groups by power. Both power values are
        // 2.0, so active power does not exceed apparent power.
        if (spgruppe == 0) {
            vu->setze_anz_unterbr_kunden_direkt(10);
        } else {
            vu->setze_unterbr_scheinleistung_direkt(2.0);
            vu->setze_unterbr_wirkleistung_direkt(2.0);
        }
        return st;
    }

    // Pointers keep each fault at a fixed address while the vector grows, which the global fault
    // list and the references returned by sauber rely on.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::map<std::string, CInfoEintraege> fkataloge;
    std::map<std::string, EBool> feinstellungen;
};

}  // namespace plausi_test
