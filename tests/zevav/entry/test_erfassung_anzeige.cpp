// Showing a fault or a report in the entry form: the pages built through
// the hooks, tab titles, header captions, window title, showing again, the
// form's text check and its picture.
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "tests/support/formpruefung.h"

#include "evaluations/cpopupauswahl.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using erfassung_test::ErfassungTest;
using erfassung_test::lebende_seiten;

namespace {

// The number of receivers of a text or click signal.
// QObject::receivers is protected: reached through a member pointer taken
// in a derived class, called on the sender itself (no downcast).
class COffen : public QObject {
public:
    // The signal must be wrapped in SIGNAL(), because receivers expects the prefixed signature
    // string. For a signal the sender does not have, Qt returns 0.
    static int zaehle(const QObject* sender, const char* signal)
    {
        return (sender->*(&COffen::receivers))(signal);
    }
};
// Picks the signal by class: QPushButton and QCheckBox inherit QAbstractButton and are counted by
// clicked(), other senders by textChanged(QString). A sender with neither signal yields 0 before
// and after, so a comparison on it would prove nothing.
int verbindungen(QObject* sender)
{
    return sender->inherits("QAbstractButton") ? COffen::zaehle(sender, SIGNAL(clicked()))
                                               : COffen::zaehle(sender, SIGNAL(textChanged(QString)));
}

// gtest builds a new fixture object per test, so the constructor puts the hooks back even after a
// test has replaced them in the shared structure. Tests for another customer call kunde() again
// before form().
class Anzeige : public ErfassungTest {
protected:
    Anzeige()
    {
        kunde(0);
        setze_seitenhooks();
    }
    // Shows s with the flag set to false. The flag is passed by address and lives only during this
    // call, so the form must not keep the pointer.
    void zeige(CStoerungserfassungWidgetImpl* f, CStoerung* s)
    {
        const bool ohne = false;
        f->zeige_stoerung(s, &ohne);
    }
};

TEST_F(Anzeige, SeitenJeArtDerStoerung)
{
    // kv selects the customer; modus, spgruppe and netz go to stoerung() in that order. The
    // remaining fields up to reiter change the fault, the rest are expectations.
    struct Fall {
        const char* name;
        unsigned kv;
        int modus;
        int spgruppe;
        bool netz;
        bool schaltversager;
        QStringList reiter;
        QString titel;
        QString pruefstatus;
    };
    // The trailing space belongs to the expected tab title, since the lists are compared exactly.
    const QString vu = QStringLiteral("Versorgungsunterbrechungen ");
    // The rows differ from the first by few inputs. Group 5 in mode 0 drops the fault location tab
    // and changes the status caption, mode 3 changes only the caption, and a Schaltversager has
    // two tabs of its own although netz stays true.
    const std::vector<Fall> faelle = {
        {"Seite A", 0, 0, 2, true, false,
         {"Störungseintritt", "Fehlerorte und Störungsverlauf", vu, "Bemerkungen"}, "Störung", "FNN Prüfstatus"},
        {"Hochspannung Modus 0", 0, 0, 5, true, false, {"Störungseintritt", vu, "Bemerkungen"}, "Störung",
         "BNetzA Prüfstatus"},
        {"Seite B", 0, 1, 2, true, false,
         {"Störungseintritt", "Fehlerorte und Störungsverlauf", vu, "Bemerkungen"}, "Störung", "FNN Prüfstatus"},
        {"Kunde 20 ohne Seite A", 20, 0, 2, true, false,
         {"Störungseintritt", "Fehlerorte und Störungsverlauf", vu, "Bemerkungen"}, "Störung", "FNN Prüfstatus"},
        {"Modus OE", 0, 3, 2, true, false,
         {"Störungseintritt", "Fehlerorte und Störungsverlauf", vu, "Bemerkungen"}, "Störung", "OE Prüfstatus"},
        {"Schaltversager", 0, 0, 2, true, true, {"Ereigniseintritt", "Ereignisort"}, "Schaltversager",
         "FNN Prüfstatus"},
        {"Meldung", 0, -1, 20, false, false, {"Bemerkungen"}, "Meldung", "FNN Prüfstatus"},
    };
    for (const Fall& fall : faelle) {
        kunde(fall.kv);
        // Emptied per row, so that the size of 1 checked below counts only the page built for this
        // form.
        feintritte.clear();
        auto* f = form();
        CStoerung* s = stoerung(fall.modus, fall.spgruppe, fall.netz);
        // Has to be set before showing, because title and tabs are chosen from the fault at that
        // moment.
        s->setze_schaltversager(fall.schaltversager);
        zeige(f, s);
        EXPECT_EQ(reiter(f), fall.reiter) << fall.name;
        EXPECT_EQ(f->windowTitle(), fall.titel + QLatin1Char(' ') + QString(s->gib_schluessel_text())) << fall.name;
        EXPECT_EQ(f->fpruefstatustxtLabel->text(), fall.pruefstatus) << fall.name;
        EXPECT_EQ(f->gib_stoerung(), s) << fall.name;
        EXPECT_EQ(s->gib_bearbeiterform(), static_cast<CListViewItemInterface*>(f)) << fall.name;
        EXPECT_FALSE(f->ist_ladend()) << fall.name;
        // Still true after the first showing; the second call of zeige on the same form turns it
        // false.
        EXPECT_TRUE(f->ist_erstanzeige()) << fall.name;
        // isHidden tells whether the widget itself was hidden. isVisible would also be false while
        // the window around it is not on screen. For the Schaltversager row the expectation is
        // true && !true, so both widgets must be hidden.
        for (QWidget* w : {static_cast<QWidget*>(f->fpruefButton), static_cast<QWidget*>(f->fvdnrelevantCheck)})
            EXPECT_EQ(!w->isHidden(), fall.netz && !fall.schaltversager) << fall.name;
        // For mode 0 and group 5 this gives true && !(true && true), so hidden. The Schaltversager
        // row has group 2 and keeps the selection visible, unlike the two widgets above.
        EXPECT_EQ(!f->netzartAuswahl->isHidden(), fall.netz && !(fall.modus == 0 && fall.spgruppe == 5))
            << fall.name;
        if (fall.netz) {
            // ASSERT leaves the test when no page was built, which keeps the access to element 0
            // valid; the remaining rows are then not run.
            ASSERT_EQ(feintritte.size(), 1u) << fall.name;
            EXPECT_EQ(feintritte[0]->fgezeigt, s) << fall.name;
            EXPECT_EQ(f->feintrittseite, feintritte[0]) << fall.name;
        } else {
            EXPECT_TRUE(feintritte.empty());
            EXPECT_EQ(f->feintrittseite, nullptr);
        }
    }
}

TEST_F(Anzeige, SeiteAOhneFehlerortBekommtEinenLeeren)
{
    CStoerung* s = stoerung(0, 2, true);
    // Makes sure that the location found later was added by showing and not by stoerung().
    ASSERT_EQ(s->gib_erster_fehlerort(), nullptr);
    auto* f = form();
    zeige(f, s);
    EXPECT_NE(s->gib_erster_fehlerort(), nullptr);
    EXPECT_EQ(s->gib_fehlerorte().size(), 1u);
}

TEST_F(Anzeige, UnterbrechungslisteNachSpannungUndModus)
{
    struct Fall {
        int modus;
        int spgruppe;
        EUnterbrechungsmodus erwartet;
    };
    // In mode 1 the group decides: 0 gives NS, 3 gives MS, 6 gives HS. Mode 2 with the same group
    // 6 gives OE, so there the mode wins over the voltage.
    for (const Fall& fall : std::vector<Fall>{{1, 0, EUnterbrechungsmodus::NS},
                                              {1, 3, EUnterbrechungsmodus::MS},
                                              {1, 6, EUnterbrechungsmodus::HS},
                                              {2, 6, EUnterbrechungsmodus::OE}}) {
        funterbrechungen.clear();
        auto* f = form();
        zeige(f, stoerung(fall.modus, fall.spgruppe, true));
        EXPECT_EQ(fvu_modus, fall.erwartet) << fall.spgruppe;
        ASSERT_EQ(funterbrechungen.size(), 1u);
        // One showing must fill the list exactly once.
        EXPECT_EQ(funterbrechungen[0]->ffuellungen, 1);
        EXPECT_EQ(funterbrechungen[0]->objectName(), QStringLiteral("CUnterbrechcontainerwidget"));
    }
}

TEST_F(Anzeige, OhneHooksKeineFremdenSeiten)
{
    // Replaces the whole hook set by an empty one. This must happen before showing, when the pages
    // are requested.
    gib_erfassungsseiten() = SErfassungsseiten();
    auto* f = form();
    zeige(f, stoerung(0, 2, true));
    // Only the remark tab and the form's own interruption page (its place
    // is behind the missing pages).
    EXPECT_EQ(reiter(f), (QStringList{"Bemerkungen", "Versorgungsunterbrechungen "}));
    EXPECT_EQ(f->feintrittseite, nullptr);
}

TEST_F(Anzeige, ErneutesZeigenErsetztSeitenOhneDoppelte)
{
    struct Fall {
        unsigned kv;
        int spgruppe;
    };
    // 5 and 2 add the second text tab, 24 the customer pages and the
    // station connections, 6 its station connections.
    for (const Fall& fall : std::vector<Fall>{{0, 2}, {2, 2}, {5, 2}, {6, 5}, {24, 0}}) {
        kunde(fall.kv);
        SErfassungsseiten& h = gib_erfassungsseiten();
        h.erzeuge_mailseite = h.erzeuge_auftraege = h.erzeuge_smartmeterseite = h.erzeuge_historie =
            [](QWidget* eltern, CErfassungsform*) { return new erfassung_test::CTestSeite<CErfassungsseite>(eltern, "kunde"); };
        auto* f = form();
        CStoerung* s = stoerung(0, fall.spgruppe, true);
        zeige(f, s);
        const QStringList erst = reiter(f);
        // Taken as a baseline per form, so pages still alive from earlier rounds do not disturb
        // the comparison.
        const int seiten = lebende_seiten();
        zeige(f, s);
        EXPECT_FALSE(f->ist_erstanzeige());
        EXPECT_EQ(reiter(f), erst) << "Kundenversion " << fall.kv;
        // Equal tab titles alone would not reveal old pages that were taken out of the tabs but
        // never deleted; the count of living pages does.
        EXPECT_EQ(lebende_seiten(), seiten) << "Kundenversion " << fall.kv;
        // The connections made while showing are not made twice.
        for (QObject* sender : {static_cast<QObject*>(f->lineEditUW), static_cast<QObject*>(f->lineEditkeyUW),
                                static_cast<QObject*>(f->lineEditkeyleitung), static_cast<QObject*>(f->fUWButton)}) {
            // Counted directly before another showing. A connection made again without removing
            // the old one would raise the number by one, even if the tabs look right.
            const int vorher = verbindungen(sender);
            zeige(f, s);
            EXPECT_EQ(verbindungen(sender), vorher) << "Kundenversion " << fall.kv << " " << sender->objectName().toStdString();
        }
    }
}

TEST_F(Anzeige, KopfanpassungenDerKunden)
{
    kunde(24);
    auto* f = form();
    CStoerung* s = stoerung(0, 0, true);
    s->setze_suldrakkeyuw(CQString());
    s->setze_suldrakuw(CQString("Station Nord"));
    zeige(f, s);
    EXPECT_EQ(f->fUWButton->text(), QStringLiteral("Einbauort"));
    EXPECT_EQ(f->lineEditUW->text(), QStringLiteral("Station Nord"));
    EXPECT_FALSE(f->fleitungButton->isEnabled());
    EXPECT_FALSE(f->lineEditleitung->isEnabled());

    // The customer is switched only after the first form has been checked, and a second form is
    // built for it.
    kunde(2);
    auto* g = form();
    CStoerung* t = stoerung(0, 2, true);
    t->setze_murvask_meldestelle(CQString("Leitstelle Ost"));
    t->setze_leitsystem(CQString("Meldung aus dem Leitsystem"));
    zeige(g, t);
    EXPECT_EQ(g->fletzteAenderungtxtLabel->text(), QStringLiteral("Letzterfasser"));
    EXPECT_EQ(g->fmeldestelleCombo->currentText(), QStringLiteral("Leitstelle Ost"));
    EXPECT_TRUE(reiter(g).contains(QStringLiteral("Sonstiges")));
    EXPECT_TRUE(g->fabschaltformularButton->isHidden());
}

TEST_F(Anzeige, BemerkungUndMerkerAusDerStoerung)
{
    // The three values are written to the fault before showing, so the widgets can only get them
    // from the fault.
    auto* f = form();
    CStoerung* s = stoerung(0, 2, true);
    s->setze_bemerkung(CQString("Kabel beschädigt"));
    s->setze_vdnrelevant(true);
    s->setze_reduzierte_auswahlliste(true);
    zeige(f, s);
    auto* bemerkung = f->gib_bemerkungtab()->fedit;
    EXPECT_EQ(bemerkung->toPlainText(), QStringLiteral("Kabel beschädigt"));
    EXPECT_TRUE(f->fvdnrelevantCheck->isChecked());
    EXPECT_TRUE(f->fredauswahllisteCheck->isChecked());
}

TEST_F(Anzeige, DokumenteNurFuerGespeicherteStoerung)
{
    std::vector<erfassung_test::CTestSeite<CDokumentseite>*> seiten;
    // The hook captures the local vector by reference, so it may be called only while this test
    // runs. The vector merely observes the pages and does not delete them.
    gib_erfassungsseiten().erzeuge_dokumentseite = [&seiten](QWidget* eltern, CErfassungsform*) {
        seiten.push_back(new erfassung_test::CTestSeite<CDokumentseite>(eltern, "doku"));
        return seiten.back();
    };
    // -1 stands for a fault not yet stored. The page is built and given the fault in both rounds;
    // only its tab depends on the id.
    for (int id : {-1, 4711}) {
        seiten.clear();
        auto* f = form();
        CStoerung* s = stoerung(0, 2, true);
        s->setze_iddatenbank(id);
        zeige(f, s);
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_EQ(seiten[0]->fgezeigt, s) << id;
        EXPECT_EQ(reiter(f).contains(QStringLiteral("Dokumente")), id != -1) << id;
    }
}

TEST_F(Anzeige, StoerungBehaeltKeineVerweiseAufDieForm)
{
    // A form that shows another fault and a form that is gone leave no
    // references in the faults, which live on in the module's store.
    CStoerung* erste = stoerung(1, 2, true);
    CStoerung* zweite = stoerung(1, 2, true);
    // True only if no input slot of the key is set and no editing form is registered; a single
    // leftover reference makes it false.
    const auto ohne_verweise = [](CStoerung* s) {
        for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i)
            if (s->schluessel().gib_eingabe(i)) return false;
        return s->gib_bearbeiterform() == nullptr;
    };
    auto* f = form();
    zeige(f, erste);
    // Shows that the helper does detect references, so the later positive checks are not true from
    // the start.
    EXPECT_FALSE(ohne_verweise(erste));
    zeige(f, zweite);
    EXPECT_TRUE(ohne_verweise(erste));
    EXPECT_FALSE(ohne_verweise(zweite));
    // Destroys the forms while the faults stay alive, so zweite can still be examined afterwards.
    fformen.clear();
    EXPECT_TRUE(ohne_verweise(zweite));
}

