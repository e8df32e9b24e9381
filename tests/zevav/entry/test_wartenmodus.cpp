// The control-room mode window without a database: its form, the remark
// text written and read back, the mandatory-entry check, the begin time,
// the effect field by capture mode and the ways out of the window.
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/entry/wartenmodus_testhilfe.h"
#include "tests/foundation/widgets/logsammler.h"
#include "tests/support/formpruefung.h"

#include "zevav/entry/wartenmodus_bemerkung.h"

#include "zevav/app/zevav_anbindung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "evaluations/cpopupauswahl.h"

#include <log4cpp/Priority.hh>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace wartenmodus_test;

namespace {

// ---------------------------------------------------------------------------
// Remark text

SWartenbemerkung vollstaendig()
{
    // Fills every entry once, so that a test has to change only what it is about. The third row
    // has a station but no bay and a count of 0, and the report has two lines.
    SWartenbemerkung b;
    b.erstdatum = CQString("05.03.24 06:07 Uhr");
    b.bearbeiter = CQString("Anna Adler");
    b.bereich = CQString("Netz Nord");
    b.telefon = CQString("0815");
    b.email = CQString("anna@example.org");
    b.ort = CQString("UW Nord");
    b.anlage[0] = CQString("UW Nord");
    b.abzweig[0] = CQString("A3");
    b.anzahl[0] = 2;
    b.anlage[1] = CQString("UW Süd");
    b.abzweig[1] = CQString("B1");
    b.anzahl[1] = 1;
    b.anlage[2] = CQString("UW Ost");
    b.abzweig[2] = CQString("");
    b.anzahl[2] = 0;
    b.behebung = CQString("Umschaltung");
    b.bericht = CQString("Kabelfehler\nzweite Zeile");
    return b;
}

TEST(Wartenbemerkung, TextUnterDenUeberschriften)
{
    // Fixes the text character by character, because the reader has to find the entries by these
    // headings again. The third row appears although its bay is empty and its count is 0, and the
    // text ends with a line break.
    EXPECT_EQ(QString(baue_wartenbemerkung(vollstaendig())),
              QStringLiteral("Die Störung bzw. das Ereignis wurde angelegt von:"
                             "\n- Zeitpunkt der Ersterfassung: 05.03.24 06:07 Uhr"
                             "\n- Sachbearbeiter: Anna Adler\n- Bereich: Netz Nord\n- Telefonnummer: 0815"
                             "\n- Email: anna@example.org\n\nOrt der Störung:\nUW Nord"
                             "\n\nBezeichnung der im Fehlerfall durch den Schutz ausgeschalteten Leistungsschalter:"
                             "\nAnlage: UW Nord, Abzweig: A3, Anzahl der Kurzschlussabschaltungen: 2"
                             "\nAnlage: UW Süd, Abzweig: B1, Anzahl der Kurzschlussabschaltungen: 1"
                             "\nAnlage: UW Ost, Abzweig: , Anzahl der Kurzschlussabschaltungen: 0"
                             "\n\nStörung wurde behoben durch:\nUmschaltung"
                             "\n\nStörungsbericht:\nKabelfehler\nzweite Zeile\n"));
}

TEST(Wartenbemerkung, ZeilenUndUeberschriftenNachDenEingaben)
{
    const QString schutz =
        QStringLiteral("Bezeichnung der im Fehlerfall durch den Schutz ausgeschalteten Leistungsschalter:");
    struct Fall {
        const char* name;
        std::function<void(SWartenbemerkung&)> aendere;
        std::function<void(const QString&)> pruefe;
    };
    // Each case changes one complete remark and then looks only at the part of the text that the
    // change affects. The checks capture the heading above by reference, which holds because they
    // run inside this test.
    const Fall faelle[] = {
        {"Anlagen nur in Zeile 1 und 3",
         [](SWartenbemerkung& b) { b.anlage[1] = CQString(); },
         [&](const QString& t) {
             // Clearing the station of row 2 drops the whole row, including its bay B1 and its
             // count, and row 3 moves up directly behind row 1.
             EXPECT_EQ(t.count(QStringLiteral("\nAnlage: ")), 2);
             EXPECT_TRUE(t.contains(QStringLiteral("\nAnlage: UW Nord, Abzweig: A3, Anzahl der "
                                                   "Kurzschlussabschaltungen: 2\nAnlage: UW Ost,")));
             EXPECT_FALSE(t.contains(QStringLiteral("B1")));
         }},
        {"keine Anlage, aber Abzweige und Anzahlen",
         [](SWartenbemerkung& b) {
             for (auto& a : b.anlage) a = CQString();
         },
         [&](const QString& t) {
             // Without a single station the heading goes too. Bays and counts alone do not make a
             // row.
             EXPECT_FALSE(t.contains(schutz));
             EXPECT_FALSE(t.contains(QStringLiteral("Anlage:")));
         }},
        {"Ort, Behebung und Bericht leer",
         [](SWartenbemerkung& b) {
             b.ort = CQString();
             b.behebung = CQString();
             b.bericht = CQString();
         },
         [&](const QString& t) {
             // These three headings stay even without an entry, unlike the one for the stations.
             // Only the line of the value is missing, so the next heading follows after one blank
             // line.
             EXPECT_TRUE(t.contains(QStringLiteral("\n\nOrt der Störung:\n\nBezeichnung")));
             EXPECT_TRUE(t.contains(QStringLiteral("\n\nStörung wurde behoben durch:\n\nStörungsbericht:")));
             EXPECT_TRUE(t.endsWith(QStringLiteral("Störungsbericht:\n")));
         }},
        {"Platzhalter im eingegebenen Text",
         [](SWartenbemerkung& b) {
             // Filling a template by repeated QString::arg calls would replace a %1 or %2 that
             // came in with an earlier value. The entered text must come through unchanged.
             b.anlage[0] = CQString("K%2");
             b.abzweig[0] = CQString("%1");
         },
         [&](const QString& t) {
             EXPECT_TRUE(t.contains(
                 QStringLiteral("\nAnlage: K%2, Abzweig: %1, Anzahl der Kurzschlussabschaltungen: 2\n")))
                 << t.toStdString();
         }},
        {"Bericht nur aus Leerzeichen",
         [](SWartenbemerkung& b) { b.bericht = CQString("   "); },
         [&](const QString& t) { EXPECT_TRUE(t.endsWith(QStringLiteral("Störungsbericht:\n   \n"))); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SWartenbemerkung b = vollstaendig();
        f.aendere(b);
        f.pruefe(QString(baue_wartenbemerkung(b)));
    }
}

TEST(Wartenbemerkung, GeschriebenUndZurueckGelesen)
{
    // The second remark ends in blank lines, which must survive the reading. The third has a
    // report that contains the heading of the place while the real place is empty, so the reader
    // must not take the place from the report.
    std::vector<SWartenbemerkung> faelle(3, vollstaendig());
    faelle[1].bericht = CQString("Leerzeile am Ende\n\n");
    faelle[1].anlage[2] = CQString("K%2");
    faelle[2].ort = CQString();
    faelle[2].behebung = CQString();
    faelle[2].bericht = CQString("Ort der Störung:\nsteht im Bericht");
    for (const SWartenbemerkung& b : faelle) {
        SCOPED_TRACE(b.bericht.toStdString());
        const auto d = lese_wartenbemerkung(baue_wartenbemerkung(b));
        // The comparison covers the entries that the window edits. The time of entry and the
        // clerk's details are not compared.
        EXPECT_EQ(QString(d->ort), QString(b.ort));
        EXPECT_EQ(QString(d->behebung), QString(b.behebung));
        EXPECT_EQ(QString(d->bericht), QString(b.bericht));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(QString(d->anlage[i]), QString(b.anlage[i])) << i;
            EXPECT_EQ(QString(d->abzweig[i]), QString(b.abzweig[i])) << i;
            EXPECT_EQ(d->anzahl[i], b.anzahl[i]) << i;
        }
    }
    // A text without the headings still gives a result that can be read, with empty fields,
    // instead of a null pointer.
    const auto leer = lese_wartenbemerkung(QStringLiteral("irgendein alter Text"));
    EXPECT_TRUE(leer->ort.isEmpty());
    EXPECT_TRUE(leer->bericht.isEmpty());
}

// ---------------------------------------------------------------------------
// The window

class Wartenmodus : public erfassung_test::ErfassungTest {
protected:
    // The windows of these tests work without a database, so faults live only in memory and saving
    // shows in their write protection and user.
    Wartenmodus() { setze_mit_datenbank(false); }
    ~Wartenmodus() override
    {
        // Windows that a test left open are destroyed with the main window after this body. With
        // their signals blocked they can no longer trigger questions or deletions on the way.
        for (CZOBRELWarteWidgetImpl* f : fhaupt.fenster()) f->blockiere_signale(true);
        // The services are shared by the whole process, and the replaced ones capture this
        // fixture, so they must not outlive it.
        gib_wartenmodus_dienste() = falt;
    }
    CStoerung* stoerung(int modus = 0, int spgruppe = 2)
    {
        fstoerungen.push_back(neue_stoerung(modus, spgruppe));
        return fstoerungen.back();
    }
    // Deletions asked of the module; the store keeps the object.
    void zaehle_loeschungen()
    {
        // The call is recorded and success is reported, while the fault itself stays alive, so
        // tests may go on reading it after a deletion.
        gib_wartenmodus_dienste().loesche_stoerung = [this](CStoerung* s) {
            floeschungen.push_back(s);
            return true;
        };
        gib_wartenmodus_dienste().oeffne_stoerungsfenster = [this](CStoerung* s) { fgeoeffnet.push_back(s); };
    }

    // Declared before the main window and so destroyed after it, which keeps the box answers in
    // place while windows are still being taken down.
    CBoxAntworten fboxen;
    CMdiHaupt fhaupt;
    std::vector<CStoerung*> floeschungen;
    std::vector<CStoerung*> fgeoeffnet;
    // Copied while the fixture is being built, before a test can replace a service, so the
    // destructor has the original set to put back.
    SWartenmodusDienste falt = gib_wartenmodus_dienste();
};

TEST_F(Wartenmodus, FormNachDemAufbau)
{
    // The window's base keeps the module's name as object name; a host
    // without one gets the form's.
    CZOBRELWarteWidgetImpl fenster(nullptr, CQString("CKurzmeldungsfenster"));
    const ui_zobrelwartewidget& f = fenster.form;
    EXPECT_EQ(fenster.objectName(), QStringLiteral("CKurzmeldungsfenster"));
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Wartenmodus"));
    CZOBRELWarteWidgetImpl unbenannt(nullptr, CQString());
    EXPECT_EQ(unbenannt.objectName(), QStringLiteral("ui_zobrelwartewidget"));

    // The clerk's details and the key fields only show values and are disabled from the start. The
    // entry fields and buttons are enabled until a fault is shown.
    const std::vector<QWidget*> anzeigen{f.ferstDatum, f.feAnwender, f.ftelefon, f.fbereich, f.fmail,
                                         f.fxu,        f.fxl,        f.fxs,      f.fxe};
    for (QWidget* w : anzeigen) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::vector<QWidget*>{f.fTAEdit, f.fanlassAuswahl, f.fauswirkAuswahl, f.fanlage, f.anlage1,
                                            f.abzweig3, f.anzahl2, f.behebungEdit, f.bemerkungentextEdit,
                                            f.fWarteButton, f.fstoerungButton, f.fquit})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // These are the sample texts built into the form. They stand there only until a fault is
    // shown, which replaces them with its own numbers.
    EXPECT_EQ(f.fnetzbetrnr->text(), QStringLiteral("W-4711-1"));
    EXPECT_EQ(f.fberichtjahr->text(), QStringLiteral("2003"));
    EXPECT_EQ(f.fnetznmr->text(), QStringLiteral("Netz-Nr_N"));
    EXPECT_EQ(f.fstoernmrt->text(), QStringLiteral("1110200351735153720-W"));
    EXPECT_EQ(f.fnetzalgLabel->text(), QStringLiteral("Allgemeine Netzdaten:     XU:"));
    EXPECT_EQ(f.groupBox3->title(), QStringLiteral("Rumpfdaten zur Störung bzw. zum Ereignis:"));
    EXPECT_EQ(f.fquit->toolTip(), QStringLiteral("Dateneingabe abbrechen,<BR>Fenster schliessen,<BR>Störung löschen"));
    EXPECT_FALSE(f.feAnwender->isEditable());
    // The counts run from 0 to 99, and a value outside is pulled to the nearer limit: 120 becomes
    // 99 and -3 becomes 0.
    for (QSpinBox* s : {f.anzahl1, f.anzahl2, f.anzahl3}) {
        EXPECT_EQ(s->value(), 0);
        s->setValue(120);
        EXPECT_EQ(s->value(), 99);
        s->setValue(-3);
        EXPECT_EQ(s->value(), 0);
    }
    EXPECT_EQ(f.fanlassAuswahl->parentWidget(), f.groupBox3);
    EXPECT_EQ(f.fxu->parentWidget(), f.groupBox2);

    // The tab chain: its 25 members follow one another in the focus chain.
    const std::vector<QWidget*> kette{f.feAnwender, f.fTAEdit,  f.fanlassAuswahl, f.fauswirkAuswahl,
                                      f.fanlage,    f.anlage1,  f.abzweig1,       f.anzahl1,
                                      f.anlage2,    f.abzweig2, f.anzahl2,        f.anlage3,
                                      f.abzweig3,   f.anzahl3,  f.behebungEdit,   f.bemerkungentextEdit,
                                      f.fstoerungButton, f.fxu, f.fxl,           f.fxs,
                                      f.fxe,        f.ferstDatum, f.ftelefon,     f.fbereich,
                                      f.fmail};
    // The focus chain is a ring that also holds widgets outside the list, such as inner parts of
    // combined fields. Only listed members are collected, each at its first visit, and the step
    // limit ends the walk if one of them is missing.
    std::vector<QWidget*> gefunden;
    QWidget* w = f.feAnwender;
    for (int schritt = 0; schritt < 500 && gefunden.size() < kette.size(); ++schritt, w = w->nextInFocusChain())
        if (std::find(kette.begin(), kette.end(), w) != kette.end() &&
            std::find(gefunden.begin(), gefunden.end(), w) == gefunden.end())
            gefunden.push_back(w);
    EXPECT_EQ(gefunden, kette);
}

TEST_F(Wartenmodus, NeueStoerungZeigtNetzUndVerlangtAllePflichtangaben)
{
    CStoerung* st = stoerung();
    // A full begin is set on purpose: opening the fault as a new one must reduce it to the year,
    // so that the user has to enter day and time.
    st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 0, 0));
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Wartenmeldung ") + QString(st->gib_schluessel_text()));
    EXPECT_EQ(f->form.fnetzbetrnr->text(), QStringLiteral("10042"));
    EXPECT_EQ(f->form.fnetznmr->text(), QStringLiteral("7"));
    EXPECT_EQ(f->form.fberichtjahr->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->form.fstoernmrt->text(), QStringLiteral("W-1"));
    EXPECT_EQ(st->gib_ta(), CZeitVDN(0, 0, 2024, 0, 0, 0, 0));
    // Day and month are 0 after opening, so the begin does not count as entered and both continue
    // buttons stay locked.
    EXPECT_FALSE(f->pruefe_ta());
    EXPECT_FALSE(f->form.fWarteButton->isEnabled());
    EXPECT_FALSE(f->form.fstoerungButton->isEnabled());
    EXPECT_FALSE(f->form.feAnwender->isEnabled());
    EXPECT_TRUE(f->form.fanlage->isEnabled());
    EXPECT_FALSE(f->form.aktzeitButton->isEnabled());  // not this year's fault

    fuelle_pflicht(*f);
    // The begin typed into the form has reached the fault, so the date and time removed on opening
    // are back.
    EXPECT_EQ(st->gib_ta(), CZeitVDN(5, 3, 2024, 6, 7, 0, 0));
    f->plausi_slot();
    EXPECT_TRUE(f->form.fWarteButton->isEnabled());
    EXPECT_TRUE(f->form.fstoerungButton->isEnabled());
    // No slot is called by hand here: the change of the text alone must run the check again and
    // lock the button.
    f->form.behebungEdit->clear();
    EXPECT_FALSE(f->form.fWarteButton->isEnabled());
    // A single blank counts as an entry, since the check looks only for an empty text and does not
    // trim.
    f->form.behebungEdit->setText(QStringLiteral(" "));
    EXPECT_TRUE(f->form.fWarteButton->isEnabled());

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(f));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/wartenmodus.png");
    // Saving a picture does not create directories, so the target directory has to exist first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(f->grab().save(bild));
}

