// One job order on its page: buttons and editability by status, the times
// shown and written (defaults, time need, crosswise ends of a switching
// order, "Ermitteln", the fault's begin under cause 90), the release rule
// and its messages, the release workflow and the cancellation question.
#include "tests/zevav/entry/orders/auftrag_testhilfe.h"

#include "evaluations/cpopupauswahl.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

using auftrag_test::AuftragTest;
using auftrag_test::jetzt_plus;

class AuftragItem : public AuftragTest {
protected:
    // A fault of the cause with reason and cost assignment.
    CStoerung* vollstaendig(const char* anlass)
    {
        CStoerung* s = fault(2, anlass);
        s->setze_netzbereich(CQString("Kabelschaden"));
        s->setze_kokrs_nr(CQString("1000"));
        s->setze_motext(CQString("4711"));
        s->setze_moart(CQString("PSP"));
        return s;
    }
    static void waehle_art(CAuftragItem* it, const char* art)
    {
        it->fauftragsartAuswahl->gib_edit()->setText(QString::fromLatin1(art));
        it->auswahl_geandert_slot(it->fauftragsartAuswahl);
    }
};

struct SStatusFall {
    int status;
    bool loeschen, freigabe, storno, editierbar;
    int signal;  // 1 released, 0 not released
};

// The buttons, the editability and the notification by status.
TEST_F(AuftragItem, KnoepfeNachStatus)
{
    const SStatusFall faelle[] = {
        {1, true, true, false, true, 0},   {2, false, true, false, false, 1}, {3, false, true, true, true, 0},
        {4, false, true, true, false, 1},  {6, false, false, false, false, 1}, {7, false, false, false, false, 1},
        {8, false, false, false, false, 1}, {0, true, true, true, true, 0},   {5, true, true, true, true, 0},
    };
    for (const SStatusFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Status " << f.status);
        CStoerung* s = vollstaendig("G2");
        CAuftragItem* it = item(auftrag(s, "1", f.status));
        EXPECT_EQ(it->fdeleteButton->isEnabled(), f.loeschen);
        EXPECT_EQ(it->fFREIButton->isEnabled(), f.freigabe);
        EXPECT_EQ(it->fSTORNOButton->isEnabled(), f.storno);
        EXPECT_EQ(it->fbeginn1Edit->isEnabled(), f.editierbar);
        EXPECT_EQ(it->pBWunschmitarbeiter->isEnabled(), f.editierbar);
        EXPECT_EQ(it->ftextEdit->isReadOnly(), !f.editierbar);
        EXPECT_FALSE(it->fende1Edit->isEnabled());
        EXPECT_TRUE(it->ftextEdit_2->isReadOnly());
        QSignalSpy frei(it, &CAuftragItem::auftrag_freigeben_signal);
        QSignalSpy nicht(it, &CAuftragItem::auftrag_nichtfreigeben_signal);
        it->zeige_status(false);
        EXPECT_EQ(frei.count(), f.signal);
        EXPECT_EQ(nicht.count(), 1 - f.signal);
        // Locked by the form: everything off, no notification.
        it->setze_gesperrt(true);
        EXPECT_FALSE(it->fdeleteButton->isEnabled());
        EXPECT_FALSE(it->fFREIButton->isEnabled());
        EXPECT_FALSE(it->fbeginn1Edit->isEnabled());
        EXPECT_TRUE(it->fHISTORYButton->isEnabled());
        EXPECT_EQ(frei.count() + nicht.count(), 1);
    }
}

struct SZeitFall {
    const char* name;
    const char* art;
    bool beginn_gesetzt;
    int dauer;          // stored end minus begin of block 1, seconds
    int zeitbedarf;     // the item's time need afterwards
    QTime edit;         // what the time-need edit shows
    int ende_nachher;   // the block-1 end minus begin afterwards
};

