/*
 * Turns rule codes into the text entries that the checks collect, and holds small helpers for
 * status, write protection and field marks. A code arrives either as a string, looked up directly
 * in the catalogue, or as a char pointer, which goes through a cache per thread and catalogue.
 * Both ways append the same form of entry, and both hand an unknown code to the model's own
 * function. The cache drops its contents when the rule state or the table changes.
 */
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"

#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_regelwerk.h"
#include "sektor/sektor_dienste.h"
#include "zevav/model/ceingabeinterface.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace gas_plausi {

// Fills all placeholders in a single pass over the template. A value that itself contains "%1" is
// therefore not filled again, as it could be with chained arg calls.
QString fuelle_platzhalter(const QString& vorlage, const QStringList& werte)
{
    if (werte.isEmpty()) return vorlage;
    QString ergebnis;
    ergebnis.reserve(vorlage.size() + 16 * werte.size());
    const int n = vorlage.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = vorlage.at(i);
        // Reads up to three digits as one number. With two values "%2" is replaced, but "%12"
        // means 12, which has no value, so the sign and its digits stay as they are.
        if (c == QLatin1Char('%') && i + 1 < n && vorlage.at(i + 1).isDigit()) {
            int j = i + 1;
            int nummer = 0;
            while (j < n && vorlage.at(j).isDigit() && nummer < 100) nummer = nummer * 10 + vorlage.at(j++).digitValue();
            if (nummer >= 1 && nummer <= werte.size()) {
                ergebnis += werte.at(nummer - 1);
                // The loop's own increment then moves on to the first character after the number.
                i = j - 1;
                continue;
            }
        }
        ergebnis += c;
    }
    return ergebnis;
}

namespace {

const QLatin1String kTrenner(" : ");
// Holds the characters backslash and n, twice, so four characters and not two line breaks. Code
// that splits or shows the text has to expect them.
const QLatin1String kUmbruch("\\n\\n");

void haenge_eintrag_an(CQString& text, const QString& code, const QString& regel)
{
    // Makes room once for the whole entry instead of growing with each of the four parts.
    text.reserve(text.size() + code.size() + kTrenner.size() + regel.size() + kUmbruch.size());
    text += code;
    text += kTrenner;
    text += regel;
    text += kUmbruch;
}

// Appends the entry of code from the table; a code the table lacks (or an
// unknown catalogue) goes through fehlend, which logs it.
template <class Fehlend>
void haenge_regel_an(CQString& text, const std::map<QString, QString>* regeln, const CQString& code,
                     const QStringList& werte, Fehlend fehlend)
{
    // Without a table the iterator is only a placeholder; the test of regeln comes first below, so
    // it is never compared.
    const auto it = regeln ? regeln->find(code) : std::map<QString, QString>::const_iterator();
    if (!regeln || it == regeln->end()) {
        text += fehlend();
        return;
    }
    haenge_eintrag_an(text, code, werte.isEmpty() ? it->second : fuelle_platzhalter(it->second, werte));
}

const std::map<QString, QString>* stoerungsregeln(int katalog)
{
    if (katalog == katalog_a) return &CGasStoerungen::gib_regeln_a();
    if (katalog == katalog_b) return &CGasStoerungen::gib_regeln_b();
    // An unknown catalogue number gives null, which the callers treat like a missing code.
    return nullptr;
}

const std::map<QString, QString>* netzregeln(int katalog)
{
    if (katalog == katalog_a) return &CGasNetze::gib_regeln_a();
    if (katalog == katalog_b) return &CGasNetze::gib_regeln_b();
    return nullptr;
}

// The rules of one catalogue the checks have named, by code: the text and
// the whole entry, made once; forgotten when a rule file is read again.
// Codes the catalogue lacks are not kept (they are logged at every use).
// The codes come as literals, so the place of the text finds its entry
// first; the text is compared all the same.
class CEintraege {
public:
    // Keeps the finished entry for calls without values, and the bare rule text for those that
    // must fill placeholders first.
    struct SEintrag {
        QString code;
        QString regel;
        QString eintrag;
    };

