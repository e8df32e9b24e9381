/*
 * Plays two roles: the dispatcher, which owns the method objects and switches between them in
 * auswertung_slot, and the base from which a method takes its keys, result maps and row reading. A
 * run enters through berechne_lokal, which calls the virtual auswerten. gib_zeilenschluessel
 * decides from year, operator selection and schluesselvorlage whether a record counts and which
 * row it falls into, so these three must be set before the run. Afterwards the first/next calls
 * move an iterator over wertezeilen or ergebnisse and have gib_zeile refill value_vector.
 */
#include "fernwaerme/evaluations/cfwauswertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenaufbau.h"
#include "evaluations/spaltenbeschreibung.h"
#include "fernwaerme/evaluations/cfwauswertnetz.h"
#include "fernwaerme/evaluations/cfwauswertstoeliste.h"
#include "fernwaerme/evaluations/cfwauswertungcontrol.h"
#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "sektor/sektor_auswertungshilfen.h"

#include <tuple>

ORV_KLASSE_DEF(CFWAuswertungen, CSektorAuswertungen)

namespace {

constexpr int32_t kOffen = Zeilenschluessel::kOffen;
// The tables of the district-heating description.
constexpr unsigned int kTabelleNetze = 0;
constexpr unsigned int kTabelleStoerungen = 1;

// An unset value on either side matches, so these comparisons are not transitive: "A" matches ""
// and "" matches "B", yet "A" does not match "B". They cannot serve as a map order.
bool text_gleich(const CQString& a, const CQString& b) { return a == b || a.isEmpty() || b.isEmpty(); }
bool null_gleich(int32_t a, int32_t b) { return a == b || a == 0 || b == 0; }
// Here 0 is a value like others; only kOffen stands for unset.
bool offen_gleich(int32_t a, int32_t b) { return a == b || a == kOffen || b == kOffen; }

// Called while the base is being initialised, before any member of CFWAuswertungen exists, so it
// is a free function that uses constants and functions alone.
SSektorAuswertungsart fernwaerme_art()
{
    SSektorAuswertungsart art;
    art.sparte = 3;
    art.methodenname = gib_fw_auswertungsname;
    art.methodentyp = gib_fw_auswertungstyp;
    art.struktur = gib_fw_auswertungsstruktur;
    art.tabelle_netze = kTabelleNetze;
    art.tabelle_stoerungen = kTabelleStoerungen;
    art.netzbetreibername = fw_netzbetreibername;
    return art;
}

}  // namespace

// ---- row key

Zeilenschluessel::Zeilenschluessel(const CFWSchluessel& schluessel)
    : netzbetreiber(fw_evu(schluessel)), netz_nummer(fw_netznummer(schluessel)), jahr(fw_jahr(schluessel))
{
}

// Strict order for the maps: unset fields compare as plain values, so year 0 and year 2020 are
// different keys here although passt_zu matches them. Keys that differ only in seq are one map
// key, and a second emplace keeps the first row.
bool Zeilenschluessel::operator<(const Zeilenschluessel& b) const
{
    const QString& e1 = netzbetreiber;
    const QString& e2 = b.netzbetreiber;
    const QString& n1 = netz_nummer;
    const QString& n2 = b.netz_nummer;
    const QString& s1 = stoerungs_nummer;
    const QString& s2 = b.stoerungs_nummer;
    // The tuples hold references and live only for this expression. Network numbers compare as
    // text: "9" is greater than "10", so the descending maps list "9" first.
    return std::forward_as_tuple(e1, n1, jahr, modus, s1, zusatz1, zusatz2, zusatz3, zusatz4) <
           std::forward_as_tuple(e2, n2, b.jahr, b.modus, s2, b.zusatz1, b.zusatz2, b.zusatz3, b.zusatz4);
}

// Derived from the order, so equality agrees with what the maps treat as the same key.
bool Zeilenschluessel::operator==(const Zeilenschluessel& b) const { return !(*this < b) && !(b < *this); }

