/*
 * Tests the fault record: columns, the sections of its comment, the plausibility rules, check
 * status, links to viewers, copying, the global fault list and the choice of numbers. Most tests
 * list a fault through neu(), change it and compare. For the rules, vollstaendig() builds a fault
 * that passes them all, so that a case breaks one thing and sees just the rule numbers that follow
 * from it. The fixture saves or resets the global settings that the tests change.
 */
#include "fernwaerme/model/cfwstoerung.h"

#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerungen.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "sektor/sektor_dienste.h"
#include "tests/fernwaerme/model/fw_testzugriff.h"
#include "tests/support/testhilfen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::fwmodell::CFWTestZugriff;
using orvesta::test::fwmodell::SFWSammlungenLeeren;

// Stands between the sections of the stored comment. The line breaks on both sides belong to it.
const QString SEP = QStringLiteral("\n<ZEL-EOB>\n");

CZeitVDN zeit(int tag, int stunde) { return CZeitVDN(tag, 3, 2023, stunde, 0, 0, 0); }

// Records what a record tells it.
class Anzeige : public CFWListViewItemInterface {
public:
    // Data updates are not recorded, so no test here makes a claim about them.
    void aktualisiere_daten(void*) override {}
    // Copies the value out at once, because the pointer is the caller's and need not stay valid
    // after the call.
    void setze_pruefstatus(int* status) override { stati.push_back(*status); }
    void setze_pruefergebnisse(std::map<int, bool>* ergebnisse) override { ergebnisse_zuletzt = *ergebnisse; }
    std::vector<int> stati;
    std::map<int, bool> ergebnisse_zuletzt;
};

// Rule texts, the check classes, the switch for caller data and the write protection are global.
// TearDown sets them for the next test, except for the rule texts, which stay loaded.
class FWStoerung : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        ASSERT_TRUE(lade_fw_pruefregeln(CQString(ORVESTA_SUPPORT_QUELLE "/fernwaerme_regelwerk.inf")));
        falte_klassen = gib_sv_fernwaerme_plausi_classes().gib_qwert();
        // With the protection on, an unforced status or result would be dropped, and the checks
        // could not store what they find.
        setze_globalen_schreibschutz(false);
    }
    void TearDown() override
    {
        gib_sv_fernwaerme_plausi_classes().setze_qwert(falte_klassen);
        gib_sv_fernwaerme_datenuebername_vom_anrufer().setze_wert(E_NEIN);
        setze_globalen_schreibschutz(true);
    }

    // Puts the new fault on the global list. Operator and network have defaults, since many tests
    // vary just number and year.
    CFWStoerung* neu(const char* nummer, unsigned int jahr, const char* evunr = "4711", const char* netz = "N1")
    {
        auto* s = new CFWStoerung(CFWSchluessel(CQString(evunr), CQString(netz), jahr));
        s->setze_nummer(CQString(nummer));
        haenge_stoerung_an(s);
        return s;
    }
    // A listed fault with everything the report check asks for.
    CFWStoerung* vollstaendig()
    {
        CFWStoerung* s = neu("00001", 2023);
        s->setze_zeit(e_fs_v_meld_zeit, zeit(1, 8));
        // The single letter is enough even for a postcode or house number: the check asks whether
        // these fields are filled, not what they hold.
        for (int spalte : {e_fs_s_meld_telefon, e_fs_s_stoer_name, e_fs_s_stoer_strasse, e_fs_s_stoer_hausnr,
                           e_fs_s_stoer_ort, e_fs_s_stoer_plz, e_fs_s_meld_name, e_fs_s_meld_strasse,
                           e_fs_s_meld_hausnr, e_fs_s_meld_ort, e_fs_s_meld_plz, e_fs_s_wl_an1, e_fs_s_wl_an2,
                           e_fs_s_evunummer, e_fs_s_meld_inhalt})
            s->setze_string(spalte, CQString("x"));
        // The times rise from the message at 8 over the forwardings at 9 and 10 to 11, so no rule
        // about their order fires until a case moves one of them.
        s->setze_zeit(e_fs_v_wl_um1, zeit(1, 9));
        s->setze_zeit(e_fs_v_wl_um2, zeit(1, 10));
        s->setze_zeit(e_fs_v_wl_um10, zeit(1, 11));
        return s;
    }
    // The rule numbers in a check text.
    static QStringList regeln(const QString& text)
    {
        QStringList nummern;
        // Splits at the literal characters backslash and n, not at line breaks, and keeps what
        // stands before the colon: "M01 : Der Meldezeitpunkt fehlt." gives "M01".
        for (const QString& teil : text.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
            nummern << teil.section(QStringLiteral(" : "), 0, 0);
        return nummern;
    }

    CFWTestZugriff fzugriff;
    SFWSammlungenLeeren fleeren;
    CQString falte_klassen;
};

