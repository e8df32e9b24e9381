/*
 * Loads the gas network operators from a text file into process-wide tables and answers look-ups
 * by operator number. The import chooses and opens the file, then passes its lines to lies_zeile,
 * which sorts them into regions, Länder and operators. An operator line takes its area name and
 * fax numbers from the Länder read so far, so the order of lines matters. At the end the names are
 * handed to CGasNetze. The look-ups only read the tables and find nothing before they are filled.
 */
#include "gas/model/cgasnetzbetreiberdata.h"

#include "gas/model/cgasnetze.h"

#include "zevav/model/netzbetreiber.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/verzeichnisse.h"
#include "sektor/sektor_betreibernummer.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CGasNetzBetreiberData, CObjekt)

namespace {

// Free functions have no class context for translation, so these texts are looked up under
// "QObject".
CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

const QLatin1String kGeloescht("del");

// ANZAHL is the size of the table array; a new table must be placed before it.
enum ETabelle { NAMEN, GEBIETE, LAENDER, FAX_ENERGIE, FAX_DVGW, REGIONEN, ANZAHL };

CGasTextTabelle& tabelle(ETabelle art)
{
    // Created at the first call, so the tables do not depend on the start order of other static
    // objects.
    static CGasTextTabelle tabellen[ANZAHL];
    return tabellen[art];
}

CQString wert_oder_leer(const CGasTextTabelle& t, const CQString& schluessel)
{
    // Uses find because operator[] would insert an empty entry for every unknown key.
    const auto it = t.find(schluessel);
    return it == t.end() ? CQString("") : it->second;
}

CQString feld(const CQIOZeileExcel& felder, int index)
{
    // A missing field reads as empty, which lets lies_zeile handle short lines without testing
    // each index. Only the upper end is checked, so index must not be negative.
    return index < felder.gib_anzahl() ? felder.gib_element(static_cast<unsigned>(index)) : CQString("");
}

void lies_zeile(const CQIOZeileExcel& felder)
{
    const int n = felder.gib_anzahl();
    const CQString erstes = feld(felder, 0);
    if (erstes == QLatin1String("#reg#")) {
        // A marked line with too few fields is skipped, but still returns below so that it is not
        // taken for an operator.
        if (n >= 3) tabelle(REGIONEN)[feld(felder, 1)] = feld(felder, 2);
        return;
    }
    if (erstes == QLatin1String("#bl#")) {
        // All five fields are required so that the three Land tables get their entries together; a
        // line with four changes none of them.
        if (n >= 5) {
            const CQString land = feld(felder, 1);
            tabelle(LAENDER)[land] = feld(felder, 2);
            tabelle(FAX_ENERGIE)[land] = feld(felder, 3);
            tabelle(FAX_DVGW)[land] = feld(felder, 4);
        }
        return;
    }
    // Normalised before use as a key: "12" is stored as "0012".
    const CQString nummer = CGasNetzBetreiberData::normalisiere_nummer(erstes);
    auto b = std::make_shared<CGasNetzBetreiberData>();
    b->fnummer = nummer;
    // The position of the name depends on the field count: "12", "Nord" gives the name Nord, while
    // "12", "Sued", "Nord" gives the area Sued and the name Nord.
    if (n == 2) {
        b->fname = feld(felder, 1);
    } else if (n >= 3) {
        b->ffeld1 = feld(felder, 1);
        b->fgebiet = b->ffeld1;
        b->fname = feld(felder, 2);
        b->ffeld3 = feld(felder, 3);
        b->fland = feld(felder, 4);
        b->fstatus = feld(felder, 5);
        const CQString datum = feld(felder, 6);
        if (!datum.isEmpty()) {
            try {
                CZeitVDN zeit;
                zeit.setze_text(datum);
                if (!zeit.ist_ungueltig()) b->fdatum = zeit;
            } catch (CFehlerBasis& fehler) {
                // A date that cannot be read is reported, but the operator is still loaded, with
                // its date unset.
                fehler.melde(true);
            }
        }
        b->fkurzname = feld(felder, 7);
        if (!b->fland.isEmpty()) {
            const CQString landname = wert_oder_leer(tabelle(LAENDER), b->fland);
            // The Land name stands in for the area only when the line gave none; ffeld1 stays
            // empty and so still shows what the file held.
            if (!landname.isEmpty() && b->ffeld1.isEmpty()) b->fgebiet = landname;
            const CQString fax_energie = wert_oder_leer(tabelle(FAX_ENERGIE), b->fland);
            if (!fax_energie.isEmpty()) b->ffax_energieaufsicht = fax_energie;
            const CQString fax_dvgw = wert_oder_leer(tabelle(FAX_DVGW), b->fland);
            if (!fax_dvgw.isEmpty()) b->ffax_dvgw = fax_dvgw;
        }
        tabelle(GEBIETE)[nummer] = b->fgebiet;
    }
    // A number that occurs again replaces the earlier entry. Holders of the old record's shared
    // pointer keep that record and do not see the new one.
    tabelle(NAMEN)[nummer] = b->fname;
    CGasNetzBetreiberData::gib_alle()[nummer] = b;
}

}  // namespace

CGasNetzBetreiberData::CGasNetzBetreiberData()
    : fnummer(""), fgebiet(""), fname(""), fkurzname(""), ffeld3(""), fland(""), ffeld1(""), fstatus(""),
      ffax_energieaufsicht(""), ffax_dvgw("")
{
}

