/*
 * Lets the user pick a grid operator, year, voltage, object class, component and two types, and
 * keeps the choice in the key returned by schluessel(). Each pop-up's slot reads its field into
 * the key, refreshes the flags and lists in fobjekt and from them sets up the next pop-up, so the
 * key must be filled in that order. zeige_schluessel() runs the same slots in the other direction,
 * from a stored key to the fields. The shared flag fblockiert keeps such programmatic changes from
 * being reported. CFilterMengeWidget turns the remaining changes into signals and adds the two
 * year boxes.
 */
#include "asset/cbasismengefilter.h"

#include "ui_filtermengeobject.h"

#include "asset/cspinbox.h"
#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cdyninfobasis.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/clineedit.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/vdncodes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Marks a key level that applies but is still open. It differs from 0, which the slots store for a
// level the object does not have.
constexpr uint32_t NICHT_GEWAEHLT = 99999999u;
// Numeric form of the list code "999", which stands for all. Outside filter mode that code goes
// into fausschluss.
constexpr uint32_t ALLE = 999u;

// The pop-up text as a decimal number, 0 when it is none.
uint32_t als_zahl(const CPopupAuswahl* feld)
{
    // Blanks around the number are accepted: " 12 " gives 12, while "abc", an empty text or a
    // negative number gives 0.
    bool ok = false;
    const uint32_t wert = QString(feld->gib_text()).trimmed().toUInt(&ok);
    return ok ? wert : 0u;
}

CQString als_text(uint32_t wert) { return CQString(QStringLiteral("%1").arg(wert)); }

// The object classes a voltage level of customer version 38 allows.
bool klasse_passt_zur_ebene(int ebene, uint32_t klasse)
{
    // "All" fits every level. Otherwise class 2, for instance, fits level 11 but not level 10, so
    // a change from 11 to 10 makes spannung_geandert_slot() drop it.
    if (klasse == ALLE) return true;
    if (ebene == 10) return klasse == 3 || klasse == 4;
    if (ebene == 11) return klasse >= 2 && klasse <= 5;
    return klasse == 1 || klasse == 3 || klasse == 4;
}

// Has to agree with klasse_passt_zur_ebene(): a class accepted there should be in the catalogue
// named here. Any level other than 10 and 11, including 999 for all, falls through to the HS
// catalogue.
const char* klassenkatalog_der_ebene(int ebene)
{
    if (ebene == 10) return "ObjektklasseNS";
    if (ebene == 11) return "Objektklasse";
    return "ObjektklasseHS";
}

}  // namespace

CBasismengeFilter::CBasismengeFilter(QWidget* parent, const CQString& name, const CBasisMengeObject& aobjekt,
                                     bool afiltermodus)
    : CWidget(parent, name), fobjekt(aobjekt), form(std::make_unique<Ui::ui_FilterMengeObject>()),
      ffiltermodus(afiltermodus)
{
    // Qt deletes the widget once it is closed, so it has to be created with new, and a pointer to
    // it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    form->setupUi(this);
    initialisiere();
}

CBasismengeFilter::~CBasismengeFilter()
{
    // The list is deleted just when initialisiere() built it. In the other cases the pointer was
    // taken from fobjekt and is not this class's to delete.
    if (feigene_spannungsliste) delete fspannungsliste;
}

// Empty defaults for the three value displays; CFilterMengeWidget has versions that emit a signal.
void CBasismengeFilter::zeige_anzahl(bool, const CQString&) {}
void CBasismengeFilter::zeige_anzahl1(bool, const CQString&) {}
void CBasismengeFilter::zeige_dwert(bool, const CQString&) {}

// Callers replace the word PLATZHALTER in their own copy with the label text, so that word must
// stay in the markup exactly once.
QString CBasismengeFilter::gib_fett_vorlage()
{
    return QStringLiteral("<html><head/><body><p><span style=\"font-weight:600;\">PLATZHALTER</span></p></body></html>");
}

void CBasismengeFilter::zeige_zeile(QWidget* beschriftung, QWidget* feld, bool zeigen)
{
    beschriftung->setVisible(zeigen);
    feld->setVisible(zeigen);
}

// A null list leaves the field as it is, so callers that need an empty field call leere_menue()
// first.
void CBasismengeFilter::haenge_liste_an(CPopupAuswahl* feld, CInfoBasisInterface* liste)
{
    if (liste) feld->setze_infobasis_ohne(liste, fausschluss);
}