// Wildcard match in both directions: operator "A" with empty network and year 0 fits operator "A",
// network "12", year 2020, provided the remaining fields agree or are unset.
bool Zeilenschluessel::passt_zu(const Zeilenschluessel& b) const
{
    return text_gleich(netzbetreiber, b.netzbetreiber) && text_gleich(netz_nummer, b.netz_nummer) &&
           null_gleich(jahr, b.jahr) && null_gleich(modus, b.modus) && offen_gleich(zusatz1, b.zusatz1) &&
           offen_gleich(zusatz2, b.zusatz2) && offen_gleich(zusatz3, b.zusatz3) && offen_gleich(zusatz4, b.zusatz4) &&
           text_gleich(stoerungs_nummer, b.stoerungs_nummer);
}

// ---- evaluation object

CFWAuswertungen::CFWAuswertungen(QObject* parent, const CQString& name)
    : CSektorAuswertungen(parent, name, fernwaerme_art())
{
    if (!name.isEmpty()) setObjectName(name);
    aktuelle_auswertung = NICHT_GESETZT;
    fawmode = 0;
    b_filter = false;
    // The window's method choice.
    gib_angebotene_auswertungen() = {0, 1};
    // Inside the constructor this virtual call reaches the version of this class, not an override
    // in a derived method.
    const std::set<int> jahre = gib_jahre();
    if (jahre.empty()) {
        // Only the dispatcher warns: the methods it makes have no name.
        if (!name.isEmpty())
            zeige_auswertungswarnung(tr("Auswertung"),
                                     tr("Abbruch") + QStringLiteral("\n") + tr("Es sind keine Eventdaten vorhanden"));
    } else {
        // The set is ascending, so its last element is the latest year with data.
        auswertejahr = *jahre.rbegin();
    }
    auswahljahr = auswertejahr;
    auswahlschluessel.netzbetreiber = auswerteevu;
    // The window spans the whole report year, from 1 January 00:00:00 to 31 December 23:59:59. It
    // takes effect only when bereite_filter_vor sets von_aktiv or bis_aktiv.
    von.setze_werte(1, 1, auswertejahr, 0, 0, 0, 0);
    bis.setze_werte(31, 12, auswertejahr, 23, 59, 59, 0);
}

CFWAuswertungen::~CFWAuswertungen()
{
    // The control may still compute one of the methods: it goes (and waits
    // for the run) before the methods do.
    if ((netz_auswertung || stoeliste_auswertung) && ist_registriert()) {
        QObject* steuerung = fsteuerung;
        // Cleared before the delete, so that gib_steuerung cannot hand out the control while it is
        // being destroyed.
        fsteuerung = nullptr;
        delete steuerung;
    }
}

bool CFWAuswertungen::starte_steuerung()
{
    return starte_sektorsteuerung(new CFWAuswertungControl(this, CQString("CFWAuswertungControl"), false), QStringLiteral("CFWAuswertungControl"));
}

void CFWAuswertungen::auswertung_beendet() {}

std::set<CQString> CFWAuswertungen::gib_evu_menge()
{
    std::set<CQString> menge;
    for (CFWNetz* netz : fw_netze_des_jahres(auswertejahr))
        if (netz) menge.insert(fw_evu(fw_schluessel(*netz)));
    return menge;
}

bool CFWAuswertungen::erste_zeile()
{
    if (!gehe_zur_ersten_zeile(*this, wertezeilen, aktuelle_wertezeile, 0)) return false;
    // Virtual, so a derived method fills value_vector in its own way here.
    gib_zeile();
    return true;
}

bool CFWAuswertungen::naechste_zeile()
{
    if (!gehe_zur_naechsten_zeile(*this, wertezeilen, aktuelle_wertezeile)) return false;
    gib_zeile();
    return true;
}

// At the end position value_vector is left empty and the answer is still true; the end of the rows
// is told by erste_zeile and naechste_zeile, not by this result.
bool CFWAuswertungen::gib_zeile()
{
    value_vector.clear();
    if (aktuelle_wertezeile == wertezeilen.end()) return true;
    const Zeilenschluessel& k = aktuelle_wertezeile->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(k.seq)); break;
        case 1: value_vector.append(QString(k.netzbetreiber)); break;
        case 2: value_vector.append(k.jahr); break;
        case 5: value_vector.append(QString(k.netz_nummer)); break;
        default: break;
        }
    }
    // The values follow the key cells: with key kinds 1, 2 and 5 and two values the row is
    // operator, year, network number, first value, second value.
    for (double wert : aktuelle_wertezeile->second) value_vector.append(wert);
    return true;
}

