// Refinement of one catalogue after the whole statistics definition file was
// read: capture-mode variants filled from their base catalogues and
// filtered, the drop and rename rules of fault locations and causes, and the
// built-in fault-location sub-catalogues.
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/infobasis_unterkataloge.h"

#include <QDebug>
#include <QObject>

namespace {

// Outcome of the name lookup. modus counts only with modus_setzen, basis is a copy source only
// with kopieren but selects the drop and rename rules in either case, and neuere_anlaesse picks
// between the two sets of cause rules.
struct SVariante {
    QString basis;
    bool modus_setzen = false;
    unsigned modus = 0;
    bool kopieren = false;
    bool neuere_anlaesse = false;
};

// m0 is the capture mode in force before any change, from which the modes of the plain "_A" and
// "_B" variants are derived; the "DE" variants have fixed modes 0 and 1, and "_I" has 4.
SVariante waehle_variante(const QString& name, unsigned m0)
{
    const unsigned a = gib_variantenmodus_a(m0);
    const unsigned b = gib_variantenmodus_b(m0);
    const QString anlass = QStringLiteral("Stoerungsanlass");
    const QString ort = QStringLiteral("Fehlerort");
    struct SFest {
        const char* name;
        unsigned modus;
        bool neuer;
    };
    // Exact names have to be compared before the prefix test below, which would return them
    // without a mode or a copy.
    const SFest anlaesse[] = {
        {"Stoerungsanlass_A_2006", a, true},      {"Stoerungsanlass_B_2006", b, true},
        {"Stoerungsanlass_A", a, false},          {"Stoerungsanlass_B", b, false},
        {"Stoerungsanlass_DE_A", 0, true},        {"Stoerungsanlass_DE_B", 1, true},
        {"Stoerungsanlass_DE_2005_A", 0, false},  {"Stoerungsanlass_DE_2005_B", 1, false},
    };
    for (const SFest& f : anlaesse)
        if (name == QLatin1String(f.name)) return {anlass, true, f.modus, true, f.neuer};
    // Other cause catalogues, the base itself included, keep their own entries and the current
    // mode, yet fall under the cause rules through basis.
    if (name.startsWith(anlass)) return {anlass};
    if (name.startsWith(ort)) {
        // The "DE" endings come first because "Fehlerort_DE_A" also ends in "_A" and would
        // otherwise get mode a instead of 0.
        if (name.endsWith(QLatin1String("DE_A"))) return {ort, true, 0, true};
        if (name.endsWith(QLatin1String("_A"))) return {ort, true, a, true};
        if (name.endsWith(QLatin1String("DE_B"))) return {ort, true, 1, true};
        if (name.endsWith(QLatin1String("_B"))) return {ort, true, b, true};
        if (name.endsWith(QLatin1String("_I"))) return {ort, true, 4, true};
        return {ort};
    }
    // Cuts the two-character ending, so a catalogue "X_A" is filled from "X".
    if (name.endsWith(QLatin1String("_A"))) return {name.left(name.size() - 2), true, a, true};
    if (name.endsWith(QLatin1String("_B"))) return {name.left(name.size() - 2), true, b, true};
    if (name.endsWith(QLatin1String("_I"))) return {name.left(name.size() - 2), true, 4, true};
    return {name};
}

// Catalogues whose entries all pass the mode-flag filter.
bool behaelt_alle(const QString& name)
{
    return name == QLatin1String("Auswirkungen auf nicht betrachtetes Netz") ||
           name == QLatin1String("Stoerungsanlass") || name == QLatin1String("Fehlerort") ||
           name == QLatin1String("Fehlerort_I") || name == QLatin1String("VDN-Schaden");
}

// The drop and rename rules of the base catalogue; false drops the entry.
bool wende_regeln_an(const SVariante& v, CInfoEintrag& e)
{
    // Decided by the base name, so a variant such as "Fehlerort_A" gets the same rules as
    // "Fehlerort". The mode queries refer to the mode set for the variant, not the one in force
    // before.
    if (v.basis == QLatin1String("Fehlerort")) {
        if (ist_erfassungsmodus_b() && e.flangtext == QObject::tr("Straßenbeleuchtung")) return false;
        if (gib_kundenversion() == 20 && ist_erfassungsmodus_a() &&
            e.flangtext == QLatin1String("Fehlerort nicht im betrachteten Netz"))
            return false;
        if (ist_erfassungsmodus_i() && (e.fcode == QLatin1String("951") || e.fcode == QLatin1String("952")))
            return false;
    } else if (v.basis == QLatin1String("Stoerungsanlass")) {
        // The newer catalogues lose G0 and have G1 and G2 reworded; the others on this base lose
        // only G4. The replacement is case-sensitive and leaves texts without the searched word as
        // they are.
        if (v.neuere_anlaesse) {
            if (e.fcode == QLatin1String("G0")) return false;
            if (e.fcode == QLatin1String("G1") || e.fcode == QLatin1String("G2")) {
                const QString ersatz = QStringLiteral("Letztverbraucher/Weiterverteiler");
                e.flangtext.replace(QStringLiteral("Netzkunden"), ersatz, Qt::CaseSensitive);
                e.fkurztext.replace(QStringLiteral("Kunden"), ersatz, Qt::CaseSensitive);
            }
        } else if (e.fcode == QLatin1String("G4")) {
            return false;
        }
    }
    return true;
}

// "#n" with n a decimal number raises the group counter.
void zaehle_gruppe(const CQString& code, int& gruppenzaehler)
{
    if (!code.startsWith(QLatin1Char('#'))) return;
    const QString rest = code.mid(1);
    if (rest.isEmpty()) return;
    // Digits are checked one by one since toInt would also accept a sign: "#+3" must not count.
    // "#12" raises a counter of 5 to 12, a following "#3" leaves it at 12.
    for (const QChar c : rest)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return;
    bool ok = false;
    // A number too large for int clears ok and leaves the counter alone.
    const int n = rest.toInt(&ok);
    if (ok && n > gruppenzaehler) gruppenzaehler = n;
}

}  // namespace

