// New fault, copy, deletion and rename of faults through the module's
// commands, against the in-process test services.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/client/befehle2_testhilfen.h"

#include "zevav/app/befehle2_stoerungen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/sessionvars.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "zevav/db/zugriffsmodus.h"

#include "o2_ux_zevav.pb.h"

#include <log4cpp/Priority.hh>

using namespace orvesta::test;

namespace {

// Drives the module's slots for new, copied and deleted faults with the dialogs replaced by
// callbacks and the server by prepared answers. A test builds a fault, lets a callback hand it to
// the slot, runs the slot and then compares the recorded form steps, message boxes, log lines and
// server requests. The callbacks, the database flag, the customer version and the recorders are
// shared state, so a loop has to set or clear what its next case depends on before the slot runs.
class Stoerungsbefehle : public Befehle2Test {
protected:
    // The new-fault dialog hands out the prepared fault with that result.
    void dialog_gibt(CStoerung* s, int ergebnis, bool leitsystem = false)
    {
        auto& a = gib_datenbefehl_anbindung();
        // Result, fault pointer and flag are captured by value, so the callback stays usable after
        // this helper has returned.
        a.neue_stoerung = [=](QWidget*) { return SNeueStoerungWahl{ergebnis, s, leitsystem}; };
        // The report entry always returns false for the control system flag; a case with
        // leitsystem set can therefore only take effect through the entry above.
        a.neue_meldung = [=](QWidget*) { return SNeueStoerungWahl{ergebnis, s, false}; };
    }
    // An empty error text makes this the accepting answer, and the id is then the one the fault
    // takes over. The refusing test passes a text together with id 0.
    static o2_zevav::MNeueStoeAntwort neu_antwort(const char* fehler, int id)
    {
        o2_zevav::MNeueStoeAntwort a;
        a.set_errmsg(fehler);
        a.set_dbid(id);
        return a;
    }
};

TEST_F(Stoerungsbefehle, NeueStoerungOeffnetNachKundenversionUndKaestchen)
{
    struct SFall {
        unsigned version;
        int ergebnis;
        bool leitsystem;
        bool schaltversager;
        bool vdnrelevant;
        // An empty list means that the result of the dialog is not accepted and no form may open.
        std::vector<std::string> schritte;
        bool schaltversager_danach;
    };
    // Version 1 accepts only result 1, so 0 and 2 open nothing, while version 27 accepts 5 and
    // refuses only 0. Version 25 chooses between short report and normal form by the control
    // system flag, version 2 by the two flags of the fault.
    const std::vector<SFall> faelle = {
        {1, 1, false, false, false, {"stoerungsform 1"}, false},
        // "Kurzmeldung": both flags; the short report clears the switch flag.
        {2, 1, false, true, true, {"kurzmeldung 2"}, false},
        // "Schaltversager": the normal form, the flag kept.
        {2, 1, false, true, false, {"stoerungsform 1"}, true},
        {25, 1, true, false, false, {"kurzmeldung 25"}, false},
        {25, 1, false, false, false, {"stoerungsform 1"}, false},
        // The report dialog accepts with any non-zero result.
        {27, 5, false, false, false, {"stoerungsform 1"}, false},
        {27, 0, false, false, false, {}, false},
        {1, 0, false, false, false, {}, false},
        {1, 2, false, false, false, {}, false},
    };
    // Without a database the slot has nothing to create on the server, which leaves the dialog
    // result and the choice of form as the only things that vary. The count of 0 after the loop
    // confirms it.
    setze_mit_datenbank(false);
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.version << " " << f.ergebnis << " " << f.leitsystem);
        setze_kundenversion(f.version);
        // The recorder collects steps across the whole test; without this the comparison below
        // would also see the forms of earlier cases.
        fformen.fschritte.clear();
        CStoerung* s = stoerung("S1", false);
        s->setze_schaltversager(f.schaltversager);
        s->setze_vdnrelevant(f.vdnrelevant);
        const bool angenommen = !f.schritte.empty();
        // Only an accepted fault is noted here. After a refusal the loop goes on without reading s
        // again, so the test does not depend on the fault still existing then.
        if (angenommen) fbehalten.push_back(s);
        dialog_gibt(s, f.ergebnis, f.leitsystem);
        fmodul.SlotNeuStoerungsDaten();
        EXPECT_EQ(fformen.fschritte, f.schritte);
        if (!angenommen) continue;
        EXPECT_FALSE(s->ist_schreibgeschuetzt());
        EXPECT_EQ(s->ist_schaltversager(), f.schaltversager_danach);
        // The list is returned by value, so deleting the windows does not disturb the iteration.
        // The next case starts with an empty window area.
        for (QMdiSubWindow* w : fhaupt.fmdi->subWindowList()) delete w;
    }
    EXPECT_EQ(dienste().anzahl(), 0);
}

