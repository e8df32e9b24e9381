// Reading, locking, creating, saving and deleting faults through the
// data-access facade on a database set up from the shipped description:
// the server paths (access mode 1), the fallbacks of a program without
// mode (0) and the client paths without an answer from the server (2).

#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zugriffsmodus.h"

#include "foundation/steuer/einstellungswerte.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

namespace {

class StoerungZugriff : public orvesta::test::CStromDatenbankTest {
protected:
    StoerungZugriff() : CStromDatenbankTest("orv_zugriff") {}

    static CNetzZeiger netz(const char* nr)
    {
        auto n = CGGDatensaetze::neuesNetz(schluessel(nr));
        EXPECT_EQ(CImport::schreibeNeuesNetz(n, false), CQString());
        return n;
    }

    // A stored fault of the network, held in the list of faults in memory.
    static CStoerung* stoerung(const CNetzZeiger& n, const QString& nummer, int stufen = 0)
    {
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(n->schluessel);
        st->setze_gg(n);
        st->setze_o(CQString(nummer));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        for (int i = 0; i < stufen; ++i) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_beginn(CZeitVDN(5, 3, 2024, 6 + i, 10, 0, 0), true, false);
            vu->setze_ende(CZeitVDN(5, 3, 2024, 8 + i, 30, 0, 0), true);
        }
        gib_alle_stoerungen().push_back(st);
        const bool behalten = false;
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
        return st;
    }

    // The faults in memory go; the networks stay loaded.
    static void vergiss_stoerungen()
    {
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* s : alle)
            delete s;
        CImport::leere_stoerungsregister();
    }

    static QString wert(int id, const char* spalte)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM ux_stoerungen WHERE stid=%2").arg(QLatin1String(spalte)).arg(id)));
        if (!q.next())
            return QStringLiteral("-");
        return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
    }

    static bool sql(const QString& text)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        const bool ok = q.exec(text);
        EXPECT_TRUE(ok) << text.toStdString();
        return ok;
    }

    // Locks the row for another user behind the program's back.
    static void sperre_fuer(int id, const char* wer)
    {
        sql(QStringLiteral("UPDATE ux_stoerungen SET sperre='X', namelock='%1' WHERE stid=%2")
                .arg(QLatin1String(wer))
                .arg(id));
    }

    static size_t anzahl_stoerungen()
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ux_stoerungen")) && q.next());
        return q.value(0).toUInt();
    }
};

// ---- identity, existence and count queries

TEST_P(StoerungZugriff, IdDerLetztenZeileDoppelteWerdenGemeldet)
{
    const auto n = netz("N1");
    CStoerung* a = stoerung(n, QStringLiteral("A1"));
    CStoerung* b = stoerung(n, QStringLiteral("A2"));
    ASSERT_LT(a->gib_iddatenbank(), b->gib_iddatenbank());
    const CQString alle("SELECT stid FROM ux_stoerungen ORDER BY stid");
    {
        CBVLogSammler log;
        EXPECT_EQ(CImport::privatGibStoerungID(alle, CQString("Etikett")), b->gib_iddatenbank());
        EXPECT_TRUE(CImport::privatIstStoerungVorhanden(alle, CQString("Etikett")));
        EXPECT_TRUE(log.enthaelt(QStringLiteral(
            "Die Störung Etikett ist 2 mal in der Datenbank vorhanden! Bitte Zel verständigen! "
            "(privatGibStoerungID)")));
        EXPECT_TRUE(log.enthaelt(QStringLiteral("ist 2 mal in der Datenbank vorhanden! Bitte Zel "
                                                "verständigen! (privatIstStoerungVorhanden)")));
    }
    {
        CBVLogSammler log;
        const CQString keine("SELECT stid FROM ux_stoerungen WHERE stid < 0");
        EXPECT_EQ(CImport::privatGibStoerungID(keine, CQString("x")), -1);
        EXPECT_FALSE(CImport::privatIstStoerungVorhanden(keine, CQString("x")));
        EXPECT_TRUE(log.zeilen(300).isEmpty()) << log.alles().toStdString();
    }
    CBVLogSammler log;
    EXPECT_EQ(CImport::privatGibStoerungID(CQString("SELECT stid FROM gibtsnicht"), CQString("x")), -1);
    EXPECT_FALSE(CImport::privatIstStoerungVorhanden(CQString("SELECT stid FROM gibtsnicht"), CQString("x")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("gibStoerungID: Fehler beim Zugriff auf Tabelle ux_stoerungen")));
    EXPECT_TRUE(log.enthaelt(
        QStringLiteral("privatIstStoerungVorhanden: Fehler beim Zugriff auf Tabelle ux_stoerungen")));
}

