/*
 * Adapts the shared dialog for new faults to the water networks. The base dialog asks for years,
 * operators, networks and number proposals through virtual methods, which are answered here from
 * memory, from stored settings and, for numbers, from the database as well. The caller starts with
 * settings for a new fault or setze_stoerung for one modelled on another, and reads the choice
 * through results. baue_stoerung turns a finished choice into a fault object and leaves it in
 * fstoerung.
 */
#include "wasser/forms/cneuewasserstoerung.h"

#include "wasser/cwassereinstellungen.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_netzbetreiber.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

namespace {

SSektorNeueStoerungArt gib_art()
{
    SSektorNeueStoerungArt art({"ui_NeueWasserStoerung", "Neue Wasserstörung", "CNeueWasserStoerung", "QObject"});
    art.masse = SSektorNeueStoerungArt::fest;
    art.texte_wachsen = true;
    art.bearbeiter_nach_jahr = true;
    art.sperre_bleibt_ohne_jahre = true;
    art.kopiejahr_geprueft = true;
    art.warnung_mit_vorgabeknopf = true;
    return art;
}

bool mit_druckstufe() { return einstellung_ist_ja("/Privat/Wasser/Druckstufe"); }

// "Nummer (Stufe) Name" of a network under the pressure stage setting.
QString gib_stufentext(const CWasserNetz& netz)
{
    // The brackets are written even if the stage has no text: number 12 and name Nord then give
    // "12 () Nord".
    return QString(netz.gib_netznummer()) + QStringLiteral(" (") +
           QString(netz.gib_schluessel().gib_druckstufentext()).trimmed() + QStringLiteral(") ") +
           QString(netz.gib_netzname());
}

}  // namespace

CNeueWasserStoerung::CNeueWasserStoerung(QWidget* eltern) : CSektorNeueStoerung(eltern, gib_art()) { richte_ein(); }

CNeueWasserStoerung::~CNeueWasserStoerung() = default;

void CNeueWasserStoerung::blockiere_signale(bool ablockSignals) { blockiere(ablockSignals); }

void CNeueWasserStoerung::settings() { beginne_neuanlage(); }

void CNeueWasserStoerung::setze_stoerung(CWasserStoerung* astoerung)
{
    fstoerung = astoerung;
    // The mode is set even for a null fault; only the preselection is skipped then.
    fmodus = 1;
    if (!astoerung)
        return;
    // Stays empty if the source fault has no network, so that only its operator can guide the
    // preselection.
    std::function<bool(const QString&)> passt;
    if (CWasserNetz* netz = astoerung->gib_netz()) {
        // The blank after the number prevents false hits: "12 " matches "12 Nord" but not "123
        // Nord".
        const QString muster = mit_druckstufe() ? gib_stufentext(*netz) : QString(netz->gib_netznummer()) + QLatin1Char(' ');
        passt = [muster](const QString& text) { return text.startsWith(muster, Qt::CaseSensitive); };
    }
    waehle_wie_quelle(astoerung->gib_schluessel().gib_evunr(), passt);
}

std::set<int> CNeueWasserStoerung::gib_jahre() const
{
    std::set<int> jahre;
    for (unsigned int jahr : CWasserNetze::gib_jahre())
        jahre.insert(static_cast<int>(jahr));
    return jahre;
}

unsigned int CNeueWasserStoerung::gib_erfassungsjahr() const { return gib_sv_wasser_erfassungsjahr().gib_wert(); }

void CNeueWasserStoerung::setze_erfassungsjahr(unsigned int jahr) { gib_sv_wasser_erfassungsjahr().setze_wert(jahr); }

std::map<QString, QString> CNeueWasserStoerung::gib_betreiber_des_jahres(unsigned int jahr) const
{
    std::map<QString, QString> betreiber;
    // Networks sharing an operator write to the same map entry, so each operator appears once,
    // ordered by number.
    for (CWasserNetz* netz : CWasserNetze::gib_netze_des_jahres(jahr)) {
        if (!netz)
            continue;
        const CQString nummer = netz->gib_schluessel().gib_evunr();
        betreiber[nummer] = gib_wasser_netzbetreibername(nummer);
    }
    return betreiber;
}

