// The control-data store: the catalogue of settings keys in the SQLite file
// "steuer_data.sqlite" (table ux_steuerdaten) with module, customer version,
// type, editor flags, default and help text of each key, and its change log
// "steuer_data.sql". One instance (erzeuge_steuerdaten, einstellung.h).
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QVariant>

class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class CQStringSteuer;
class CVariableBasis;

// Builds the store file of an installation at datei (replacing one there):
// the table with a row for every registered control variable, made as the
// start of customer version 9 makes them. "" on success, else the error text.
QString baue_steuerdaten_datei(const QString& datei);

class CSteuerDaten : public CObjekt {
public:
    ORV_KLASSE

    // Opens (customer version 9: creates and maintains) the store and makes
    // control variables of the rows flagged new (st_neu). The store file is
    // "steuer_data.sqlite" among the support files, or datei when given.
    explicit CSteuerDaten(const QString& datei = QString());
    CSteuerDaten(const CSteuerDaten&) = delete;
    CSteuerDaten& operator=(const CSteuerDaten&) = delete;
    ~CSteuerDaten() override;
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Catalogue readers: the column of the first row whose st_key equals the
    // key exactly; the value after "//" without a row or connection.
    CQString gib_info(const CQString& schluessel);      // ""
    CQString gib_default(const CQString& schluessel);   // ""
    int gib_modus(const CQString& schluessel);          // 99 (also NULL)
    int gib_kunde(const CQString& schluessel);          // 99999999 (also NULL)
    // Also from a foreign thread (temporary connection).
    int gib_typ(const CQString& schluessel);            // 99999999 (also NULL)
    // 99999999 without a row; -1 for a NULL or non-numeric id.
    unsigned gib_id(const CQString& schluessel);
    bool ist_unsichtbar(const CQString& schluessel);    // false
    bool ist_nur_lesen(const CQString& schluessel);     // false
    bool ist_neu(const CQString& schluessel);           // false
    // st_key of the row with that id; "? key ?" without one.
    CQString gib_schluessel(int id);

    // "unsigned", "int", "double", "ebool", "string", "qstring",
    // "password", "color"; "undefiniert" for any other code.
    static CQString gib_typ_name(int typ);
    // "Alle" for 99, else the module name.
    static CQString gib_modus_name(int modus);
    // "xku_leer" for 99999999, else the customer-version identifier.
    static CQString gib_kunden_name(int kunde);

    // Sets one column (enumerators 20..28) of the row with the id, value
    // bound; "" on success, else the error text. Logged in the change log.
    CQString updateDB(int id, unsigned int spalte, const CQString& wert);
    // One change-log line; id -1: no key named.
    void protokolliere(int id, const CQString& text);

    // Connection of the calling worker thread made current (null when not
    // needed or not possible); closed again by schliesse_thread_verbindung.
    CCDataBase* oeffne_thread_verbindung();
    void schliesse_thread_verbindung();

    // Settings access by key (through the registry of control variables).
    QVariant lese_einstellung(const CQString& schluessel, bool als_text);
    bool schreibe_einstellung(const CQString& schluessel, const CQString& wert);
    CQStringSteuer* gib_qstring_steuer(const CQString& schluessel);
    // Forward-only permission from "/Allgemein/Oracle_erlaube_setForwardOnly".
    void lese_oracle_forwardonly();
    bool ist_forwardonly_erlaubt() const { return fforwardonly_erlaubt; }

    CCDataBase* gib_verbindung() const { return fverbindung; }
    CDBDatenstruktur* gib_datenstruktur() const { return fdatenstruktur; }
    CDBTabelle* gib_tabelle() const { return ftabelle; }
    const QStringList& gib_registrierte_schluessel() const { return fschluessel; }
    const CQString& gib_protokollpfad() const { return fprotokollpfad; }

private:
    QVariant lese_spalte(const CQString& schluessel, unsigned int spalte, bool* gefunden,
                         CCDataBase* verbindung = nullptr);
    CVariableBasis* finde_variable(const CQString& schluessel) const;
    CQString tabellenname() const;
    CQString spaltenname(unsigned int spalte) const;
    void baue_beschreibung();
    void gleiche_schluessel_ab(bool neu, bool kunde9, bool& klassifizieren);
    void klassifiziere();
    void erzeuge_neue_variablen();

    CCDataBase* fverbindung = nullptr;
    CDBDatenstruktur* fdatenstruktur = nullptr;
    CDBTabelle* ftabelle = nullptr;
    QStringList fschluessel;
    CQString fprotokollpfad;
    bool fforwardonly_erlaubt = true;
    CCDataBase* fthread_verbindung = nullptr;
    CCDataBase* fhaupt_verbindung = nullptr;
};
