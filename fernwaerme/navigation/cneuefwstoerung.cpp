/*
 * Supplies the shared dialog for new faults with district-heating data: years, operators and
 * networks come from the loaded networks, numbers from the fault class and the database. The
 * opener first calls settings() for a new fault or setze_stoerung() for a copy. After acceptance a
 * new fault is fetched with gib_stoerung(), while a copy takes its key and number from results().
 * In both modes fstoerung holds the fault, but only in new mode is it one built here.
 */
#include "fernwaerme/navigation/cneuefwstoerung.h"

#include "fernwaerme/cfweinstellungen.h"
#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "fernwaerme/navigation/cfwdockauswahl.h"
#include "fernwaerme/navigation/fw_dialoghilfen.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

namespace {

SSektorNeueStoerungArt gib_art()
{
    SSektorNeueStoerungArt art({"ui_NeueFWStoerung", "Neue FWStörung", "CNeueFWStoerung", "CNeueFWStoerung"});
    art.masse = SSektorNeueStoerungArt::wachsend;
    art.ok_aus_ohne_jahre = true;
    return art;
}

}  // namespace

// The set drops repeated years and sorts them, whatever order the networks report them in.
std::set<int> gib_fw_jahre()
{
    std::set<int> jahre;
    for (unsigned int jahr : CFWNetze::gib_jahre()) jahre.insert(static_cast<int>(jahr));
    return jahre;
}

QString gib_fw_netz_zuletzt_verwendet() { return gib_sv_fernwaerme_netz_zuletzt_verwendet().gib_qwert(); }

CNeueFWStoerung::CNeueFWStoerung(QWidget* eltern, const char*, bool, Qt::WindowFlags)
    : CSektorNeueStoerung(eltern, gib_art())
{
    // Done in this constructor's body, since the overrides of this class cannot be reached by
    // virtual calls while the base is being constructed.
    richte_ein();
}

CNeueFWStoerung::~CNeueFWStoerung() = default;

void CNeueFWStoerung::settings(CFWSchluessel) { beginne_neuanlage(); }

void CNeueFWStoerung::setze_stoerung(CFWStoerung* astoerung, int amodus, CFWSchluessel)
{
    // Source and mode are stored before the null test, so the mode changes even without a source.
    // With mode 1 gib_stoerung() returns null, which keeps the source from being taken for a newly
    // built fault.
    fstoerung = astoerung;
    fmodus = amodus;
    if (!astoerung) return;
    // Stays empty when the source has no network; the operator is then still handed on for the
    // selection.
    std::function<bool(const QString&)> passt;
    if (CFWNetz* netz = astoerung->gib_netz()) {
        const QString muster = QString(netz->gib_netznummer()) + QLatin1Char(' ');
        // The pattern is captured by value because muster ends with this block, while passt is
        // used after it.
        passt = [muster](const QString& text) { return text.contains(muster, Qt::CaseSensitive); };
    }
    waehle_wie_quelle(astoerung->gib_schluessel().gib_evunr(), passt);
}

std::set<int> CNeueFWStoerung::gib_jahre() const { return gib_fw_jahre(); }

unsigned int CNeueFWStoerung::gib_erfassungsjahr() const { return gib_fw_erfassungsjahr(); }

void CNeueFWStoerung::setze_erfassungsjahr(unsigned int jahr) { setze_fw_erfassungsjahr(&jahr); }

std::map<QString, QString> CNeueFWStoerung::gib_betreiber_des_jahres(unsigned int jahr) const
{
    std::map<QString, QString> betreiber;
    const auto& katalog = CFWNetze::gib_netzbetreiber();
    for (CFWNetz* netz : CFWNetze::gib_netze_des_jahres(jahr)) {
        if (!netz) continue;
        const CQString nummer = netz->gib_schluessel().gib_evunr();
        const auto it = katalog.find(nummer);
        // Keyed by operator number, so an operator with three networks in the year appears once. A
        // number missing from the catalogue is kept with an empty name instead of being dropped,
        // so its networks can still be reached.
        betreiber[nummer] = it == katalog.end() ? QString() : QString(it->second);
    }
    return betreiber;
}

std::vector<SSektorNetzwahl> CNeueFWStoerung::gib_netze_zur_wahl(unsigned int jahr, const QString& evunr) const
{
    std::vector<SSektorNetzwahl> netze;
    for (CFWNetz* netz : CFWNetze::gib_netze_des_betreibers(jahr, CQString(evunr))) {
        if (!netz) continue;
        // Number 17 with the name Altstadt gives "17 Altstadt". setze_stoerung() looks for the
        // number followed by a blank in such texts, so a change of this format must be made there
        // too. The bare number travels as its own field and need not be cut out of the text.
        const QString text = QString(netz->gib_netznummer()) + QLatin1Char(' ') + QString(netz->gib_netzname());
        netze.push_back({text, text, netz->gib_schluessel().gib_evunr(), netz->gib_netznummer()});
    }
    return netze;
}

