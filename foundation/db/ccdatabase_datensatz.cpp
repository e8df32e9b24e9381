// Record identifiers and long-text writes of CCDataBase: new ids from the
// Oracle sequence, MySQL's AUTO_INCREMENT or the highest id plus one, the
// fault-number statement of Oracle installations and update_blob.
#include "foundation/db/ccdatabase.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase_intern.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/oracleumlaute.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <memory>

namespace {

// Finds the id for a new record and writes long texts, choosing the way by ftyp. NeuerDatensatz
// first tries MySQL's AUTO_INCREMENT through the dummy column and otherwise asks NewRecordId,
// which reads an Oracle sequence or adds one to the highest id. Its flag einfuegen tells the
// caller whether the row is still to be inserted. Table and column names are checked before they
// are put into statement text here, while values are bound. An empty CQString means success,
// except in the NewRecordId that takes a statement: there it means no number.
QString tr(const char* text) { return QCoreApplication::translate("CCDataBase", text); }

// Each read of nextval uses up a number for good, even if no record follows. The quoted name must
// match the sequence in case.
CQString sequenz_lesen(const CQString& tabelle)
{
    return CQString(QStringLiteral("SELECT \"%1_SEQ\".nextval FROM dual;").arg(tabelle));
}

// Oracle's code for a sequence that does not exist. Only this one leads to another name or to
// creating the sequence; other errors are reported.
const char* const kKeineSequenz = "ORA-02289";

}  // namespace

