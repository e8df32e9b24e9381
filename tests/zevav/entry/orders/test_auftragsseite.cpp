// The job-order page of customer version 24: new job orders take their kind
// from the cause, running numbers stay 1 ... n with the tabs rebuilt, the
// header's reason list and buttons follow cause, cost assignment and
// write state, and a read-only fault takes no edit.
#include "tests/zevav/entry/orders/auftrag_testhilfe.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/model/katalog_testhilfe.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/verantwortliche.h"
#include "foundation/gui/covmisc.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using auftrag_test::AuftragTest;

class Auftragsseite : public AuftragTest {};

struct SArtFall {
    const char* name;
    int spgruppe;
    const char* anlass;
    const char* art;
};

// The kind of a new job order: deployment outside the category causes,
// else a switching order at high voltage and a short switch-off below.
TEST_F(Auftragsseite, NeuerAuftragArtNachAnlass)
{
    const SArtFall faelle[] = {
        {"ohne Anlass", 2, "", "4"},     {"Anlass 10", 2, "10", "4"}, {"G2 MS", 2, "G2", "1"},
        {"G0 NS", 0, "G0", "1"},         {"G2 HS", 5, "G2", "2"},     {"G9 (90) MS", 2, "G9", "1"},
        {"G9 (90) HS", 6, "G9", "2"},
    };
    for (const SArtFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fault(f.spgruppe, f.anlass);
        CAuftragContainerWidget* c = seite(s);
        c->neuer_auftrag_slot();
        ASSERT_EQ(s->gib_auftraege().size(), 1u);
        const CAuftrag* a = s->gib_auftraege()[0];
        EXPECT_EQ(a->gib_art(), CQString(f.art));
        EXPECT_EQ(a->gib_nummer(), 1);
        EXPECT_EQ(a->gib_status(), 1);
        EXPECT_EQ(a->gib_int(CAuftrag::SPALTE_ID), -1);
        EXPECT_EQ(reiter(c), QStringList{"1"});
    }
}

// Running numbers stay dense and the tabs are rebuilt, except when exactly
// one item is left: that one keeps its caption.
TEST_F(Auftragsseite, NummernUndReiterNachAnlegenUndEntfernen)
{
    CStoerung* s = fault(2, "G2");
    CAuftragContainerWidget* c = seite(s);
    for (int i = 0; i < 3; ++i) c->neuer_auftrag_slot();
    EXPECT_EQ(reiter(c), (QStringList{"1", "2", "3"}));
    QTabWidget* tabs = c->gib_tabwidget();
    EXPECT_EQ(tabs->currentIndex(), 2);
    ASSERT_EQ(c->gib_itemvector().size(), 3u);

    // The first of three goes: the others become 1 and 2.
    CAuftrag* zweiter = s->gib_auftraege_sortiert()[1];
    c->entferne_item_slot(c->gib_itemvector()[0]);
    ASSERT_EQ(s->gib_auftraege().size(), 2u);
    EXPECT_EQ(zweiter->gib_nummer(), 1);
    EXPECT_EQ(s->gib_auftraege_sortiert()[1]->gib_nummer(), 2);
    EXPECT_EQ(reiter(c), (QStringList{"1", "2"}));
    ASSERT_EQ(c->gib_itemvector().size(), 2u);
    EXPECT_EQ(c->gib_itemvector()[0]->gib_auftrag(), zweiter);

    // One of two: renumbered, but the remaining tab is not rebuilt.
    CAuftragItem* bleibt = c->gib_itemvector()[1];
    CAuftrag* letzter = bleibt->gib_auftrag();
    c->entferne_item_slot(c->gib_itemvector()[0]);
    ASSERT_EQ(c->gib_itemvector().size(), 1u);
    EXPECT_EQ(c->gib_itemvector()[0], bleibt);
    EXPECT_EQ(letzter->gib_nummer(), 1);
    EXPECT_EQ(reiter(c), QStringList{"2"});

    c->entferne_item_slot(bleibt);
    EXPECT_TRUE(s->gib_auftraege().empty());
    EXPECT_TRUE(c->gib_itemvector().empty());
    EXPECT_EQ(tabs->count(), 0);
}

