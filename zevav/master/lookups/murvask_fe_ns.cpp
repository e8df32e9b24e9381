#include "zevav/master/lookups/murvask_fe_ns.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <QDebug>

#include <set>
#include <utility>
#include <vector>

ORV_KLASSE_DEF(CMurvask_fe_ns, CObjekt)

namespace {

const char* const TABELLE = "murvask_fe_ns";

using Bedingungen = std::vector<std::pair<const char*, CQString>>;

// "a = ? AND ..." with the values bound. The lists hand out trimmed texts,
// so the columns are compared trimmed; rows the table grew by keep an empty
// value as NULL.
QString bedingung(const Bedingungen& bedingungen, CSqlFelder& werte)
{
    QStringList teile;
    for (const auto& b : bedingungen) {
        const QString spalte = QLatin1String(b.first);
        teile << (b.second.isEmpty() ? QStringLiteral("(TRIM(%1) = ? OR %1 IS NULL)").arg(spalte)
                                     : QStringLiteral("TRIM(%1) = ?").arg(spalte));
        werte.binde(b.second.isEmpty() ? QString(QLatin1String("")) : QString(b.second).trimmed());
    }
    return teile.isEmpty() ? QString() : QStringLiteral(" WHERE ") + teile.join(QStringLiteral(" AND "));
}

// The trimmed values of column 0 over the rows matching every condition, in
// query order; false when the query could not run (reported).
bool lies(const QString& spalten, const Bedingungen& bedingungen, const char* funktion, int spur, bool cursor,
          QStringList& werte_aus, int* zeilen = nullptr)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT %1 FROM murvask_fe_ns").arg(spalten) + bedingung(bedingungen, werte);
    if (cursor) setze_wartecursor(true);
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, CMurvask_fe_ns::klassen_id(), CQString(funktion),
                                     CQString(TABELLE));
        if (cursor) setze_wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, spur, false);
        if (!abfrage.isValid()) continue;
        werte_aus << QString(CIDataBase::gib_sql_wert(abfrage.value(0))).trimmed();
        if (zeilen) ++*zeilen;
    }
    if (cursor) setze_wartecursor(false);
    return true;
}

QStringList auswahlliste(const char* spalte, const Bedingungen& bedingungen, const char* funktion)
{
    QStringList gelesen;
    lies(QLatin1String(spalte), bedingungen, funktion, 1, true, gelesen);
    std::set<QString> texte;
    for (const QString& t : gelesen)
        if (!t.isEmpty()) texte.insert(t);
    QStringList liste{QString()};
    for (const QString& t : texte) liste << t;
    return liste;
}

}  // namespace

CMurvask_fe_ns::CMurvask_fe_ns(const CQString& netz)
{
    if (!netz.isEmpty()) fnetz = netz;
}

CMurvask_fe_ns::~CMurvask_fe_ns() = default;

void CMurvask_fe_ns::ausgabe(std::ostream&) const {}

QStringList CMurvask_fe_ns::gib_ortliste(const CQString& netz)
{
    fnetz = netz;
    return auswahlliste("ort", {{"netz", netz}}, "gib_ortliste");
}

QStringList CMurvask_fe_ns::gib_teilortliste(const CQString& netz, const CQString& ort) const
{
    return auswahlliste("teilort", {{"netz", netz}, {"ort", ort}}, "gib_teilortliste");
}

QStringList CMurvask_fe_ns::gib_strassenliste(const CQString& netz, const CQString& ort, const CQString& teilort) const
{
    return auswahlliste("strasse", {{"netz", netz}, {"ort", ort}, {"teilort", teilort}}, "gib_strassenliste");
}

CQString CMurvask_fe_ns::gib_ortskuerzel(const CQString& netz, const CQString& ort, const CQString& teilort) const
{
    QStringList gelesen;
    lies(QStringLiteral("kzort"), {{"netz", netz}, {"ort", ort}, {"teilort", teilort}}, "gib_ortskuerzel", 1, true,
         gelesen);
    for (const QString& k : gelesen)
        if (!k.isEmpty()) return CQString(k);
    return CQString();
}

