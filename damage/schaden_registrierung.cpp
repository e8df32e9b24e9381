// The damage module's part of the start-up: the module made with the
// electricity module, its menu and tool bar, its database, the damage tree
// in the data dock, the damage forms opened from fault locations and
// evaluations, and the capture-scheme-C switch.
#include "damage/schaden_registrierung.h"

#include "damage/cdailyschaden.h"
#include "damage/cschadendatum.h"
#include "damage/csekomponentenbaum.h"
#include "damage/schaden_formzugang.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/cdbstromsetting.h"
#include "zevav/app/cdockauswahl.h"
#include "zevav/app/cqtabwidget.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_modul.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/entry/cfoschadensliste.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using SFoSchaden = SFehlerortItems::SSchaden;

// The module with the electricity module's current settings dialog (which
// that module makes on first use, after the damage module).
CDailySchaden* modul(QObject* objekt)
{
    // The cast gives null for a null object or one of another class, and that null is returned, so
    // callers test the result before use. The settings are handed over again on each call, since
    // the dialog may have been made since the last one.
    auto* m = qobject_cast<CDailySchaden*>(objekt);
    if (CUX_Zevav* zevav = gib_zevav_modul(); m && zevav && zevav->feinstellungen)
        m->setze_einstellungen(zevav->feinstellungen);
    return m;
}
CDailySchaden* aktuelles_modul() { return modul(gib_schadensmodul()); }

// The damage is still one of the loaded ones.
CSchaden* geladen(const CSchaden* schaden)
{
    // Compares addresses and does not read through the given pointer, so a pointer whose record
    // has been deleted meanwhile can be passed in. The result comes from the list, which is why it
    // is not const.
    const std::vector<CSchaden*>& liste = CSchaeden::gib_liste();
    const auto it = std::find(liste.begin(), liste.end(), schaden);
    return it == liste.end() ? nullptr : *it;
}

CSchaden* finde_nach_id(unsigned id)
{
    // Negative ids are ruled out before the cast: -1 would otherwise become 4294967295 and could
    // match an id of that size.
    for (CSchaden* s : CSchaeden::gib_liste())
        if (s->gib_id() >= 0 && static_cast<unsigned>(s->gib_id()) == id) return s;
    return nullptr;
}

SFoSchaden als_fehlerort_schaden(const CSchaden& s)
{
    // Copies the values out of the record, so the result stays usable after the record is gone;
    // the id is the way back, through finde_nach_id.
    SFoSchaden f;
    // A damage not stored yet has a negative id and is passed on as 0.
    f.id = s.gib_id() < 0 ? 0u : static_cast<unsigned>(s.gib_id());
    f.nummer = s.gib_nummer();
    f.datum = s.gib_schadensdatum();
    f.komponente = s.gib_string(e_d_s_komponente);
    f.ort = s.gib_schadenort_text();
    f.stoerungsnummer = s.gib_string(e_d_s_stoerungsnr);
    f.kennung_vollstaendig = s.gib_schluessel().ist_vollstaendig();
    const int fo = s.gib_int(e_d_i_fo_nr);
    // Zero, negative numbers and 99999999 all become 0, meaning no fault location: 12 stays 12,
    // 99999999 gives 0.
    f.fo_nummer = fo > 0 && fo != 99999999 ? static_cast<unsigned>(fo) : 0u;
    return f;
}

// Opens the damage's form as the tree does (a controller holding it).
void oeffne_schaden(CSchaden* schaden, QWidget* eltern)
{
    // The controller lives on the stack and ends with this call, so nothing may keep a pointer to
    // it.
    CSchadenDatum datum(eltern, CSchadenDatum::e_halten, schaden, nullptr);
    datum.zeige_schaden(schaden, false);
}

void leere_baum_und_schaeden()
{
    // The tree items point at the records: they go first.
    if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->leere_baum();
    CSchaeden::loesche_alle_schaeden();
}

QStringList baumkoepfe()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CSeKomponentenbaum", text); };
    return {tr("Schadensdaten"), tr("Status"), tr("Datum"), tr("Uhrzeit"), tr("Schadensort"), tr("Komponente")};
}