TEST_F(FWStoerung, NeueStoerungHatKeinSchreibrechtUndUngesetzteWerte)
{
    const CFWStoerung s;
    EXPECT_EQ(s.gib_id(), -1);
    EXPECT_FALSE(s.darf_sschreiben());
    EXPECT_TRUE(s.ist_freigegeben());
    EXPECT_FALSE(s.ist_abgeschlossen());
    EXPECT_EQ(s.gib_uint(e_fs_i_pstatus), 99999999u);
    EXPECT_TRUE(s.gib_zeit(e_fs_v_meld_zeit).ist_ungueltig());
    EXPECT_NE(s.gib_dokumente(), nullptr);
    // The document object exists from the start and points back to its fault.
    EXPECT_EQ(s.gib_dokumente()->gib_stoerung(), &s);
    EXPECT_EQ(gib_meldungsnetznummer(), QStringLiteral(" Meldung"));
}

TEST_F(FWStoerung, SpaltenUndSchluessel)
{
    // Declared before the fault that links to it, so it is destroyed after the fault.
    CFWNetz netz(CFWSchluessel(CQString("4711"), CQString("N1"), 2021));
    netz.setze_id(42);
    CFWStoerung s(CFWSchluessel(CQString("4711"), CQString("N1"), 2021));
    s.setze_netz(&netz);
    s.setze_id(7);
    // The key was built with 2021. Both the column and gib_jahr must give the new year.
    s.setze_jahr(2022);
    s.setze_nummer(CQString("00003"));
    s.setze_abgeschlossen(true);
    EXPECT_EQ(s.gib_int(e_fs_g_netzid), 42);
    EXPECT_EQ(s.gib_string(e_fs_s_evunummer), QStringLiteral("4711"));
    EXPECT_EQ(s.gib_int(e_fs_r_id), 7);
    EXPECT_EQ(s.gib_int(e_fs_i_jahr), 2022);
    EXPECT_EQ(s.gib_jahr(), 2022u);
    EXPECT_EQ(s.gib_string(e_fs_s_nummer), QStringLiteral("00003"));
    EXPECT_TRUE(s.gib_bool(e_fs_b_abgeschlossen));
    // A network column is ignored on a fault: the write is dropped and the read stays empty.
    s.setze_string(e_fn_s_netzname, CQString("fremd"));
    EXPECT_TRUE(s.gib_string(e_fn_s_netzname).isEmpty());
    // Locking a fault also switches the global write protection off, and releasing it switches
    // that on again. Code that releases a fault therefore affects unforced changes to other
    // records.
    s.setze_freigabe(false);
    EXPECT_TRUE(s.gib_bool(e_fs_b_lock));
    EXPECT_FALSE(gib_globalen_schreibschutz());
    s.setze_freigabe(true);
    EXPECT_FALSE(s.ist_gesperrt());
    EXPECT_TRUE(gib_globalen_schreibschutz());
}

