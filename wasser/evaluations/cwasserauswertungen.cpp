/*
 * Holds what the water evaluation methods share: selection, row keys, result rows and the switch
 * between methods. berechne_lokal runs a method's auswerten; gib_zeilenschluessel turns a
 * network's key into a row key under the current selection, and addiere_zeile sums values into
 * fzeilen under such keys. erste_zeile and naechste_zeile then walk that map and refill
 * value_vector for the current row. Key parts can be left open, which makes them match anything,
 * so the loose passt_zu and the strict map order must be kept apart. Year, operator and pressure
 * stage are held twice, as settings and in fvorgabe_schluessel, and change through the setters.
 */
#include "wasser/evaluations/cwasserauswertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "sektor/sektor_auswertungshilfen.h"
#include "wasser/evaluations/cwasserauswertungcontrol.h"
#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/wasser_auswertungstabellen.h"

#include <tuple>

ORV_KLASSE_DEF(CWasserAuswertungen, CSektorAuswertungen)

namespace {

// Marks an integer key part as open. Years, modes and sort numbers use 0 for this, texts the empty
// string.
constexpr int32_t kOffen = CWasserAuswertSchluessel::kOffen;
// The setting for all pressure stages together. It is a choice of the user, not an open key part;
// gib_zeilenschluessel translates it to kOffen.
constexpr int kAlleStufen = 99;

// An open value on either side matches. This is not transitive: year 2019 fits 0 and 0 fits 2020,
// yet 2019 does not fit 2020, so these tests cannot serve as a map order.
bool text_passt(const CQString& a, const CQString& b) { return a.isEmpty() || b.isEmpty() || a == b; }
bool null_passt(int64_t a, int64_t b) { return a == 0 || b == 0 || a == b; }
bool offen_passt(int32_t a, int32_t b) { return a == kOffen || b == kOffen || a == b; }

const CDBDatenstruktur* wasser_struktur()
{
    // Null without database access, so callers have to check the result.
    CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff();
    return zugriff ? zugriff->gib_datenstruktur() : nullptr;
}

SSektorAuswertungsart wasser_art()
{
    // Passed to the base constructor, which runs before this class's overrides can be reached;
    // hence plain functions instead of virtual calls.
    SSektorAuswertungsart art;
    art.sparte = 2;
    art.methodenname = [](int m) { return gib_sektor_auswertungsname(m); };
    art.methodentyp = gib_auswertungstyp_kennung;
    art.struktur = wasser_struktur;
    art.tabelle_netze = 0;
    art.tabelle_stoerungen = 1;
    art.netzbetreibername = CWasserNetze::gib_netzbetreibername;
    return art;
}

// These two methods take networks from 2013 on; gib_jahre and gib_zeilenschluessel both apply that
// limit.
bool ist_form_2013(int methode) { return methode == 12 || methode == 13; }

// Whether a loaded network belongs to the sums of a row key.
bool netz_passt(const CWasserNetz& netz, const CWasserAuswertSchluessel& k)
{
    // Each key part narrows the networks only when it is set. Year 0, an empty operator or "Alle",
    // stage 99 or kOffen and an empty network number let every network through.
    const CWasserSchluessel& s = netz.gib_schluessel();
    if (k.fjahr != 0 && static_cast<int>(s.gib_jahr()) != k.fjahr) return false;
    if (!k.fnetzbetreiber.isEmpty() && k.fnetzbetreiber != QLatin1String("Alle") &&
        s.gib_evunr() != k.fnetzbetreiber)
        return false;
    if (k.fdruckstufe != kAlleStufen && k.fdruckstufe != kOffen && s.gib_druckstufe() != k.fdruckstufe)
        return false;
    if (!k.fnetznummer.isEmpty() && s.gib_netz_nr() != k.fnetznummer) return false;
    return true;
}

std::map<int, FWasserAuswertungsMethode>& methoden()
{
    // Created at the first call, so registrations made during static initialisation already find a
    // constructed map.
    static std::map<int, FWasserAuswertungsMethode> tabelle;
    return tabelle;
}

}  // namespace