void CFWAuswertungen::setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                         CQString tooltip)
{
    // The base goes first; the loop below then looks for the setting by its identifier and changes
    // its entries.
    CBasisAuswertungen::setze_auswahl_zwei(name, gewaehlt, kennung, art, label, tooltip);
    if (art != 17 && art != 18) return;
    QStringList liste;
    if (art == 18)
        for (const CQString& inhalt : fw_meldungsinhalte()) liste.append(inhalt);
    for (int i = 0; i < num_of_settings; ++i) {
        if (gib_filterkennung(i) != static_cast<unsigned int>(kennung)) continue;
        if (i < combo_settings_vector.size()) combo_settings_vector[i] = liste;
        // Kind 17 only has its choice list emptied; name, label and type stay as the base left
        // them.
        if (art == 17) continue;
        if (!liste.isEmpty()) {
            // The first message content becomes the preset choice; with no contents the base's
            // texts remain.
            if (i < name_settings_vector.size()) name_settings_vector[i] = CQString(liste.first());
            if (i < buttname_settings_vector.size()) buttname_settings_vector[i] = CQString(liste.first());
        }
        if (i < label_settings_vector.size()) label_settings_vector[i] = label;
        if (i < type_settings_vector.size()) type_settings_vector[i] = 4;
    }
}

std::set<int> CFWAuswertungen::gib_jahre() { return fw_netzjahre(); }

void CFWAuswertungen::setze_jahr(unsigned int jahr)
{
    auswertejahr = static_cast<int>(jahr);
    auswahljahr = static_cast<int>(jahr);
}

bool CFWAuswertungen::berechne_lokal()
{
    // Reset before the run, since an error left from an earlier one would make a good run count as
    // failed.
    b_fehler = false;
    fehlertext = CQString();
    num_of_rows = 0;
    const bool ok = auswerten() && !b_fehler;
    if (!ok) {
        // No partial result stands for a failed run.
        ergebnisse.clear();
        wertezeilen.clear();
        // Clearing the maps invalidates both iterators; at the end position gib_zeile yields an
        // empty row instead of reading a removed one.
        aktuelle_zeile = ergebnisse.end();
        aktuelle_wertezeile = wertezeilen.end();
        num_of_rows = 0;
    }
    return ok;
}

bool CFWAuswertungen::auswerten() { return true; }

bool CFWAuswertungen::setze_methode(int methode)
{
    // Set before the catalogue is loaded, so that the load already finds the new method.
    aktuelle_auswertung = methode;
    return lade_sektorkatalog();
}

void CFWAuswertungen::setze_schluesselvorlage(const Zeilenschluessel& schluessel)
{
    schluesselvorlage = schluessel;
    // An empty operator or year 0 in the template means that rows are split by that field, so its
    // variation is selected. A template with empty operator and year 2020 selects variation 1 and
    // deselects variation 2.
    for (int i = 0; i < num_of_variation; ++i) {
        switch (gib_variationskennung(i)) {
        case 1: setze_variation_gewaehlt(i, schluessel.netzbetreiber.isEmpty()); break;
        case 2: setze_variation_gewaehlt(i, schluessel.jahr == 0); break;
        default: break;
        }
    }
}

void CFWAuswertungen::setze_auswahlschluessel(const Zeilenschluessel& schluessel) { auswahlschluessel = schluessel; }

// Stores the template only; unlike setze_schluesselvorlage it leaves the variations as they are.
void CFWAuswertungen::speichere_schluesselvorlage(const Zeilenschluessel& schluessel)
{
    schluesselvorlage = schluessel;
}

Zeilenschluessel CFWAuswertungen::lies_schluesselvorlage() { return schluesselvorlage; }

