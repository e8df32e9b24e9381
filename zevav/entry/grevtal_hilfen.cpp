/*
 * Binds a fault-location item to its record, locks its inputs and decides whether a slot may
 * write. binde takes the fault from the record and ends in schalte_eingaben, which hands the
 * concrete item a single on/off answer through setze_eingaben. The namespace functions fill combo
 * boxes, read the network keys of a fault and set colours.
 */
#include "zevav/entry/grevtal_hilfen.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"

#include <QLabel>

namespace grevtal {

void lies_netzschluessel(const CStoerung& stoerung, CQString& bnetza_nr, CQString& netz_nr)
{
    // Both results are emptied first, so a caller's old keys do not survive for a fault that lacks
    // one of the two.
    bnetza_nr = CQString();
    netz_nr = CQString();
    if (const std::shared_ptr<CGGDatensatz> real = stoerung.gib_ggdatensatz()) bnetza_nr = real->gib_BNA_EVUNr();
    if (const CGGDatensatzBasis* eigen = stoerung.gib_netz_adresse()) netz_nr = eigen->gib_schluessel_wert().netz_nr;
}

bool fuelle_box(CComboBox* box, const QStringList& texte, const CQString& gespeichert)
{
    box->clear();
    for (const QString& t : texte) box->addItem(t);
    if (!box->enthaelt_text(gespeichert)) return false;
    box->setze_aktuellen_text(gespeichert);
    return true;
}

void faerbe_box(CComboBox* box) { setze_basisfarbe(box, gib_sv_farbe_nichtvdn().gib_qcolor()); }

void faerbe_edit(QLineEdit* edit)
{
    // An edit that is not a CLineEdit, or null, is passed over.
    if (auto* c = qobject_cast<CLineEdit*>(edit)) c->setze_normalfarbe(gib_sv_farbe_nichtvdn().gib_qcolor());
}

}  // namespace grevtal

CGrevtalItem::CGrevtalItem(QWidget* eltern) : CWidget(eltern, CQString(), Qt::WindowFlags()) {}

CGrevtalItem::~CGrevtalItem() = default;

void CGrevtalItem::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CGrevtalItem::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    schalte_eingaben();
}

bool CGrevtalItem::binde(CVDNFehlerort* afehlerort)
{
    ffehlerort = afehlerort;
    fstoerung = afehlerort ? afehlerort->gib_stoerung() : nullptr;
    schalte_eingaben();
    return ffehlerort && fstoerung;
}

// A record without a fault counts as open here, although binde returned false for it.
bool CGrevtalItem::darf_schreiben() const
{
    return ffehlerort && !ffuellt && fbearbeitbar && (!fstoerung || !fstoerung->ist_schreibgeschuetzt());
}

void CGrevtalItem::schalte_eingaben()
{
    setze_eingaben(fbearbeitbar && (!fstoerung || !fstoerung->ist_schreibgeschuetzt()));
}
