// What the tests of the odorisation pages share: the record store from the
// shipped table description in a temporary folder, the program's number
// format, the
// customer version and the faults held in memory while a test runs, and a
// print of every value of an odorisation record.
#pragma once

#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvesta::test {

inline CGasSchluessel odor_schluessel(int jahr, const char* teilnetz = "T1")
{
    return CGasSchluessel(99, CQString("9870001"), CQString(teilnetz), jahr);
}

inline CZeitVDN tag(int t, int m, int j, int stunde = 0) { return CZeitVDN(t, m, j, stunde, 0, 0, 0); }

// "d.m.y h:m:s.ms" of all seven parts.
inline QString zeit_text(const CZeitVDN& z)
{
    return QStringLiteral("%1.%2.%3 %4:%5:%6.%7")
        .arg(z.gib_tag())
        .arg(z.gib_monat())
        .arg(z.gib_jahr())
        .arg(z.gib_stunde())
        .arg(z.gib_minute())
        .arg(z.gib_sekunde())
        .arg(z.gib_millisek());
}

// Every value of the record's odorisation columns.
inline QStringList odor_abbild(const COdorierung& o)
{
    QStringList werte;
    for (int spalte = e_gno_i_anzahl_ha; spalte <= static_cast<int>(e_gno_i_scent_e_afremdm); ++spalte)
        werte << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(spalte)
                     .arg(o.gib_bool(spalte))
                     .arg(o.gib_double(spalte, true))
                     .arg(o.gib_uint(spalte, true))
                     .arg(zeit_text(o.gib_zeit(spalte)));
    return werte;
}

class OdorierungsseitenTest : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(11);
        flocale = QLocale();
        // The program's number format (German, decimal comma).
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        fvorher = CGasStoerung::geladene_stoerungen();
        CGasStoerung::geladene_stoerungen().clear();
    }
    void TearDown() override
    {
        CGasStoerung::geladene_stoerungen() = fvorher;
        fstoerungen.clear();
        COdorierungen::loesche_alle();
        QLocale::setDefault(flocale);
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        ImTempVerzeichnis::TearDown();
    }
    // A fault of the operator held in memory (not owned by the list).
    CGasStoerung& stoerung(int jahr, const char* teilnetz = "")
    {
        auto st = std::make_unique<CGasStoerung>(CGasSchluessel(4, CQString("9870001"), CQString("00001"), jahr));
        st->setze_string(e_gs_s_teilnetz_nr, CQString(teilnetz));
        CGasStoerung::fuege_geladene_stoerung_hinzu(st.get());
        fstoerungen.push_back(std::move(st));
        return *fstoerungen.back();
    }

    CGasTestZugriff fzugriff;
    std::vector<CGasStoerung*> fvorher;
    std::vector<std::unique_ptr<CGasStoerung>> fstoerungen;
    unsigned fversion = 0;
    int fmodus = 0;
    QLocale flocale;
};

}  // namespace orvesta::test
