/*
 * Builds the one-line caption of a network from its id or its key. A key is first reduced to an
 * id, through a matching loaded network or gibNetzID, and the id version then does the rest:
 * loaded networks first, one SELECT on the network table after that. The row read is turned into a
 * temporary key, which only feeds the caption; no record is created or loaded.
 */
#include "zevav/db/netz_bezeichnung.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace CImport {

namespace {

// The loaded networks in key order (equal keys in list order).
std::vector<CNetzZeiger> netze_sortiert()
{
    std::vector<CNetzZeiger> netze;
    for (const CNetzZeiger& n : gib_netzliste())
        if (n)
            netze.push_back(n);
    // The stable sort makes the choice repeatable when several loaded networks fit: the smallest
    // key wins, and among equal keys the earlier list entry.
    std::stable_sort(netze.begin(), netze.end(),
                     [](const CNetzZeiger& a, const CNetzZeiger& b) { return a->schluessel < b->schluessel; });
    return netze;
}

CQString eigene_bezeichnung(const CGGDatensatzBasis& netz, int modus, bool kv)
{
    // A full record has its own caption text; a record of the base type only offers gib_text.
    if (const auto* voll = dynamic_cast<const CGGDatensatz*>(&netz))
        return voll->gib_nr_anzeigetext(modus, kv);
    return netz.gib_text(modus, kv);
}

CQString nicht_gefunden(int netzid)
{
    return CQString(QCoreApplication::translate("CImport", "- Netz mit ID '%1' nicht gefunden -").arg(netzid));
}

ESpannungsgruppe spannungsgruppe_aus(const QString& text)
{
    // An unreadable code must not stop the caption, so the error becomes the unset voltage group.
    // Only the first character of the column is looked at.
    try {
        return gib_vdn_spannungsgruppe(text.left(1).toStdString());
    } catch (const CFehlerBasis&) {
        return E_SPG_NICHT_GESETZT;
    }
}

CQString bezeichnung_modus_4(const CSchluessel& k, const CQString& beschreibung, bool kv)
{
    QString text;
    if (kv)
        text = gib_spannung_text(k.spgruppe) + QStringLiteral(" kV ") + gib_sternpunkt_text(k.sternpunkt);
    else
        text = QString::fromStdString(gib_vdn_spannungsgruppe_code(k.spgruppe));
    // With network number 12 and description Nord the text ends in " Nr. 12 Nord"; with an empty
    // description it ends in " Nr. 12", without a trailing blank.
    text += QStringLiteral(" Nr. ") + k.netz_nr;
    if (!beschreibung.isEmpty())
        text += QLatin1Char(' ') + beschreibung;
    return CQString(text);
}

}  // namespace

CQString gib_netz_bezeichnung(int netzid, int modus, bool kv)
{
    if (netzid <= 0)
        return CQString(QString());
    for (const CNetzZeiger& n : netze_sortiert())
        if (n->gib_iddatenbank() == netzid)
            return eigene_bezeichnung(*n, modus, kv);

    const CQString fehlt = nicht_gefunden(netzid);
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v || !ist_datenbank_verbunden())
        return fehlt;
    auto spalte = [](int id) { return QString(CIDataBase::gib_spaltenname_netze(id)); };
    // The six columns are read back by position below, so their order here must match value(0) to
    // value(5). The id is bound, not written into the text.
    const CQString sql(QStringLiteral("SELECT %1,%2,%3,%4,%5,%6 FROM %7 WHERE (%8=?);")
                           .arg(spalte(edbn_jahr), spalte(edbn_evunummer), spalte(edbn_netz_nr), spalte(edbn_XU),
                                spalte(edbn_XS), spalte(edbn_beschr), QString(CIDataBase::gib_tabellenname(edbt_netze)),
                                spalte(edbn_netzid)));
    CSqlFelder werte;
    werte.binde(QVariant(netzid));
    CSqlAbfrage abfrage(sql, werte, v, true);
    if (!abfrage.isActive() || !abfrage.next())
        return fehlt;
    v->protokolliere_sql_zeile(abfrage, 6, false);

    CSchluessel k;
    k.jahr = static_cast<unsigned>(CIDataBase::gib_sql_int(abfrage.value(0)));
    k.evunummer = CIDataBase::gib_sql_string(abfrage.value(1));
    k.netz_nr = CIDataBase::gib_sql_string(abfrage.value(2));
    k.spgruppe = spannungsgruppe_aus(CIDataBase::gib_sql_string(abfrage.value(3)));
    k.sternpunkt = gib_vdn_sternpunkt(CIDataBase::gib_sql_stdstring(abfrage.value(4)));
    const CQString beschreibung = CIDataBase::gib_sql_string(abfrage.value(5));
    if (modus != 4)
        return gib_netztext(k, beschreibung, modus, kv);
    return bezeichnung_modus_4(k, beschreibung, kv);
}

CQString gib_netz_bezeichnung(const CSchluessel& schluessel, int modus, bool kv)
{
    if (schluessel.spgruppe == E_SPG_NICHT_GESETZT)
        return CQString(QString());
    for (const CNetzZeiger& n : netze_sortiert())
        if (n->schluessel.passt_zu(schluessel))
            return gib_netz_bezeichnung(n->gib_iddatenbank(), modus, kv);
    int id = gibNetzID(schluessel);
    // An id of 0 or below would give an empty caption. The large id instead leads to the not-found
    // text, "- Netz mit ID '99999999' nicht gefunden -", as long as no network has that id.
    if (id == -1)
        id = 99999999;
    return gib_netz_bezeichnung(id, modus, kv);
}

}  // namespace CImport
