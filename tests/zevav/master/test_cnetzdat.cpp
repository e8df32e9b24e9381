// The network data form: opening through the module's hook, caption and
// comment, the record it reports, the previous-year takeover (values go into
// the current record only), the mail-address slots, screenshots.
#include "tests/zevav/master/netzform_testhilfe.h"

#include "zevav/master/netzform_registrierung.h"
#include "zevav/master/netzwerte_umsetzung.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/master/cnetzallg_b.h"
#include "zevav/master/cnetzbuttons.h"
#include "zevav/master/cnetzhead.h"
#include "evaluations/cpopupauswahl.h"
#include <QPushButton>
#include "foundation/widgets/ccombobox.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "tests/support/formpruefung.h"

#include "zevav/app/cqtabwidget.h"

#include <QDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using netzform_test::CBoxAntworten;
using netzform_test::CMdiHaupt;
using netzform_test::neues_netz;
using netzform_test::verarbeite;

namespace {

// The networks in the store in mode 1 (the store answers key look-ups).
class NetzFormTest : public ::testing::Test {
protected:
    // The hooks are cleared before registering because registriere_netzform keeps an earlier
    // gib_formdatensatz hook and passes foreign forms on to it. Without the reset, the
    // registrations of successive tests would pile up.
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        gib_zevav_anbindung().erzeuge_netzform = nullptr;
        gib_zevav_anbindung().gib_formdatensatz = nullptr;
        registriere_netzform();
    }
    // The network list, the hooks and the session mode are global. They are put back here so that
    // the next test finds no networks or hooks from this one.
    void TearDown() override
    {
        gib_netzliste().clear();
        gib_zevav_anbindung().erzeuge_netzform = nullptr;
        gib_zevav_anbindung().gib_formdatensatz = nullptr;
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // The record is put into the store and also returned. Tests change it through the returned
    // pointer, and the form sees the same object when it looks up a key, for example that of the
    // previous year.
    std::shared_ptr<CGGDatensatz> im_speicher(uint32_t schema, int spgruppe, unsigned jahr)
    {
        auto n = neues_netz(schema, spgruppe, jahr);
        gib_netzliste().push_back(n);
        return n;
    }
    int fmodus = 0;
};

}  // namespace

TEST_F(NetzFormTest, OeffnenTitelBemerkungUndBild)
{
    CMdiHaupt haupt;
    auto netz = im_speicher(1, 2, 2010);
    netz->fkommentar = CQString("Ringnetz Nord");
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->inherits("CNetzDat"));
    // The caption is built from the record's own text, so the test does not fix how a key is
    // written out.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Netz ") + netz->gib_text(3, false));
    EXPECT_EQ(form->gib_bemerkungstext()->toPlainText(), QStringLiteral("Ringnetz Nord"));
    ASSERT_NE(form->gib_tabs(), nullptr);
    EXPECT_EQ(form->gib_tabs()->objectName(), QStringLiteral("vex2"));
    // Scheme B, medium voltage, 2010: the full form; no rights page without
    // user administration and database.
    QStringList reiter;
    for (int i = 0; i < form->gib_tabs()->count(); ++i) reiter << form->gib_tabs()->tabText(i);
    EXPECT_EQ(reiter, (QStringList{"Allgemein", "Freileitungen+Kabel", "Stationen", "Umspannwerke/Schaltanlagen",
                                   "Schaltgeräte", "Transformatoren", "Bemerkungen"}));
    ASSERT_NE(form->gib_mdifenster(), nullptr);
    EXPECT_TRUE(haupt.fmdi->subWindowList().contains(form->gib_mdifenster()));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(form));
    // Saving a picture does not create folders, so the target folder has to exist first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(form->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/netzdaten_bemerkungen.png")));

    // The record the module asks for, and its write status.
    const SFormDatensatz d = gib_zevav_anbindung().gib_formdatensatz(form);
    EXPECT_EQ(d.netz, netz);
    EXPECT_TRUE(d.hat_datensatz);
    // A newly opened record is write-protected. The status is read from the record at each
    // request: lifting the protection turns in_bearbeitung to true without telling the form.
    EXPECT_FALSE(d.in_bearbeitung);
    netz->setze_schreibschutz(false);
    EXPECT_TRUE(gib_zevav_anbindung().gib_formdatensatz(form).in_bearbeitung);

    // Closing does not save and removes the window.
    form->gib_mdifenster()->close();
    // The window disappears only when pending events are handled, so the list of sub-windows must
    // not be checked before that.
    verarbeite();
    EXPECT_TRUE(haupt.fmdi->subWindowList().isEmpty());
}