// With false all three values are switched off and their labels emptied, whatever fobjekt says.
// The slots do this while a choice is incomplete and pass true once the class or component is
// settled.
void CBasismengeFilter::drei_wertoperationen(bool mit_objekt)
{
    zeige_anzahl(mit_objekt && fobjekt.fmit_anzahl, mit_objekt ? fobjekt.ftext_anzahl : CQString());
    zeige_anzahl1(mit_objekt && fobjekt.fmit_anzahl1, mit_objekt ? fobjekt.ftext_anzahl1 : CQString());
    zeige_dwert(mit_objekt && fobjekt.fmit_dwert, mit_objekt ? fobjekt.ftext_dwert : CQString());
}

void CBasismengeFilter::initialisiere()
{
    fobjekt.setze_beschriftungen();

    // Puts a CSpinBox in the grid cell of the box from the form, taking over its object name and
    // size policy. The old box is deleted here, so the caller has to clear the form's pointer to
    // it straight afterwards.
    auto ersetze_spinbox = [this](QSpinBox* alt, int von, int bis, int zeile) {
        auto* neu = new CSpinBox(this);
        neu->setObjectName(alt->objectName());
        neu->setSizePolicy(alt->sizePolicy());
        neu->setRange(von, bis);
        neu->setze_timer_aktiv(false);
        form->gridLayout->addWidget(neu, zeile, 2);
        delete alt;
        return neu;
    };
    fjahrSpinBox = ersetze_spinbox(form->berichtsjahrspinBox, 2000, 2050, 0);
    form->berichtsjahrspinBox = nullptr;
    fbaujahrSpinBox = ersetze_spinbox(form->baujahrspinBox, 1900, 2050, 7);
    form->baujahrspinBox = nullptr;

    fspannungsebene = ist_menge_kundenversion38();
    // Must come before the first haenge_liste_an(), which passes fausschluss along. In filter mode
    // the lower limit of both year boxes drops to 0, so the report year runs from 0 to 2050 and 0
    // means no restriction.
    if (ffiltermodus) {
        form->checkAlle->show();
        const QString hinweis = tr("Wert 0 : Filter = alle Jahre");
        for (CSpinBox* feld : {fjahrSpinBox, fbaujahrSpinBox}) {
            feld->setMinimum(0);
            feld->setToolTip(hinweis);
        }
    } else {
        fausschluss.insert(CQString("999"));
        form->checkAlle->hide();
    }

    fspannungsliste = fobjekt.fspannungsgruppen;
    // The additional entry "A" goes into a list of this widget's own, so the list in fobjekt stays
    // without it. If fobjekt has no voltage groups, "A" is the sole entry.
    if (ffiltermodus && !fspannungsebene) {
        auto* liste = new CDynInfoBasis(CQString("Spannungsgruppe"));
        if (fobjekt.fspannungsgruppen) {
            CDynInfoBasis kopie(fobjekt.fspannungsgruppen, CQString("Spannungsgruppe"));
            liste->setze_eintraege(kopie.gib_eintraege());
        }
        CInfoEintraege eintraege = liste->gib_eintraege();
        CInfoEintrag alle;
        alle.fcode = CQString("A");
        alle.fkurztext = CQString(QCoreApplication::translate("", "Alle"));
        alle.fhtmltext = alle.fkurztext;
        alle.flangtext = CQString(QCoreApplication::translate("", "Filter 'Alle'"));
        eintraege.push_back(alle);
        liste->setze_eintraege(eintraege);
        fspannungsliste = liste;
        feigene_spannungsliste = true;
    }
    // No list of our own can be lost here, because the block above is skipped when fspannungsebene
    // is set.
    if (fspannungsebene) {
        fspannungsliste = fobjekt.fSpannungsebene;
        form->lNNspg->setText(tr("Spannungsebene"));
    }

    haenge_liste_an(form->cObjectauswahl, fobjekt.fklassenliste);
    form->cObjectauswahl->setze_beschreibung(CQString(tr("Auswahl Objekt Klasse")));
    form->cObjectauswahl->setze_eingabemodus(true);
    if (fspannungsliste) form->cSPGAuswahl->setze_infobasis(fspannungsliste);
    form->cSPGAuswahl->setze_beschreibung(
        CQString(fspannungsebene ? tr("Auswahl Spannungsebene") : tr("Auswahl Spannungsgruppe")));
    form->cSPGAuswahl->setze_eingabemodus(true);

    // These rows start hidden; the slots show them when the chosen class or component has such a
    // level.
    zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, false);
    zeige_zeile(form->ftyp1Label, form->ctyp1auswahl, false);
    zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, false);

    for (CPopupAuswahl* feld : {form->cSPGAuswahl, form->cObjectauswahl, form->cKomponenteAuswahl,
                                form->ctyp1auswahl, form->ctyp2auswahl, form->cstoerungauswahl})
        feld->gib_edit()->hide();

    // Runs before the connects below, so filling the fields cannot trigger a slot through a
    // signal. zeige_schluessel() calls the slots it needs directly.
    zeige_schluessel();

    // The pop-up slots are connected with one argument, so after a user's choice abrest has its
    // default value. Direct calls in this code pass false to keep the lower key levels.
    connect(form->fnbButton, SIGNAL(clicked()), this, SLOT(netzbetreiber_slot()));
    connect(form->checkAlle, SIGNAL(stateChanged(int)), this, SLOT(checkAlle_slot(int)));
    connect(form->checkLeer, SIGNAL(stateChanged(int)), this, SLOT(checkLeer_slot(int)));
    connect(form->cSPGAuswahl, SIGNAL(auswahl_geandert_signal(CPopupAuswahl*)), this,
            SLOT(spannung_geandert_slot(CPopupAuswahl*)));
    connect(form->cObjectauswahl, SIGNAL(auswahl_geandert_signal(CPopupAuswahl*)), this,
            SLOT(object_geandert_slot(CPopupAuswahl*)));
    connect(form->cKomponenteAuswahl, SIGNAL(auswahl_geandert_signal(CPopupAuswahl*)), this,
            SLOT(komponente_geandert_slot(CPopupAuswahl*)));
    connect(form->ctyp1auswahl, SIGNAL(auswahl_geandert_signal(CPopupAuswahl*)), this,
            SLOT(typ1_geandert_slot(CPopupAuswahl*)));
    connect(form->ctyp2auswahl, SIGNAL(auswahl_geandert_signal(CPopupAuswahl*)), this,
            SLOT(typ2_geandert_slot(CPopupAuswahl*)));
}