TEST_F(Wartenmodus, MeldungDerFehlendenPflichtangaben)
{
    // The closing request has a singular and a plural form. Every line of the list ends with its
    // own line break, so in the plural form a blank line stands before the request, while the
    // singular form follows directly.
    const QString ende_viele = QStringLiteral("\nBitte ergänzen Sie die fehlenden Angaben");
    const QString alle = QStringLiteral("Fehlende Pflichtangabe: Störungsanlaß A\n"
                                        "Fehlende Pflichtangabe: Störungsauswirkung B\n"
                                        "Fehlerhafte oder fehlende Pflichteingabe: Störungsbeginn TA\n"
                                        "Fehlende Pflichtangabe: Ort der Störung\n"
                                        "Fehlende Pflichtangabe: Störungsbehebung erfolgte durch\n"
                                        "Fehlende Pflichtangabe: Störungsbericht\n");
    struct Fall {
        const char* name;
        int modus, spgruppe;
        std::function<void(CZOBRELWarteWidgetImpl&)> eingabe;
        QString meldung;  // empty: passes
    };
    const Fall faelle[] = {
        {"alles leer", 0, 2, [](CZOBRELWarteWidgetImpl&) {}, alle + ende_viele},
        {"nur der Bericht fehlt", 0, 2,
         [](CZOBRELWarteWidgetImpl& f) {
             fuelle_pflicht(f);
             f.form.bemerkungentextEdit->clear();
         },
         QStringLiteral("Fehlende Pflichtangabe: Störungsbericht\nBitte ergänzen Sie die fehlende Angabe")},
        {"nur Anlass und Ort fehlen", 0, 2,
         [](CZOBRELWarteWidgetImpl& f) {
             fuelle_pflicht(f);
             // The cause is emptied in the fault, not in the pick list, and must still be
             // reported. The place is emptied in the form.
             f.gib_stoerung()->setze_anlass("", true);
             f.form.fanlage->clear();
         },
         QStringLiteral("Fehlende Pflichtangabe: Störungsanlaß A\nFehlende Pflichtangabe: Ort der Störung\n") +
             ende_viele},
        {"Auswirkung nicht verwendet (NS, Modus 1)", 1, 0,
         [](CZOBRELWarteWidgetImpl& f) {
             fuelle_pflicht(f);
             // The value 99999999 marks the effect as unset. In mode 1 with group 0 the field is
             // not used, so the missing effect must not be reported.
             f.gib_stoerung()->setze_auswirkung(99999999);
         },
         QString()},
        {"Auswirkung gesperrt", 0, 2,
         [](CZOBRELWarteWidgetImpl& f) {
             fuelle_pflicht(f);
             f.gib_stoerung()->setze_auswirkung(99999999);
             // A disabled effect field cannot be filled by the user, so the check must leave it
             // out even though the fault has no effect.
             f.form.fauswirkAuswahl->setEnabled(false);
         },
         QString()},
        {"Beginn nur mit dem Jahr", 0, 2,
         [](CZOBRELWarteWidgetImpl& f) {
             fuelle_pflicht(f);
             // A begin with the year alone is what a new fault starts with, so it has to count as
             // missing.
             f.gib_stoerung()->setze_ta(CZeitVDN(0, 0, 2024, 0, 0, 0, 0));
         },
         QStringLiteral("Fehlerhafte oder fehlende Pflichteingabe: Störungsbeginn TA\n"
                        "Bitte ergänzen Sie die fehlende Angabe")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(stoerung(fall.modus, fall.spgruppe), true);
        fall.eingabe(*f);
        // Filling the form may itself cause messages, so the record is emptied and only those of
        // the check are counted.
        fboxen.leere();
        // Checking must not write anything: the remark is kept here and compared after the check.
        const CQString bemerkung = f->gib_stoerung()->gib_bemerkung();
        const bool ok = f->pruefe_pflichtangaben(true);
        EXPECT_EQ(ok, fall.meldung.isEmpty());
        EXPECT_EQ(f->form.fWarteButton->isEnabled(), ok);
        // All missing entries come in one message, not in one box each, and a complete form shows
        // none.
        EXPECT_EQ(fboxen.texte(), fall.meldung.isEmpty() ? QStringList() : QStringList{fall.meldung});
        if (!fall.meldung.isEmpty()) {
            EXPECT_EQ(fboxen.titel(), QStringList{QStringLiteral("Wartenmodus")});
        }
        EXPECT_EQ(f->gib_stoerung()->gib_bemerkung(), bemerkung);
        // Blocking the signals first keeps the window from asking about the fault when its frame
        // is deleted. The window goes with the frame, so its pointer must not be used afterwards.
        f->blockiere_signale(true);
        delete f->gib_subfenster();
    }
}

TEST_F(Wartenmodus, AuswirkungNachErfassungsmodusUndSpannung)
{
    // Only group 0 depends on the mode: modes 1 and 3 have no effect field, modes 0 and 2 have
    // one. The higher groups tested show it in modes 1 and 3 too.
    const struct {
        int modus, spgruppe;
        bool mit_auswirkung;
    } faelle[] = {{0, 0, true}, {2, 0, true}, {1, 0, false}, {3, 0, false}, {1, 2, true}, {3, 5, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.modus << "/" << fall.spgruppe);
        CStoerung* st = stoerung(fall.modus, fall.spgruppe);
        // The key is changed on a copy and set back before the window opens, because the window
        // fills its key fields on opening.
        CSchluessel k = st->gib_schluessel();
        k.sternpunkt = static_cast<ESternpunkt>(1);
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        st->setze_schluessel(k);
        CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
        // The hidden flag is the window's own decision. Visibility would also depend on whether
        // the main window is shown.
        EXPECT_EQ(!f->form.fauswirkAuswahl->isHidden(), fall.mit_auswirkung);
        EXPECT_EQ(!f->form.fauswirkLabel->isHidden(), fall.mit_auswirkung);
        EXPECT_EQ(f->form.fxe->text().isEmpty(), !fall.mit_auswirkung);
        // The fault holds a pointer to the input of the pick list, and only where the field is
        // used. The pointer belongs to the window, which is why it has to be cleared when the
        // window goes.
        EXPECT_EQ(st->feingabe_auswirkung != nullptr, fall.mit_auswirkung);
        EXPECT_EQ(st->feingabe_anlass, f->form.fanlassAuswahl->gib_eingabeinterface());
        f->blockiere_signale(true);
        delete f->gib_subfenster();
        // The window's pick lists leave the fault with it.
        EXPECT_EQ(st->feingabe_anlass, nullptr);
        EXPECT_EQ(st->feingabe_auswirkung, nullptr);
    }
}

TEST_F(Wartenmodus, BemerkungWirdBeimVerlassenGeschriebenUndBegrenzt)
{
    zaehle_loeschungen();
    CStoerung* st = stoerung();
    // The remark is stored before the window opens, since the window splits the stored text into
    // its fields when it shows an existing fault.
    st->setze_bemerkung(baue_wartenbemerkung(vollstaendig()));
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, false);
    EXPECT_EQ(f->form.anlage2->text(), QStringLiteral("UW Süd"));
    EXPECT_EQ(f->form.anzahl1->value(), 2);
    EXPECT_EQ(f->form.bemerkungentextEdit->toPlainText(), QStringLiteral("Kabelfehler\nzweite Zeile"));
    EXPECT_EQ(f->form.fanlage->text(), QStringLiteral("UW Nord"));

    // SQL Server with a memo limit cuts the remark after a warning.
    QTemporaryDir ordner;
    QSettings konfiguration(ordner.filePath(QStringLiteral("orvesta.ini")), QSettings::IniFormat);
    QSettings* alte_konfiguration = gib_konfiguration();
    // The process now points at a settings object that lives only in this test, so the old pointer
    // has to be put back before the function ends. The temporary file keeps the limit out of the
    // real settings.
    setze_konfiguration(&konfiguration);
    struct Fall {
        const char* treiber;
        int grenze;
        int laenge;
        bool gekuerzt;
    };
    // The cut needs both the driver QTDS7 and a limit above 0. A limit of 0 means none, and with
    // another driver the same limit of 4000 has no effect.
    const Fall faelle[] = {{"QTDS7", 4000, 5000, true},
                           {"QTDS7", 0, 5000, false},
                           {"QSQLITE", 4000, 5000, false}};
    const CQString alter_treiber = gib_text_einstellung("/Database/DB-Treiber");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.treiber);
        setze_einstellung_wert("/Database/DB-Treiber", fall.treiber);
        konfiguration.setValue(QStringLiteral("Mssql/MemoLimit"), fall.grenze);
        f->form.bemerkungentextEdit->setPlainText(QString(fall.laenge, QLatin1Char('x')));
        fboxen.leere();
        f->schreibe_bemerkung();
        const int laenge = st->gib_bemerkung().length();
        if (fall.gekuerzt) {
            // The limit applies to the finished remark with its headings, not to the typed report,
            // so the stored text has exactly 4000 characters.
            EXPECT_EQ(laenge, fall.grenze);
            EXPECT_EQ(fboxen.texte(), QStringList{QStringLiteral("Max. Textlänge begrenzt auf 4000 Zeichen")});
        } else {
            // The uncut remark is longer than the 5000 characters typed, because the headings and
            // the other entries are added.
            EXPECT_GT(laenge, fall.laenge);
            EXPECT_TRUE(fboxen.texte().isEmpty());
        }
    }
    setze_einstellung_wert("/Database/DB-Treiber", alter_treiber);
    setze_konfiguration(alte_konfiguration);
}

