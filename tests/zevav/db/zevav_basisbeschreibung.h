// A small description of the base tables 0 to 4 for the tests of the
// database core, and the session values of a client with or without the
// administrator right.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <QString>

#include <memory>

namespace orvesta::test {

// Client mode while it lives (session values are kept only in a mode);
// with benutzerverwaltung the user administration is active.
class CZevavSitzung {
public:
    explicit CZevavSitzung(bool benutzerverwaltung = false)
        : falter_modus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_mit_benutzerverwaltung(benutzerverwaltung);
        setze_admin(false);
    }
    ~CZevavSitzung()
    {
        setze_admin(false);
        setze_mit_benutzerverwaltung(false);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }
    CZevavSitzung(const CZevavSitzung&) = delete;
    CZevavSitzung& operator=(const CZevavSitzung&) = delete;
    static void setze_admin(bool admin)
    {
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), admin);
    }

private:
    int falter_modus;
};

inline const char* const kZevavBasisbeschreibung = R"(versionsnummer;004
edbt_allg;t_allg;edba_stid;r;ID;stid
edbt_allg;;edba_rtyp;s;Typ;rtyp;;1
edbt_allg;;edba_date;u;Datum;datum
edbt_allg;;edba_string;s;Text;text;;255
edbt_stoe;t_stoe;edbs_stid;r;ID;stid
edbt_stoe;;edbs_netzid;i;Netz;netzid
edbt_stoe;;edbs_nummer;i;Nummer;nummer
edbt_fehl;t_fehl;edbf_feid;r;ID;feid
edbt_fehl;;edbf_stid;i;Stoerung;stid
edbt_vu;t_vu;edbv_vuid;r;ID;vuid
edbt_vu;;edbv_stid;i;Stoerung;stid
edbt_netze;t_netze;edbn_netzid;r;ID;netzid
edbt_netze;;edbn_jahr;i;Jahr;jahr
)";

// The object over a fresh database of the parameter's kind with the base
// description read: customer version 0, neither sites nor regions, client
// session values, the stored database version not read.
class CZevavBasisTest : public ImTempVerzeichnis,
                        public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_standort_region_verwendung(0);
        setze_gespeicherte_db_version(-1);
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(),
                                                    QString::fromUtf8(kZevavBasisbeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override
    {
        fdb.reset();
        setze_gespeicherte_db_version(-1);
        setze_kundenversion(0);
    }

    CZevavSitzung fsitzung;
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

}  // namespace orvesta::test
