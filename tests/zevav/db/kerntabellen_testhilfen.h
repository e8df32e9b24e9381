// A small electricity database for the tests of documents, sessions, record
// locks and helper tables: a description of its own, the tables created by
// plain SQL, run on SQLite and on the MariaDB test server.
#pragma once

#include "foundation/gui/covmisc.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

namespace orvesta::test {

inline const char* const kKernBeschreibung = R"(versionsnummer;004
edbt_stoe;t_stoe;edbs_stid;r;ID;stid
edbt_stoe;;edbs_lock;s;Lock;slock;;1
edbt_stoe;;edbs_namelock;s;Benutzer;snamelock;;40
edbt_stoe;;edbs_aenderung;u;Aenderung;saenderung
edbt_stoe;;edbs_netzid;i;Netz;snetzid
edbt_stoe;;edbs_jahr;i;Jahr;sjahr
edbt_fehl;t_fehl;edbf_feid;r;ID;feid
edbt_fehl;;edbf_stid;g;Stoerung;fstid
edbt_netze;t_netze;edbn_netzid;r;ID;netzid
edbt_netze;;edbn_lock;s;Lock;nlock;;1
edbt_netze;;edbn_namelock;s;Benutzer;nnamelock;;40
edbt_netze;;edbn_aenderung;u;Aenderung;naenderung
edbt_tmp_netz;t_tmp_netz;edne_iiid;i;Sitzung;ne_iiid
edbt_tmp_netz;;edne_neid;i;Netz;ne_neid
edbt_tmp_stoe;t_tmp_stoe;edts_iiid;i;Sitzung;ts_iiid
edbt_tmp_stoe;;edts_stid;i;Stoerung;ts_stid
ei_t_documents;t_dokumente;ei_d_i_dorid;r;ID;dorid
ei_t_documents;;ei_d_i_doevrid;g;Stoerung;doevrid
ei_t_documents;;ei_d_i_obtyp;i;Typ;obtyp
ei_t_documents;;ei_d_l_document;s;Dokument;document;;12
ei_t_documents;;ei_d_l_docdesc;s;Beschreibung;docdesc;;255
ei_t_session;t_sitzung;ei_d_i_serid;r;ID;serid
ei_t_session;;ei_d_s_seuser;s;Benutzer;seuser;;8
ei_t_session;;ei_d_u_setime;u;Zeit;setime
ei_t_session;;ei_d_b_selock;s;Lock;selock;;1
e_t_struktur;t_struktur;edbk_r_rid;r;ID;krid
e_t_struktur;;edbk_b_lock;s;Lock;klock;;1
e_t_struktur;;edbk_s_user_letzte_aenderung;s;Benutzer;kuser;;40
e_t_struktur;;edbk_v_aenderung;u;Aenderung;kzeit
e_t_texthg;t_texthg;ei_hg_i_rid;r;ID;hgrid
e_t_region;t_region;reg_i_id;r;ID;rid
e_t_region;;reg_b_lock;s;Lock;rlock;;1
e_t_region;;reg_s_letzter_benutzer;s;Benutzer;ruser;;40
e_t_region;;reg_v_aenderungsdatum;u;Aenderung;rzeit
)";

inline const char* const kKernTabellen[] = {
    "CREATE TABLE t_stoe (stid INT PRIMARY KEY, slock VARCHAR(1), snamelock VARCHAR(40), "
    "saenderung DATETIME, snetzid INT, sjahr INT)",
    "CREATE TABLE t_fehl (feid INT PRIMARY KEY, fstid INT)",
    "CREATE TABLE t_netze (netzid INT PRIMARY KEY, nlock VARCHAR(1), nnamelock VARCHAR(40), "
    "naenderung DATETIME)",
    "CREATE TABLE t_tmp_netz (ne_iiid INT, ne_neid INT)",
    "CREATE TABLE t_tmp_stoe (ts_iiid INT, ts_stid INT)",
    "CREATE TABLE t_dokumente (dorid INT PRIMARY KEY, doevrid INT, obtyp INT, "
    "document VARCHAR(12), docdesc VARCHAR(255))",
    "CREATE TABLE t_sitzung (serid INT PRIMARY KEY, seuser VARCHAR(8), setime DATETIME, "
    "selock VARCHAR(1))",
    "CREATE TABLE t_struktur (krid INT PRIMARY KEY, klock VARCHAR(1), kuser VARCHAR(40), "
    "kzeit DATETIME)",
    "CREATE TABLE t_texthg (hgrid INT PRIMARY KEY)",
    "CREATE TABLE t_region (rid INT PRIMARY KEY, rlock VARCHAR(1), ruser VARCHAR(40), "
    "rzeit DATETIME)",
};

// The database with the description read and the tables made; customer
// version 0, regions in use, user "anna".
class KernDatenbank : public ImTempVerzeichnis,
                      public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            std::string grund;
            if (!mariadb_zugang(&grund))
                GTEST_SKIP() << "MariaDB-Test übersprungen: " << grund;
        }
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_standort_region_verwendung(2);
        setze_anwender(CQString("anna"));
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(),
                                                    QString::fromUtf8(kKernBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : kKernTabellen)
            ASSERT_TRUE(fdb->sql(QString::fromUtf8(sql)));
    }
    void TearDown() override
    {
        fdb.reset();
        setze_standort_region_verwendung(0);
    }
    CIDataBase* db() const { return fdb->db(); }
    // One column of a SELECT, row by row.
    QStringList spalte(const QString& select) const
    {
        QStringList werte;
        for (const QStringList& z : fdb->zeilen(select))
            werte << z.value(0);
        return werte;
    }

    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

}  // namespace orvesta::test

namespace orvesta::test {

// Sets the process's session id through the client's session service.
inline bool setze_sitzung(CIDataBase* db, uint32_t id)
{
    SZevavDbDienste d;
    d.erzeuge_sitzung = [id](uint32_t& ergebnis) {
        ergebnis = id;
        return true;
    };
    setze_zevav_db_dienste(d);
    const bool ok = db->erzeuge_server_sitzung();
    setze_zevav_db_dienste(SZevavDbDienste());
    return ok;
}

}  // namespace orvesta::test
