/*
 * Holds the operator records and text tables as function-local statics and answers the look-ups
 * from them. A reader fills the tables through the reference accessors, then calls
 * schliesse_einlesen_ab(), which derives the active names and passes names and alternative numbers
 * on to the network module and the operator catalogue. Look-ups by number need the key as it was
 * stored, so a number is normalised before it is searched. Searches by text, name or BNetzA number
 * walk a table in key order and take the first hit.
 */
#include "zevav/model/netzbetreiber.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/textwert.h"

ORV_KLASSE_DEF(CNetzBetreiberData, CObjekt)

namespace {

const QLatin1String kGeloescht("del");

// 4 characters with leading "0", blanks turned into "0".
CQString fuelle_nummer(const CQString& text)
{
    QString nummer = text;
    // Runs before the filling, so a blank already counts as a place: " 12" becomes "012" and then
    // "0012". A text of 4 or more characters keeps its length.
    nummer.replace(QLatin1Char(' '), QLatin1Char('0'));
    if (nummer.length() < 4) nummer.prepend(QString(4 - nummer.length(), QLatin1Char('0')));
    return CQString(nummer);
}

// The value of the string class's integer conversion (blanks around the
// digits allowed); false when the text is no number.
bool lies_ganzzahl(const CQString& text, qlonglong& wert)
{
    bool ok = false;
    // With base 10 a leading "0" does not mean octal, so "0012" gives 12. A value beyond 64 bits
    // also leaves ok false.
    wert = text.toLongLong(&ok, 10);
    return ok;
}

CQString wert_oder_leer(const CNetzbetreiberMap& tabelle, const CQString& schluessel)
{
    // find() instead of operator[], which would insert an empty entry for every unknown key. A
    // missing key and an empty value look the same to the caller.
    const auto it = tabelle.find(schluessel);
    return it == tabelle.end() ? CQString("") : it->second;
}

}  // namespace

CNetzBetreiberData::CNetzBetreiberData()
    : fnummer(""), fwirksame_region(""), fname(""), fsuchname(""), fpostsitz(""), fbundesland(""),
      fregionscode(""), fstatus(""), fbna_evunr(""), fbna_netznr("")
{
}

CNetzBetreiberData::CNetzBetreiberData(const CQString& nummer) : CNetzBetreiberData() { fnummer = nummer; }

// The name comes before the effective region here, the reverse of the member order. All parameters
// have the same type, so the compiler does not notice a swap.
CNetzBetreiberData::CNetzBetreiberData(const CQString& nummer, const CQString& name, const CQString& wirksame_region,
                                       const CQString& suchname, const CQString& postsitz,
                                       const CQString& bundesland, const CQString& regionscode,
                                       const CQString& status, const CQString& bna_evunr,
                                       const CQString& bna_netznr)
    : fnummer(nummer), fwirksame_region(wirksame_region), fname(name), fsuchname(suchname), fpostsitz(postsitz),
      fbundesland(bundesland), fregionscode(regionscode), fstatus(status), fbna_evunr(bna_evunr),
      fbna_netznr(bna_netznr)
{
}

// The list is written by hand and a new field must be added to it, otherwise a copy starts with
// that field's default.
CNetzBetreiberData::CNetzBetreiberData(const CNetzBetreiberData& other)
    : CObjekt(other), fnummer(other.fnummer), fwirksame_region(other.fwirksame_region), fname(other.fname),
      fsuchname(other.fsuchname), fpostsitz(other.fpostsitz), fbundesland(other.fbundesland),
      fregionscode(other.fregionscode), fstatus(other.fstatus), fbna_evunr(other.fbna_evunr),
      fbna_netznr(other.fbna_netznr)
{
}

CNetzBetreiberData::~CNetzBetreiberData() = default;

void CNetzBetreiberData::ausgabe(std::ostream&) const {}

// ---- tables ----

namespace {

// ANZAHL must stay last because it gives the size of the array in tabelle(); a new table goes
// before it.
enum ETabelle { NAMEN, AKTIVE_NAMEN, REGIONSTEXTE, BUNDESLAENDER, BETREIBERREGIONEN, ALTERNATIVNUMMERN, ANZAHL };

CNetzbetreiberMap& tabelle(ETabelle art)
{
    // Built on first use, so the start order of other static objects does not matter. The maps
    // never move, which lets schliesse_einlesen_ab() pass out their addresses.
    static CNetzbetreiberMap tabellen[ANZAHL];
    return tabellen[art];
}

}  // namespace