// ---- the methods' classes

void registriere_wasser_auswertungsmethode(int methode, FWasserAuswertungsMethode fabrik)
{
    // An empty factory removes the method; a second registration of the same number replaces the
    // first.
    if (fabrik)
        methoden()[methode] = std::move(fabrik);
    else
        methoden().erase(methode);
}

CWasserAuswertungen* erzeuge_wasser_auswertung(int methode)
{
    // Null for an unregistered method. gib_auswertung stores the result, and the destructor there
    // deletes it.
    const auto it = methoden().find(methode);
    return it == methoden().end() ? nullptr : it->second();
}

bool ist_wasser_auswertungsmethode_registriert(int methode) { return methoden().count(methode) != 0; }

// ---- row key

CWasserAuswertSchluessel::CWasserAuswertSchluessel(const CWasserSchluessel& schluessel)
    : fdruckstufe(schluessel.gib_druckstufe()),
      fnetzbetreiber(schluessel.gib_evunr()),
      fnetznummer(schluessel.gib_netz_nr()),
      fjahr(static_cast<int32_t>(schluessel.gib_jahr()))
{
}

// Order of the result rows: sort number ascending, then the remaining parts with the larger value
// first. With equal sort numbers, 2020 comes before 2019.
bool CWasserAuswertSchluessel::operator<(const CWasserAuswertSchluessel& b) const
{
    if (fsortierung != b.fsortierung) return fsortierung < b.fsortierung;
    // The rest descending.
    const QString& e1 = fnetzbetreiber;
    const QString& e2 = b.fnetzbetreiber;
    const QString& n1 = fnetznummer;
    const QString& n2 = b.fnetznummer;
    const QString& t1 = ftext;
    const QString& t2 = b.ftext;
    // b stands on the left, which reverses the order. A new key field has to be added on both
    // sides at the same position, otherwise rows differing only in it would fall together in the
    // map.
    return std::forward_as_tuple(b.fjahr, e2, n2, b.fdruckstufe, b.fmodus, t2, b.fposition, b.fspalte, b.fzahl3,
                                 b.fzahl4) <
           std::forward_as_tuple(fjahr, e1, n1, fdruckstufe, fmodus, t1, fposition, fspalte, fzahl3, fzahl4);
}

bool CWasserAuswertSchluessel::operator==(const CWasserAuswertSchluessel& b) const
{
    // Derived from the order, so it agrees with the map's idea of a duplicate. Open parts are
    // ordinary values here, unlike in passt_zu.
    return !(*this < b) && !(b < *this);
}

bool CWasserAuswertSchluessel::passt_zu(const CWasserAuswertSchluessel& b) const
{
    // Loose comparison, used to find a row that a value belongs to: an open part in either key
    // fits, and one contradicting part is enough to fail.
    return null_passt(fsortierung, b.fsortierung) && null_passt(fjahr, b.fjahr) && null_passt(fmodus, b.fmodus) &&
           offen_passt(fdruckstufe, b.fdruckstufe) && offen_passt(fposition, b.fposition) &&
           offen_passt(fspalte, b.fspalte) && offen_passt(fzahl3, b.fzahl3) && offen_passt(fzahl4, b.fzahl4) &&
           text_passt(fnetzbetreiber, b.fnetzbetreiber) && text_passt(fnetznummer, b.fnetznummer) &&
           text_passt(ftext, b.ftext);
}

double CWasserAuswertSchluessel::gib_netzsumme_uint() const
{
    // fspalte names the network value to add up; without one there is nothing to sum.
    if (fspalte == kOffen || fspalte == 0) return 0.0;
    double summe = 0.0;
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
        if (!netz || !netz_passt(*netz, *this)) continue;
        const unsigned int wert = netz->gib_uint(fspalte, true);
        // kOffen marks a missing value and would otherwise enter the sum as a number.
        if (wert == 0 || wert == static_cast<unsigned int>(kOffen)) continue;
        summe += wert;
    }
    return summe;
}

