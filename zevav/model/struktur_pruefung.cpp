// The structure check: its rules, the rule file (outside input: line length
// and rule count bounded) and the check of a record and of a year.
#include "zevav/model/struktur.h"
#include "zevav/model/regeldatei.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>

#include <initializer_list>
#include <map>

namespace {

const char* const REGELDATEI = "vdn_regelwerk_strukturdaten.inf";

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// The table is built on first use, and importiere_regel, lade_regeln, gib_regel and
// gib_anzahl_regeln all work on this one object. Clearing it in one of them empties it for the
// others.
CRegeltabelle& regeln()
{
    static CRegeltabelle tabelle;
    return tabelle;
}

[[noreturn]] void wirf_lesefehler(const CQString& datei)
{
    throw CQFehler(E_FATALER_FEHLER, kurzausgabe_klasse(), CQString("importiere_regel"),
                   CQString(tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(datei)));
}

// 0 and not set are empty; the column's kind decides which "not set".
class CWerte {
public:
    // Notes for each column whether it holds a decimal, so that leer can pick the matching getter.
    // Only a reference to the record is kept, so the record must outlive this object.
    explicit CWerte(const CStruktur& s) : fs(s)
    {
        for (const SStrukturFeld& feld : gib_struktur_felder()) fdezimal[feld.spalte] = feld.dezimal;
    }

    // A column missing from gib_struktur_felder makes at() throw std::out_of_range, so each column
    // used in a rule must be in that field table. A stored 0.5 counts as given, while 0 and
    // 99999999 count as empty.
    bool leer(unsigned spalte) const
    {
        if (fdezimal.at(spalte)) {
            const double w = fs.gib_double(spalte, true);
            return w == 0.0 || w == 99999999.0;
        }
        const int w = fs.gib_uint(spalte, true);
        return w == 0 || w == 99999999;
    }
    // Exactly one of the two is empty.
    bool paar(unsigned a, unsigned b) const { return leer(a) != leer(b); }
    // a empty but not all others, or a given and all others empty.
    bool gruppe(unsigned a, std::initializer_list<unsigned> andere) const
    {
        bool alle_leer = true;
        for (unsigned b : andere) alle_leer = alle_leer && leer(b);
        return leer(a) ? !alle_leer : alle_leer;
    }

private:
    const CStruktur& fs;
    std::map<unsigned, bool> fdezimal;
};

struct SPaar {
    unsigned regel;
    unsigned a;
    unsigned b;
};

}  // namespace

// The old rules go first, so a second import replaces the table instead of mixing two files. An
// empty name is therefore a way to unload the rules. A throw while opening or reading also happens
// after the clearing, so the former rules are gone by then.
void CStrukturen::importiere_regel(const CQString& datei)
{
    regeln().clear();
    // This is a setting of the class, not of one file, and has to stand before the lines are read.
    // It is made even when the name is empty, and nothing here puts the former separator back.
    CQIOZeileExcel::setze_trennzeichen(';');
    if (datei.isEmpty()) return;
    const std::unique_ptr<CQIODatei> f = oeffne_regeldatei(datei, kurzausgabe_klasse(), "importiere_regel");
    lies_regeldatei(f.get(), regeln(), CStrukturen::klassen_id(), "importiere_regel");
}

void CStrukturen::lade_regeln()
{
    // In this case the table is left as it is: nothing is loaded, but rules loaded before stay
    // usable.
    if (ist_oesterreich_variante() && gib_kundenversion() != 25) return;
    const QString pfad = suche_installationsdatei(QString::fromLatin1(REGELDATEI), true, false);
    if (pfad.isEmpty()) {
        // Emptied before the throw, so that a caller who catches the error doesn't go on with the
        // rules of an earlier load.
        regeln().clear();
        wirf_lesefehler(CQString(REGELDATEI));
    }
    importiere_regel(CQString(pfad));
}

CQString CStrukturen::gib_regel(unsigned nummer) { return gib_regel(CQString(QString::number(nummer))); }

