// Comparison of fault locations and the change-history entries of a changed
// fault location.
#include "zevav/model/cvdnfehlerort.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/fe_hilfen.h"
#include "zevav/model/historietexte.h"

#include <cmath>

namespace {

// Compares two fault locations and writes the differences between an old and a new state into the
// history of the fault. The two jobs use different rules: ist_gleich looks at stored members with
// some tolerance, while the history compares the codes and texts a user would read. Two locations
// can therefore count as equal and still produce an entry. Texts are compared with regard to case,
// and a null string equals an empty one.
bool gleich(const CQString& a, const CQString& b) { return QString::compare(a, b, Qt::CaseSensitive) == 0; }

}  // namespace

bool CFe_base::ist_gleich(const CFe_base& other) const
{
    if (fltg != other.fltg || ft1 != other.ft1 || ft2 != other.ft2 || ft3 != other.ft3 ||
        fausfallart != other.fausfallart || fursache != other.fursache)
        return false;
    // The duration is in hours, so the tolerance of 0.0001 is 0.36 seconds: 2.5 and 2.50005 count
    // as equal.
    if (std::fabs(fausdauer - other.fausdauer) > 0.0001) return false;
    // Only the difference between damage and no confirmed damage matters, so 0 and 2 are equal
    // here.
    return (fschaden == 1) == (other.fschaden == 1);
}

// Slots are compared by position, so the same damages in another order make the locations differ.
// Years of construction, impedance, protection flags, postal code and damage numbers take no part:
// a change in these alone leaves the result true.
bool CVDNFehlerort::ist_gleich(const CVDNFehlerort& other) const
{
    if (!CFe_base::ist_gleich(other)) return false;
    if (ft4 != other.ft4) return false;
    if (fschaden_art != other.fschaden_art || fanzschaden != other.fanzschaden) return false;
    if (!gleich(fbetriebsmittel, other.fbetriebsmittel) || !gleich(fereignisursache, other.fereignisursache) ||
        !gleich(fbetriebsstelle, other.fbetriebsstelle) || !gleich(fbetriebsmittelkenn, other.fbetriebsmittelkenn) ||
        !gleich(fbetriebsmittelname, other.fbetriebsmittelname))
        return false;
    if (fstrategie != other.fstrategie) return false;
    return gleich(fuwsw, other.fuwsw) && gleich(fnetzgrp, other.fnetzgrp) && gleich(fstkabk, other.fstkabk) &&
           gleich(fstknam, other.fstknam) && gleich(fzwischenstat, other.fzwischenstat) &&
           gleich(fundstat, other.fundstat) && gleich(fort, other.fort) && gleich(fstrasse, other.fstrasse);
}

// Called on the new state with the old one as argument. The default template is fetched only if
// there is a fault to receive the entries.
void CVDNFehlerort::protokolliere_aenderungen(const CVDNFehlerort& vorher, int nummer) const
{
    if (gib_stoerung()) protokolliere_aenderungen(vorher, nummer, historie::vorlage());
}

void CVDNFehlerort::protokolliere_aenderungen(const CVDNFehlerort& vorher, int nummer,
                                              const CHistorieEintrag& vorlage) const
{
    CStoerung* st = gib_stoerung();
    if (!st) return;
    // One working copy serves all entries. Attribute, old and new value are overwritten for each
    // entry, and whatever else the template carries stays the same throughout.
    CHistorieEintrag eintrag = vorlage;
    // Unchanged values give no entry. The %1 takes the number of the location, so "FO %1:Ort" with
    // number 2 becomes "FO 2:Ort". The label is read as UTF-8 because one of them contains an
    // umlaut.
    auto melde = [&](const char* attribut, const QString& alt, const QString& neu) {
        if (gleich(CQString(alt), CQString(neu))) return;
        eintrag.fattribut = CQString(QString::fromUtf8(attribut).arg(nummer));
        eintrag.falter_wert = CQString(alt);
        eintrag.fneuer_wert = CQString(neu);
        st->fuege_historie_hinzu(eintrag);
    };
    using fe_hilfen::als_text;

    melde("FO %1:Fehlerort E", als_text(vorher.gib_vdn_code()), als_text(gib_vdn_code()));
    melde("FO %1:Ausfallart RAB", als_text(vorher.gib_ausfallart_code()), als_text(gib_ausfallart_code()));
    melde("FO %1:Fehlerursache", als_text(vorher.gib_ursache_code()), als_text(gib_ursache_code()));
    // Compares the codes, so a change from 0 to 2 is recorded although ist_gleich ignores it.
    melde("FO %1:Schaden EI", als_text(vorher.gib_schadenkennung_code()), als_text(gib_schadenkennung_code()));
    // Handled outside melde because the comparison is made on the numbers, not on their formatted
    // texts. It is exact: a change of 0.00005 hours is recorded, although ist_gleich tolerates it.
    if (!(fausdauer == vorher.fausdauer)) {
        eintrag.fattribut = CQString(QStringLiteral("FO %1:Ausdauer ED").arg(nummer));
        eintrag.falter_wert = historie::zahl(vorher.fausdauer);
        eintrag.fneuer_wert = historie::zahl(fausdauer);
        st->fuege_historie_hinzu(eintrag);
    }
    melde("FO %1:Schaden-Nr. SAP", vorher.fbetriebsmittelkenn, fbetriebsmittelkenn);
    melde("FO %1:UW bzw. Stationsabgang", vorher.fuwsw, fuwsw);
    melde("FO %1:Netzgruppe bzw. Stationsname", vorher.fnetzgrp, fnetzgrp);
    melde("FO %1:STK-Abkuerzung bzw. Stationskennung", vorher.fstkabk, fstkabk);
    melde("FO %1:STK-Bezeichnung bzw. Stationsname", vorher.fstknam, fstknam);
    melde("FO %1:SStation1", vorher.fzwischenstat, fzwischenstat);
    melde("FO %1:Station2", vorher.fundstat, fundstat);
    melde("FO %1:Ort", vorher.fort, fort);
    // The accessor consults the fault of the object it is called on, so the old value depends on
    // the fault link of vorher as well.
    melde("FO %1:Teilort", vorher.gib_gemeinde(), gib_gemeinde());
    melde("FO %1:Gemeindeschlüssel", vorher.fgemeindeschluessel, fgemeindeschluessel);
    melde("FO %1:Strasse", vorher.fstrasse, fstrasse);
}