double CWasserAuswertSchluessel::gib_netzsumme_double() const
{
    if (fspalte == kOffen || fspalte == 0) return 0.0;
    double summe = 0.0;
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
        if (!netz || !netz_passt(*netz, *this)) continue;
        const double wert = netz->gib_double(fspalte, true);
        // 99999999.0 is the empty marker for doubles, as in the result rows, and must stay out of
        // the sum.
        if (wert == 0.0 || wert == 99999999.0) continue;
        summe += wert;
    }
    return summe;
}

SWasserZellenvorgaben SWasserZellenvorgaben::lies()
{
    SWasserZellenvorgaben vorgaben;
    // Read once into the struct, so the cells of a table can share one setting instead of asking
    // for each cell.
    vorgaben.dauer_mit_sekunden = !ist_zeitformat_standard();
    return vorgaben;
}

// ---- evaluation object

CWasserAuswertungen::CWasserAuswertungen(QObject* parent, const CQString& name)
    : CSektorAuswertungen(parent, name, wasser_art())
{
    if (!name.isEmpty()) setObjectName(name);
    // Must be set before gib_jahre is called below, which reads it to decide whether years up to
    // 2012 are dropped.
    aktuelle_auswertung = NICHT_GESETZT;
    fawmode = 0;
    b_filter = false;
    // The window's method choice: the evaluations built of this program.
    QList<int> angeboten;
    // Methods have to be registered before this object is made, or they are missing from the
    // choice.
    for (int m : {0, 1, 2, 3, 12, 13})
        if (ist_wasser_auswertungsmethode_registriert(m)) angeboten.append(m);
    gib_angebotene_auswertungen() = angeboten;
    // The set is sorted, so its last element is the newest year. Without any year, auswertejahr
    // keeps the value it got from the base.
    const std::set<int> jahre = gib_jahre();
    if (jahre.empty())
        zeige_auswertungswarnung(tr("Auswertung"),
                                 tr("Abbruch") + QStringLiteral("\n") + tr("Es sind keine Eventdaten vorhanden"));
    else
        auswertejahr = *jahre.rbegin();
    // The default key starts in step with the settings; setze_jahr, setze_netzbetreiber and
    // setze_druckstufe keep it so.
    fvorgabe_schluessel.fjahr = auswertejahr;
    fvorgabe_schluessel.fnetzbetreiber = auswerteevu;
    fvorgabe_schluessel.fdruckstufe = auswertespg;
    // The period covers the whole year: 2020 gives 1 January 2020 00:00:00 to 31 December 2020
    // 23:59:59.
    fvon.setze_werte(1, 1, auswertejahr, 0, 0, 0, 0);
    fbis.setze_werte(31, 12, auswertejahr, 23, 59, 59, 0);
}

CWasserAuswertungen::~CWasserAuswertungen()
{
    // The control may still compute one of the methods: it goes (and waits
    // for the run) before the methods do.
    bool mit_methoden = false;
    // Objects without methods of their own skip this and leave the control alone.
    for (CWasserAuswertungen* a : fauswertungen) mit_methoden = mit_methoden || a;
    if (mit_methoden && ist_registriert()) {
        QObject* steuerung = fsteuerung;
        // Cleared before the delete, so that code running during it finds no control.
        fsteuerung = nullptr;
        delete steuerung;
    }
    // Taken by reference, so that the null is written back into the slot.
    for (CWasserAuswertungen*& a : fauswertungen) {
        delete a;
        a = nullptr;
    }
}

bool CWasserAuswertungen::starte_steuerung()
{
    return starte_sektorsteuerung(new CWasserAuswertungControl(this, CQString("CWasserAuswertungControl"), false), QStringLiteral("CWasserAuswertungControl"));
}

