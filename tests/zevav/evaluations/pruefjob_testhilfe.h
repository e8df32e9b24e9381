// Pieces of the check-job tests: a log that keeps its lines with their kind,
// and a fixture that restores the faults in memory and the plausibility
// classes.
#pragma once

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace pruefjob_test {

class CZeilenLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int& schritt) override { fschritte.push_back(schritt); }
    void setze_gesamtschritte(const unsigned int& anzahl) override { fgesamt = anzahl; }
    // Lines of the program log reach every logger: kept apart.
    void schreibe_zeile(const CQString& text, const int&) override { fprogrammlog.append(text); }
    void neue_textzeile(const CQString& text, int art) override
    {
        fzeilen.append(text);
        farten.push_back(art);
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}

    QStringList fzeilen;
    QStringList fprogrammlog;
    std::vector<int> farten;
    std::vector<unsigned> fschritte;
    unsigned fgesamt = 0;
};

class PruefjobTest : public ::testing::Test {
protected:
    // Reading the classes first registers their setting.
    PruefjobTest()
        : fvorher(gib_alle_stoerungen()),
          fklassen((gib_plausiklassen(), gib_text_einstellung("/Orvesta/plausi_classes")))
    {
        gib_alle_stoerungen().clear();
    }
    ~PruefjobTest() override
    {
        fstoerungen.clear();
        gib_alle_stoerungen() = fvorher;
        setze_einstellung_wert("/Orvesta/plausi_classes", fklassen);
    }
    static void klassen(const char* text) { setze_einstellung_wert("/Orvesta/plausi_classes", CQString(text)); }

    // A fault in memory without a network: its checks answer the classes
    // it already holds.
    CStoerung* stoerung(const QString& nummer, std::map<int, bool> klassen = {})
    {
        auto st = std::make_unique<CStoerung>(1, 1);
        st->setze_o(CQString(nummer));
        st->gib_pruefstatus_vek() = std::move(klassen);
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }
    // Faults the job deleted are gone: only the others are destroyed here.
    void vergiss(CStoerung* st)
    {
        for (auto& p : fstoerungen)
            if (p.get() == st) (void)p.release();
    }

    std::vector<CStoerung*> fvorher;
    CQString fklassen;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

}  // namespace pruefjob_test