// This is a plain switch, not a counter: one call with false ends the blocking of all outer
// callers. Code that may run inside a blocked section has to remember fblockiert or block again
// afterwards. The check boxes and year boxes are not covered, so their slots test fblockiert
// themselves.
void CBasismengeFilter::blockiere_signale(bool an)
{
    blockSignals(an);
    for (CPopupAuswahl* feld : {form->cSPGAuswahl, form->cObjectauswahl, form->cKomponenteAuswahl,
                                form->ctyp1auswahl, form->ctyp2auswahl})
        feld->blockSignals(an);
    fblockiert = an;
}

void CBasismengeFilter::sperre_auswahl()
{
    form->fnbButton->hide();
    form->checkAlle->hide();
    // Blocked so that locking the fields reports no change; zeige_schluessel() then fills them
    // from the key again.
    blockiere_signale(true);
    for (CPopupAuswahl* feld : {form->cSPGAuswahl, form->cObjectauswahl, form->cKomponenteAuswahl,
                                form->ctyp1auswahl, form->ctyp2auswahl})
        feld->setze_gesperrt(true, true);
    blockiere_signale(false);
    zeige_schluessel();
}

// Replaces the object and fills all fields anew. The three lower rows are hidden first and come
// back through the slots run by zeige_schluessel(), as far as the new key has values for them.
void CBasismengeFilter::setze_objekt(const CBasisMengeObject& aobjekt, bool aaktiv)
{
    fobjekt = aobjekt;
    blockiere_signale(true);
    fjahrSpinBox->setEnabled(aaktiv);
    if (!aaktiv) form->fnbButton->hide();
    form->cObjectauswahl->leere_menue();
    haenge_liste_an(form->cObjectauswahl, fobjekt.fklassenliste);
    form->cObjectauswahl->setze_gesperrt(!aaktiv, true);
    form->cSPGAuswahl->leere_menue();
    if (fspannungsliste) form->cSPGAuswahl->setze_infobasis(fspannungsliste);
    form->cSPGAuswahl->setze_gesperrt(!aaktiv, true);
    form->cKomponenteAuswahl->setze_gesperrt(!aaktiv, true);
    form->ctyp1auswahl->setze_gesperrt(!aaktiv, true);
    form->ctyp2auswahl->setze_gesperrt(!aaktiv, true);
    zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, false);
    zeige_zeile(form->ftyp1Label, form->ctyp1auswahl, false);
    zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, false);
    fbaujahrSpinBox->setEnabled(aaktiv);
    form->nameEdit->setze_aktiv(aaktiv);
    form->cstoerungauswahl->setze_gesperrt(!aaktiv, true);
    form->checkLeer->setEnabled(aaktiv);
    blockiere_signale(false);
    zeige_schluessel();
}

