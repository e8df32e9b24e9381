// The address chain of the water event page over the street directory
// ux_strassen and the address take-over from an installation of
// ux_anlagen (customer versions 27 and 40).
#include "wasser/forms/cwasserereignis_widget.h"

#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/wasser_verbindung.h"

#include "evaluations/cfunktionenkastuv.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QLabel>

using K = CFunktionenKastuv;

void CWasserEreignis_widget::faerbe(CComboBox* box, const CQString& wert) { faerbe_sektor_adressliste(box, wert); }

// Shows the four given values in the chained lists of one address group. The callers hold the
// signals blocked meanwhile, so filling does not run the list slots.
void CWasserEreignis_widget::kette_fuellen(const SSektorAdressgruppe& s, const CQString& plz, const CQString& ort,
                                           const CQString& ortsteil, const CQString& strasse)
{
    fuelle_sektor_adresslisten(gib_wasser_verbindung(), s.listen(), plz, ort, ortsteil, strasse);
}

// Like the other three chain handlers this passes on the lists and the fault but no edited value.
// adresse_geaendert calls it with the signals blocked, so changes to the lists do not lead back
// into the slots.
void CWasserEreignis_widget::plz_geaendert(const SSektorAdressgruppe& s)
{
    sektor_adress_plz_geaendert(gib_wasser_verbindung(), *fstoerung, s.listen(), true);
}

void CWasserEreignis_widget::ort_geaendert(const SSektorAdressgruppe& s)
{
    // The caller keeps the street the list shows; the fault site's street
    // is asked for again.
    sektor_adress_ort_geaendert(gib_wasser_verbindung(), *fstoerung, s.listen(), !s.anrufer);
}

void CWasserEreignis_widget::ortsteil_geaendert(const SSektorAdressgruppe& s)
{
    sektor_adress_ortsteil_geaendert(gib_wasser_verbindung(), *fstoerung, s.listen());
}

void CWasserEreignis_widget::strasse_geaendert(const SSektorAdressgruppe& s)
{
    sektor_adress_strasse_geaendert(gib_wasser_verbindung(), *fstoerung, s.listen());
}

CQString CWasserEreignis_widget::waehle_anlage(const CQString& sparte)
{
    // The two texts are looked up in different translation contexts, the class's own and QObject;
    // moving one to the other context would lose its translation.
    return waehle_sektor_anlage(this, gib_wasser_verbindung(), sparte, tr("Auswahl Technische Anlage"),
                                QCoreApplication::translate("QObject", "Technische Anlage"));
}

// Puts the chosen installation into the name of the group and its address into the group's columns
// and widgets. Values replace what was there even when the installation has them empty, unlike
// uebernahmeDatenSlot, which skips empty ones.
void CWasserEreignis_widget::anlage_uebernehmen(const SSektorAdressgruppe& s)
{
    const CQString anlage = waehle_anlage(CQString("TW"));
    // An empty choice leaves the fault and the widgets untouched.
    if (anlage.isEmpty())
        return;
    // Without the block, setting the texts and lists would run the edit slots in the middle of the
    // take-over.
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

// Assigns an installation to the fault itself, in its own column, and sets postcode, town,
// district and street of the fault site from it. The name column of the site is not used for the
// installation here.
void CWasserEreignis_widget::Anlage_slot()
{
    if (!ist_aktiv())
        return;
    // The branch of the fault selects the installations offered: 2 gives "AW", any other value, 0
    // included, gives "TW".
    const CQString sparte(fstoerung->gib_uint(e_ws_i_sparte) == 2 ? "AW" : "TW");
    const CQString anlage = waehle_anlage(sparte);
    if (anlage.isEmpty())
        return;
    blockiere_signale(true);
    form.LAnlage->setText(anlage);
    fstoerung->setze_string(e_ws_s_anlage, anlage);
    const CAnlageInfo info = K::gib_info_anlage(gib_wasser_verbindung(), anlage);
    const SSektorAdressgruppe s = stoerungsort();
    fstoerung->setze_string(s.plz_spalte, info.fplz);
    fstoerung->setze_string(s.ort_spalte, info.fgemeinde);
    fstoerung->setze_string(s.ortsteil_spalte, info.fortsteil);
    fstoerung->setze_string(s.strasse_spalte, info.fstrasse);
    kette_fuellen(s, info.fplz, info.fgemeinde, info.fortsteil, info.fstrasse);
    blockiere_signale(false);
}

// Same take-over as SAnlage_slot, but into the caller's columns; the group passed decides where
// the address lands.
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
