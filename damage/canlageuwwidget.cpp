/*
 * Edits name, manufacturer, construction type and three counts of a plant stored in one damage.
 * Construction prepares validators, popup and manufacturer list, then loads the damage while
 * signals are blocked. From then on a changed widget triggers a slot that passes it with its field
 * key to a base-class helper, and a row picked in the plant list supplies the whole set of values
 * at once. The allowed construction types come from a fixed table that is applied on loading.
 */
#include "damage/canlageuwwidget.h"

#include "damage/cnewhersteller.h"
#include "damage/csedatabase.h"
#include "damage/seitenhilfen.h"
#include "damage/ui_anlage_uw.h"

#include "zevav/model/cschaden.h"
#include "zevav/model/schadencodes.h"


#include <QIntValidator>

#include <climits>

namespace {

// Construction types a substation's fault-location code allows.
const std::vector<CAnlageBasisWidget::SVorgabe>& uw_vorgaben()
{
    // Four locations lead to exactly one construction code, for example 60 to 03; location 17
    // allows both 02 and 05. The codes are strings, so the leading zero is significant and 3 would
    // not equal 03. As a function-local static the table is created once, at the first call, and
    // the returned reference stays valid.
    static const std::vector<CAnlageBasisWidget::SVorgabe> tabelle = {
        {"20", {"01"}}, {"50", {"04"}}, {"60", {"03"}}, {"73", {"06"}}, {"17", {"02", "05"}},
    };
    return tabelle;
}

}  // namespace

CAnlageUWWidget::CAnlageUWWidget(CSchaden* aschaden, QWidget* parent, const char* name, bool, Qt::WindowFlags f)
    : CAnlageBasisWidget(aschaden, parent, name, f), fform(std::make_unique<Ui::ui_anlage_uw>())
{
    fform->setupUi(this);
    if (name) setObjectName(QString::fromLatin1(name));
    blockiere_signale(true);
    // The lower bound 0 matches the unsigned reads in fuelle_aus_schaden(), and INT_MAX is the
    // largest bound an int validator can take. One object serves all three line edits; it belongs
    // to the page, as none of them takes ownership.
    fzahlvalidator = new CGanzzahlValidator(0, INT_MAX, this);
    for (QLineEdit* feld : {fform->fsslineEdit, fform->fltgfeldlineEdit, fform->fsonstfeldlineEdit})
        feld->setValidator(fzahlvalidator);
    connect(fform->fkonstruktionPopupAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CAnlageUWWidget::auswahl_geandert_slot);
    connect(fform->fanlagennamenlineEdit, &QLineEdit::textChanged, this, &CAnlageUWWidget::anlagennamentext_slot);
    // Unlike textChanged, activated reacts only to the user, so setting the stored manufacturer
    // from code does not run herstellerauswahl_slot().
    connect(fform->fherstellercomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &CAnlageUWWidget::herstellerauswahl_slot);
    connect(fform->faddherstellerpushButton, &QPushButton::clicked, this, &CAnlageUWWidget::addhersteller_slot);
    connect(fform->fsslineEdit, &QLineEdit::textChanged, this, &CAnlageUWWidget::sstext_slot);
    connect(fform->fltgfeldlineEdit, &QLineEdit::textChanged, this, &CAnlageUWWidget::ltgfeldtext_slot);
    connect(fform->fsonstfeldlineEdit, &QLineEdit::textChanged, this, &CAnlageUWWidget::sonstfeldtext_slot);
    connect(fform->fanlagepushButton, &QPushButton::clicked, this, &CAnlageUWWidget::zeige_anlagen_slot);
    bereite_vor(fform->fkonstruktionPopupAuswahl, EVdnKatalog::Konstruktion_AnlageUW, tr("- Bitte Auswahl Konstruktionstyp -"));
    // The box needs its entries before fuelle_aus_schaden() sets the stored manufacturer as the
    // current text.
    CNewHersteller::fuelle_herstellerauswahl(e_d_herst_b_uw, fform->fherstellercomboBox);
    fuelle_aus_schaden(aschaden);
    blockiere_signale(false);
}

CAnlageUWWidget::~CAnlageUWWidget() = default;

