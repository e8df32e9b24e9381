// A job order of a customer-24 fault entered on this desktop (a client
// without an open database) on the job-order page, released, taken back
// into change and cancelled: every status change goes to a kora_server
// process and comes back when the fault is read again.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/entry/orders/cauftragcontainerwidget.h"
#include "zevav/entry/orders/cauftragitem.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/strom_datenstruktur.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>

namespace {

using entry_am_server::CAnmeldung;
using entry_am_server::CInstallation;
using entry_am_server::CDesktopKundenversion;
using entry_am_server::lies;

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// Fixture for a server in customer version 24: the base class prepares the installation, and the
// control file is then written into the stream database before the server process starts and can
// read it.
class AuftraegeAmServer : public entry_am_server::NetzAmServer {
protected:
    void SetUp() override
    {
        NetzAmServer::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is asked for
        // here; otherwise the control file would be written into a half-prepared installation.
        if (HasFatalFailure()) return;
        schreibe_steuerdatei(fstrom_name, 24);
    }
};

// Answers the next question box with the button of the text as soon as it
// shows, ahead of the fixture's closer (which takes boxes as "Ok").
class CFrageAntwort : public QObject {
public:
    // Qt asks the filter installed last first, so an object made after the fixture's closer sees
    // the box before it.
    explicit CFrageAntwort(const QString& knopf) : fknopf(knopf) { qApp->installEventFilter(this); }
    ~CFrageAntwort() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* box = qobject_cast<QMessageBox*>(o);
        if (box && e->type() == QEvent::Show && !box->property("bv_geschlossen").toBool()) {
            // The mark keeps a box that is shown twice from being answered and recorded twice.
            box->setProperty("bv_geschlossen", true);
            ftexte << box->text();
            // The click is queued because the box is only just showing; it runs once the event
            // loop turns. The text must match exactly, and without a match no button is pressed.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == fknopf) QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        }
        return false;
    }
    QStringList ftexte;

private:
    QString fknopf;
};

// The time now, cut to the full minute and moved by whole hours, negative for the past: at
// 10:42:37, in_stunden(2) gives 12:42:00 and in_stunden(-1) gives 09:42:00.
CZeitVDN in_stunden(int stunden)
{
    CZeitVDN z;
    z.setze_jetzt();
    z.setze_werte(z.gib_tag(), z.gib_monat(), z.gib_jahr(), z.gib_stunde(), z.gib_minute(), 0, 0);
    z.addiere_sekunden(stunden * 3600);
    return z;
}

TEST_F(AuftraegeAmServer, AuftragFreigegebenGeaendertStorniert)
{
    CDesktopKundenversion desktop(24);
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    const CInstallation installation;
    // The order's columns come from the table description, which has to be loaded separately here
    // because no database is open.
    ASSERT_TRUE(CIDataBase::lese_datenbeschreibung_ohne_datenbank());
    ASSERT_NE(gib_db_tabelle(CAuftrag::TABELLE), nullptr);
    // The services are global to the process, so the copy is kept to put them back at the end.
    const SAuftragDienste dienste = gib_auftragdienste();
    // Replaces the choice of the work place with fixed values. The quote and semicolon in the
    // station text must reach the table as plain text, which the query for "bez" checks below.
    gib_auftragdienste().waehle_arbeitsort = [](QWidget*, CAuftrag& a) {
        a.setze_einsatzort(CQString("4"));
        a.setze_string(CAuftrag::SPALTE_STATIONSNUMMER, CQString("ONS 4711"));
        a.setze_string(CAuftrag::SPALTE_STATIONSTEXT, CQString("O'Brien; DROP TABLE ux_auftraege;--"));
        return 1;
    };

    // Owns the fault and the copies read later. It is declared before the page, so the faults
    // outlive the page that points to them.
    std::vector<std::unique_ptr<CStoerung>> ablage;
    const auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = fschluessel;
    netz->fiddatenbank = fnetz_id;
    gib_netzliste().push_back(netz);
    auto* st = new CStoerung(0, fschluessel.spgruppe);
    ablage.emplace_back(st);
    st->setze_schluessel(fschluessel);
    st->setze_gg(netz);
    st->setze_o(CQString("S-24"));
    st->setze_ta(in_stunden(-1));
    st->setze_anlass("G2", true);
    st->setze_netzbereich(CQString("Kabelschaden"));
    st->setze_kokrs_nr(CQString("1000"));
    st->setze_moart(CQString("PSP"));
    st->setze_motext(CQString("4711"));

    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    // The connection is made once per process. If an earlier test already made it, the new
    // settings do not take effect and the ports differ.
    if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
        GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
    auto anna = std::make_unique<CAnmeldung>("anna", "Kennwort-Anna", "pc-auftraege");
    ASSERT_TRUE(anna->ist_angemeldet());
    registriere_zevav_client();

    // Storing the fault gives it the database id that the queries and later reads use.
    ASSERT_EQ(CImport::o2_client_neueStoerung(*st), CQString());
    const int id = st->gib_iddatenbank();
    ASSERT_GT(id, 0);
    st->setze_schreibstatus(true);

    {
        CAuftragContainerWidget seite(nullptr, CQString("CAuftragContainerWidget"));
        seite.setze_stoerung(st);
        seite.neuer_auftrag_slot();
        ASSERT_EQ(seite.gib_itemvector().size(), 1u);
        CAuftragItem* item = seite.gib_itemvector()[0];
        CAuftrag* a = item->gib_auftrag();
        item->fstatnrButton->click();
        item->fbeginn1Edit->setze_wert(in_stunden(2).gib_qdatetime());
        ASSERT_EQ(a->gib_zeit(CAuftrag::SPALTE_BEGINN1), in_stunden(2));

        // The same slot serves both directions: this first call releases the order (status 2), the
        // second below takes it back into change (status 3).
        item->freigabeSlot();
        EXPECT_EQ(a->gib_status(), 2);
        EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join(QLatin1Char('\n')).toStdString();
        const QString wo = QStringLiteral(" FROM ux_auftraege WHERE stid=%1").arg(id);
        EXPECT_EQ(abfrage(QStringLiteral("SELECT status") + wo), QStringLiteral("2"));
        EXPECT_EQ(abfrage(QStringLiteral("SELECT bez") + wo), QStringLiteral("O'Brien; DROP TABLE ux_auftraege;--"));

        // A separate object read through the server, so these checks do not merely see the values
        // held by the page.
        CStoerung* wieder = lies(id, ablage);
        ASSERT_NE(wieder, nullptr);
        ASSERT_EQ(wieder->gib_auftraege().size(), 1u);
        const CAuftrag* w = wieder->gib_auftraege()[0];
        EXPECT_EQ(w->gib_status(), 2);
        EXPECT_EQ(w->gib_art(), CQString("1"));
        EXPECT_EQ(w->gib_nummer(), 1);
        EXPECT_EQ(w->gib_string(CAuftrag::SPALTE_STATIONSNUMMER), CQString("ONS 4711"));
        EXPECT_EQ(w->gib_zeit(CAuftrag::SPALTE_BEGINN1), in_stunden(2));
        EXPECT_GT(w->gib_int(CAuftrag::SPALTE_ID), 0);

        // Back into change, then cancelled with "Ja".
        item->freigabeSlot();
        EXPECT_EQ(a->gib_status(), 3);
        EXPECT_EQ(abfrage(QStringLiteral("SELECT status") + wo), QStringLiteral("3"));
        // The slot is called directly and would run even with a disabled button, so the button's
        // state is checked on its own.
        ASSERT_TRUE(item->fSTORNOButton->isEnabled());
        {
            // Lives only for this one question. As it takes the box itself, the fixture's list of
            // texts is expected to stay empty.
            const CFrageAntwort ja(QStringLiteral("Ja"));
            item->stornoSlot();
            EXPECT_EQ(ja.ftexte.size(), 1);
        }
        EXPECT_EQ(a->gib_status(), 6);
        EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(abfrage(QStringLiteral("SELECT status") + wo), QStringLiteral("6"));
        // Release, change and cancellation must update the same row, not add one for each status.
        EXPECT_EQ(abfrage(QStringLiteral("SELECT count(*)") + wo), QStringLiteral("1"));
    }
    CStoerung* dritte = lies(id, ablage);
    ASSERT_NE(dritte, nullptr);
    ASSERT_EQ(dritte->gib_auftraege().size(), 1u);
    EXPECT_EQ(dritte->gib_auftraege()[0]->gib_status(), 6);
    EXPECT_EQ(dritte->gib_userletzteaenderung(), CQString("anna"));

    // The login ends while the server still runs; only then is the process asked to stop, with 30
    // seconds to end with code 0.
    anna.reset();
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    gib_auftragdienste() = dienste;
    auto& netze = gib_netzliste();
    // Removes just this test's network, found by its shared pointer, from the global list.
    netze.erase(std::remove(netze.begin(), netze.end(), netz), netze.end());
}

}  // namespace
