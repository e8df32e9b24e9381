/*
 * Holds what the sewage evaluations share: the row key, the selection by year and operator, and
 * the stepping through result rows. The settings become fauswahl, in which an empty text or year 0
 * marks a field the rows are split by; bilde_netzauswahl then turns each network key into a row
 * key or refuses it. Results lie either in fergebnisse_basis as numbers or in fergebnisse as
 * QVariant cells, each with its own pair of step methods. auswertung_slot changes between the
 * methods and carries the user's selection along.
 */
#include "abwasser/evaluations/cawauswertungen.h"

#include "abwasser/db/cawdatabase.h"
#include "abwasser/evaluations/aw_auswertungsdaten.h"
#include "abwasser/evaluations/aw_vokabular.h"
#include "abwasser/evaluations/cawauswertnetz.h"
#include "abwasser/evaluations/cawauswertstoeliste.h"
#include "abwasser/evaluations/cawauswertungcontrol.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenaufbau.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "sektor/sektor_auswertungshilfen.h"

#include <tuple>

ORV_KLASSE_DEF(CAWAuswertungen, CSektorAuswertungen)

namespace {

constexpr int kSparteAbwasser = 4;
constexpr int32_t kOffen = AWAuswahlsatz::kOffen;

// In these three comparisons an empty text, 0 or kOffen on either side matches anything. That is
// not transitive: "A" matches "" and "" matches "B", yet "A" does not match "B". They must not be
// used to order or identify keys.
bool text_gleich(const CQString& a, const CQString& b) { return a == b || a.isEmpty() || b.isEmpty(); }
bool null_gleich(int32_t a, int32_t b) { return a == b || a == 0 || b == 0; }
bool offen_gleich(int32_t a, int32_t b) { return a == b || a == kOffen || b == kOffen; }

// Evaluated as an argument for the base constructor, when no member of CAWAuswertungen exists yet,
// so it may only use constants and free functions.
SSektorAuswertungsart abwasser_art()
{
    SSektorAuswertungsart art;
    art.sparte = kSparteAbwasser;
    art.methodenname = aw_methodenname;
    art.methodentyp = aw_methodentyp;
    art.struktur = gib_aw_auswertungsstruktur;
    art.tabelle_netze = e_t_AWnetze;
    art.tabelle_stoerungen = e_t_AWstoerungen;
    art.netzbetreibername = aw_netzbetreibername;
    return art;
}

}  // namespace

// ---- row key

bool AWAuswahlsatz::operator<(const AWAuswahlsatz& b) const
{
    // The texts are compared as QString. The order is operator, network number, year, kind, fault
    // number, then the four extras. seq is left out, so two keys that differ only in seq count as
    // the same row.
    const QString& e1 = evu;
    const QString& e2 = b.evu;
    const QString& n1 = netznummer;
    const QString& n2 = b.netznummer;
    const QString& s1 = stoerungsnummer;
    const QString& s2 = b.stoerungsnummer;
    return std::forward_as_tuple(e1, n1, jahr, art, s1, zusatz1, zusatz2, zusatz3, zusatz4) <
           std::forward_as_tuple(e2, n2, b.jahr, b.art, s2, b.zusatz1, b.zusatz2, b.zusatz3, b.zusatz4);
}

// Derived from the order, so equality and the result containers agree on which fields matter.
bool AWAuswahlsatz::operator==(const AWAuswahlsatz& b) const { return !(*this < b) && !(b < *this); }

bool AWAuswahlsatz::passt_zu(const AWAuswahlsatz& b) const
{
    // A loose match with open fields, unlike operator==. seq plays no part here either.
    return text_gleich(evu, b.evu) && text_gleich(netznummer, b.netznummer) && null_gleich(jahr, b.jahr) &&
           null_gleich(art, b.art) && offen_gleich(zusatz1, b.zusatz1) && offen_gleich(zusatz2, b.zusatz2) &&
           offen_gleich(zusatz3, b.zusatz3) && offen_gleich(zusatz4, b.zusatz4) &&
           text_gleich(stoerungsnummer, b.stoerungsnummer);
}

