// Damage exchange tests: a damage database on SQLite in the test's working
// folder with the repository's table description, server mode with an empty
// network store, the classic capture scheme, and no loaded damage before
// and after each test.
#pragma once

#include "damage/csedatabase.h"

#include "tests/support/testhilfen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschaden.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace schaden_test {

// Misc data of the description reader (no Austrian variant).
class CMiscDaten : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class AustauschTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falt_misc = gib_db_misc_daten();
        setze_db_misc_daten(&fmisc);
        falt_dienste = gib_schadenssatz_dienste();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        leere_netze();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(orvesta::test::quellpfad("support/schaden_data.inf")),
                                QDir::current().absoluteFilePath(QStringLiteral("schaden_data.inf"))));
        const CQString name(QStringLiteral("schaden_test_") + QUuid::createUuid().toString(QUuid::Id128));
        fverbindung = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("Schaeden"), name, false);
        fverbindung->setze_datenbankname(CQString(fverz.qpfad(QStringLiteral("schaeden.db"))));
        QString fehler;
        ASSERT_TRUE(fverbindung->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
        fdb = std::make_unique<CSEDataBase>(fverbindung.get());
        setze_schadensdatenbank(fdb.get());
        ASSERT_TRUE(lese_datenbankbeschreibung(fdb.get()));
        fdb->erzeuge_fehlende_tabellen();
        gib_schadenssatz_dienste().datenstruktur = [this] { return fdb->gib_datenstruktur(); };
        gib_schadenssatz_dienste().erfassungsschema_c = [] { return false; };
    }
    void TearDown() override
    {
        CSchaeden::loesche_alle_schaeden();
        leere_netze();
        gib_schadenssatz_dienste() = falt_dienste;
        setze_schadensdatenbank(nullptr);
        fdb.reset();
        fverbindung.reset();
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_db_misc_daten(falt_misc);
    }

    static CSchluessel schluessel(uint32_t jahr, const char* evu, const char* netz, int spgruppe)
    {
        CSchluessel k;
        k.jahr = jahr;
        k.evunummer = CQString(evu);
        k.netz_nr = CQString(netz);
        k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        return k;
    }
    // A loaded network of the key.
    static std::shared_ptr<CGGDatensatz> netz(const CSchluessel& k) { return CGGDatensaetze::neuesNetz(k); }
    // A loaded damage of the network with that number.
    static CSchaden* schaden(const std::shared_ptr<CGGDatensatz>& netz, const char* nummer)
    {
        CSchadenSchluessel k{netz->gib_schluessel_wert(), CQString(nummer)};
        auto* s = new CSchaden(k);
        s->setze_string(e_d_s_nr, k.nummer);
        s->setze_uint(e_d_i_jahr, k.schluessel.jahr);
        s->setze_netz(netz);
        s->setze_geladen(true);
        CSchaeden::fuege_schaden_hinzu(s);
        return s;
    }

    CMiscDaten fmisc;
    CDBMiscDaten* falt_misc = nullptr;
    SSchadenssatzDienste falt_dienste;
    int fmodus = 0;
    std::unique_ptr<CCDataBase> fverbindung;
    std::unique_ptr<CSEDataBase> fdb;
};

}  // namespace schaden_test
