// Sections of the fault element written on their own: the elements the
// frame would have opened, the section, and the lines it produced.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stoerung_xmlelement.h"

#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stoerung_xml_test {

class XmlAbschnittTest : public stoerung_test::StoerungTest {
protected:
    XmlAbschnittTest() : fzeitformat(gib_sv_zeitformat().gib_wert())
    {
        // The exporters start with the write-all switch off.
        CXmlSchreiber::setze_leere_werte_schreiben(false);
    }
    ~XmlAbschnittTest() override
    {
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        gib_sv_zeitformat().setze_wert(fzeitformat);
    }

    // The lines (without indentation) inside "Stoerung" after the section
    // ran with the elements offen opened below it; own format or FNN/VDN
    // form.
    std::vector<std::string> zeilen(const CStoerung& st, bool eigen, const std::vector<const char*>& offen,
                                    const std::function<void(SStoerungXml&)>& abschnitt, bool anonym = false)
    {
        const std::string pfad = fverz.pfad("abschnitt.xml");
        {
            CQIODatei datei{CQString(pfad)};
            EXPECT_TRUE(datei.oeffne(false, true, true, false, true));
            CXmlSchreiber w(datei, nullptr, eigen ? 10u : 0u, 2023, CQString(), CQString("Stoerungsdaten"), 0, 0,
                            CQString());
            CQString oben("Stoerungsdaten");
            for (const char* name : std::vector<const char*>{"Stoerung"}) {
                w.oeffne_element(oben, CQString(name));
                oben = CQString(name);
            }
            for (const char* name : offen) {
                w.oeffne_element(oben, CQString(name));
                oben = CQString(name);
            }
            SStoerungXml x(st, w, eigen, anonym, 1);
            abschnitt(x);
            w.schliesse_alle();
        }
        std::vector<std::string> ergebnis;
        bool drin = false;
        for (std::string z : orvesta::test::lese_zeilen(pfad)) {
            const size_t anfang = z.find_first_not_of(' ');
            z = anfang == std::string::npos ? std::string() : z.substr(anfang);
            if (!z.empty() && z.back() == '\r') z.pop_back();
            if (z == "</Stoerung>") break;
            if (drin) ergebnis.push_back(z);
            if (z == "<Stoerung>") drin = true;
        }
        return ergebnis;
    }

    // The lines of the named elements only, in order.
    static std::vector<std::string> nur(const std::vector<std::string>& zeilen, const std::vector<std::string>& namen)
    {
        std::vector<std::string> ergebnis;
        for (const std::string& z : zeilen)
            for (const std::string& n : namen)
                if (z.rfind("<" + n + ">", 0) == 0 || z.rfind("<" + n + " ", 0) == 0) ergebnis.push_back(z);
        return ergebnis;
    }
    static size_t anzahl(const std::vector<std::string>& zeilen, const std::string& name)
    {
        return nur(zeilen, {name}).size();
    }

    // A fault of the voltage group and capture mode; with a network record
    // of that year (also the key's year) when netzjahr is given, else of
    // 2023 without network record.
    std::unique_ptr<CStoerung> stoerung(int spg, int modus, uint32_t netzjahr = 0)
    {
        auto st = std::make_unique<CStoerung>(modus, spg);
        st->setze_schluessel(netz_test::schluessel(spg, "10042", "1", netzjahr == 0 ? 2023 : netzjahr));
        if (netzjahr != 0) st->setze_gg(netz(7, static_cast<uint32_t>(modus), netzjahr, spg));
        return st;
    }

    // A stage of the fault from begin to end (same day, hh:mm:ss).
    static CVersorgungsstufen* stufe(CStoerung& st, int typ, int h1, int m1, int s1, int h2, int m2, int s2)
    {
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        vu->setze_vutyp(typ);
        vu->setze_beginn_direkt(CZeitVDN(5, 3, 2023, h1, m1, s1, 0));
        vu->setze_ende_direkt(CZeitVDN(5, 3, 2023, h2, m2, s2, 0));
        return vu;
    }

    unsigned fzeitformat;
};

}  // namespace stoerung_xml_test
