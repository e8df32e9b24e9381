#include "sektor/csektoranweisung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/transaktion.h"

namespace sektor_anweisungen {

namespace {

constexpr int kStandardlaenge = 255;

bool ist_zeitart(unsigned int typ) { return typ == typ_zeit || typ == typ_datumzeit || typ == typ_vdnzeit; }

bool passt(EArt art, unsigned int typ)
{
    switch (art) {
    case EArt::zeit: return ist_zeitart(typ);
    case EArt::bool_: return typ == typ_bool;
    case EArt::ganzzahl: return typ == typ_zeile || typ == typ_int || typ == typ_id;
    case EArt::aufzaehlung: return typ == typ_enum;
    case EArt::gleitkomma: return typ == typ_double;
    case EArt::text: return typ == typ_text;
    }
    return false;
}

}  // namespace

CAnweisung::CAnweisung(CCDataBase* verbindung, const CDBTabelle* tabelle, const CQString& tabellenname)
    : fverbindung(verbindung), ftabelle(tabelle), ftabellenname(tabellenname)
{
}

void CAnweisung::beginne_insert(const CQString& idspalte, int id)
{
    finsert = true;
    ffelder.leere();
    ffelder.spalten() = CQString(QStringLiteral(",%1").arg(idspalte));
    ffelder.werte() = CQString(QStringLiteral(",?"));
    ffelder.binde(QVariant(id));
}

void CAnweisung::beginne_update()
{
    finsert = false;
    ffelder.leere();
    ffelder.spalten() = CQString(QStringLiteral("UPDATE %1 SET ").arg(ftabellenname));
    fkopflaenge = ffelder.spalten().size();
}

bool CAnweisung::hat_spalten() const
{
    return finsert || ffelder.spalten().size() > fkopflaenge;
}

void CAnweisung::schreibe(unsigned int spalte, const CDBDaten& daten)
{
    if (!ftabelle || ftabelle->gib_index(spalte, false) < 0)
        return;
    const CQString name = ftabelle->gib_spaltenname(spalte);
    if (!ist_sql_name(name))
        return;
    const unsigned int typ = ftabelle->gib_datentyp(spalte);
    switch (typ) {
    case typ_bool: schreibe_feld_bool(finsert, ffelder, name, daten.gib_bool(spalte)); break;
    case typ_double: schreibe_feld_double(finsert, ffelder, name, daten.gib_double(spalte, true)); break;
    case typ_enum: schreibe_feld_uint(finsert, ffelder, name, daten.gib_enum(spalte), true); break;
    case typ_zeile:
    case typ_int:
    case typ_id:
        schreibe_feld_uint(finsert, ffelder, name, static_cast<unsigned int>(daten.gib_int(spalte, true)), true);
        break;
    case typ_text:
        fverbindung->schreibe_feld_text(finsert, ffelder, name, ftabelle->gib_groesse(spalte, kStandardlaenge),
                                        daten.gib_string(spalte));
        break;
    case typ_zeit:
    case typ_datumzeit:
    case typ_vdnzeit:
        fverbindung->schreibe_feld_zeit(finsert, ffelder, name, daten.gib_zeit(spalte), false);
        break;
    default:
        // Lists and long texts are written apart.
        break;
    }
}

void CAnweisung::schreibe_text(unsigned int spalte, const CQString& text)
{
    if (!ftabelle || ftabelle->gib_index(spalte, false) < 0)
        return;
    const CQString name = ftabelle->gib_spaltenname(spalte);
    if (ist_sql_name(name))
        fverbindung->schreibe_feld_text(finsert, ffelder, name, ftabelle->gib_groesse(spalte, kStandardlaenge), text);
}

void CAnweisung::schreibe_zeit(unsigned int spalte, const CZeitVDN& zeit)
{
    if (!ftabelle || ftabelle->gib_index(spalte, false) < 0)
        return;
    const CQString name = ftabelle->gib_spaltenname(spalte);
    if (ist_sql_name(name))
        fverbindung->schreibe_feld_zeit(finsert, ffelder, name, zeit, false);
}

void CAnweisung::schreibe_zahl(unsigned int spalte, int zahl)
{
    if (!ftabelle || ftabelle->gib_index(spalte, false) < 0)
        return;
    const CQString name = ftabelle->gib_spaltenname(spalte);
    if (ist_sql_name(name))
        schreibe_feld_int(finsert, ffelder, name, zahl);
}

void CAnweisung::schreibe_lock(unsigned int spalte, bool gesetzt)
{
    if (!ftabelle || ftabelle->gib_index(spalte, false) < 0)
        return;
    const CQString name = ftabelle->gib_spaltenname(spalte);
    if (ist_sql_name(name))
        schreibe_feld_x(finsert, ffelder, name, gesetzt);
}

void CAnweisung::schreibe_art(EArt art, const CDBDaten& daten, const std::set<unsigned int>& ausser)
{
    for (unsigned int spalte : gib_spalten(ftabelle, art))
        if (!ausser.count(spalte))
            schreibe(spalte, daten);
}

CQString CAnweisung::schliesse(const CQString& idspalte, int id, bool semikolon)
{
    if (finsert) {
        return CQString(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                            .arg(ftabellenname, ffelder.spalten().mid(1), ffelder.werte().mid(1)));
    }
    QString sql = ffelder.spalten();
    if (sql.size() > fkopflaenge && sql.at(fkopflaenge) == QLatin1Char(','))
        sql[fkopflaenge] = QLatin1Char(' ');
    sql += QStringLiteral(" WHERE %1=?").arg(idspalte);
    if (semikolon)
        sql += QLatin1Char(';');
    ffelder.binde(QVariant(id));
    return CQString(sql);
}

std::vector<unsigned int> gib_spalten(const CDBTabelle* tabelle, EArt art)
{
    std::vector<unsigned int> spalten;
    if (!tabelle)
        return spalten;
    for (unsigned int spalte : tabelle->gib_enumeratoren())
        if (passt(art, tabelle->gib_datentyp(spalte)))
            spalten.push_back(spalte);
    return spalten;
}

bool fuehre_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder, KlassenId klasse,
                const CQString& kontext, const CQString& tabelle)
{
    CSqlAbfrage abfrage(sql, felder, verbindung);
    if (abfrage.isActive())
        return true;
    zeige_sql_fehler(abfrage, sql, felder, klasse, kontext, tabelle);
    return false;
}