// Opened through the hook alone, as the module opens it, the form stands
// in its sub-window at the size of its pages, not squeezed to nothing.
TEST_F(NetzFormTest, HakenZeigtDieFormInDerGroesseIhrerSeiten)
{
    CMdiHaupt haupt;
    // A child counts as visible only when all its parents are shown, so the main window has to be
    // shown before isVisible can be true below.
    haupt.fhaupt.show();
    auto netz = im_speicher(1, 2, 2010);
    auto* form = qobject_cast<CNetzDat*>(gib_zevav_anbindung().erzeuge_netzform(haupt.fmdi, netz, false));
    ASSERT_NE(form, nullptr);
    verarbeite();
    ASSERT_NE(form->gib_mdifenster(), nullptr);
    EXPECT_TRUE(form->gib_mdifenster()->isVisible());
    EXPECT_TRUE(form->isVisible());
    // The size is compared with the form's own minimum hint instead of fixed pixels, so fonts and
    // styles may differ between machines.
    EXPECT_GE(form->height(), form->minimumSizeHint().height());
    EXPECT_GE(form->width(), form->minimumSizeHint().width());
    form->gib_mdifenster()->close();
    verarbeite();
}

TEST_F(NetzFormTest, FormdatensatzAndererFormenBleibtBeimVorherigenHaken)
{
    // Stands in for a hook that another module has set before; the flag without a network makes
    // its answer recognisable.
    gib_zevav_anbindung().gib_formdatensatz = [](QWidget*) {
        SFormDatensatz d;
        d.hat_datensatz = true;
        return d;
    };
    // Registering again on top of that hook must not replace it for widgets that are not a network
    // data form.
    registriere_netzform();
    QWidget fremd;
    EXPECT_TRUE(gib_zevav_anbindung().gib_formdatensatz(&fremd).hat_datensatz);
    // The empty network shows that the answer came unchanged from the earlier hook.
    EXPECT_EQ(gib_zevav_anbindung().gib_formdatensatz(&fremd).netz, nullptr);
}

TEST_F(NetzFormTest, OhneNetzKeineForm)
{
    CMdiHaupt haupt;
    // Without a network, opening gives a null pointer instead of an empty form, and callers have
    // to check for it.
    EXPECT_EQ(haupt.oeffne(nullptr), nullptr);
}

TEST_F(NetzFormTest, VirtuellesNetzNurLesendOhneDatenseiten)
{
    CMdiHaupt haupt;
    auto mutter = im_speicher(1, 2, 2010);
    auto v = std::make_shared<CGGDatensatzVirtuell>(mutter->schluessel, CQString("V1"), CQString("Teil"));
    v->setze_mutternetz(mutter);
    // Protection is lifted on purpose before opening. Finding it set again afterwards shows that
    // the form itself makes a virtual network read-only.
    v->setze_schreibschutz(false);
    CNetzDat* form = haupt.oeffne(v, true);
    ASSERT_NE(form, nullptr);
    // All data pages are dropped because a virtual network has no component values of its own to
    // display here.
    EXPECT_EQ(form->gib_tabs()->count(), 0);
    EXPECT_TRUE(v->ist_schreibgeschuetzt());
    EXPECT_FALSE(form->ist_netz_gesperrt());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Virtuelles Netz ")));
}