// An item that is not the container's own is neither deleted nor does it
// remove a job order.
TEST_F(Auftragsseite, FremdesItemWirdNichtEntfernt)
{
    CStoerung* s = fault(2, "G2");
    CAuftragContainerWidget* c = seite(s);
    c->neuer_auftrag_slot();
    CStoerung* andere = fault(2, "G2");
    CAuftragItem* fremd = item(auftrag(andere, "1", 1));
    c->entferne_item_slot(fremd);
    EXPECT_EQ(s->gib_auftraege().size(), 1u);
    EXPECT_EQ(andere->gib_auftraege().size(), 1u);
    EXPECT_EQ(c->gib_itemvector().size(), 1u);
}

// A read-only fault, or a page the form made read-only, takes no new or
// removed job order, and its inputs are off.
TEST_F(Auftragsseite, SchreibgeschuetztNimmtKeineAenderung)
{
    for (bool durch_form : {false, true}) {
        SCOPED_TRACE(durch_form ? "setze_editierbar(false)" : "Stoerung schreibgeschuetzt");
        CStoerung* s = fault(2, "G2");
        auftrag(s, "1", 1);
        s->setze_netzbereich(CQString("Kabelschaden"));
        s->setze_moart(CQString("PSP"));
        s->setze_motext(CQString("4711"));
        if (!durch_form) s->setze_schreibstatus(false);
        CAuftragContainerWidget* c = seite(s);
        if (durch_form) c->setze_editierbar(false);
        ASSERT_EQ(c->gib_itemvector().size(), 1u);
        CAuftragItem* it = c->gib_itemvector()[0];
        const CZeitVDN ende = s->gib_auftraege()[0]->gib_zeit(CAuftrag::SPALTE_ENDE1);

        EXPECT_FALSE(c->gib_header()->fneuerAuftragButton->isEnabled());
        EXPECT_FALSE(it->fdeleteButton->isEnabled());
        EXPECT_FALSE(it->fFREIButton->isEnabled());
        EXPECT_FALSE(it->fbeginn1Edit->isEnabled());
        EXPECT_TRUE(it->fHISTORYButton->isEnabled());

        c->neuer_auftrag_slot();
        c->gib_header()->neuerAuftrag();
        c->entferne_item_slot(it);
        EXPECT_EQ(s->gib_auftraege().size(), 1u);
        it->fauftragsnrEdit->setText(QStringLiteral("SA-1"));
        it->fzeitbedarftimeEdit->setTime(QTime(2, 0));
        it->freigabeSlot();
        c->gib_header()->fAVnrEdit->setText(QStringLiteral("AV 9"));
        EXPECT_EQ(s->gib_auftraege()[0]->gib_string(CAuftrag::SPALTE_SCHALTNUMMER), CQString());
        EXPECT_EQ(s->gib_auftraege()[0]->gib_zeit(CAuftrag::SPALTE_ENDE1), ende);
        EXPECT_EQ(s->gib_auftraege()[0]->gib_status(), 1);
        EXPECT_EQ(s->gib_mostatus(), CQString());
    }
}

