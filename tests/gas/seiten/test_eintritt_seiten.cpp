// Onset pages A and B and the combined page: the cause rules, what typed
// texts store, that showing writes nothing back, the accident page they
// update, the rejected key, the onset time and the host form's callbacks.
#include "gas/seiten/gasstoerungseintritt.h"
#include "gas/seiten/gasstoerungseintritta.h"
#include "gas/seiten/gasstoerungseintrittb.h"

#include "gas/model/cgasschaden.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "tests/gas/seiten/eintritt_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <QLabel>

using namespace orvesta::test;

namespace {

// Shows fault records on onset pages, performs what a user would do and reads the result straight
// back from the record, the widgets and an accident page stub. The table below drives the two
// cause tests: a record is prefilled, shown, given a new cause and compared with its row. In each
// test the environment comes first because it carries the customer version, then the record, then
// the page. Where a stub is used, it is attached before the fault is shown. Pages shown together
// share one record, so a later edit on one page overwrites the column the other wrote.
struct SAnlassfall {
    const char* anlass;
    // State of the AE edit after the cause change. On page A it also tells whether the prefilled
    // AE text survives, since a disabled edit goes with an emptied column.
    bool ae;
    // One flag for several results: the force majeure box is enabled, its text is kept and the
    // record still counts as force majeure.
    bool hg;
    bool hr;
    const char* beschriftung;
    const char* re;  // after the cause on page B; nullptr: untouched
    // "7" is the prefilled accident code left alone, "0" is the code written by the rule.
    const char* us;
    bool unfall_geleert;
};

// The first three causes reset the accident code and have the accident page cleared; the other
// five leave the code at "7". Example for "30" on page B: AE text and force majeure stay, HR is
// emptied, and the null pointer means the interruption keeps its "7".
const SAnlassfall kAnlassfaelle[] = {
    {"99", false, false, false, "Anmerkung AE", "0", "0", true},
    {"G6", true, false, false, "Hinweis, ob Gruppenbildung zwecks Sammelmeldung", "1", "0", true},
    {"G1", false, false, false, "Anmerkung AE", "1", "0", true},
    {"30", true, true, false, "Erläuterung zu Anlass Sonstiges", nullptr, "7", false},
    {"91", true, true, true, "Kurzname des vorgelagerten NB", nullptr, "7", false},
    {"20", false, true, false, "Anmerkung AE", nullptr, "7", false},
    {"80", false, true, false, "Anmerkung AE", nullptr, "7", false},
    {"01", false, false, false, "Anmerkung AE", nullptr, "7", false},
};

// Every field the rules may clear holds a value before the cause changes.
void fuelle_vorher(CGasStoerung* s)
{
    s->setze_string(e_gs_s_ae, CQString("Notiz"));
    s->setze_string(e_gs_s_hge, CQString("Sturm"));
    s->setze_string(e_gs_s_hr, CQString("1"));
    s->setze_string(e_gs_s_b, CQString("1"));
    // No rule in the table writes "7", so an untouched column can be told from one that a rule set
    // to "0" or "1".
    s->setze_string(e_gs_s_re, CQString("7"));
    s->setze_string(e_gs_s_us, CQString("7"));
    // The column is filled both as a flag and as text, so it counts as set whichever way it is
    // read.
    s->setze_bool(e_gs_s_hg, true);
    s->setze_string(e_gs_s_hg, CQString("1"));
}

// Page and stub are built anew for each row, so the stub's counter starts again and no widget
// state carries over from the previous cause.
TEST_F(GasEintrittTest, AnlassregelnSeiteA)
{
    CGasFormularUmgebung umgebung;
    for (const SAnlassfall& f : kAnlassfaelle) {
        // The rows share the same expectation lines; the trace names the cause that failed.
        SCOPED_TRACE(f.anlass);
        CGasStoerung* s = stoerung();
        fuelle_vorher(s);
        GasStoerungseintrittA_widget seite;
        CUnfallAttrappe unfall;
        // Attached before the fault is shown, so a clearing call made by the mere display would be
        // counted too and spoil the expected 0 or 1.
        seite.setze_unfallseite(&unfall);
        seite.setze_stoerung(s);
        waehle(seite.fanlassAuswahl, f.anlass);
        EXPECT_EQ(s->gib_string(e_gs_s_a), QLatin1String(f.anlass));
        EXPECT_EQ(seite.lineEditAE->isEnabled(), f.ae);
        EXPECT_EQ(s->gib_string(e_gs_s_ae).isEmpty(), !f.ae);
        EXPECT_EQ(seite.fHGcheckBox->isEnabled(), f.hg);
        EXPECT_EQ(s->gib_string(e_gs_s_hge).isEmpty(), !f.hg);
        EXPECT_EQ(s->ist_hoehere_gewalt(), f.hg);
        EXPECT_EQ(seite.fHRAuswahl->ist_uebernahme_erlaubt(), f.hr);
        EXPECT_EQ(s->gib_string(e_gs_s_hr).isEmpty(), !f.hr);
        EXPECT_EQ(seite.fAEtextLabel->text(), QString::fromUtf8(f.beschriftung));
        EXPECT_EQ(s->gib_string(e_gs_s_us), QLatin1String(f.us));
        // Page A leaves the interruption and the effect alone.
        EXPECT_EQ(s->gib_string(e_gs_s_re), QLatin1String("7"));
        EXPECT_EQ(s->gib_string(e_gs_s_b), QLatin1String("1"));
        // The exact count matters: a cause that clears the accident page must do so once, not
        // twice.
        EXPECT_EQ(unfall.geleert, f.unfall_geleert ? 1 : 0);
    }
}

// Page B follows the same table but goes further than page A: it also writes the interruption and
// empties the effect for causes that have an entry in the re column.
TEST_F(GasEintrittTest, AnlassregelnSeiteB)
{
    CGasFormularUmgebung umgebung;
    for (const SAnlassfall& f : kAnlassfaelle) {
        SCOPED_TRACE(f.anlass);
        CGasStoerung* s = stoerung();
        fuelle_vorher(s);
        GasStoerungseintrittB_widget seite;
        CUnfallAttrappe unfall;
        seite.setze_unfallseite(&unfall);
        seite.setze_stoerung(s);
        waehle(seite.fanlassAuswahl, f.anlass);
        EXPECT_EQ(seite.lineEditAE->isEnabled(), f.ae);
        EXPECT_EQ(s->ist_hoehere_gewalt(), f.hg);
        EXPECT_EQ(s->gib_string(e_gs_s_hr).isEmpty(), !f.hr);
        EXPECT_EQ(seite.fAEtextLabel->text(), QString::fromUtf8(f.beschriftung));
        // A null entry falls back to the prefilled "7", so "20" expects "7" while "G6" expects
        // "1".
        EXPECT_EQ(s->gib_string(e_gs_s_re), QLatin1String(f.re ? f.re : "7"));
        EXPECT_EQ(s->gib_string(e_gs_s_us), QLatin1String(f.us));
        // The effect is emptied exactly for the rows that set the interruption: "99", "G6" and
        // "G1". For the others the prefilled "1" has to remain.
        EXPECT_EQ(s->gib_string(e_gs_s_b).isEmpty(), f.re != nullptr);
        EXPECT_EQ(unfall.geleert, f.unfall_geleert ? 1 : 0);
        // The selections keep what they showed until the fault is shown again.
        EXPECT_EQ(seite.fREAuswahl->gib_text(), QString());
    }
}

// In customer version 1 the cause itself decides on force majeure. The record is not prefilled
// here, so the flag seen after "80" comes from the selection.
TEST_F(GasEintrittTest, KundenversionEinsHoehereGewaltAusAnlass80)
{
    CGasFormularUmgebung umgebung(1);
    CGasStoerung* s = stoerung();
    GasStoerungseintrittB_widget seite;
    seite.setze_stoerung(s);
    // isHidden reads the widget's own state and works on a page that was never opened; isVisible
    // would be false for its children either way.
    EXPECT_TRUE(seite.fHGcheckBox->isHidden());
    EXPECT_TRUE(seite.fauswirkungAuswahl->isHidden());
    EXPECT_FALSE(seite.fSUAuswahl->isHidden());
    // A fault without damage gets one when shown.
    ASSERT_NE(s->gib_ersten_schaden(), nullptr);
    waehle(seite.fanlassAuswahl, "80");
    EXPECT_TRUE(s->ist_hoehere_gewalt());
    // Follows "80" on purpose: the flag has to go from true back to false, which a fresh record
    // could not show.
    waehle(seite.fanlassAuswahl, "20");
    EXPECT_FALSE(s->ist_hoehere_gewalt());
    waehle(seite.fSUAuswahl, "1");
    // This key belongs to the damage, not to the fault, which is why the assertion above must stop
    // the test if there is no first damage.
    EXPECT_EQ(s->gib_ersten_schaden()->gib_string(e_go_s_su), QLatin1String("1"));
    // setText emits textChanged but not textEdited, so storing must not depend on keyboard input.
    seite.lineEditVerursacher->setText(QStringLiteral("Bagger Meier"));
    EXPECT_EQ(s->gib_string(e_gs_s_verursacher), QLatin1String("Bagger Meier"));
}

// Hiding the time edit must not skip the default: the record gets an onset time even though the
// user has no field for it.
TEST_F(GasEintrittTest, KundenversionSiebenundzwanzigOhneZeitUndAuswirkung)
{
    CGasFormularUmgebung umgebung(27);
    CGasStoerung* s = stoerung();
    GasStoerungseintrittB_widget seite;
    seite.setze_stoerung(s);
    EXPECT_TRUE(seite.ftimeEdit2->isHidden());
    EXPECT_TRUE(seite.fauswirkungAuswahl->isHidden());
    EXPECT_FALSE(seite.fUAuswahl->isHidden());
    // The unset onset time still gets the default.
    EXPECT_FALSE(s->gib_zeit(e_gs_v_ta).ist_ungueltig());
}

TEST_F(GasEintrittTest, GetippteTexteLandenImDatensatz)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung();
    // Cause "30" keeps the AE and force majeure edits enabled; with "01", for instance, the AE
    // edit would be disabled.
    s->setze_string(e_gs_s_a, CQString("30"));
    GasStoerungseintrittA_widget a;
    a.setze_stoerung(s);
    GasStoerungseintrittB_widget b;
    b.setze_stoerung(s);
    struct SFall {
        QLineEdit* feld;
        const char* text;
        int spalte;
    } faelle[] = {
        {a.lineEditAE, "Umbau Nord", e_gs_s_ae},
        {a.lineEditHGE, "Hochwasser", e_gs_s_hge},
        {b.lineEditAE, "Zweite", e_gs_s_ae},
        {b.lineEditHGE, "Sturm Ä", e_gs_s_hge},
    };
    // The order counts. Page B types last, so the shared force majeure text ends as "Sturm Ä", not
    // "Hochwasser", and the check after unticking relies on that.
    for (const SFall& f : faelle) {
        tippe_gas_feld(f.feld, QString::fromUtf8(f.text));
        EXPECT_EQ(s->gib_string(f.spalte), QString::fromUtf8(f.text)) << f.feld->objectName().toStdString();
    }
    waehle(b.fauswirkungAuswahl, "1");
    EXPECT_EQ(s->gib_string(e_gs_s_b), QLatin1String("1"));
    waehle(a.fHRAuswahl, "2");
    EXPECT_EQ(s->gib_string(e_gs_s_hr), QLatin1String("2"));
    // Unticking keeps the text and only disables the edit.
    a.fHGcheckBox->setChecked(true);
    EXPECT_TRUE(s->ist_hoehere_gewalt());
    // The box was ticked just before because setChecked signals only a change; clearing a box that
    // is already clear would run nothing.
    a.fHGcheckBox->setChecked(false);
    EXPECT_FALSE(s->ist_hoehere_gewalt());
    EXPECT_EQ(s->gib_string(e_gs_s_hge), QString::fromUtf8("Sturm Ä"));
    EXPECT_FALSE(a.lineEditHGE->isEnabled());
}