// After success the row already exists, except on Oracle, where only the number is reserved and
// einfuegen comes back true.
CQString CCDataBase::NeuerDatensatz(const CQString& tabelle, const CQString& schluesselspalte,
                                    int& id, bool& einfuegen)
{
    if (ftyp == eMySQL) {
        const CQString dummy = gib_dummyspalte(tabelle);
        if (dummy == QLatin1String("xxxx")) {
            // AUTO_INCREMENT table without a column that may take NULL: the
            // placeholder is no column, so nothing is inserted.
            einfuegen = false;
            protokolliere_meldung(
                E_EINGABEFEHLER, ccdatabase_klasse(), CQString("NeuerDatensatz"),
                CQString(tr("Tabelle '%1': keine Spalte für das Anlegen mit AUTO_INCREMENT")
                             .arg(tabelle)));
            return CQString(tr("Fehler beim Anlegen eines Datensatzes"));
        }
        // An empty answer means no AUTO_INCREMENT is known for the table, so the id is computed
        // below as for the other kinds.
        if (!dummy.isEmpty())
            return mysql_NeuerDatensatz(tabelle, dummy, id, einfuegen);
    }

    if (!NewRecordId(tabelle, schluesselspalte, id).isEmpty())
        return CQString(tr("Fehler beim Zugriff auf Datenbanktabelle"));

    if (ftyp == eOracle) {
        einfuegen = true;
        return CQString();
    }

    einfuegen = false;
    if (!pruefe_sql_namen(this, "NeuerDatensatz", tabelle, {tabelle, schluesselspalte}))
        return CQString(tr("Fehler beim Anlegen eines Datensatzes"));
    // Only the key column is given, so the remaining columns take their defaults; one that is NOT
    // NULL without a default makes the INSERT fail.
    const CQString sql(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (?);").arg(tabelle, schluesselspalte));
    CSqlFelder werte;
    werte.binde(QVariant(id));
    CSqlAbfrage* abfrage = nullptr;
    if (!fuehre_vorbereitet_aus(sql, werte, abfrage)) {
        zeige_sql_fehler(*abfrage, sql, werte, ccdatabase_klasse(), CQString("NeuerDatensatz"), tabelle);
        return CQString(tr("Fehler beim Anlegen eines Datensatzes"));
    }
    return CQString();
}

// id is input as well as output: its old value is compared at the end, so the caller must set it
// beforehand. On an error it keeps that value. Example for Oracle and table Kunde: "KUNDE_SEQ" is
// tried, then "Kunde_SEQ"; if neither exists and the highest id is 41, "KUNDE_SEQ" is created to
// start with 42 and id becomes 42.
CQString CCDataBase::NewRecordId(const CQString& tabelle, const CQString& schluesselspalte,
                                 int& id)
{
    const CQString zugriffsfehler(tr("Fehler beim Zugriff auf Datenbanktabelle"));
    const int vorher = id;

    if (ftyp == eOracle) {
        if (!pruefe_sql_namen(this, "NewRecordId", tabelle, {tabelle, schluesselspalte}))
            return zugriffsfehler;
        const CQString gross = tabelle.toUpper();
        // Constructed with a text, the query runs at once and isActive tells whether that worked;
        // constructed without one, it needs prepare and exec as below.
        auto lesung = std::make_unique<CSqlAbfrage>(sequenz_lesen(gross), this);
        bool gelesen = lesung->isActive();
        // Kept in step with the statement last tried, so that an error report shows the right
        // text.
        CQString sql = sequenz_lesen(gross);
        if (!gelesen && gib_fehlercode(*lesung) == QLatin1String(kKeineSequenz)) {
            sql = sequenz_lesen(tabelle);
            lesung = std::make_unique<CSqlAbfrage>(this);
            if (!lesung->prepare(sql)) {
                zeige_sql_fehler(*lesung, sql, ccdatabase_klasse(), CQString("NewRecordId"), tabelle);
                return zugriffsfehler;
            }
            gelesen = lesung->exec();
        }
        if (!gelesen) {
            // lesung is now the latest attempt, so its code decides: anything but an absent
            // sequence ends here and must not lead to creating one.
            if (gib_fehlercode(*lesung) != QLatin1String(kKeineSequenz)) {
                zeige_sql_fehler(*lesung, sql, ccdatabase_klasse(), CQString("NewRecordId"), tabelle);
                return zugriffsfehler;
            }
            // No sequence yet: create it after the highest id.
            int maximum = 0;
            if (!MaxRecordId(tabelle, schluesselspalte, maximum).isEmpty())
                return zugriffsfehler;
            // Created in upper case, so the first attempt of the next call finds it. The null log
            // makes the statement run instead of only being written down.
            if (!oracle_create_sequence(gross, static_cast<unsigned int>(maximum + 1), nullptr)
                     .isEmpty())
                return zugriffsfehler;
            sql = sequenz_lesen(gross);
            lesung = std::make_unique<CSqlAbfrage>(sql, this);
            if (!lesung->isActive()) {
                zeige_sql_fehler(*lesung, sql, ccdatabase_klasse(), CQString("NewRecordId"), tabelle);
                return zugriffsfehler;
            }
        }
        if (!lesung->next())
            return CQString(tr("Tabelle %1: Neue Record-ID kann nicht ermittelt werden").arg(tabelle));
        protokolliere_sql_zeile(*lesung, 1, false);
        id = gib_int(lesung->value(0));
    } else {
        int maximum = id;
        if (!MaxRecordId(tabelle, schluesselspalte, maximum).isEmpty())
            return zugriffsfehler;
        id = maximum + 1;
    }
    // The new id must differ from the one passed in: with 41 as the highest id and 42 passed in,
    // the sum gives 42 again and the result becomes 43.
    if (id == vorher)
        id = vorher + 1;
    return CQString();
}

// Runs the caller's statement and falls back to the table's sequence, its name taken as written,
// when Oracle reports that the sequence does not exist. Unlike the other NewRecordId it creates no
// sequence. Other kinds of database get an empty result without a message.
CQString CCDataBase::NewRecordId(const CQString& tabelle, const CQString& sql)
{
    if (ftyp != eOracle)
        return CQString();
    const QString zugriffsfehler = tr("Fehler beim Zugriff auf Datenbanktabelle");

    auto abfrage = std::make_unique<CSqlAbfrage>(sql, this);
    CQString text = sql;
    bool gelaufen = abfrage->isActive();
    // The name is checked only when the fallback is due. If the check fails, the branch below
    // reports the error of the caller's statement.
    if (!gelaufen && gib_fehlercode(*abfrage) == QLatin1String(kKeineSequenz)
        && pruefe_sql_namen(this, "NewRecordId", tabelle, {tabelle})) {
        text = sequenz_lesen(tabelle);
        abfrage = std::make_unique<CSqlAbfrage>(this);
        if (!abfrage->prepare(text)) {
            zeige_sql_fehler(*abfrage, text, ccdatabase_klasse(), CQString("NewRecordId"), tabelle);
            CQCat::gib_instanz()->error(zugriffsfehler);
        } else {
            gelaufen = abfrage->exec();
            if (!gelaufen) {
                zeige_sql_fehler(*abfrage, text, ccdatabase_klasse(), CQString("NewRecordId"), tabelle);
                CQCat::gib_instanz()->error(zugriffsfehler);
            }
        }
    } else if (!gelaufen) {
        zeige_sql_fehler(*abfrage, text, ccdatabase_klasse(), CQString("NewRecordId"), tabelle);
        CQCat::gib_instanz()->error(zugriffsfehler);
    }
    // Also reached after a failure reported above, so the user then gets this message as well,
    // naming the table.
    if (!gelaufen || !abfrage->next()) {
        CQCat::gib_instanz()->error(
            tr("Tabelle %1: Störungsnummer aus SQL-Statement kann nicht ermittelt werden").arg(tabelle));
        return CQString();
    }
    protokolliere_sql_zeile(*abfrage, 1, false);
    const QVariant wert = abfrage->value(0);
    return wert.isValid() ? CQString(wert.toString()) : CQString();
}

// On MySQL this relies on the map from mysql_load_info_auto_increment. The placeholder counts as
// true as well, though NeuerDatensatz refuses to insert into such a table.
bool CCDataBase::hat_automatische_id(const CQString& tabelle)
{
    if (ftyp == eOracle)
        return true;
    if (ftyp == eMySQL)
        return !gib_dummyspalte(tabelle).isEmpty();
    return false;
}

// Takes text by value because it may be replaced and cut before writing. gekuerzt may be null;
// otherwise it is reset first and reports a cut even if the UPDATE then fails.
CQString CCDataBase::update_blob(CQString text, const CQString& tabelle, const CQString& spalte,
                                 const CQString& schluesselspalte, int id, bool* gekuerzt)
{
    if (gekuerzt)
        *gekuerzt = false;
    // Built only when it is returned.
    const auto updatefehler = [&] {
        return CQString(tr("Fehler beim Update des Datenfeldes %1 in %2").arg(spalte, tabelle));
    };
    if (!pruefe_sql_namen(this, "update_blob", tabelle, {tabelle, spalte, schluesselspalte}))
        return updatefehler();

    const bool ersetzen =
        ftyp == eOracle && !foracle8 && ist_oracle_umlaute_ersetzen() && hat_oracle_umlaute(text);
    // -1 means no limit. Limits count QChar units, so a surrogate pair takes two.
    int grenze = -1;
    if (ftyp == eOracle && gib_langtexttyp() == QLatin1String("VARCHAR"))
        grenze = 2000;
    else if (ftyp == eMSSQL && ist_memolimit())
        grenze = gib_memolimit();

    // Replaced and cut character by character: a cut never splits a
    // replacement or a surrogate pair.
    bool abgeschnitten = false;
    // A text that needs no replacement and fits the limit skips the loop and is written as it is.
    if (ersetzen || (grenze >= 0 && text.size() > grenze)) {
        QString ziel;
        ziel.reserve(grenze >= 0 ? grenze : text.size() + 8);
        for (int i = 0; i < text.size();) {
            // Two units are taken only for a complete pair; a lone surrogate counts as one, so the
            // loop always moves on.
            const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                                  text.at(i + 1).isLowSurrogate()
                              ? 2
                              : 1;
            QString stueck = text.mid(i, n);
            if (ersetzen)
                stueck = ersetze_oracle_umlaute(CQString(stueck));
            // Measured after the replacement, which may lengthen the text. With a limit of 2000
            // and 1999 units collected, a piece of two units would give 2001, so the text ends at
            // 1999.
            if (grenze >= 0 && ziel.size() + stueck.size() > grenze) {
                abgeschnitten = true;
                break;
            }
            ziel += stueck;
            i += n;
        }
        text = CQString(ziel);
    }
    if (abgeschnitten) {
        if (gekuerzt)
            *gekuerzt = true;
        protokolliere_meldung(
            E_WARNUNG, ccdatabase_klasse(), CQString("update_blob"),
            CQString(tr("Text des Datenfeldes %1 in %2 (Id %3) auf %4 Zeichen gekürzt")
                         .arg(spalte, tabelle)
                         .arg(id)
                         .arg(text.size())));
    }

    CSqlFelder werte;
    // An empty text is stored as NULL, and so is one cut down to nothing by a limit of 0.
    if (text.isEmpty()) {
        const CQString sql(
            QStringLiteral("UPDATE %1 SET %2=NULL WHERE %3=?").arg(tabelle, spalte, schluesselspalte));
        werte.binde(QVariant(id));
        CSqlAbfrage* abfrage = nullptr;
        if (!fuehre_vorbereitet_aus(sql, werte, abfrage)) {
            zeige_sql_fehler(*abfrage, sql, werte, ccdatabase_klasse(), CQString("update_blob"), tabelle);
            return updatefehler();
        }
        return CQString();
    }

    const CQString sql(
        QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?").arg(tabelle, spalte, schluesselspalte));
    // The order of binding follows the question marks: first the text, then the id.
    werte.binde(QVariant(QString(text)));
    werte.binde(QVariant(id));
    CSqlAbfrage* abfrage = nullptr;
    if (!fuehre_vorbereitet_aus(sql, werte, abfrage)) {
        // A failed preparation gets its own message and returns without the error display used for
        // a failed run.
        if (ist_vorbereitung_fehlgeschlagen())
            return CQString(tr("Fehler bei Vorbereitung des Datenfeldes %1 in %2").arg(spalte, tabelle));
        zeige_sql_fehler(*abfrage, sql, werte, ccdatabase_klasse(), CQString("update_blob"), tabelle);
        return updatefehler();
    }
    return CQString();
}