// Showing a job order: default begins, the time need from the stored
// duration (at least 15 minutes, one hour for none), ends rewritten.
TEST_F(AuftragItem, ZeitenBeimAnzeigen)
{
    const SZeitFall faelle[] = {
        {"ohne Beginn", "1", false, 0, 3600, QTime(1, 0), 3600},
        {"5 Minuten", "1", true, 300, 900, QTime(0, 15), 900},
        {"Ende vor Beginn", "1", true, -600, 3600, QTime(1, 0), 3600},
        {"Ende gleich Beginn", "1", true, 0, 3600, QTime(1, 0), 3600},
        {"5 Stunden Kurzabschaltung", "1", true, 18000, 18000, QTime(3, 0), 18000},
        {"5 Stunden Einsatz", "4", true, 18000, 18000, QTime(5, 0), 18000},
        {"30 Minuten Schaltauftrag", "2", true, 1800, 1800, QTime(0, 30), 1800},
    };
    const CZeitVDN beginn(5, 3, 2024, 8, 0, 0, 0);
    for (const SZeitFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fault(2, "G2");
        CAuftrag* a = s->neuer_auftrag();
        a->setze_neu();
        a->setze_art(CQString(f.art));
        const bool schalt = QString::fromLatin1(f.art) == QLatin1String("2");
        const unsigned ende1 = schalt ? CAuftrag::SPALTE_ENDE2 : CAuftrag::SPALTE_ENDE1;
        const unsigned ende2 = schalt ? CAuftrag::SPALTE_ENDE1 : CAuftrag::SPALTE_ENDE2;
        CZeitVDN b1 = beginn;
        if (f.beginn_gesetzt) {
            a->setze_zeit(CAuftrag::SPALTE_BEGINN1, beginn);
            CZeitVDN e = beginn;
            e.addiere_sekunden(f.dauer);
            a->setze_zeit(ende1, e);
        } else {
            b1 = CZeitVDN(1, 1, 2024, 0, 0, 0, 0);
        }
        CZeitVDN b2(7, 3, 2024, 9, 0, 0, 0);
        if (f.beginn_gesetzt) a->setze_zeit(CAuftrag::SPALTE_BEGINN2, b2);
        else b2 = CZeitVDN(1, 1, 2024, 0, 0, 0, 0);
        CAuftragItem* it = item(a);
        EXPECT_EQ(a->gib_zeit(CAuftrag::SPALTE_BEGINN1), b1);
        EXPECT_EQ(a->gib_zeit(CAuftrag::SPALTE_BEGINN2), b2);
        EXPECT_EQ(it->gib_zeitbedarf(), f.zeitbedarf);
        EXPECT_EQ(it->fzeitbedarftimeEdit->time(), f.edit);
        EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(a->gib_zeit(ende1), b1), f.ende_nachher);
        EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(a->gib_zeit(ende2), b2), f.ende_nachher);
        EXPECT_EQ(it->fende1Edit->gib_zeit(), a->gib_zeit(ende1));
        EXPECT_EQ(it->fende2Edit->gib_zeit(), a->gib_zeit(ende2));
        EXPECT_EQ(a->gib_int(CAuftrag::SPALTE_PERSONALBEDARF), 1);
    }
}

// A kept time need outside the edit's range still counts for a later
// begin; a change of kind pulls it into the common range first.
TEST_F(AuftragItem, ZeitbedarfUndArtwechsel)
{
    CStoerung* s = fault(2, "G2");
    CAuftrag* a = auftrag(s, "1", 1);
    const CZeitVDN beginn(5, 3, 2024, 8, 0, 0, 0);
    CZeitVDN ende = beginn;
    ende.addiere_sekunden(5 * 3600);
    a->setze_zeit(CAuftrag::SPALTE_BEGINN1, beginn);
    a->setze_zeit(CAuftrag::SPALTE_ENDE1, ende);
    a->setze_zeit(CAuftrag::SPALTE_BEGINN2, CZeitVDN(7, 3, 2024, 9, 0, 0, 0));
    CAuftragItem* it = item(a);
    const CZeitVDN neu(6, 3, 2024, 10, 0, 0, 0);
    it->fbeginn1Edit->setze_wert(neu.gib_qdatetime());
    EXPECT_EQ(a->gib_zeit(CAuftrag::SPALTE_BEGINN1), neu);
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(a->gib_zeit(CAuftrag::SPALTE_ENDE1), neu), 5 * 3600);

    // Kind 4 after kind 1 with 02:00: the need stays, the range grows.
    it->fzeitbedarftimeEdit->setTime(QTime(2, 0));
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(a->gib_zeit(CAuftrag::SPALTE_ENDE1), neu), 7200);
    waehle_art(it, "4");
    EXPECT_EQ(a->gib_art(), CQString("4"));
    EXPECT_EQ(it->fzeitbedarftimeEdit->maximumTime(), QTime(10, 0));
    EXPECT_EQ(it->fzeitbedarftimeEdit->time(), QTime(2, 0));
    EXPECT_TRUE(it->Lauftragsnr->isHidden());
    EXPECT_EQ(it->Labschalten->text(), QStringLiteral("Einsatz"));

    // 05:00 as a deployment, the kind chosen again: pulled to 03:00.
    it->fzeitbedarftimeEdit->setTime(QTime(5, 0));
    waehle_art(it, "4");
    EXPECT_EQ(it->gib_zeitbedarf(), 3 * 3600);
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(a->gib_zeit(CAuftrag::SPALTE_ENDE1), neu), 3 * 3600);

    // A switching order shows its ends crosswise and block 2.
    waehle_art(it, "2");
    EXPECT_FALSE(it->fbeginn2Edit->isHidden());
    it->fzeitbedarftimeEdit->setTime(QTime(0, 45));
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(a->gib_zeit(CAuftrag::SPALTE_ENDE2), neu), 2700);
    EXPECT_EQ(it->fende1Edit->gib_zeit(), a->gib_zeit(CAuftrag::SPALTE_ENDE2));
    EXPECT_EQ(it->fende2Edit->gib_zeit(), a->gib_zeit(CAuftrag::SPALTE_ENDE1));
}