TEST_F(Wartenmodus, WeiterOhneDatenbankSchreibtDieBemerkungUndSchliesst)
{
    zaehle_loeschungen();
    // Both continue buttons take the same way of saving and closing. They differ only in whether
    // the fault's own window is opened afterwards.
    for (bool standardform : {false, true}) {
        SCOPED_TRACE(standardform);
        fgeoeffnet.clear();
        CStoerung* st = stoerung();
        CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
        fuelle_pflicht(*f);
        fboxen.leere();
        (standardform ? f->form.fstoerungButton : f->form.fWarteButton)->click();
        // Pending events are worked off before the window list is read, because closing is not
        // finished when the click returns.
        verarbeite();
        EXPECT_TRUE(fhaupt.fenster().empty());
        // A finished fault is closed for editing again and carries the current user as the last
        // one to change it.
        EXPECT_TRUE(st->ist_schreibgeschuetzt());
        EXPECT_EQ(st->gib_userletzteaenderung(), gib_anwender());
        EXPECT_TRUE(QString(st->gib_bemerkung()).contains(QStringLiteral("\n\nStörungsbericht:\nKabelfehler\n")));
        EXPECT_TRUE(floeschungen.empty());
        // Only the second button opens the fault's window, and exactly once with this fault.
        EXPECT_EQ(fgeoeffnet, standardform ? std::vector<CStoerung*>{st} : std::vector<CStoerung*>{});
    }
}

