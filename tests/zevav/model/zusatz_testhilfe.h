// Fixture of the additional-check tests: rule files whose texts list the
// set and the filled values ("B:%1|%2|..."; "B:-" without values), faults with
// a real cause entry, linked network records and the utility-rules flag.
#pragma once

#include "tests/zevav/model/netz_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/plausi_zusatz.h"
#include "zevav/model/stromglobal.h"

#include <QStringList>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zusatz_test {

constexpr int NG = 99999999;
constexpr double NGD = 99999999.0;

// Code and number of values of the rules of each set.
using Regeln = std::vector<std::pair<const char*, int>>;

// Each count becomes the number of placeholders in the rule text, so Stat11 with 4 is written by
// regeldatei() as Stat11;A:%1|%2|%3|%4.
inline const Regeln& regeln_a()
{
    static const Regeln r = {{"RS1", 1},    {"RS2", 1},    {"RS3", 1},    {"RS4", 1},    {"RS8", 1},
                             {"RS9", 1},    {"RS10", 1},   {"RS20", 0},   {"RS21", 0},   {"Stat03", 7},
                             {"Stat04", 7}, {"Stat05", 6}, {"Stat07", 6}, {"Stat08", 6}, {"Stat11", 4}};
    return r;
}

inline const Regeln& regeln_b()
{
    static const Regeln r = [] {
        Regeln b = {{"RS2", 1},    {"RS3", 1},    {"RS8", 1},    {"RS5", 0},    {"RS6", 0},    {"RS7", 0},
                    {"RS11", 0},   {"RS12", 0},   {"RS13", 0},   {"RS14", 0},   {"RS15", 0},   {"RS16", 0},
                    {"RS17", 0},   {"RS19", 0},   {"Stat01", 7}, {"Stat02", 7}, {"Stat05", 6}, {"Stat06", 4},
                    {"Stat07", 3}, {"Stat08", 6}, {"Stat09", 5}, {"Stat12", 3}, {"Stat13", 3}, {"Stat14", 4},
                    {"Stat16", 4}, {"Stat17", 5}};
        // The rules hold only char pointers, so the generated names need an owner that lives as
        // long as the static list.
        static std::vector<std::string> namen;
        for (int i = 1; i <= 32; ++i) namen.push_back("KU_VADRO_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        // A second loop, because growing the vector may move its strings and leave pointers taken
        // earlier dangling. Numbers 18 to 21 carry one value, 24 and 25 two, the rest none.
        for (int i = 1; i <= 32; ++i)
            b.emplace_back(namen[static_cast<size_t>(i - 1)].c_str(),
                           (i >= 18 && i <= 21) ? 1 : (i == 24 || i == 25) ? 2 : 0);
        return b;
    }();
    return r;
}

inline const Regeln& regeln_ob()
{
    // These codes have two digits; RS03 here is a different key from RS3 in the other lists.
    static const Regeln r = {{"RS03", 0}, {"RS04", 0}, {"RS05", 0}, {"RS06", 0}};
    return r;
}

// The message a rule of these files gives: set name, ":", the values.
inline QString m(const char* satz, const char* code, const QStringList& werte = {})
{
    // The separators must match those regeldatei() writes. The ending is a literal backslash and
    // n, twice, not line breaks: RS5 of set B without values gives "RS5 : B:-" followed by that
    // ending.
    return QString::fromLatin1(code) + QStringLiteral(" : ") + QString::fromLatin1(satz) + QLatin1Char(':') +
           (werte.isEmpty() ? QStringLiteral("-") : werte.join(QLatin1Char('|'))) + QStringLiteral("\\n\\n");
}
// The set letters have to be those the constructor passes to regeldatei().
inline QString a(const char* code, const QStringList& werte = {}) { return m("A", code, werte); }
inline QString b(const char* code, const QStringList& werte = {}) { return m("B", code, werte); }
inline QString ob(const char* code, const QStringList& werte = {}) { return m("OB", code, werte); }

class ZusatzTest : public stoerung_test::StoerungTest {
protected:
    // The flag is saved here, before the body overwrites it.
    ZusatzTest() : fvu_merker(ist_vu_merker())
    {
        CStoerungen::leere();
        gib_netzliste().clear();
        setze_vu_merker(true);
        // The last argument separates the rule groups: A and B are loaded with false, then OB with
        // true, in the second place where B stood.
        CStoerungen::importiere_regeln(regeldatei("a.inf", "A", regeln_a()), regeldatei("b.inf", "B", regeln_b()),
                                       CQString(""), false);
        CStoerungen::importiere_regeln(CQString(""), regeldatei("ob.inf", "OB", regeln_ob()), CQString(""), true);
    }
    ~ZusatzTest() override
    {
        // Faults go first: as members they would otherwise outlive the clearing of the shared
        // lists and the resetting of the flag.
        fstoerungen.clear();
        CStoerungen::leere();
        gib_netzliste().clear();
        setze_vu_merker(fvu_merker);
    }

    CQString regeldatei(const char* name, const char* satz, const Regeln& regeln)
    {
        std::string inhalt;
        for (const auto& [code, anzahl] : regeln) {
            std::string text;
            // Three values give %1|%2|%3; the bar is added from the second value on.
            for (int i = 1; i <= anzahl; ++i) text += (i > 1 ? "|%" : "%") + std::to_string(i);
            inhalt += std::string(code) + ";" + satz + ":" + (anzahl == 0 ? "-" : text) + "\n";
        }
        return datei(name, inhalt);
    }

    // A fault of operator "10042", network "1"; netzschema -1: no network
    // record, else a linked one of that scheme with the fault's key.
    CStoerung& stoerung(int modus, int spg, uint32_t jahr, int netzschema = 1)
    {
        // Held by pointer so that references returned earlier stay valid when the vector grows.
        fstoerungen.push_back(std::make_unique<CStoerung>(modus, spg));
        CStoerung& st = *fstoerungen.back();
        st.setze_schluessel(netz_test::schluessel(spg, "10042", "1", jahr));
        st.setze_o(CQString("S7"));
        st.setze_ta(CZeitVDN("01.06.2023 10:00:00"));
        // Zero is a scheme of its own, so only a negative number means no record. The key must be
        // set by now, because the record is made from it.
        if (netzschema >= 0) {
            // fnetz keeps only the record linked last; a fault made without one leaves it
            // unchanged.
            fnetz = netz_test::netz(st.gib_schluessel(), static_cast<uint32_t>(netzschema));
            st.setze_gg(fnetz);
        }
        return st;
    }
    static CVDNFehlerort& ort(CStoerung& st) { return *st.neuer_fehlerort(true); }
    static CVersorgungsstufen& stufe(CStoerung& st, const char* beginn = "01.06.2023 10:00:00",
                                     const char* ende = "01.06.2023 11:00:00")
    {
        CVersorgungsstufen& vu = *st.neue_versorgungsstufe(true);
        vu.setze_vdnrelevant(true);
        // Null leaves that time unset. By default the stage lasts one hour from the 10:00 that
        // stoerung() sets with setze_ta().
        if (beginn) vu.setze_beginn_direkt(CZeitVDN(beginn));
        if (ende) vu.setze_ende_direkt(CZeitVDN(ende));
        return vu;
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::shared_ptr<CGGDatensatz> fnetz;
    bool fvu_merker;
};

}  // namespace zusatz_test