std::set<CQString> CWasserAuswertungen::gib_evu_menge()
{
    // Year 0 stands for all years. The set drops duplicates, since an operator may have several
    // networks.
    std::set<CQString> menge;
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
        if (!netz) continue;
        const CWasserSchluessel& s = netz->gib_schluessel();
        if (auswertejahr == 0 || static_cast<int>(s.gib_jahr()) == auswertejahr) menge.insert(s.gib_evunr());
    }
    return menge;
}

std::set<int> CWasserAuswertungen::gib_spannungsgruppen()
{
    std::set<int> stufen;
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
        if (!netz) continue;
        const CWasserSchluessel& s = netz->gib_schluessel();
        if (auswertejahr == 0 || static_cast<int>(s.gib_jahr()) == auswertejahr) stufen.insert(s.gib_druckstufe());
    }
    // Added without a network behind it, so the choice of all stages exists even when nothing is
    // loaded.
    stufen.insert(kAlleStufen);
    return stufen;
}

CQString CWasserAuswertungen::gib_gruppierungsueberschrift(int i)
{
    if (i < 0 || i >= gib_anzahl_gruppierungen()) return CQString("???");
    return gib_variation_ueberschrift(gib_gruppierung(i));
}

int CWasserAuswertungen::gib_gruppierungsformat(int i)
{
    if (i < 0 || i >= gib_anzahl_gruppierungen()) return 0;
    // Id 2 is the year, which gets its own format; the other groupings get -1.
    return gib_gruppierung(i) == 2 ? 0 : -1;
}

bool CWasserAuswertungen::erste_zeile()
{
    // Without a row value_vector is left untouched and the walk ends at once.
    if (!gehe_zur_ersten_zeile(*this, fzeilen, fzeile, 1)) return false;
    baue_zeile();
    return true;
}

bool CWasserAuswertungen::naechste_zeile()
{
    if (!gehe_zur_naechsten_zeile(*this, fzeilen, fzeile)) return false;
    baue_zeile();
    return true;
}

bool CWasserAuswertungen::baue_zeile()
{
    // Key cells come first, then the values, so the position of a value depends on how many key
    // cells the groupings produce. At the end of the map the row stays empty.
    value_vector.clear();
    if (fzeile == fzeilen.end()) return true;
    fuege_schluesselzellen_an(fzeile->first, true);
    for (double wert : fzeile->second) value_vector.append(wert);
    return true;
}

void CWasserAuswertungen::fuege_schluesselzellen_an(const CWasserAuswertSchluessel& k, bool mit_seq)
{
    // Also pressure stage (4), value column (9) and cause (10).
    fuege_kennungszellen_an(k.fsortierung, k.fnetzbetreiber, k.fjahr, k.fnetznummer, k.ftext, mit_seq, [&](int art) {
        switch (art) {
        // The temporary key serves only to get the stage's text; its operator, network number and
        // year do not matter.
        case 4: value_vector.append(QString(CWasserSchluessel(k.fdruckstufe, {}, {}, 0).gib_druckstufentext())); break;
        case 9: value_vector.append(QString(gib_wert_text(static_cast<unsigned int>(k.fspalte)))); break;
        case 10: {
            // -1 also means no cause here and is mapped to kOffen before the text is looked up.
            const int32_t code = k.fposition == -1 ? kOffen : k.fposition;
            value_vector.append(QString(gib_ursachen_text(static_cast<unsigned int>(code))));
            break;
        }
        default: break;
        }
    });
}

// A second walk over the rows with mixed cell types. It does not call baue_zeile, so methods using
// fzellenzeilen build their row themselves.
bool CWasserAuswertungen::erste_zellenzeile() { return gehe_zur_ersten_zeile(*this, fzellenzeilen, fzellenzeile, 1); }

bool CWasserAuswertungen::naechste_zellenzeile()
{
    return gehe_zur_naechsten_zeile(*this, fzellenzeilen, fzellenzeile);
}

std::set<int> CWasserAuswertungen::gib_jahre()
{
    std::set<int> jahre;
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
        if (!netz) continue;
        const int jahr = static_cast<int>(netz->gib_schluessel().gib_jahr());
        // Keeps the years on offer in line with what gib_zeilenschluessel accepts for these
        // methods.
        if (ist_form_2013(aktuelle_auswertung) && jahr <= 2012) continue;
        jahre.insert(jahr);
    }
    return jahre;
}