TEST_F(GasEintrittTest, AnzeigenSchreibtNichtsZurueck)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung();
    // An onset time is needed here: an unset one receives a default when the fault is shown, and
    // the snapshots would differ.
    s->setze_zeit(e_gs_v_ta, CZeitVDN(4, 5, 2009, 10, 30, 0, 0));
    // Cause "91" permits AE text, force majeure and HR together, so the values below fit the rules
    // and give no reason for clearing.
    s->setze_string(e_gs_s_a, CQString("91"));
    s->setze_string(e_gs_s_ae, CQString("NB Süd"));
    s->setze_string(e_gs_s_hge, CQString("Blitz"));
    s->setze_bool(e_gs_s_hg, true);
    s->setze_string(e_gs_s_hg, CQString("1"));
    s->setze_string(e_gs_s_hr, CQString("3"));
    s->setze_string(e_gs_s_us, CQString("ZZ"));  // not in the catalogue
    // Taken after the last setter and compared once three pages have shown the record, so a write
    // by one of them is noticed.
    const QStringList vorher = gas_stoerungsabbild(*s);
    GasStoerungseintrittA_widget a;
    a.setze_stoerung(s);
    GasStoerungseintrittB_widget b;
    b.setze_stoerung(s);
    GasStoerungseintritt_widget k;
    k.setze_stoerung(s);
    EXPECT_EQ(gas_stoerungsabbild(*s), vorher);
    EXPECT_EQ(a.lineEditAE->text(), QString::fromUtf8("NB Süd"));
    EXPECT_TRUE(a.fHGcheckBox->isChecked());
    EXPECT_EQ(b.lineEditHGE->text(), QLatin1String("Blitz"));
    EXPECT_EQ(a.fHRAuswahl->gib_text(), QLatin1String("3"));
    // The unknown key shows as an empty field. That emptiness must not travel back, so the record
    // still holds "ZZ".
    EXPECT_EQ(a.fUAuswahl->gib_text(), QString());
    EXPECT_EQ(s->gib_string(e_gs_s_us), QLatin1String("ZZ"));
    EXPECT_EQ(a.fAEtextLabel->text(), QLatin1String("Kurzname des vorgelagerten NB"));
}

