// The SAX handler that reads the gas exchange XML back: nets, odorisation
// records, or faults with their damages, supply stages, text blocks and
// documents. Each record element creates a record in its collection, the
// text of its child elements goes into the columns named like them, and at
// the record's end tag the record decisions (complete key, duplicates in
// memory and in the database, import modes) keep or drop it.
//
// A record whose handling raised an error is refused at its end and
// counted as not imported.
#pragma once

#include "sektor/csektorxml.h"

#include "foundation/steuer/cqstring.h"

#include <QXmlAttributes>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CGasNetz;
class CGasSchaden;
class CGasStoerung;
class CGasVersorgungsstufen;
class COdorierung;
class CQLogBase;

// Import modes of the program settings (import page).
// Nets: 0 reject a duplicate, 1 give a new net number, 2 overwrite.
unsigned int gib_gas_netz_importmodus();
void setze_gas_netz_importmodus(unsigned int modus);
// Faults: 0 reject, 1 new number, 2 overwrite, 3 merge with the stored
// fault, 4 merge keeping its damages and stages, 5 fill only empty fields.
unsigned int gib_gas_stoerung_importmodus();
void setze_gas_stoerung_importmodus(unsigned int modus);
// "/Privat/Import_Bearbeiter" is not yes: imported records get the current
// user and time as last change.
bool aktuellen_bearbeiter_eintragen();

class CGasXmlParser : public CSektorXmlParser {
public:
    CGasXmlParser();
    ~CGasXmlParser() override;

    void setze_netzimport() { fmodus = 0; }
    void setze_stoerungsimport() { fmodus = 1; }
    void setze_odorierungsimport() { fmodus = 2; }
    int gib_modus() const { return fmodus; }
    void setze_db_pruefung(bool pruefen) { fpruefe_db = pruefen; }

    // The record of the mode's kind still open; none after its end tag.
    CGasNetz* gib_aktuelles_netz() const { return fnetz; }
    CGasStoerung* gib_aktuelle_stoerung() const { return fstoerung; }
    COdorierung* gib_aktuelle_odorierung() const { return fodorierung; }
    // Deletes the fault still open (it leaves the list of loaded faults).
    void verwirf_offene_stoerung();

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;

    // Names that draw no warning in each mode.
    static bool ist_falscher_tag_netz(const QString& name);
    static bool ist_falscher_tag_odorierung(const QString& name);
    static bool ist_falscher_tag_stoerung(const QString& name);

private:
    void startElementNetz(const CQString& name);
    void startElementOdorierung(const CQString& name);
    void startElementStoerung(const CQString& name);
    void charactersNetz(const CQString& text);
    void charactersOdorierung(const CQString& text);
    void charactersStoerung(const CQString& text);
    void charactersSchaden(const CQString& text);
    void charactersVersorgungsstufe(const CQString& text);
    void endElementNetz();
    void endElementOdorierung();
    // At "Allgemeine_Angaben": key, net and duplicate decisions.
    void pruefe_allgemeine_angaben();
    // At "GasStoerung": count, stamp, checks.
    void endElementStoerung();
    void ende_zeilenelement(const QString& name);
    void fuege_dokument_hinzu(const CQString& pfad);
    void lehne_stoerung_ab();
    void verwirf_netz(CGasNetz* netz);
    void verwirf_odorierung(COdorierung* odorierung);
    // Hands the collected character data of the current element on.
    void gib_zeichen_ab();
    void melde_fehler_des_datensatzes();

    int fmodus = 0;
    bool fpruefe_db = true;
    bool fstoerung_aus_db = false;
    bool fstoerung_abgelehnt = false;
    CGasNetz* fnetz = nullptr;
    CGasNetz* fnetz_der_stoerung = nullptr;
    CGasStoerung* fstoerung = nullptr;
    COdorierung* fodorierung = nullptr;
    CGasSchaden* fschaden = nullptr;
    CGasVersorgungsstufen* fversorgungsstufe = nullptr;
    // Fault import mode 5: the loaded fault whose empty fields the fault
    // being read fills.
    CGasStoerung* fergaenzen = nullptr;
    // The record at the end tag was counted or dropped.
    bool fentschieden = false;
};

QT_WARNING_POP