TEST_F(FWStoerung, KommentarabschnitteSetzen)
{
    CFWStoerung s;
    s.setze_meldetext(CQString("A"));
    // The first setter on an empty store writes both separators, so the remark has its place even
    // while empty. Setting the remark first gives the mirrored form, and the final text does not
    // depend on the order of calls.
    EXPECT_EQ(s.gib_kommentartext(), "A" + SEP + SEP);
    EXPECT_TRUE(s.gib_bemerkung().isEmpty());
    s.setze_bemerkung(CQString("B"));
    EXPECT_EQ(s.gib_kommentartext(), "A" + SEP + "B" + SEP);
    EXPECT_EQ(s.gib_meldetext(), QStringLiteral("A"));

    CFWStoerung t;
    t.setze_bemerkung(CQString("B"));
    EXPECT_EQ(t.gib_kommentartext(), SEP + "B" + SEP);
    EXPECT_TRUE(t.gib_meldetext().isEmpty());
    t.setze_meldetext(CQString("A"));
    EXPECT_EQ(t.gib_kommentartext(), "A" + SEP + "B" + SEP);

    // A fourth piece is dropped by either setter; a store without separator
    // keeps only the new message text.
    CFWStoerung u;
    u.setze_kommentartext(CQString("A" + SEP + "B" + SEP + "C" + SEP + "D"));
    u.setze_bemerkung(CQString("X"));
    // The third piece survives without a separator behind it, because it is the last one left
    // after D is dropped.
    EXPECT_EQ(u.gib_kommentartext(), "A" + SEP + "X" + SEP + "C");
    u.setze_kommentartext(CQString("A" + SEP + "B" + SEP + "C" + SEP + "D"));
    u.setze_meldetext(CQString("Y"));
    EXPECT_EQ(u.gib_kommentartext(), "Y" + SEP + "B" + SEP + "C");
    u.setze_kommentartext(CQString("alt"));
    u.setze_meldetext(CQString("neu"));
    EXPECT_EQ(u.gib_kommentartext(), "neu" + SEP);
}

TEST_F(FWStoerung, TextMitDemTrennerTeiltDenSpeicherNicht)
{
    // Texts that hold the separator, parts of it, another spelling in upper and lower case, or a
    // form with a backslash must all come back unchanged.
    const QStringList texte = {SEP, "vor" + SEP + "nach", QStringLiteral("<zel-eob>"), QStringLiteral("x\n<ZEL-EOB>"),
                               QStringLiteral("<ZEL-EOB\\>"), QStringLiteral("ohne Marke \\ <ZEL>")};
    for (const QString& text : texte) {
        CFWStoerung s;
        s.setze_meldetext(CQString(text));
        // The added mark makes the two sections differ, so a mix-up between them would show.
        s.setze_bemerkung(CQString(text + "!"));
        EXPECT_EQ(s.gib_meldetext(), text) << text.toStdString();
        EXPECT_EQ(s.gib_bemerkung(), text + "!") << text.toStdString();
        // Exactly two separators prove that one inside a text is stored in a changed form;
        // unchanged it would split the store in the wrong place.
        EXPECT_EQ(s.gib_kommentartext().count(SEP), 2) << text.toStdString();
    }
    // Plain texts are stored as they are.
    CFWStoerung s;
    s.setze_meldetext(CQString("ohne Marke \\ <ZEL>"));
    EXPECT_EQ(s.gib_kommentartext(), "ohne Marke \\ <ZEL>" + SEP + SEP);
    // A stored separator in another case still separates.
    s.setze_kommentartext(CQString("A\n<Zel-EOB>\nB\n<Zel-EOB>\n"));
    EXPECT_EQ(s.gib_meldetext(), QStringLiteral("A"));
    EXPECT_EQ(s.gib_bemerkung(), QStringLiteral("B"));
}

TEST_F(FWStoerung, Namen)
{
    CFWStoerung* s = neu("00003", 2021, "4711", "0815");
    EXPECT_EQ(s->gib_text(), QStringLiteral("FW_2021 4711 0815 00003"));
    // The display text separates the parts with blanks, the file name with underscores.
    EXPECT_EQ(s->gib_dateiname(), QStringLiteral("FW_2021_4711_0815_00003"));
}

TEST_F(FWStoerung, VollstaendigeStoerungBestehtDiePlausibilitaet)
{
    CFWStoerung* s = vollstaendig();
    CQString meldung;
    // Here true means passed, the reverse of the key check of a network, where true means an
    // error.
    EXPECT_TRUE(s->pruefe_plausibilitaet(meldung));
    EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
}