// The previous year's values go into the current record; the previous
// year's record is only read.
TEST_F(NetzFormTest, VorjahreswerteUebernehmen)
{
    CMdiHaupt haupt;
    CBoxAntworten boxen;
    // Previous year's record: two cable insulation values, star point 2 and a mail text. They
    // differ from the current record, so it can be told later where each value came from.
    auto vorjahr = im_speicher(1, 2, 2009);
    vorjahr->addiere_vdn_kabelisolierungwert(0, 1.5);
    vorjahr->addiere_vdn_kabelisolierungwert(1, 4.0);
    vorjahr->schluessel.sternpunkt = static_cast<ESternpunkt>(2);
    vorjahr->fbetriebsstuetzpunkt = CQString("alt");
    auto netz = im_speicher(1, 2, 2010);
    netz->fbetriebsstuetzpunkt = CQString("neu");
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);

    // Read-only: nothing is taken over.
    form->slot_vorjahreswerte();
    // 99999999.0 is what the record returns for a value never set. Getting it here means that the
    // takeover stopped at the write protection before storing anything.
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(0), 99999999.0);

    netz->setze_schreibschutz(false);
    form->slot_vorjahreswerte();
    // The current record has no quantitative data yet, so nothing can be lost and the takeover
    // runs without asking.
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(0), 1.5);
    EXPECT_EQ(static_cast<int>(netz->schluessel.sternpunkt), 2);  // overwritten: the key values too
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("alt"));

    // Merging keeps present values and the key.
    netz->schluessel.sternpunkt = static_cast<ESternpunkt>(1);
    netz->fbetriebsstuetzpunkt = CQString("neu");
    // For merging, a 0 counts as missing. Entry 0 is therefore filled with 1.5 from the previous
    // year, while entry 1 keeps its own 2.0 against the previous 4.0.
    netz->setze_vdn_kabelisolierungwert(0, 0);
    netz->addiere_vdn_kabelisolierungwert(1, 2.0);
    // Adding builds on what the takeover left in the entry; setting it afterwards fixes the value
    // at exactly 2.0.
    netz->setze_vdn_kabelisolierungwert(1, 2.0);
    // The record was changed directly, past the form, so the pages are refilled to match it before
    // the takeover starts.
    form->fuelle_seiten(netz->schluessel, true);
    // The answer must be arranged before the slot is called, because the question box appears
    // while the slot is running.
    boxen.antworte(QStringLiteral("Mischen"));
    form->slot_vorjahreswerte();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Im Netz sind bereits quantitative Netzdaten")));
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(0), 1.5);
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(1), 2.0);
    // Star point 1 and the text "neu" survive, whereas the takeover without a question above
    // replaced both with 2 and "alt".
    EXPECT_EQ(static_cast<int>(netz->schluessel.sternpunkt), 1);
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("neu"));

    // Cancel writes nothing.
    boxen.leere();
    boxen.antworte(QStringLiteral("Abbrechen"));
    // The 0 is the value that merging would have raised to 1.5. If it is still 0 after the answer
    // to cancel, nothing was written.
    netz->setze_vdn_kabelisolierungwert(0, 0);
    form->fuelle_seiten(netz->schluessel, true);
    form->slot_vorjahreswerte();
    EXPECT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(0), 0);

    // The previous year stays as it was.
    EXPECT_EQ(vorjahr->gib_vdn_kabelisolierungwert(0), 1.5);
    EXPECT_EQ(vorjahr->gib_vdn_kabelisolierungwert(1), 4.0);
    EXPECT_EQ(vorjahr->fbetriebsstuetzpunkt, CQString("alt"));
    EXPECT_EQ(vorjahr->schluessel.jahr, 2009u);
}

TEST_F(NetzFormTest, VorjahrFehltOderOhneDaten)
{
    CMdiHaupt haupt;
    CBoxAntworten boxen;
    auto netz = im_speicher(1, 2, 2010);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    netz->setze_schreibschutz(false);
    // The store holds only the 2010 record, so the look-up for 2009 fails and is reported.
    form->slot_vorjahreswerte();
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Kein entsprechendes Netz in 2009 gefunden !")});
    auto vorjahr = im_speicher(1, 2, 2009);
    // The 2009 record now exists, but its only value is 0. That counts as no data and leads to a
    // message different from the one for a missing network.
    vorjahr->addiere_vdn_kabelisolierungwert(0, 0);
    boxen.leere();
    form->slot_vorjahreswerte();
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Keine quantitativen Daten im Netz in 2009 gefunden !")});
}