// Selecting an accident code takes one of two ways, depending on the DVGW flag: without it the
// accident data is cleared, with it the data is taken over. The accident field ends up disabled in
// both.
TEST_F(GasEintrittTest, UnfallcodeMeldetUndSperrtDieUnfallseite)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung();
    GasStoerungseintrittA_widget seite;
    CUnfallAttrappe unfall;
    seite.setze_unfallseite(&unfall);
    seite.setze_stoerung(s);
    waehle(seite.fUAuswahl, "2");
    EXPECT_EQ(s->gib_string(e_gs_s_us), QLatin1String("2"));
    EXPECT_FALSE(unfall.feld->isEnabled());
    // Not DVGW relevant: the accident data is cleared.
    EXPECT_EQ(unfall.geleert, 1);
    s->setze_bool(e_gs_b_DVGWrelevant, true);
    // Enabled again by hand, so the later check shows that the second selection disabled it and
    // not the first.
    unfall.feld->setEnabled(true);
    waehle(seite.fUAuswahl, "3");
    EXPECT_EQ(unfall.uebernommen, 1);
    EXPECT_FALSE(unfall.feld->isEnabled());
}

TEST_F(GasEintrittTest, FehlerInAuswahlLeertDasFeld)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung();
    GasStoerungseintrittB_widget seite;
    CUnfallAttrappe unfall;
    // The stub throws when called. Cause "99" is used below because its rule reaches the accident
    // page.
    unfall.werfen = true;
    seite.setze_unfallseite(&unfall);
    seite.setze_stoerung(s);
    // Has to exist before the selection, since the message box opens and is answered while the
    // selection is still running.
    CBoxAntworten antworten;
    waehle(seite.fanlassAuswahl, "99");
    // Stops the test if no box appeared; front() on an empty list is undefined.
    ASSERT_EQ(antworten.titel().size(), 1);
    EXPECT_EQ(antworten.titel().front(), QLatin1String("Fehler in Auswahl"));
    EXPECT_EQ(antworten.texte().front(), QString::fromUtf8("99 ist keine gültige Kennziffer!"));
    EXPECT_EQ(seite.fanlassAuswahl->gib_text(), QString());
    // What the branch wrote before stays; the page takes input again.
    EXPECT_EQ(s->gib_string(e_gs_s_a), QLatin1String("99"));
    EXPECT_FALSE(seite.ist_beschaeftigt());
    // A second selection has to reach the record, which shows that the exception did not leave the
    // page blocked.
    waehle(seite.fauswirkungAuswahl, "1");
    EXPECT_EQ(s->gib_string(e_gs_s_b), QLatin1String("1"));
}