AWAuswahlsatz bilde_satz_aus_schluessel(const CAWSchluessel& schluessel)
{
    AWAuswahlsatz satz;
    satz.evu = aw_evu(schluessel);
    satz.netznummer = aw_netznummer(schluessel);
    satz.jahr = aw_jahr(schluessel);
    return satz;
}

// ---- evaluation object

CAWAuswertungen::CAWAuswertungen(QObject* parent, const CQString& name)
    : CSektorAuswertungen(parent, name, abwasser_art())
{
    if (!name.isEmpty()) setObjectName(name);
    aktuelle_auswertung = NICHT_GESETZT;
    fawmode = 0;
    b_filter = false;
    // The window's method choice.
    gib_angebotene_auswertungen() = {0, 1};
    const std::set<int> jahre = gib_jahre();
    if (jahre.empty()) {
        // The methods are made without a name and do not warn again.
        if (!name.isEmpty())
            zeige_auswertungswarnung(tr("Auswertung"),
                                     tr("Abbruch") + QStringLiteral("\n") + tr("Es sind keine Eventdaten vorhanden"));
    } else {
        // The set is sorted, so its last element is the latest year: from 2019 and 2021 it takes
        // 2021. With no years, auswertejahr keeps the value it had.
        auswertejahr = *jahre.rbegin();
    }
    // fauswahl_zwei repeats year and operator; setze_jahr and setze_netzfilter write both places
    // to keep them in step.
    fauswahl_zwei.jahr = auswertejahr;
    fauswahl_zwei.evu = auswerteevu;
    // The period covers the whole evaluation year, from 1 January 00:00:00 to 31 December
    // 23:59:59.
    fzeit_von.setze_werte(1, 1, auswertejahr, 0, 0, 0, 0);
    fzeit_bis.setze_werte(31, 12, auswertejahr, 23, 59, 59, 0);
}

CAWAuswertungen::~CAWAuswertungen() = default;

bool CAWAuswertungen::starte_steuerung()
{
    return starte_sektorsteuerung(new CAWAuswertungControl(this, CQString("CAWAuswertungControl"), false), QStringLiteral("CAWAuswertungControl"));
}

void CAWAuswertungen::auswertung_beendet() {}

std::set<CQString> CAWAuswertungen::gib_evu_menge()
{
    std::set<CQString> menge;
    // Only networks of the evaluation year count, so the operators offered change with setze_jahr.
    for (CAWNetz* netz : aw_netze_des_jahres(auswertejahr))
        if (netz) menge.insert(aw_evu(aw_schluessel(*netz)));
    return menge;
}

bool CAWAuswertungen::zeige_einstellungen() { return true; }

bool CAWAuswertungen::erste_zeile()
{
    if (num_of_rows < 0) return false;
    // Rows are counted from 1. act_row is already set when an empty result makes the method return
    // false.
    act_row = 1;
    fzeile_basis = fergebnisse_basis.begin();
    if (fzeile_basis == fergebnisse_basis.end()) return false;
    fuelle_zeile();
    return true;
}

bool CAWAuswertungen::naechste_zeile()
{
    if (!gehe_zur_naechsten_zeile(*this, fergebnisse_basis, fzeile_basis)) return false;
    fuelle_zeile();
    return true;
}

bool CAWAuswertungen::fuelle_zeile()
{
    value_vector.clear();
    if (fzeile_basis == fergebnisse_basis.end()) return true;
    const AWAuswahlsatz& k = fzeile_basis->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(k.seq)); break;
        case 1: value_vector.append(QString(k.evu)); break;
        case 2: value_vector.append(k.jahr); break;
        case 5: value_vector.append(QString(k.netznummer)); break;
        // A variable without a value here still gets an empty cell, otherwise the numbers behind
        // it would slide under the wrong heading.
        default: value_vector.append(QVariant()); break;
        }
    }
    for (double wert : fzeile_basis->second) value_vector.append(wert);
    return true;
}