    // Returns null for a code the catalogue lacks. The pointer it returns holds only until the
    // cache is next cleared, so callers use it at once and do not store it.
    const SEintrag* finde(const std::map<QString, QString>& regeln, const char* code)
    {
        const unsigned stand = gib_gas_regelstand();
        if (stand != fstand || &regeln != fregeln) {
            // Both maps must go together, because the first points into the second.
            fnach_stelle.clear();
            feintraege.clear();
            fstand = stand;
            fregeln = &regeln;
        }
        const auto stelle = fnach_stelle.find(code);
        // The same address can hold other text later, for instance in a reused buffer, so the
        // address alone proves nothing.
        if (stelle != fnach_stelle.end() && std::strcmp(stelle->second->first.c_str(), code) == 0)
            return &stelle->second->second;
        const std::pair<const std::string, SEintrag>* gefunden = finde_text(regeln, code);
        if (!gefunden) return nullptr;
        // Codes made at run time could fill this without end.
        if (fnach_stelle.size() >= kMeisteStellen) fnach_stelle.clear();
        // Assigning rather than inserting replaces an entry whose address now carries another
        // code.
        fnach_stelle[code] = gefunden;
        return &gefunden->second;
    }

private:
    // Limits only the table by address. The one by text cannot outgrow the catalogue, since
    // unknown codes are not stored.
    static constexpr size_t kMeisteStellen = 4096;

    const std::pair<const std::string, SEintrag>* finde_text(const std::map<QString, QString>& regeln, const char* code)
    {
        // Reuses one string for the lookup, so a hit normally needs no new memory.
        fschluessel.assign(code);
        const auto gefunden = feintraege.find(fschluessel);
        if (gefunden != feintraege.end()) return &*gefunden;
        const QString qcode = QString::fromUtf8(code);
        const auto it = regeln.find(qcode);
        if (it == regeln.end()) return nullptr;
        CQString eintrag;
        haenge_eintrag_an(eintrag, qcode, it->second);
        return &*feintraege.emplace(fschluessel, SEintrag{qcode, it->second, eintrag}).first;
    }

    unsigned fstand = 0;
    // Null at first, so the first call always takes the clearing branch and adopts the current
    // table.
    const std::map<QString, QString>* fregeln = nullptr;
    std::string fschluessel;
    std::unordered_map<std::string, SEintrag> feintraege;
    // Points at elements of feintraege. That works because std::unordered_map leaves its elements
    // in place when it rehashes.
    std::unordered_map<const char*, const std::pair<const std::string, SEintrag>*> fnach_stelle;
};

// Per thread: the two fault and the two net catalogues.
CEintraege& eintraege(bool netz, int katalog)
{
    // The slots are 0 and 1 for the fault catalogues a and b, 2 and 3 for the net ones. Each
    // thread fills its own copy, so no lock is needed for them.
    thread_local CEintraege liste[4];
    return liste[(netz ? 2 : 0) + (katalog == katalog_b ? 1 : 0)];
}

template <class Fehlend>
void haenge_regel_an(CQString& text, bool netz, const std::map<QString, QString>* regeln, int katalog,
                     const char* code, const QStringList& werte, Fehlend fehlend)
{
    // The null test comes first: an unknown catalogue number would otherwise share the slot of
    // catalogue a.
    const CEintraege::SEintrag* eintrag = regeln ? eintraege(netz, katalog).finde(*regeln, code) : nullptr;
    if (!eintrag) {
        text += fehlend();
        return;
    }
    if (werte.isEmpty())
        text += eintrag->eintrag;
    else
        haenge_eintrag_an(text, eintrag->code, fuelle_platzhalter(eintrag->regel, werte));
}

} // namespace

void melde_stoerungsregel(CQString& text, int katalog, const CQString& code, const QStringList& werte)
{
    // The model's function is wrapped in a lambda so that it runs, and logs, only when the code is
    // missing.
    haenge_regel_an(text, stoerungsregeln(katalog), code, werte,
                    [&] { return CGasStoerungen::gib_regel(katalog, code, true, true); });
}