// Setting 0 gives the first of January of the report year, setting 2 gives the remembered date.
// The test switches to 2 just to read what is remembered: 01.01.2013 at first, unchanged after the
// rejected date, then 01.02.2010.
TEST_F(GasEintrittTest, EintrittszeitVorgabeUndAbgelehnteZeit)
{
    CGasFormularUmgebung umgebung;
    setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 0u);
    setze_vorgabedatum_text(CQString("01.01.2013"));
    CGasStoerung* s = stoerung(2009);
    GasStoerungseintrittB_widget seite;
    seite.setze_stoerung(s);
    // The default of the report year is stored by showing alone.
    EXPECT_EQ(s->gib_zeit(e_gs_v_ta).gib_datum_zeit_text(false, true, false), "01.01.2009 00:00");
    // Two years later: rejected, neither stored nor remembered.
    seite.ftimeEdit2->setze_wert(QDateTime(QDate(2011, 3, 3), QTime(8, 0)));
    emit seite.ftimeEdit2->date_changed_signal(false);
    EXPECT_EQ(s->gib_zeit(e_gs_v_ta).gib_datum_zeit_text(false, true, false), "01.01.2009 00:00");
    setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 2u);
    // Still the date set at the start, although the record's year is 2009: the rejected 03.03.2011
    // did not replace it.
    EXPECT_EQ(gib_vorgabedatum(2009).gib_datum_zeit_text(false, true, false), "01.01.2013 00:00");
    setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 0u);
    seite.ftimeEdit2->setze_wert(QDateTime(QDate(2010, 2, 1), QTime(9, 15)));
    emit seite.ftimeEdit2->date_changed_signal(true);
    EXPECT_EQ(s->gib_zeit(e_gs_v_ta).gib_datum_zeit_text(false, true, false), "01.02.2010 09:15");
    setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 2u);
    // The record keeps 09:15, but the remembered date comes back with 00:00.
    EXPECT_EQ(gib_vorgabedatum(2009).gib_datum_zeit_text(false, true, false), "01.02.2010 00:00");
    setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 0u);
}

