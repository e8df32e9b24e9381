// A database with the fault table's text columns and the generic sub-record
// tables of a fault (orders, protection, messages, dips, texts, history),
// created from the test's description, for SQLite and MariaDB.
#pragma once

#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/persistenz_register.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

inline const char* const kUnterdatenBeschreibung = R"(versionsnummer;004
edbt_stoe;stoerungen;edbs_stid;r;ID;stid
edbt_stoe;;edbs_Coment;x;Bemerkung;coment
edbt_stoe;;edbs_Leit;x;Leitsystem;leit
e_t_stoerungen;meldungen;e_ss_s_meld_text;s;Meldung;meld_text;;20
e_t_stoerungen;;e_ss_v_meld_zeit;v;Zeit;meld_zeit
e_t_auftraege;auftraege;ei_at_i_rid;r;ID;rid
e_t_auftraege;;ei_at_i_storid;g;Stoerung;stid
e_t_auftraege;;ei_at_i_anum;i;Nummer;anum
e_t_auftraege;;ei_at_v_beginn1;v;Beginn;beginn1
e_t_auftraege;;ei_at_s_art;s;Art;art;;4
e_t_auftraege;;ei_at_i_status;i;Status;status
e_t_auftraege;;ei_at_i_mbedarf;b;Bedarf;mbedarf
e_t_auftraege;;ei_at_s_bemerkung;s;Bemerkung;bemerkung
e_t_schutz;schutzdaten;ei_sz_i_rid;r;ID;rid
e_t_schutz;;ei_sz_i_storid;g;Stoerung;stid
e_t_schutz;;ei_sz_i_num;i;Nummer;num
e_t_schutz;;ei_sz_v_beginn;u;Beginn;beginn
e_t_schutz;;ei_sz_s_art;s;Art;art;;10
e_t_schutz;;ei_sz_b_L1;b;L1;l1
e_t_schutz;;ei_sz_v_ende;v;Ende;ende
e_t_spannungseinbruch;spannungseinbrueche;se_i_rid;r;ID;rid
e_t_spannungseinbruch;;se_i_storid;g;Stoerung;stid
e_t_spannungseinbruch;;se_v_beginn;v;Beginn;beginn
e_t_spannungseinbruch;;se_i_dauer;i;Dauer;dauer
e_t_spannungseinbruch;;se_d_restspg;d;Restspannung;restspg
e_t_spannungseinbruch;;se_s_kommentar;s;Kommentar;kommentar;;5
e_t_texthg;texthg;ei_hg_i_rid;r;ID;rid
e_t_texthg;;ei_hg_i_stoerid;g;Stoerung;stid
e_t_texthg;;ei_hg_s_text;x;Text;text
e_t_historie;historie;hi_r_id;r;ID;id
e_t_historie;;hi_i_stid;i;Stoerung;stid
)";

// Counts the calls of the log window while it lives; the shell services
// registered before come back afterwards.
class CProtokollfensterZaehler : public CShellDienste {
public:
    CProtokollfensterZaehler() : fvorher(&gib_shell_dienste()) { setze_shell_dienste(this); }
    ~CProtokollfensterZaehler() override { setze_shell_dienste(fvorher); }
    void zeige_protokollfenster() override { ++fanzahl; }
    int fanzahl = 0;

private:
    CShellDienste* fvorher;
};

class CZusatzdatenTest : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        setze_kundenversion(0);
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(),
                                                    QString::fromUtf8(kUnterdatenBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        CDBDatenstruktur* s = fdb->db()->gib_datenstruktur();
        for (unsigned int tabelle : s->gib_tabellen())
            ASSERT_TRUE(lege_an(s->gib_tabellenname(tabelle), *s->gib_tabelle(tabelle)));
    }
    void TearDown() override
    {
        CImport::leere_stoerungsregister();
        fdb.reset();
        setze_kundenversion(0);
    }

    bool lege_an(const QString& name, const CDBTabelle& t)
    {
        CCDataBase* v = fdb->verbindung();
        const bool maria = GetParam() == CZevavTestDatenbank::MariaDB;
        QStringList spalten;
        for (unsigned int s : t.gib_enumeratoren()) {
            const unsigned int typ = t.gib_datentyp(s);
            if (typ == 17)
                spalten << t.gib_spaltenname(s) + QStringLiteral(" INT PRIMARY KEY");
            else
                spalten << v->gib_spaltendefinition(t.gib_spaltenname(s), v->gib_sqltyp(typ),
                                                    t.gib_groesse(s, v->gib_standardlaenge(typ)));
        }
        return fdb->sql(QStringLiteral("CREATE TABLE %1 (%2)%3")
                            .arg(name, spalten.join(QLatin1Char(',')),
                                 maria ? QStringLiteral(" ENGINE=InnoDB") : QString()));
    }
    std::vector<QStringList> zeilen(const QString& sql) const { return fdb->zeilen(sql); }
    size_t anzahl(const QString& tabelle) const
    {
        return zeilen(QStringLiteral("SELECT * FROM %1").arg(tabelle)).size();
    }

    TempArbeitsverzeichnis fverz;
    CZevavKunde fkunde{0};
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

}  // namespace orvesta::test