// "Ermitteln": 48 hours before the earliest begin of the fault's short
// switch-offs and switching orders; nothing without them.
TEST_F(AuftragItem, ErmittelnAusSchaltauftraegen)
{
    CStoerung* s = fault(2, "G2");
    CAuftrag* k = auftrag(s, "3", 1);
    CAuftragItem* it = item(k);
    const CZeitVDN vorher = k->gib_zeit(CAuftrag::SPALTE_BEGINN1);
    it->ermittelnSlot();
    EXPECT_EQ(k->gib_zeit(CAuftrag::SPALTE_BEGINN1), vorher);
    auftrag(s, "2", 1)->setze_zeit(CAuftrag::SPALTE_BEGINN1, CZeitVDN(12, 5, 2024, 6, 0, 0, 0));
    auftrag(s, "2", 1)->setze_zeit(CAuftrag::SPALTE_BEGINN1, CZeitVDN(10, 5, 2024, 8, 0, 0, 0));
    auftrag(s, "4", 1)->setze_zeit(CAuftrag::SPALTE_BEGINN1, CZeitVDN(1, 5, 2024, 8, 0, 0, 0));
    it->ermittelnSlot();
    EXPECT_EQ(k->gib_zeit(CAuftrag::SPALTE_BEGINN1), CZeitVDN(8, 5, 2024, 8, 0, 0, 0));
    EXPECT_EQ(it->fbeginn1Edit->gib_zeit(), CZeitVDN(8, 5, 2024, 8, 0, 0, 0));
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(k->gib_zeit(CAuftrag::SPALTE_ENDE1), CZeitVDN(8, 5, 2024, 8, 0, 0, 0)),
              it->gib_zeitbedarf());
}

// Cause 90: the upper begin of a switching order moves the fault's begin
// to the earlier of both begins, or to the upper one when the lower is the
// first of a month at midnight.
TEST_F(AuftragItem, BeginnDerStoerungBeiAnlass90)
{
    struct SFall {
        const char* anlass;
        CZeitVDN beginn2, oben, erwartet;
    } faelle[] = {
        {"G9", CZeitVDN(5, 3, 2024, 9, 0, 0, 0), CZeitVDN(5, 3, 2024, 8, 0, 0, 0), CZeitVDN(5, 3, 2024, 8, 0, 0, 0)},
        {"G9", CZeitVDN(5, 3, 2024, 9, 0, 0, 0), CZeitVDN(5, 3, 2024, 10, 0, 0, 0), CZeitVDN(5, 3, 2024, 9, 0, 0, 0)},
        {"G9", CZeitVDN(1, 3, 2024, 0, 0, 0, 0), CZeitVDN(5, 3, 2024, 10, 0, 0, 0), CZeitVDN(5, 3, 2024, 10, 0, 0, 0)},
        {"G2", CZeitVDN(5, 3, 2024, 9, 0, 0, 0), CZeitVDN(5, 3, 2024, 8, 0, 0, 0), CZeitVDN(2, 2, 2024, 2, 0, 0, 0)},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anlass << " " << f.oben.gib_datum_zeit_text(false, true, false));
        CStoerung* s = fault(2, f.anlass);
        s->setze_ta(CZeitVDN(2, 2, 2024, 2, 0, 0, 0));
        CAuftrag* a = auftrag(s, "2", 1);
        a->setze_zeit(CAuftrag::SPALTE_BEGINN2, f.beginn2);
        CAuftragItem* it = item(a);
        it->fbeginn1Edit->setze_wert(f.oben.gib_qdatetime());
        EXPECT_EQ(s->gib_ta(), f.erwartet);
    }
}