TEST_F(Stoerungsbefehle, VerweigerteAnlageWirdGemeldetUndVerworfen)
{
    verbinde();
    CLogSammler log("befehle2_neu");
    // Mode 2 is the client and reaches the server, mode 1 does not. The same fault is refused in
    // both, with a reason from the server in the first pass and a fixed text in the second.
    for (const int modus : {2, 1}) {
        SCOPED_TRACE(modus);
        CMeldungsFaenger boxen;
        CZugriffsmodus zugriff(modus);
        CStoerung* s = stoerung("S7", false);
        // Taken before the slot runs, because the refused fault is discarded there and s must not
        // be read afterwards.
        const std::string schluessel = s->gib_schluessel_text().toStdString();
        dialog_gibt(s, 1);
        // Prepared in both passes although only the client pass uses it: the count of 1 after the
        // loop shows that mode 1 never asked.
        dienste().antworte("neueStoerung", neu_antwort("Jahr abgeschlossen", 0));
        fmodul.SlotNeuStoerungsDaten();
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_EQ(boxen.fmeldungen[0].titel, gib_programmname());
        // Outside the client nothing can be created: that is said, never
        // passed over as done.
        const std::string grund =
            modus == 2 ? "Jahr abgeschlossen" : CImport::gib_text_nur_im_client().toStdString();
        const std::string text = "Störung " + schluessel + " kann NICHT in Datenbank angelegt werden: " + grund;
        EXPECT_EQ(boxen.fmeldungen[0].text.toStdString(), text);
        // The log must carry the same text as the box, so the key and the reason are checked in
        // both places.
        EXPECT_TRUE(hat_logzeile(log, text, log4cpp::Priority::WARN));
        EXPECT_TRUE(fformen.fschritte.empty());
    }
    EXPECT_EQ(dienste().anzahl("neueStoerung"), 1);
}

TEST_F(Stoerungsbefehle, AngelegteStoerungOeffnetMitDerIdDesServers)
{
    verbinde();
    CStoerung* s = stoerung("S8");
    dialog_gibt(s, 1);
    dienste().antworte("neueStoerung", neu_antwort("", 77));
    fmodul.SlotNeuStoerungsDaten();
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MNeueStoeAnfrage>("neueStoerung").b().fo(), "S8");
    // The id comes from the answer: the server returned 77 with an empty error text, and the slot
    // wrote it into the fault before the test looks.
    EXPECT_EQ(s->gib_iddatenbank(), 77);
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"stoerungsform 1"}));
}

TEST_F(Stoerungsbefehle, LeitsystemuebernahmeErsetztDieAnlageAufDemServer)
{
    verbinde();
    setze_kundenversion(3);
    for (const int ergebnis : {1, 0}) {
        SCOPED_TRACE(ergebnis);
        fformen.fschritte.clear();
        // The second argument is true only for the pass in which the fault is accepted and goes on
        // to a form; in the other pass the takeover refuses it.
        CStoerung* s = stoerung("S9", ergebnis == 1);
        dialog_gibt(s, 1, true);
        int laeufe = 0;
        // Captures locals of this pass by reference, so it is valid only until the pass ends; the
        // next pass installs its own before calling the slot.
        gib_datenbefehl_anbindung().leitsystem_uebernahme = [&](QWidget*, CStoerung& st) {
            ++laeufe;
            EXPECT_EQ(&st, s);
            return ergebnis;
        };
        fmodul.SlotNeuStoerungsDaten();
        EXPECT_EQ(laeufe, 1);
        // The takeover's result decides alone: 1 opens the form, 0 leaves the steps empty even
        // though the dialog itself had returned 1.
        EXPECT_EQ(fformen.fschritte,
                  ergebnis == 1 ? std::vector<std::string>{"stoerungsform 1"} : std::vector<std::string>{});
    }
    EXPECT_EQ(dienste().anzahl("neueStoerung"), 0);
}