TEST_F(NetzFormTest, MailadressenNurInKundenversion24)
{
    // The customer version is global and has to be put back at the end, or later tests would run
    // with version 24.
    const unsigned vorher = gib_ovmisc_kundenversion();
    CMdiHaupt haupt;
    auto netz = im_speicher(1, 2, 2010);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    netz->fbetriebsstuetzpunkt = CQString("a#b");
    form->slot_mailextern(QStringLiteral("x"));
    // Under the previous customer version the slot leaves the stored text alone; the same call
    // takes effect once the version is 24.
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("a#b"));
    setze_kundenversion(24);
    form->slot_mailextern(QStringLiteral("x"));
    // Only the part after the "#" is replaced; the internal address "a" stays.
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("a#x"));
    netz->fbetriebsstuetzpunkt = CQString();
    form->slot_mailintern(QStringLiteral("x"));
    // With nothing stored, the separator is still written, so "x" remains recognisable as the
    // internal address.
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("x#"));
    setze_kundenversion(vorher);
}

// The comment goes into the record when the form is collected.
TEST_F(NetzFormTest, LeseFormularUebernimmtBemerkung)
{
    CMdiHaupt haupt;
    auto netz = im_speicher(1, 2, 2010);
    netz->addiere_vdn_kabelisolierungwert(2, 3.25);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    // This changes only the text field. The record receives the comment when lese_formular
    // collects the form.
    form->gib_bemerkungstext()->setPlainText(QStringLiteral("neu"));
    form->lese_formular();
    EXPECT_EQ(netz->fkommentar, CQString("neu"));
    // Values no page shows keep the record's.
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(2), 3.25);
}

// The pages kept by capture scheme, voltage group and year; every page
// shown is photographed and its texts fit.
TEST_F(NetzFormTest, SeitenauswahlJeSchemaUndBilder)
{
    // Each case gives the capture scheme, the voltage group and the tabs expected in their order.
    // The year is 2010 in all of them, so only the first two decide.
    struct Fall {
        uint32_t schema;
        int spgruppe;
        QStringList reiter;
    };
    const std::vector<Fall> faelle = {
        {0, 2, {"Allgemein", "Bemerkungen"}},
        {1, 0, {"Allgemein", "Bemerkungen"}},
        {1, 5,
         {"Allgemein", "Freileitungen+Kabel", "Umspannwerke/Schaltanlagen", "Schaltgeräte", "Transformatoren",
          "Bemerkungen"}},
        {4, 0,
         {"Allgemein", "Freileitungen+Kabel", "NS-Schaltanlagen", "Schaltgeräte", "Letztverbraucher", "Bemerkungen"}},
        {2, 2, {"Allgemein", "Komponenten der Verwendung", "Transformatoren", "Bemerkungen"}},
        {2, 0, {"Allgemein", "Komponenten der Verwendung", "Bemerkungen"}},
        {3, 2,
         {"Allgemein", "Komponenten der Verwendung", "Freileitungen+Kabel", "Stationen", "Umspannwerke/Schaltanlagen",
          "Schaltgeräte", "Transformatoren", "Bemerkungen"}},
    };
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("Schema %1, Spannungsgruppe %2").arg(f.schema).arg(f.spgruppe).toStdString());
        CMdiHaupt haupt;
        auto netz = im_speicher(f.schema, f.spgruppe, 2010);
        CNetzDat* form = haupt.oeffne(netz);
        ASSERT_NE(form, nullptr);
        QStringList reiter;
        for (int i = 0; i < form->gib_tabs()->count(); ++i) reiter << form->gib_tabs()->tabText(i);
        EXPECT_EQ(reiter, f.reiter);
        // The form counts as general-only when few pages remain: scheme 2 with medium voltage has
        // 4 tabs and gives true, scheme 1 with group 5 has 6 and gives false.
        EXPECT_EQ(form->ist_nur_allgemein(), f.reiter.size() <= 4 && f.schema != 3);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(form));
        for (int i = 0; i < form->gib_tabs()->count(); ++i) {
            // A page is laid out only after it has become the current one and events have been
            // handled, so both must happen before the picture is taken.
            form->gib_tabs()->setCurrentIndex(i);
            verarbeite();
            QWidget* seite = form->gib_tabs()->widget(i);
            auto* mit_namen = qobject_cast<CWidget*>(seite);
            // The CWidget name is preferred and the Qt object name is the fallback. Since only
            // this name enters the file name, a page that appears again in a later case replaces
            // its earlier picture.
            const QString name = mit_namen && !mit_namen->gib_name().isEmpty() ? QString(mit_namen->gib_name())
                                                                                : seite->objectName();
            EXPECT_TRUE(form->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/netzdaten_%1.png").arg(name)));
        }
        // The store is emptied after each case so that look-ups for the next network cannot find
        // this one.
        gib_netzliste().clear();
    }
}

