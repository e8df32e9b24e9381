// The takeover of TOLVEX incident reports from the customer's GIS database
// into gas faults and messages: reading the reports, the field mapping and
// creating or updating one gas record.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class CGasNetz;
class CGasSchluessel;
class CGasStoerung;

// One report row as read and converted.
struct CTOLVEXMeldung {
    int status = 0;
    QString gis_id;  // the full ID column, to tell reports of one number apart
    QString tolvex_nr;
    CZeitVDN meldezeit;
    QString stoer_plz, stoer_ort, stoer_ortsteil, evunummer, nc;
    QString mop;
    QString fehlertext;

    QString strasse, erfasser, anruf_nummer, haus_num, anrufer, befund_type, befund_text;
    CZeitVDN fix_time;
    int anruf_type = 0;
    QString meld_art, monteur_name;
    CZeitVDN arrive_time;
    int alarmstufe = 0;
    QString ursache, bemerkung, ergebnis, feuerwehr_name;
    CZeitVDN feuerwehr_zeit;
    QString massnahmen, hae_in_betrieb, leitungsschaden, melder_plz, melder_ort, melder_strasse, melder_hausnr;
    QString nennweite, notarzt_name;
    CZeitVDN notarzt_zeit;
    QString person1_name;
    CZeitVDN person1_zeit;
    QString person2_name;
    CZeitVDN person2_zeit;
    QString polizei_name;
    CZeitVDN polizei_zeit;
    QString erstsicherer;
    CZeitVDN behebung_zeit;
    QString spuermethode;
    double spuer_prozent = 99999999;
    QString stoerung_name, koordination_name;
    CZeitVDN koordination_zeit;
    QString undichtigkeit, werkstoff;
    CZeitVDN modifieddate;
    bool versorgung_unterbrochen = false;
    double unterbrechungsdauer = 99999999;
    int druckstufe = 0;
    QString ereignis, stoerungsort, stoerung_komponente, anl_teil_eigner, stoerung_anlass;
    QString ereignis_ursache, ereignis_urs_text;
    int durchmesser = 0, baujahr = 0;
    QString leck_groesse, bauteil, ereignis_urs_detail, anl_komponente, kund_anwendung, sachschaden, pers_schaden;
    int anzahl_lv = 0;
    double betriebsdruck = 99999999;
    QString erstmeldung, verspaetung_ursache;
    CZeitVDN verspaetung_zeit, entstd_am_ort_zt;
    bool statistikrelevant = true;
};

// One entry of the place table.
struct SGasGisOrt {
    QString plz, ort, ortsteil, evunummer, nc;
};

// The customer look-ups the import uses; an empty member gives empty
// results.
struct SGasGisNachschlag {
    std::function<QSqlDatabase()> verbindung;
    // The connection's date/time reader; empty: the driver's value.
    std::function<CZeitVDN(const QVariant&)> zeitleser;
    // modus 1: wert as town, 2: as district
    std::function<std::vector<SGasGisOrt>(const QString& wert, int modus)> ortsliste;
    std::function<std::vector<CGasNetz*>(int jahr, const QString& evu, const QString& nc, int druckstufe)> netze;
    std::function<QString(const QString& code)> namen;
    std::function<QString(int art, const QString& code)> uebersetzt;  // the TOLVEX mapping table
    std::function<QString(int art, const QString& code)> aufgeloest;  // the gas message codes
    std::function<QString(int jahr, const QString& plz, const QString& ort, const QString& ortsteil)> teilnetz_nr;
    // Whether the current user may see reports of status 3.
    std::function<bool()> darf_status_3;
};

// Where gas records are found and stored.
struct SGasGisAblage {
    std::function<bool(int jahr, const QString& nummer)> ist_vorhanden;
    std::function<CGasStoerung*(int jahr, const QString& evu, const QString& nummer)> geladene;
    // Reads the record of key and number from the database, complete, and
    // adds it to the loaded records; the error text in fehler.
    std::function<CGasStoerung*(const CGasSchluessel& schluessel, const QString& nummer, QString& fehler)> lies;
    std::function<void(CGasStoerung*)> aufnehmen;
    std::function<void(CGasStoerung*)> entfernen;
    std::function<QString(CGasStoerung&)> anlegen;  // error text, empty on success
    std::function<QString(CGasStoerung&)> sichern;
    std::function<QString()> anwender;
    std::function<void(const QString&)> fehler;  // error log, log window shown
    std::function<void(const QString&)> kritisch;  // critical box
};

namespace gasgis {

QString gib_tolvex_nr(const QString& id);
QString gib_anrufer(const QString& vorname, const QString& name);
// The code of the message kind for ANRUF_TYPE (9999 already made 99).
QString gib_meldungsart_code(int anruf_type);
QString kodiere_leitungsschaden(const QString& wert);
void zerlege_melder_ort(const QString& text, QString& plz, QString& ort);
void zerlege_melder_strasse(const QString& text, QString& strasse, QString& hausnr);
// The pressure-stage text with its unit, e.g. "> 0.1 <= 1 bar".
QString gib_druckstufentext(int stufe);
// "Ja"/"Nein" of the leak rule; empty when ereignis is not an integer.
QString gib_undichtigkeit(const QString& ereignis);

}  // namespace gasgis

class CGasGisImport {
public:
    CGasGisImport(SGasGisNachschlag nachschlag, SGasGisAblage ablage);

    // The reports of the table (schema-qualified or plain).
    std::vector<CTOLVEXMeldung> gib_TOLVEX_liste(const QString& tabelle) const;
    // Creates or updates the gas record of one report; null when none.
    CGasStoerung* uebernehme_TOLVEX_meldung(const CTOLVEXMeldung& meldung) const;
    // Writes the report into the record. An existing record keeps each
    // value it already holds; only the TOLVEX status and change time and
    // empty columns follow the report.
    void schreibe_meldung(const CTOLVEXMeldung& meldung, CGasStoerung& stoerung, bool bestehend) const;

    static QString gib_anweisung(const QString& tabelle);

private:
    QString uebersetzt(int art, const QString& code) const;
    QString aufgeloest(int art, const QString& code) const;
    QString name(const QString& code) const;
    void bestimme_ort(CTOLVEXMeldung& m, const QString& wert) const;
    void pruefe_mop(CTOLVEXMeldung& m, const QString& wert) const;
    CZeitVDN lies_zeit(const QVariant& wert) const;
    std::vector<CGasNetz*> netze(int jahr, const QString& evu, const QString& nc, int stufe) const;

    SGasGisNachschlag fnachschlag;
    SGasGisAblage fablage;
};
