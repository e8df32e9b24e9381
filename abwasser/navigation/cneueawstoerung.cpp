/*
 * Supplies the sewage side of the dialog that creates a fault or copies one. The network lists
 * provide the years, operators and networks to choose from, and the settings remember the last
 * choice. baue_stoerung puts a new record into fneu, which gib_stoerung then hands over; in copy
 * mode gib_stoerung returns the source fault instead. Whether a number is free is asked separately
 * of the fault class and of the database.
 */
#include "abwasser/navigation/cneueawstoerung.h"

#include "abwasser/caweinstellungen.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "abwasser/navigation/cawdockauswahl.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

namespace {

SSektorNeueStoerungArt gib_art()
{
    SSektorNeueStoerungArt art({"ui_NeueAWStoerung", "Neue Abwasserstörung", "ui_NeueAWStoerung", "ui_NeueAWStoerung"});
    art.masse = SSektorNeueStoerungArt::schlicht;
    // Buttons and lists work even without any loaded network: OK then
    // refuses by the rights or the operator message.
    art.verbinden_ohne_jahre = true;
    art.ok_ein_mit_netzen = false;
    art.trenner = QString();
    return art;
}

}  // namespace

CNeueAWStoerung::CNeueAWStoerung(QWidget* eltern) : CSektorNeueStoerung(eltern, gib_art()) { richte_ein(); }

CNeueAWStoerung::~CNeueAWStoerung() = default;

void CNeueAWStoerung::initialisiere_neue_stoerung() { beginne_neuanlage(); }

void CNeueAWStoerung::initialisiere_stoerungskopie(CAWStoerung* quelle)
{
    // Source and mode are set before the null test, so a null source still switches to copy mode,
    // only without a preselection.
    fquelle = quelle;
    fmodus = kopie;
    if (!quelle) return;
    // Stays empty when the source has no network. Otherwise it searches for the number plus a
    // blank, so "12 " matches "12 Nord" but not "123 Nord". The search text is captured by value
    // because the function is used outside the block that builds it.
    std::function<bool(const QString&)> passt;
    if (CAWNetz* netz = quelle->gib_netz()) {
        const QString muster = netz->gib_schluessel().gib_netz_nr() + QLatin1Char(' ');
        passt = [muster](const QString& text) { return text.contains(muster, Qt::CaseSensitive); };
    }
    waehle_wie_quelle(quelle->gib_schluessel().gib_evunr(), passt);
}

std::set<int> CNeueAWStoerung::gib_jahre() const
{
    std::set<int> jahre;
    for (unsigned int jahr : CAWNetze::gib_jahre()) jahre.insert(static_cast<int>(jahr));
    return jahre;
}

unsigned int CNeueAWStoerung::gib_erfassungsjahr() const { return gib_aw_erfassungsjahr(); }

void CNeueAWStoerung::setze_erfassungsjahr(unsigned int jahr) { setze_aw_erfassungsjahr(jahr); }

std::map<QString, QString> CNeueAWStoerung::gib_betreiber_des_jahres(unsigned int jahr) const
{
    std::map<QString, QString> betreiber;
    // Keyed by operator number, so an operator with several networks in the year appears once.
    for (CAWNetz* netz : CAWNetze::gib_netze_des_jahres(jahr))
        if (netz) {
            const QString nummer = netz->gib_schluessel().gib_evunr();
            betreiber[nummer] = gib_netzbetreibername(CQString(nummer));
        }
    return betreiber;
}

std::vector<SSektorNetzwahl> CNeueAWStoerung::gib_netze_zur_wahl(unsigned int jahr, const QString& evunr) const
{
    std::vector<SSektorNetzwahl> netze;
    for (CAWNetz* netz : CAWNetze::gib_netze_zu_betreiber(jahr, CQString(evunr)))
        if (netz) {
            // Number, blank, name: the search text for a copied fault relies on this layout.
            const QString text = netz->gib_schluessel().gib_netz_nr() + QLatin1Char(' ') + netz->gib_name();
            netze.push_back({text, text, netz->gib_schluessel().gib_evunr(), netz->gib_schluessel().gib_netz_nr()});
        }
    return netze;
}

QString CNeueAWStoerung::gib_evu_zuletzt() const { return gib_aw_evu_zuletzt_verwendet(); }

QString CNeueAWStoerung::gib_netz_zuletzt() const { return gib_aw_netz_zuletzt_verwendet(); }