// The pages show the record's values and hand them back unchanged.
TEST_F(NetzFormTest, SeitenZeigenUndGebenWerteZurueck)
{
    CMdiHaupt haupt;
    auto netz = im_speicher(1, 2, 2010);
    netz->addiere_vdn_kabelisolierungwert(2, 3.25);
    netz->addiere_vdn_freileitungwert(0, 1.5);
    netz->addiere_vdn_stationstypwert(15, 4);
    netz->addiere_vdn_stationstypwert(13, 3);
    netz->addiere_vdn_feldwert(1, 15, 2);
    netz->addiere_vdn_trennschalterwert(1, 6);
    netz->addiere_vdn_netzwert(0, 20);
    netz->addiere_vdn_scheinleistungwert(5, 12.5);
    // The state is noted before the form opens, so that a change caused by displaying the values
    // would be noticed as well as one caused by collecting them.
    const CNetzWerte vorher = lese_netzwerte(netz.get(), netz->schluessel);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    // Protection is lifted only after opening, as a newly opened record is read-only and the
    // collected values are to be written back.
    netz->setze_schreibschutz(false);
    form->lese_formular();
    const CNetzWerte nachher = lese_netzwerte(netz.get(), netz->schluessel);
    EXPECT_EQ(nachher.fkabel2, 3.25);
    EXPECT_EQ(nachher.ffreileitung0, 1.5);
    // Unset counts are shown as 0 and come back as 0.
    EXPECT_EQ(nachher.fstationen, (std::array<int, 8>{4, 3, 0, 0, 0, 0, 0, 0}));
    // The sum is formed from the types, 4 for code 15 and 3 for code 13. It was never stored in
    // this test.
    EXPECT_EQ(nachher.fstationen_summe, 7);
    // The field count was stored for station code 15, which is the first entry of the array, hence
    // index 0.
    EXPECT_EQ(nachher.fstationsfelder[0], 2);
    EXPECT_EQ(nachher.ftrennschalter1, 6);
    EXPECT_EQ(nachher.fnennspannung, vorher.fnennspannung);
    EXPECT_EQ(nachher.fleistung, vorher.fleistung);
    // Displaying and collecting without an edit must not raise this flag, even though unset counts
    // have come back as 0.
    EXPECT_FALSE(form->ist_netzentgelt_geaendert());
}