TEST_F(FWStoerung, PlausibilitaetsregelnInReihenfolge)
{
    struct Fall {
        const char* name;
        std::function<void(CFWStoerung&)> aendern;
        // Decides which address is required: with the switch on the caller's, with it off that of
        // the fault location.
        bool vom_anrufer;
        QStringList regeln;
    };
    const std::vector<Fall> faelle = {
        {"ohne Meldezeit", [](CFWStoerung& s) { s.setze_zeit(e_fs_v_meld_zeit, CZeitVDN()); }, false, {"M01"}},
        {"erste Weiterleitung vor Meldung", [](CFWStoerung& s) { s.setze_zeit(e_fs_v_wl_um1, zeit(1, 7)); }, false,
         {"M11"}},
        {"ohne Meldezeit, erste Weiterleitung frueh",
         [](CFWStoerung& s) {
             // The first forwarding at 7 would break M11, but without a message time there is
             // nothing to compare with, so just M01 is reported.
             s.setze_zeit(e_fs_v_meld_zeit, CZeitVDN());
             s.setze_zeit(e_fs_v_wl_um1, zeit(1, 7));
         },
         false, {"M01"}},
        {"zweite vor erster", [](CFWStoerung& s) { s.setze_zeit(e_fs_v_wl_um2, zeit(1, 8)); }, false, {"M14"}},
        {"zweite vor erster ohne Meldezeit",
         [](CFWStoerung& s) {
             // The second forwarding at 8 lies before the first at 9, yet M14 is not reported
             // either while the message time is missing.
             s.setze_zeit(e_fs_v_meld_zeit, CZeitVDN());
             s.setze_zeit(e_fs_v_wl_um2, zeit(1, 8));
         },
         false, {"M01"}},
        {"Fertigstellung vor zweiter", [](CFWStoerung& s) { s.setze_zeit(e_fs_v_wl_um10, zeit(1, 9)); }, false,
         {"M17"}},
        {"ohne dritte, aber mit Zeit 10", [](CFWStoerung& s) { s.setze_zeit(e_fs_v_wl_um3, CZeitVDN()); }, false, {}},
        {"ohne Weiterleitungen",
         [](CFWStoerung& s) {
             // Missing names and times bring M09, M10, M12, M13 and M16. The rules about the order
             // of times, M11, M14 and M17, stay silent when there are no times.
             for (int spalte : {e_fs_s_wl_an1, e_fs_s_wl_an2}) s.setze_string(spalte, CQString());
             for (int spalte : {e_fs_v_wl_um1, e_fs_v_wl_um2, e_fs_v_wl_um10}) s.setze_zeit(spalte, CZeitVDN());
         },
         false, {"M09", "M10", "M12", "M13", "M16"}},
        {"Ort leer, ohne Uebernahme",
         [](CFWStoerung& s) {
             // The expected list follows the order in which the fields are checked, so M22 for the
             // postcode comes last. The comparison depends on that order.
             for (int spalte : {e_fs_s_stoer_name, e_fs_s_stoer_strasse, e_fs_s_stoer_hausnr, e_fs_s_stoer_ort,
                                e_fs_s_stoer_plz})
                 s.setze_string(spalte, CQString());
         },
         false, {"M21", "M23", "M24", "M25", "M22"}},
        {"Ort leer, mit Uebernahme",
         [](CFWStoerung& s) { s.setze_string(e_fs_s_stoer_name, CQString()); }, true, {}},
        {"Anrufer leer, mit Uebernahme",
         [](CFWStoerung& s) {
             // The mirrored case: with the switch on, the caller's fields are required, and again
             // the postcode rule, M04, comes last.
             for (int spalte : {e_fs_s_meld_name, e_fs_s_meld_strasse, e_fs_s_meld_hausnr, e_fs_s_meld_ort,
                                e_fs_s_meld_plz})
                 s.setze_string(spalte, CQString());
         },
         true, {"M03", "M05", "M06", "M07", "M04"}},
        {"Anrufer leer, ohne Uebernahme", [](CFWStoerung& s) { s.setze_string(e_fs_s_meld_name, CQString()); },
         false, {}},
        {"Telefon, Betreiber, Inhalt",
         [](CFWStoerung& s) {
             for (int spalte : {e_fs_s_meld_telefon, e_fs_s_evunummer, e_fs_s_meld_inhalt})
                 s.setze_string(spalte, CQString());
         },
         false, {"M02", "M18", "M19"}},
    };
    for (const Fall& f : faelle) {
        // Set anew for each case, because the switch is global and would otherwise keep the value
        // of the case before.
        gib_sv_fernwaerme_datenuebername_vom_anrufer().setze_wert(f.vom_anrufer ? E_JA : E_NEIN);
        // A fresh complete fault for each case, deleted at the end of the round, keeps the changes
        // of one case out of the next.
        CFWStoerung* s = vollstaendig();
        f.aendern(*s);
        CQString meldung;
        EXPECT_EQ(s->pruefe_plausibilitaet(meldung), f.regeln.isEmpty()) << f.name;
        EXPECT_EQ(regeln(meldung), f.regeln) << f.name << ": " << meldung.toStdString();
        delete s;
    }
}

