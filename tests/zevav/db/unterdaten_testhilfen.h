// A small electricity database with the fault-location, stage and protection
// tables for the tests of the sub-record statements: the description and the
// CREATE statements come from one column list, on SQLite and on the MariaDB
// test server (there with AUTO_INCREMENT ids).
#pragma once

#include "foundation/gui/covmisc.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/spaltenregister.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvesta::test {

struct SUdSpalte {
    const char* kennung;  // identifier of the data dictionary
    char typ;             // type letter of the description
};

// Physical name: the identifier without its family prefix (edbf_FE -> FE,
// ei_sz_i_rid -> rid).
inline QString ud_spaltenname(const char* kennung)
{
    const QString k = QString::fromLatin1(kennung);
    const int teile = k.startsWith(QLatin1String("ei_")) ? 3 : 1;
    return k.section(QLatin1Char('_'), teile);
}

inline const std::vector<SUdSpalte>& ud_fehl_spalten()
{
    static const std::vector<SUdSpalte> s = {
        {"edbf_feid", 'r'}, {"edbf_stid", 'i'}, {"edbf_fenum", 'i'}, {"edbf_FE", 's'},
        {"edbf_RAB", 's'}, {"edbf_ED", 'd'}, {"edbf_EI", 's'}, {"edbf_VDEW_D", 's'},
        {"edbf_BMkenn", 's'}, {"edbf_BMname", 'x'}, {"edbf_schadennr", 's'},
        {"edbf_ltgtyp", 's'}, {"edbf_ltglaenge", 's'}, {"edbf_uwsw", 's'},
        {"edbf_zwischenstat", 's'}, {"edbf_undstat", 's'}, {"edbf_netzgrp", 's'},
        {"edbf_stkabk", 's'}, {"edbf_stknam", 's'}, {"edbf_ort", 's'}, {"edbf_strasse", 's'},
        {"edbf_strategie", 'b'}, {"edbf_schaden1", 's'}, {"edbf_schaden2", 's'},
        {"edbf_schaden3", 's'}, {"edbf_schaden4", 's'}, {"edbf_schaden5", 's'},
        {"edbf_anzschaden1", 'i'}, {"edbf_anzschaden2", 'i'}, {"edbf_anzschaden3", 'i'},
        {"edbf_anzschaden4", 'i'}, {"edbf_anzschaden5", 'i'}, {"edbf_jahrschaden1", 'i'},
        {"edbf_jahrschaden2", 'i'}, {"edbf_jahrschaden3", 'i'}, {"edbf_jahrschaden4", 'i'},
        {"edbf_jahrschaden5", 'i'}, {"edbf_huvanto_bezirk", 's'}, {"edbf_huvanto_gemeinde", 's'},
        {"edbf_huvanto_nr", 's'}, {"edbf_huvanto_bez", 's'}, {"edbf_huvanto_text", 's'},
        {"edbf_huvanto_kabeltyp", 's'}, {"edbf_huvanto_kabelfirma", 's'},
        {"edbf_huvanto_kabelbjahr", 'i'}, {"edbf_huvanto_G3E_FID", 'i'},
        {"edbf_huvanto_mast", 'i'}, {"edbf_huvanto_mast1", 'i'}, {"edbf_huvanto_mast2", 'i'},
        {"edbf_feldnamen1", 's'}, {"edbf_feldnamen12", 's'}, {"edbf_feldnamen2", 's'},
        {"edbf_feldnamen22", 's'}, {"edbf_feldnamen3", 's'}, {"edbf_feldnamen32", 's'},
        {"edbf_anzahl_awe", 'i'}, {"edbf_anzahl_ausl", 'i'}, {"edbf_anzahl_ausl1", 'i'},
        {"edbf_anzahl_ausl2", 'i'}, {"edbf_anzahl_ausl3", 'i'}, {"edbf_fimpedanz", 'd'},
        {"edbf_phase_l1", 'b'}, {"edbf_phase_l2", 'b'}, {"edbf_phase_l3", 'b'},
        {"edbf_phase_n", 'b'}, {"edbf_diffschutz", 'b'}, {"edbf_ssschutz", 'b'},
        {"edbf_buchholz", 'b'}, {"edbf_generalanregung", 'b'}, {"edbf_ueberstr", 'b'},
        {"edbf_meldnum", 's'}, {"edbf_schutz_aus", 'b'}, {"edbf_schutz_t1", 'b'},
        {"edbf_schutz_zwang", 'b'}, {"edbf_schutz_ueber", 'b'}, {"edbf_schutz_usausl", 'b'},
        {"edbf_schutz_erflprobesch", 'b'}, {"edbf_schutz_awe", 'b'},
        {"edbf_schutz_fehlerorter", 's'}, {"edbf_schutz_uebergriff", 's'},
        {"edbf_gemeinde", 's'}, {"edbf_gemeindeschluessel", 's'}, {"edbf_plz", 's'},
        {"edbf_FE_EDFS", 's'}};
    return s;
}

