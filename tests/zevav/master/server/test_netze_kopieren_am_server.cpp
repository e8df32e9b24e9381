// Copying the networks of a report year into the next one from a desktop
// through a kora_server process: the server copies in one transaction, a
// user without the right to grant rights copies nothing, a failure in the
// middle leaves the target year as it was.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/master/netze_kopieren.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using entry_am_server::CAnmeldung;
using entry_am_server::CDesktopKundenversion;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

class NetzeKopierenAmServer : public orvesta::test::KoraServer {
protected:
    // Besides the base's network P1 of 2024 with its fault: Q1 and R1.
    void lege_netz_und_stoerung_an() override
    {
        KoraServer::lege_netz_und_stoerung_an();
        if (HasFatalFailure()) return;
        const int32_t recht = 5;
        orvesta::test::CStromServermodus modus(recht);
        setze_mit_datenbank(true);
        for (const char* nr : {"Q1", "R1"}) {
            CSchluessel k;
            k.jahr = 2024;
            k.evunummer = CQString("10042");
            k.netz_nr = CQString(nr);
            k.spgruppe = static_cast<ESpannungsgruppe>(2);
            k.netzart = static_cast<ENetzart>(2);
            k.erdschluss = static_cast<EErdschlusserfassung>(1);
            const auto netz = CGGDatensaetze::neuesNetz(k);
            netz->fbeschr = CQString(QStringLiteral("Netz %1").arg(QLatin1String(nr)));
            EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        }
        setze_mit_datenbank(false);
    }

    // The rows of a year, "number:description" joined by "|".
    QString jahr(int j) const
    {
        const QString name = QStringLiteral("prozess_netze");
        QStringList werte;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString(fstrom_name));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT netz_nr, beschr FROM ux_netze WHERE jahr='%1' ORDER BY netz_nr")
                                   .arg(j)))
                << q.lastError().text().toStdString();
            while (q.next()) werte << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        }
        QSqlDatabase::removeDatabase(name);
        return werte.join(QLatin1Char('|'));
    }

    // Rows of the rights table (the base gives P1 one).
    int rechte_zeilen() const
    {
        const QString name = QStringLiteral("prozess_rechte");
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString(fbv_name));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(frechte_tabelle)));
            if (q.next()) n = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(name);
        return n;
    }

    // Starts the server and logs the user on from this desktop.
    bool verbinde(CKoraProzess& kora, const char* anwender, const char* kennwort)
    {
        const QString ziel = warte_auf_bereitschaft(kora);
        EXPECT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
        if (ziel.isEmpty()) return false;
        QMap<QString, QString> e;
        e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
        e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
        CClientVerbindung::setze_einstellungen_fuer_test(e);
        if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
            return false;
        fanmeldung = std::make_unique<CAnmeldung>(anwender, kennwort, "pc-kopie");
        EXPECT_TRUE(fanmeldung->ist_angemeldet());
        registriere_zevav_client();
        return fanmeldung->ist_angemeldet();
    }

    void TearDown() override
    {
        fanmeldung.reset();
        KoraServer::TearDown();
    }

    std::unique_ptr<CAnmeldung> fanmeldung;
};

