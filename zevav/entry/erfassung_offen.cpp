// Operations of the fault entry form whose files are not there yet.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"

#include "zevav/model/cstoerung.h"

#include <QCloseEvent>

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