void CAWAuswertungen::setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                         CQString tooltip)
{
    // The base has to register the setting first; the loop below then finds it by its id and
    // rewrites its entries.
    CBasisAuswertungen::setze_auswahl_zwei(name, gewaehlt, kennung, art, label, tooltip);
    // Other kinds stay as the framework registered them (a month row, say).
    const bool mit_liste = art == 17 || art == 18;
    if (!mit_liste) return;
    QStringList liste;
    // Kind 18 becomes kind 4 with the message contents as its list and the first of them as the
    // name. With contents A and B the setting shows A and offers both. Kind 17 keeps its kind and
    // gets an empty list.
    if (art == 18) {
        for (const QString& inhalt : aw_meldungsinhalte()) liste.append(inhalt);
        name = liste.isEmpty() ? CQString(tr("! keine Auswahl !")) : CQString(liste.first());
        art = 4;
    }
    // Rewrites each setting with this id. The vectors are tested one by one, as their lengths need
    // not agree.
    for (int i = 0; i < num_of_settings; ++i) {
        if (gib_filterkennung(i) != static_cast<unsigned int>(kennung)) continue;
        if (i < combo_settings_vector.size()) combo_settings_vector[i] = liste;
        if (!name.isEmpty()) {
            if (i < name_settings_vector.size()) name_settings_vector[i] = name;
            if (i < combo_settings_vector.size() && !combo_settings_vector[i].isEmpty() &&
                i < buttname_settings_vector.size())
                buttname_settings_vector[i] = name;
        }
        if (i < label_settings_vector.size()) label_settings_vector[i] = label;
        if (i < type_settings_vector.size()) type_settings_vector[i] = art;
    }
}

std::set<int> CAWAuswertungen::gib_jahre() { return aw_netzjahre(); }

void CAWAuswertungen::setze_jahr(unsigned int jahr)
{
    auswertejahr = static_cast<int>(jahr);
    fauswahl_zwei.jahr = static_cast<int32_t>(jahr);
}

bool CAWAuswertungen::berechne_lokal()
{
    // The error state of the last run is cleared first. A run counts as good only if berechne
    // returns true and b_fehler was not set on the way.
    b_fehler = false;
    fehlertext = CQString();
    num_of_rows = 0;
    const bool ok = berechne();
    return ok && !b_fehler;
}

bool CAWAuswertungen::berechne() { return true; }

bool CAWAuswertungen::setze_methode(int methode)
{
    // Set before the catalogue is loaded, which gets no method as an argument.
    aktuelle_auswertung = methode;
    return lade_sektorkatalog();
}

// Takes over a selection and ticks the matching grouping variables: an empty operator or year 0
// means the rows are split by that field, the same convention bilde_auswahl_aus_einstellungen
// uses.
void CAWAuswertungen::setze_netzauswahl(const AWAuswahlsatz& satz)
{
    fauswahl = satz;
    for (int i = 0; i < num_of_variation; ++i) {
        switch (gib_variationskennung(i)) {
        case 1: setze_variation_gewaehlt(i, satz.evu.isEmpty()); break;
        case 2: setze_variation_gewaehlt(i, satz.jahr == 0); break;
        default: break;
        }
    }
}

void CAWAuswertungen::setze_netzauswahl_zwei(const AWAuswahlsatz& satz) { fauswahl_zwei = satz; }

void CAWAuswertungen::setze_netzauswahl_eins(const AWAuswahlsatz& satz) { fauswahl = satz; }

AWAuswahlsatz CAWAuswertungen::gib_netzauswahl() { return fauswahl; }