TEST_P(StoerungZugriff, AnzahlDerVersorgungsunterbrechungen)
{
    const auto n = netz("N1");
    CStoerung* mit = stoerung(n, QStringLiteral("V3"), 3);
    CStoerung* ohne = stoerung(n, QStringLiteral("V0"));
    EXPECT_EQ(CImport::gibAnzahlVUPrivat(mit->gib_iddatenbank()), 3);
    EXPECT_EQ(CImport::gibAnzahlVUPrivat(ohne->gib_iddatenbank()), 0);
    EXPECT_TRUE(CImport::ist_datenbank_verbunden());
    sql(QStringLiteral("DROP TABLE ux_versorgu"));
    CBVLogSammler log;
    EXPECT_EQ(CImport::gibAnzahlVUPrivat(mit->gib_iddatenbank()), 0);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("gibAnzahlVUPrivat: Fehler beim Zugriff auf Tabelle ux_versorgu")));
}

TEST_P(StoerungZugriff, IdUndExistenzNachDatensatzSchluesselUndJahr)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("O'Brien"));
    const int id = st->gib_iddatenbank();
    const CSchluessel k = n->schluessel;

    // Not yet stored, linked to its network: number and network id.
    CStoerung neu(0, 2);
    neu.setze_schluessel(k);
    neu.setze_o(CQString("O'Brien"));
    EXPECT_EQ(CImport::gibStoerungID(neu), id) << "unlinked: number and year";
    neu.setze_gg(n);
    EXPECT_EQ(CImport::gibStoerungID(neu), id);
    EXPECT_FALSE(CImport::ist_stoerung_vorhanden(CQString("O'Brien"), 2023u));
    EXPECT_TRUE(CImport::ist_stoerung_vorhanden(CQString("O'Brien"), 2024u));
    EXPECT_TRUE(CImport::ist_stoerung_vorhanden(neu));
    // Any other negative id is an id of its own.
    neu.setze_iddatenbank(-2);
    EXPECT_EQ(CImport::gibStoerungID(neu), -1);
    neu.setze_iddatenbank(id);
    EXPECT_EQ(CImport::gibStoerungID(neu), id);
    neu.setze_iddatenbank(id + 50);
    EXPECT_FALSE(CImport::ist_stoerung_vorhanden(neu));

    // The voltage group: left out when not given, else its code compared.
    CSchluessel ohne_gruppe = k;
    ohne_gruppe.spgruppe = E_SPG_NICHT_GESETZT;
    CSchluessel andere_gruppe = k;
    andere_gruppe.spgruppe = static_cast<ESpannungsgruppe>(22);
    EXPECT_EQ(CImport::gibStoerungID(CQString("O'Brien"), k), id);
    EXPECT_EQ(CImport::gibStoerungID(CQString("O'Brien"), ohne_gruppe), id);
    EXPECT_EQ(CImport::gibStoerungID(CQString("O'Brien"), andere_gruppe), -1);
    EXPECT_TRUE(CImport::ist_stoerung_vorhanden(CQString("O'Brien"), ohne_gruppe));
    EXPECT_FALSE(CImport::ist_stoerung_vorhanden(CQString("O' OR ''='"), ohne_gruppe));
    CSqlFelder felder;
    EXPECT_TRUE(CImport::gib_schluesselbedingung(CQString("x"), andere_gruppe, true, felder)
                    .contains(QStringLiteral("XU=?")));
    EXPECT_EQ(felder.gib_werteliste().last().toString(), QStringLiteral("M"));
}

// ---- reading

