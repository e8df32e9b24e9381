/*
 * Reads a description file that gives columns their DVGW tags and answers look-ups in both
 * directions. An object is filled by lies_datei and then made known to the program with
 * setze_wasser_dvgw_tags; the free functions work on that object and have a result for the case
 * that none is set. Columns and tags are held in two parallel vectors, searched in file order, so
 * the first entry for a column wins. Where no tag exists, the name from the database description
 * can take its place.
 */
#include "wasser/model/wasser_dvgwtags.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/wasser_bezeichner.h"

#include <QCoreApplication>

#include <atomic>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CWasserDataBase", text); }

std::atomic<const CWasserDVGWTags*>& programm_tags()
{
    // The atomic covers the pointer only, not the vectors behind it, so an object should be filled
    // before it is set and not be read into again while others use it.
    static std::atomic<const CWasserDVGWTags*> tags{nullptr};
    return tags;
}

// Every occurrence of alt in text replaced by neu.
QString ersetze(QString text, const QString& alt, const QString& neu) { return text.replace(alt, neu); }

// Expects both texts in lower case, as gib_spalte_zu_tag passes them.
bool passt(const QString& tag, const QString& name)
{
    if (tag == name)
        return true;
    // Such a tag is decided here and never reaches the prefix rules below: "x_awst3" matches
    // "x_w3" and itself, but not "awst_x_awst3".
    if (tag.endsWith(QLatin1String("_awst3")))
        return ersetze(tag, QStringLiteral("_awst3"), QStringLiteral("_w3")) == name;
    // The replacement removes every "awst_" in the name, not just the leading one.
    if (name.startsWith(QLatin1String("awst_")))
        return tag == ersetze(name, QStringLiteral("awst_"), QString());
    if (name.startsWith(QLatin1String("struk_"))) {
        const QString ohne = ersetze(name, QStringLiteral("struk_"), QString());
        // Two names whose tag is spelled differently, so removing the prefix is not enough.
        return tag == ohne || (ohne == QLatin1String("wasser_endk") && tag == QLatin1String("wa_endv_aw")) ||
               (ohne == QLatin1String("wasser_weiter") && tag == QLatin1String("wa_weiterv_aw"));
    }
    return false;
}

}  // namespace

bool CWasserDVGWTags::lies_datei(const QString& pfad)
{
    CQCat* cat = CQCat::gib_instanz();
    CQIODatei datei{CQString(pfad)};
    // A failure returns before the vectors are cleared, so the entries read earlier stay in place.
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false)) {
        cat->error(CQString(tr("TAG-Beschreibung-Datei '%1' kann nicht zum Lesen geöffnet werden").arg(pfad)));
        return false;
    }
    cat->info(CQString(tr("Einlesen TAG-Beschreibung '%1'").arg(pfad)));
    const CFeldtrennerWechsel trenner(';');
    fspalten.clear();
    ftags.clear();

    CQString zeile;
    int nummer = 0;
    while (datei.lese_zeile(zeile, nummer, true)) {
        CQIOZeileExcel felder;
        felder.lese_zeile(CQString(zeile.trimmed()), true);
        // A faulty line is reported and skipped. The result stays true, so it tells only that the
        // file could be opened, not that each line was usable.
        if (felder.gib_anzahl() < 2) {
            cat->error(CQString(tr("Zeile %1: fehlerhaftes Format").arg(nummer)));
            continue;
        }
        const CQString bezeichner = felder.gib_element(0);
        const unsigned int spalte = gib_enum_zu_text(bezeichner);
        if (spalte == WASSER_NICHT_GESETZT) {
            cat->error(CQString(tr("Undefiniertes Attribut '%1' (Zeile %2)").arg(bezeichner).arg(nummer)));
            continue;
        }
        // Both vectors grow together, after all checks, because the look-ups use one index for
        // both.
        fspalten.push_back(spalte);
        ftags.push_back(felder.gib_element(1));
    }
    datei.schliesse();
    return true;
}

CQString CWasserDVGWTags::gib_tag(unsigned int spalte) const
{
    for (size_t i = 0; i < fspalten.size(); ++i)
        if (fspalten[i] == spalte)
            return ftags[i];
    return CQString();
}

CQString CWasserDVGWTags::gib_tag_oder_spalte(const CDBDatenstruktur* struktur, unsigned int tabelle,
                                             unsigned int spalte) const
{
    const CQString tag = gib_tag(spalte);
    // An entry with an empty tag counts as no tag and also falls back to the column name.
    if (!tag.isEmpty())
        return tag;
    const CDBTabelle* beschreibung = struktur ? struktur->finde_tabelle(tabelle) : nullptr;
    return beschreibung ? beschreibung->gib_spaltenname(spalte) : CQString();
}

unsigned int CWasserDVGWTags::gib_spalte_zu_tag(const QString& name) const
{
    const QString klein = name.toLower();
    // The first match in file order wins, even if a later tag would equal the name exactly.
    for (size_t i = 0; i < fspalten.size(); ++i)
        if (passt(ftags[i].toLower(), klein))
            return fspalten[i];
    return WASSER_NICHT_GESETZT;
}

// Only the pointer is stored: the caller keeps ownership, and the object has to live until another
// one or null is set.
void setze_wasser_dvgw_tags(const CWasserDVGWTags* tags) { programm_tags().store(tags); }
const CWasserDVGWTags* gib_wasser_dvgw_tags() { return programm_tags().load(); }

CQString gib_dvgw_tag(unsigned int spalte)
{
    // Loaded once into a local, so that the test and the call see the same object even if another
    // thread sets a new one in between.
    const CWasserDVGWTags* tags = gib_wasser_dvgw_tags();
    return tags ? tags->gib_tag(spalte) : CQString();
}

unsigned int gib_spalte_zu_dvgw_tag(const QString& name)
{
    const CWasserDVGWTags* tags = gib_wasser_dvgw_tags();
    return tags ? tags->gib_spalte_zu_tag(name) : WASSER_NICHT_GESETZT;
}

CQString gib_dvgw_tag_oder_spalte(unsigned int tabelle, unsigned int spalte)
{
    const CWasserDVGWTags* tags = gib_wasser_dvgw_tags();
    const CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff();
    const CDBDatenstruktur* struktur = zugriff ? zugriff->gib_datenstruktur() : nullptr;
    if (tags)
        return tags->gib_tag_oder_spalte(struktur, tabelle, spalte);
    // An empty object knows no tag, so this leads straight to the column name.
    return CWasserDVGWTags().gib_tag_oder_spalte(struktur, tabelle, spalte);
}
