// Operations of the fault entry form whose files are not there yet.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"

#include "zevav/model/cstoerung.h"

#include <QCloseEvent>

// until erfassung_sperre.cpp
bool CStoerungserfassungWidgetImpl::frage_uebernahme() { return false; }
void CStoerungserfassungWidgetImpl::loese_stoerung() {}
void CStoerungserfassungWidgetImpl::closeEvent(QCloseEvent* aevent) { QWidget::closeEvent(aevent); }

// until erfassung_schreibmodus.cpp
void CStoerungserfassungWidgetImpl::setze_schreibmodus(bool schreiben, bool& ohne_meldung)
{
    (void)schreiben;
    (void)ohne_meldung;
}
void CStoerungserfassungWidgetImpl::Slotschreibberechtigung_toggled(bool atoggle) { (void)atoggle; }

// until erfassung_sichern.cpp
void CStoerungserfassungWidgetImpl::SlotSpeichern() {}
void CStoerungserfassungWidgetImpl::SlotAutoSave() {}
void CStoerungserfassungWidgetImpl::sichere_stoerung() {}
bool CStoerungserfassungWidgetImpl::uebernimm_texte() { return !fstoerung || fstoerung->ist_schreibgeschuetzt(); }
void CStoerungserfassungWidgetImpl::zeige_bemerkung() {}
void CStoerungserfassungWidgetImpl::kommentar_geaendert_timer_slot() {}
void CStoerungserfassungWidgetImpl::kommentar_geaendert_slot() {}
void CStoerungserfassungWidgetImpl::SlotBauText() {}
void CStoerungserfassungWidgetImpl::SlotStOrtText() {}
void CStoerungserfassungWidgetImpl::SlotStArtText() {}
void CStoerungserfassungWidgetImpl::SlotAuftragsnummerText() {}

// until erfassung_abschluss.cpp
void CStoerungserfassungWidgetImpl::SlotSperre_toggled(bool atoggle) { (void)atoggle; }
void CStoerungserfassungWidgetImpl::SlotVDNrelevant() {}
void CStoerungserfassungWidgetImpl::setze_vdnrelevant(bool& wert) { (void)wert; }
void CStoerungserfassungWidgetImpl::blockiere_signale(bool ablockSignals) { (void)ablockSignals; }

// until erfassung_pruefung.cpp
void CStoerungserfassungWidgetImpl::zeige_pruefstatus(unsigned& astatus) { (void)astatus; }
CQString CStoerungserfassungWidgetImpl::gib_pruefbericht() { return CQString(); }
void CStoerungserfassungWidgetImpl::slot_pruefbericht() {}
void CStoerungserfassungWidgetImpl::SlotTogglePlausi() {}
void CStoerungserfassungWidgetImpl::Slotpruefer() {}
void CStoerungserfassungWidgetImpl::Slotpruefdatum(bool avalid) { (void)avalid; }
void CStoerungserfassungWidgetImpl::Slotuebernahmepruefdatum() {}
void CStoerungserfassungWidgetImpl::clearpruefdatum_slot() {}

// until erfassung_fenster.cpp
CStoerungserfassungWidgetImpl* CStoerungserfassungWidgetImpl::zeige_fenster() { return this; }
void CStoerungserfassungWidgetImpl::zeige_kopfdaten() {}
void CStoerungserfassungWidgetImpl::setze_pruefknopf() {}

// until erfassung_stationen.cpp
void CStoerungserfassungWidgetImpl::morbrinleitung_slot() {}
void CStoerungserfassungWidgetImpl::Slotmorbrinleitungtext() {}
void CStoerungserfassungWidgetImpl::suldrakleitung_slot() {}
void CStoerungserfassungWidgetImpl::Slotsuldrakleitungtext() {}
void CStoerungserfassungWidgetImpl::Slotsuldrakkeyleitungtext() {}
void CStoerungserfassungWidgetImpl::suldrakUW_slot() {}
void CStoerungserfassungWidgetImpl::suldrakabzweig_slot() {}
void CStoerungserfassungWidgetImpl::suldrakUWabzw_slot() {}
void CStoerungserfassungWidgetImpl::suldraktrafostation_slot() {}
void CStoerungserfassungWidgetImpl::SlotsuldrakUWtext() {}
void CStoerungserfassungWidgetImpl::SlotsuldrakkeyUWtext() {}
void CStoerungserfassungWidgetImpl::SlothuvantoUWtext() {}
void CStoerungserfassungWidgetImpl::SlothuvantoLeitungtext() {}
void CStoerungserfassungWidgetImpl::huvantoeinbauort_slot() {}
void CStoerungserfassungWidgetImpl::huvantoUW_slot() {}
void CStoerungserfassungWidgetImpl::huvantoabzweig_slot() {}
void CStoerungserfassungWidgetImpl::equessa_uw_slot() {}
void CStoerungserfassungWidgetImpl::equessa_abzweig_slot() {}

// until erfassung_kopffelder.cpp
void CStoerungserfassungWidgetImpl::Slotnetzbereichact(int aindex) { (void)aindex; }
void CStoerungserfassungWidgetImpl::Slotmeldestelleact(int aindex) { (void)aindex; }
void CStoerungserfassungWidgetImpl::Slotmeldestelletext() {}
void CStoerungserfassungWidgetImpl::Slotbetriebsstelletext() {}
void CStoerungserfassungWidgetImpl::bearbeiter_slot() {}
void CStoerungserfassungWidgetImpl::SlotRedAuswahll() {}
void CStoerungserfassungWidgetImpl::tabbarselected_slot() {}
void CStoerungserfassungWidgetImpl::egebiet_geaendert_Slot() {}

// until erfassung_meldung.cpp
void CStoerungserfassungWidgetImpl::erzeugeStoer_slot() {}
void CStoerungserfassungWidgetImpl::SlotMailbericht() {}
void CStoerungserfassungWidgetImpl::formularSlot() {}

// until erfassung_berichte.cpp
void CStoerungserfassungWidgetImpl::zeigestoerbericht_slot(bool absofort, CQString abetreff)
{
    (void)absofort;
    (void)abetreff;
}
void CStoerungserfassungWidgetImpl::zeigeabschaltformular() {}
void CStoerungserfassungWidgetImpl::zeigeabschaltformular_2() {}