CNetzbetreiberMap& CNetzBetreiberData::namen() { return tabelle(NAMEN); }
CNetzbetreiberMap& CNetzBetreiberData::aktive_namen() { return tabelle(AKTIVE_NAMEN); }
CNetzbetreiberMap& CNetzBetreiberData::regionstexte() { return tabelle(REGIONSTEXTE); }
CNetzbetreiberMap& CNetzBetreiberData::bundeslaender() { return tabelle(BUNDESLAENDER); }
CNetzbetreiberMap& CNetzBetreiberData::betreiberregionen() { return tabelle(BETREIBERREGIONEN); }
CNetzbetreiberMap& CNetzBetreiberData::alternativnummern() { return tabelle(ALTERNATIVNUMMERN); }

CNetzBetreiberTabelle& CNetzBetreiberData::betreiber()
{
    static CNetzBetreiberTabelle tabelle;
    return tabelle;
}

namespace {

bool& eingelesen()
{
    static bool merker = false;
    return merker;
}

}  // namespace

bool CNetzBetreiberData::ist_eingelesen() { return eingelesen(); }

// The file import calls this as its last step, after the derived tables are complete.
void CNetzBetreiberData::setze_eingelesen(bool an) { eingelesen() = an; }

// ---- look-ups ----

CNetzBetreiberZeiger CNetzBetreiberData::gib_betreiber(const CQString& nummer)
{
    // Compares the text exactly: "12" does not find an operator stored as "0012".
    const auto it = betreiber().find(nummer);
    return it == betreiber().end() ? nullptr : it->second;
}

CQString CNetzBetreiberData::gib_region(const CQString& nummer) { return wert_oder_leer(betreiberregionen(), nummer); }

CQString CNetzBetreiberData::gib_region_zu_bundesland(const CQString& land)
{
    return wert_oder_leer(bundeslaender(), land);
}

CQString CNetzBetreiberData::gib_regionstext(const CQString& code) { return wert_oder_leer(regionstexte(), code); }

CQString CNetzBetreiberData::gib_regionscode(const CQString& text)
{
    // The map is keyed by code, so a search by text has to walk it.
    for (const auto& eintrag : regionstexte())
        if (eintrag.second == text) return eintrag.first;
    return CQString("");
}

CQString CNetzBetreiberData::gib_alternativnummer(const CQString& nummer, bool aus_liste)
{
    if (aus_liste) return wert_oder_leer(alternativnummern(), nummer);
    return gib_betreiberalias(nummer);
}

CQString CNetzBetreiberData::gib_bna_evunr(const CQString& nummer)
{
    const CNetzBetreiberZeiger b = gib_betreiber(nummer);
    return b ? b->fbna_evunr : CQString("");
}

CQString CNetzBetreiberData::gib_bna_netznr(const CQString& nummer)
{
    const CNetzBetreiberZeiger b = gib_betreiber(nummer);
    return b ? b->fbna_netznr : CQString("1");
}

CQString CNetzBetreiberData::gib_name_zu_bna_evunr(const CQString& bna)
{
    // Entries without a record are passed over. An empty number is compared like any other and
    // finds the first operator that has none.
    for (const auto& eintrag : betreiber())
        if (eintrag.second && eintrag.second->fbna_evunr == bna) return eintrag.second->fname;
    return CQString("");
}

CQString CNetzBetreiberData::gib_nummer_zu_bna_evunr(const CQString& bna)
{
    for (const auto& eintrag : betreiber())
        if (eintrag.second && eintrag.second->fbna_evunr == bna) return eintrag.second->fnummer;
    return CQString("");
}