void lies_wert(CCDataBase* verbindung, const CDBTabelle* tabelle, CDBDaten& daten, unsigned int spalte,
               const QVariant& wert)
{
    switch (tabelle->gib_datentyp(spalte)) {
    case typ_bool: daten.setze_bool(spalte, verbindung->gib_bool(wert, false)); break;
    // Numbers raw: NULL and 99999999 stay unset, so that a value never
    // entered does not come back as 0.
    case typ_double: daten.setze_double(spalte, verbindung->gib_double_roh(wert)); break;
    case typ_enum: daten.setze_enum(spalte, static_cast<unsigned int>(verbindung->gib_int_roh(wert))); break;
    case typ_zeile:
    case typ_int: daten.setze_int(spalte, verbindung->gib_int_roh(wert)); break;
    case typ_id: daten.setze_int(spalte, verbindung->gib_int(wert)); break;
    case typ_text: daten.setze_string(spalte, verbindung->gib_text(wert)); break;
    case typ_zeit:
    case typ_datumzeit:
    case typ_vdnzeit: daten.setze_zeit(spalte, verbindung->gib_zeit(wert)); break;
    default: break;
    }
}

bool ist_lesbar(const CDBTabelle* tabelle, unsigned int spalte, bool mit_id)
{
    const unsigned int typ = tabelle->gib_datentyp(spalte);
    return typ == typ_bool || typ == typ_double || typ == typ_enum || typ == typ_int || typ == typ_text ||
           typ == typ_vdnzeit || (mit_id && typ == typ_id);
}

int zaehle_treffer(CSqlAbfrage& abfrage, CCDataBase& verbindung)
{
    if (verbindung.kennt_abfragegroesse() && abfrage.size() >= 0)
        return abfrage.size();
    int anzahl = 0;
    while (abfrage.next()) {
        verbindung.protokolliere_sql_zeile(abfrage, 1, false);
        ++anzahl;
    }
    return anzahl;
}

CQString binde_zeit(CCDataBase& verbindung, CSqlFelder& werte, const CZeitVDN& zeit)
{
    CSqlFelder feld;
    verbindung.schreibe_feld_zeit(true, feld, CQString("z"), zeit, false);
    werte.binde_alle(feld);
    return CQString(feld.werte().mid(1));
}

SSektorSatz::SSektorSatz(CCDataBase* v, const CDBTabelle* t, const CQString& n, KlassenId k)
    : verbindung(v), tabelle(t), name(n), klasse(k)
{
    if (tabelle && tabelle->gib_id_spalte() != 99999999) {
        const CQString id = tabelle->gib_spaltenname(tabelle->gib_id_spalte());
        if (ist_sql_name(id))
            idname = id;
    }
}