// Closing the frame of an editable new fault asks before it deletes; the
// cancel button asks once; a read-only fault is never deleted.
TEST_F(Wartenmodus, SchliessenLoeschtNurNachBestaetigung)
{
    zaehle_loeschungen();
    struct Fall {
        const char* name;
        bool schreibgeschuetzt;
        bool ueber_abbrechen;
        const char* antwort;
        bool geschlossen;
        bool geloescht;
        int fragen;
    };
    // The last two rows differ: closing a read-only fault by its frame asks nothing, while the
    // cancel button still asks once. Neither deletes the fault, even after a yes.
    const Fall faelle[] = {
        {"Rahmen, Nein", false, false, "Nein", false, false, 1},
        {"Rahmen, Ja", false, false, "Ja", true, true, 1},
        {"Abbrechen, Nein", false, true, "Nein", false, false, 1},
        {"Abbrechen, Ja", false, true, "Ja", true, true, 1},
        {"schreibgeschützt, Rahmen", true, false, "Ja", true, false, 0},
        {"schreibgeschützt, Abbrechen", true, true, "Ja", true, false, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        floeschungen.clear();
        CStoerung* st = stoerung();
        st->setze_schreibschutz(fall.schreibgeschuetzt);
        CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, !fall.schreibgeschuetzt);
        fboxen.antworte(QString::fromUtf8(fall.antwort));
        // This drops only the recorded messages. The answer set just before still applies to the
        // question that follows.
        fboxen.leere();
        if (fall.ueber_abbrechen) {
            // The slot is called directly because the cancel button is disabled for a read-only
            // fault and a click would not reach it.
            f->abbrechen_slot();
        } else {
            f->gib_subfenster()->close();
        }
        verarbeite();
        EXPECT_EQ(fhaupt.fenster().empty(), fall.geschlossen);
        EXPECT_EQ(floeschungen.size(), fall.geloescht ? 1u : 0u);
        // The test must stop here on a wrong count, since the first text is read next and would
        // not exist.
        ASSERT_EQ(fboxen.texte().size(), fall.fragen);
        if (fall.fragen) {
            EXPECT_EQ(fboxen.texte()[0], QStringLiteral("Wartenmodus abbrechen ?\nDer Bericht wird NICHT angezeigt!\n"
                                                        "Die Störung '%1' wird gelöscht.")
                                             .arg(QString(st->gib_schluessel_text())));
        }
        if (!fall.geschlossen) {
            // After a no the fault must still be open for editing, as if the user had never tried
            // to leave. The window that stayed is then removed without another question.
            EXPECT_FALSE(st->ist_schreibgeschuetzt());
            f->blockiere_signale(true);
            delete f->gib_subfenster();
        }
    }
    fboxen.antworte(QString());
}

