// Documents of a fault in the documents table: one row per document with
// its description, owned by the fault's record id and object kind 1.
#include "zevav/db/cidatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/model/cstoerung.h"


namespace {

// Object kind of a fault in the documents table.
constexpr int kObjekttypStoerung = 1;

const char* const kNichtVerbunden = "Datenbank NICHT verbunden !";

bool ist_offen(CCDataBase* v) { return v && v->ist_offen(); }

void melde_stoerung(CStoerung* stoerung)
{
    CQCat::gib_instanz()->error(CQString("Störung ") + stoerung->gib_schluessel_text());
}

QVariant stoerungs_id(const CStoerung* stoerung)
{
    return QVariant(stoerung->gib_iddatenbank());
}

// " WHERE ((owner=?) AND (kind=1))" with the fault's id bound.
CQString dokument_bedingung(const CDBTabelle* t, unsigned int besitzer_spalte,
                            const CStoerung* stoerung, CSqlFelder& werte)
{
    werte.binde(stoerungs_id(stoerung));
    return CQString(QStringLiteral("WHERE ((%1=?) AND (%2=%3))")
                        .arg(t->gib_spaltenname(besitzer_spalte),
                             t->gib_spaltenname(ei_d_i_obtyp))
                        .arg(kObjekttypStoerung));
}

int maximale_laenge(CCDataBase* v, const CDBTabelle* t, unsigned int spalte)
{
    return t->gib_groesse(spalte, v->gib_standardlaenge(t->gib_datentyp(spalte)));
}

}  // namespace

CQString CIDataBase::save_documents_db(CStoerung* stoerung, bool erst_loeschen)
{
    const CQString nicht_verbunden(QStringLiteral("save_documents_db: %1")
                                       .arg(QLatin1String(kNichtVerbunden)));
    CCDataBase* v = gib_verbindung();
    if (!v)
        return nicht_verbunden;
    if (!(fdatenstruktur && fdatenstruktur->hat_tabelle(ei_t_documents)))
        return CQString(QStringLiteral("Fehler beim Zugriff auf Datenbanktabelle"));
    const CDBTabelle* t = fdatenstruktur->gib_tabelle(ei_t_documents);
    const CQString tabelle = fdatenstruktur->gib_tabellenname(ei_t_documents);
    // Reconnects a closed connection; no probe of a fixed table.
    if (!v->pruefe_verbindung(true, QString()))
        return nicht_verbunden;
    // A fault without record id owns no rows.
    if (stoerung->gib_iddatenbank() < 0)
        return CQString("Fehlern beim Speichern der Dokumente in der Datenbank");

    if (erst_loeschen) {
        CSqlFelder werte;
        const CQString sql = CQString(QStringLiteral("DELETE FROM %1 ").arg(tabelle)) +
                             dokument_bedingung(t, ei_d_i_doevrid, stoerung, werte);
        // Once per fault of an import: kept prepared.
        if (!fuehre_vorbereitet_aus(v, sql, werte, cidatabase_klasse(), CQString("save_documents_db"), tabelle)) {
            melde_stoerung(stoerung);
            return CQString("Fehler beim Speichern von Störungsdaten in der Datenbank (documents)");
        }
    }

    const int laenge_dokument = maximale_laenge(v, t, ei_d_l_document);
    const int laenge_beschreibung = maximale_laenge(v, t, ei_d_l_docdesc);
    const CQString id_spalte = t->gib_spaltenname(ei_d_i_dorid);
    const std::pair<QStringList, QStringList> dokumente = stoerung->gib_dokumente();
    for (int i = 0; i < dokumente.first.size(); ++i) {
        int id = -1;
        bool einfuegen = false;
        const CQString fehler = v->NeuerDatensatz(tabelle, id_spalte, id, einfuegen);
        if (!fehler.isEmpty())
            return fehler;
        CSqlFelder felder;
        if (einfuegen)
            beginne_insert(felder, id);
        schreibe_feld_uint(einfuegen, felder, t->gib_spaltenname(ei_d_i_doevrid),
                           static_cast<unsigned int>(stoerung->gib_iddatenbank()));
        schreibe_feld_int(einfuegen, felder, t->gib_spaltenname(ei_d_i_obtyp),
                          kObjekttypStoerung);
        schreibe_feld_text(einfuegen, felder, t->gib_spaltenname(ei_d_l_document),
                           laenge_dokument, CQString(dokumente.first.at(i)));
        schreibe_feld_text(einfuegen, felder, t->gib_spaltenname(ei_d_l_docdesc),
                           laenge_beschreibung, CQString(dokumente.second.value(i)));
        const CQString sql = einfuegen ? gib_insert_text(felder, tabelle, id_spalte)
                                       : gib_update_text(felder, tabelle, id_spalte, id);
        CSqlAbfrage abfrage(sql, felder, v, true);
        if (!abfrage.isActive()) {
            melde_stoerung(stoerung);
            melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(),
                             CQString("save_documents_db"), tabelle);
            return CQString("Fehlern beim Speichern der Dokumente in der Datenbank");
        }
    }
    return CQString();
}