void CAWAuswertungen::uebertrage_auswahl(CAWAuswertungen* ziel)
{
    if (!ziel) return;
    // Filter and year also write into the target's fauswahl_zwei, so the two complete selections
    // follow them and have the last word.
    ziel->setze_netzfilter(auswerteevu);
    ziel->setze_jahr(static_cast<unsigned int>(auswertejahr));
    ziel->setze_netzauswahl_zwei(fauswahl_zwei);
    ziel->setze_netzauswahl_eins(fauswahl);
}

void CAWAuswertungen::setze_netzfilter(const CQString& evu)
{
    auswerteevu = evu;
    fauswahl_zwei.evu = evu;
}

void CAWAuswertungen::bilde_netzauswahl(AWAuswahlsatz& satz, const CAWSchluessel& schluessel, bool& passt)
{
    // Each early return leaves passt false. satz may be partly filled by then and is only of use
    // when passt is true.
    passt = false;
    satz = bilde_satz_aus_schluessel(schluessel);
    // Year 0 switches the year test off.
    if (auswertejahr != 0 && satz.jahr != auswertejahr) return;
    if (auswerteevu == QLatin1String("Alle"))
        satz.evu = CQString();
    else if (auswerteevu != satz.evu)
        return;
    // A network number in the selection means no split by network. Networks N1 and N2 of one
    // operator and year then get the same key and end up in one row.
    if (!fauswahl.netznummer.isEmpty()) satz.netznummer = CQString();
    // Split by operator, the key carries the network's own operator, and a network without one is
    // refused. Otherwise it carries the filter text, so under "Alle" the networks of different
    // operators share a key.
    if (fauswahl.evu.isEmpty()) {
        const CQString evu = aw_evu(schluessel);
        if (evu.isEmpty()) return;
        satz.evu = evu;
    } else {
        satz.evu = auswerteevu;
    }
    passt = true;
}

void CAWAuswertungen::bilde_netzauswahl_zu_eintrag(AWAuswahlsatz& satz, CAWItemInterface* eintrag, bool& passt)
{
    passt = false;
    const CAWSchluessel* schluessel = aw_schluessel(eintrag);
    if (!schluessel) return;
    bilde_netzauswahl(satz, *schluessel, passt);
}

AWAuswahlsatz CAWAuswertungen::bilde_auswahl_aus_einstellungen(bool mit_seq)
{
    AWAuswahlsatz r;
    r.evu = auswerteevu;
    // Placeholder for "not split by network"; the callback at the end empties it when variable 5
    // is chosen for grouping.
    r.netznummer = CQString("?");
    r.jahr = auswertejahr;

    bool seq = mit_seq;
    int art = 0;
    for (int i = 0; i < num_of_settings; ++i) {
        if (!ist_filter_gewaehlt(i)) continue;
        const unsigned int kennung = gib_filterkennung(i);
        if (kennung == 0) seq = true;
        if (kennung != 1 && kennung != 41) continue;
        if (gib_filterart(i) == 4) {
            const CQString wert = gib_filterwert(i);
            // The position in this table plus one is the kind: the text of setting 1 gives 1, that
            // of 41 gives 3. A value that matches none leaves art as it was, and with several
            // chosen filters the last match stands.
            const int kennungen[] = {1, 2, 41, 42};
            for (int k = 0; k < 4; ++k) {
                if (wert == aw_einstellungstext(kennungen[k])) {
                    art = k + 1;
                    break;
                }
            }
        } else {
            const bool mit_liste = i < combo_settings_vector.size() && !combo_settings_vector[i].isEmpty();
            art = mit_liste ? 2 : 1;
        }
    }
    r.art = art;

    // For each variable the rows are grouped by, the callback opens the field in the selection.
    // Fields that are not grouped keep the filter values set above.
    baue_gruppierungen(seq, aw_variablenkopf_einzeilig, [&r](int kennung) {
        switch (kennung) {
        case 1: r.evu = CQString(); break;
        case 2: r.jahr = 0; break;
        case 5: r.netznummer = CQString(); break;
        default: break;
        }
    });
    return r;
}