// Replaces the entries of klasse by the filtered ones of its base or of its own, then appends the
// built-in fault locations. The mode must be set before the loop, because both the flag filter and
// the rules depend on it.
void modifiziere_klasse(CInfoBasis& klasse)
{
    const QString name = klasse.gib_name();
    if (name == QLatin1String("Spannungsgruppe_DE")) return;
    // Its entries hold no mode flags: filtering them again would empty it.
    if (klasse.ist_einzeln_gelesen()) return;

    CErfassungsmodusSicherung sicherung;
    const SVariante v = waehle_variante(name, sicherung.gib_alt());
    if (v.modus_setzen) setze_erfassungsmodus(v.modus);

    CInfoEintraege quelle;
    // A base that is not found gives null, and the catalogue is then filtered from its own
    // entries.
    const CInfoBasis* basis = v.kopieren ? finde_infobasis(CQString(v.basis)) : nullptr;
    if (basis) {
        qDebug().noquote() << QStringLiteral("Klasse_2 %1 -> %2").arg(v.basis, name);
        quelle = basis->gib_eintraege();
    } else {
        quelle = klasse.gib_eintraege();
    }

    // Goes by the catalogue's own name, not its base: "Fehlerort_I" takes over everything, while
    // "Fehlerort_A" is filtered although both copy "Fehlerort".
    const bool alle = behaelt_alle(name);
    const bool regeln = ist_nicht_variante_23();
    int gruppenzaehler = 0;
    CInfoEintraege behalten;
    for (const CInfoEintrag& eintrag : quelle) {
        CInfoEintrag e = eintrag;
        // An entry without flags still stays if its code starts with "#".
        bool bleibt = alle || CInfoBasis::ist_im_erfassungsmodus_gueltig(e.fmodusflags) ||
                      (e.fmodusflags.isEmpty() && e.fcode.startsWith(QLatin1Char('#')));
        // Rules may rename e, which is a copy, so the base catalogue keeps its texts.
        if (bleibt && regeln) bleibt = wende_regeln_an(v, e);
        if (!bleibt) continue;
        zaehle_gruppe(e.fcode, gruppenzaehler);
        behalten.push_back(e);
    }
    // Has to precede the appending below, as it replaces the whole entry list.
    klasse.setze_eintraege(behalten);

    if (name == QLatin1String("Fehlerort_A") || name == QLatin1String("Fehlerort_DE_A"))
        haenge_fehlerorte_klasse_a_an(klasse);
    else if (name == QLatin1String("Fehlerort_B") || name == QLatin1String("Fehlerort_DE_B"))
        haenge_fehlerorte_klasse_b_an(klasse, gruppenzaehler);
    else if (name == QLatin1String("Fehlerort_I"))
        haenge_fehlerorte_klasse_i_an(klasse, gruppenzaehler);
}