CQString erzeuge_zeile(SSektorSatz& satz, const std::function<void(CAnweisung&)>& schreibe,
                       const std::function<void(int)>& setze_id, const CQString& fehler, const CQString& logtext)
{
    CTransaktion transaktion(satz.verbindung);
    int id = -1;
    bool einfuegen = false;
    const CQString neu = satz.verbindung->NeuerDatensatz(satz.name, satz.idname, id, einfuegen);
    if (!neu.isEmpty())
        return neu;
    CAnweisung a(satz.verbindung, satz.tabelle, satz.name);
    if (einfuegen)
        a.beginne_insert(satz.idname, id);
    else
        a.beginne_update();
    schreibe(a);
    const CQString sql = a.schliesse(satz.idname, id, true);
    if (!fuehre_aus(satz.verbindung, sql, a.gib_felder(), satz.klasse, CQString("create_in_db"), satz.name) ||
        !transaktion.bestaetige()) {
        transaktion.verwirf();
        CQCat::gib_instanz()->error(logtext);
        return fehler;
    }
    setze_id(id);
    return CQString();
}

CQString fuehre_update(SSektorSatz& satz, CAnweisung& anweisung, int id, bool semikolon, const char* kontext,
                       const CQString& fehler, const CQString& logtext)
{
    if (!anweisung.hat_spalten())
        return CQString();
    const CQString sql = anweisung.schliesse(satz.idname, id, semikolon);
    if (fuehre_aus(satz.verbindung, sql, anweisung.gib_felder(), satz.klasse, CQString(kontext), satz.name))
        return CQString();
    CQCat::gib_instanz()->error(logtext);
    return fehler;
}

CQString schreibe_langtext(SSektorSatz& satz, unsigned int spalte, const CQString& text, int id)
{
    if (!satz.tabelle || satz.tabelle->gib_index(spalte, false) < 0)
        return CQString();
    const CQString name = satz.tabelle->gib_spaltenname(spalte);
    if (!ist_sql_name(name))
        return CQString();
    return satz.verbindung->update_blob(text, satz.name, name, satz.idname, id);
}

bool lies_langtext(SSektorSatz& satz, unsigned int spalte, int id, CQString& text, const char* kontext)
{
    if (!satz.tabelle || satz.tabelle->gib_index(spalte, false) < 0)
        return true;
    const CQString name = satz.tabelle->gib_spaltenname(spalte);
    if (!ist_sql_name(name))
        return false;
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(name, satz.name, satz.idname));
    CSqlAbfrage abfrage(sql, felder, satz.verbindung);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, felder, satz.klasse, CQString(kontext), satz.name);
        return false;
    }
    if (abfrage.next() && !abfrage.value(0).isNull())
        text = satz.verbindung->gib_text(abfrage.value(0));
    return true;
}

bool lies_zeile(SSektorSatz& satz, CDBDaten& daten, int id, unsigned int lockspalte, unsigned int zeitspalte,
                const std::set<unsigned int>& ausser, bool mit_id, bool& zeile, const char* kontext)
{
    zeile = false;
    std::vector<unsigned int> spalten{lockspalte, zeitspalte};
    for (unsigned int spalte : satz.tabelle->gib_enumeratoren())
        if (!ausser.count(spalte) && ist_lesbar(satz.tabelle, spalte, mit_id))
            spalten.push_back(spalte);
    QStringList namen;
    for (unsigned int spalte : spalten) {
        if (satz.tabelle->gib_index(spalte, false) < 0)
            return false;
        const CQString name = satz.tabelle->gib_spaltenname(spalte);
        if (!ist_sql_name(name))
            return false;
        namen << name;
    }
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(namen.join(QLatin1Char(',')), satz.name, satz.idname));
    CSqlAbfrage abfrage(sql, felder, satz.verbindung);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, felder, satz.klasse, CQString(kontext), satz.name);
        return false;
    }
    if (!abfrage.next())
        return true;
    zeile = true;
    satz.verbindung->protokolliere_sql_zeile(abfrage, static_cast<int>(spalten.size()), false);
    daten.setze_bool(lockspalte, satz.verbindung->gib_x_flag(abfrage.value(0)));
    daten.setze_zeit(zeitspalte, satz.verbindung->gib_zeit(abfrage.value(1)));
    for (size_t i = 2; i < spalten.size(); ++i)
        lies_wert(satz.verbindung, satz.tabelle, daten, spalten[i], abfrage.value(static_cast<int>(i)));
    return true;
}

}  // namespace sektor_anweisungen