inline const std::vector<SUdSpalte>& ud_vu_spalten()
{
    static const std::vector<SUdSpalte> s = {
        {"edbv_vuid", 'r'}, {"edbv_stid", 'i'}, {"edbv_vunum", 'i'}, {"edbv_beginn", 'u'},
        {"edbv_ende", 'u'}, {"edbv_RN1", 'd'}, {"edbv_RO1", 'd'}, {"edbv_RN2", 'd'},
        {"edbv_RO2", 'd'}, {"edbv_RT", 'i'}, {"edbv_RO3", 'd'}, {"edbv_RN4", 'd'},
        {"edbv_RO4", 'd'}, {"edbv_msmstrafo", 'i'}, {"edbv_vdnrelevant", 'b'},
        {"edbv_statid", 's'}, {"edbv_statnam", 'x'}, {"edbv_droenmel_station_text", 's'},
        {"edbv_uw", 's'}, {"edbv_abgang", 's'}, {"edbv_gemeinde", 's'}, {"edbv_lvname", 's'},
        {"edbv_gemeindeschl", 's'}, {"edbv_spg", 'd'}, {"edbv_G3E_FID", 'i'},
        {"edbv_schaltnr", 'i'}, {"edbv_NLS_VUID", 'i'}, {"edbv_RT_berechnet", 'b'},
        {"edbv_tyvok_area", 's'}, {"edbv_energie", 'd'}, {"edbv_lvnum", 's'},
        {"edbv_tsnum", 's'}, {"edbv_tstyp", 's'}, {"edbv_lvart", 's'}, {"edbv_trafotyp", 's'},
        {"edbv_werkslast", 'd'}, {"edbv_betroffene_nb", 's'}, {"edbv_rt_r_s", 'i'},
        {"edbv_rt_r_i", 'i'}, {"edbv_rt_r_l", 'i'}, {"edbv_rt_k_e", 'i'}, {"edbv_rt_k_h", 'i'},
        {"edbv_rt_k_g", 'i'}, {"edbv_rt_k_l", 'i'}, {"edbv_rt_k_s", 'i'},
        {"edbv_rt_r_s_min", 'd'}, {"edbv_rt_r_i_min", 'd'}, {"edbv_rt_r_l_min", 'd'},
        {"edbv_rt_k_e_min", 'd'}, {"edbv_rt_k_h_min", 'd'}, {"edbv_rt_k_g_min", 'd'},
        {"edbv_rt_k_l_min", 'd'}, {"edbv_rt_k_s_min", 'd'}};
    return s;
}

// Protection table: one column of each type letter.
inline const std::vector<SUdSpalte>& ud_schutz_spalten()
{
    static const std::vector<SUdSpalte> s = {
        {"ei_sz_i_rid", 'r'},    {"ei_sz_i_storid", 'g'}, {"ei_sz_i_num", 'i'},
        {"ei_sz_s_art", 's'},    {"ei_sz_b_L1", 'b'},     {"ei_sz_v_beginn", 'v'},
        {"ei_sz_v_ende", 'u'},   {"ei_sz_s_anlage", 'x'}, {"ei_sz_s_abgang", 't'}};
    return s;
}

inline QString ud_beschreibung()
{
    QString text = QStringLiteral("versionsnummer;004\n");
    auto tabelle = [&](const char* tab, const char* name, const std::vector<SUdSpalte>& spalten) {
        bool erste = true;
        for (const SUdSpalte& s : spalten) {
            text += QStringLiteral("%1;%2;%3;%4;Text;%5")
                        .arg(QLatin1String(tab), erste ? QLatin1String(name) : QLatin1String(""),
                             QLatin1String(s.kennung), QString(QLatin1Char(s.typ)),
                             ud_spaltenname(s.kennung));
            if (s.typ == 's')
                text += QStringLiteral(";;40");
            text += QLatin1Char('\n');
            erste = false;
        }
    };
    tabelle("edbt_fehl", "fehlerorte", ud_fehl_spalten());
    tabelle("edbt_vu", "versorgungsunterbrechungen", ud_vu_spalten());
    tabelle("e_t_schutz", "schutzdaten", ud_schutz_spalten());
    return text;
}

inline QString ud_create(const char* tabelle, const std::vector<SUdSpalte>& spalten, bool maria)
{
    QStringList teile;
    for (const SUdSpalte& s : spalten) {
        QString typ;
        switch (s.typ) {
        case 'r': typ = maria ? QStringLiteral("INT AUTO_INCREMENT PRIMARY KEY")
                              : QStringLiteral("INTEGER PRIMARY KEY"); break;
        case 'd': typ = QStringLiteral("DOUBLE"); break;
        case 's': typ = QStringLiteral("VARCHAR(40)"); break;
        case 'u': case 'v': case 't': typ = QStringLiteral("DATETIME"); break;
        case 'x': typ = QStringLiteral("TEXT"); break;
        default: typ = QStringLiteral("INT"); break;
        }
        teile << ud_spaltenname(s.kennung) + QLatin1Char(' ') + typ;
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(tabelle), teile.join(QStringLiteral(", ")));
}

// Customer version while it lives (client session values).
class CUdKunde {
public:
    explicit CUdKunde(unsigned version) { setze_kundenversion(version); }
    ~CUdKunde() { setze_kundenversion(0); }
    CUdKunde(const CUdKunde&) = delete;
    CUdKunde& operator=(const CUdKunde&) = delete;
};

class CUnterdatenTest : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        setze_kundenversion(0);
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), ud_beschreibung());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->sql(ud_create("fehlerorte", ud_fehl_spalten(), ist_maria())));
        ASSERT_TRUE(fdb->sql(ud_create("versorgungsunterbrechungen", ud_vu_spalten(), ist_maria())));
        if (ist_maria()) {
            ASSERT_TRUE(fdb->verbindung()->lade_auto_increment_info());
        }
        CImport::leere_stoerungsregister();
    }
    void TearDown() override
    {
        CImport::leere_stoerungsregister();
        CImport::setze_exportmodus(false);
        fdb.reset();
        setze_kundenversion(0);
    }
    bool ist_maria() const { return GetParam() == CZevavTestDatenbank::MariaDB; }

    TempArbeitsverzeichnis fverz;
    CZevavKunde fkunde{0};
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

}  // namespace orvesta::test