TEST_P(StoerungZugriff, EineStoerungLesenSperrenUndAenderung)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("L1"));
    const int id = st->gib_iddatenbank();
    const CZeitVDN gelesen_um = st->gib_zeitletzteaenderung();
    vergiss_stoerungen();
    ASSERT_EQ(CImport::gib_zuletzt_gelesene_stoerung(), nullptr);

    bool gelockt = true;
    bool modifiziert = true;
    CStoerung* s = nullptr;
    ASSERT_EQ(CImport::LeseEineStoerung(id, gelesen_um, false, gelockt, modifiziert, s), CQString());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_o(), CQString("L1"));
    EXPECT_FALSE(gelockt);
    EXPECT_FALSE(modifiziert);
    EXPECT_EQ(CImport::gib_zuletzt_gelesene_stoerung(), s);
    // An invalid time always counts as changed.
    ASSERT_EQ(CImport::LeseEineStoerung(id, CZeitVDN(), false, gelockt, modifiziert, s), CQString());
    EXPECT_TRUE(modifiziert);

    // Set lock: a free fault is locked for the session.
    ASSERT_EQ(CImport::LeseEineStoerung(id, gelesen_um, true, gelockt, modifiziert, s), CQString());
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    // Locked already (by another): reported, nothing written.
    sperre_fuer(id, "bert");
    ASSERT_EQ(CImport::LeseEineStoerung(id, gelesen_um, true, gelockt, modifiziert, s), CQString());
    EXPECT_TRUE(gelockt);
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));

    EXPECT_EQ(CImport::LeseEineStoerung(id + 99, gelesen_um, false, gelockt, modifiziert, s),
              CQString("Störung nicht gelesen"));
    EXPECT_EQ(s, nullptr);
    // The reference lets go of a fault that is gone.
    delete CImport::gib_zuletzt_gelesene_stoerung();
    EXPECT_EQ(CImport::gib_zuletzt_gelesene_stoerung(), nullptr);
}

TEST_P(StoerungZugriff, StoerungenDesSchluesselsLesen)
{
    const auto n = netz("N1");
    const int a = stoerung(n, QStringLiteral("K1"))->gib_iddatenbank();
    const int b = stoerung(n, QStringLiteral("K2"))->gib_iddatenbank();
    sperre_fuer(b, "bert");
    vergiss_stoerungen();

    bool gelockt = false;
    bool modifiziert = false;
    int anzahl = 0;
    // Every fault of the key: the first decides modified, the last locked.
    ASSERT_EQ(CImport::LeseStoerung(CQString(), n->schluessel, CZeitVDN(), false, gelockt, modifiziert, anzahl),
              CQString());
    EXPECT_EQ(anzahl, 2);
    EXPECT_TRUE(modifiziert);
    CStoerung* erste = CImport::gib_zuletzt_gelesene_stoerung();
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->gib_iddatenbank(), std::min(a, b));
    ASSERT_EQ(CImport::LeseStoerung(CQString("K1"), n->schluessel, erste->gib_zeitletzteaenderung(), true,
                                    gelockt, modifiziert, anzahl),
              CQString());
    EXPECT_EQ(anzahl, 1);
    EXPECT_FALSE(modifiziert);
    EXPECT_FALSE(gelockt);
    EXPECT_EQ(wert(a, "sperre"), QStringLiteral("X"));
    ASSERT_EQ(CImport::LeseStoerung(CQString("fehlt"), n->schluessel, CZeitVDN(), false, gelockt, modifiziert,
                                    anzahl),
              CQString());
    EXPECT_EQ(anzahl, 0);

    schliesse_zevav_datenbank();
    EXPECT_FALSE(CImport::ist_datenbank_verbunden());
    EXPECT_EQ(CImport::LeseStoerung(CQString("K1"), n->schluessel, CZeitVDN(), false, gelockt, modifiziert,
                                    anzahl),
              CQString("Datenbank NICHT verbunden !"));
    EXPECT_EQ(anzahl, -1);
    EXPECT_TRUE(CImport::ist_stoerung_abgeschlossen(a));
    EXPECT_EQ(CImport::ist_stoerung_gelockt(a), CQString());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungZugriff,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
