// SQL text helpers: the report of a failed statement, the statement builder
// of INSERT and UPDATE with its bound values, and the repair of UTF-8 text
// read as Windows-1252.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSqlQuery;

// One INSERT or UPDATE being built.
//   INSERT: spalten() collects ",col" per field and werte() ",<value>";
//           the caller builds "INSERT INTO t (" + spalten().mid(1) +
//           ") VALUES (" + werte().mid(1) + ")".
//   UPDATE: spalten() collects ",col=<value>"; werte() stays empty.
// A value is a placeholder "?" (or an SQL expression holding one, such as
// "TO_DATE(?, ...)"), with the value kept in the list of bound values in
// placeholder order, or plain SQL such as "NULL". The caller binds the list
// after any placeholders of its own that come before them in the text and
// may add values of its own (binde) for placeholders that follow.
class CSqlFelder {
public:
    struct SWert {
        QVariant wert;
        // How the value is shown in logged texts; empty: gib_literal
        // derives it from the value.
        CQString literal;
        bool geheim = false;
    };

    CSqlFelder();

    CQString& spalten() { return fspalten; }
    const CQString& spalten() const { return fspalten; }
    CQString& werte() { return fwerte; }
    const CQString& werte() const { return fwerte; }

    // Appends ",spalte" to spalten() and makes it the column of the next
    // value.
    void haenge_spalte_an(const CQString& spalte);
    // Values of this column (exact name) are shown as '****' in logs.
    void setze_geheime_spalte(const CQString& spalte);
    bool ist_geheime_spalte(const CQString& spalte) const;

    // Adds a bound value; literal empty: derived from the value.
    void binde(const QVariant& wert, const CQString& literal = CQString(), bool geheim = false);
    // Adds the bound values of andere after these, in their order.
    void binde_alle(const CSqlFelder& andere);
    // The column of the last haenge_spalte_an is secret, or geheim is set.
    void binde_spaltenwert(const QVariant& wert, const CQString& literal);

    const QVector<SWert>& gib_gebundene_werte() const { return fgebunden; }
    // The shown form of a bound value (secrecy aside).
    static CQString gib_literal(const SWert& w);
    QVariantList gib_werteliste() const;
    QStringList gib_literale() const;
    int gib_anzahl() const { return fgebunden.size(); }
    bool hat_geheime_werte() const;
    // Empties texts and values (the secret columns stay).
    void leere();

    // The text with each "?" outside quotes replaced by the literal of the
    // value in the same position from erster on (secret values as '****').
    // mit_geheimen shows the secret values too (never for logs).
    CQString gib_anzeigetext(const CQString& sql, int erster = 0, bool mit_geheimen = false) const;

    // Room made at the first column and value: a row statement names a
    // few dozen columns.
    static constexpr int kWerteVorrat = 48;
    static constexpr int kSpaltenVorrat = 1024;

private:

    CQString fspalten;
    CQString fwerte;
    QVector<SWert> fgebunden;
    QSet<QString> fgeheime_spalten;
    CQString fletzte_spalte;
};

// The literal by which a bound value is shown: NULL, a number, or the text
// quoted with "'" doubled (and "\" doubled when mysql is set).
CQString gib_sql_literal(const QVariant& wert, bool mysql = false);

// Three ERROR entries through protokolliere_meldung: "SQL-Fehler: %1" (the
// query's error text, else its first column, else "???"), "SQL-Befehl: %1"
// (< and > as &lt; and &gt;) and "%1: Fehler beim Zugriff auf Tabelle %2".
void zeige_sql_fehler(const QSqlQuery& abfrage, const CQString& sql, KlassenId klasse,
                      const CQString& methode, const CQString& tabelle);
// The same with the statement shown with its bound values (secrets hidden).
void zeige_sql_fehler(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte,
                      KlassenId klasse, const CQString& methode, const CQString& tabelle);

// The value texts "?" and "NULL" of the field writers, made once.
const CQString& platzhalter_text();
const CQString& null_text();

// The append rule of every field writer: INSERT: werte() += "," + wert_text;
// UPDATE: spalten() += "=" + wert_text. This form adds SQL without a value.
void haenge_wert_an(bool insert, CSqlFelder& felder, const CQString& wert_text);
// wert_text holds one "?" for wert; literal is its shown form.
void haenge_wert_an(bool insert, CSqlFelder& felder, const CQString& wert_text,
                    const QVariant& wert, const CQString& literal);

// Field writers: ",spalte" to spalten(), then the value as a placeholder
// (NULL stays plain SQL). Shown literals: bool '1'/'0'; bool3 '1', '0' or
// NULL; double NULL for 99999999, else the ftoa text (6 decimals, automatic
// notation, "." as separator); uint NULL for 99999999 unless als_zahl; int
// always the number; x 'X' or NULL.
void schreibe_feld_bool(bool insert, CSqlFelder& felder, const CQString& spalte, bool wert);
void schreibe_feld_bool3(bool insert, CSqlFelder& felder, const CQString& spalte, int wert);
void schreibe_feld_double(bool insert, CSqlFelder& felder, const CQString& spalte, double wert);
void schreibe_feld_uint(bool insert, CSqlFelder& felder, const CQString& spalte, unsigned int wert,
                        bool als_zahl = false);
void schreibe_feld_int(bool insert, CSqlFelder& felder, const CQString& spalte, int wert);
void schreibe_feld_x(bool insert, CSqlFelder& felder, const CQString& spalte, bool wert);

// Undoes the Windows-1252 reading of UTF-8 bytes (the Oracle replacement of
// umlauts and a few signs). A marker character at the very end is kept.
CQString repariere_utf8_text(const CQString& text);