void CAnlageUWWidget::fuelle_aus_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    fschaden->setze_eingabeschnittstelle(e_d_s_anl_konst, fform->fkonstruktionPopupAuswahl->gib_eingabeinterface());
    // Runs after fschaden is set and before the code is shown, so the popup displays the field as
    // it stands once the preset has been handled.
    setze_konstruktion_vorgabe(uw_vorgaben());
    zeige_schluessel({fform->fkonstruktionPopupAuswahl, EVdnKatalog::Konstruktion_AnlageUW, e_d_s_anl_konst});
    fform->fanlagennamenlineEdit->setText(fschaden->gib_string(e_d_s_anl_name));
    fform->fherstellercomboBox->setze_aktuellen_text(fschaden->gib_string(e_d_s_anl_hersteller));
    fform->fsslineEdit->setText(uint_zu_text(fschaden->gib_uint(e_d_i_anl_anzss)));
    fform->fltgfeldlineEdit->setText(uint_zu_text(fschaden->gib_uint(e_d_i_anl_anzltgfeld)));
    fform->fsonstfeldlineEdit->setText(uint_zu_text(fschaden->gib_uint(e_d_i_anl_anzsonstfeld)));
}

void CAnlageUWWidget::herstellerauswahl_slot() { schreibe_hersteller(fform->fherstellercomboBox, e_d_s_anl_hersteller); }

void CAnlageUWWidget::anlagennamentext_slot() { schreibe_name(fform->fanlagennamenlineEdit, e_d_s_anl_name); }

// This slot and the two for the bays below differ only in widget and field key. Each pair must
// match the one used for loading in fuelle_aus_schaden() and for the takeover in
// zeige_anlagen_slot(), otherwise counts would be swapped between fields.
void CAnlageUWWidget::sstext_slot() { schreibe_zahl(fform->fsslineEdit, e_d_i_anl_anzss); }

void CAnlageUWWidget::ltgfeldtext_slot() { schreibe_zahl(fform->fltgfeldlineEdit, e_d_i_anl_anzltgfeld); }

void CAnlageUWWidget::sonstfeldtext_slot() { schreibe_zahl(fform->fsonstfeldlineEdit, e_d_i_anl_anzsonstfeld); }

void CAnlageUWWidget::addhersteller_slot()
{
    waehle_neuen_hersteller(fform->fherstellercomboBox, e_d_herst_b_uw, e_d_s_anl_hersteller);
}

void CAnlageUWWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    schreibe_auswahl(aauswahl, {{fform->fkonstruktionPopupAuswahl, EVdnKatalog::Konstruktion_AnlageUW, e_d_s_anl_konst}},
                     "CAnlageUWWidget", 256);
}

void CAnlageUWWidget::zeige_anlagen_slot()
{
    SAnlagenliste liste;
    liste.titel = tr("Anlagen Umspannwerke/Schalthäuser");
    liste.ueberschriften = QStringList{tr("Anlagenname"),    tr("Hersteller"),      tr("Konstruktionstyp"),
                                       tr("Sammelschienen"), tr("Leitungsfelder"), tr("Sonstige Felder"),
                                       tr("KZ Konstruktion")};
    liste.anlagennummer = 1;
    // Seven cells for seven headings. The counts go in as numbers, but the chosen row comes back
    // as strings, which is why they are taken over through uebernimm_zahl().
    liste.zeile = [](const CAnlagenEintrag& e) {
        return QVector<QVariant>{QString(e.name),
                                 QString(e.hersteller),
                                 QString(gib_schadenstext(EVdnKatalog::Konstruktion_AnlageUW, e.konstruktion)),
                                 e.sammelschienen,
                                 e.leitungsfelder,
                                 e.sonstige_felder,
                                 QString(e.konstruktion)};
    };
    const QStringList wahl = zeige_anlagenliste(liste, fform->fanlagennamenlineEdit->text());
    // Nothing was chosen, so all fields stay as they are.
    if (wahl.isEmpty()) return;
    uebernimm_name(fform->fanlagennamenlineEdit, wahl[0]);
    uebernimm_hersteller(fform->fherstellercomboBox, wahl[1]);
    // Takes the code from the last column, 6; column 2 holds only its readable text. The three
    // counts follow from columns 3 to 5.
    uebernimm_schluessel({fform->fkonstruktionPopupAuswahl, EVdnKatalog::Konstruktion_AnlageUW, e_d_s_anl_konst}, wahl[6]);
    uebernimm_zahl(fform->fsslineEdit, e_d_i_anl_anzss, wahl[3]);
    uebernimm_zahl(fform->fltgfeldlineEdit, e_d_i_anl_anzltgfeld, wahl[4]);
    uebernimm_zahl(fform->fsonstfeldlineEdit, e_d_i_anl_anzsonstfeld, wahl[5]);
    melde_wahl(wahl[0], wahl[6]);
}