void CWasserAuswertungen::setze_jahr(unsigned int jahr)
{
    // Setting and default key change together; writing auswertejahr alone would leave the key on
    // the old year.
    auswertejahr = static_cast<int>(jahr);
    fvorgabe_schluessel.fjahr = static_cast<int32_t>(jahr);
}

void CWasserAuswertungen::baue_spalten() { CSektorAuswertungen::baue_spalten(); }

bool CWasserAuswertungen::berechne_lokal()
{
    // Cleared first, because a flag left over from an earlier run would make this one fail.
    b_fehler = false;
    fehlertext = CQString();
    num_of_rows = 0;
    // A method can report failure by its return value or by setting b_fehler; either one discards
    // the result.
    const bool ok = auswerten() && !b_fehler;
    if (!ok) {
        // A failed run leaves no partial result.
        fzeilen.clear();
        fzellenzeilen.clear();
        // Clearing the maps invalidates the iterators, so both are set to the end before anyone
        // can walk on.
        fzeile = fzeilen.end();
        fzellenzeile = fzellenzeilen.end();
        num_of_rows = 0;
    }
    return ok;
}

// Default for an object without a method of its own: succeeds and adds no rows.
bool CWasserAuswertungen::auswerten() { return true; }

CQString CWasserAuswertungen::gib_methodenname() { return gib_sektor_auswertungsname(aktuelle_auswertung); }

void CWasserAuswertungen::setze_jahresbindung(bool bindung)
{
    b_vari_jahr = bindung;
    // Without a validator only the flag is kept.
    if (fdatumvalidator) fdatumvalidator->setze_jahrpruefung(bindung, true);
}

CQString CWasserAuswertungen::gib_typkennung(int methode) { return gib_auswertungstyp_kennung(methode); }

const CDBDatenstruktur* CWasserAuswertungen::gib_wasser_struktur() { return wasser_struktur(); }

int CWasserAuswertungen::gib_tabellennummer()
{
    // Methods 3 and 13 share a table. -1 tells the caller that the method has none.
    switch (aktuelle_auswertung) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 4;
    case 3: return 3;
    case 12: return 8;
    case 13: return 3;
    default: return -1;
    }
}

bool CWasserAuswertungen::setze_methode(int methode)
{
    // Set before the catalogue is loaded, since gib_tabellennummer and gib_methodenname answer
    // from it.
    aktuelle_auswertung = methode;
    return lade_sektorkatalog();
}

void CWasserAuswertungen::setze_auswahlschluessel(const CWasserAuswertSchluessel& schluessel)
{
    fauswahl_schluessel = schluessel;
    // The reverse of baue_auswahlschluessel: an open part of the key means that the rows are
    // grouped by it, so that grouping is ticked. The index is a position in the list, the id tells
    // which part it stands for.
    for (int i = 0; i < num_of_variation; ++i) {
        switch (gib_variationskennung(i)) {
        case 1: setze_variation_gewaehlt(i, schluessel.fnetzbetreiber.isEmpty()); break;
        case 2: setze_variation_gewaehlt(i, schluessel.fjahr == 0); break;
        case 4: setze_variation_gewaehlt(i, schluessel.fdruckstufe == kOffen); break;
        default: break;
        }
    }
}

CWasserAuswertSchluessel CWasserAuswertungen::gib_auswahlschluessel() { return fauswahl_schluessel; }

void CWasserAuswertungen::setze_netzbetreiber(const CQString& evu)
{
    auswerteevu = evu;
    fvorgabe_schluessel.fnetzbetreiber = evu;
}

int CWasserAuswertungen::gib_druckstufe() { return auswertespg; }

void CWasserAuswertungen::setze_druckstufe(int druckstufe)
{
    auswertespg = druckstufe;
    fvorgabe_schluessel.fdruckstufe = druckstufe;
}