// Showing a read-only fault writes nothing into it: no default begins, no
// place of the fault's station, no fixed reason, no process owner.
TEST_F(Auftragsseite, SchreibgeschuetztSchreibtBeimAnzeigenNichts)
{
    const bool vorgabe = gib_vorgabe_verantwortlicher();
    setze_vorgabe_verantwortlicher(true);
    CStoerung* s = fault(2, "10");
    s->setze_verantwortlicher_bez(CQString("Leit / Ida Leit"));
    s->setze_suldrakkeyuw(CQString("300"));
    s->setze_suldrakuw(CQString("UW Nord"));
    CAuftrag* a = s->neuer_auftrag();
    a->setze_neu();
    a->setze_int(CAuftrag::SPALTE_PERSONALBEDARF, 0);
    s->setze_schreibstatus(false);
    CAuftragContainerWidget* c = seite(s);
    ASSERT_EQ(c->gib_itemvector().size(), 1u);
    EXPECT_TRUE(a->gib_zeit(CAuftrag::SPALTE_BEGINN1).ist_ungueltig());
    EXPECT_TRUE(a->gib_zeit(CAuftrag::SPALTE_ENDE1).ist_ungueltig());
    EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_STATIONSNUMMER), CQString());
    EXPECT_EQ(a->gib_int(CAuftrag::SPALTE_PERSONALBEDARF), 0);
    EXPECT_EQ(s->gib_netzbereich(), CQString());
    EXPECT_EQ(s->gib_vadromitarbeiter(), CQString());
    // Shown all the same.
    EXPECT_EQ(c->gib_itemvector()[0]->fstatnrEdit->text(), QStringLiteral("300"));
    EXPECT_EQ(c->gib_header()->comboBoxGrund->currentText(), QStringLiteral("Ereignisvorfall"));
    setze_vorgabe_verantwortlicher(vorgabe);
}

// A cause chosen in the header sets the fault's cause and the reasons; a
// key without a cause code leaves the cause undetermined and the
// new-job-order button off.
TEST_F(Auftragsseite, KopfAnlassGewaehlt)
{
    katalog_test::KatalogCodes kataloge;
    // The field reports a typed code itself.
    for (const char* k : {"Stoerungsanlass_A", "Stoerungsanlass_B"}) kataloge.setze(k, {"10", "G2"});
    CStoerung* s = fault(2, "10");
    CAuftragheader* h = seite(s)->gib_header();
    EXPECT_EQ(s->gib_netzbereich(), CQString("Ereignisvorfall"));
    EXPECT_TRUE(h->fneuerAuftragButton->isEnabled());
    h->fanlassAuswahl->gib_edit()->setText(QStringLiteral("G2"));
    EXPECT_TRUE(s->pruefe_anlass_kategorie());
    EXPECT_TRUE(h->pBVerantwortlicher->isEnabled());
    EXPECT_FALSE(h->fneuerAuftragButton->isEnabled());

    h->fanlassAuswahl->gib_edit()->setText(QStringLiteral("ZZ"));
    h->auswahl_geandert_slot(h->fanlassAuswahl);
    EXPECT_TRUE(s->gib_anlass1()->ist_ohne_anlass());
    EXPECT_FALSE(h->fneuerAuftragButton->isEnabled());
}

// The page made editable again: the header's check decides the button.
TEST_F(Auftragsseite, WiederEditierbarPrueftKopf)
{
    CStoerung* s = fault(2, "10");
    CAuftragContainerWidget* c = seite(s);
    c->setze_editierbar(false);
    EXPECT_FALSE(c->gib_header()->fneuerAuftragButton->isEnabled());
    c->setze_editierbar(true);
    EXPECT_TRUE(c->gib_header()->fneuerAuftragButton->isEnabled());
    c->gib_header()->fneuerAuftragButton->click();
    EXPECT_EQ(s->gib_auftraege().size(), 1u);
}

struct SKopfFall {
    const char* name;
    const char* anlass;
    const char* grund;  // stored reason before
    bool kontierung;
    bool schreibgeschuetzt;
    QStringList liste;  // reasons offered
    const char* grund_danach;
    bool neu_frei;  // new-job-order button
    int pv_frei;    // process-owner button; -1 not decided by the check
};