namespace {

// The SELECT of a fault's documents; false when it did not run (reported).
bool lese_dokumentzeilen(CCDataBase* v, const CDBDatenstruktur* struktur,
                         const CStoerung* stoerung, QStringList* dokumente,
                         QStringList* beschreibungen, bool& hat_zeilen)
{
    hat_zeilen = false;
    const CQString fehlertext("Fehlern beim Lesen der Dokumente aus der Datenbank");
    const CDBTabelle* t =
        struktur && struktur->hat_tabelle(ei_t_documents) ? struktur->gib_tabelle(ei_t_documents) : nullptr;
    const CQString tabelle = struktur ? struktur->gib_tabellenname(ei_t_documents) : CQString("?");
    CSqlFelder werte;
    CQString sql;
    if (t)
        sql = CQString(QStringLiteral("SELECT %1,%2 FROM %3 ")
                           .arg(t->gib_spaltenname(ei_d_l_document),
                                t->gib_spaltenname(ei_d_l_docdesc), tabelle)) +
              dokument_bedingung(t, ei_d_i_doevrid, stoerung, werte);
    CSqlAbfrage abfrage(v);
    if (!t || !abfrage.fuehre_aus(sql, werte)) {
        CQCat::gib_instanz()->error(fehlertext);
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(),
                                     CQString("read_from_db"), tabelle);
        return false;
    }
    while (abfrage.next()) {
        hat_zeilen = true;
        if (!dokumente)
            break;
        v->protokolliere_sql_zeile(abfrage, 2, false);
        *dokumente << v->gib_text(abfrage.value(0));
        *beschreibungen << v->gib_text(abfrage.value(1));
    }
    return true;
}

}  // namespace

CQString CIDataBase::read_from_db(CStoerung* stoerung)
{
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return CQString(kNichtVerbunden);
    QStringList dokumente;
    QStringList beschreibungen;
    bool hat_zeilen = false;
    if (!lese_dokumentzeilen(v, fdatenstruktur, stoerung, &dokumente, &beschreibungen,
                             hat_zeilen))
        return CQString("Fehlern beim Lesen der Dokumente aus der Datenbank");
    stoerung->setze_dokumente({dokumente, beschreibungen});
    return CQString();
}

CQString CIDataBase::read_from_db(const CStoerung* stoerung, bool& hat_dokumente)
{
    hat_dokumente = false;
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return CQString(kNichtVerbunden);
    if (!lese_dokumentzeilen(v, fdatenstruktur, stoerung, nullptr, nullptr, hat_dokumente))
        return CQString("Fehlern beim Lesen der Dokumente aus der Datenbank");
    return CQString();
}

CQString CIDataBase::lies_stoerungen_mit_dokumenten(QSet<qint64>& ids)
{
    ids.clear();
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return CQString(kNichtVerbunden);
    const CQString fehlertext("Fehlern beim Lesen der Dokumente aus der Datenbank");
    const CDBTabelle* t = fdatenstruktur && fdatenstruktur->hat_tabelle(ei_t_documents)
                              ? fdatenstruktur->gib_tabelle(ei_t_documents)
                              : nullptr;
    if (!t)
        return fehlertext;
    const CQString tabelle = fdatenstruktur->gib_tabellenname(ei_t_documents);
    CSqlFelder werte;
    werte.binde(QVariant(kObjekttypStoerung));
    const CQString sql = CQString(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3=?")
                                      .arg(t->gib_spaltenname(ei_d_i_doevrid), tabelle,
                                           t->gib_spaltenname(ei_d_i_obtyp)));
    CSqlAbfrage abfrage(v);
    if (!abfrage.fuehre_aus(sql, werte))
        return fehlertext;
    while (abfrage.next()) {
        const QVariant id = abfrage.value(0);
        bool ok = false;
        const qint64 wert = id.toLongLong(&ok);
        if (!id.isNull() && ok)
            ids.insert(wert);
    }
    return CQString();
}

CQString CIDataBase::delete_table_db(const CStoerung* stoerung, unsigned int tabelle)
{
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return CQString(kNichtVerbunden);
    const CQString name = gib_tabellenname(tabelle);
    const CQString fehlertext(
        QStringLiteral("Fehler beim Löschen von Daten in der Datenbank Tabelle '%1'<BR>").arg(name));
    if (!(fdatenstruktur && fdatenstruktur->hat_tabelle(tabelle)))
        return fehlertext;
    const CDBTabelle* t = fdatenstruktur->gib_tabelle(tabelle);
    unsigned int schluessel = t->gib_zeilen_spalte();
    if (schluessel == 99999999u)
        schluessel = t->gib_id_spalte();
    CSqlFelder werte;
    CQString sql = CQString(QStringLiteral("DELETE FROM %1 ").arg(name));
    if (tabelle == ei_t_documents) {
        sql += dokument_bedingung(t, schluessel, stoerung, werte);
    } else {
        sql += CQString(QStringLiteral("WHERE %1=?").arg(t->gib_spaltenname(schluessel)));
        werte.binde(stoerungs_id(stoerung));
    }
    CSqlAbfrage abfrage(sql, werte, v, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString("Störung ") +
                                    const_cast<CStoerung*>(stoerung)->gib_schluessel_text());
        melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString("delete_table_db"),
                         name);
        return fehlertext;
    }
    return CQString();
}

CQString CIDataBase::speichere_dokumente(CStoerung* stoerung)
{
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return CQString(kNichtVerbunden);
    return save_documents_db(stoerung, true);
}

CQString CIDataBase::lese_dokumente(CStoerung* stoerung)
{
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return CQString(kNichtVerbunden);
    return read_from_db(stoerung);
}

// Only the documents table is certain to hold rows of the fault by its link
// column; in other tables the fault's record id may name unrelated rows.
CQString CIDataBase::loesche_stoerung_in_allen_tabellen(const CStoerung* stoerung)
{
    if (const auto& dienst = dokumente_loeschen_dienst(); dienst && stoerung)
        return dienst(const_cast<CStoerung&>(*stoerung));
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return CQString(kNichtVerbunden);
    return delete_table_db(stoerung, ei_t_documents);
}

std::function<CQString(CStoerung& stoerung)>& CIDataBase::dokumente_loeschen_dienst()
{
    static std::function<CQString(CStoerung&)> dienst;
    return dienst;
}