TEST_F(FWStoerung, RegeltextMitNummerUndMarke)
{
    CFWStoerung* s = vollstaendig();
    s->setze_zeit(e_fs_v_meld_zeit, CZeitVDN());
    CQString meldung;
    s->pruefe_plausibilitaet(meldung);
    // The text is compared in full: number, colon, rule text and the mark made of literal
    // backslashes and letters.
    EXPECT_EQ(meldung, QStringLiteral("M01 : Der Meldezeitpunkt fehlt.\\n\\n"));
}

TEST_F(FWStoerung, PruefeOhneUndMitNetz)
{
    Anzeige baum;
    Anzeige formular;
    gib_sv_fernwaerme_plausi_classes().setze_qwert(CQString("0"));
    CFWStoerung* s = neu("00001", 2023);
    s->setze_listviewitem(&baum);
    s->setze_formular(&formular);
    CQString meldung;
    // The result maps a check class to its error flag. The fault is nearly empty, so class 0
    // fails. The status stays 0, but both viewers receive the result.
    EXPECT_EQ(s->pruefe(meldung), (CFWStoerung::Pruefergebnisse{{0, true}}));
    EXPECT_EQ(s->gib_pruefstatus(), 0);
    EXPECT_EQ(baum.ergebnisse_zuletzt, (std::map<int, bool>{{0, true}}));
    EXPECT_EQ(formular.ergebnisse_zuletzt, (std::map<int, bool>{{0, true}}));

    gib_sv_fernwaerme_plausi_classes().setze_qwert(CQString("1;2;3"));
    // Class 0 is in the result although the setting does not name it. Classes 2 and 3 are named
    // but missing, because no network is linked yet.
    EXPECT_EQ(s->pruefe(meldung), (CFWStoerung::Pruefergebnisse{{0, true}, {1, false}}));

    CFWNetz* netz = CFWNetze::neuesNetz(s->gib_schluessel());
    s->setze_netz(netz);
    CQString zweite;
    // With the network linked, classes 2 and 3 join in and the status becomes 1. The viewers got a
    // status just in this run: their lists hold one entry after three checks.
    EXPECT_EQ(s->pruefe(zweite), (CFWStoerung::Pruefergebnisse{{0, true}, {1, false}, {2, true}, {3, true}}));
    EXPECT_EQ(s->gib_pruefstatus(), 1);
    EXPECT_EQ(s->gib_int(e_fs_i_pstatus), 1);
    EXPECT_EQ(baum.stati, (std::vector<int>{1}));
    EXPECT_EQ(formular.stati, (std::vector<int>{1}));
    EXPECT_FALSE(zweite.isEmpty());
    // The viewers are local and end with this test, while the fault stays on the global list; it
    // must not keep links to them.
    s->setze_listviewitem(nullptr);
    s->setze_formular(nullptr);
}