// The reason list and the buttons of the header by cause, cost assignment
// and write state (no reason table here: category causes list only the
// stored reason).
TEST_F(Auftragsseite, KopfGrundUndKnoepfe)
{
    const SKopfFall faelle[] = {
        {"ausserhalb Kategorie", "10", "", false, false, {"Ereignisvorfall"}, "Ereignisvorfall", true, false},
        {"ausserhalb, alter Grund ersetzt", "10", "Kabelschaden", false, false, {"Ereignisvorfall"},
         "Ereignisvorfall", true, false},
        {"ohne Anlass", "", "", false, false, {""}, "", false, -1},
        {"ohne Anlass mit Grund", "", "Kabelschaden", false, false, {"Kabelschaden"}, "Kabelschaden", false, -1},
        {"Kategorie ohne Grund", "G2", "", true, false, {""}, "", false, -1},
        {"Kategorie ohne Kontierung", "G2", "Kabelschaden", false, false, {"Kabelschaden"}, "Kabelschaden", false,
         true},
        {"Kategorie vollstaendig", "G2", "Kabelschaden", true, false, {"Kabelschaden"}, "Kabelschaden", true, true},
        {"Code 90 vollstaendig", "G9", "Kabelschaden", true, false, {"Kabelschaden"}, "Kabelschaden", true, true},
        {"schreibgeschuetzt", "G2", "Kabelschaden", true, true, {"Kabelschaden"}, "Kabelschaden", false, false},
        {"schreibgeschuetzt ausserhalb", "10", "", false, true, {"Ereignisvorfall"}, "", false, false},
    };
    for (const SKopfFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fault(2, f.anlass);
        s->setze_netzbereich(CQString(f.grund));
        if (f.kontierung) {
            s->setze_moart(CQString("PSP"));
            s->setze_motext(CQString("4711"));
        }
        if (f.schreibgeschuetzt) s->setze_schreibstatus(false);
        CAuftragheader* h = seite(s)->gib_header();
        QStringList liste;
        for (int i = 0; i < h->comboBoxGrund->count(); ++i) liste << h->comboBoxGrund->itemText(i);
        EXPECT_EQ(liste, f.liste);
        EXPECT_EQ(s->gib_netzbereich(), CQString(f.grund_danach));
        EXPECT_EQ(h->fneuerAuftragButton->isEnabled(), f.neu_frei);
        EXPECT_EQ(h->fAVnrEdit->isEnabled(), f.neu_frei);
        EXPECT_EQ(h->comboBoxfirma->isEnabled(), f.neu_frei);
        if (f.pv_frei >= 0) EXPECT_EQ(h->pBVerantwortlicher->isEnabled(), f.pv_frei == 1);
        EXPECT_EQ(h->pruefe_eingaben(), !f.neu_frei);
    }
}

// The header writes what the user enters: AV number, firm, reason; the
// firm list comes from the service, the fault's own firm appended.
TEST_F(Auftragsseite, KopfEingabenInDieStoerung)
{
    gib_auftragdienste().gib_efirmen = [] { return QStringList{QString(), QStringLiteral("Elektro Nord")}; };
    CStoerung* s = fault(2, "10");
    s->setze_droenmel_betriebsstelle(CQString("Elektro Alt"));
    CAuftragheader* h = seite(s)->gib_header();
    QStringList firmen;
    for (int i = 0; i < h->comboBoxfirma->count(); ++i) firmen << h->comboBoxfirma->itemText(i);
    EXPECT_EQ(firmen, (QStringList{"", "Elektro Nord", "Elektro Alt"}));
    EXPECT_EQ(h->comboBoxfirma->currentText(), QStringLiteral("Elektro Alt"));

    h->fAVnrEdit->setText(QStringLiteral("AV 12"));
    EXPECT_EQ(s->gib_mostatus(), CQString("AV 12"));
    h->comboBoxfirma->setCurrentIndex(1);
    h->firma_changed_slot();
    EXPECT_EQ(s->gib_droenmel_betriebsstelle(), CQString("Elektro Nord"));
}