// An unknown number is only logged, not thrown. The caller then still gets the number and the
// colon, so a broken rule shows up in the text of pruefe even when no rule file is loaded.
CQString CStrukturen::gib_regel(const CQString& nummer)
{
    QString text = nummer + QStringLiteral(" : ");
    const auto it = regeln().find(nummer);
    if (it == regeln().end())
        protokolliere_meldung(E_EINGABEFEHLER, CStrukturen::klassen_id(), CQString("gib_regel"),
                              CQString(tr("Strukturprüfregel mit Nummer %1 nicht vorhanden! ").arg(nummer)));
    else
        text += it->second;
    text += QStringLiteral("\\n\\n");
    return CQString(text);
}

int CStrukturen::gib_anzahl_regeln() { return static_cast<int>(regeln().size()); }

// Returns true when at least one rule is broken, the reverse of pruefe_jahr. It doesn't stop at
// the first broken rule: each one appends its text to what the caller passed in, in the order of
// the calls below. The check also changes the record, since it stores its result and the status.
bool CStruktur::pruefe(CQString& text)
{
    const CWerte w(*this);
    const uint32_t jahr = fschluessel.jahr;
    bool fehler = false;
    // The rule text is looked up only for a broken rule, so a number missing from the rule file is
    // logged only when that rule is broken.
    auto pruefe_regel = [&](unsigned regel, bool verletzt) {
        if (!verletzt) return;
        fehler = true;
        text += CStrukturen::gib_regel(regel);
    };

    pruefe_regel(57, jahr < 2013);
    pruefe_regel(58, w.leer(edbk_d_flaeche_ms));
    pruefe_regel(59, w.leer(edbk_d_flaeche_ns));
    pruefe_regel(60, w.leer(edbk_d_hoechstlast_ms));
    pruefe_regel(61, w.leer(edbk_d_hoechstlast_ns));
    pruefe_regel(62, w.leer(edbk_i_lv_ms));

    // The order of the rows is the order of the texts. A column may stand in several rows, so one
    // gap can report more than one rule: with edbk_d_ab_sr_on_nt_ms given and both of its partners
    // empty, 63 and 69 are reported.
    static const SPaar PAARE_63_77[] = {
        {63, edbk_d_ab_sr_on_nt_ms, edbk_d_ab_mvamin_on_nt_ms},
        {64, edbk_d_ab_sr_lt_nt_ms, edbk_d_ab_mvamin_lv_nt_ms},
        {65, edbk_d_ab_sr_wv_nt_ms, edbk_d_ab_mvamin_wv_nt_ms},
        {66, edbk_d_auf_sr_on_nt_ms, edbk_d_auf_mvamin_on_nt_ms},
        {67, edbk_d_auf_sr_lt_nt_ms, edbk_d_auf_mvamin_lv_nt_ms},
        {68, edbk_d_auf_sr_wv_nt_ms, edbk_d_auf_mvamin_wv_nt_ms},
        {69, edbk_d_ab_sr_on_nt_ms, edbk_d_ab_inst_sr_on_nt_ms},
        {70, edbk_d_ab_sr_lt_nt_ms, edbk_d_ab_inst_sr_lv_nt_ms},
        {71, edbk_d_ab_sr_wv_nt_ms, edbk_d_ab_inst_sr_wv_nt_ms},
        {72, edbk_d_auf_sr_on_nt_ms, edbk_d_auf_inst_sr_on_nt_ms},
        {73, edbk_d_auf_sr_lt_nt_ms, edbk_d_auf_inst_sr_lv_nt_ms},
        {74, edbk_d_auf_sr_wv_nt_ms, edbk_d_auf_inst_sr_wv_nt_ms},
        {75, edbk_d_ab_flaeche_nt_ms, edbk_d_ab_hoechstlast_nt_ms},
        {76, edbk_i_ab_lv_nt_ms, edbk_d_ab_inst_sr_lv_nt_ms},
        {77, edbk_i_ab_lv_d_nt_ms, edbk_d_ab_inst_sr_wv_nt_ms},
    };
    for (const SPaar& p : PAARE_63_77) pruefe_regel(p.regel, w.paar(p.a, p.b));
    // One given value among the three is enough for a given edbk_d_ab_hoechstlast_nt_ms. Any of
    // the three without it breaks the rule.
    pruefe_regel(78, w.gruppe(edbk_d_ab_hoechstlast_nt_ms,
                              {edbk_d_ab_inst_sr_on_nt_ms, edbk_d_ab_inst_sr_lv_nt_ms, edbk_d_ab_inst_sr_wv_nt_ms}));
    pruefe_regel(79, w.paar(edbk_d_auf_flaeche_nt_ms, edbk_d_auf_hoechstlast_nt_ms));
    pruefe_regel(80, w.paar(edbk_i_auf_lv_nt_ms, edbk_d_auf_inst_sr_lv_nt_ms));
    pruefe_regel(81, w.paar(edbk_i_auf_lv_d_nt_ms, edbk_d_auf_inst_sr_wv_nt_ms));
    pruefe_regel(82, w.gruppe(edbk_d_auf_hoechstlast_nt_ms,
                              {edbk_d_auf_inst_sr_on_nt_ms, edbk_d_auf_inst_sr_lv_nt_ms, edbk_d_auf_inst_sr_wv_nt_ms}));

    // Rules 83 to 86 and 87 to 90 share their first columns, so each of these is compared with two
    // partners.
    static const SPaar PAARE_83_91[] = {
        {83, edbk_i_ab_unterbr_lv_nt_ns, edbk_d_ab_lvmin_nt_ns},
        {84, edbk_i_ab_unterbr_wv_nt_ns, edbk_d_ab_wvmin_nt_ns},
        {85, edbk_i_auf_unterbr_lv_nt_ns, edbk_d_auf_lvmin_nt_ns},
        {86, edbk_i_auf_unterbr_wv_nt_ns, edbk_d_auf_wvmin_nt_ns},
        {87, edbk_i_ab_unterbr_lv_nt_ns, edbk_i_ab_lv_nt_ns},
        {88, edbk_i_ab_unterbr_wv_nt_ns, edbk_i_ab_lv_d_nt_ns},
        {89, edbk_i_auf_unterbr_lv_nt_ns, edbk_i_auf_lv_nt_ns},
        {90, edbk_i_auf_unterbr_wv_nt_ns, edbk_i_auf_lv_d_nt_ns},
        {91, edbk_d_ab_flaeche_nt_ns, edbk_d_ab_hoechstlast_nt_ns},
    };
    for (const SPaar& p : PAARE_83_91) pruefe_regel(p.regel, w.paar(p.a, p.b));
    pruefe_regel(92, w.gruppe(edbk_d_ab_hoechstlast_nt_ns, {edbk_i_ab_lv_nt_ns, edbk_i_ab_lv_d_nt_ns}));
    pruefe_regel(93, w.paar(edbk_d_auf_flaeche_nt_ns, edbk_d_auf_hoechstlast_nt_ns));
    pruefe_regel(94, w.gruppe(edbk_d_auf_hoechstlast_nt_ns, {edbk_i_auf_lv_nt_ns, edbk_i_auf_lv_d_nt_ns}));

    // The six rules below demand a value only from 2016 on. For 2015 the left side is false, and
    // the column isn't even read.
    const bool ab_2016 = jahr >= 2016;
    pruefe_regel(95, ab_2016 && w.leer(edbk_d_hoechstlast_hsms));
    pruefe_regel(97, ab_2016 && w.leer(edbk_d_hoechstlast_msns));
    pruefe_regel(99, ab_2016 && w.leer(edbk_i_anschlusspkt_ms));
    pruefe_regel(101, ab_2016 && w.leer(edbk_i_anschlusspkt_ns));
    pruefe_regel(103, ab_2016 && w.leer(edbk_d_skl_haus_kabel));
    pruefe_regel(105, ab_2016 && w.leer(edbk_d_skl_haus_freil));

    // Both results are written after the last rule, so they stand for the whole check. Without a
    // broken rule the entry is true and the status 1, while the method itself returns false.
    fpruefergebnisse[0] = !fehler;
    setze_uint(edbk_i_status, fehler ? 0 : 1);
    return fehler;
}

// Returns true when no record breaks a rule, also when no record matches. Year 0 takes the records
// of all years, and an empty evunummer those of all operators. The first faulty record ends the
// loop, so the records after it are not checked and keep their former status. The rule texts are
// dropped.
bool CStrukturen::pruefe_jahr(int jahr, const CQString& evunummer)
{
    for (CStruktur* s : gib_strukturen_jahr(jahr)) {
        if (!evunummer.isEmpty() && s->gib_schluessel().evunummer != evunummer) continue;
        CQString text;
        if (s->pruefe(text)) return false;
    }
    return true;
}
