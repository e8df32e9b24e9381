/*
 * Edits the name and cable type stored in one damage, either by direct input or by taking over a
 * row from a list of cable installations. Loading runs from the damage to the widgets with signals
 * blocked; later changes run through the slots to base-class helpers, which receive the widget
 * together with its field key.
 */
#include "damage/canlagekawidget.h"

#include "damage/csedatabase.h"
#include "damage/ui_anlage_ka.h"

#include "zevav/model/cschaden.h"
#include "zevav/model/schadencodes.h"


CAnlageKAWidget::CAnlageKAWidget(CSchaden* aschaden, QWidget* parent, const char* name, bool, Qt::WindowFlags f)
    : CAnlageBasisWidget(aschaden, parent, name, f), fform(std::make_unique<Ui::ui_anlage_ka>())
{
    fform->setupUi(this);
    if (name) setObjectName(QString::fromLatin1(name));
    // The block spans both the connects and the loading, so it must not be lifted before
    // fuelle_aus_schaden() has set the texts.
    blockiere_signale(true);
    connect(fform->ftypanlagePopupAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CAnlageKAWidget::auswahl_geandert_slot);
    connect(fform->fanlagennamenlineEdit, &QLineEdit::textChanged, this, &CAnlageKAWidget::anlagennamentext_slot);
    connect(fform->fanlagepushButton, &QPushButton::clicked, this, &CAnlageKAWidget::zeige_anlagen_slot);
    bereite_vor(fform->ftypanlagePopupAuswahl, EVdnKatalog::Typ_Kabelanlage, tr("- Bitte Auswahl Typ der Kabelanlage -"));
    fuelle_aus_schaden(aschaden);
    blockiere_signale(false);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
CAnlageKAWidget::~CAnlageKAWidget() = default;

void CAnlageKAWidget::fuelle_aus_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    fschaden->setze_eingabeschnittstelle(e_d_s_anl_kabeltyp, fform->ftypanlagePopupAuswahl->gib_eingabeinterface());
    // Popup, catalogue and field key form one unit that is repeated in auswahl_geandert_slot() and
    // zeige_anlagen_slot(); change all three places together.
    zeige_schluessel({fform->ftypanlagePopupAuswahl, EVdnKatalog::Typ_Kabelanlage, e_d_s_anl_kabeltyp});
    fform->fanlagennamenlineEdit->setText(fschaden->gib_string(e_d_s_anl_name));
}

void CAnlageKAWidget::anlagennamentext_slot() { schreibe_name(fform->fanlagennamenlineEdit, e_d_s_anl_name); }

void CAnlageKAWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    schreibe_auswahl(aauswahl, {{fform->ftypanlagePopupAuswahl, EVdnKatalog::Typ_Kabelanlage, e_d_s_anl_kabeltyp}},
                     "CAnlageKAWidget", 105);
}

void CAnlageKAWidget::zeige_anlagen_slot()
{
    SAnlagenliste liste;
    liste.titel = tr("Kabelanlagen");
    liste.tooltip = tr("Kabelanlage durch Anklicken übernehmen");
    liste.ueberschriften = QStringList{tr("Anlagenname"), tr("Typ der Kabelanlage"), tr("KZ Typ")};
    liste.anlagennummer = 10;
    // Shows the type twice, as text for the reader and as the bare code in column 2, because the
    // code is what the popup takes back.
    liste.zeile = [](const CAnlagenEintrag& e) {
        return QVector<QVariant>{QString(e.name), QString(gib_schadenstext(EVdnKatalog::Typ_Kabelanlage, e.kabeltyp)),
                                 QString(e.kabeltyp)};
    };
    const QStringList wahl = zeige_anlagenliste(liste, fform->fanlagennamenlineEdit->text());
    // An empty result means that there is no row to take over, so the page keeps its values and
    // the indexing below is not reached.
    if (wahl.isEmpty()) return;
    uebernimm_name(fform->fanlagennamenlineEdit, wahl[0]);
    uebernimm_schluessel({fform->ftypanlagePopupAuswahl, EVdnKatalog::Typ_Kabelanlage, e_d_s_anl_kabeltyp}, wahl[2]);
    melde_wahl(wahl[0], wahl[2]);
}