// The cost-accounting description is looked up once when missing; the
// dialog with or without filter by the setting; an accepted dialog shows
// the new assignment and frees the new-job-order button.
TEST_F(Auftragsseite, KopfKontierung)
{
    int abfragen = 0;
    std::vector<bool> filter;
    gib_auftragdienste().gib_abrechnungsbeschreibung = [&](const CQString& kokrs, const CQString& typ,
                                                           const CQString& nummer) {
        ++abfragen;
        return CQString(QString(kokrs) + QLatin1Char('/') + typ + QLatin1Char('/') + nummer);
    };
    gib_auftragdienste().waehle_kontierung = [&](QWidget*, CStoerung& st, bool mit_filter) {
        filter.push_back(mit_filter);
        st.setze_kokrs_nr(CQString("1000"));
        st.setze_moart(CQString("PSP"));
        st.setze_motext(CQString("4711"));
        return 1;
    };
    CStoerung* s = fault(2, "G2");
    s->setze_netzbereich(CQString("Kabelschaden"));
    CAuftragheader* h = seite(s)->gib_header();
    EXPECT_EQ(abfragen, 1);
    EXPECT_EQ(s->gib_kokrs_bez(), CQString("//"));
    EXPECT_FALSE(h->fneuerAuftragButton->isEnabled());

    const bool vorher = gib_kontierung_mit_filter();
    for (bool mit : {true, false}) {
        setze_kontierung_mit_filter(mit);
        h->pBKontierung->click();
    }
    setze_kontierung_mit_filter(vorher);
    EXPECT_EQ(filter, (std::vector<bool>{true, false}));
    EXPECT_EQ(s->gib_kokrs_bez(), CQString("1000/PSP/4711"));
    EXPECT_EQ(h->LKostenstelle->text(), QStringLiteral("PSP"));
    EXPECT_EQ(h->LAbrechnungsnr->text(), QStringLiteral("4711"));
    EXPECT_EQ(h->LBeschreibung->text(), QStringLiteral("1000/PSP/4711"));
    EXPECT_TRUE(h->fneuerAuftragButton->isEnabled());
}

// The process owner: the default of the voltage level for a category
// cause without one; the responsible person for another cause, at every
// refresh.
TEST_F(Auftragsseite, KopfProzessverantwortlicher)
{
    const bool vorgabe = gib_vorgabe_verantwortlicher();
    setze_vorgabe_verantwortlicher(true);
    const CQString alt = gib_verantwortlichen_vorgabe(2, 4) + CQString("\t") + gib_verantwortlichen_vorgabe(2, 5) +
                         CQString("\t") + gib_verantwortlichen_vorgabe(2, 6);
    speichere_auftragsverantwortlichen_ms(CQString("P17"), CQString("Netz / Eva Muster"), CQString("0815"));

    CStoerung* s = fault(2, "G2");
    CAuftragheader* h = seite(s)->gib_header();
    EXPECT_EQ(s->gib_vadrouebergriff(), CQString("P17"));
    EXPECT_EQ(s->gib_vadromitarbeiter(), CQString("Netz / Eva Muster"));
    EXPECT_EQ(s->gib_vadrofomess(), CQString("0815"));
    EXPECT_EQ(h->LPVlangname->text(), QStringLiteral("Netz / Eva Muster"));

    CStoerung* hat = fault(2, "G2");
    hat->setze_vadromitarbeiter(CQString("Alt / Otto Alt"));
    seite(hat);
    EXPECT_EQ(hat->gib_vadromitarbeiter(), CQString("Alt / Otto Alt"));

    CStoerung* andere = fault(2, "10");
    andere->setze_vadromitarbeiter(CQString("Alt / Otto Alt"));
    andere->setze_verantwortlicher_bez(CQString("Leit / Ida Leit"));
    andere->setze_murvask_meldestelle(CQString("L3"));
    andere->setze_verantwortlicher_tel(CQString("112"));
    CAuftragheader* ha = seite(andere)->gib_header();
    EXPECT_EQ(andere->gib_vadromitarbeiter(), CQString("Leit / Ida Leit"));
    EXPECT_EQ(andere->gib_vadrouebergriff(), CQString("L3"));
    andere->setze_vadromitarbeiter(CQString("Neu"));
    ha->aktualisiere_verantwortlicher();
    EXPECT_EQ(andere->gib_vadromitarbeiter(), CQString("Leit / Ida Leit"));
    EXPECT_EQ(ha->LPVnummer->text(), QStringLiteral("L3"));

    QStringList teile = QString(alt).split(QLatin1Char('\t'));
    speichere_auftragsverantwortlichen_ms(CQString(teile.value(0)), CQString(teile.value(1)), CQString(teile.value(2)));
    setze_vorgabe_verantwortlicher(vorgabe);
}