QString CNeueFWStoerung::gib_evu_zuletzt() const { return gib_fw_evu_zuletzt_verwendet(); }

QString CNeueFWStoerung::gib_netz_zuletzt() const { return gib_fw_netz_zuletzt_verwendet(); }

void CNeueFWStoerung::merke_zuletzt(const QString& evunr, const QString& netznr)
{
    setze_letzte_evu_nr(CQString(evunr));
    setze_letzte_netz_nr(CQString(netznr));
}

void CNeueFWStoerung::fuelle_bearbeiter() { fw_dialog::fuelle_bearbeiter(eAnwender); }

void CNeueFWStoerung::bearbeiter_gewaehlt() { CFWEinstellungen::cb_anwender_combo(eAnwender); }

bool CNeueFWStoerung::pruefe_bearbeiter() { return fw_dialog::pruefe_bearbeiter(this, "CNeueFWStoerung", eAnwender); }

void CNeueFWStoerung::aktualisiere_stoerungsnummer() { aktualisiere_nummernvorschlag(); }

CQString CNeueFWStoerung::gib_zuletzt_vergebene_nummer(int jahr) const
{
    CFWDataBase* db = gib_fw_datenbank();
    // Without a connection the result is an empty number, the same type of answer as a found one,
    // so the caller gets no separate error sign.
    return db && db->ist_verbunden() ? db->gib_zuletzt_vergebene_stoerungsnummer(jahr) : CQString();
}

CQString CNeueFWStoerung::gib_naechste_nummer(unsigned int jahr, const CQString& zuletzt) const
{
    return CFWStoerung::gib_naechste_stoerungsnummer(jahr, zuletzt);
}

CQString CNeueFWStoerung::gib_netzbetreiber() const { return CQString(gib_gewaehlte_evunr()); }

CQString CNeueFWStoerung::gib_netznummer() const { return CQString(gib_gewaehlte_netznr()); }

// The year is stored as entry year even when schluessel is null; only the key fields depend on the
// pointer. The fault number is read straight from the input field, so the dialog must still exist
// when this is called.
void CNeueFWStoerung::results(CFWSchluessel* schluessel, CQString& astoerungsnr)
{
    const unsigned int jahr = static_cast<unsigned int>(gib_jahr());
    setze_fw_erfassungsjahr(&jahr);
    if (schluessel) {
        schluessel->setze_jahr(jahr);
        schluessel->setze_evunr(gib_netzbetreiber());
        schluessel->setze_netz_nr(gib_netznummer());
    }
    astoerungsnr = fstoerungsnr->gib_text();
}

bool CNeueFWStoerung::ist_verbunden() const { return pruefe_fw_verbindung(true); }

bool CNeueFWStoerung::darf_im_jahr_anlegen(int jahr) const
{
    // One writable network is enough, and the search stops there. A year without loaded networks
    // gives false.
    for (CFWNetz* netz : CFWNetze::gib_netze_nach_schluessel(static_cast<unsigned int>(jahr)))
        if (netz && netz->darf_stoerungen_schreiben()) return true;
    return false;
}

bool CNeueFWStoerung::ist_nummer_geladen_frei(const CQString& nummer, unsigned int jahr) const
{
    return CFWStoerung::ist_stoerungsnummer_frei(nummer, jahr, nullptr);
}

bool CNeueFWStoerung::ist_nummer_in_datenbank(int jahr, const CQString& nummer, bool* fehler) const
{
    CFWDataBase* db = gib_fw_datenbank();
    // A missing database counts as "number taken", the cautious answer, since uniqueness cannot be
    // confirmed then. In that case fehler is not written, so the caller must have initialised it.
    return !db || db->istStoerungVorhanden(jahr, nummer, fehler);
}

void CNeueFWStoerung::baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const CQString& nummer,
                                    const QString& bearbeiter)
{
    const unsigned int ujahr = static_cast<unsigned int>(jahr);
    // The key takes operator, network number and year in this order, whereas finde_netz() below
    // wants the year first.
    auto* stoerung = new CFWStoerung(CFWSchluessel(CQString(evunr), CQString(netznr), ujahr));
    // When no loaded network matches, the fault is still built and its network is known only
    // through the key.
    if (CFWNetz* netz = CFWNetze::finde_netz(ujahr, CQString(evunr), CQString(netznr))) stoerung->setze_netz(netz);
    stoerung->setze_nummer(nummer);
    stoerung->setze_jahr(jahr);
    stoerung->setze_ersteller(CQString(bearbeiter));
    stoerung->setze_aktuellanwender(CQString(bearbeiter));
    // One time value serves both fields, so creation and last change of a new fault are exactly
    // equal.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    stoerung->setze_erstelldatum(jetzt);
    stoerung->setze_aktuelldatum(jetzt);
    // Set last, once the fault is complete; from here gib_stoerung() hands it out in new mode.
    fstoerung = stoerung;
}
