/*
 * Holds the network rule texts in four process-wide tables and builds message texts from them.
 * Loading chooses the file names, opens the files in pairs and refills the matching two tables;
 * look-ups map a rule kind to its table and search it by code. Nothing here locks, so loading or
 * clearing must not overlap with a look-up.
 */
#include "zevav/model/netzregeln.h"

#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/regeldatei.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>

#include <map>
#include <memory>

namespace {

ORV_RECORD_FUNKTION(netzsammlung_klasse, "CGGDatensaetze")

using CRegeln = CRegeltabelle;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

CRegeln& tabelle(int nummer)
{
    // Created on first use and kept until the program ends. The index is not checked, so callers
    // must pass 0 to 3.
    static CRegeln tabellen[4];
    return tabellen[nummer];
}

// The table of a kind, null for a kind outside 0 to 4.
CRegeln* tabelle_der_art(int art)
{
    switch (art) {
    case 0: return &tabelle(0);
    case 1:
    case 4: return &tabelle(1);
    case 2: return &tabelle(2);
    case 3: return &tabelle(3);
    default: return nullptr;
    }
}

QString finde(const char* name)
{
    // If the search finds nothing, the bare name is passed on. An empty name would make the import
    // skip the file silently, whereas a name that cannot be opened raises an error.
    const QString pfad = suche_installationsdatei(QString::fromLatin1(name), true, false);
    return pfad.isEmpty() ? QString::fromLatin1(name) : pfad;
}

}  // namespace

void importiere_netzregel(const CQString& datei_a, const CQString& datei_b, bool oesterreich)
{
    const std::unique_ptr<CQIODatei> a = oeffne_regeldatei(datei_a, funktion_klasse(), "importiere_netzregel");
    const std::unique_ptr<CQIODatei> b = oeffne_regeldatei(datei_b, funktion_klasse(), "importiere_netzregel");
    CRegeln& tab_a = tabelle(oesterreich ? 2 : 0);
    CRegeln& tab_b = tabelle(oesterreich ? 3 : 1);
    // Both tables are emptied even if one file name is empty, so a skipped file leaves an empty
    // table and not its earlier rules.
    tab_a.clear();
    tab_b.clear();
    lies_regeldatei(a.get(), tab_a, netzsammlung_klasse(), "importiere_netzregel");
    lies_regeldatei(b.get(), tab_b, netzsammlung_klasse(), "importiere_netzregel");
}

void lade_netzregeln()
{
    // Without the A file, table 0 stays empty, and each look-up of kind 0 logs a missing rule.
    const QString a = gib_kundenversion() == 23 ? QString() : finde("vdn_regelwerk_netzdaten_a.inf");
    importiere_netzregel(CQString(a), CQString(finde("vdn_regelwerk_netzdaten_b.inf")), false);
    // In other variants the Austrian tables are not touched, not even cleared.
    if (ist_oesterreich_variante())
        importiere_netzregel(CQString(finde("xuev_regelwerk_netzdaten_a.inf")),
                             CQString(finde("xuev_regelwerk_netzdaten_b.inf")), true);
}

void loesche_netzregeln()
{
    for (int i = 0; i < 4; ++i) tabelle(i).clear();
}

CQString gib_netzregel(int art, const CQString& code)
{
    QString text = code + QStringLiteral(" : ");
    if (const CRegeln* regeln = tabelle_der_art(art)) {
        const auto it = regeln->find(code);
        if (it == regeln->end()) {
            // Kinds 0 and 2 read the A tables; the log message names the rule file's letter
            // accordingly.
            const bool a = art == 0 || art == 2;
            const CQString meldung = a ? tr("Netzprüfregel A mit Nummer %1 nicht vorhanden! ")
                                       : tr("Netzprüfregel B mit Nummer %1 nicht vorhanden! ");
            protokolliere_meldung(E_EINGABEFEHLER, netzsammlung_klasse(), CQString("gib_netzregel"),
                                  CQString(meldung.arg(code)));
        } else {
            text += it->second;
        }
    }
    text += QStringLiteral("\\n\\n");
    return CQString(text);
}

// The number becomes plain decimal text, so 7 finds the code "7" but not "07".
CQString gib_netzregel_nummer(int art, int nummer) { return gib_netzregel(art, CQString(QString::number(nummer))); }

bool ist_netzregel_vorhanden(int art, const CQString& code)
{
    const CRegeln* regeln = tabelle_der_art(art);
    if (!regeln) return true;
    return !regeln->empty() && regeln->count(code) > 0;
}

// These references stay valid for the whole run, but a later import or loesche_netzregeln changes
// the contents behind them.
const CRegeltabelle& gib_regelwerk_netzdaten_fnn_a() { return tabelle(0); }
const CRegeltabelle& gib_regelwerk_netzdaten_fnn_b() { return tabelle(1); }
const CRegeltabelle& gib_regelwerk_netzdaten_xuev_a() { return tabelle(2); }
const CRegeltabelle& gib_regelwerk_netzdaten_xuev_b() { return tabelle(3); }
