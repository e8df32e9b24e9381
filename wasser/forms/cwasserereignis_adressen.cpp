// The address chain of the water event page over the street directory
// ux_strassen and the address take-over from an installation of
// ux_anlagen (customer versions 27 and 40).
#include "wasser/forms/cwasserereignis_widget.h"

#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/wasser_verbindung.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cfunktionenkastuv.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"

#include <QLabel>

using K = CFunktionenKastuv;

namespace {

CQString text_von(const QComboBox* box) { return CQString(box->currentText()); }

// The only entry of the list, else empty.
CQString einziger(const std::set<CQString>& liste) { return liste.size() == 1 ? *liste.begin() : CQString(); }

}  // namespace

void CWasserEreignis_widget::faerbe(CComboBox* box, const CQString& wert)
{
    setze_basisfarbe(box, wert.isEmpty() ? gib_sv_farbe_pflichteintrag().gib_qcolor() : QColor(Qt::white));
}

void CWasserEreignis_widget::kette_fuellen(const SSeite& s, CQString plz, const CQString& ort,
                                           const CQString& ortsteil, const CQString& strasse)
{
    CCDataBase* db = gib_wasser_verbindung();
    // Only a five-character postcode is looked up; the record keeps its own.
    if (plz.size() != 5)
        plz.clear();
    fuelle_combobox(s.plz_box, K::gib_plz(db), plz, true, true);
    fuelle_combobox(s.ort_box, K::gib_orte(db, plz), ort, true, true);
    const bool mit_ortsteil = !plz.isEmpty() || !ort.isEmpty();
    fuelle_combobox(s.ortsteil_box, mit_ortsteil ? K::gib_ortteile(db, plz, ort) : std::set<CQString>(), ortsteil,
                    true, true);
    const bool mit_strasse = mit_ortsteil || !ortsteil.isEmpty();
    fuelle_combobox(s.strasse_box, mit_strasse ? K::gib_strassen(db, plz, ort, ortsteil) : std::set<CQString>(),
                    strasse, true, true);
    faerbe(s.plz_box, plz);
    faerbe(s.ort_box, ort);
    faerbe(s.ortsteil_box, ortsteil);
    faerbe(s.strasse_box, strasse);
}

void CWasserEreignis_widget::plz_geaendert(const SSeite& s)
{
    CCDataBase* db = gib_wasser_verbindung();
    const CQString plz = text_von(s.plz_box);
    fstoerung->setze_string(s.plz_spalte, plz);
    // An unknown postcode leaves the rest of the address as it was.
    if (!K::pruefe_plz(db, plz))
        return;
    const std::set<CQString> orte = K::gib_orte(db, plz);
    const CQString ort = einziger(orte);
    fuelle_combobox(s.ort_box, orte, ort, true, true);
    fstoerung->setze_string(s.ort_spalte, ort);
    const std::set<CQString> ortsteile = K::gib_ortteile(db, plz, ort);
    const CQString ortsteil = einziger(ortsteile);
    fuelle_combobox(s.ortsteil_box, ortsteile, ortsteil, true, true);
    fstoerung->setze_string(s.ortsteil_spalte, ortsteil);
    fstoerung->setze_string(s.strasse_spalte, CQString());
    fuelle_combobox(s.strasse_box, K::gib_strassen(db, plz, ort, CQString()), CQString(), true, true);
    faerbe(s.plz_box, plz);
    faerbe(s.ort_box, ort);
    faerbe(s.ortsteil_box, ortsteil);
    faerbe(s.strasse_box, CQString());
}

void CWasserEreignis_widget::ort_geaendert(const SSeite& s)
{
    CCDataBase* db = gib_wasser_verbindung();
    CQString plz = text_von(s.plz_box);
    const CQString ort = text_von(s.ort_box);
    fstoerung->setze_string(s.ort_spalte, ort);
    if (plz.isEmpty() || !K::pruefe_plz_aus_ort(db, ort, plz)) {
        plz = K::gib_plz_aus_ort(db, ort);
        if (!plz.isEmpty()) {
            fstoerung->setze_string(s.plz_spalte, plz);
            s.plz_box->setze_aktuellen_text(plz);
        }
    }
    const std::set<CQString> ortsteile = K::gib_ortteile(db, plz, ort);
    CQString ortsteil = text_von(s.ortsteil_box);
    if (ortsteile.size() == 1) {
        ortsteil = *ortsteile.begin();
        if (plz.isEmpty()) {
            plz = K::gib_plz_aus_ortsteil(db, ortsteil);
            if (!plz.isEmpty()) {
                fstoerung->setze_string(s.plz_spalte, plz);
                s.plz_box->setze_aktuellen_text(plz);
            }
        }
    }
    fuelle_combobox(s.ortsteil_box, ortsteile, ortsteil, true, true);
    fstoerung->setze_string(s.ortsteil_spalte, ortsteil);
    fuelle_combobox(s.strasse_box, K::gib_strassen(db, plz, ort, ortsteil), text_von(s.strasse_box), true, true);
    // The caller keeps the street the list shows; the fault site's street
    // is asked for again.
    fstoerung->setze_string(s.strasse_spalte, s.anrufer ? text_von(s.strasse_box) : CQString());
    faerbe(s.plz_box, plz);
    faerbe(s.ort_box, ort);
    faerbe(s.ortsteil_box, ortsteil);
    faerbe(s.strasse_box, CQString());
}