// The damages tab of the data dock with the damage tree, which becomes the
// process-wide one while the dock lives.
void baue_schadensbaum(CDockAuswahl* dock)
{
    // There is one tree at a time: while one is registered, a further call leaves it alone.
    // Without a dock or its tab widget no tree is built, and users of the tree have to expect
    // null.
    if (!dock || !dock->gib_tabwidget() || gib_se_komponentenbaum()) return;
    auto* baum = new CSeKomponentenbaum(dock, 1);
    baum->setObjectName(QStringLiteral("ClientSchaeden"));
    baum->setze_hintergrundfarbe(QColor(255, 255, 255, 255));
    baum->setRootIsDecorated(true);
    baum->setze_spaltenkoepfe(baumkoepfe());
    dock->gib_tabwidget()->addTab(baum, QCoreApplication::translate("CDockAuswahl", "&Schäden"));
    setze_schadensbaum(baum);
    // Clears the process-wide pointer when the tree is destroyed, so that later lookups do not get
    // a dangling one. The comparison protects a tree registered in the meantime. The handler uses
    // the captured pointer as an address and calls nothing on it, because at this point the
    // derived parts of the object are already gone.
    QObject::connect(baum, &QObject::destroyed, [baum] {
        if (gib_schadensbaum() == baum) setze_schadensbaum(nullptr);
    });
    baum->fuelle_baum();
}

CDailySchaden* erzeuge_modul(CUX_Zevav* zevav)
{
    // Without the electricity module the damage module is still made, with null for the menu
    // entry, main window and settings dialog; the tree is then left out, as it needs that module's
    // dock.
    QAction* vor = zevav ? zevav->feintrag_stoerung : nullptr;
    auto* schaden =
        new CDailySchaden(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), zevav ? zevav->fhauptfenster : nullptr,
                          vor, zevav ? zevav->feinstellungen : nullptr, gib_zevav_datenbank(),
                          gib_sv_privat_toolbareingeblendet().gib_qwert());
    if (zevav) baue_schadensbaum(zevav->fdock);
    return schaden;
}

void registriere_anbindung()
{
    // A reference, so each assignment below takes effect at once, unlike the copies in
    // registriere_befehle and registriere_fehlerorte that are handed back with a setter.
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.erzeuge_schadensmodul = [](CUX_Zevav* zevav) -> QObject* { return erzeuge_modul(zevav); };
    a.uebergib_schadensdatenbank = [](QObject* objekt) {
        // modul() filters the untyped object, so null or an object of another class makes the call
        // do nothing.
        if (CDailySchaden* m = modul(objekt)) m->oeffne_schadensdb(gib_zevav_datenbank());
    };
    a.lese_schadensregeln = [](QObject*, CQLogBase* log) { CSchaeden::importiere_regeln(log); };
    a.gib_schadenstoolbar = [](QObject* objekt) -> QToolBar* {
        CDailySchaden* m = modul(objekt);
        return m ? m->gib_toolbar() : nullptr;
    };
    a.verwerfe_schaeden = [] { leere_baum_und_schaeden(); };
    a.loesche_weitere_daten = [] { leere_baum_und_schaeden(); };
    a.gib_schadensmenue_eintrag = []() -> QAction* {
        CDailySchaden* m = aktuelles_modul();
        return m ? m->gib_menue_eintrag() : nullptr;
    };
    a.uebernimm_schadensform = [](QObject* objekt, QWidget* form) {
        if (CDailySchaden* m = modul(objekt)) m->neues_aktives_fenster(form);
    };
    // The dock's refresh also refills the damage tree.
    auto dock_vorher = a.aktualisiere_datendock;
    // Wraps the hook found at registration and runs it first. Whoever sets the dock's own refresh
    // must do so earlier, or this wrapper is overwritten; registering twice would nest the wrapper
    // and fill the tree twice.
    a.aktualisiere_datendock = [dock_vorher](CDockAuswahl* dock) {
        if (dock_vorher) dock_vorher(dock);
        if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->fuelle_baum();
    };
}