void CFWAuswertungen::uebertrage_auswahl(CFWAuswertungen* ziel)
{
    if (!ziel) return;
    ziel->setze_netzbetreiber(auswerteevu);
    ziel->setze_jahr(static_cast<unsigned int>(auswertejahr));
    // Must come after setze_netzbetreiber, which writes the operator into the target's selection
    // key; the other way round the copied key would lose its own operator.
    ziel->setze_auswahlschluessel(auswahlschluessel);
    ziel->speichere_schluesselvorlage(schluesselvorlage);
}

void CFWAuswertungen::setze_netzbetreiber(const CQString& evu)
{
    auswerteevu = evu;
    auswahlschluessel.netzbetreiber = evu;
}

// The returned key counts only when ausgewaehlt is true; the early returns hand back a half-built
// one. Example: with "Alle" selected, a template of empty operator and network "?" puts networks
// "7" and "8" of operator "A" into one row with key "A", empty network and their year. If the
// template operator is "Alle" instead, the row's operator is "Alle" as well.
Zeilenschluessel CFWAuswertungen::gib_zeilenschluessel(const CFWSchluessel& schluessel, bool& ausgewaehlt)
{
    ausgewaehlt = false;
    Zeilenschluessel r(schluessel);
    // Report year 0 lets records of every year through, and each keeps its own year in the key.
    if (auswertejahr != 0 && r.jahr != auswertejahr) return r;
    if (auswerteevu == QLatin1String("Alle"))
        r.netzbetreiber = CQString();
    else if (auswerteevu != r.netzbetreiber)
        return r;
    // A filled template field, such as "?", means no split by network, so the number is dropped
    // and the networks share a row.
    if (!schluesselvorlage.netz_nummer.isEmpty()) r.netz_nummer = CQString();
    if (schluesselvorlage.netzbetreiber.isEmpty()) {
        const CQString evu = fw_evu(schluessel);
        // When rows are split by operator, a record without one has no row to go to and is left
        // out.
        if (evu.isEmpty()) return r;
        r.netzbetreiber = evu;
    } else {
        r.netzbetreiber = auswerteevu;
    }
    ausgewaehlt = true;
    return r;
}

Zeilenschluessel CFWAuswertungen::gib_netz_zeilenschluessel(const CFWNetz& netz, bool& ausgewaehlt)
{
    return gib_zeilenschluessel(fw_schluessel(netz), ausgewaehlt);
}

Zeilenschluessel CFWAuswertungen::gib_netz_zeilenschluessel(const CFWStoerung& stoerung, bool& ausgewaehlt)
{
    return gib_zeilenschluessel(fw_schluessel(stoerung), ausgewaehlt);
}

// Starts with the three fields filled, and each chosen grouping clears its own field, the sign
// gib_zeilenschluessel reads as a split. The result is only returned; schluesselvorlage is not
// changed here.
Zeilenschluessel CFWAuswertungen::gib_schluesselvorlage(bool mit_seq)
{
    Zeilenschluessel t;
    t.netzbetreiber = auswerteevu;
    t.netz_nummer = CQString("?");
    t.jahr = auswertejahr;

    const bool seq = mit_seq || ist_einstellung_gewaehlt(0);

    baue_gruppierungen(seq, gib_fw_variationstext_einzeilig, [&t](int kennung) {
        switch (kennung) {
        case 1: t.netzbetreiber = CQString(); break;
        case 2: t.jahr = 0; break;
        case 5: t.netz_nummer = CQString(); break;
        default: break;
        }
    });
    return t;
}

QObject* CFWAuswertungen::gib_steuerung() { return fsteuerung; }

void CFWAuswertungen::fuehre_aktion_aus(int) {}

bool CFWAuswertungen::ist_erlaubt(int) { return true; }

int64_t CFWAuswertungen::gib_seq_basis(const Zeilenschluessel& schluessel)
{
    if (schluessel.jahr == 0) return 0;
    // Needs 64 bits: 2024 gives 34 * 100000000 = 3400000000, beyond the 32-bit range.
    return (static_cast<int64_t>(schluessel.jahr) - 1990) * 100000000LL;
}

