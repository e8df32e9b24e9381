// The customer station and line fields of the fault entry form's header:
// the text slots that copy the fields into the fault and the pickers.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"

#include "zevav/app/zevav_anbindung.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/entry/huvanto_auswahl.h"
#include "zevav/entry/suldrak_auswahl.h"
#include "zevav/model/cstoerung.h"

#include <QLineEdit>

SStationsfelder CStoerungserfassungWidgetImpl::gib_stationsfelder()
{
    SStationsfelder f;
    f.form = this;
    f.keyUW = lineEditkeyUW;
    f.UW = lineEditUW;
    f.keyleitung = lineEditkeyleitung;
    f.leitung = lineEditleitung;
    f.blockiere_signale = [this](bool an) { blockiere_signale(an); };
    return f;
}

CQString CStoerungserfassungWidgetImpl::lese_zus_daten_suldrak(int modus, const CQString& text)
{
    return ::lese_zus_daten_suldrak(modus, text);
}

CQString CStoerungserfassungWidgetImpl::lese_zus_daten_huvanto(int modus, const CQString& text)
{
    return ::lese_zus_daten_huvanto(modus, text, static_cast<int>(fspgruppe));
}

void CStoerungserfassungWidgetImpl::Slotmorbrinleitungtext()
{
    if (fstoerung && !fsignaleblockiert) {
        fstoerung->setze_morbrinkeyleitung(CQString(lineEditkeyleitung->text()));
        fstoerung->setze_morbrinleitung(CQString(lineEditleitung->text()));
        lineEditleitung->setToolTip(lineEditkeyleitung->text());
    }
    if (fstoerung) zeige_kopfdaten();
}

void CStoerungserfassungWidgetImpl::SlotsuldrakUWtext()
{
    if (fstoerung) fstoerung->setze_suldrakuw(CQString(lineEditUW->text()));
}

void CStoerungserfassungWidgetImpl::SlotsuldrakkeyUWtext()
{
    if (fstoerung) fstoerung->setze_suldrakkeyuw(CQString(lineEditkeyUW->text()));
}

void CStoerungserfassungWidgetImpl::Slotsuldrakleitungtext()
{
    if (fstoerung) fstoerung->setze_morbrinleitung(CQString(lineEditleitung->text()));
}

void CStoerungserfassungWidgetImpl::Slotsuldrakkeyleitungtext()
{
    if (fstoerung) fstoerung->setze_morbrinkeyleitung(CQString(lineEditkeyleitung->text()));
}

void CStoerungserfassungWidgetImpl::SlothuvantoUWtext()
{
    if (!fstoerung) return;
    if (!huvanto_uw_text(*fstoerung, gib_stationsfelder())) return;
    // The stored municipalities belong to the station shown before: they go
    // when the fault is saved, not before.
    fgemeinden_veraltet = fstoerung;
    if (auto* seite = dynamic_cast<CHuvantoMailseite*>(fmailseite)) {
        seite->loesche_gemeinden();
        seite->aktualisiere_bezirk();
    }
}

void CStoerungserfassungWidgetImpl::entferne_vorgemerkte_gemeinden()
{
    const bool veraltet = fstoerung && fgemeinden_veraltet == fstoerung;
    fgemeinden_veraltet = nullptr;
    if (!veraltet || !hat_datenbank_id(*fstoerung)) return;
    if (const auto& entferne = gib_zevav_anbindung().entferne_stoerungsgemeinden)
        entferne(fstoerung->gib_iddatenbank());
}

void CStoerungserfassungWidgetImpl::SlothuvantoLeitungtext()
{
    if (fstoerung) huvanto_leitung_text(*fstoerung, gib_stationsfelder());
}

void CStoerungserfassungWidgetImpl::huvantoUW_slot()
{
    if (!fstoerung) return;
    huvanto_uw_waehlen(*fstoerung, gib_stationsfelder(), [this] {
        if (!ffehlerortcontainer) return;
        for (CFehlerortKundenitem* item : ffehlerortcontainer->gib_kundenitems()) item->aktualisiere();
    });
}

void CStoerungserfassungWidgetImpl::huvantoabzweig_slot()
{
    if (fstoerung) huvanto_abzweig_waehlen(*fstoerung, gib_stationsfelder(), static_cast<int>(fspgruppe));
}

void CStoerungserfassungWidgetImpl::huvantoeinbauort_slot()
{
    const auto& liste = gib_stationsdienste().einbauort_waehlen;
    if (!fstoerung || !liste) return;
    QString nummer, name, fid;
    if (liste(this, *fstoerung, nummer, name, fid))
        huvanto_einbauort_uebernehmen(*fstoerung, gib_stationsfelder(), nummer, name, fid);
}

void CStoerungserfassungWidgetImpl::suldrakUW_slot()
{
    if (fstoerung) suldrak_uw_waehlen(*fstoerung, gib_stationsfelder());
}

void CStoerungserfassungWidgetImpl::suldrakleitung_slot()
{
    if (fstoerung) suldrak_leitung_waehlen(*fstoerung, gib_stationsfelder());
}

void CStoerungserfassungWidgetImpl::suldrakUWabzw_slot()
{
    if (fstoerung) suldrak_uwabzw_waehlen(*fstoerung, gib_stationsfelder());
}

void CStoerungserfassungWidgetImpl::suldrakabzweig_slot()
{
    if (fstoerung) suldrak_abzweig_waehlen(*fstoerung, gib_stationsfelder());
}

void CStoerungserfassungWidgetImpl::suldraktrafostation_slot()
{
    if (fstoerung) suldrak_trafostation_waehlen(*fstoerung, gib_stationsfelder());
}

void CStoerungserfassungWidgetImpl::equessa_uw_slot()
{
    if (fstoerung) quessa_uw_waehlen(*fstoerung, gib_stationsfelder(), static_cast<int>(fspgruppe));
}

void CStoerungserfassungWidgetImpl::equessa_abzweig_slot()
{
    if (fstoerung) quessa_abzweig_waehlen(*fstoerung, gib_stationsfelder(), static_cast<int>(fspgruppe));
}

void CStoerungserfassungWidgetImpl::morbrinleitung_slot()
{
    if (fstoerung && morbrin_leitung_waehlen(*fstoerung, gib_stationsfelder())) zeige_kopfdaten();
}