CQString CMurvask_fe_ns::ergaenze_fehlerorte(const CStoerung& stoerung)
{
    if (!stoerung.ist_niederspannung()) return CQString();
    setze_wartecursor(true);
    for (const CVDNFehlerort* fo : stoerung.gib_fehlerorte()) {
        if (!fo) continue;
        const CQString ort = fo->gib_ort();
        const CQString strasse = fo->gib_strasse();
        const CQString sta_ab = fo->gib_stkabk();
        const CQString sta_lang = fo->gib_stknam();
        const CQString abgang = fo->gib_uwsw();
        const CQString kvs1 = fo->gib_zwischenstat();
        const CQString kvs2 = fo->gib_undstat();
        qDebug().noquote() << QStringLiteral("Ort: %1 Strasse: %2 Statkenn: %3 Statnam: %4 Abgang: %5 KVS1: %6 KVS2: %7")
                                  .arg(ort, strasse, sta_ab, sta_lang, abgang, kvs1, kvs2);
        if (!find_item(sta_ab, sta_lang, abgang, kvs1, ort, strasse))
            new_record(sta_ab, sta_lang, abgang, kvs1, ort, strasse);
        if (!kvs2.isEmpty() && !find_item(sta_ab, sta_lang, abgang, kvs2, ort, strasse))
            new_record(sta_ab, sta_lang, abgang, kvs2, ort, strasse);
    }
    setze_wartecursor(false);
    return CQString();
}

bool CMurvask_fe_ns::find_item(CQString sta_ab, CQString sta_lang, CQString abgang, CQString kvs, CQString ort,
                               CQString strasse)
{
    (void)sta_lang;
    if (sta_ab.isEmpty()) return true;
    Bedingungen bedingungen{{"netz", fnetz}, {"sta_ab", sta_ab}};
    for (const auto& b : {std::make_pair("abgang", abgang), std::make_pair("kvs", kvs), std::make_pair("ort", ort),
                          std::make_pair("strasse", strasse)})
        if (!b.second.isEmpty()) bedingungen.emplace_back(b.first, b.second);
    QStringList gelesen;
    int zeilen = 0;
    if (!lies(QStringLiteral("netz,sta_ab,sta_lang,abgang,kvs,ort,strasse"), bedingungen, "find_item", 7, false,
              gelesen, &zeilen))
        return false;
    return zeilen > 0;
}

CQString CMurvask_fe_ns::new_record(CQString sta_ab, CQString sta_lang, CQString abgang, CQString kvs, CQString ort,
                                    CQString strasse)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    const CQString tabelle(TABELLE);
    if (!db) return CQString(QStringLiteral("Fehler beim Zugriff auf Tabelle %1").arg(tabelle));
    const CQString id_spalte("ID");
    int id = -1;
    bool einfuegen = true;
    const CQString fehler = db->NeuerDatensatz(tabelle, id_spalte, id, einfuegen);
    if (!fehler.isEmpty()) return fehler;
    CSqlFelder felder;
    if (einfuegen) CIDataBase::beginne_insert(felder, id);
    const std::pair<const char*, CQString> spalten[] = {{"netz", fnetz},   {"sta_ab", sta_ab}, {"sta_lang", sta_lang},
                                                        {"abgang", abgang}, {"kvs", kvs},       {"ort", ort},
                                                        {"strasse", strasse}};
    for (const auto& s : spalten) db->schreibe_feld_text(einfuegen, felder, CQString(s.first), 0, s.second);
    const CQString sql = einfuegen ? CIDataBase::gib_insert_text(felder, tabelle, id_spalte)
                                   : CIDataBase::gib_update_text(felder, tabelle, id_spalte, id);
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    if (abfrage.isActive()) return CQString();
    CIDataBase::melde_sql_fehler(abfrage, sql, felder, klassen_id(), CQString("new_record"), tabelle);
    return CQString(QStringLiteral("Fehler beim Zugriff auf Tabelle %1").arg(tabelle));
}
