// A fault table, a fault-location and an interruption table for the tests of
// the fault reads: a description of their own, the tables created by plain
// SQL, networks in memory, a job log that keeps what it is told, and the
// clean-up of the fault lists and registries.
#pragma once

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/meldung.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/spaltenregister.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"

#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace orvesta::test {

struct SLeseSpalte {
    unsigned int id;
    const char* kennung;
    const char* name;
    char typ;  // r record id, i int, d double, b flag, s text, u date-time
    int groesse;
};

// The default select list of the fault table and the customer columns the
// tests read.
inline const std::vector<SLeseSpalte>& stoerungsspalten()
{
    static const std::vector<SLeseSpalte> spalten = {
        {150, "edbs_stid", "stid", 'r', 0},           {151, "edbs_ggid", "ggid", 'i', 0},
        {152, "edbs_lock", "slock", 's', 1},          {153, "edbs_namelock", "namelock", 's', 40},
        {154, "edbs_aenderung", "aenderung", 'u', 0}, {155, "edbs_crenam", "crenam", 's', 40},
        {156, "edbs_credat", "credat", 'u', 0},       {157, "edbs_schema", "sschema", 'i', 0},
        {158, "edbs_netzid", "netzid", 'i', 0},       {159, "edbs_virtid", "virtid", 'i', 0},
        {160, "edbs_jahr", "jahr", 'i', 0},           {161, "edbs_nummer", "nummer", 's', 20},
        {162, "edbs_evunummer", "evunummer", 's', 10}, {163, "edbs_netz_nr", "netz_nr", 's', 10},
        {164, "edbs_XU", "XU", 's', 2},               {165, "edbs_XL", "XL", 's', 1},
        {166, "edbs_XS", "XS", 's', 1},               {167, "edbs_XE", "XE", 's', 1},
        {168, "edbs_XB", "XB", 's', 1},               {169, "edbs_TA", "TA", 'u', 0},
        {170, "edbs_St_A", "St_A", 's', 4},           {171, "edbs_St_B", "St_B", 's', 4},
        {172, "edbs_St_C", "St_C", 's', 4},           {173, "edbs_RE", "RE", 's', 4},
        {174, "edbs_HR", "HR", 's', 4},               {175, "edbs_HA", "HA", 's', 4},
        {176, "edbs_closed", "closed", 'b', 2},       {177, "edbs_natur", "natur", 's', 80},
        {178, "edbs_vu_grup_nach_sta", "vu_grup_nach_sta", 'b', 2},
        {179, "edbs_vdnrelevant", "vdnrelevant", 'b', 2}, {180, "edbs_old", "sold", 'b', 2},
        {182, "edbs_pstatus", "pstatus", 's', 4},     {542, "edbs_keine_plausi", "keine_plausi", 's', 3},
        {588, "edbs_KO", "KO", 's', 255},             {184, "edbs_hoeheregewalt", "hoeheregewalt", 's', 2},
        {333, "edbs_UE", "UE", 's', 4},               {544, "edbs_HR_NB", "HR_NB", 's', 40},
        {584, "edbs_verursacher", "verursacher", 's', 40},
        {532, "edbs_c40_dauer_e", "c40_dauer_e", 'd', 0},
        {220, "edbs_schaltversager", "schaltversager", 'b', 2},
        {278, "edbs_huvantoabzweig", "huvantoabzweig", 's', 40},
    };
    return spalten;
}

inline const std::vector<SLeseSpalte>& fehlerortspalten()
{
    static const std::vector<SLeseSpalte> spalten = {
        {334, "edbf_feid", "feid", 'r', 0}, {335, "edbf_stid", "stid", 'i', 0},
        {337, "edbf_FE", "FE", 's', 4},     {338, "edbf_RAB", "RAB", 's', 2},
        {339, "edbf_ED", "ED", 'd', 0},     {340, "edbf_EI", "EI", 's', 2},
        {341, "edbf_VDEW_D", "VDEW_D", 's', 4},
    };
    return spalten;
}

inline const std::vector<SLeseSpalte>& vuspalten()
{
    static const std::vector<SLeseSpalte> spalten = {
        {396, "edbv_vuid", "vuid", 'r', 0},   {397, "edbv_stid", "stid", 'i', 0},
        {399, "edbv_beginn", "beginn", 'u', 0}, {400, "edbv_ende", "ende", 'u', 0},
        {401, "edbv_RN1", "RN1", 'd', 0},     {405, "edbv_RT", "RT", 'i', 0},
        {407, "edbv_RN4", "RN4", 'd', 0},     {410, "edbv_vdnrelevant", "vdnrelevant", 'b', 2},
    };
    return spalten;
}

inline QString beschreibe(const char* tabelle, const char* name, const std::vector<SLeseSpalte>& spalten)
{
    QString text;
    bool erste = true;
    for (const SLeseSpalte& s : spalten) {
        const char typ = s.typ == 'b' ? 's' : s.typ;
        text += QStringLiteral("%1;%2;%3;%4;%5;%6;;%7\n")
                    .arg(QLatin1String(tabelle), erste ? QLatin1String(name) : QString(),
                         QLatin1String(s.kennung), QString(QLatin1Char(typ)),
                         QLatin1String(s.kennung), QLatin1String(s.name),
                         s.groesse ? QString::number(s.groesse) : QString());
        erste = false;
    }
    return text;
}