std::vector<SSektorNetzwahl> CNeueWasserStoerung::gib_netze_zur_wahl(unsigned int jahr, const QString& evunr) const
{
    // Read once before the loop, so that all entries of a list are built in the same format.
    const bool druckstufe = mit_druckstufe();
    std::vector<SSektorNetzwahl> netze;
    for (CWasserNetz* netz : CWasserNetze::gib_netze_betreiber(jahr, CQString(evunr))) {
        if (!netz)
            continue;
        SSektorNetzwahl wahl;
        // With the pressure stage its code leads the order.
        if (druckstufe) {
            wahl.sortierung = QString::number(netz->gib_schluessel().gib_druckstufe()) + gib_stufentext(*netz);
            wahl.text = wahl.sortierung.mid(1);
        } else {
            // Sorting goes by text, not by value: "10 Nord" comes before "9 Nord".
            wahl.sortierung = QString(netz->gib_netznummer()) + QLatin1Char(' ') + QString(netz->gib_netzname());
            wahl.text = wahl.sortierung;
        }
        wahl.evunr = netz->gib_schluessel().gib_evunr();
        wahl.nummer = netz->gib_netznummer();
        netze.push_back(std::move(wahl));
    }
    return netze;
}

QString CNeueWasserStoerung::gib_evu_zuletzt() const { return gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert(); }

QString CNeueWasserStoerung::gib_netz_zuletzt() const { return gib_sv_wasser_netz_zuletzt_verwendet().gib_qwert(); }

void CNeueWasserStoerung::merke_zuletzt(const QString& evunr, const QString& netznr)
{
    // Operator and network are stored together, because gib_evu_zuletzt and gib_netz_zuletzt read
    // them back as a pair.
    gib_sv_wasser_evu_zuletzt_verwendet().setze_qwert(evunr);
    gib_sv_wasser_netz_zuletzt_verwendet().setze_qwert(netznr);
}

void CNeueWasserStoerung::fuelle_bearbeiter()
{
    CWasserEinstellungen::lade_anwender_combo(true, eAnwender);
    // Set after the list has been loaded: the editor can be chosen from it but not typed in,
    // whatever the user management says.
    eAnwender->setEditable(false);
    eAnwender->setEnabled(true);
}

void CNeueWasserStoerung::bearbeiter_gewaehlt() { CWasserEinstellungen::cb_anwender_combo(eAnwender); }

void CNeueWasserStoerung::setze_vorschlag() { aktualisiere_nummernvorschlag(); }

CQString CNeueWasserStoerung::gib_zuletzt_vergebene_nummer(int jahr) const
{
    CWasserDataBase* db = gib_wasser_datenbank();
    // Without a connection the answer is an empty number, not an error.
    return db && db->ist_verbunden() ? db->gib_zuletzt_vergebene_stoerungsnummer(jahr) : CQString();
}

CQString CNeueWasserStoerung::gib_naechste_nummer(unsigned int jahr, const CQString& zuletzt) const
{
    // The proposal is free in memory and in the database, which OK asks too.
    CWasserDataBase* db = gib_wasser_datenbank();
    // Offline, only the faults in memory can be compared, so the proposal may already be taken in
    // the database.
    if (!db || !db->ist_verbunden()) return CWasserStoerungen::gib_naechste_nummer(jahr, zuletzt);
    return CWasserStoerungen::gib_naechste_nummer(jahr, zuletzt, [db, jahr](const CQString& nummer) {
        bool fehler = false;
        // A number counts as free only if the query succeeded and found nothing. A failed query is
        // treated like a number in use.
        return !db->istStoerungsnummerVorhanden(static_cast<int>(jahr), nummer, &fehler) && !fehler;
    });
}

QString CNeueWasserStoerung::gib_gewaehlte_evunr() const
{
    // The operator is taken from the first network on offer, so an empty network list also means
    // an empty operator number.
    return gib_netzwahl().empty() ? QString() : gib_netzwahl().front().evunr;
}

QString CNeueWasserStoerung::gib_gewaehlte_netznr() const
{
    // The row of the box serves directly as index into the network list, so both must keep the
    // same order. With nothing selected the index is -1 and the number is empty.
    const int i = fnetzCombo->currentIndex();
    if (i < 0 || i >= static_cast<int>(gib_netzwahl().size()))
        return QString();
    return gib_netzwahl()[static_cast<size_t>(i)].nummer;
}