// The form's callbacks through a host that records them is the form test's;
// without a host every callback is skipped.
TEST_F(GasEintrittTest, OhneFormularKeineRueckrufe)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung();
    GasStoerungseintritt_widget seite;
    seite.setze_stoerung(s);
    waehle(seite.fREAuswahl, "1");
    waehle(seite.fEreignisAuswahl, "11");
    EXPECT_EQ(s->gib_string(e_gs_s_re), QLatin1String("1"));
    EXPECT_EQ(s->gib_string(e_gs_s_ua), QLatin1String("11"));
    // First location: no question; then "00" is emptied.
    CBoxAntworten antworten;
    waehle(seite.fstoerungsortAuswahl, "00");
    EXPECT_TRUE(antworten.texte().isEmpty());
    EXPECT_EQ(s->gib_string(e_gs_s_stoerort), QString());
}

// A change of location that would replace an existing one is asked about first. No restores the
// old key in the field as well as in the record; Yes stores the new key and empties the mop
// column.
TEST_F(GasEintrittTest, OrtswechselNurNachJa)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung();
    s->setze_string(e_gs_s_stoerort, CQString("1"));
    s->setze_string(e_gs_s_mop, CQString("3"));
    GasStoerungseintritt_widget seite;
    seite.setze_stoerung(s);
    CBoxAntworten antworten;
    // The answer is queued beforehand because the question is asked inside waehle.
    antworten.antworte(QStringLiteral("Nein"));
    waehle(seite.fstoerungsortAuswahl, "2");
    ASSERT_EQ(antworten.texte().size(), 1);
    EXPECT_TRUE(antworten.texte().front().endsWith(QString::fromUtf8("Änderung der Hauptkomponente korrekt  ?")));
    EXPECT_EQ(s->gib_string(e_gs_s_stoerort), QLatin1String("1"));
    EXPECT_EQ(seite.fstoerungsortAuswahl->gib_text(), QLatin1String("1"));
    antworten.antworte(QStringLiteral("Ja"));
    // The same key can be selected again because the No put the field back to "1", which makes "2"
    // a change once more.
    waehle(seite.fstoerungsortAuswahl, "2");
    EXPECT_EQ(s->gib_string(e_gs_s_stoerort), QLatin1String("2"));
    EXPECT_EQ(s->gib_string(e_gs_s_mop), QString());
}

TEST_F(GasEintrittTest, TextePassenUndBildschirmfotos)
{
    for (unsigned kunde : {0u, 1u}) {
        CGasFormularUmgebung umgebung(kunde);
        CGasStoerung* s = stoerung();
        s->setze_string(e_gs_s_a, CQString("30"));
        GasStoerungseintrittA_widget a;
        GasStoerungseintrittB_widget b;
        GasStoerungseintritt_widget k;
        // The list type is spelled out because the three addresses have different pointer types,
        // from which no common type is deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{&a, &b, &k}) {
            // QWidget has no fuelle. The dynamic_cast crosses over to the page base and the
            // static_cast goes up to the interface; a page not derived from that base would give
            // null.
            static_cast<CGasStoerungsseite*>(dynamic_cast<CGasEintrittsseite*>(w))->fuelle(s);
            w->show();
            EXPECT_TRUE(pruefe_texte_passen(w)) << w->objectName().toStdString();
        }
        // The customer version is part of the file name, so the second pass does not overwrite the
        // images of the first.
        const QString n = QString::number(kunde);
        speichere_gas_bild(&a, QStringLiteral("eintritt_a_kv%1.png").arg(n).toUtf8().constData());
        speichere_gas_bild(&b, QStringLiteral("eintritt_b_kv%1.png").arg(n).toUtf8().constData());
        speichere_gas_bild(&k, QStringLiteral("eintritt_kombiniert_kv%1.png").arg(n).toUtf8().constData());
    }
}

}  // namespace
