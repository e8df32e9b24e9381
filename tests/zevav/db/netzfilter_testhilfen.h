// Helpers of the network filter tests: the four settings as one state, and
// a server-mode database set up from the shipped description with networks
// of three years and read rights for some of them.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/netzfilter.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <set>

namespace orvesta::test {

using Texte = std::set<CQString>;
using Ids = std::set<int>;

// The four settings as one state.
struct SFilter {
    bool aktiv;
    int typ;
    const char* netze;
    const char* jahre;
};

inline void setze_filter(const SFilter& f)
{
    gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(f.aktiv ? E_JA : E_NEIN);
    gib_sv_privat_netzfilter_netzfilter_typ().setze_wert(f.typ);
    gib_sv_privat_netzfilter_netze().setze_qwert(CQString(f.netze));
    gib_sv_privat_netzfilter_jahre().setze_qwert(CQString(f.jahre));
}

inline CQString netze() { return gib_sv_privat_netzfilter_netze().gib_qwert(); }
inline CQString jahre() { return gib_sv_privat_netzfilter_jahre().gib_qwert(); }

inline Texte texte(std::initializer_list<const char*> l)
{
    Texte t;
    for (const char* s : l)
        t.insert(CQString(s));
    return t;
}

// The server on the database of CStromDatenbankTest, with networks of three
// years and read rights for some of them.
class CNetzfilterDatenbankTest : public CStromDatenbankTest {
protected:
    CNetzfilterDatenbankTest() : CStromDatenbankTest("orv_netzfilter") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        setze_filter({false, 0, "", ""});
        // Group 7 without a general read right; it may read networks 1, 2,
        // 3, 5 and 6.
        setze_sitzungsrechte_quelle([] {
            SSitzungsrechte r;
            r.gruppen_id = 7;
            r.recht_stufe = 6;
            return r;
        });
        CAclRight::leere_liste();
        for (int netz : {1, 2, 3, 5, 6})
            CAclRight::neues_recht(netz, netz, 7, 0, 0);
        CAclRight::neues_recht(40, 4, 7, 0, 99999999);

        const struct {
            int id;
            QVariant jahr, evu, nr, xu, beschr, virt;
        } netze[] = {
            {1, "2024", "10042", "N1", "2", "Nord; Süd", QVariant()},
            {2, "2024", "10042", "V1", "", "Virtuell", 1},
            {3, "2023", " 10043 ", "N3", "3", "Drei", -1},
            {4, "2022", "10044", "N4", "2", "Gesperrt", QVariant()},
            {5, QVariant(), "10045", "N5", "2", "Ohne Jahr", QVariant()},
            {6, "2023", "x", "", "3", "Ohne Nummer", 1},
        };
        for (const auto& n : netze) {
            QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO ux_netze (netzid, jahr, evunummer, netz_nr, "
                                                 "XU, beschr, virtid) VALUES (?,?,?,?,?,?,?)")));
            for (const QVariant& v : {QVariant(n.id), n.jahr, n.evu, n.nr, n.xu, n.beschr, n.virt})
                q.addBindValue(v.isValid() ? v : QVariant(QVariant::String));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }

    void TearDown() override
    {
        if (fbereit) {
            setze_filter({false, 0, "", ""});
            CAclRight::leere_liste();
            registriere_netzfilter();
        }
        CStromDatenbankTest::TearDown();
    }
};

}  // namespace orvesta::test
