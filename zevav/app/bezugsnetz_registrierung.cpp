/*
 * Fills the table from gib_bezugsnetz_dienste() with the services that find, create, change and
 * store a low-voltage reference network. Callers pass only the key: services that work on a loaded
 * network look it up anew on each call, so no pointer is kept between calls. If the network is not
 * loaded they answer with false or an error text, or do nothing. lege_an creates the record in
 * memory only; storing it is left to lege_in_datenbank_an and schreibe.
 */
#include "zevav/app/bezugsnetz_registrierung.h"

#include "zevav/app/einstellungen_bezugsnetz.h"
#include "zevav/app/fenster_hilfen.h"

#include "zevav/db/netz_zugriff.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "users/anmeldung/cuserman.h"

#include <QCoreApplication>

namespace {

// The translation context is named explicitly because a free function has no class context of its
// own.
CQString tr_d(const char* text) { return CQString(QCoreApplication::translate("CZevavEinstellungen", text)); }

// The loaded network of the key (year, operator and number, which is free
// only once per year and operator), so that the record found, created and
// written is the same one in every mode.
std::shared_ptr<CGGDatensatz> netz_zum_schluessel(const CSchluessel& s)
{
    return gib_netz_jahr_betreiber_nummer(s.jahr, s.evunummer, s.netz_nr);
}

CQString kein_netz() { return tr_d("Netz nicht vorhanden"); }

CZeitVDN jetzt()
{
    CZeitVDN zeit;
    zeit.setze_jetzt();
    return zeit;
}

}  // namespace

// The lambdas capture nothing, so they stay valid in the table after this function has returned.
void registriere_bezugsnetz_dienste()
{
    SBezugsnetzDienste& d = gib_bezugsnetz_dienste();
    d.finde = [](const CSchluessel& s, double& energie, double& kunden) {
        // On false both output values are left untouched, so the caller must not read them.
        const auto netz = netz_zum_schluessel(s);
        if (!netz) return false;
        energie = netz->gib_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE);
        kunden = netz->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
        return true;
    };
    d.lese_aus_datenbank = [](const CSchluessel& s) {
        // Only a client of the server reads a stored network in here.
        if (CImport::gib_zugriffsweg() != CImport::EZugriffsweg::client) return CQString();
        // A negative id means that no such network is stored. Like the way out above, this gives
        // an empty text and not an error.
        if (CImport::gibNetzID(s) < 0) return CQString();
        bool gesperrt = false;
        bool geaendert = false;
        return CImport::LeseNetz(s, CZeitVDN(), false, gesperrt, geaendert);
    };
    d.darf_netze_anlegen = [] { return CUserMan::gib_b_grant(); };
    d.lege_an = [](const CSchluessel& s) {
        const std::shared_ptr<CGGDatensatz> netz = CGGDatensaetze::neuesNetz(s);
        // Throwing stops the caller before any of the later services runs on a network that does
        // not exist.
        if (!netz)
            throw CQFehler(E_EINGABEFEHLER, nullptr, CQString("registriere_bezugsnetz_dienste"),
                           tr_d("Niederspannungsnetz kann nicht angelegt werden !"));
        netz->setze_schema(E_SCHEMA_OE_A);
        netz->setze_zeitersteaenderung(jetzt());
        netz->setze_userersteaenderung(gib_anwender());
        // The id -1 marks the record as not yet stored in the database.
        netz->setze_iddatenbank(-1);
        netz->setze_zeitletzteaenderung(jetzt());
        netz->setze_userletzteaenderung(gib_anwender());
        // Comes last, so the tree receives a record whose schema, users and times are already set.
        zeige_netz_im_datenbaum(netz);
    };
    d.lege_in_datenbank_an = [](const CSchluessel& s) {
        const auto netz = netz_zum_schluessel(s);
        return netz ? CImport::erzeugeNetz(netz) : kein_netz();
    };
    d.setze_werte = [](const CSchluessel& s, const SBezugsnetzWerte& w) {
        const auto netz = netz_zum_schluessel(s);
        if (!netz) return;
        netz->setze_beschreibung(tr_d("Niederspannungsbezugsnetz"));
        netz->setze_kommentar(tr_d("Niederspannungsbezugsnetz"));
        netz->setze_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 0.4);
        netz->setze_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE, w.energie);
        netz->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, w.kunden);
        // The use of the network is kept inverted in this value: 0 if it is used, 1 if not. It
        // goes into the changeable value record and is skipped if there is none.
        if (CGGDatensatz* werte = netz->gib_wertedatensatz_aenderbar())
            werte->setze_vdn_netzwert(E_VDN_NETZ_HAUSANSCHLUESSE, w.verwendet ? 0 : 1);
        netz->gib_schluessel()->setze_vdn_netzart("2");
    };
    d.darf_aendern = [](const CSchluessel& s) {
        const auto netz = netz_zum_schluessel(s);
        // A network that is not loaded counts as not changeable.
        return netz && netz->ist_nschreibrechte();
    };
    d.schreibe = [](const CSchluessel& s) {
        const auto netz = netz_zum_schluessel(s);
        return netz ? CImport::SchreibeNetz(netz, false, true) : kein_netz();
    };
    d.markiere_geaendert = [](const CSchluessel& s) {
        const auto netz = netz_zum_schluessel(s);
        if (!netz) return;
        // Stamps time and user in memory only; nothing is written here.
        netz->setze_zeitletzteaenderung(jetzt());
        netz->setze_userletzteaenderung(gib_anwender());
    };
    d.lese_netzbetreiber = [] {
        // A catalogue read from the database stays; the file would replace it.
        if (ist_netzbetreiber_db_gelesen()) return;
        CNetzBetreiberData::importiere_netzbetreiber();
    };
}