void CNeueAWStoerung::merke_zuletzt(const QString& evunr, const QString& netznr)
{
    setze_aw_evu_zuletzt_verwendet(CQString(evunr));
    setze_aw_netz_zuletzt_verwendet(CQString(netznr));
}

void CNeueAWStoerung::fuelle_bearbeiter()
{
    CAWEinstellungen::lade_anwender_combo(true, eAnwender);
    // Leaves the user only the entries of the list to choose from.
    eAnwender->setEditable(false);
    eAnwender->setEnabled(true);
}

void CNeueAWStoerung::bearbeiter_gewaehlt() { CAWEinstellungen::cb_anwender_combo(eAnwender); }

void CNeueAWStoerung::aktualisiere_stoerungsnummer_vorschlag() { aktualisiere_nummernvorschlag(); }

CQString CNeueAWStoerung::gib_zuletzt_vergebene_nummer(int jahr) const
{
    CAWDataBase* db = gib_aw_datenbank();
    // Without a connected database the result is an empty number, not an error.
    return db && db->ist_verbunden() ? db->gib_zuletzt_vergebene_stoerungsnummer(jahr) : CQString();
}

CQString CNeueAWStoerung::gib_naechste_nummer(unsigned int jahr, const CQString& zuletzt) const
{
    return CAWStoerung::naechste_stoerungsnummer(jahr, zuletzt);
}

QString CNeueAWStoerung::gib_evunummer() const { return gib_gewaehlte_evunr(); }

QString CNeueAWStoerung::gib_netznummer() const { return gib_gewaehlte_netznr(); }

// For a new fault the ownership passes to the caller, and a second call gives null until another
// record is built. The source of a copy is returned without any transfer.
CAWStoerung* CNeueAWStoerung::gib_stoerung() { return fmodus == neu ? fneu.release() : fquelle; }

// Does more than fill the key: it also stores the chosen year as the entry year in the settings.
// The fault number is not part of the key and is returned as the text of its input field.
QString CNeueAWStoerung::gib_schluessel(CAWSchluessel& schluessel)
{
    const int jahr = gib_jahr();
    schluessel.setze_jahr(static_cast<unsigned int>(jahr));
    setze_aw_erfassungsjahr(static_cast<unsigned int>(jahr));
    schluessel.setze_evunr(CQString(gib_evunummer()));
    schluessel.setze_netz_nr(CQString(gib_netznummer()));
    return fstoerungsnr->gib_text();
}

bool CNeueAWStoerung::ist_verbunden() const { return ist_aw_datenbank_verbunden(true); }

bool CNeueAWStoerung::darf_im_jahr_anlegen(int jahr) const
{
    // One network of the year with write permission is enough; a year without networks gives
    // false.
    for (CAWNetz* netz : CAWNetze::gib_netze_im_index(static_cast<unsigned int>(jahr)))
        if (netz && netz->darf_stoerungen_schreiben()) return true;
    return false;
}

bool CNeueAWStoerung::ist_nummer_geladen_frei(const CQString& nummer, unsigned int jahr) const
{
    return CAWStoerung::ist_stoerungsnummer_frei(nummer, jahr, nullptr);
}

bool CNeueAWStoerung::ist_nummer_in_datenbank(int jahr, const CQString& nummer, bool* fehler) const
{
    CAWDataBase* db = gib_aw_datenbank();
    // Without a database object the number counts as already present, so it is not taken for free
    // when nothing could be checked; fehler is left untouched in that case.
    return !db || db->istStoerungVorhanden(jahr, nummer, fehler);
}

void CNeueAWStoerung::baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const CQString& nummer,
                                    const QString& bearbeiter)
{
    const unsigned int ujahr = static_cast<unsigned int>(jahr);
    // Assigning here destroys a record that was built earlier and not handed over.
    fneu = std::make_unique<CAWStoerung>(CAWSchluessel(CQString(evunr), CQString(netznr), ujahr));
    // If no network matches the key, the fault keeps its operator and network number but has no
    // network set.
    if (CAWNetz* netz = CAWNetze::gib_netz_zu_schluessel(ujahr, CQString(evunr), CQString(netznr)))
        fneu->setze_netz(netz);
    fneu->setze_jahr(jahr);
    fneu->setze_nummer(nummer);
    fneu->setze_ersteller(CQString(bearbeiter));
    fneu->setze_aktuellanwender(CQString(bearbeiter));
    // One time value serves both fields, so the creation and the last change of a new fault are
    // identical.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    fneu->setze_erstelldatum(jetzt);
    fneu->setze_aktuelldatum(jetzt);
}
