// Fixture of the concession report: municipality records through the
// regional-list hook, faults of low- and medium-voltage networks of 2023
// with stages in those municipalities, a private working directory, and the
// written workbook read back cell by cell.
#pragma once

#include "disqual_regional_testhilfe.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexceldatei.h"
#include "zevav/evaluations/konzessionsbericht.h"
#include "zevav/model/cvdnfehlerort.h"

#include <QDir>
#include <QTemporaryDir>

namespace konzession_test {

using namespace disqual_regional_test;

class KonzessionTest : public DisqualRegionalTest {
protected:
    KonzessionTest() : falt_verzeichnis(CQString(gib_arbeitsverzeichnis_dir().absolutePath()))
    {
        setze_arbeitsverzeichnis(CQString(fverzeichnis.path()));
    }
    ~KonzessionTest() override
    {
        setze_arbeitsverzeichnis(falt_verzeichnis);
        setze_excel_backend_fabrik({});
    }

    // "Adorf" (TP1) in 2023: 100 customers, ON 2.0, LV 1.0, WV 4.0, LV
    // pseudo load 1.0 MVA; "Bdorf" (TP2) in 2023 and 2022.
    void gemeinden()
    {
        SRegionalsatz a = satz(2023, "TP1", "Adorf", 2.0, 1.0, 4.0, 100);
        a.sr_lv_pl = 1.0;
        fsaetze[EListe::gemeinden] = {a, satz(2023, "TP2", "Bdorf", 1.0, 1.0, 0.0, 50),
                                      satz(2022, "TP2", "Bdorf", 1.0, 1.0, 0.0, 40)};
    }

    // The worked example of 2023 in Adorf:
    // NS F1 atmospheric (800), 60 min x 10 customers = 600 customer minutes;
    // NS F2 planned (806), 30 min x 20 = 600; NS F3 force majeure (804),
    // 10 min x 30 = 300; NS F4 other cause (802), 2 min: below the 3-minute
    // rule; MS M1 reaction (803), 60 min x 0.6 MVA = 36 MVA minutes.
    // F1 has a second stage in Bdorf.
    void beispiel()
    {
        gemeinden();
        auto ns = netz(0, 2023, "NS1");
        auto ms = netz(2, 2023, "MS1");
        CStoerung& f1 = fall(*ns, "03.03.2023 10:00",
                             {{3600, NICHT_GESETZT_D, 10, "", "TP1"}, {1800, NICHT_GESETZT_D, 5, "", "TP2"}}, 1);
        f1.setze_o(CQString("F1"));
        CVDNFehlerort* ort = f1.neuer_fehlerort(true);
        // Damage only in entry 2.
        ort->setze_schadenart(2, 1);
        ort->setze_anzschaden(2, 3);
        f1.neuer_fehlerort(true);
        fall(*ns, "04.04.2023 08:00", {{1800, NICHT_GESETZT_D, 20, "", "TP1"}}, 45).setze_o(CQString("F2"));
        CStoerung& f3 = fall(*ns, "05.05.2023 12:00", {{600, NICHT_GESETZT_D, 30, "", "TP1"}}, 13);
        f3.setze_o(CQString("F3"));
        f3.setze_hg(1);
        fall(*ns, "06.06.2023 12:00", {{120, NICHT_GESETZT_D, 50, "", "TP1"}}, 30).setze_o(CQString("F4"));
        fall(*ms, "07.07.2023 09:00", {{3600, 0.6, NICHT_GESETZT_U, "", "TP1"}}, 41).setze_o(CQString("M1"));
    }

    static SRegionalsatz adorf() { return satz(2023, "TP1", "Adorf", 2.0, 1.0, 4.0, 100); }

    static SKonzessionsauftrag auftrag(int von, int bis, bool hg = false, bool pl = false)
    {
        SKonzessionsauftrag a;
        a.von_jahr = von;
        a.bis_jahr = bis;
        a.evu = CQString("0100");
        a.hoehere_gewalt = hg;
        a.pseudolasten = pl;
        return a;
    }

    // The sheets of the workbook; fails the test when it cannot be read.
    static std::vector<CQExcelDatei::CBlatt> lies(const QString& pfad)
    {
        std::vector<CQExcelDatei::CBlatt> blaetter;
        QString fehler;
        EXPECT_TRUE(CQExcelDatei::lese_mappe(pfad, blaetter, fehler)) << fehler.toStdString();
        return blaetter;
    }
    static const CQExcelDatei::CBlatt* blatt(const std::vector<CQExcelDatei::CBlatt>& mappe, const QString& name)
    {
        for (const CQExcelDatei::CBlatt& b : mappe)
            if (b.name == name) return &b;
        return nullptr;
    }
    // The cell's value; invalid when the cell is not written.
    static QVariant zelle(const CQExcelDatei::CBlatt* b, int zeile, int spalte)
    {
        if (!b) return QVariant(QStringLiteral("?blatt?"));
        const auto it = b->zellen.find({zeile, spalte});
        return it == b->zellen.end() ? QVariant() : it->second.wert;
    }

    // Entries of the working directory.
    QStringList dateien() const
    {
        return QDir(fverzeichnis.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir fverzeichnis;

private:
    CQString falt_verzeichnis;
};

}  // namespace konzession_test
