// Exchange file of the user administration: groups and users of the
// user-management database written to one XML file and read into another
// installation. Messages go through protokolliere_meldung (the job's log).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cxmlbasishandler.h"

#include <memory>
#include <utility>
#include <vector>

class QSqlDatabase;

// One group read from the file.
class CAnwvwtgGruppe {
public:
    CQString fname;
    CQString fbezirk;
    CQString ftelefon;

    // Writes the group (not checked for existence here).
    bool import_gruppe();
};

// One user read from the file. The password element is never taken over:
// see import_benutzer.
class CAnwvwtgBenutzer {
public:
    CQString fname;
    CQString fgruppe;
    CQString fkennwort;  // as read; not stored
    CQString fright;
    bool fmodul[5] = {false, false, false, false, false};
    CQString fhostname;
    CQString flangname;
    CQString fabteilung;
    CQString ftelefon;
    CQString ftelefax;
    CQString femail;
    CQString fbemerkung;

    // Writes the user with the id of its group (group list of the program).
    bool import_benutzer();
};

// SAX handler of the reader. Element names are compared in lower case.
class CXmlAnwendervwtgParser : public CXmlBasisHandler {
public:
    CXmlAnwendervwtgParser();
    ~CXmlAnwendervwtgParser() override;

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;

    const std::vector<std::unique_ptr<CAnwvwtgGruppe>>& gib_gruppen() const { return fgruppen; }
    const std::vector<std::unique_ptr<CAnwvwtgBenutzer>>& gib_benutzer() const { return fbenutzer; }
    // The record the parse ended in (unfinished), or none.
    const CAnwvwtgGruppe* gib_aktuelle_gruppe() const { return faktuelle_gruppe.get(); }
    const CAnwvwtgBenutzer* gib_aktuellen_benutzer() const { return faktueller_benutzer.get(); }

private:
    void uebernimm_feld(const QString& tag, const QString& text);

    CQString ftag;
    QString ftext;  // text of the current element so far
    std::unique_ptr<CAnwvwtgGruppe> faktuelle_gruppe;
    std::unique_ptr<CAnwvwtgBenutzer> faktueller_benutzer;
    std::vector<std::unique_ptr<CAnwvwtgGruppe>> fgruppen;
    std::vector<std::unique_ptr<CAnwvwtgBenutzer>> fbenutzer;
    QXmlAttributes fattribute;
};

// False when the user-management database, its connection or a table
// description is missing, or when there is no user to export (a file
// without users is no export of the administration); throws CQFehler when
// the file cannot be opened. Passwords are not written.
bool exportiere_anwenderverwaltung_xml(const CQString& pfad);

// Only for an administrator (ist_administrator). Groups before users, all in one transaction: either every new group and
// user of the file is stored or none. Returns (groups, users) imported;
// (0, 0) when the file was unreadable or the transaction failed.
std::pair<int, int> importiere_anwenderverwaltung_xml(const CQString& pfad);

// True also when the check cannot be made (nothing is imported then).
bool ist_gruppe_vorhanden(const CQString& name);
bool ist_benutzer_vorhanden(const CQString& name);