CWasserAuswertSchluessel CWasserAuswertungen::gib_zeilenschluessel(const CWasserSchluessel& schluessel,
                                                                   bool& ausgewaehlt)
{
    // Stays false until every filter has passed. On an early return the key is only half built,
    // and callers must not use it.
    ausgewaehlt = false;
    CWasserAuswertSchluessel r(schluessel);
    if (auswertejahr != 0 && r.fjahr != auswertejahr) return r;
    // With all years chosen the year test above lets everything through, so the limit of these
    // methods is applied here.
    if (auswertejahr == 0 && ist_form_2013(aktuelle_auswertung) && r.fjahr < 2013) return r;
    if (auswerteevu != QLatin1String("Alle") && r.fnetzbetreiber != auswerteevu) return r;
    if (auswertespg != kAlleStufen && auswertespg != r.fdruckstufe) return r;
    // A set network number, such as the "?" from baue_auswahlschluessel, means no grouping by
    // network: the number is dropped and networks 1 and 2 fall into one row.
    if (!fauswahl_schluessel.fnetznummer.isEmpty()) r.fnetznummer = CQString();
    // An open operator in the selection gives one row per operator, and a network without an
    // operator is left out. Otherwise the setting is used, so "Alle" collects the operators in one
    // row.
    if (fauswahl_schluessel.fnetzbetreiber.isEmpty()) {
        if (schluessel.gib_evunr().isEmpty()) return r;
        r.fnetzbetreiber = schluessel.gib_evunr();
    } else {
        r.fnetzbetreiber = auswerteevu;
    }
    // Open has opposite meanings in the two keys. In the selection it keeps the network's own
    // stage and so splits the rows; in the row key it stands for the sum over the stages.
    // Selection 99 therefore becomes kOffen, while 3 stays 3.
    if (fauswahl_schluessel.fdruckstufe != kOffen)
        r.fdruckstufe = fauswahl_schluessel.fdruckstufe == kAlleStufen ? kOffen : fauswahl_schluessel.fdruckstufe;
    ausgewaehlt = true;
    return r;
}

CWasserAuswertSchluessel CWasserAuswertungen::gib_zeilenschluessel_netz(const CWasserNetz& netz, bool& ausgewaehlt)
{
    return gib_zeilenschluessel(netz.gib_schluessel(), ausgewaehlt);
}

CWasserAuswertSchluessel CWasserAuswertungen::baue_auswahlschluessel(bool mit_seq)
{
    // Starts with each part fixed to the current setting; the groupings then open theirs at the
    // end.
    CWasserAuswertSchluessel t;
    t.fnetzbetreiber = auswerteevu;
    t.fnetznummer = CQString("?");
    t.fjahr = auswertejahr;
    t.fdruckstufe = auswertespg;
    int modus = 0;
    bool seq = mit_seq;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        if (kennung == 0 && ist_filter_gewaehlt(i)) seq = true;
        if ((kennung == 1 || kennung == 41) && ist_filter_gewaehlt(i)) {
            if (gib_filterart(i) == 4) {
                // This kind of filter holds its choice as text, so it is compared with the texts
                // of the four settings. The mode is the position plus one: the text of id 41 gives
                // mode 3. An unknown text leaves the mode unchanged.
                const CQString text = gib_filterwert(i);
                const unsigned int ids[] = {1, 2, 41, 42};
                for (int k = 0; k < 4; ++k) {
                    if (text == gib_einstellung_text(ids[k])) {
                        modus = k + 1;
                        break;
                    }
                }
            } else {
                // The other kinds know two states, giving mode 2 or 1. Mode 0 remains when neither
                // filter is chosen.
                modus = zeigt_filter_wert(i) ? 2 : 1;
            }
        }
    }
    t.fmodus = modus;
    // Opens the key part belonging to a grouping id. The open value depends on the type: empty
    // text, year 0 or kOffen.
    baue_gruppierungen(seq, gib_variation_ueberschrift_einzeilig, [&t](int kennung) {
        switch (kennung) {
        case 1: t.fnetzbetreiber = CQString(); break;
        case 2: t.fjahr = 0; break;
        case 4: t.fdruckstufe = kOffen; break;
        case 5: t.fnetznummer = CQString(); break;
        default: break;
        }
    });
    return t;
}

