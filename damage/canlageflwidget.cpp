/*
 * Edits the name, year of construction and mast material stored in one damage, and lets the user
 * take these values from a list of plants instead. The constructor prepares the widgets and loads
 * them from the damage; after that, a change in a widget reaches a slot that passes the widget and
 * its field key to a base-class helper. A row chosen in the list goes back into the same widgets.
 */
#include "damage/canlageflwidget.h"

#include "damage/csedatabase.h"
#include "damage/seitenhilfen.h"
#include "damage/ui_anlage_fl.h"

#include "zevav/model/cschaden.h"
#include "zevav/model/schadencodes.h"


#include <QIntValidator>

CAnlageFLWidget::CAnlageFLWidget(CSchaden* aschaden, QWidget* parent, const char* name, bool, Qt::WindowFlags f)
    : CAnlageBasisWidget(aschaden, parent, name, f), fform(std::make_unique<Ui::ui_anlage_fl>())
{
    fform->setupUi(this);
    if (name) setObjectName(QString::fromLatin1(name));
    // Held until the damage has been loaded, because setText() emits textChanged, which is
    // connected to the edit slots.
    blockiere_signale(true);
    // As a child of the page the validator is deleted with it; a QLineEdit does not take ownership
    // of its validator.
    fjahrvalidator = new CGanzzahlValidator(1900, 2050, this);
    fform->fbaujahrlineEdit->setValidator(fjahrvalidator);
    connect(fform->fmaterialmastPopupAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CAnlageFLWidget::auswahl_geandert_slot);
    connect(fform->fanlagennamenlineEdit, &QLineEdit::textChanged, this, &CAnlageFLWidget::anlagennamentext_slot);
    connect(fform->fbaujahrlineEdit, &QLineEdit::textChanged, this, &CAnlageFLWidget::jahrtext_slot);
    connect(fform->fanlagepushButton, &QPushButton::clicked, this, &CAnlageFLWidget::zeige_anlagen_slot);
    bereite_vor(fform->fmaterialmastPopupAuswahl, EVdnKatalog::Mastmaterial, tr("- Bitte Auswahl Material der Masten -"));
    fuelle_aus_schaden(aschaden);
    blockiere_signale(false);
}

CAnlageFLWidget::~CAnlageFLWidget() = default;

void CAnlageFLWidget::fuelle_aus_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    fschaden->setze_eingabeschnittstelle(e_d_s_anl_mastmat, fform->fmaterialmastPopupAuswahl->gib_eingabeinterface());
    zeige_schluessel({fform->fmaterialmastPopupAuswahl, EVdnKatalog::Mastmaterial, e_d_s_anl_mastmat});
    fform->fanlagennamenlineEdit->setText(fschaden->gib_string(e_d_s_anl_name));
    fform->fbaujahrlineEdit->setText(uint_zu_text(fschaden->gib_uint(e_d_i_anl_baujahr)));
}

void CAnlageFLWidget::anlagennamentext_slot() { schreibe_name(fform->fanlagennamenlineEdit, e_d_s_anl_name); }

// textChanged fires on every change of the text, not at the end of editing, so this can run with a
// partly typed year such as 198 on the way to 1985.
void CAnlageFLWidget::jahrtext_slot() { schreibe_zahl(fform->fbaujahrlineEdit, e_d_i_anl_baujahr); }

void CAnlageFLWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    schreibe_auswahl(aauswahl, {{fform->fmaterialmastPopupAuswahl, EVdnKatalog::Mastmaterial, e_d_s_anl_mastmat}},
                     "CAnlageFLWidget", 145);
}

void CAnlageFLWidget::zeige_anlagen_slot()
{
    SAnlagenliste liste;
    liste.titel = tr("Freileitungen");
    liste.tooltip = tr("Freileitung durch Anklicken übernehmen");
    liste.ueberschriften = QStringList{tr("Anlagenname"), tr("Errichtungsjahr"), tr("Material der Masten"), tr("KZ Material")};
    liste.anlagennummer = 14;
    // The cells must keep the order of the headings, since the choice is read back by column: 0
    // name, 1 year, 3 material code. Column 2 is readable text only and is not taken over.
    liste.zeile = [](const CAnlagenEintrag& e) {
        return QVector<QVariant>{QString(e.name), e.baujahr,
                                 QString(gib_schadenstext(EVdnKatalog::Mastmaterial, e.mastmaterial)),
                                 QString(e.mastmaterial)};
    };
    const QStringList wahl = zeige_anlagenliste(liste, fform->fanlagennamenlineEdit->text());
    if (wahl.isEmpty()) return;
    uebernimm_name(fform->fanlagennamenlineEdit, wahl[0]);
    uebernimm_zahl(fform->fbaujahrlineEdit, e_d_i_anl_baujahr, wahl[1]);
    uebernimm_schluessel({fform->fmaterialmastPopupAuswahl, EVdnKatalog::Mastmaterial, e_d_s_anl_mastmat}, wahl[3]);
    melde_wahl(wahl[0], wahl[3]);
}