TEST_F(Wartenmodus, SchreibgeschuetzteStoerungNurAnzeigen)
{
    CStoerung* st = stoerung();
    // The protection has to be set before the window opens, because opening decides which fields
    // are locked.
    st->setze_schreibschutz(true);
    st->setze_anlass("Q7", true);
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, false);
    EXPECT_FALSE(f->form.fanlage->isEnabled());
    EXPECT_FALSE(f->form.fquit->isEnabled());
    EXPECT_FALSE(f->form.aktzeitButton->isEnabled());
    EXPECT_TRUE(f->form.bemerkungentextEdit->isReadOnly());
    const CZeitVDN ta = st->gib_ta();
    // Setting the field and calling the slots from code gets past the disabled controls, so the
    // slots themselves have to refuse to change a read-only fault. Neither the typed date nor the
    // current time may arrive in it.
    f->form.fTAEdit->setDateTime(QDateTime(QDate(2024, 7, 1), QTime(1, 2)));
    f->aktuellezeit_slot();
    EXPECT_EQ(st->gib_ta(), ta);
    f->form.fanlassAuswahl->setze_text(CQString());
    // The emptied pick list is passed as the changed one, but the cause Q7 in the fault must stay.
    f->auswahl_geandert_slot(f->form.fanlassAuswahl);
    EXPECT_EQ(st->gib_anlass_text(), "Q7");
}