TEST_F(Stoerungsbefehle, KopierenVerlangtEineGeschuetzteStoerungImAktivenFenster)
{
    CMeldungsFaenger boxen;
    setze_mit_datenbank(false);
    int dialoge = 0;
    // The counter shows that both refusals below come before the copy dialog; it must still be 0
    // at the end.
    gib_datenbefehl_anbindung().kopiere_stoerung = [&](QWidget*, CStoerung&) {
        ++dialoge;
        return SNeueStoerungWahl{};
    };
    // No form is open yet, so this call yields the first box. The second call finds a form whose
    // fault is being edited and yields the second.
    fmodul.SlotKopiereStoerungsDaten();
    // A fault without network is a report; in edit it is not copied.
    CStoerung* quelle = stoerung("Q1");
    quelle->setze_schreibstatus(true);
    CTestformen::stoerungsform(fhaupt.fmdi, quelle);
    fmodul.SlotKopiereStoerungsDaten();
    // An assertion that ends the test, since the lines below index both entries.
    ASSERT_EQ(boxen.fmeldungen.size(), 2u);
    EXPECT_EQ(boxen.fmeldungen[0].titel, "Störung kopieren");
    EXPECT_EQ(boxen.fmeldungen[0].text, "Es ist keine Störung geöffnet");
    EXPECT_EQ(boxen.fmeldungen[1].titel, "Meldung kopieren");
    EXPECT_EQ(boxen.fmeldungen[1].text, "Die Störung wird gerade bearbeitet und kann daher nicht kopiert werden !");
    EXPECT_EQ(dialoge, 0);
}

TEST_F(Stoerungsbefehle, KopieMitDokumentenUndIhrenFehlern)
{
    struct SFall {
        bool mit_db;
        bool dienst_da;
        const char* dokumentfehler;
        bool fehler_erwartet;
        // Expected number of calls to the document service, which differs from whether an error is
        // expected: a failing service is called once, an absent one not at all.
        int kopiert;
    };
    // The first row has the service but no database, and then the documents are not copied and no
    // error arises.
    const std::vector<SFall> faelle = {
        {false, true, "", false, 0},
        {true, true, "", false, 1},
        {true, true, "Datei fehlt", true, 1},
        // Without the document service the copy lacks its documents: an error.
        {true, false, "", true, 0},
    };
    verbinde();
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.mit_db << f.dienst_da << f.dokumentfehler);
        setze_mit_datenbank(f.mit_db);
        CLogSammler log("befehle2_kopie");
        CMeldungsFaenger boxen;
        fformen.fschritte.clear();
        // The slot takes its source from the active window, so forms of the previous case have to
        // go before the new source form opens.
        for (QMdiSubWindow* w : fhaupt.fmdi->subWindowList()) delete w;
        CStoerung* quelle = stoerung("Q2");
        CTestformen::stoerungsform(fhaupt.fmdi, quelle);
        CStoerung* kopie = stoerung("Q3");
        const std::string text = kopie->gib_schluessel_text().toStdString();
        gib_datenbefehl_anbindung().kopiere_stoerung = [&](QWidget*, CStoerung& q) {
            EXPECT_EQ(&q, quelle);
            return SNeueStoerungWahl{1, kopie, false};
        };
        int kopiert = 0;
        // Cleared first, because the service of the previous case would otherwise still be there
        // in the case that expects none.
        gib_zevav_anbindung().kopiere_dokumente = nullptr;
        if (f.dienst_da)
            gib_zevav_anbindung().kopiere_dokumente = [&](CStoerung& von, CStoerung& nach) {
                EXPECT_EQ(&von, quelle);
                EXPECT_EQ(&nach, kopie);
                ++kopiert;
                // An empty text reports success; a text such as "Datei fehlt" is the error that
                // must surface as a box and a log line.
                return CQString(f.dokumentfehler);
            };
        dienste().antworte("neueStoerung", neu_antwort("", 5));
        fmodul.SlotKopiereStoerungsDaten();
        EXPECT_EQ(kopiert, f.kopiert);
        EXPECT_FALSE(kopie->ist_schreibgeschuetzt());
        // Only the last step is compared: whatever came before, the slot must end with the normal
        // form for the copy.
        EXPECT_EQ(fformen.fschritte.back(), "stoerungsform 1");
        EXPECT_EQ(boxen.fmeldungen.size(), f.fehler_erwartet ? 1u : 0u);
        if (f.fehler_erwartet) EXPECT_EQ(boxen.fmeldungen[0].titel, "Fehler beim Kopieren der Störung");
        // Comparing the search result with the expectation also proves the absence of the line in
        // the cases without an error.
        EXPECT_EQ(hat_logzeile(log, "Fehler beim Kopieren der Dokumente zur Störung '" + text + "'",
                               log4cpp::Priority::ERROR),
                  f.fehler_erwartet);
        // Expected in all four cases, because a failure with the documents does not take back the
        // fault that was already created.
        EXPECT_TRUE(hat_logzeile(log, "Störung '" + text + "' angelegt", log4cpp::Priority::INFO));
    }
}