TEST_F(FWStoerung, PruefstatusGesperrtNurErzwungenAberImmerGemeldet)
{
    Anzeige baum;
    CFWStoerung* s = neu("00001", 2023);
    s->setze_listviewitem(&baum);
    setze_globalen_schreibschutz(true);
    // The protection stops the change but not the message: the fault keeps status 0 while the
    // viewer is told 2. With the forced call after it, the viewer has seen 2 twice.
    s->setze_pruefstatus(2, false);
    EXPECT_EQ(s->gib_pruefstatus(), 0);
    // Check results obey the same protection as the status: without force nothing is stored.
    s->setze_pruefergebnisse({{0, false}}, false);
    EXPECT_TRUE(s->gib_pruefergebnisse().empty());
    s->setze_pruefstatus(2, true);
    EXPECT_EQ(s->gib_pruefstatus(), 2);
    EXPECT_EQ(baum.stati, (std::vector<int>{2, 2}));
    EXPECT_FALSE(CFWStoerung::alle_fehlerfrei());
}

TEST_F(FWStoerung, VerknuepfungenWerdenBeiderseitsGeloest)
{
    auto* baum = new Anzeige;
    auto* formular = new Anzeige;
    CFWStoerung* s = neu("00001", 2023);
    s->setze_listviewitem(baum);
    s->setze_formular(formular);
    // Setting the viewer on the fault also sets the way back, so either side can undo the link
    // when it is destroyed.
    EXPECT_EQ(baum->fDatensatz, s);
    EXPECT_EQ(formular->fDatensatz, s);
    // The viewer goes first: the fault keeps no link to it.
    delete formular;
    EXPECT_EQ(s->gib_formular(), nullptr);
    // Called after the form is gone; with a link left behind, this would reach a destroyed object.
    s->setze_pruefstatus(1, true);
    // The fault goes first: the tree item keeps no link to it.
    delete s;
    EXPECT_EQ(baum->fDatensatz, nullptr);
    delete baum;

    // An item that shows another fault leaves the first one.
    Anzeige item;
    CFWStoerung* a = neu("00001", 2023);
    CFWStoerung* b = neu("00002", 2023);
    a->setze_listviewitem(&item);
    // An item shows one record at a time. Taking it over for b has to clear the link in a, or a
    // would go on reporting to an item that no longer shows it.
    b->setze_listviewitem(&item);
    EXPECT_EQ(a->gib_listviewitem(), nullptr);
    EXPECT_EQ(item.fDatensatz, b);
    delete b;
    EXPECT_EQ(item.fDatensatz, nullptr);
}

TEST_F(FWStoerung, KopieOhneNetzIdUndDokumente)
{
    CFWNetz netz;
    CFWStoerung* quelle = neu("00005", 2021);
    quelle->setze_netz(&netz);
    quelle->setze_id(9);
    quelle->setze_aus_db_gelesen(true);
    quelle->setze_darf_sschreiben(true);
    quelle->setze_meldetext(CQString("Text"));
    quelle->setze_pruefstatus(2, true);
    quelle->gib_dokumente()->setze_stringliste(e_fd_l_document, {QStringLiteral("a.jpg")});
    // The copy takes number, texts, status and write right, but not the network link, the id, the
    // database flag or the documents.
    CFWStoerung kopie(*quelle);
    EXPECT_EQ(kopie.gib_netz(), nullptr);
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_EQ(kopie.gib_int(e_fs_r_id), -1);
    EXPECT_FALSE(kopie.ist_aus_db_gelesen());
    EXPECT_TRUE(kopie.darf_sschreiben());
    EXPECT_EQ(kopie.gib_nummer(), QStringLiteral("00005"));
    EXPECT_EQ(kopie.gib_meldetext(), QStringLiteral("Text"));
    EXPECT_EQ(kopie.gib_pruefstatus(), 2);
    EXPECT_TRUE(kopie.gib_pruefergebnisse().empty());
    EXPECT_TRUE(kopie.gib_dokumente()->gib_stringliste(e_fd_l_document).isEmpty());
    // The copy has a document object of its own that points to the copy, not to the source.
    EXPECT_EQ(kopie.gib_dokumente()->gib_stoerung(), &kopie);
    // Copying does not list the new fault. That suits this local one, which ends with the test.
    EXPECT_EQ(CFWStoerung::gib_stoerungsliste().size(), 1u);
}