TEST_F(Wartenmodus, OhneStoerungBleibtDasFensterLeer)
{
    // The collector has to be there before the window is given the null fault, or it would miss
    // the message.
    CLogSammler log("wartenmodus_null");
    CZOBRELWarteWidgetImpl f(nullptr, CQString());
    f.zeige_stoerung(nullptr, true);
    EXPECT_EQ(f.gib_stoerung(), nullptr);
    // The message is compared whole, with its two tabs and the number at its end, so that number
    // is a fixed part of the text and does not follow the source.
    const std::pair<int, std::string> zeile{log4cpp::Priority::FATAL,
                                            "CZOBRELWarteWidgetImpl:: astoerung == NULL \t\tline:252"};
    EXPECT_NE(std::find(log.zeilen().begin(), log.zeilen().end(), zeile), log.zeilen().end());
    // Without a fault the form is left alone and still shows its sample number.
    EXPECT_EQ(f.form.fstoernmrt->text(), QStringLiteral("1110200351735153720-W"));
}

}  // namespace

namespace {

// The cause typed into its pick list goes into the fault; the last missing
// entry enables both continue buttons.
TEST_F(Wartenmodus, AnlassAusDerAuswahlInDieStoerung)
{
    CStoerung* st = stoerung();
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
    fuelle_pflicht(*f);
    // Everything else is filled, so the cause is the only entry missing. It is changed directly in
    // the fault, which the form does not notice, and so the check is started by hand.
    st->setze_anlass("", true);
    f->plausi_slot();
    ASSERT_FALSE(f->form.fWarteButton->isEnabled());
    f->form.fanlassAuswahl->gib_edit()->setText(QStringLiteral("Q7"));
    // The slot receives the pick list that changed and recognises it by its address, then takes
    // the text over into the fault and checks the entries again.
    f->auswahl_geandert_slot(f->form.fanlassAuswahl);
    EXPECT_EQ(st->gib_anlass_text(), "Q7");
    EXPECT_TRUE(f->form.fWarteButton->isEnabled());
    EXPECT_TRUE(f->form.fstoerungButton->isEnabled());
    // Any other sender changes nothing.
    CPopupAuswahl fremd(nullptr, CQString());
    fremd.gib_edit()->setText(QStringLiteral("X1"));
    // This list has a valid text but is not one of the window's own, so neither cause nor effect
    // may be taken from it.
    f->auswahl_geandert_slot(&fremd);
    EXPECT_EQ(st->gib_anlass_text(), "Q7");
}

// The current-time button: only for this year's faults open for editing;
// it puts the present time into the begin.
TEST_F(Wartenmodus, AktuelleZeitNurImLaufendenJahr)
{
    // The year is taken from today's date, so the case for the current year stays right in every
    // year.
    const int jahr = QDate::currentDate().year();
    const struct {
        int berichtsjahr;
        bool schreibgeschuetzt;
        bool aktiv;
    } faelle[] = {{jahr, false, true}, {jahr - 1, false, false}, {jahr, true, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.berichtsjahr << " " << fall.schreibgeschuetzt);
        CStoerung* st = stoerung();
        CSchluessel k = st->gib_schluessel();
        // The year in the key decides whether the button is enabled, so it has to be set before
        // the window opens.
        k.jahr = static_cast<uint32_t>(fall.berichtsjahr);
        st->setze_schluessel(k);
        st->setze_schreibschutz(fall.schreibgeschuetzt);
        CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, !fall.schreibgeschuetzt);
        EXPECT_EQ(f->form.aktzeitButton->isEnabled(), fall.aktiv);
        if (fall.aktiv) {
            // The lower limit lies 61 seconds back, so a begin cut to the full minute still
            // passes: a click at 10:00:59 may store 10:00:00, and the limit is then 9:59:58.
            const QDateTime vorher = QDateTime::currentDateTime().addSecs(-61);
            f->form.aktzeitButton->click();
            const QDateTime ta = st->gib_ta().gib_qdatetime();
            EXPECT_TRUE(ta.isValid());
            EXPECT_GE(ta, vorher);
            EXPECT_LE(ta, QDateTime::currentDateTime());
            EXPECT_TRUE(f->pruefe_ta());
        }
        f->blockiere_signale(true);
        delete f->gib_subfenster();
    }
}

