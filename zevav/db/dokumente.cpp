// Documents of a fault in the documents table: one row per document with
// its description, owned by the fault's record id and object kind 1.
#include "zevav/db/cidatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/stoerung_speichern_intern.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/cstoerung.h"

#include <memory>

namespace {

// Object kind of a fault in the documents table.
constexpr int kObjekttypStoerung = 1;

const char* const kNichtVerbunden = "Datenbank NICHT verbunden !";
const char* const kZugriffsfehler = "Fehler beim Zugriff auf Datenbanktabelle";
const char* const kSchreibfehler = "Fehlern beim Speichern der Dokumente in der Datenbank";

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

// A text column's value: NULL when empty, else cut to maxlaenge (0 or
// below: not cut).
QVariant textwert(const QString& text, int maxlaenge)
{
    if (text.isEmpty())
        return QVariant(QVariant::String);
    return QVariant(maxlaenge > 0 && text.size() > maxlaenge ? text.left(maxlaenge) : text);
}

// One INSERT per document, all of one text prepared once. The first id is
// the highest stored one plus one and the others follow it; Oracle takes
// each from its sequence, a MySQL AUTO_INCREMENT table gives them itself.
CQString schreibe_dokumentzeilen(CCDataBase* v, const CDBTabelle* t, const CQString& tabelle,
                                 CStoerung& stoerung, const std::pair<QStringList, QStringList>& dokumente)
{
    const CQString id_spalte = t->gib_spaltenname(ei_d_i_dorid);
    const bool automatisch = v->gib_typ() == eMySQL && !v->gib_dummyspalte(tabelle).isEmpty();
    const bool sequenz = v->gib_typ() == eOracle;
    QStringList spalten;
    if (!automatisch)
        spalten << id_spalte;
    spalten << t->gib_spaltenname(ei_d_i_doevrid) << t->gib_spaltenname(ei_d_i_obtyp)
            << t->gib_spaltenname(ei_d_l_document) << t->gib_spaltenname(ei_d_l_docdesc);
    const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3?);")
                           .arg(tabelle, spalten.join(QLatin1Char(',')),
                                QStringLiteral("?,").repeated(spalten.size() - 1)));
    int id = -1;
    if (!automatisch && !sequenz && !v->NewRecordId(tabelle, id_spalte, id).isEmpty())
        return CQString(kZugriffsfehler);
    const int laenge_dokument = maximale_laenge(v, t, ei_d_l_document);
    const int laenge_beschreibung = maximale_laenge(v, t, ei_d_l_docdesc);
    const QVariant besitzer(static_cast<qlonglong>(stoerung.gib_iddatenbank()));
    const QVariant objekttyp(kObjekttypStoerung);
    CSqlFelder felder;
    for (int i = 0; i < dokumente.first.size(); ++i) {
        if (sequenz && !v->NewRecordId(tabelle, id_spalte, id).isEmpty())
            return CQString(kZugriffsfehler);
        felder.leere();
        if (!automatisch)
            felder.binde(QVariant(id));
        felder.binde(besitzer);
        felder.binde(objekttyp);
        felder.binde(textwert(dokumente.first.at(i), laenge_dokument));
        felder.binde(textwert(dokumente.second.value(i), laenge_beschreibung));
        if (!CImport::fuehre_gebunden_aus(v, sql, felder, CQString("save_documents_db"), tabelle)) {
            melde_stoerung(&stoerung);
            return CQString(kSchreibfehler);
        }
        ++id;
    }
    return CQString();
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
        return CQString(kZugriffsfehler);
    const CDBTabelle* t = fdatenstruktur->gib_tabelle(ei_t_documents);
    const CQString tabelle = fdatenstruktur->gib_tabellenname(ei_t_documents);
    // Reconnects a closed connection; no probe of a fixed table.
    if (!v->pruefe_verbindung(true, QString()))
        return nicht_verbunden;
    // A fault without record id owns no rows.
    if (stoerung->gib_iddatenbank() < 0)
        return CQString(kSchreibfehler);

    // The delete and the rows in one transaction: a failed row leaves the
    // stored list as it was. Inside the caller's transaction the caller
    // decides.
    std::unique_ptr<CTransaktion> transaktion;
    if (CTransaktion::gib_tiefe(v) == 0)
        transaktion = std::make_unique<CTransaktion>(v);

    if (erst_loeschen) {
        CSqlFelder werte;
        const CQString sql = CQString(QStringLiteral("DELETE FROM %1 ").arg(tabelle)) +
                             dokument_bedingung(t, ei_d_i_doevrid, stoerung, werte);
        // Once per fault of an import: kept prepared, as the rows are.
        if (!CImport::fuehre_gebunden_aus(v, sql, werte, CQString("save_documents_db"), tabelle)) {
            melde_stoerung(stoerung);
            return CQString("Fehler beim Speichern von Störungsdaten in der Datenbank (documents)");
        }
    }

    const std::pair<QStringList, QStringList>& dokumente = stoerung->gib_dokumente();
    if (!dokumente.first.isEmpty()) {
        const CQString fehler = schreibe_dokumentzeilen(v, t, tabelle, *stoerung, dokumente);
        if (!fehler.isEmpty())
            return fehler;
    }
    if (transaktion && transaktion->ist_offen() && !transaktion->bestaetige())
        return CQString(kSchreibfehler);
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