void registriere_befehle()
{
    // A copy of the current services: entries not set here keep their functions, and the new ones
    // take effect with setze_befehlsdienste below.
    SBefehlsDienste d = gib_befehlsdienste();
    d.entferne_schadennummer = [](CStoerung* stoerung, CSchaden* schaden) {
        if (!stoerung || !schaden) return CQString();
        return CImport::entferne_schadennr(*stoerung, schaden->gib_nummer());
    };
    d.gib_schadenkennung = [](CSchaden* schaden) { return schaden ? schaden->gib_bezeichnung() : CQString(); };
    d.waehle_schaden_im_dock = [](QWidget* form) {
        CSchaden* schaden = gib_schaden_der_form(form);
        // False tells the caller that the form is no damage form or has no damage. For a damage
        // form the answer is true even when there is no tree to select in.
        if (!schaden) return false;
        if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->waehle_schaden(schaden);
        return true;
    };
    setze_befehlsdienste(d);

    SDbStromDienste& db = gib_dbstrom_dienste();
    db.verbinde_schadensdatenbank = [] {
        CDailySchaden* m = aktuelles_modul();
        // Without a module the answer is false, the same as for a failed connection.
        return m && m->verbinde_schadensdb(gib_zevav_datenbank(), false);
    };
    db.trenne_schadensdatenbank = [] {
        if (CDailySchaden* m = aktuelles_modul()) m->trenne_schadensdb();
    };
}

void registriere_fehlerorte()
{
    SFehlerortItems& items = gib_fehlerort_items();
    items.zeige_schadenmaske = [](const SFoSchaden& s) {
        // The fault location holds a copy with an id, so the record is looked up anew; if it is no
        // longer loaded, or was never stored, no form opens.
        if (CSchaden* schaden = finde_nach_id(s.id)) oeffne_schaden(schaden, gib_schadensbaum());
    };
    items.erzeuge_schaden = [](CVDNFehlerort& fehlerort, bool mit_vorbelegung,
                               QWidget* eltern) -> std::optional<SFoSchaden> {
        // The fault location is passed on for prefilling when mit_vorbelegung is set, otherwise
        // null. If the controller ends up without a damage, the caller gets nullopt. The values
        // are copied out while the controller still exists.
        CSchadenDatum datum(eltern, CSchadenDatum::e_neu_ohne_verknuepfung, nullptr, nullptr,
                            mit_vorbelegung ? &fehlerort : nullptr);
        if (!datum.gib_schaden()) return std::nullopt;
        return als_fehlerort_schaden(*datum.gib_schaden());
    };
    items.baue_schadensbaum_neu = [](QWidget* baum) {
        if (auto* b = qobject_cast<CSeKomponentenbaum*>(baum)) b->fuelle_baum();
    };

    SSchadenDienste d = gib_schaden_dienste();
    d.aktualisiere_baumeintrag = [](const SSchaden& s) {
        // The stored pointer may be older than the last clearing of the list, so it is checked
        // against the loaded damages before anything is read through it. A damage without a tree
        // item is skipped.
        CSchaden* schaden = geladen(static_cast<const CSchaden*>(s.datensatz));
        if (schaden && schaden->gib_baumeintrag()) schaden->gib_baumeintrag()->aktualisiere();
    };
    d.baue_schadenbaum = [] {
        if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->fuelle_baum();
    };
    setze_schaden_dienste(d);
}

}  // namespace

void registriere_schadensmodul_dienste()
{
    // These calls store functions and do not touch the module, tree or database, which the hooks
    // look up when they run. Registration can therefore come before those objects exist.
    registriere_anbindung();
    registriere_befehle();
    registriere_fehlerorte();
    SSchadenssatzDienste& satz = gib_schadenssatz_dienste();
    satz.oeffne = [](CSchaden* schaden) {
        if (!schaden) return false;
        oeffne_schaden(schaden, gib_schadensbaum());
        return true;
    };
    satz.erfassungsschema_c = [] { return gib_erfassungsschema_c(); };
}