// "Weiter" while an entry is missing (as after a lock conflict): the
// message, and the window stays open with the fault unsaved.
TEST_F(Wartenmodus, WeiterMitFehlenderAngabeBleibtOffen)
{
    zaehle_loeschungen();
    CStoerung* st = stoerung();
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
    fuelle_pflicht(*f);
    f->form.fanlage->clear();
    fboxen.leere();
    // The slot is called directly because the button is disabled while an entry is missing. The
    // check must therefore run again inside the slot.
    f->warte_slot();
    verarbeite();
    EXPECT_EQ(fboxen.texte(), QStringList{QStringLiteral("Fehlende Pflichtangabe: Ort der Störung\n"
                                                         "Bitte ergänzen Sie die fehlende Angabe")});
    EXPECT_EQ(fhaupt.fenster().size(), 1u);
    // The fault is write-protected only once it has been saved, so being editable shows that
    // nothing was finished.
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(floeschungen.empty());
    // The frame then closes only with every entry (or through "Abbrechen").
    fboxen.leere();
    // After an attempt to continue, closing the frame follows the same path as the button instead
    // of asking about deletion. With the place still missing it gives one message and the window
    // stays.
    f->gib_subfenster()->close();
    verarbeite();
    EXPECT_EQ(fboxen.texte().size(), 1);
    EXPECT_EQ(fhaupt.fenster().size(), 1u);
    f->form.fanlage->setText(QStringLiteral("UW Nord"));
    // With the place filled in, the same closing now saves the fault and asks for no deletion.
    f->gib_subfenster()->close();
    verarbeite();
    EXPECT_TRUE(fhaupt.fenster().empty());
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(floeschungen.empty());
}