void CWasserAuswertungen::fuehre_aktion_aus(CQLogBase*) {}

void CWasserAuswertungen::addiere_zeile(const CWasserAuswertSchluessel& schluessel, const std::vector<double>& werte)
{
    // Searched row by row with passt_zu, since a map lookup would miss rows whose keys have open
    // parts or a sort number. The first fitting row in map order takes the values.
    for (auto& [k, zeile] : fzeilen) {
        if (!k.passt_zu(schluessel)) continue;
        if (zeile.size() < werte.size()) zeile.resize(werte.size(), 99999999.0);
        // An empty cell is replaced, not added to: the marker plus 5 gives 5, and a further 3
        // gives 8.
        for (size_t i = 0; i < werte.size(); ++i) zeile[i] = zeile[i] == 99999999.0 ? werte[i] : zeile[i] + werte[i];
        return;
    }
    fzeilen[schluessel] = werte;
}

int64_t CWasserAuswertungen::gib_sortierindex(int auswahl_druckstufe, const CWasserAuswertSchluessel& zeile,
                                              int faktor)
{
    // Year, stage and operator take separate decimal places, so the year sorts first. Year 2020,
    // stage 3 and factor 7 with an open selection give 3000000000 + 4000000 + 70000 = 3004070000,
    // which needs 64 bits. Stages count from one here, so that stage 0 differs from no stage.
    int64_t index = 0;
    if (zeile.fjahr != 0) index += (static_cast<int64_t>(zeile.fjahr) - 1990) * 100000000LL;
    if (auswahl_druckstufe == kOffen && zeile.fdruckstufe != kOffen)
        index += (static_cast<int64_t>(zeile.fdruckstufe) + 1) * 1000000LL;
    if (!zeile.fnetzbetreiber.isEmpty()) index += static_cast<int64_t>(faktor) * 10000LL;
    return index;
}