TEST_F(Anzeige, OhneStoerungBleibtDieFormUnveraendert)
{
    auto* f = form();
    const QStringList vorher = reiter(f);
    // Called directly, because zeige always passes a flag and here both pointers are to be null.
    f->zeige_stoerung(nullptr, nullptr);
    EXPECT_EQ(reiter(f), vorher);
    EXPECT_EQ(f->gib_stoerung(), nullptr);
}

TEST_F(Anzeige, TextePassenJeKundenversion)
{
    for (unsigned kv : {1u, 3u, 5u, 20u, 24u, 27u, 33u, 39u}) {
        kunde(kv);
        auto* f = form();
        zeige(f, stoerung(1, 2, true));
        QWidget* rahmen = f->gib_subfenster();
        // Whether texts fit depends on the width, so the size is fixed before the check.
        rahmen->resize(900, 820);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(rahmen)) << "Kundenversion " << kv;
    }
}

TEST_F(Anzeige, TextePassenUndBild)
{
    kunde(0);
    auto* f = form();
    CStoerung* s = stoerung(0, 2, true);
    s->setze_bemerkung(CQString("Kabelfehler nach Baggerarbeiten"));
    zeige(f, s);
    QWidget* rahmen = f->gib_subfenster();
    ASSERT_NE(rahmen, nullptr);
    rahmen->resize(900, 820);
    orvesta::test::pruefe_texte_passen(rahmen);
    rahmen->show();
    // Saving a picture does not create directories. mkpath also succeeds when the path already
    // exists, so repeated runs work.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(f->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/stoerungserfassung.png")));
    rahmen->hide();
}

}  // namespace