void CFWAuswertungen::ergaenze_zeilen(bool varianten)
{
    // A negative column count would turn into a huge size_t and make the row vectors fail to
    // allocate.
    const size_t anzahl = static_cast<size_t>(erg_col < 0 ? 0 : erg_col);
    std::vector<Zeilenschluessel> schluessel;
    if (varianten) {
        for (const auto& eintrag : ergebnisse) schluessel.push_back(eintrag.first);
    } else {
        for (const auto& eintrag : wertezeilen) schluessel.push_back(eintrag.first);
    }
    // Without any row the template supplies one key, so that method 0 still shows a line.
    if (schluessel.empty()) {
        Zeilenschluessel k;
        k.netzbetreiber = schluesselvorlage.netzbetreiber;
        k.netz_nummer = schluesselvorlage.netz_nummer;
        k.jahr = schluesselvorlage.jahr;
        schluessel.push_back(k);
    }
    if (aktuelle_auswertung != 0) return;
    // Works on copied keys, as the loop may insert into the map they came from. A key taken from
    // the map matches itself, so a filled map stays unchanged and only the template key leads to a
    // new row.
    for (Zeilenschluessel k : schluessel) {
        k.seq = gib_seq_basis(k);
        bool vorhanden = false;
        if (varianten) {
            for (const auto& eintrag : ergebnisse)
                if (eintrag.first.passt_zu(k)) vorhanden = true;
            if (!vorhanden) ergebnisse.emplace(k, std::vector<QVariant>(anzahl));
        } else {
            for (const auto& eintrag : wertezeilen)
                if (eintrag.first.passt_zu(k)) vorhanden = true;
            if (!vorhanden) wertezeilen.emplace(k, std::vector<double>(anzahl, 99999999.0));
        }
    }
}

// Walks ergebnisse, whereas the gib_zeile of this class reads wertezeilen; a method that uses
// these two calls needs its own gib_zeile on aktuelle_zeile.
bool CFWAuswertungen::erste_zellenzeile()
{
    if (!gehe_zur_ersten_zeile(*this, ergebnisse, aktuelle_zeile, 0)) return false;
    gib_zeile();
    return true;
}

bool CFWAuswertungen::naechste_zellenzeile()
{
    if (!gehe_zur_naechsten_zeile(*this, ergebnisse, aktuelle_zeile)) return false;
    gib_zeile();
    return true;
}

void CFWAuswertungen::fuege_schluesselzellen_an(const Zeilenschluessel& k, bool mit_seq)
{
    fuege_kennungszellen_an(k.seq, k.netzbetreiber, k.jahr, k.netz_nummer, k.stoerungs_nummer, mit_seq, [](int) {});
}

void CFWAuswertungen::auswertung_slot(int methode)
{
    const auto gib_methode = [this](int m) -> CBasisAuswertungen* {
        if (m == 0) {
            // Made on first use and then kept. It gets no QObject parent because the unique_ptr is
            // its owner; a parent would delete it a second time.
            if (!netz_auswertung) netz_auswertung = std::make_unique<CFWAuswertNetz>(nullptr, CQString());
            return netz_auswertung.get();
        }
        if (m == 1) {
            if (!stoeliste_auswertung)
                stoeliste_auswertung = std::make_unique<CFWAuswertStoeliste>(nullptr, CQString());
            return stoeliste_auswertung.get();
        }
        return nullptr;
    };
    // Year, operator selection and key template go with the user.
    const auto uebertrage = [](CBasisAuswertungen& von, CBasisAuswertungen& nach) {
        auto* vorher = dynamic_cast<CFWAuswertungen*>(&von);
        auto* neu = dynamic_cast<CFWAuswertungen*>(&nach);
        if (!vorher || !neu) return;
        neu->setze_jahr(static_cast<unsigned int>(vorher->gib_jahr()));
        neu->setze_netzbetreiber(vorher->auswerteevu);
        // Takes the setter that also adjusts the variations, so the new method's grouping choice
        // agrees with the template it receives.
        neu->setze_schluesselvorlage(vorher->lies_schluesselvorlage());
    };
    wechsle_sektor_auswertung(*this, methode, gib_methode, uebertrage, gib_fw_auswertungsname(methode));
}