// Each row leaves the later obstacles in place, so the text tells which check came first: missing
// write rights win over editing, editing wins over the closed state. A closed fault needs a
// network with write rights; an open one passes without a network.
TEST_F(Stoerungsbefehle, LoeschenPrueftDieRechteInDieserFolge)
{
    struct SFall {
        bool schreibrechte;
        bool bearbeitet;
        bool geschlossen;
        int netz;  // 0 none, 1 with rights, 2 without
        unsigned version;
        bool auftrag;
        const char* text;  // null: the confirmation comes
    };
    const std::vector<SFall> faelle = {
        {false, true, true, 0, 1, false, "Keine Rechte zum Löschen der Störung !"},
        {true, true, true, 0, 1, false, "Die Störung wird gerade bearbeitet und kann daher nicht gelöscht werden !"},
        {true, false, true, 0, 1, false, "Keine Rechte zum Löschen der abgeschlossenen Störung !"},
        {true, false, true, 2, 1, false, "Keine Rechte zum Löschen der abgeschlossenen Störung !"},
        {true, false, true, 1, 1, false, nullptr},
        {true, false, false, 0, 1, false, nullptr},
    };
    setze_mit_datenbank(false);
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.schreibrechte << f.bearbeitet << f.geschlossen << f.netz);
        setze_kundenversion(f.version);
        for (QMdiSubWindow* w : fhaupt.fmdi->subWindowList()) delete w;
        CMeldungsFaenger boxen;
        CReicheBoxAntworter bestaetigung;
        CStoerung* s = stoerung("L1");
        s->setze_schreibrechte(f.schreibrechte);
        s->setze_schreibstatus(f.bearbeitet);
        s->setze_closed(f.geschlossen);
        // With 0 the fault keeps no network at all, which for a closed fault leads to the same
        // refusal as a network without rights.
        if (f.netz) {
            auto netz = std::make_shared<CGGDatensatz>();
            netz->setze_nschreibrechte(f.netz == 1);
            s->setze_netz(netz);
        }
        CTestformen::stoerungsform(fhaupt.fmdi, s);
        fmodul.SlotStoerungLoeschen();
        if (f.text) {
            ASSERT_EQ(boxen.fmeldungen.size(), 1u);
            EXPECT_EQ(boxen.fmeldungen[0].titel, "Störung löschen");
            EXPECT_EQ(boxen.fmeldungen[0].text.toStdString(), f.text);
            // A refusal must come instead of the confirmation, not in addition to it.
            EXPECT_TRUE(bestaetigung.ftitel.empty());
        } else {
            EXPECT_TRUE(boxen.fmeldungen.empty());
            // "Nein": the form stays.
            EXPECT_EQ(bestaetigung.ftitel, (std::vector<QString>{QStringLiteral("Störung löschen")}));
            EXPECT_EQ(fhaupt.fmdi->subWindowList().size(), 1);
        }
        s->setze_netz(nullptr);
    }
    EXPECT_EQ(dienste().anzahl(), 0);
}

