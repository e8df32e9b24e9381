// The damage-link dialogs of a fault location: the linked list, the offer
// list, linking, unlinking and new damages through a damage module of the
// test's own, failures of the damage database, read-only faults and the
// absent damage module.
#include "zevav/entry/cfoschadensliste.h"
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/fehlerort_items.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/entry/schadens_testhilfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"

#include <QDate>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <memory>

using erfassung_test::ErfassungTest;
using schaden_test::CMeldungen;
using schaden_test::CTestSchadensmodul;
using schaden_test::schaden;

namespace {

// Each test gets one writable fault with one fault location and an empty damage module. It fills
// the module, builds dialogs on ffo, calls their slots directly and then compares ffo's number
// list with what the module recorded. The process-wide settings changed here are put back in the
// destructor, so the order of the tests does not matter.
class Schadensliste : public ErfassungTest {
protected:
    // The initialiser list reads the customer version and the shell services before the body
    // replaces them; moving these reads into the body after the replacements would make the
    // destructor restore the wrong values.
    Schadensliste() : fkv(gib_ovmisc_kundenversion()), fshell(app_shell())
    {
        setze_shell_dienste(&fmeldungen);
        kunde(0);
        fst = stoerung(1, 2, true);
        // The slots that change something need a writable fault;
        // SchreibgeschuetzterFehlerVerknuepftNichts takes this status away again.
        fst->setze_schreibstatus(true);
        ffo = fst->neuer_fehlerort(true);
    }
    ~Schadensliste() override
    {
        // A dialog that has already destroyed itself left a null QPointer, and deleting null does
        // nothing. The dialogs go first, while the fault, the module and the message services they
        // may use still exist.
        for (auto& d : fdialoge) delete d.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // NeuerSchadenWirdVerknuepftOderNichts registers a widget on its own stack, which is gone
        // by now, so the pointer must not outlive the test.
        setze_schadensbaum(nullptr);
        // The read-only test ends with the global protection switched on; without this reset every
        // later test would find its faults locked.
        setze_stoerung_schreibschutz_global(false);
        setze_kundenversion(fkv);
        setze_shell_dienste(fshell);
    }

    // Builds a parentless dialog on ffo, shows it and notes it for the destructor. The raw pointer
    // stays usable after a slot has closed the dialog only until pending deferred deletions are
    // carried out; after that only the QPointer in fdialoge can be asked.
    template <class T>
    T* dialog()
    {
        auto* d = new T(ffo, nullptr, CQString("test"));
        d->show();
        fdialoge.push_back(d);
        return d;
    }

    // Returns one column as text from top to bottom, so that a single comparison covers content,
    // order and row count.
    static QStringList spalte(const CQTableView* t, int s)
    {
        QStringList werte;
        for (int r = 0; r < t->model()->rowCount(); ++r) werte << t->gib_zellwert(r, s).toString();
        return werte;
    }

    // Finds the first row from ab on whose number is exactly equal, or -1 if there is none. With
    // equal numbers the upper row wins.
    static int zeile_von(const CQTableView* t, const QString& nummer, int ab = 0)
    {
        for (int r = ab; r < t->model()->rowCount(); ++r)
            if (t->gib_zellwert(r, 0).toString() == nummer) return r;
        return -1;
    }