// Works from the top level down, since each slot attaches the list the next field needs, and a
// field without a list is skipped. The slots also correct the key on the way, so each value is
// read from it only after the slot above has run.
void CBasismengeFilter::zeige_schluessel()
{
    blockiere_signale(true);
    CBasisMengeKey& k = schluessel();
    const CQString& nummer = k.fnetzschluessel.evunummer;
    CQString name;
    // An empty operator number means all operators. The box is not among the blocked fields, so
    // its slot can run here; when the tick is removed, fblockiert keeps that slot from opening the
    // selection dialog.
    if (nummer.isEmpty()) {
        form->checkAlle->setChecked(true);
    } else {
        CVDNmisc* vdn = CVDNmisc::gib_instanz();
        // Without a CVDNmisc instance the number also takes the place of the name.
        name = vdn ? vdn->gib_text(nummer, false) : nummer;
        form->checkAlle->setChecked(false);
    }
    // The box's slot may have run and unblocked: block again.
    blockiere_signale(true);
    form->cNNevu->setText(nummer + QLatin1Char(' ') + name);
    fjahrSpinBox->setValue(static_cast<int>(k.fnetzschluessel.jahr));

    const uint32_t spg = static_cast<uint32_t>(k.fnetzschluessel.spgruppe);
    if (spg != NICHT_GEWAEHLT && form->cSPGAuswahl->gib_infobasis()) {
        CQString text;
        if (fspannungsebene)
            text = als_text(spg == 20u ? ALLE : spg);
        else
            text = CQString(QString::fromStdString(gib_vdn_spannungsgruppe_code(k.fnetzschluessel.spgruppe)));
        form->cSPGAuswahl->setze_text(text);
        spannung_geandert_slot(form->cSPGAuswahl, false);
    }
    auto zeige = [](CPopupAuswahl* feld, uint32_t wert) {
        // 0 (level not present) and NICHT_GEWAEHLT (still open) are not list codes, so they are
        // never written into a field.
        if (!feld->gib_infobasis() || wert == 0u || wert == NICHT_GEWAEHLT) return false;
        feld->setze_text(als_text(wert));
        return true;
    };
    if (zeige(form->cObjectauswahl, k.fclass)) object_geandert_slot(form->cObjectauswahl, false);
    if (zeige(form->cKomponenteAuswahl, k.fsubclass)) komponente_geandert_slot(form->cKomponenteAuswahl, false);
    if (zeige(form->ctyp1auswahl, k.ftyp1)) typ1_geandert_slot(form->ctyp1auswahl, false);
    if (zeige(form->ctyp2auswahl, k.ftyp2)) typ2_geandert_slot(form->ctyp2auswahl, false);
    blockiere_signale(false);
}