CQString CNetzBetreiberData::suche_nummer_zu_name(const CQString& text)
{
    // The text gets the same normalisation as the stored keys, so case, blanks and punctuation do
    // not matter: "Stadt-Werke" searches for "stadtwerke". If nothing remains of the text, the
    // empty key is contained in every stored key and the first operator that has one is returned.
    const CQString suchname = gib_suchname(text);
    for (const auto& eintrag : betreiber()) {
        const CNetzBetreiberZeiger& b = eintrag.second;
        // The list reader sets no search key for Austrian lines or for lines of fewer than three
        // columns, so those operators cannot be found here.
        if (b && !b->fsuchname.isEmpty() && b->fsuchname.contains(suchname, Qt::CaseSensitive)) return b->fnummer;
    }
    return CQString("");
}

// ---- normalisations ----

CQString CNetzBetreiberData::normalisiere_nummer(const CQString& text)
{
    if (ist_erfassungsmodus_at()) return text;
    qlonglong wert = 0;
    // Negative numbers and texts such as "A12" come back unchanged, while "7" becomes "0007" and
    // "0" becomes "0000".
    if (!lies_ganzzahl(text, wert) || wert < 0) return text;
    return fuelle_nummer(text);
}

CQString normalisiere_xml_netzbetreibernummer(const CQString& text)
{
    // This asks ist_oesterreich(), whereas normalisiere_nummer() asks ist_erfassungsmodus_at();
    // the two must not be exchanged.
    if (ist_oesterreich()) return text;
    qlonglong wert = 0;
    if (!lies_ganzzahl(text, wert) || wert < 0) return text;
    // Keeps "0" as it is, where normalisiere_nummer() would make "0000" of it.
    if (string_zu_int(text.toStdString()) <= 0) return text;
    return fuelle_nummer(text);
}

CQString CNetzBetreiberData::gib_suchname(const CQString& text)
{
    // Lowering the case first lets the loop deal with one form of each letter. "Müller & Co.
    // Straße" ends as "müllercostrasse"; umlauts stay.
    QString name = text.toLower();
    static const QString entfallen = QStringLiteral(" -.,/&");
    QString ergebnis;
    ergebnis.reserve(name.size());
    for (const QChar c : name) {
        if (entfallen.contains(c)) continue;
        if (c == QChar(0x00DF))
            ergebnis += QStringLiteral("ss");
        else if (c == QChar(0x00B2))
            ergebnis += QLatin1Char('2');
        else
            ergebnis += c;
    }
    return CQString(ergebnis);
}

CQString gib_katalogtext(const CQString& nummer)
{
    if (ist_erfassungsmodus_at()) return gib_vdnmisc_text(nummer, false);
    return wert_oder_leer(CNetzBetreiberData::namen(), nummer);
}

CQString gib_betreiberklasse(const CQString& evunummer) { return CNetzBetreiberData::gib_region(evunummer); }

// ---- completion of a filling ----

void CNetzBetreiberData::registriere_vdnmisc_quellen()
{
    // The functions give out table addresses, not copies, so a later filling shows through without
    // new registration.
    setze_netzbetreiber_quellen([] { return &aktive_namen(); }, [] { return &alternativnummern(); });
}

// Must run after namen(), betreiber() and, in the Austrian modes, alternativnummern() are filled,
// since it derives everything from them.
void CNetzBetreiberData::schliesse_einlesen_ab()
{
    leere_betreibernamen();
    CNetzbetreiberMap& aktiv = aktive_namen();
    // Rebuilt from nothing, because an operator active in the last filling may now be marked "del"
    // or be gone.
    aktiv.clear();
    const bool oesterreich = ist_erfassungsmodus_at();
    for (const auto& eintrag : namen()) {
        const CNetzBetreiberZeiger b = gib_betreiber(eintrag.first);
        // A name without a record counts as active. A deleted operator is left out here but still
        // gets its name registered in the next step.
        if (!b || b->fstatus != kGeloescht) aktiv[eintrag.first] = eintrag.second;
        setze_betreibername(eintrag.first, eintrag.second);
        if (oesterreich) setze_betreiberalias(eintrag.first, gib_alternativnummer(eintrag.first, true));
    }
    // The bundle's operator catalogue reads these tables.
    registriere_vdnmisc_quellen();
    // The catalogue gets pointers to the static maps, which keep their addresses when the tables
    // are emptied and filled again.
    CVDNmisc* bundle = CVDNmisc::gib_instanz();
    bundle->setze_netzbetreiber_namen(&aktive_namen());
    bundle->setze_netzbetreiber_codes(&alternativnummern());
}