    // Works on the selection model instead of clicking, so several rows can be selected whatever
    // selection mode the view has. Select adds to what is there, hence the clearing first; Rows
    // widens the one index to the whole row.
    static void waehle(CQTableView* t, std::initializer_list<int> zeilen)
    {
        t->selectionModel()->clearSelection();
        for (int r : zeilen)
            t->selectionModel()->select(t->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Returns a copy of the number list, so a comparison cannot change it; tests that need to
    // overwrite the list go through ffo->schaedennr().
    QStringList liste() const { return ffo->gib_schaedennr(); }

    unsigned fkv;
    CShellDienste* fshell;
    CMeldungen fmeldungen;
    // Tests set schaeden, neu, datenbank and fehler before they act and read eintraege,
    // loeschungen, masken and vorbelegungen afterwards. The records pile up within a test, so
    // loops over several cases have to clear those they check.
    CTestSchadensmodul fmodul;
    CStoerung* fst = nullptr;
    CVDNFehlerort* ffo = nullptr;
    // QPointer turns null when its dialog is destroyed, which both prevents a double delete and
    // lets a test prove that a dialog is gone.
    std::vector<QPointer<QDialog>> fdialoge;
};

TEST_F(Schadensliste, VerknuepfteSchaedenInListenfolge)
{
    // The module holds S-1 before S-2 and no S-9, while the location lists S-2, S-9, S-1. The
    // table must follow the location, so row 0 is the damage with the all-zero time and row 1 the
    // missing one.
    fmodul.schaeden = {schaden(1, "S-1", "S-0815"), schaden(2, "S-2", "S-0815", CZeitVDN(0, 0, 0, 0, 0, 0, 0))};
    for (const char* nr : {"S-2", "S-9", "S-1"}) ffo->fuege_schadennr_hinzu(CQString(nr));
    auto* d = dialog<CFOSchadensliste>();
    const CQTableView* t = d->gib_tabelle();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Schadenauswahl"));
    ASSERT_EQ(t->model()->columnCount(), 4);
    QStringList koepfe;
    for (int s = 0; s < 4; ++s) koepfe << t->model()->headerData(s, Qt::Horizontal).toString();
    EXPECT_EQ(koepfe, (QStringList{"Schadennummer", "Datum", "ID der Komponente", "Schadenort"}));
    EXPECT_EQ(spalte(t, 0), (QStringList{"S-2", "S-9", "S-1"}));
    // An invalid damage date leaves the cell empty; a missing damage says so.
    EXPECT_FALSE(t->gib_zellwert(0, 1).toDate().isValid());
    EXPECT_EQ(t->gib_zellwert(0, 2).toString(), QStringLiteral("K-2"));
    EXPECT_EQ(t->gib_zellwert(1, 2).toString(), QStringLiteral("Schaden 'S-9' in DB nicht vorhanden"));
    EXPECT_TRUE(t->gib_zellwert(1, 3).toString().isEmpty());
    EXPECT_EQ(t->gib_zellwert(2, 1).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(t->gib_zellwert(2, 3).toString(), QStringLiteral("Ort S-1"));
    // Loading writes nothing.
    EXPECT_EQ(liste(), (QStringList{"S-2", "S-9", "S-1"}));
    EXPECT_TRUE(fmodul.eintraege.empty());
}

TEST_F(Schadensliste, AngebotOhneVerknuepfteNachNummerSortiert)
{
    // A-9 already carries a fault number and is not offered. The rest is sorted as text, not by
    // value: A-10 comes before A-3 because "1" is less than "3".
    fmodul.schaeden = {schaden(1, "B-2"), schaden(2, "A-9", "S-1"), schaden(3, "A-10"), schaden(4, "A-3")};
    auto* d = dialog<CSchadensliste>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Schadensliste"));
    EXPECT_EQ(spalte(d->gib_tabelle(), 0), (QStringList{"A-10", "A-3", "B-2"}));
}

TEST_F(Schadensliste, VerknuepfenHaengtGenauEinmalAn)
{
    // "A-1" is a prefix of the number already linked: only equal texts count.
    ffo->fuege_schadennr_hinzu(CQString("A-12"));
    // Damages 1 and 2 share the number A-1, but damage 1 belongs to another fault. The offer
    // therefore has a single A-1 row, and linking it must write damage 2.
    fmodul.schaeden = {schaden(1, "A-1", "X-7"), schaden(2, "A-1"), schaden(3, "A-12")};
    auto* d = dialog<CSchadensliste>();
    QPointer<CSchadensliste> lebt(d);
    waehle(d->gib_tabelle(), {zeile_von(d->gib_tabelle(), "A-1")});
    d->verknuepf_slot();
    EXPECT_EQ(liste(), (QStringList{"A-12", "A-1"}));
    // The linked damage of the same number is passed over.
    ASSERT_EQ(fmodul.eintraege.size(), 1u);
    EXPECT_EQ(fmodul.eintraege[0].id, 2u);
    EXPECT_EQ(fmodul.eintraege[0].fo, CQString("S-0815"));
    EXPECT_TRUE(d->isHidden());

    // A number already in the list is not added again, the damage is still written.
    fmodul.schaeden.push_back(schaden(4, "A-12"));
    // A-12 is offered although the location lists it, because the offer goes by the fault number
    // stored with the damage, and damage 3 has none. Damages 3 and 4 are now both free under A-12;
    // the first, 3, is written.
    auto* d2 = dialog<CSchadensliste>();
    waehle(d2->gib_tabelle(), {zeile_von(d2->gib_tabelle(), "A-12")});
    d2->verknuepf_slot();
    EXPECT_EQ(liste(), (QStringList{"A-12", "A-1"}));
    ASSERT_EQ(fmodul.eintraege.size(), 2u);
    EXPECT_EQ(fmodul.eintraege[1].id, 3u);
}

TEST_F(Schadensliste, OhneSchadendatenbankAendertSichNurDieListe)
{
    // Without a damage database linking still succeeds, but only on the location: the number is
    // added, no write is recorded and the damage keeps its empty fault number.
    fmodul.datenbank = false;
    fmodul.schaeden = {schaden(1, "A-1")};
    auto* d = dialog<CSchadensliste>();
    waehle(d->gib_tabelle(), {0});
    d->verknuepf_slot();
    EXPECT_EQ(liste(), QStringList{"A-1"});
    EXPECT_TRUE(fmodul.eintraege.empty());
    EXPECT_TRUE(fmodul.schaeden[0].stoerungsnummer.isEmpty());
}

TEST_F(Schadensliste, ZweiGewaehlteZeilenVerknuepfenNurDieErste)
{
    fmodul.schaeden = {schaden(1, "C-3"), schaden(2, "A-1"), schaden(3, "B-2")};
    auto* d = dialog<CSchadensliste>();
    CQTableView* t = d->gib_tabelle();
    // Sorted, the rows are A-1, B-2, C-3. C-3 is selected first, yet B-2 is linked: the upper row
    // counts, not the order of selection.
    waehle(t, {zeile_von(t, "C-3"), zeile_von(t, "B-2")});
    d->verknuepf_slot();
    EXPECT_EQ(liste(), QStringList{"B-2"});
    EXPECT_TRUE(d->isHidden());
}

TEST_F(Schadensliste, FehlschlagBeimSchreibenLaesstDieListe)
{
    fmodul.schaeden = {schaden(1, "A-1"), schaden(2, "B-2", "S-0815")};
    ffo->fuege_schadennr_hinzu(CQString("B-2"));
    // A non-empty fehler makes the module's writes fail with this text. The dialog must pass the
    // text on unchanged as a critical message, bring up the log window and leave the number list
    // alone.
    fmodul.fehler = CQString("Fehler beim Ergänzen der Störungsnummer S-0815 bei Schaden A-1 in die Tabelle schaden");
    auto* d = dialog<CSchadensliste>();
    waehle(d->gib_tabelle(), {zeile_von(d->gib_tabelle(), "A-1")});
    d->verknuepf_slot();
    EXPECT_EQ(liste(), QStringList{"B-2"});
    EXPECT_EQ(fmeldungen.kritisch, QStringList{QString(fmodul.fehler)});
    EXPECT_EQ(fmeldungen.protokollfenster, 1);

    // Unlinking that fails keeps the number as well.
    fmodul.fehler = CQString("Fehler beim Löschen der Störungsnummer bei Schaden B-2 in die Tabelle schaden");
    auto* a = dialog<CFOSchadensliste>();
    // B-2 is the only linked number, so it is row 0 here.
    waehle(a->gib_tabelle(), {0});
    a->loescheVerknuefung_slot();
    EXPECT_EQ(liste(), QStringList{"B-2"});
    // The messages are collected over the whole test: one from the failed linking, one from the
    // failed unlinking.
    EXPECT_EQ(fmeldungen.kritisch.size(), 2);
    EXPECT_EQ(fmeldungen.kritisch.last(), QString(fmodul.fehler));
    EXPECT_FALSE(a->isHidden());
}

TEST_F(Schadensliste, VerknuepfungLoeschenNimmtDenErstenGleichenEintrag)
{
    // The database is touched only if it exists and the damage's key is complete. In the other two
    // cases no deletion is recorded, but the number still leaves the location's list.
    struct SFall {
        bool datenbank;
        bool vollstaendig;
        size_t loeschungen;
    };
    for (const SFall f : {SFall{true, true, 1}, SFall{false, true, 0}, SFall{true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "datenbank " << f.datenbank << " vollstaendig " << f.vollstaendig);
        // With A-1, B-2, A-1 the selected A-1 is row 0, and only that entry may go: B-2, A-1
        // remain. The list is set afresh for each case because the previous one shortened it.
        ffo->schaedennr() = QStringList{"A-1", "B-2", "A-1"};
        fmodul.schaeden = {schaden(1, "A-1", "S-0815"), schaden(2, "B-2", "S-0815")};
        fmodul.schaeden[0].kennung_vollstaendig = f.vollstaendig;
        fmodul.datenbank = f.datenbank;
        fmodul.loeschungen.clear();
        auto* d = dialog<CFOSchadensliste>();
        waehle(d->gib_tabelle(), {zeile_von(d->gib_tabelle(), "A-1")});
        d->loescheVerknuefung_slot();
        EXPECT_EQ(liste(), (QStringList{"B-2", "A-1"}));
        EXPECT_EQ(fmodul.loeschungen.size(), f.loeschungen);
        // The open dialog has to reload its table after unlinking, from three rows to two.
        EXPECT_EQ(d->gib_tabelle()->model()->rowCount(), 2);
        EXPECT_FALSE(d->isHidden());
    }
}

TEST_F(Schadensliste, OhneAuswahlOderOhneNetzschadenGeschiehtNichts)
{
    ffo->fuege_schadennr_hinzu(CQString("Z-9"));
    fmodul.schaeden = {schaden(1, "A-1", "S-0815")};
    auto* d = dialog<CFOSchadensliste>();
    // The first two calls run with nothing selected; the same slots are tried again below with the
    // Z-9 row selected.
    d->loescheVerknuefung_slot();
    d->maske_slot();
    // The row of a damage the network does not have cannot be unlinked.
    waehle(d->gib_tabelle(), {0});
    d->loescheVerknuefung_slot();
    d->maske_slot();
    EXPECT_EQ(liste(), QStringList{"Z-9"});
    EXPECT_TRUE(fmodul.loeschungen.empty());
    EXPECT_TRUE(fmodul.masken.empty());
    EXPECT_FALSE(d->isHidden());
}

TEST_F(Schadensliste, AnzeigenOeffnetDieMaskeUndSchliesst)
{
    ffo->fuege_schadennr_hinzu(CQString("A-1"));
    fmodul.schaeden = {schaden(7, "A-1", "S-0815")};
    auto* d = dialog<CFOSchadensliste>();
    d->show();
    waehle(d->gib_tabelle(), {0});
    d->maske_slot();
    EXPECT_EQ(fmodul.masken, std::vector<unsigned>{7u});
    // Carries out the deletion the dialog requested when it closed. From here on d points to a
    // destroyed object, so the check goes through the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fdialoge.back(), nullptr);
}

TEST_F(Schadensliste, NeuerSchadenWirdVerknuepftOderNichts)
{
    QWidget baum;
    setze_schadensbaum(&baum);
    // The tree is rebuilt only when the new damage was really linked: once in the first two cases,
    // not at all after a cancel or a failed write.
    struct SFall {
        bool mit;
        bool abgebrochen;
        const char* fehler;
        QStringList liste;
        int baumaufbau;
    };
    for (const SFall& f : {SFall{true, false, "", {"N-1"}, 1}, SFall{false, false, "", {"N-1"}, 1},
                           SFall{true, true, "", {}, 0}, SFall{false, false, "Fehler beim Ergänzen", {}, 0}}) {
        SCOPED_TRACE(testing::Message() << "mit " << f.mit << " abgebrochen " << f.abgebrochen << " " << f.fehler);
        ffo->schaedennr().clear();
        fmodul.schaeden.clear();
        fmodul.eintraege.clear();
        fmodul.vorbelegungen.clear();
        fmodul.baumaufbau = 0;
        fmodul.fehler = CQString(f.fehler);
        // An empty optional plays the user cancelling the entry of the new damage; otherwise
        // damage N-1 comes back and is to be linked.
        fmodul.neu = f.abgebrochen ? std::nullopt : std::optional<SFehlerortItems::SSchaden>(schaden(11, "N-1"));
        auto* d = dialog<CFOSchadensliste>();
        d->show();
        if (f.mit)
            d->neuerSchaden_mitVorblegung_slot();
        else
            d->neuerSchaden_ohneVorblegung_slot();
        // The single recorded flag shows which of the two slots ran: true with prefilled values,
        // false without.
        EXPECT_EQ(fmodul.vorbelegungen, std::vector<bool>{f.mit});
        EXPECT_EQ(liste(), f.liste);
        // The failed write is recorded too, so the last case expects one entry although its list
        // stays empty. Only a cancel leads to no write at all.
        EXPECT_EQ(fmodul.eintraege.size(), f.abgebrochen ? 0u : 1u);
        EXPECT_EQ(fmodul.baumaufbau, f.baumaufbau);
        EXPECT_TRUE(d->isHidden());
    }
}

TEST_F(Schadensliste, VerknuepfenUeberDenZweitenDialog)
{
    fmodul.schaeden = {schaden(1, "A-1"), schaden(2, "B-2")};
    auto* d = dialog<CFOSchadensliste>();
    // This has to be registered before verknuef_slot, which does not return until the second
    // dialog is closed. Row 1 of the sorted offer is B-2.
    schaden_test::bei_modalem_dialog<CSchadensliste>([](CSchadensliste* l) {
        l->gib_tabelle()->selectRow(1);
        l->verknuepf_slot();
    });
    d->verknuef_slot();
    EXPECT_EQ(liste(), QStringList{"B-2"});
    // The first dialog must show the new link once the second has closed.
    EXPECT_EQ(spalte(d->gib_tabelle(), 0), QStringList{"B-2"});
}

TEST_F(Schadensliste, SchreibgeschuetzterFehlerVerknuepftNichts)
{
    fmodul.schaeden = {schaden(1, "A-1"), schaden(2, "B-2", "S-0815")};
    // A new damage is ready to be returned, so an empty vorbelegungen below can only come from the
    // write protection.
    fmodul.neu = schaden(3, "N-1");
    ffo->fuege_schadennr_hinzu(CQString("B-2"));
    // Each protection is tested alone: first the fault is locked with the global switch off, then
    // the fault is writable with the global switch on. Either must be enough to block changes.
    for (int art = 0; art < 2; ++art) {
        SCOPED_TRACE(art == 0 ? "schreibgeschuetzt" : "global");
        fst->setze_schreibstatus(art != 0);
        setze_stoerung_schreibschutz_global(art == 1);
        auto* a = dialog<CFOSchadensliste>();
        auto* l = dialog<CSchadensliste>();
        for (QPushButton* b : {a->gib_form().VerknuepfButton, a->gib_form().VerknuepfLoeschButton,
                               a->gib_form().NeuButtonMitVorbelegung, a->gib_form().NeuButtonOhneVorbelegung,
                               l->gib_form().VerknuepfButton})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        // Showing a damage changes nothing and stays possible.
        EXPECT_TRUE(a->gib_form().ZeigeButton->isEnabled());
        // The slots are called past their disabled buttons, so each has to check the protection
        // itself. No handler waits for a modal dialog, so verknuef_slot must return without
        // opening one.
        waehle(a->gib_tabelle(), {0});
        a->loescheVerknuefung_slot();
        a->neuerSchaden_mitVorblegung_slot();
        a->verknuef_slot();
        waehle(l->gib_tabelle(), {0});
        l->verknuepf_slot();
        EXPECT_EQ(liste(), QStringList{"B-2"});
        EXPECT_TRUE(fmodul.eintraege.empty());
        EXPECT_TRUE(fmodul.loeschungen.empty());
        EXPECT_TRUE(fmodul.vorbelegungen.empty());
    }
}

TEST_F(Schadensliste, OhneSchadensmodulNichtsUndEinHinweis)
{
    // Replaces the registered hooks with empty ones. The table then stays empty although A-1 is
    // linked, and each of the four slots below gives exactly one warning.
    gib_fehlerort_items() = SFehlerortItems();
    ffo->fuege_schadennr_hinzu(CQString("A-1"));
    auto* a = dialog<CFOSchadensliste>();
    EXPECT_EQ(a->gib_tabelle()->model()->rowCount(), 0);
    a->maske_slot();
    a->verknuef_slot();
    a->loescheVerknuefung_slot();
    a->neuerSchaden_ohneVorblegung_slot();
    EXPECT_EQ(fmeldungen.warnungen.size(), 4);
    for (const QString& w : fmeldungen.warnungen) EXPECT_TRUE(w.contains(QStringLiteral("Schadensmodul")));
    EXPECT_EQ(liste(), QStringList{"A-1"});
    EXPECT_EQ(dialog<CSchadensliste>()->gib_tabelle()->model()->rowCount(), 0);
}

TEST_F(Schadensliste, OhneFehlerortGeschiehtNichts)
{
    fmodul.schaeden = {schaden(1, "A-1")};
    fmodul.neu = schaden(2, "N-1");
    // Built by hand because dialog() passes ffo; both are still added to fdialoge so that the
    // destructor deletes them. The module has a free and a new damage ready, so the empty results
    // come from the missing location.
    auto* a = new CFOSchadensliste(nullptr, nullptr, CQString("test"));
    fdialoge.push_back(a);
    auto* l = new CSchadensliste(nullptr, nullptr, CQString("test"));
    fdialoge.push_back(l);
    EXPECT_EQ(a->gib_tabelle()->model()->rowCount(), 0);
    EXPECT_EQ(l->gib_tabelle()->model()->rowCount(), 0);
    a->maske_slot();
    a->loescheVerknuefung_slot();
    a->neuerSchaden_mitVorblegung_slot();
    a->verknuef_slot();
    l->verknuepf_slot();
    EXPECT_TRUE(fmodul.masken.empty());
    EXPECT_TRUE(fmodul.vorbelegungen.empty());
    EXPECT_TRUE(fmodul.eintraege.empty());
}

TEST_F(Schadensliste, StandarditemOeffnetSchadenauswahl)
{
    registriere_schadensdialoge();
    fmodul.schaeden = {schaden(1, "A-1")};
    CFehlerorteItemB item(nullptr);
    item.setze_fehlerort(ffo, nullptr, nullptr);
    QString titel;
    // The handlers are picked by dialog type, so the inner one can be registered first. The click
    // opens the selection, whose handler opens the offer, where A-1 is linked.
    schaden_test::bei_modalem_dialog<CSchadensliste>([](CSchadensliste* l) {
        l->gib_tabelle()->selectRow(0);
        l->verknuepf_slot();
    });
    schaden_test::bei_modalem_dialog<CFOSchadensliste>([&titel](CFOSchadensliste* a) {
        titel = a->windowTitle();
        a->verknuef_slot();
        // Cancelling closes the selection but does not undo the link, which was made while the
        // offer was open.
        a->abbruch_slot();
    });
    item.fschadenerfassungButton->click();
    EXPECT_EQ(titel, QStringLiteral("Schadenauswahl"));
    EXPECT_EQ(liste(), QStringList{"A-1"});
    EXPECT_EQ(item.fschadentextLabel->text(), QStringLiteral("Ort A-1"));
}

TEST_F(Schadensliste, TextUndFreigabeUeberDieSchadenhooks)
{
    registriere_schadensdialoge();
    // The stand-in's own text and release hooks are replaced by the
    // registration; both now go through finde_schaden.
    fmodul.schaeden = {schaden(1, "A-1", "S-0815")};
    const SFehlerortItems& h = gib_fehlerort_items();
    CQString text;
    EXPECT_TRUE(h.gib_schadenort_text(*fst, CQString("A-1"), text));
    EXPECT_EQ(text, CQString("Ort A-1"));
    // The beginning of a number is not enough for a match.
    EXPECT_FALSE(h.gib_schadenort_text(*fst, CQString("A-"), text));
    struct SFall {
        const char* nummer;
        bool datenbank;
        const char* fehler;
        size_t loeschungen;
    };
    // The hook returns the module's error text, or an empty text on success. A missing database or
    // an unknown number is no error: the text is empty and no deletion is recorded.
    for (const SFall& f : {SFall{"A-1", true, "", 1}, SFall{"A-1", true, "Fehler beim Löschen", 1},
                           SFall{"A-1", false, "", 0}, SFall{"Z-9", true, "", 0}}) {
        SCOPED_TRACE(testing::Message() << f.nummer << " " << f.datenbank << " " << f.fehler);
        fmodul.loeschungen.clear();
        fmodul.datenbank = f.datenbank;
        fmodul.fehler = CQString(f.fehler);
        EXPECT_EQ(h.loese_schaden(*fst, CQString(f.nummer)), CQString(f.fehler));
        EXPECT_EQ(fmodul.loeschungen.size(), f.loeschungen);
    }
}

TEST_F(Schadensliste, DialogePassenUndBild)
{
    fmodul.schaeden = {schaden(1, "2024-0001", "S-0815"), schaden(2, "2024-0002"), schaden(3, "2024-0003")};
    // The module does not know 2024-0099, so the picture also shows the longer text for a missing
    // damage.
    for (const char* nr : {"2024-0001", "2024-0099"}) ffo->fuege_schadennr_hinzu(CQString(nr));
    auto* a = dialog<CFOSchadensliste>();
    a->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(a));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving a pixmap does not create missing directories.
    QDir().mkpath(ablage);
    EXPECT_TRUE(a->grab().save(ablage + QStringLiteral("/schadenauswahl.png")));
    auto* l = dialog<CSchadensliste>();
    l->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(l));
}

}  // namespace
