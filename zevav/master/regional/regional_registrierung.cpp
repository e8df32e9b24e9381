/*
 * Wires the regional pages, readers, importers and name lookups into callback structures through
 * which the rest of the program reaches them. Some structures are handed out by reference and
 * filled in place. The station-text and the database-loading services are fetched as a copy,
 * changed and set again, which keeps entries registered elsewhere. The lookups run when a callback
 * is called, so registering reads no data.
 */
#include "zevav/master/regional/regional_registrierung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/master/regional/einstellungslisten_registrierung.h"
#include "zevav/master/regional/regional_disqual_anbindung.h"
#include "zevav/master/regional/cerdschlussgebiet_v.h"
#include "zevav/master/regional/cgebietsservice.h"
#include "zevav/master/regional/cgebietsservicen.h"
#include "zevav/master/regional/coskilnetz_gemeinden_v.h"
#include "zevav/master/regional/cvadro_gemeinden_v.h"
#include "zevav/master/regional/cvadro_nc_v.h"
#include "zevav/master/regional/cvadro_pachtgesellschaften_v.h"
#include "zevav/master/regional/regional_pflege.h"
#include "zevav/master/regional/regional_seite.h"
#include "zevav/master/regional/regionale_datensaetze.h"
#include "zevav/master/regional/regionale_importe.h"

void registriere_stationstexte()
{
    // Station texts of the supply stages (customer version 1): the number
    // of an earth-fault area of the report year becomes the area's name;
    // any other text stays as it is.
    CImport::SVuDienste vu = CImport::gib_vu_dienste();
    vu.uebersetze_stationstext = [](unsigned jahr, const CQString& text) {
        return CErdschlussGebiete::gib_name_zu_nummer(static_cast<int>(jahr), text);
    };
    // The change to the local copy takes effect only here. Building a fresh structure instead
    // would wipe the other services.
    CImport::setze_vu_dienste(vu);
}

void registriere_zevav_regional()
{
    registriere_einstellungslisten();
    registriere_disqual_regionallisten();
    SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    // The page factories pass the caller's widget on as parent. When eltern is null, the caller
    // has to delete the page itself.
    a.erzeuge_vadro_gemeinden = [](QWidget* eltern, const CQString& name) -> QWidget* {
        return new CVADRO_Gemeinden_V(eltern, name);
    };
    a.erzeuge_oskil_gemeinden = [](QWidget* eltern, const CQString& name) -> QWidget* {
        return new COskilNetz_Gemeinden_V(eltern, name);
    };
    a.erzeuge_kundencenter = [](QWidget* eltern, const CQString& name) -> QWidget* {
        return new CVADRO_NC_V(eltern, name);
    };
    // Tries the page types in turn, since each branch needs the concrete type to call
    // aktualisiere_liste. The first test covers the pages derived from the common list frame. Null
    // or a widget of another type matches no branch and is ignored.
    a.aktualisiere_seite = [](QWidget* seite) {
        if (auto* s = qobject_cast<CRegionalListenSeite*>(seite))
            s->aktualisiere_liste();
        else if (auto* g = qobject_cast<CGebietsservice*>(seite))
            g->aktualisiere_liste();
        else if (auto* e = qobject_cast<CErdschlussGebiet_V*>(seite))
            e->aktualisiere_liste();
        else if (auto* p = qobject_cast<CVADRO_Pachtgesellschaften_V*>(seite))
            p->aktualisiere_liste();
    };
    a.lese_gebietsservice = [] { CGebietsservice::lese_gebietsservice(); };
    a.lese_vadro_gemeinden = [] { CVADRO_Gemeinden_V::lese_gemeinden(); };
    a.lese_nc = [] { CVADRO_NC_V::lese_nc(); };
    a.lese_oskil_gemeinden = [] { COskilNetz_Gemeinden_V::lese_gemeinden(); };
    a.erzeuge_erdschlussgebiete = [](QWidget* eltern, const CQString& name) -> QWidget* {
        return new CErdschlussGebiet_V(eltern, name);
    };
    a.erzeuge_gebietsservice = [](QWidget* eltern, const CQString& name) -> QWidget* {
        return new CGebietsservice(eltern, name);
    };
    a.erzeuge_pachtgesellschaften = [](QWidget* eltern, const CQString& name) -> QWidget* {
        return new CVADRO_Pachtgesellschaften_V(eltern, name);
    };
    a.lese_erdschlussgebiete = [] { CErdschlussGebiet_V::lese_gebiete(); };
    // A file that cannot be opened is logged and reported; the program goes on.
    const auto gefangen = [](void (*import)(const CQString&)) {
        // The function pointer is captured by value, so the callback stays valid after this
        // function has returned.
        return [import](const CQString& datei) {
            try {
                import(datei);
            } catch (CFehlerBasis& fehler) {
                // Only errors derived from CFehlerBasis end here; any other exception still
                // reaches the caller.
                fang_protokolliere(fehler, CQString(QObject::tr("Fehler beim Import")));
            }
        };
    };
    a.importiere_vadro_egebiete = gefangen(&ImpVadroEGebiete);
    a.importiere_vadro_gemeinden = gefangen(&ImpVADROGemeinden);
    a.importiere_oskil_gemeinden = gefangen(&ImpGemeinden);
    a.importiere_vadro_nc = gefangen(&ImpVADRONC);
    // The two maintenance functions go in without the wrapper: they report failed checks and
    // failed statements themselves.
    a.kopiere_gemeinden = &KopiereGemeinden;
    a.loesche_vadro_egebiete = &LoeschVadroEGebiete;

    // Offers the page readers to the code that loads the database. As with the station texts, the
    // copy must be set again below to take effect.
    SDatenbankLadeDienste d = gib_datenbank_lade_dienste();
    d.lese_gebiete = &CErdschlussGebiet_V::lese_gebiete;
    d.lese_gebietsservice = &CGebietsservice::lese_gebietsservice;
    d.lese_gemeinden = &CVADRO_Gemeinden_V::lese_gemeinden;
    d.lese_nc = &CVADRO_NC_V::lese_nc;
    d.pruefe_nc_in_service = &CVADRO_NCs::verknuepfe_services;
    d.lese_gemeinden_43 = &COskilNetz_Gemeinden_V::lese_gemeinden;
    setze_datenbank_lade_dienste(d);

    // Can also be called on its own beforehand: a second run just replaces the callback with an
    // equal one.
    registriere_stationstexte();

    SOVSRegionalDienste& r = gib_ovs_regional_dienste();
    // The number must match exactly within the given year. Unlike the station-text callback, which
    // keeps unknown text, an unknown number gives an empty name here.
    r.erdschlussgebiet_name = [](unsigned jahr, const CQString& code) {
        for (const CErdschlussGebiete* g : CErdschlussGebiete::gib_gebiete_jahr(static_cast<int>(jahr)))
            if (g && g->gib_nummer() == code) return g->gib_egebiet();
        return CQString();
    };
    r.gebietsservice_name = [](int id) {
        for (const auto& s : CGebietsservicen::gib_liste())
            if (s && s->id == id) return s->gservice;
        return CQString();
    };
    // -1 stands for an unknown name, so it has to be tested before the result is used as an id. Of
    // several entries with the same name the first one counts.
    r.gebietsservice_id = [](const CQString& name) {
        for (const auto& s : CGebietsservicen::gib_liste())
            if (s && s->gservice == name) return s->id;
        return -1;
    };
}