inline QString erzeuge_tabelle(const char* name, const std::vector<SLeseSpalte>& spalten)
{
    QStringList teile;
    for (const SLeseSpalte& s : spalten) {
        QString typ;
        switch (s.typ) {
        case 'r': typ = QStringLiteral("INTEGER PRIMARY KEY"); break;
        case 'i': typ = QStringLiteral("INTEGER"); break;
        case 'd': typ = QStringLiteral("DOUBLE"); break;
        case 'u': typ = QStringLiteral("DATETIME"); break;
        default: typ = QStringLiteral("VARCHAR(%1)").arg(s.groesse); break;
        }
        teile << QLatin1String(s.name) + QLatin1Char(' ') + typ;
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(name), teile.join(QStringLiteral(", ")));
}

// A job log that keeps its lines, steps and messages; beim_schritt runs at
// every reported step (tests cancel or throw there).
class CLeseLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int& schritt) override
    {
        schritte.push_back(schritt);
        if (beim_schritt)
            beim_schritt(schritt);
    }
    // Messages arrive as HTML lines; kept as plain text.
    void schreibe_zeile(const CQString& text, const int&) override
    {
        meldungen << QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = static_cast<int>(anzahl); }
    bool ist_abgebrochen() const override { return abbrechen; }
    bool versteht_html() const override { return true; }
    bool hat_meldung(const QString& teil) const
    {
        for (const QString& m : meldungen)
            if (m.contains(teil))
                return true;
        return false;
    }

    QStringList zeilen;
    QStringList meldungen;
    std::vector<unsigned int> schritte;
    int gesamt = -2;  // -2: never announced
    bool abbrechen = false;
    std::function<void(unsigned int)> beim_schritt;
};

class CLeseTestFehler : public CFehlerBasis {
public:
    void melde(bool) override {}
};

// The electricity database with the three tables, customer version 0,
// schema version 2, the fault lists and registries emptied before and after.
class CStoerungLesenTest : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        raeume_auf();
        setze_gespeicherte_db_version(2);
        const QString beschreibung = QStringLiteral("versionsnummer;004\n")
            + beschreibe("edbt_stoe", "stoerungen", stoerungsspalten())
            + beschreibe("edbt_fehl", "fehlerorte", fehlerortspalten())
            + beschreibe("edbt_vu", "versorgungsunterbrechungen", vuspalten());
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), beschreibung);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->sql(erzeuge_tabelle("stoerungen", stoerungsspalten())));
        ASSERT_TRUE(fdb->sql(erzeuge_tabelle("fehlerorte", fehlerortspalten())));
        ASSERT_TRUE(fdb->sql(erzeuge_tabelle("versorgungsunterbrechungen", vuspalten())));
    }
    void TearDown() override
    {
        raeume_auf();
        fdb.reset();
        setze_gespeicherte_db_version(-1);
    }

    static void raeume_auf()
    {
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* s : alle)
            delete s;
        gib_alle_stoerungen().clear();
        const std::vector<CSt_base*> basen = gib_alle_stoerungsbasen();
        for (CSt_base* b : basen)
            delete b;
        gib_alle_stoerungsbasen().clear();
        CImport::leere_stoerungsregister();
        CImport::setze_importstatistik_zurueck();
        leere_netze();
    }

    // A loaded network with that database id.
    static std::shared_ptr<CGGDatensatz> netz(int id, const char* nummer)
    {
        CSessionVars& vars = CSessionVars::gib_instanz();
        const int modus = vars.gib_modus();
        vars.setze_modus_wert(1);
        CSchluessel k;
        k.jahr = 2020;
        k.evunummer = CQString("1234");
        k.netz_nr = CQString(nummer);
        k.spgruppe = E_SPG_20KV;
        auto n = CGGDatensaetze::neuesNetz(k);
        vars.setze_modus_wert(modus);
        if (n)
            n->setze_iddatenbank(id);
        return n;
    }

    // A fault row: id, network id, number and further "column=value" pairs
    // (values as SQL text).
    bool stoerung(int id, const QString& netzid, const QString& nummer,
                  std::initializer_list<std::pair<const char*, QString>> weitere = {}) const
    {
        QStringList spalten{QStringLiteral("stid"), QStringLiteral("netzid"), QStringLiteral("nummer"),
                            QStringLiteral("jahr"), QStringLiteral("evunummer"),
                            QStringLiteral("netz_nr"), QStringLiteral("XU")};
        QStringList werte{QString::number(id), netzid, nummer, QStringLiteral("2020"),
                          QStringLiteral("'1234'"), QStringLiteral("'N1'"), QStringLiteral("'2'")};
        for (const auto& [spalte, wert] : weitere) {
            const int i = spalten.indexOf(QLatin1String(spalte));
            if (i >= 0) {
                werte[i] = wert;
            } else {
                spalten << QLatin1String(spalte);
                werte << wert;
            }
        }
        return fdb->sql(QStringLiteral("INSERT INTO stoerungen (%1) VALUES (%2)")
                            .arg(spalten.join(QLatin1Char(',')), werte.join(QLatin1Char(','))));
    }

    // Statement of the given columns with the registry set to them.
    static CQString select(CImport::ESpaltenregister welches, const std::vector<SLeseSpalte>& alle,
                           std::initializer_list<unsigned int> ids, const char* tabelle)
    {
        std::vector<unsigned int>& reg = CImport::gib_spaltenregister(welches);
        reg.clear();
        QStringList namen;
        for (unsigned int id : ids) {
            for (const SLeseSpalte& s : alle)
                if (s.id == id)
                    namen << QLatin1String(s.name);
            reg.push_back(id);
        }
        return CQString(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(namen.join(QLatin1Char(',')), QLatin1String(tabelle), namen.front()));
    }

    TempArbeitsverzeichnis fverz;
    CZevavKunde fkunde{0};
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

}  // namespace orvesta::test