// The next network shown keeps none of the values of the one before.
TEST_F(NetzFormTest, NaechstesNetzOhneAlteWerte)
{
    CMdiHaupt haupt;
    auto erstes = im_speicher(1, 2, 2010);
    erstes->addiere_vdn_kabelisolierungwert(2, 3.25);
    erstes->fkommentar = CQString("erstes");
    CNetzDat* a = haupt.oeffne(erstes);
    ASSERT_NE(a, nullptr);
    auto zweites = im_speicher(1, 2, 2011);
    // A different network number keeps the two keys apart in more than the year.
    zweites->schluessel.netz_nr = CQString("8");
    CNetzDat* b = haupt.oeffne(zweites);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->gib_bemerkungstext()->toPlainText().isEmpty());
    zweites->setze_schreibschutz(false);
    b->lese_formular();
    // The page returns 0 for the unset value. A 3.25 here would have come from the first form.
    EXPECT_EQ(zweites->gib_vdn_kabelisolierungwert(2), 0);
    // Collecting the second form must not reach the first record either.
    EXPECT_EQ(erstes->gib_vdn_kabelisolierungwert(2), 3.25);
}

// BNetzA numbers on page B: the operator's assigned number holds, the
// standard network number, malformed numbers are not stored, read-only
// changes nothing.
TEST_F(NetzFormTest, BnaNummernAufSeiteB)
{
    CMdiHaupt haupt;
    CBoxAntworten boxen;
    // The operator table is shared by the whole program. The entry made here is erased again
    // further down, which also keeps it out of later tests.
    auto& tabelle = CNetzBetreiberData::betreiber();
    tabelle[CQString("0012")] = std::make_shared<CNetzBetreiberData>(
        CQString("0012"), CQString("Stadtwerke"), CQString(), CQString(), CQString(), CQString(), CQString(),
        CQString(), CQString("10001234"), CQString());
    auto netz = im_speicher(1, 2, 2010);
    // A number other than the standard one, so that its replacement by "1" can be seen.
    netz->fBNA_NetzNr = CQString("3");
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    QComboBox* bnr = form->gib_bna_betriebsnummer_feld();
    QComboBox* nnr = form->gib_bna_netznummer_feld();
    ASSERT_NE(bnr, nullptr);
    // The form's accessor must return the very field on page B, so that typing below reaches the
    // same widget the user sees.
    EXPECT_EQ(bnr, static_cast<QComboBox*>(form->gib_allgemein_b()->cNABNA_EVU));

    // Read-only: typing changes nothing.
    bnr->setEditText(QStringLiteral("10005555"));
    EXPECT_TRUE(netz->fBNA_EVUNr.isEmpty());

    // Editable: the assigned number is taken, the operator without network
    // numbers gives the standard number.
    netz->setze_schreibschutz(false);
    // Refilling with an editable record is enough to correct it, without any typing: the empty
    // company number becomes 10001234 and network number "3" becomes "1".
    form->fuelle_seiten(netz->schluessel, true);
    EXPECT_EQ(netz->fBNA_EVUNr, CQString("10001234"));
    EXPECT_EQ(netz->fBNA_NetzNr, CQString("1"));
    // A number that differs from the assigned one is refused: one message appears, the record
    // keeps 10001234 and the field is set back to it.
    bnr->setEditText(QStringLiteral("10009999"));
    EXPECT_EQ(boxen.texte(),
              QStringList{QStringLiteral("Betriebsnummer '10009999' ist dem Netzbetreiber '0012' nicht zugeordnet !")});
    EXPECT_EQ(netz->fBNA_EVUNr, CQString("10001234"));
    EXPECT_EQ(bnr->currentText(), QStringLiteral("10001234"));

    // An operator not in the data: any well-formed number, "1" the standard.
    tabelle.erase(CQString("0012"));
    boxen.leere();
    // With the operator gone from the table there is nothing to compare with, so the number is
    // accepted without a message.
    bnr->setEditText(QStringLiteral("10005555"));
    EXPECT_EQ(netz->fBNA_EVUNr, CQString("10005555"));
    // The slash makes the number malformed. The record keeps the last valid one, and no message
    // appears, as the list checked below holds only the one about the network number.
    bnr->setEditText(QStringLiteral("1000/55"));
    EXPECT_EQ(netz->fBNA_EVUNr, CQString("10005555"));
    nnr->setEditText(QStringLiteral("2"));
    EXPECT_EQ(boxen.texte(),
              QStringList{QStringLiteral("Netznummer '2' ist nicht die Standard BNetzA Netznummer (=1) !")});
    // Unlike the refused company number, a network number other than 1 is reported but still
    // stored.
    EXPECT_EQ(netz->fBNA_NetzNr, CQString("2"));
    // Refilling makes no second connection: one box per entry.
    form->fuelle_seiten(netz->schluessel, true);
    boxen.leere();
    nnr->setEditText(QStringLiteral("4"));
    // If refilling connected the field a second time, this single entry would produce two
    // messages.
    EXPECT_EQ(boxen.texte().size(), 1);
}