QObject* CAWAuswertungen::gib_control() { return fsteuerung; }

void CAWAuswertungen::auswertungsaktion(CQLogBase*) {}

bool CAWAuswertungen::ist_aktion_erlaubt(int) { return true; }

bool CAWAuswertungen::erste_zellenzeile()
{
    if (!gehe_zur_ersten_zeile(*this, fergebnisse, fzeile, 1)) return false;
    fuelle_zeile();
    return true;
}

bool CAWAuswertungen::naechste_zellenzeile()
{
    ++act_row;
    if (act_row > num_of_rows) return false;
    // The first test keeps the iterator from being moved beyond the end. act_row has already been
    // raised, so after the last row it stands one past num_of_rows.
    if (fzeile == fergebnisse.end() || ++fzeile == fergebnisse.end()) return false;
    fuelle_zeile();
    return true;
}

void CAWAuswertungen::fuege_schluesselzellen_an(const AWAuswahlsatz& k, bool mit_seq)
{
    fuege_kennungszellen_an(k.seq, k.evu, k.jahr, k.netznummer, k.stoerungsnummer, mit_seq, [](int) {});
}

void CAWAuswertungen::auswertung_slot(int methode)
{
    const auto gib_methode = [this](int m) -> CBasisAuswertungen* {
        if (m == 0) {
            // Each method object is made on first use and kept, so a return to it finds the same
            // object. It gets no QObject parent because the unique_ptr owns it; a parent would be
            // a second owner. An unknown method gives null.
            if (!fnetzauswertung) fnetzauswertung = std::make_unique<CAWAuswertNetz>(nullptr, CQString());
            return fnetzauswertung.get();
        }
        if (m == 1) {
            if (!fstoerungsliste) fstoerungsliste = std::make_unique<CAWAuswertStoeliste>(nullptr, CQString());
            return fstoerungsliste.get();
        }
        return nullptr;
    };
    // Year, operator filter and selection go with the user.
    const auto uebertrage = [](CBasisAuswertungen& von, CBasisAuswertungen& nach) {
        auto* vorher = dynamic_cast<CAWAuswertungen*>(&von);
        auto* neu = dynamic_cast<CAWAuswertungen*>(&nach);
        if (!vorher || !neu) return;
        // setze_netzauswahl comes last and also ticks the grouping variables in the new
        // evaluation, so the rows are split as before the change.
        neu->setze_jahr(static_cast<unsigned int>(vorher->gib_jahr()));
        neu->setze_netzfilter(vorher->auswerteevu);
        neu->setze_netzauswahl(vorher->gib_netzauswahl());
    };
    wechsle_sektor_auswertung(*this, methode, gib_methode, uebertrage, aw_methodenname(methode));
}

void lege_startzeile_an(CAWAuswertungen* auswertung, int, bool zellen)
{
    // Only method 0 gets a starting row, and only while the container in question is empty, so
    // existing results are not touched.
    if (!auswertung || auswertung->gib_aktuelle_auswertung() != 0) return;
    // The key takes operator, network number and year straight from the selection, where fields
    // the rows are split by are empty or 0.
    AWAuswahlsatz satz;
    satz.evu = auswertung->fauswahl.evu;
    satz.netznummer = auswertung->fauswahl.netznummer;
    satz.jahr = auswertung->fauswahl.jahr;
    const int anzahl = auswertung->erg_col;
    if (zellen) {
        if (auswertung->fergebnisse.empty())
            auswertung->fergebnisse.emplace(satz, std::vector<QVariant>(static_cast<size_t>(anzahl)));
    } else if (auswertung->fergebnisse_basis.empty()) {
        // The numeric row starts with 99999999 in each of its erg_col cells, while the QVariant
        // row above starts with invalid cells.
        auswertung->fergebnisse_basis.emplace(satz, std::vector<double>(static_cast<size_t>(anzahl), 99999999.0));
    }
}