TEST_F(Stoerungsbefehle, BestaetigungZeigtSchluesselUndSchadenEinmal)
{
    // The angle brackets are there to make the escaping visible: F<1> has to appear as F&lt;1&gt;
    // in the table.
    CStoerung* s = stoerung("F<1>");
    s->setze_iddatenbank(42);
    s->gib_item_schluessel()->spgruppe = E_SPG_10KV;
    const CQString ohne = loeschbestaetigung_text(*s);
    EXPECT_TRUE(ohne.startsWith("<html><table>\n<tr bgcolor=\"#FFFFE0\"><td>Berichtsjahr</td><td><b>2024</b></td></tr>\n"));
    EXPECT_TRUE(ohne.contains("<tr bgcolor=\"#E4EEFF\"><td>Netzbetreiber</td><td><b>0193</b></td></tr>\n"));
    EXPECT_TRUE(ohne.contains(QString("<tr bgcolor=\"#FFFFE0\"><td>Spgs.gruppe</td><td><b>%1</b>").arg(int(E_SPG_10KV))));
    // The fault number in red, its markup escaped.
    EXPECT_TRUE(ohne.contains("<tr bgcolor=\"#FFFFE0\"><td>Störungsnummer</td><td><font color=\"#ff0000\"><b>"
                              "F&lt;1&gt;</b></font></td></tr>\n"));
    EXPECT_TRUE(ohne.contains("<tr bgcolor=\"#E4EEFF\"><td>Datenbank-ID</td><td><b>42</b></td></tr>\n"));
    EXPECT_TRUE(ohne.endsWith("</table></html>\n"));
    EXPECT_FALSE(ohne.contains("Achtung"));

    // The first location gets no damage number, the other two get SCH-1 and SCH-2. Two damaged
    // locations must still give a single warning row.
    for (int i = 0; i < 3; ++i) {
        CVDNFehlerort* ort = s->neuer_fehlerort(true);
        if (i > 0) ort->schaedennr() << QStringLiteral("SCH-%1").arg(i);
    }
    const CQString mit = loeschbestaetigung_text(*s);
    EXPECT_EQ(mit.count("Achtung"), 1);
    // The match runs to the closing tags, so the warning has to be the last row of the table.
    EXPECT_TRUE(mit.contains("<tr bgcolor=\"#FFFFE0\"><td>Achtung</td><td><font color=\"#ff0000\"><b>"
                             "Störung ist mit Schaden verknüpft!</b></font></td></tr>\n</table></html>\n"));
}

TEST_F(Stoerungsbefehle, JaSchliesstDieFormUndLoeschtNachId)
{
    // The deletion goes by the id of the record and not by this flag: with the flag off, id 42
    // still reaches the server.
    setze_mit_datenbank(false);
    CLogSammler log("befehle2_loeschen");
    for (const int id : {-1, 42}) {
        SCOPED_TRACE(id);
        CMeldungsFaenger boxen;
        CReicheBoxAntworter bestaetigung({QStringLiteral("Ja")});
        CStoerung* s = stoerung("L2");
        s->setze_iddatenbank(id);
        s->setze_zeitletzteaenderung(CZeitVDN(1, 3, 2024, 10, 0, 0, 0));
        CTestformen::stoerungsform(fhaupt.fmdi, s);
        fmodul.SlotStoerungLoeschen();
        ASSERT_EQ(bestaetigung.ftexte.size(), 1u);
        EXPECT_TRUE(bestaetigung.ftexte[0].contains("L2"));
        // The form is closed for both ids, even for -1, where the deletion itself is then refused
        // with a box.
        EXPECT_TRUE(fhaupt.fmdi->subWindowList().isEmpty());
        if (id < 0) {
            ASSERT_EQ(boxen.fmeldungen.size(), 1u);
            EXPECT_EQ(boxen.fmeldungen[0].text, "Störung nicht in Datenbank (id = -1)");
            EXPECT_EQ(dienste().anzahl("loescheStoerung"), 0);
        }
    }
    // The pass with -1 sent nothing, so the last request can only be the one for 42.
    const auto a = dienste().letzte_anfrage<o2_zevav::MLoescheStoerungAnfrage>("loescheStoerung");
    EXPECT_EQ(a.dbid(), 42);
    EXPECT_TRUE(a.mitlockmechanismus());
    EXPECT_TRUE(hat_logzeile(log, "Störung '42' gelöscht", log4cpp::Priority::INFO));
}

TEST_F(Stoerungsbefehle, UmbenennenMeldetNurDasFehlen)
{
    CLogSammler log("befehle2_umbenennen");
    CMeldungsFaenger boxen;
    CZugriffsmodus zugriff(1);
    fmodul.SlotStoerungUmbenennen();
    EXPECT_TRUE(boxen.fmeldungen.empty());
    EXPECT_TRUE(hat_logzeile(log, "NOT_IMPLEMENTED SlotStoerungUmbenennen() noch nicht implementiert",
                             log4cpp::Priority::INFO));
}

}  // namespace