TEST_F(FWStoerung, StoerungslisteSuchenUndLoeschen)
{
    CFWStoerung* a = neu("00001", 2021, "4711", "N1");
    CFWStoerung* b = neu("00001", 2021, "4711", "N2");
    neu("00002", 2022);
    // The network number comes before the operator here, the reverse of the order in the key
    // constructor. Both are texts, so a swap would compile and just find nothing.
    EXPECT_EQ(CFWStoerung::finde_stoerung(CQString("N2"), CQString("4711"), 2021, CQString("00001")), b);
    EXPECT_EQ(suche_fw_stoerung(CQString("N1"), CQString("4711"), 2021, CQString("00001")), a);
    EXPECT_EQ(CFWStoerung::finde_stoerung(CQString("N3"), CQString("4711"), 2021, CQString("00001")), nullptr);
    EXPECT_EQ(CFWStoerung::finde_stoerung(CQString("N1"), CQString("4711"), 2022, CQString("00001")), nullptr);
    EXPECT_EQ(CFWStoerung::gib_stoerungen_des_jahres(2021), (std::vector<CFWStoerung*>{a, b}));
    // Fault a itself is left out, but b has the same number in the same year. That b belongs to
    // another network does not help: numbers are compared across all networks of a year.
    EXPECT_FALSE(CFWStoerung::ist_nummer_frei(CQString("00001"), 2021, a));
    EXPECT_TRUE(CFWStoerung::ist_nummer_frei(CQString("00002"), 2021, nullptr));
    // Takes the fault off the list without freeing it, so the test deletes it afterwards.
    CFWStoerung::entferne_stoerung(a);
    EXPECT_EQ(CFWStoerung::gib_stoerungen_des_jahres(2021), (std::vector<CFWStoerung*>{b}));
    delete a;
    EXPECT_TRUE(CFWStoerung::alle_fehlerfrei());
    CFWStoerung::loesche_alle();
    EXPECT_TRUE(gib_fw_stoerungsliste().empty());
    // An empty list counts as free of errors.
    EXPECT_TRUE(CFWStoerung::alle_fehlerfrei());
}

TEST_F(FWStoerung, NeueStoerungsnummer)
{
    EXPECT_EQ(CFWStoerung::gib_neue_nummer(2023, CQString()), QStringLiteral("00001"));
    // The number passed in is counted up even though no fault is listed; an empty one makes the
    // function look for the last number itself.
    EXPECT_EQ(CFWStoerung::gib_neue_nummer(2023, CQString("00010")), QStringLiteral("00011"));
    neu("00007", 2023)->setze_erfassungszeit(zeit(5, 1));
    neu("00003", 2023)->setze_erfassungszeit(zeit(2, 1));
    neu("00008", 2023)->setze_erfassungszeit(zeit(1, 1));
    neu("00050", 2022)->setze_erfassungszeit(zeit(9, 1));
    // The latest recording time decides, not the highest number: 00007 of day 5 wins over 00008 of
    // day 1. The fault of day 9 is later but belongs to 2022.
    EXPECT_EQ(CFWStoerung::gib_letzte_nummer(2023), QStringLiteral("00007"));
    // Counting from 00007 gives 00008, which is taken in 2023, so the result is 00009. Passing
    // 00007 explicitly leads to the same number.
    EXPECT_EQ(CFWStoerung::gib_neue_nummer(2023, CQString()), QStringLiteral("00009"));
    EXPECT_EQ(CFWStoerung::gib_neue_nummer(2023, CQString("00007")), QStringLiteral("00009"));
    // No digits to count up, so the result is empty. For 99 it is empty too, because 100 would
    // need a third digit; callers have to expect an empty number.
    EXPECT_EQ(CFWStoerung::gib_neue_nummer(2023, CQString("X")), QString());
    EXPECT_EQ(CFWStoerung::gib_neue_nummer(2023, CQString("99")), QString());
}

}  // namespace
