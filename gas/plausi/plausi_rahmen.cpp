#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"

#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/gas_bezeichner.h"
#include "sektor/sektor_dienste.h"
#include "zevav/model/ceingabeinterface.h"

#include <set>

namespace gas_plausi {

QString fuelle_platzhalter(const QString& vorlage, const QStringList& werte)
{
    if (werte.isEmpty()) return vorlage;
    QString ergebnis;
    ergebnis.reserve(vorlage.size() + 16 * werte.size());
    const int n = vorlage.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = vorlage.at(i);
        if (c == QLatin1Char('%') && i + 1 < n && vorlage.at(i + 1).isDigit()) {
            int j = i + 1;
            int nummer = 0;
            while (j < n && vorlage.at(j).isDigit() && nummer < 100) nummer = nummer * 10 + vorlage.at(j++).digitValue();
            if (nummer >= 1 && nummer <= werte.size()) {
                ergebnis += werte.at(nummer - 1);
                i = j - 1;
                continue;
            }
        }
        ergebnis += c;
    }
    return ergebnis;
}

CQString stoerungsregel(int katalog, const CQString& code, const QStringList& werte)
{
    return CQString(fuelle_platzhalter(CGasStoerungen::gib_regel(katalog, code, true, true), werte));
}

CQString netzregel(int katalog, const CQString& code, const QStringList& werte)
{
    return CQString(fuelle_platzhalter(CGasNetze::gib_netzregel(katalog, code), werte));
}

void melde_stoerungsregel(CQString& text, int katalog, const CQString& code, const QStringList& werte)
{
    text += stoerungsregel(katalog, code, werte);
}

void melde_netzregel(CQString& text, int katalog, const CQString& code, const QStringList& werte)
{
    text += netzregel(katalog, code, werte);
}

void uebernimm_schreibschutz(const CGasStoerung& stoerung)
{
    setze_globalen_schreibschutz(stoerung.ist_schreibgeschuetzt());
}

} // namespace gas_plausi

void setze_plausi_status(CGasStoerung& stoerung, const CGasPlausiStatus& status, bool erzwingen)
{
    if (!gib_globalen_schreibschutz() || erzwingen) stoerung.uebernimm_plausi_ergebnisse(status);
    CSektorStoerungsDatensatz::melde_plausi_ergebnisse(status, {stoerung.gib_formular_beobachter(), stoerung.flistitem});
}

void loesche_feldmarkierungen(CGasStoerung& stoerung)
{
    // The fields a net of "Gas Schema A" keeps guided.
    static const std::set<int> schema_a_felder = {e_gs_s_b,   e_gs_s_re,  e_gs_s_us,  e_gs_s_uo,
                                                  e_gs_s_uar, e_gs_s_urm, e_gs_s_unw};
    const bool schema_a = stoerung.ist_erfassungsmodus_a();
    for (const auto& [spalte, eingabe] : stoerung.gib_eingaben()) {
        if (!eingabe || (schema_a && schema_a_felder.count(spalte))) continue;
        eingabe->leere();
    }
    const CGasSchaden* erster = stoerung.gib_ersten_schaden();
    for (CGasSchaden* schaden : stoerung.gib_schaeden()) {
        for (CEingabeInterface* eingabe : {schaden->gib_eingabe_schadensort(), schaden->gib_eingabe_code2(),
                                           schaden->gib_eingabe_druck()})
            if (eingabe) eingabe->leere();
        if (CEingabeInterface* ursache = schaden->gib_eingabe_schadensursache())
            if (!(schema_a && schaden == erster)) ursache->leere();
    }
}