// The module's hook makes the window for kind 25; its data 1 marks a new
// fault.
TEST_F(Wartenmodus, ModulOeffnetDasFensterFuerArt25)
{
    // The hook is copied because registering replaces it for the whole process; the copy is put
    // back at the end.
    const auto alt = gib_zevav_anbindung().erzeuge_kurzmeldungsform;
    registriere_wartenmodus();
    // A reference, so that the calls below use what was just registered.
    const auto& erzeuge = gib_zevav_anbindung().erzeuge_kurzmeldungsform;
    ASSERT_TRUE(erzeuge);
    for (int daten : {1, 0}) {
        SCOPED_TRACE(daten);
        CStoerung* st = stoerung();
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 0, 0));
        QWidget* w = erzeuge(fhaupt.fmdi, CQString("CKurzmeldungsfenster"), 25, st, QVariant(daten));
        // The hook returns a plain widget, and the cast gives null unless the object really is
        // this window.
        auto* f = qobject_cast<CZOBRELWarteWidgetImpl*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->gib_stoerung(), st);
        EXPECT_NE(f->gib_subfenster(), nullptr);
        // With data 1 the begin loses its day and time and gives no valid date. With data 0 the
        // fault counts as existing and keeps 5 March, 06:07.
        EXPECT_EQ(st->gib_ta().gib_qdatetime().isValid(), daten == 0);
        f->blockiere_signale(true);
        delete f->gib_subfenster();
    }
    // Without a fault the hook makes no window at all, whereas a window that already exists
    // accepts a null fault and stays as it is.
    EXPECT_EQ(erzeuge(fhaupt.fmdi, CQString("CKurzmeldungsfenster"), 25, nullptr, QVariant(1)), nullptr);
    gib_zevav_anbindung().erzeuge_kurzmeldungsform = alt;
}

}  // namespace