TEST_F(NetzeKopierenAmServer, CopiesEqualNetworksAndReportsTheOneOpenForEditing)
{
    ASSERT_TRUE(aendere_bv(fanwender_recht.arg(QStringLiteral("G"), QStringLiteral("anna"))));
    CDesktopKundenversion desktop(0);
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    ASSERT_TRUE(verbinde(kora, "anna", "Kennwort-Anna"));
    // R1 is open for editing by bernd, locked while the server runs.
    zwei_werte(QStringLiteral("UPDATE ux_netze SET sperre='X', namelock='bernd' WHERE netz_nr='R1'"));
    // The desktop has P1 loaded.
    const auto p1 = std::make_shared<CGGDatensatz>();
    p1->schluessel.jahr = 2024;
    p1->schluessel.evunummer = CQString("10042");
    p1->schluessel.netz_nr = CQString("P1");
    p1->schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    p1->schluessel.netzart = static_cast<ENetzart>(2);
    p1->schluessel.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
    p1->schluessel.erdschluss = static_cast<EErdschlusserfassung>(1);
    p1->fiddatenbank = fnetz_id;
    gib_netzliste().push_back(p1);

    const SNetzKopie kopie = CopyNetz(nullptr, 2025, false);

    EXPECT_EQ(kopie.fehler, CQString()) << kora.ausgabe().toStdString();
    EXPECT_EQ(kopie.gefunden, 3);
    EXPECT_EQ(kopie.kopiert, 2);
    EXPECT_EQ(kopie.uebersprungen, 1);
    EXPECT_EQ(jahr(2025), QStringLiteral("P1:|Q1:Netz Q1"));
    EXPECT_EQ(jahr(2024), QStringLiteral("P1:|Q1:Netz Q1|R1:Netz R1"));
    // The desktop loaded the copy of P1 with its own id.
    std::shared_ptr<CGGDatensatzBasis> p1_2025;
    for (const auto& n : gib_netzliste())
        if (n && n->gib_schluessel_wert().jahr == 2025u && n->gib_schluessel_wert().netz_nr == CQString("P1")) p1_2025 = n;
    ASSERT_TRUE(p1_2025);
    EXPECT_GT(p1_2025->fiddatenbank, fnetz_id);
    // P1's rights row came along.
    EXPECT_EQ(rechte_zeilen(), 2);
    bool bearbeitet = false;
    for (const CQString& z : kopie.zeilen) bearbeitet = bearbeitet || z.contains(QStringLiteral("R1"));
    EXPECT_TRUE(bearbeitet);

    // Again without overwriting: both are there and stay.
    const SNetzKopie wieder = CopyNetz(nullptr, 2025, false);
    EXPECT_EQ(wieder.fehler, CQString());
    EXPECT_EQ(wieder.kopiert, 0);
    EXPECT_EQ(wieder.uebersprungen, 3);
    EXPECT_EQ(jahr(2025), QStringLiteral("P1:|Q1:Netz Q1"));
}

TEST_F(NetzeKopierenAmServer, WithoutTheRightToGrantNothingIsCopied)
{
    // anna keeps the right "R"; the server decides from its own tables.
    CDesktopKundenversion desktop(0);
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    ASSERT_TRUE(verbinde(kora, "anna", "Kennwort-Anna"));

    const SNetzKopie kopie = CopyNetz(nullptr, 2025, true);

    EXPECT_EQ(kopie.fehler, CQString("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
    EXPECT_EQ(kopie.kopiert, 0);
    EXPECT_EQ(jahr(2025), QString());
}

TEST_F(NetzeKopierenAmServer, AFailureInTheMiddleLeavesTheTargetYearAsItWas)
{
    // The row of Q1 cannot be stored in 2025.
    for (const char* wann : {"INSERT", "UPDATE"})
        zwei_werte(QStringLiteral("CREATE TRIGGER nein_%1 BEFORE %1 ON ux_netze WHEN NEW.netz_nr = 'Q1' AND "
                                  "NEW.jahr = '2025' BEGIN SELECT RAISE(ABORT, 'nein'); END")
                       .arg(QLatin1String(wann)));
    ASSERT_TRUE(aendere_bv(fanwender_recht.arg(QStringLiteral("A"), QStringLiteral("anna"))));
    CDesktopKundenversion desktop(0);
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    ASSERT_TRUE(verbinde(kora, "anna", "Kennwort-Anna"));

    const SNetzKopie kopie = CopyNetz(nullptr, 2025, true);

    EXPECT_TRUE(kopie.fehler.contains(QStringLiteral("Fehler beim Kopieren des Netzes"))) << kopie.fehler.toStdString();
    EXPECT_EQ(kopie.kopiert, 0);
    EXPECT_EQ(jahr(2025), QString());
    // No rights for rows that were never stored.
    EXPECT_EQ(rechte_zeilen(), 1);
}

}  // namespace
