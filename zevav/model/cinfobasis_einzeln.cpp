// Reading one catalogue on its own: the section of its name without the
// variant suffix, filtered under the suffix's capture mode.
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cinfobasis_intern.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <QObject>

using namespace infobasis_intern;

namespace {

// Cuts a variant suffix off abschnitt and sets its capture mode; true for
// the suffixes of the newer cause scheme.
bool waehle_variante(CQString& abschnitt, unsigned m0)
{
    struct SVariante {
        const char* suffix;
        int art;  // 0 A, 1 B, 2 I
        bool neue_anlaesse;
    };
    // No suffix here is the ending of another, so at most one can match and the order does not
    // matter.
    static const SVariante varianten[] = {
        {"_A_2006", 0, true}, {"_B_2006", 1, true}, {"_A", 0, false}, {"_B", 1, false}, {"_I", 2, false}};
    for (const SVariante& v : varianten) {
        const QLatin1String suffix(v.suffix);
        if (!abschnitt.endsWith(suffix)) continue;
        abschnitt = abschnitt.mid(0, abschnitt.size() - suffix.size());
        // "X_B_2006" becomes section "X" with the B mode derived from m0, and the result is true.
        // "_I" sets mode 4 whatever m0 is; a name without suffix keeps the current mode.
        setze_erfassungsmodus(v.art == 0 ? gib_variantenmodus_a(m0) : v.art == 1 ? gib_variantenmodus_b(m0) : 4u);
        return v.neue_anlaesse;
    }
    return false;
}

}  // namespace

void CInfoBasis::lese(const CQString& datei)
{
    // A repeated call does nothing and does not open the file.
    if (fgeladen) return;
    // Throws when the file cannot be opened. At that point fgeladen is still false, so a later
    // call can try again.
    CKatalogleser leser(datei, "lese");

    CErfassungsmodusSicherung sicherung;
    // The suffix is cut from this copy; the catalogue keeps its full name.
    CQString abschnitt = fname;
    const bool neue_anlaesse = waehle_variante(abschnitt, sicherung.gib_alt());
    const QString strassenbeleuchtung = QObject::tr("Straßenbeleuchtung");
    const QString netzkunden = QStringLiteral("Netzkunden");
    const QString kunden = QStringLiteral("Kunden");
    const QString neuer_kundenname = QStringLiteral("Letztverbraucher/Weiterverteiler");

    bool im_abschnitt = false;
    CQString gruppe;
    bool zuletzt_daten = false;
    int n = 0;
    SKatalogzeile zeile;
    while (leser.naechste(zeile)) {
        if (zeile.kopf) {
            // A repeated header of the same name continues the section at the top level. The first
            // header with another name after it ends the reading.
            if (zeile.name == abschnitt) {
                im_abschnitt = true;
                gruppe.clear();
            } else if (im_abschnitt) {
                break;
            }
            continue;
        }
        if (!im_abschnitt) continue;
        const CQIOZeileExcel& z = zeile.zellen;
        CQString text = zelle(z, 0);
        const CQString code = zelle(z, 1);
        CQString flags;
        CQString kennung;
        teile_modusfeld(zelle(z, 2), &flags, &kennung);

        if (zeile.gruppe) {
            // Re-opening by short text: the last match decides.
            bool wieder = false;
            // Looks through kept entries only, so a group dropped for its flags cannot be
            // re-opened this way.
            for (const CInfoEintrag& e : feintraege) {
                if (e.fkurztext != text) continue;
                gruppe = e.fcode;
                zuletzt_daten = false;
                wieder = true;
            }
            // In mode B the group line is passed over without changing gruppe, so the data lines
            // after it fall under the group before.
            if (wieder || (ist_erfassungsmodus_b() && text == strassenbeleuchtung)) continue;
            CInfoEintrag neu = neue_gruppe(z, feintraege, gruppe, zuletzt_daten, n);
            bool behalten = true;
            // Flags can drop a group only when its line has a third cell; shorter group lines are
            // kept in every mode.
            if (z.gib_anzahl() >= 3) {
                behalten = ist_im_erfassungsmodus_gueltig(flags);
                neu.fkennung = kennung;
            }
            // A dropped group still is the parent of the lines below it.
            gruppe = neu.fcode;
            if (behalten) feintraege.push_back(neu);
            zuletzt_daten = false;
            continue;
        }

        // Set before the checks, so that a malformed or filtered line also ends the nesting of the
        // group lines before it.
        zuletzt_daten = true;
        if (z.gib_anzahl() < 3) {
            melde_fehlerhafte_zeile("lese", zeile.nummer, datei);
            continue;
        }
        // Under the newer causes "G0" is left out and "G4" is read, under the older ones the
        // reverse.
        if (code == (neue_anlaesse ? QLatin1String("G0") : QLatin1String("G4"))) continue;
        if (!ist_im_erfassungsmodus_gueltig(flags)) continue;
        const bool kundengruppe = neue_anlaesse && (code == QLatin1String("G1") || code == QLatin1String("G2"));
        if (kundengruppe) text.replace(netzkunden, neuer_kundenname);
        // Takes its texts from the raw cells, so the renamed customer texts must be written over
        // them afterwards.
        CInfoEintrag neu = neuer_eintrag(z);
        if (kundengruppe) {
            neu.fkurztext = z.gib_anzahl() >= 4 ? CQString(QString(zelle(z, 3)).replace(kunden, neuer_kundenname))
                                                : zelle_oder(z, 3, text);
            neu.fhtmltext = zelle_oder(z, 4, text);
            neu.fzusatztext = zelle_oder(z, 5, text);
        }
        neu.fvater = gruppe;
        neu.fcode = code;
        neu.fkennung = kennung;
        neu.flangtext = mit_code(text, code);
        feintraege.push_back(neu);
    }
    // Set even if the section was not found; the catalogue then counts as loaded without having
    // gained entries.
    fgeladen = true;
    feinzeln_gelesen = true;
}
