// Fixture of the scheme-B rule tests: rule files with every code the rules
// after the stage loop report, faults with cause entries and a linked
// network, the frame's shared values, and an input field that keeps its
// requests.
#pragma once

#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/plausi_b.h"
#include "zevav/model/stoerungscodes.h"

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace plausi_b_test {

// Keeps the requests only; the field state is the interface's business.
class Feld : public CEingabeInterface {
public:
    void sperre_feld(const bool&) override {}
    void setze_eingabemodus(const bool&) override {}
    void uebernimm_pflichteintrag(const CQString& eintrag) override { letzter_eintrag = eintrag; }
    void beschraenke_auswahl(const CEingabeAuswahl&) override {}
    void setze_schreibschutz(const bool&) override {}
    bool gesperrt(uint32_t grund) const { return enthaelt(grund, gib_sperren()); }
    bool pflicht(uint32_t grund) const { return enthaelt(grund, gib_freie_eingaben()); }
    QString eintrag(uint32_t grund) const
    {
        const auto it = gib_pflichteintraege().find(grund);
        return it == gib_pflichteintraege().end() ? QStringLiteral("-") : QString(it->second);
    }
    QStringList auswahl(uint32_t grund) const
    {
        QStringList l;
        const auto it = gib_auswahlbeschraenkungen().find(grund);
        if (it != gib_auswahlbeschraenkungen().end())
            for (const CQString& t : it->second) l << t;
        l.sort();
        return l;
    }
    CQString letzter_eintrag;
};

// The codes of the rules reported in the text, in order.
inline QStringList codes(const QString& text)
{
    QStringList c;
    for (const QString& m : text.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts)) c << m.section(" : ", 0, 0);
    return c;
}

// The message of the first rule with that code, without its end literal.
inline QString meldung(const QString& text, const QString& code)
{
    for (const QString& m : text.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
        if (m.section(" : ", 0, 0) == code) return m;
    return QString();
}

class PlausiBTest : public stoerung_test::StoerungTest {
protected:
    PlausiBTest();
    ~PlausiBTest() override;

    // A fault of the capture mode, voltage group and year, linked to a
    // network of the same key (network scheme 3 for mode 3, else 1) and
    // open for editing.
    CStoerung& stoerung(int modus, int spgruppe, unsigned jahr, int sternpunkt = 2);
    static void anlass(CStoerung& st, int wert);
    static CVDNFehlerort& ort(CStoerung& st, const char* code, const char* ausfallart = "");
    void stufe(CStoerung& st, bool relevant);

    // Runs the rules after the stage loop with the frame's values and
    // returns the text.
    QString pruefe(CStoerung& st, bool eindeutig = false);

    bool fergebnis = true;
    bool fkeine_relevante_stufe = true;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::shared_ptr<CGGDatensatz>> fnetze;
    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> fkataloge;
};

}  // namespace plausi_b_test