void CWasserAuswertungen::initialisiere_zeilen(int von, int bis, bool zellen)
{
    // Later lines overrule earlier ones: first the full range 0 to 5, then the caller's bounds,
    // then mode 2 and last a fixed pressure stage. kOffen as a bound keeps the default.
    int unten = 0;
    int oben = 5;
    if (von != kOffen) unten = von;
    if (bis != kOffen) oben = bis;
    if (fauswahl_schluessel.fmodus == 2) unten = 2;
    if (auswertespg != kAlleStufen) unten = oben = auswertespg;

    std::vector<int> stufen;
    if (fauswahl_schluessel.fdruckstufe == kOffen) {
        // The upper bound does not apply to stage 0. Bounds 2 and 4 give the stages 2, 3 and 4.
        for (int s = 0; s <= 5; ++s)
            if (unten <= s && (s < 1 || oben >= s)) stufen.push_back(s);
    } else {
        stufen.push_back(fauswahl_schluessel.fdruckstufe);
    }
    std::vector<int> codes;
    if (aktuelle_auswertung == 0 || aktuelle_auswertung == 12)
        codes = {0};
    else if (aktuelle_auswertung == 4)
        codes = {99, 0, 1, 2, 3, 4, 5, 6, 7};
    // Methods other than 0, 12 and 4 get no prepared rows.
    if (codes.empty()) return;

    // Keys are copied first, because the loop below inserts into the same map and would otherwise
    // also visit its own new rows.
    std::vector<CWasserAuswertSchluessel> vorlagen;
    if (zellen)
        for (const auto& eintrag : fzellenzeilen) vorlagen.push_back(eintrag.first);
    else
        for (const auto& eintrag : fzeilen) vorlagen.push_back(eintrag.first);
    // Noted before the substitute key is added, after which the list is never empty.
    const bool hatte_zeilen = !vorlagen.empty();
    if (vorlagen.empty()) {
        CWasserAuswertSchluessel k;
        k.fjahr = fauswahl_schluessel.fjahr;
        k.fnetzbetreiber = fauswahl_schluessel.fnetzbetreiber;
        k.fnetznummer = fauswahl_schluessel.fnetznummer;
        k.fdruckstufe = fauswahl_schluessel.fdruckstufe;
        vorlagen.push_back(k);
    }
    const size_t spalten = static_cast<size_t>(erg_col < 0 ? 0 : erg_col);
    const auto vorhanden = [&](const CWasserAuswertSchluessel& k) {
        // With no rows at the start, the prepared rows are not checked against each other and each
        // combination is inserted.
        if (!hatte_zeilen) return false;
        if (zellen) {
            for (const auto& eintrag : fzellenzeilen)
                if (eintrag.first.passt_zu(k)) return true;
        } else {
            for (const auto& eintrag : fzeilen)
                if (eintrag.first.passt_zu(k)) return true;
        }
        return false;
    };
    for (const CWasserAuswertSchluessel& vorlage : vorlagen) {
        for (int stufe : stufen) {
            for (int code : codes) {
                CWasserAuswertSchluessel k = vorlage;
                k.fdruckstufe = stufe;
                // Factor 0 leaves the operator out of the sort number, so only year and stage
                // count.
                const int64_t i = gib_sortierindex(fauswahl_schluessel.fdruckstufe, k, 0);
                if (aktuelle_auswertung == 4) {
                    k.fposition = code;
                    // The cause's row number is added on top, which orders the causes within a
                    // year and stage.
                    k.fsortierung = gib_ursachen_zeile(static_cast<unsigned int>(code)) + i;
                } else {
                    k.fsortierung = i;
                }
                // Rows that already hold data stay as they are; only gaps are filled.
                if (vorhanden(k)) continue;
                // Cell rows start with null variants, sums with the empty marker, which
                // addiere_zeile replaces by the first value.
                if (zellen)
                    fzellenzeilen[k] = std::vector<QVariant>(spalten);
                else
                    fzeilen[k] = std::vector<double>(spalten, 99999999.0);
            }
        }
    }
}

int CWasserAuswertungen::gib_suchspalte(const CQString& text) { return finde_suchspalte(text); }

CWasserAuswertungen* CWasserAuswertungen::gib_auswertung(int methode)
{
    if (methode < 0 || methode >= kAnzahlMethoden) return nullptr;
    // A reference to the slot, so a new object is stored and reused by later calls. If the factory
    // is missing, the slot stays null and the next call tries again.
    CWasserAuswertungen*& a = fauswertungen[static_cast<size_t>(methode)];
    if (!a) a = erzeuge_wasser_auswertung(methode);
    return a;
}

void CWasserAuswertungen::auswertung_slot(int methode)
{
    const auto gib_methode = [this](int m) -> CBasisAuswertungen* { return gib_auswertung(m); };
    // Year, operator, pressure stage and selection key go with the user.
    const auto uebertrage = [](CBasisAuswertungen& von, CBasisAuswertungen& nach) {
        auto* vorher = dynamic_cast<CWasserAuswertungen*>(&von);
        auto* neu = dynamic_cast<CWasserAuswertungen*>(&nach);
        // Settings are carried over only between two water evaluations.
        if (!vorher || !neu) return;
        // Goes through the setters, so the default key of the new method follows as well.
        neu->setze_jahr(static_cast<unsigned int>(vorher->gib_jahr()));
        neu->setze_netzbetreiber(vorher->auswerteevu);
        neu->setze_druckstufe(vorher->gib_druckstufe());
        // Also ticks the groupings of the new method, matched by id, because their positions may
        // differ from those of the old one.
        neu->setze_auswahlschluessel(vorher->gib_auswahlschluessel());
    };
    wechsle_sektor_auswertung(*this, methode, gib_methode, uebertrage, gib_auswertungstyp_text(methode));
}