struct SFreigabeFall {
    const char* name;
    const char* anlass;
    bool grund, kontierung, ortnummer;
    int beginn;  // seconds from now
    int ende;
    const char* art;
    int status_vorher;
    int status_nachher;
    const char* meldung;  // title of the refusal, "" none
    bool alter_block2 = false;  // block 2 still begins on 1 January
};

// The release rule and its messages; every press ends with the status
// shown and the fault handed on (stamped with the time of the change).
TEST_F(AuftragItem, FreigabeRegel)
{
    const char* nicht = "Freigabe nicht erlaubt";
    const char* kunde = "'Kundenverständigung' nicht erlaubt";
    const int tage3 = 259200;
    const SFreigabeFall faelle[] = {
        {"vollstaendig", "G2", true, true, true, 3600, 7200, "1", 1, 2, ""},
        {"Aenderung", "G2", true, true, true, 3600, 7200, "1", 3, 4, ""},
        {"ohne Grund", "G2", false, true, true, 3600, 7200, "1", 1, 1, nicht},
        {"G2 ohne Kontierung", "G2", true, false, true, 3600, 7200, "1", 1, 1, nicht},
        {"G0 ohne Kontierung", "G0", true, false, true, 3600, 7200, "1", 1, 2, ""},
        {"ohne Ortsnummer", "G2", true, true, false, 3600, 7200, "1", 1, 1, nicht},
        {"Beginn knapp 3 Tage zurueck", "G2", true, true, true, -tage3 + 60, 7200, "1", 1, 2, ""},
        {"Beginn ueber 3 Tage zurueck", "G2", true, true, true, -tage3 - 60, 7200, "1", 1, 1, nicht},
        {"Schaltauftrag mit altem Einschalten", "G2", true, true, true, 3600, 7200, "2", 1, 1, nicht, true},
        {"Schaltauftrag vollstaendig", "G2", true, true, true, 3600, 7200, "2", 1, 2, ""},
        {"Kurzabschaltung mit altem Block 2", "G2", true, true, true, 3600, 7200, "1", 1, 2, "", true},
        {"Kundenverstaendigung zuerst", "G2", true, true, true, 3600, 7200, "3", 1, 1, kunde},
        {"freigegeben wird Aenderung", "G2", true, false, false, 3600, 7200, "1", 2, 3, ""},
        {"Aenderung freigegeben wird Aenderung", "G2", true, true, true, 3600, 7200, "1", 4, 3, ""},
        {"storniert bleibt", "G2", true, true, true, 3600, 7200, "1", 6, 6, ""},
        {"Status 0 bleibt", "G2", true, true, true, 3600, 7200, "1", 0, 0, ""},
    };
    for (const SFreigabeFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = vollstaendig(f.anlass);
        if (!f.grund) s->setze_netzbereich(CQString());
        if (!f.kontierung) s->setze_motext(CQString());
        CAuftrag* a = auftrag(s, f.art, f.status_vorher);
        if (!f.ortnummer) a->setze_string(CAuftrag::SPALTE_STATIONSNUMMER, CQString());
        a->setze_zeit(CAuftrag::SPALTE_BEGINN1, jetzt_plus(f.beginn));
        a->setze_zeit(CAuftrag::SPALTE_ENDE1, jetzt_plus(f.ende));
        if (f.alter_block2) a->setze_zeit(CAuftrag::SPALTE_BEGINN2, CZeitVDN(1, 1, 2024, 0, 0, 0, 0));
        CAuftragItem* it = item(a);
        fboxen.leere();
        s->setze_zeitletzteaenderung(CZeitVDN());
        it->freigabeSlot();
        EXPECT_EQ(a->gib_status(), f.status_nachher);
        EXPECT_EQ(fboxen.titel().contains(QString::fromUtf8(kunde)), QString::fromUtf8(f.meldung) == kunde);
        EXPECT_EQ(fboxen.titel().contains(QString::fromUtf8(nicht)), QString::fromUtf8(f.meldung) == nicht);
        EXPECT_FALSE(s->gib_zeitletzteaenderung().ist_ungueltig());
    }
}

// A customer notification may follow once a short switch-off is released.
TEST_F(AuftragItem, KundenverstaendigungNachFreigabe)
{
    CStoerung* s = vollstaendig("G2");
    CAuftrag* kurz = auftrag(s, "1", 1);
    CAuftrag* kunde = auftrag(s, "3", 1);
    CAuftragItem* erstes = item(kurz);
    CAuftragItem* zweites = item(kunde);
    zweites->freigabeSlot();
    EXPECT_EQ(kunde->gib_status(), 1);
    erstes->freigabeSlot();
    EXPECT_EQ(kurz->gib_status(), 2);
    zweites->freigabeSlot();
    EXPECT_EQ(kunde->gib_status(), 2);
}