TEST_F(NetzFormTest, StrukturdatenKnopfAbJahr2013)
{
    CMdiHaupt haupt;
    auto alt = im_speicher(1, 2, 2010);
    CNetzDat* a = haupt.oeffne(alt);
    ASSERT_NE(a, nullptr);
    // The button exists in both forms and is only hidden for 2010. isHidden is used because the
    // forms' visibility on screen does not matter for this check.
    EXPECT_TRUE(a->gib_buttons()->fStrukturpB->isHidden());
    auto neu = im_speicher(1, 2, 2014);
    CNetzDat* b = haupt.oeffne(neu);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->gib_buttons()->fStrukturpB->isHidden());
    EXPECT_EQ(b->gib_buttons()->fStrukturpB->text(), QStringLiteral("Erzeuge Strukturdaten"));
}

// The head's voltage-group pick list writes the key at once; an invalid
// code is refused with a warning and the pick list emptied.
TEST_F(NetzFormTest, SpannungsgruppeAusDemKopf)
{
    CMdiHaupt haupt;
    CBoxAntworten boxen;
    auto netz = im_speicher(1, 2, 2010);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    CPopupAuswahl* auswahl = form->gib_kopf()->wNASg;
    auswahl->setze_text(CQString("3"));
    // The slot is called directly with the pick list as sender, as setting the text alone is not
    // the selection the form reacts to.
    form->auswahl_geandert_slot(auswahl);
    EXPECT_EQ(static_cast<int>(netz->schluessel.spgruppe), 3);
    // "Q" is not a voltage group. The key keeps 3 while the pick list is emptied, so after a
    // refusal the field no longer displays what the record holds.
    auswahl->setze_text(CQString("Q"));
    form->auswahl_geandert_slot(auswahl);
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Q ist keine gültige Kennziffer!")});
    EXPECT_EQ(static_cast<int>(netz->schluessel.spgruppe), 3);
    EXPECT_TRUE(auswahl->gib_text().isEmpty());
}

// Refilling keeps the page set; a virtual network's form collects only the
// name from the head.
TEST_F(NetzFormTest, NachfuellenBehaeltSeitenVirtuellNurName)
{
    CMdiHaupt haupt;
    auto netz = im_speicher(1, 2, 2010);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    const int seiten = form->gib_tabs()->count();
    // With group 0 a newly opened form would have only two tabs. Refilling must keep the pages
    // chosen at opening, although the key now asks for fewer.
    netz->schluessel.spgruppe = static_cast<ESpannungsgruppe>(0);
    form->zeige_netz(netz, true);
    EXPECT_EQ(form->gib_tabs()->count(), seiten);

    auto v = std::make_shared<CGGDatensatzVirtuell>(netz->schluessel, CQString("V1"), CQString("alt"));
    v->setze_mutternetz(netz);
    CNetzDat* vform = haupt.oeffne(v, true);
    ASSERT_NE(vform, nullptr);
    // The mother network is changed after the virtual form was opened. If that form collected more
    // than the name, it could overwrite the 3.25 with an outdated value.
    netz->addiere_vdn_kabelisolierungwert(2, 3.25);
    vform->gib_kopf()->fnetznamev->setText(QStringLiteral("neu"));
    vform->lese_formular();
    // The name typed into the head ends up in the description of the virtual record, replacing
    // "alt".
    EXPECT_EQ(v->fbeschr, CQString("neu"));
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(2), 3.25);
}