// Stores the voltage and, for customer version 38, exchanges the class catalogue to suit it. A
// class that no longer fits is set to NICHT_GEWAEHLT: with level 10 and class 5 the class is
// dropped, with class 3 it stays.
void CBasismengeFilter::spannung_geandert_slot(CPopupAuswahl*, bool)
{
    CBasisMengeKey& k = schluessel();
    const QString text = QString(form->cSPGAuswahl->gib_text()).trimmed();
    if (fspannungsebene) {
        // A text that is no number gives 0.
        k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(text.toInt());
    } else {
        try {
            k.fnetzschluessel.spgruppe = gib_vdn_spannungsgruppe(text.toStdString());
        } catch (...) {
            // A text of no voltage-group code: not set.
            k.fnetzschluessel.spgruppe = E_SPG_NICHT_GESETZT;
        }
    }
    if (ist_menge_kundenversion38()) {
        const int ebene = static_cast<int>(k.fnetzschluessel.spgruppe);
        form->cObjectauswahl->leere_menue();
        fobjekt.fklassenliste = CBasisMengeObject::gib_katalog(CQString(klassenkatalog_der_ebene(ebene)));
        if (!klasse_passt_zur_ebene(ebene, k.fclass)) k.fclass = NICHT_GEWAEHLT;
        fobjekt.setze_beschriftungen();
        // Assigned a second time after setze_beschriftungen(), so that the list attached next is
        // the one for this level whatever that call did to the field.
        fobjekt.fklassenliste = CBasisMengeObject::gib_katalog(CQString(klassenkatalog_der_ebene(ebene)));
        haenge_liste_an(form->cObjectauswahl, fobjekt.fklassenliste);
        zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, false);
        zeige_zeile(form->ftyp1Label, form->ctyp1auswahl, false);
        zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, false);
    }
    CInfoBasisInterface* klassen = form->cObjectauswahl->gib_infobasis();
    if (ffiltermodus && klassen) {
        // A class code that the attached list does not know cannot stay in the key.
        if (!klassen->existiert_code(als_text(k.fclass), false)) k.fclass = NICHT_GEWAEHLT;
        auto waehle_klasse = [this, &k] {
            // zeige_schluessel() calls this slot with signals blocked and still has lower fields
            // to fill. The earlier state is therefore remembered, and blocking ends here just if
            // it began here.
            const bool vorher = fblockiert;
            blockiere_signale(true);
            form->cObjectauswahl->setze_text(als_text(k.fclass));
            object_geandert_slot(form->cObjectauswahl, false);
            if (!vorher) blockiere_signale(false);
        };
        if (k.fclass == ALLE)
            waehle_klasse();
        else if (ist_menge_kundenversion38()) {
            if (k.fclass == NICHT_GEWAEHLT)
                form->cObjectauswahl->setze_beschreibung(CQString(tr("Auswahl Objekt Klasse")));
            else
                waehle_klasse();
        }
    }
    filter_geaendert();
}

void CBasismengeFilter::richte_typ1_ein(bool abrest)
{
    form->ftyp1Label->setText(QString(gib_fett_vorlage()).replace(QStringLiteral("PLATZHALTER"), fobjekt.ftext_typ1));
    zeige_zeile(form->ftyp1Label, form->ctyp1auswahl, true);
    form->ctyp1auswahl->leere_menue();
    // Attaching the list must not look like a choice by the user. Signals are released again only
    // if no outer caller has blocked them.
    form->ctyp1auswahl->blockSignals(true);
    haenge_liste_an(form->ctyp1auswahl, fobjekt.ftyp1_liste);
    if (!fblockiert) form->ctyp1auswahl->blockSignals(false);
    CBasisMengeKey& k = schluessel();
    // A type of 0 would mean that the object has no type 1, yet this row is now shown. It becomes
    // NICHT_GEWAEHLT, and the field shows its prompt.
    if (!abrest && (k.ftyp1 == 0u || k.ftyp1 == NICHT_GEWAEHLT)) {
        form->ctyp1auswahl->setze_beschreibung(fobjekt.ftitel_typ1);
        k.ftyp1 = NICHT_GEWAEHLT;
    }
}

void CBasismengeFilter::richte_typ2_ein(bool abrest)
{
    form->ftyp2Label->setText(QString(gib_fett_vorlage()).replace(QStringLiteral("PLATZHALTER"), fobjekt.ftext_typ2));
    zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, true);
    form->ctyp2auswahl->leere_menue();
    form->ctyp2auswahl->blockSignals(true);
    haenge_liste_an(form->ctyp2auswahl, fobjekt.ftyp2_liste);
    if (!fblockiert) form->ctyp2auswahl->blockSignals(false);
    // Type 2 keeps its value (0 stays 0).
    if (!abrest && (schluessel().ftyp2 == 0u || schluessel().ftyp2 == NICHT_GEWAEHLT))
        form->ctyp2auswahl->setze_beschreibung(fobjekt.ftitel_typ2);
}