// Release from 2 goes to 3 without a question; cancelling asks, "Nein"
// keeps, "Ja" gives 6 with everything but the history off.
TEST_F(AuftragItem, AenderungUndStorno)
{
    CStoerung* s = vollstaendig("G2");
    CAuftrag* a = auftrag(s, "1", 2);
    CAuftragItem* it = item(a);
    EXPECT_FALSE(it->fbeginn1Edit->isEnabled());
    fboxen.leere();
    it->freigabeSlot();
    EXPECT_EQ(a->gib_status(), 3);
    EXPECT_FALSE(fboxen.titel().contains(QStringLiteral("Freigabe nicht erlaubt")));
    EXPECT_TRUE(it->fbeginn1Edit->isEnabled());
    EXPECT_TRUE(it->fSTORNOButton->isEnabled());

    fboxen.antworte(QStringLiteral("Nein"));
    fboxen.leere();
    it->stornoSlot();
    EXPECT_EQ(a->gib_status(), 3);
    ASSERT_FALSE(fboxen.texte().isEmpty());
    EXPECT_EQ(fboxen.texte().first(), QStringLiteral("Soll der Auftrag wirklich storniert werden?\nDann ist keine "
                                                     "weiter Bearbeitung mehr möglich!"));
    fboxen.antworte(QStringLiteral("Ja"));
    it->stornoSlot();
    EXPECT_EQ(a->gib_status(), 6);
    EXPECT_FALSE(it->fFREIButton->isEnabled());
    EXPECT_FALSE(it->fSTORNOButton->isEnabled());
    EXPECT_FALSE(it->fbeginn1Edit->isEnabled());
    EXPECT_TRUE(it->fHISTORYButton->isEnabled());

    // Without the write right nothing changes.
    CStoerung* ohne = vollstaendig("G2");
    ohne->setze_schreibrechte(false);
    CAuftrag* b = auftrag(ohne, "1", 3);
    CAuftragItem* zweites = item(b);
    zweites->freigabeSlot();
    zweites->stornoSlot();
    EXPECT_EQ(b->gib_status(), 3);
}

// The plain inputs write into the job order; the note of the work
// preparation cannot be typed over.
TEST_F(AuftragItem, EingabenInDenAuftrag)
{
    CStoerung* s = vollstaendig("G2");
    CAuftrag* a = auftrag(s, "1", 1);
    a->setze_string(CAuftrag::SPALTE_NOTIZ, CQString("Schlüssel beim Pförtner"));
    CAuftragItem* it = item(a);
    it->fauftragsnrEdit->setText(QStringLiteral("SA-17"));
    it->fgruppennrEdit->setText(QStringLiteral("G-3"));
    it->fmitarbeiterbedarfspinBox->setValue(4);
    it->ftextEdit->setPlainText(QStringLiteral("Zugang über Hof"));
    it->ftextEdit_2->setPlainText(QStringLiteral("überschrieben"));
    EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_SCHALTNUMMER), CQString("SA-17"));
    EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_GRUPPENNUMMER), CQString("G-3"));
    EXPECT_EQ(a->gib_int(CAuftrag::SPALTE_PERSONALBEDARF), 4);
    EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_HINWEIS), CQString("Zugang über Hof"));
    EXPECT_EQ(it->ftextEdit_2->toPlainText(), QStringLiteral("Schlüssel beim Pförtner"));
    EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_NOTIZ), CQString("Schlüssel beim Pförtner"));

    // The place-of-work and history services get the job order.
    int historie = 0;
    gib_auftragdienste().zeige_auftrag_historie = [&](int& nummer) { historie = nummer; };
    gib_auftragdienste().waehle_arbeitsort = [](QWidget*, CAuftrag& auftrag) {
        auftrag.setze_string(CAuftrag::SPALTE_STATIONSNUMMER, CQString("UW 9"));
        auftrag.setze_string(CAuftrag::SPALTE_STATIONSTEXT, CQString("Umspannwerk Süd"));
        return 1;
    };
    a->setze_int(CAuftrag::SPALTE_ID, 77);
    it->fHISTORYButton->click();
    EXPECT_EQ(historie, 77);
    it->fstatnrButton->click();
    EXPECT_EQ(it->fstatnrEdit->text(), QStringLiteral("UW 9"));
    EXPECT_EQ(it->fstation->text(), QStringLiteral("Umspannwerk Süd"));
}

}  // namespace