CQString CNeueWasserStoerung::gib_evunr() const { return CQString(gib_gewaehlte_evunr()); }

CQString CNeueWasserStoerung::gib_netznr() const { return CQString(gib_gewaehlte_netznr()); }

void CNeueWasserStoerung::results(CWasserSchluessel* schluessel, CQString& astoerungsnr)
{
    const unsigned int jahr = static_cast<unsigned int>(gib_jahr());
    // Happens even when no key is passed; the caller then still gets the fault number and the
    // entry year is still stored.
    setze_erfassungsjahr(jahr);
    if (schluessel) {
        schluessel->setze_jahr(jahr);
        schluessel->setze_evunr(gib_evunr());
        schluessel->setze_netz_nr(gib_netznr());
        // The stage is reset first, so a key used before does not keep its old stage if the
        // network is not found in memory.
        schluessel->setze_druckstufe(CWasserSchluessel::kKeineDruckstufe);
        if (CWasserNetz* netz = CWasserNetze::suche_netz(jahr, gib_evunr(), gib_netznr()))
            schluessel->setze_druckstufe(netz->gib_schluessel().gib_druckstufe());
    }
    astoerungsnr = fstoerungsnr->gib_text();
}

bool CNeueWasserStoerung::ist_verbunden() const { return pruefe_wasser_verbindung(true); }

bool CNeueWasserStoerung::darf_im_jahr_anlegen(int jahr) const
{
    // One writable network in the year is enough; a year without networks gives false.
    for (CWasserNetz* netz : CWasserNetze::gib_netze(static_cast<unsigned int>(jahr)))
        if (netz && netz->darf_stoerung_schreiben())
            return true;
    return false;
}

bool CNeueWasserStoerung::ist_nummer_geladen_frei(const CQString& nummer, unsigned int jahr) const
{
    return CWasserStoerungen::ist_nummer_frei(nummer, jahr, nullptr);
}

bool CNeueWasserStoerung::ist_nummer_in_datenbank(int jahr, const CQString& nummer, bool* fehler) const
{
    CWasserDataBase* db = gib_wasser_datenbank();
    // Without a database the number is reported as present, the cautious answer. The error flag is
    // not touched in that case, so the caller has to initialise it.
    return !db || db->istStoerungsnummerVorhanden(jahr, nummer, fehler);
}

void CNeueWasserStoerung::baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const CQString& nummer,
                                        const QString& bearbeiter)
{
    CWasserSchluessel schluessel;
    schluessel.setze_evunr(CQString(evunr));
    schluessel.setze_netz_nr(CQString(netznr));
    schluessel.setze_jahr(static_cast<unsigned int>(jahr));
    CWasserNetz* netz = CWasserNetze::suche_netz(static_cast<unsigned int>(jahr), CQString(evunr), CQString(netznr));
    // The stage must be in the key before the fault is built from it; if no network is found, the
    // key keeps its initial stage.
    if (netz)
        schluessel.setze_druckstufe(netz->gib_schluessel().gib_druckstufe());
    auto* stoerung = new CWasserStoerung(schluessel);
    // The fault is created even without a matching network, but then has neither a network nor an
    // id assigned here.
    if (netz) {
        stoerung->setze_netz(netz);
        stoerung->setze_id(netz->gib_db_id());
    }
    stoerung->setze_nummer(nummer);
    stoerung->setze_jahr(jahr);
    // A new fault starts as not DVGW-relevant and is therefore passed over by the wizard's check
    // for faulty records until this is changed.
    stoerung->setze_bool(e_ws_b_DVGWrelevant, false);
    // One time stamp serves both dates, so creation and last change are exactly equal on a new
    // fault, as are creator and last editor.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    stoerung->setze_string(e_ws_s_ersteller, CQString(bearbeiter));
    stoerung->setze_string(e_ws_s_aktuellanwender, CQString(bearbeiter));
    stoerung->setze_zeit(e_ws_v_erstelldatum, jetzt);
    stoerung->setze_zeit(e_ws_v_aktuelldatum, jetzt);
    // Replaces the pointer that setze_stoerung may have stored, without deleting that fault. From
    // here on fstoerung refers to the new object.
    fstoerung = stoerung;
}