// Takes over the class and sets up the levels below it. With abrest true those levels are first
// set to NICHT_GEWAEHLT; with false they keep their values and the change is reported at the end.
// The class must be in the key before setze_beschriftungen(), and the flags and lists of fobjekt
// are read after that call.
void CBasismengeFilter::object_geandert_slot(CPopupAuswahl*, bool abrest)
{
    CBasisMengeKey& k = schluessel();
    drei_wertoperationen(false);
    if (abrest) k.fsubclass = k.ftyp1 = k.ftyp2 = NICHT_GEWAEHLT;
    werte_zuruecksetzen();
    k.fclass = als_zahl(form->cObjectauswahl);
    fobjekt.setze_beschriftungen();

    if (fobjekt.fmit_subclass) {
        zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, true);
        form->cKomponenteAuswahl->leere_menue();
    } else {
        zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, false);
        // A level this class does not have is stored as 0, not as NICHT_GEWAEHLT, so it does not
        // count as an open choice. The same holds for both types below.
        k.fsubclass = 0;
    }
    if (!fobjekt.fmit_typ1) {
        zeige_zeile(form->ftyp1Label, form->ctyp1auswahl, false);
        k.ftyp1 = 0;
    }
    if (!fobjekt.fmit_typ2) {
        zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, false);
        k.ftyp2 = 0;
    }
    // Class 999 covers everything beneath it: component and both types become 999 too, replacing
    // any 0 set just above, and their rows disappear.
    if (k.fclass == ALLE) {
        k.fsubclass = k.ftyp1 = k.ftyp2 = ALLE;
        zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, false);
        zeige_zeile(form->ftyp1Label, form->ctyp1auswahl, false);
        zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, false);
    } else if (CDynInfoBasis* unterklassen = fobjekt.gib_unterklassenliste()) {
        haenge_liste_an(form->cKomponenteAuswahl, unterklassen);
        // Without a component the types have no meaning, so all three are marked open and the
        // field shows its prompt.
        if (!abrest && (k.fsubclass == 0u || k.fsubclass == NICHT_GEWAEHLT)) {
            form->cKomponenteAuswahl->setze_beschreibung(CQString(tr("Auswahl der Komponente")));
            k.fsubclass = k.ftyp1 = k.ftyp2 = NICHT_GEWAEHLT;
        }
        // The component slot is called directly, as it also passes the 999 on to both types.
        if (ffiltermodus && form->cKomponenteAuswahl->gib_infobasis() && k.fsubclass == ALLE) {
            form->cKomponenteAuswahl->setze_text(CQString("999"));
            komponente_geandert_slot(form->cKomponenteAuswahl, false);
        }
    } else if (!fobjekt.fmit_subclass) {
        if (fobjekt.ftyp1_liste)
            richte_typ1_ein(abrest);
        else
            drei_wertoperationen(true);
    }
    if (!abrest) filter_geaendert();
}

void CBasismengeFilter::komponente_geandert_slot(CPopupAuswahl*, bool abrest)
{
    CBasisMengeKey& k = schluessel();
    const QString spannung = fspannungsebene ? tr("Spannungsebene") : tr("Spannungsgruppe");
    // Sets the usual voltage label again on each call. Otherwise "OS-Nennspannung" from further
    // down would remain after a change from component 5 of class 1 to component 1.
    form->lNNspg->setText(QString(gib_fett_vorlage()).replace(QStringLiteral("PLATZHALTER"), spannung));
    zeige_zeile(form->ftyp1Label, form->ctyp1auswahl, false);
    zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, false);
    if (abrest) k.ftyp1 = k.ftyp2 = NICHT_GEWAEHLT;
    werte_zuruecksetzen();
    k.fsubclass = als_zahl(form->cKomponenteAuswahl);
    // fsubclass may be set to 0 below, so the number read is kept for the later tests against
    // ALLE.
    const uint32_t gelesen = k.fsubclass;
    fobjekt.setze_beschriftungen();
    if (fobjekt.fmit_subclass) {
        zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, true);
    } else {
        zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, false);
        k.fsubclass = 0;
    }
    if (fobjekt.ftyp1_liste) richte_typ1_ein(abrest);
    if (fobjekt.ftyp2_liste) richte_typ2_ein(abrest);
    drei_wertoperationen(true);
    // Has to follow richte_typ1_ein(), which can turn type 1 into NICHT_GEWAEHLT. Reading 999 thus
    // ends with both types at 999.
    if (gelesen == ALLE) k.ftyp1 = k.ftyp2 = ALLE;
    if (k.fclass == 1u && (k.fsubclass == 5u || k.fsubclass == 6u))
        form->lNNspg->setText(QString(gib_fett_vorlage()).replace(QStringLiteral("PLATZHALTER"), tr("OS-Nennspannung")));
    // A single component may still be filtered with all types, so a stored 999 is selected again
    // in the new lists. Type 1 goes first because its slot can set type 2 to 0, and the second
    // test then fails.
    if (ffiltermodus && gelesen != ALLE) {
        if (form->ctyp1auswahl->gib_infobasis() && k.ftyp1 == ALLE) {
            form->ctyp1auswahl->setze_text(CQString("999"));
            typ1_geandert_slot(form->ctyp1auswahl, false);
        }
        if (form->ctyp2auswahl->gib_infobasis() && k.ftyp2 == ALLE) {
            form->ctyp2auswahl->setze_text(CQString("999"));
            typ2_geandert_slot(form->ctyp2auswahl, false);
        }
    }
    if (!abrest) filter_geaendert();
}