// The form's tab changes reach the header through the page.
TEST_F(Auftragsseite, ReiterwechselAnDenKopf)
{
    CStoerung* s = fault(2, "10");
    CAuftragContainerWidget* c = seite(s);
    CReiterseite* r = c;
    EXPECT_FALSE(r->seite_aktiv(false));
    EXPECT_FALSE(r->seite_aktiv(true));
    EXPECT_EQ(s->feingabe_anlass, c->gib_header()->fanlassAuswahl->gib_eingabeinterface());
    EXPECT_TRUE(r->seite_aktiv(false));
    EXPECT_FALSE(r->seite_aktiv(false));
}

// The page's interfaces leave the fault and its job orders with the page.
TEST_F(Auftragsseite, SchnittstellenGehenMitDerSeite)
{
    CStoerung* s = fault(2, "G2");
    CAuftrag* a = auftrag(s, "1", 1);
    CAuftragContainerWidget* c = seite(s);
    EXPECT_NE(a->gib_eingabe_art(), nullptr);
    EXPECT_NE(s->feingabe_anlass, nullptr);
    fseiten.clear();
    (void)c;
    EXPECT_EQ(a->gib_eingabe_art(), nullptr);
    EXPECT_EQ(a->gib_eingabe_einsatzort(), nullptr);
    EXPECT_EQ(s->feingabe_anlass, nullptr);
    // Restricting the pick lists now touches no freed field.
    EXPECT_FALSE(a->pruefe_freigabe());
}

// The entry form of customer version 24 builds the page through its hook
// as tab "Aufträge" and tells it when the tab is entered and left.
TEST_F(Auftragsseite, InDerErfassungsform)
{
    const unsigned version = gib_ovmisc_kundenversion();
    setze_kundenversion(24);
    registriere_auftragsseite();
    CStoerung* s = fault(2, "G2");
    auftrag(s, "1", 1);
    CStoerungserfassungWidgetImpl* f = form();
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);
    QTabWidget* tabs = f->ftabWidget;
    const int index = ErfassungTest::reiter(f).indexOf(QStringLiteral("Aufträge"));
    ASSERT_GE(index, 0) << ErfassungTest::reiter(f).join(QLatin1Char(',')).toStdString();
    auto* c = qobject_cast<CAuftragContainerWidget*>(tabs->widget(index));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->objectName(), QStringLiteral("CAuftragContainerWidget"));
    EXPECT_EQ(c->gib_stoerung(), s);
    EXPECT_EQ(c->gib_itemvector().size(), 1u);
    // Entering hands the header's cause field to the fault again.
    tabs->setCurrentIndex(index == 0 ? 1 : 0);
    s->feingabe_anlass = nullptr;
    tabs->setCurrentIndex(index);
    EXPECT_EQ(s->feingabe_anlass, c->gib_header()->fanlassAuswahl->gib_eingabeinterface());
    tabs->setCurrentIndex(index == 0 ? 1 : 0);
    EXPECT_FALSE(c->gib_header()->tab_gewaehlt(false));
    setze_kundenversion(version);
}

TEST_F(Auftragsseite, TextePassenUndBild)
{
    CStoerung* s = fault(0, "G2");
    s->setze_netzbereich(CQString("Kabelschaden"));
    s->setze_moart(CQString("PSP"));
    s->setze_motext(CQString("4711"));
    s->setze_kokrs_bez(CQString("Ortsnetz Nord, Kabel"));
    s->setze_vadromitarbeiter(CQString("Netz / Eva Muster"));
    auftrag(s, "1", 1);
    auftrag(s, "2", 2);
    CAuftragContainerWidget* c = seite(s);
    c->resize(1000, 720);
    ASSERT_EQ(c->gib_itemvector().size(), 2u);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(c));
    c->show();
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(c->grab().save(ablage + QStringLiteral("/auftraege.png")));
}

}  // namespace