void melde_netzregel(CQString& text, int katalog, const CQString& code, const QStringList& werte)
{
    haenge_regel_an(text, netzregeln(katalog), code, werte, [&] { return CGasNetze::gib_netzregel(katalog, code); });
}

// Meant for literals, whose address stays the same from call to call. Codes put together at run
// time fit the CQString overload better.
void melde_stoerungsregel(CQString& text, int katalog, const char* code, const QStringList& werte)
{
    haenge_regel_an(text, false, stoerungsregeln(katalog), katalog, code, werte,
                    [&] { return CGasStoerungen::gib_regel(katalog, CQString(code), true, true); });
}

void melde_netzregel(CQString& text, int katalog, const char* code, const QStringList& werte)
{
    haenge_regel_an(text, true, netzregeln(katalog), katalog, code, werte,
                    [&] { return CGasNetze::gib_netzregel(katalog, CQString(code)); });
}

CQString stoerungsregel(int katalog, const CQString& code, const QStringList& werte)
{
    CQString text;
    melde_stoerungsregel(text, katalog, code, werte);
    return text;
}

CQString netzregel(int katalog, const CQString& code, const QStringList& werte)
{
    CQString text;
    melde_netzregel(text, katalog, code, werte);
    return text;
}

int erfassungsschema(const CGasNetz& netz) { return netz.gib_int(e_gn_i_schema); }

bool netz_hat_schema_a(const CGasStoerung& stoerung)
{
    // A fault without a net counts as not having schema A.
    const CGasNetz* netz = stoerung.gib_netz();
    return netz && erfassungsschema(*netz) == schema_a;
}

void uebernimm_schreibschutz(const CGasStoerung& stoerung)
{
    // The flag is global, not kept per fault. setze_plausi_status asks for it, so it has to be set
    // for the fault at hand before that call.
    setze_globalen_schreibschutz(stoerung.ist_schreibgeschuetzt());
}

} // namespace gas_plausi

void setze_plausi_status(CGasStoerung& stoerung, const CGasPlausiStatus& status, bool erzwingen)
{
    // Write protection stops only the storing, and erzwingen overrides it. The observers are told
    // in either case, so the form and the list show the new result even when the record keeps the
    // old one.
    if (!gib_globalen_schreibschutz() || erzwingen) stoerung.uebernimm_plausi_ergebnisse(status);
    CSektorStoerungsDatensatz::melde_plausi_ergebnisse(status, {stoerung.gib_formular_beobachter(), stoerung.flistitem});
}

void loesche_feldmarkierungen(CGasStoerung& stoerung)
{
    // The fields a net of "Gas Schema A" keeps guided.
    static const std::set<int> schema_a_felder = {e_gs_s_b,   e_gs_s_re,  e_gs_s_us,  e_gs_s_uo,
                                                  e_gs_s_uar, e_gs_s_urm, e_gs_s_unw};
    const bool schema_a = gas_plausi::netz_hat_schema_a(stoerung);
    for (const auto& [spalte, eingabe] : stoerung.gib_eingaben()) {
        // With schema A these fields keep their guidance. A column can also be present without an
        // input, which is skipped.
        if (!eingabe || (schema_a && schema_a_felder.count(spalte))) continue;
        eingabe->leere();
    }
    const CGasSchaden* erster = stoerung.gib_ersten_schaden();
    for (CGasSchaden* schaden : stoerung.gib_schaeden()) {
        for (CEingabeInterface* eingabe : {schaden->gib_eingabe_schadensort(), schaden->gib_eingabe_code2(),
                                           schaden->gib_eingabe_druck()})
            if (eingabe) eingabe->leere();
        // With schema A the cause field of the first damage is spared as well; those of further
        // records are still emptied.
        if (CEingabeInterface* ursache = schaden->gib_eingabe_schadensursache())
            if (!(schema_a && schaden == erster)) ursache->leere();
    }
}