void CBasismengeFilter::typ1_geandert_slot(CPopupAuswahl*, bool abrest)
{
    CBasisMengeKey& k = schluessel();
    k.ftyp1 = als_zahl(form->ctyp1auswahl);
    // isHidden() tells whether the row itself was hidden, even while the whole widget is not on
    // screen yet; isVisible() would be false then. Example: class 2, component 7 and type 1 of 5
    // have no type 2, so it is stored as 0 and its row goes.
    const bool verborgen =
        form->ftyp2Label->isHidden() || (k.fclass == 2u && k.fsubclass == 7u && (k.ftyp1 == 1u || k.ftyp1 == 5u));
    if (verborgen) {
        k.ftyp2 = 0;
        zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, false);
    } else {
        zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, true);
    }
    if (!abrest) filter_geaendert();
}

void CBasismengeFilter::typ2_geandert_slot(CPopupAuswahl*, bool abrest)
{
    schluessel().ftyp2 = als_zahl(form->ctyp2auswahl);
    if (!abrest) filter_geaendert();
}

// Ticking clears the operator number, which stands for all operators. When the user removes the
// tick, a particular operator is needed and the selection dialog opens, unless the box was changed
// by code under fblockiert.
void CBasismengeFilter::checkAlle_slot(int state)
{
    if (state == Qt::Checked) {
        schluessel().fnetzschluessel.evunummer = CQString();
        form->cNNevu->setText(tr("Alle"));
        blockiere_signale(true);
        // The two boxes exclude each other. Without blocking, unticking the other one would run
        // its slot.
        form->checkLeer->blockSignals(true);
        form->checkLeer->setChecked(false);
        form->checkLeer->blockSignals(false);
        blockiere_signale(false);
        filter_geaendert();
    } else if (!fblockiert) {
        netzbetreiber_slot();
    }
}

// Counterpart of checkAlle_slot(): the key gets the same empty number, and the difference lies in
// the ticked box and the empty text.
void CBasismengeFilter::checkLeer_slot(int state)
{
    if (state == Qt::Checked) {
        schluessel().fnetzschluessel.evunummer = CQString();
        form->cNNevu->setText(QString());
        blockiere_signale(true);
        form->checkAlle->blockSignals(true);
        form->checkAlle->setChecked(false);
        form->checkAlle->blockSignals(false);
        blockiere_signale(false);
        filter_geaendert();
    } else if (!fblockiert) {
        netzbetreiber_slot();
    }
}

void CBasismengeFilter::netzbetreiber_slot()
{
    auto* auswahl = new CAuswahl_mitFilter(this, CQString("auswahlNB"));
    auswahl->zeige_filter(false);
    auswahl->zeige_spalte(1);
    auswahl->setze_ueberschrift(CQString(tr("Nummer")), 0, 100);
    auswahl->setze_ueberschrift(CQString(tr("Netzbetreibername")), 1, 400);
    CVDNmisc* vdn = CVDNmisc::gib_instanz();
    if (vdn && vdn->gib_netzbetreiber_namen()) auswahl->setze_daten(*vdn->gib_netzbetreiber_namen());
    // Cancelling or choosing a row without a number leaves the key and the shown operator as they
    // were.
    if (auswahl->exec() != QDialog::Accepted) return;
    const CQString nummer = auswahl->gib_schluessel();
    if (nummer.isEmpty()) return;
    schluessel().fnetzschluessel.evunummer = nummer;
    form->cNNevu->setText(nummer + QLatin1Char(' ') + auswahl->gib_text());
    blockiere_signale(true);
    // A chosen operator rules out both boxes. Their signals are blocked so that unticking them
    // does not open this dialog again.
    for (QCheckBox* box : {form->checkAlle, form->checkLeer}) {
        box->blockSignals(true);
        box->setChecked(false);
        box->blockSignals(false);
    }
    blockiere_signale(false);
    filter_geaendert();
}