CGasNetzBetreiberData::CGasNetzBetreiberData(const CQString& nummer, const CQString& name, const CQString& land,
                                             const CQString& fax_energieaufsicht, const CQString& fax_dvgw,
                                             const CQString& feld1, const CQString& status)
    : CGasNetzBetreiberData()
{
    // The number is stored as given; a caller that uses it as a table key has to normalise it
    // first.
    fnummer = nummer;
    fname = name;
    fland = land;
    ffax_energieaufsicht = fax_energieaufsicht;
    ffax_dvgw = fax_dvgw;
    ffeld1 = feld1;
    fstatus = status;
}

CGasNetzBetreiberData::CGasNetzBetreiberData(const CGasNetzBetreiberData& other)
    : CObjekt(other), fnummer(other.fnummer), fgebiet(other.fgebiet), fname(other.fname),
      fkurzname(other.fkurzname), ffeld3(other.ffeld3), fland(other.fland), ffeld1(other.ffeld1),
      fstatus(other.fstatus), ffax_energieaufsicht(other.ffax_energieaufsicht), ffax_dvgw(other.ffax_dvgw),
      fdatum(other.fdatum)
{
}

CGasNetzBetreiberData::~CGasNetzBetreiberData() = default;

void CGasNetzBetreiberData::ausgabe(std::ostream&) const {}

CGasTextTabelle& CGasNetzBetreiberData::gib_namen() { return tabelle(NAMEN); }
CGasTextTabelle& CGasNetzBetreiberData::gib_gebiete() { return tabelle(GEBIETE); }
CGasTextTabelle& CGasNetzBetreiberData::gib_laender() { return tabelle(LAENDER); }
CGasTextTabelle& CGasNetzBetreiberData::gib_laender_fax_energieaufsicht() { return tabelle(FAX_ENERGIE); }
CGasTextTabelle& CGasNetzBetreiberData::gib_laender_fax_dvgw() { return tabelle(FAX_DVGW); }
CGasTextTabelle& CGasNetzBetreiberData::gib_regionen() { return tabelle(REGIONEN); }

CGasNetzBetreiberTabelle& CGasNetzBetreiberData::gib_alle()
{
    static CGasNetzBetreiberTabelle alle;
    return alle;
}

CGasNetzBetreiberZeiger CGasNetzBetreiberData::gib_netzbetreiber(const CQString& nummer)
{
    // The key must match exactly: "12" does not find the operator stored under "0012".
    const auto it = gib_alle().find(nummer);
    return it == gib_alle().end() ? nullptr : it->second;
}

CQString CGasNetzBetreiberData::gib_netzbetreibername(const CQString& nummer)
{
    return wert_oder_leer(gib_namen(), nummer);
}

CQString CGasNetzBetreiberData::gib_anzeigename(const CQString& nummer)
{
    // Reads the record table, whereas gib_netzbetreibername reads the name table. Code that adds
    // an operator must fill both, or the two answers differ.
    const CGasNetzBetreiberZeiger b = gib_netzbetreiber(nummer);
    if (!b) return CQString("");
    return b->fkurzname.isEmpty() ? b->fname : b->fkurzname;
}

CQString CGasNetzBetreiberData::gib_fax_energieaufsicht(const CQString& nummer)
{
    const CGasNetzBetreiberZeiger b = gib_netzbetreiber(nummer);
    // The fax number was copied into the record when it was read, so a later change in the Land
    // table does not reach it.
    return b ? b->ffax_energieaufsicht : CQString("");
}

CQString CGasNetzBetreiberData::gib_fax_dvgw(const CQString& nummer)
{
    const CGasNetzBetreiberZeiger b = gib_netzbetreiber(nummer);
    return b ? b->ffax_dvgw : CQString("");
}

CQString CGasNetzBetreiberData::normalisiere_nummer(const CQString& text)
{
    return normiere_sektor_betreibernummer(text);
}

CQString CGasNetzBetreiberData::gib_dateiname()
{
    return CQString(ist_oesterreich_variante() ? "gasnetzbetreiber_oesterreich.inf" : "gasnetzbetreiber.inf");
}

void CGasNetzBetreiberData::importiere_netzbetreiber()
{
    const QString name = gib_dateiname();
    QString pfad = suche_installationsdatei(name, true, false);
    // When the search finds nothing, the bare file name is tried, and a failure to open it then
    // names the file in the error.
    if (pfad.isEmpty()) pfad = name;
    importiere_netzbetreiber_datei(CQString(pfad));
}

void CGasNetzBetreiberData::importiere_netzbetreiber_datei(const CQString& pfad)
{
    CQIODatei datei(pfad);
    // Thrown before any line is read, so neither the tables nor the names in CGasNetze have been
    // touched. An empty path fails without an attempt to open it.
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false))
        throw CQFehler(E_FATALER_FEHLER, KlassenId(), CQString("importiere_netzbetreiber"),
                       CQString(tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(pfad)));
    lies_betreiberliste_zeilen(datei, "importiere_netzbetreiber", lies_zeile);
    // The old names are cleared only after reading has finished. The refill uses the whole name
    // table, so operators from earlier imports are passed on again as well.
    CGasNetze::loesche_netzbetreibernamen();
    for (const auto& eintrag : gib_namen()) CGasNetze::setze_netzbetreibername(eintrag.first, eintrag.second);
}
