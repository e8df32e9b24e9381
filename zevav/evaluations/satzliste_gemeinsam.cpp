/*
 * Builds and stores the rows of the record lists and leads from a row back to its fault. trage_ein
 * puts a row into the result map; fuelle_zeile later reads the row at ergv_it and sets the cells
 * that gib_variationszelle derives from the key before the stored ones. In the other direction
 * finde_stoerung searches the loaded faults by the values of a row, and oeffne_stoerung passes a
 * fault to the registered hook.
 */
#include "zevav/evaluations/satzliste_gemeinsam.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertmeldliste.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/vdncodes.h"

namespace satzliste {

QVariant gib_variationszelle(int variation, const CASchluessel& k)
{
    switch (variation) {
    case 0: return QStringLiteral("%1").arg(static_cast<qulonglong>(k.seq));
    case 1: return QString(k.evunummer);
    case 2: return static_cast<int>(k.jahr);
    case 3:
    case 4: return QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)));
    case 5: return QString(k.netz_nr);
    case 6: return QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)));
    case 7: return QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt)));
    case 9: return QString(k.spar);
    case 26:
    case 28:
    case 29:
    case 39: return static_cast<int>(k.stime);
    case 27:
        // The two-digit number in front makes the texts sort in month order: stime 3 gives "03_"
        // and the month name.
        return QStringLiteral("%1_%2").arg(QStringLiteral("%1").arg(k.stime, 2, 10, QLatin1Char('0')),
                                           QString(gib_monatsname(static_cast<unsigned int>(k.stime))));
    case 40: return QString(k.region);
    case 41: return QString(k.standort);
    default: return QVariant();
    }
}

void fuelle_zeile(CAuswertungen& a)
{
    // Cleared before the end test, so past the last row the vector is empty and does not keep the
    // cells of the previous row.
    a.value_vector.clear();
    if (a.ergv_it == a.ergv.end()) return;
    const CASchluessel& k = a.ergv_it->first;
    // Bounded by both var_col and the size of var_typ. An unknown id still appends an empty cell,
    // so the cells after it keep their columns.
    for (int i = 0; i < a.var_col && i < a.var_typ.size(); ++i)
        a.value_vector.append(gib_variationszelle(a.var_typ[i], k));
    for (const QVariant& v : a.ergv_it->second) a.value_vector.append(v);
}

CASchluessel trage_ein(CAuswertungen::VariantMap& zeilen, CASchluessel k, std::vector<QVariant> zellen)
{
    // try_emplace leaves an existing row untouched and adds an empty one only under a free key. If
    // upar2 0 and 1 are taken, the row lands under 2. The loop ends only because upar2 takes part
    // in the key comparison, and callers need the returned key to find the row again.
    auto platz = zeilen.try_emplace(k);
    while (!platz.second) {
        ++k.upar2;
        platz = zeilen.try_emplace(k);
    }
    platz.first->second = std::move(zellen);
    return k;
}

void melde_leeres_ergebnis(const CAuswertungen& a, const char* methode, const SLaufzaehler& z, bool filter)
{
    QString grund;
    // The counters are tested from the widest to the narrowest, so the first zero names the stage
    // that lost the faults: 200 looked at, 180 with a network and 0 selected blames the selection.
    if (z.stoerungen == 0)
        grund = QObject::tr("keine Störungen geladen");
    else if (z.mit_netz == 0)
        grund = QObject::tr("keine Störung mit auswertbarem Netzdatensatz");
    else if (z.ausgewaehlt == 0)
        grund = QObject::tr("keine Störung passt zu Jahr, Netzbetreiber, Spannungsebene und Filtern");
    else if (z.mit_saetzen == 0)
        grund = QObject::tr("keine der ausgewählten Störungen hat Einträge");
    else
        grund = filter ? QObject::tr("kein Eintrag erfüllt die Filter") : QObject::tr("kein Eintrag");
    const QString text = QObject::tr("Ergebnis leer: %1 (%2 Störungen betrachtet)").arg(grund).arg(z.stoerungen);
    protokolliere_meldung(E_INFO, a.gib_klassen_id(), CQString(methode), CQString(text));
}

CQString ohne_kennungssuffix(const CQString& nummer)
{
    // Returns at the first hit, so "12_A" becomes "12", but "12_A_" loses only its last character
    // and becomes "12_A".
    for (const char* suffix : {"_A", "_V", "_AWE", "_"})
        if (nummer.endsWith(QLatin1String(suffix)))
            return CQString(nummer.left(nummer.size() - static_cast<int>(qstrlen(suffix))));
    return nummer;
}

CStoerung* finde_stoerung(CQString evu, uint32_t jahr, const CQString& netz_nr, const CQString& nummer)
{
    // "Alle" and a region name stand for no single operator.
    if (evu == QLatin1String("Alle") || evu == text_alle() || CAuswertungen::ist_regionsname(evu)) evu = CQString();
    const bool ledravon = gib_ovmisc_kundenversion() == 33;
    const CQString ohne_suffix = ohne_kennungssuffix(nummer);
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st) continue;
        const CSchluessel s = st->gib_schluessel();
        if (s.jahr != jahr || (!netz_nr.isEmpty() && s.netz_nr != netz_nr)) continue;
        if (!evu.isEmpty() && s.evunummer != evu) continue;
        if (CAuswertMeldliste::gib_stoerungsnummer_text(*st) == nummer) return st;
        // Both number tests run on one fault before the next is looked at, so an earlier fault
        // matching by the shortened number wins over a later one matching in full.
        if (ledravon && st->gib_o() == ohne_suffix) return st;
    }
    return nullptr;
}

void oeffne_stoerung(CStoerung* st)
{
    const SStoelisteAnbindung& anbindung = gib_stoeliste_anbindung();
    // The hook is tested as well as the pointer, since calling an empty std::function would throw.
    if (!st || !anbindung.oeffne_stoerung) {
        signalton();
        return;
    }
    anbindung.oeffne_stoerung(st);
}

}  // namespace satzliste