// ---------------------------------------------------------------------------

CFilterMengeWidget::CFilterMengeWidget(QWidget* parent, const CQString& name, const CBasisMengeObject& aobjekt,
                                       bool afiltermodus)
    : CBasismengeFilter(parent, name, aobjekt, afiltermodus)
{
    // The list type is written out because the widgets have different classes, from which the
    // compiler could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{form->checkLeer, form->fstoerungLabel, form->cstoerungauswahl,
                                                      form->fkurznameLabel, form->nameEdit})
        w->hide();
    // The base constructor has already filled the other fields; the construction year is not set
    // by zeige_schluessel() and is added here.
    blockiere_signale(true);
    drei_wertoperationen(false);
    fbaujahrSpinBox->setValue(static_cast<int>(fobjekt.fschluessel.fbjahr));
    blockiere_signale(false);
    // Connected after both boxes have their starting values, so that setting those writes nothing
    // back into the key.
    connect(fjahrSpinBox, SIGNAL(valueChanged(int)), this, SLOT(jahrgewaehlt_slot(int)));
    connect(fbaujahrSpinBox, SIGNAL(valueChanged(int)), this, SLOT(baujahrgewaehlt_slot(int)));
}

CFilterMengeWidget::~CFilterMengeWidget() = default;

void CFilterMengeWidget::filter_geaendert()
{
    // Changes made while fblockiert is set are not reported; whoever blocks signals has to report
    // the result if anyone needs it.
    if (!fblockiert) emit auswahl_geandert_signal(0);
}

void CFilterMengeWidget::zeige_anzahl(bool abshow, const CQString& label)
{
    // The first signal argument tells the receiver which of the three values is meant: 0 and 1 for
    // the two counts, 2 for the value from zeige_dwert().
    if (!fblockiert) emit zeige_anzahl_signal(0, abshow, label);
}

void CFilterMengeWidget::zeige_anzahl1(bool abshow, const CQString& label)
{
    if (!fblockiert) emit zeige_anzahl_signal(1, abshow, label);
}

void CFilterMengeWidget::zeige_dwert(bool abshow, const CQString& label)
{
    if (!fblockiert) emit zeige_anzahl_signal(2, abshow, label);
}

void CFilterMengeWidget::setze_mengeobjekt(const CBasisMengeObject& aobjekt, bool aaktiv)
{
    setze_objekt(aobjekt, aaktiv);
    // setze_objekt() returns with signals released, so they are blocked again. Otherwise setting
    // the construction year would run baujahrgewaehlt_slot() and be reported as a user's change.
    blockiere_signale(true);
    fbaujahrSpinBox->setValue(static_cast<int>(fobjekt.fschluessel.fbjahr));
    blockiere_signale(false);
}

void CFilterMengeWidget::zeige_baujahr(bool zeigen)
{
    fmit_baujahr = zeigen;
    zeige_zeile(form->fbaujahrLabel, fbaujahrSpinBox, zeigen);
    // A year the user cannot see must not go on restricting the result, so the key gets 0, meaning
    // all years.
    if (!zeigen) fobjekt.fschluessel.fbjahr = 0;
}

// Here abrest true causes the report, while in the pop-up slots false does. The test of fblockiert
// comes first, so a year set by code does not reach the key either.
void CFilterMengeWidget::jahrgewaehlt_slot(int ajahr, bool abrest)
{
    if (fblockiert) return;
    fobjekt.fschluessel.fnetzschluessel.jahr = static_cast<uint32_t>(ajahr);
    if (abrest) filter_geaendert();
}

void CFilterMengeWidget::baujahrgewaehlt_slot(int ajahr, bool abrest)
{
    if (fblockiert) return;
    fobjekt.fschluessel.fbjahr = static_cast<uint32_t>(ajahr);
    if (abrest) filter_geaendert();
}
