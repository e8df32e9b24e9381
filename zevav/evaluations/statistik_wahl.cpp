/*
 * Offers the force-majeure choice, reads it back and applies it to a fault. fuege_einstellung_an
 * adds the option texts to the settings, gib_regel turns the chosen text into a rule number
 * through kRegeln, and passt tests a fault against that rule. A separate function logs a fault
 * that failed during a run.
 */
#include "zevav/evaluations/statistik_wahl.h"

#include "evaluations/cbasisauswertungen.h"
#include "foundation/gui/covmisc.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/model/cst_base.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

namespace hoehere_gewalt {

namespace {

struct SRegel {
    unsigned int kennung;
    int regel;
};
// Pairs of entry id and rule. A new rule also needs its case in passt, or the default there lets
// every fault through.
constexpr SRegel kRegeln[] = {{51, 1}, {52, 0}, {143, 9}, {155, 2}, {160, 5}, {156, 3}, {157, 4}};

}  // namespace

void fuege_einstellung_an(CBasisAuswertungen& a, bool mit_sonstiges)
{
    a.setze_auswahl_zwei(gib_einstellungs_text(51), false, 51, 5, CQString(), CQString());
    a.fuege_filtereintrag_an(gib_einstellungs_text(52), 51);
    a.fuege_filtereintrag_an(gib_einstellungs_text(143), 51);
    if (ist_oesterreich_variante() && gib_ovmisc_kundenversion() != 25) return;
    for (unsigned int k : {155u, 156u, 157u}) a.fuege_filtereintrag_an(gib_einstellungs_text(k), 51);
    if (mit_sonstiges) a.fuege_filtereintrag_an(gib_einstellungs_text(160), 51);
}

int gib_regel(const CQString& text, int bisher)
{
    // The match is by text, so it works only while the texts come from the same
    // gib_einstellungs_text calls that filled the options. If two entries had the same text, the
    // earlier row would win.
    for (const SRegel& r : kRegeln)
        if (text == gib_einstellungs_text(r.kennung)) return r.regel;
    return bisher;
}

bool ist_einstellung(unsigned int kennung)
{
    for (const SRegel& r : kRegeln)
        if (r.kennung == kennung) return true;
    return false;
}

bool passt(const CSt_base& s, int regel)
{
    switch (regel) {
    case 0: return !s.ist_hoehere_gewalt();
    case 9: return s.ist_hoehere_gewalt();
    case 2:
    case 3:
    case 4: return s.gib_hg() == regel;
    // Rules 2 to 4 equal the stored code, but code 9 has rule 5, because rule 9 already stands for
    // any force majeure.
    case 5: return s.gib_hg() == 9;
    // Rule 1 ends here, as does any number without a case.
    default: return true;
    }
}

}  // namespace hoehere_gewalt

void melde_stoerungsfehler(KlassenId klasse, const CSt_base* stoerung, const CQString& text)
{
    // Without a fault the number stays empty and the line is still written.
    const QString nummer = stoerung ? QString(const_cast<CSt_base*>(stoerung)->gib_schluessel_text()) : QString();
    protokolliere_meldung(2, klasse, CQString("auswerten"),
                          CQString(QCoreApplication::translate("CAuswertungen", "Störung %1: %2").arg(nummer, text)));
}