void CWasserEreignis_widget::ortsteil_geaendert(const SSeite& s)
{
    CCDataBase* db = gib_wasser_verbindung();
    CQString plz = text_von(s.plz_box);
    CQString ort = text_von(s.ort_box);
    const CQString ortsteil = text_von(s.ortsteil_box);
    fstoerung->setze_string(s.ortsteil_spalte, ortsteil);
    if (ort.isEmpty()) {
        ort = K::gib_ort_aus_ortsteil(db, ortsteil);
        if (!ort.isEmpty()) {
            fstoerung->setze_string(s.ort_spalte, ort);
            s.ort_box->setze_aktuellen_text(ort);
        }
    }
    if (plz.isEmpty() || !K::pruefe_plz_aus_ortsteil(db, ortsteil, plz)) {
        plz = K::gib_plz_aus_ortsteil(db, ortsteil);
        if (!plz.isEmpty()) {
            fstoerung->setze_string(s.plz_spalte, plz);
            s.plz_box->setze_aktuellen_text(plz);
        }
    }
    fuelle_combobox(s.strasse_box, K::gib_strassen(db, plz, ort, ortsteil), text_von(s.strasse_box), true, true);
    fstoerung->setze_string(s.strasse_spalte, text_von(s.strasse_box));
    faerbe(s.plz_box, plz);
    faerbe(s.ort_box, ort);
    faerbe(s.ortsteil_box, ortsteil);
    faerbe(s.strasse_box, CQString());
}

void CWasserEreignis_widget::strasse_geaendert(const SSeite& s)
{
    CCDataBase* db = gib_wasser_verbindung();
    CQString plz = text_von(s.plz_box);
    const CQString strasse = text_von(s.strasse_box);
    fstoerung->setze_string(s.strasse_spalte, strasse);
    if (plz.isEmpty()) {
        plz = K::gib_plz_aus_strasse(db, strasse);
        if (!plz.isEmpty()) {
            fstoerung->setze_string(s.plz_spalte, plz);
            s.plz_box->setze_aktuellen_text(plz);
        }
    }
    faerbe(s.plz_box, plz);
    faerbe(s.ort_box, text_von(s.ort_box));
    faerbe(s.ortsteil_box, text_von(s.ortsteil_box));
    faerbe(s.strasse_box, strasse);
}

CQString CWasserEreignis_widget::waehle_anlage(const CQString& sparte)
{
    auto* auswahl = new CAuswahl_mitFilter(this, CQString("auswahlNB"));
    auswahl->setObjectName(QStringLiteral("auswahlNB"));
    auswahl->setAttribute(Qt::WA_DeleteOnClose, false);
    auswahl->setWindowTitle(tr("Auswahl Technische Anlage"));
    auswahl->setze_mehrfachauswahl(false);
    auswahl->zeige_spalte(1);
    auswahl->setze_ueberschrift(CQString(qApp->translate("QObject", "Technische Anlage")), 0, 300);
    auswahl->resize(400, 400);
    auswahl->setze_liste(K::gib_anlagen(gib_wasser_verbindung(), sparte, CQString()));
    CQString gewaehlt;
    if (auswahl->exec() == QDialog::Accepted && !auswahl->ist_abgebrochen())
        gewaehlt = auswahl->gib_schluessel();
    delete auswahl;
    return gewaehlt;
}

void CWasserEreignis_widget::anlage_uebernehmen(const SSeite& s)
{
    const CQString anlage = waehle_anlage(CQString("TW"));
    if (anlage.isEmpty())
        return;
    blockiere_signale(true);
    const CAnlageInfo info = K::gib_info_anlage(gib_wasser_verbindung(), anlage);
    fstoerung->setze_string(s.name_spalte, anlage);
    s.name->setze_text(anlage);
    fstoerung->setze_string(s.plz_spalte, info.fplz);
    fstoerung->setze_string(s.ort_spalte, info.fgemeinde);
    fstoerung->setze_string(s.ortsteil_spalte, info.fortsteil);
    fstoerung->setze_string(s.strasse_spalte, info.fstrasse);
    fstoerung->setze_string(s.hausnr_spalte, info.fhausnr);
    s.hausnr->setze_text(info.fhausnr);
    kette_fuellen(s, info.fplz, info.fgemeinde, info.fortsteil, info.fstrasse);
    blockiere_signale(false);
}

void CWasserEreignis_widget::Anlage_slot()
{
    if (!ist_aktiv())
        return;
    const CQString sparte(fstoerung->gib_uint(e_ws_i_sparte) == 2 ? "AW" : "TW");
    const CQString anlage = waehle_anlage(sparte);
    if (anlage.isEmpty())
        return;
    blockiere_signale(true);
    form.LAnlage->setText(anlage);
    fstoerung->setze_string(e_ws_s_anlage, anlage);
    const CAnlageInfo info = K::gib_info_anlage(gib_wasser_verbindung(), anlage);
    const SSeite s = stoerungsort();
    fstoerung->setze_string(s.plz_spalte, info.fplz);
    fstoerung->setze_string(s.ort_spalte, info.fgemeinde);
    fstoerung->setze_string(s.ortsteil_spalte, info.fortsteil);
    fstoerung->setze_string(s.strasse_spalte, info.fstrasse);
    kette_fuellen(s, info.fplz, info.fgemeinde, info.fortsteil, info.fstrasse);
    blockiere_signale(false);
}

void CWasserEreignis_widget::MAnlage_slot()
{
    if (ist_aktiv())
        anlage_uebernehmen(anrufer());
}

void CWasserEreignis_widget::SAnlage_slot()
{
    if (ist_aktiv())
        anlage_uebernehmen(stoerungsort());
}
