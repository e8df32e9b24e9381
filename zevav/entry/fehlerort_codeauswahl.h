// Widget-free pieces of the fault-location code pick lists: the code
// catalogue with the keys of some prefixes left out of the menus, the
// prefixes a fault leaves out, and the Latin-1 code texts of the record.
#pragma once

#include "zevav/model/cinfobasisinterface.h"

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <string>

class CStoerung;

// A catalogue whose lists leave out the keys that begin with one of the
// prefixes (case-sensitive); texts and the code test answer for every key,
// so that a stored code is still shown and accepted.
class CInfoBasisOhne : public CInfoBasisInterface {
public:
    CInfoBasisOhne(const CInfoBasisInterface* katalog, QStringList praefixe);

    const CInfoBasisInterface* gib_katalog() const { return fkatalog; }
    const QStringList& gib_praefixe() const { return fpraefixe; }
    bool ist_ausgeschlossen(const CQString& code) const;

    CQString gib_htmltext(const CQString& code) const override;
    CQString gib_langtext(const CQString& code) const override;
    CQString gib_kurztext(const CQString& code) const override;
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override;
    CInfoPaarListe gib_alle_langtext(bool mit_gruppen) const override;
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override;
    CInfoPaarListe gib_alle_kurztext(bool mit_gruppen) const override;
    bool existiert_code(const CQString& code, bool nur_blatt) const override;

private:
    CInfoPaarListe ohne(CInfoPaarListe liste) const;

    const CInfoBasisInterface* fkatalog;
    QStringList fpraefixe;
};

// The fault-location key prefixes a fault's menus leave out: "950" under
// the network rules from 2020 (also without network), else "945" and
// "955".
QStringList gib_ausgeschlossene_fehlerortpraefixe(const CStoerung& stoerung);

// The record keeps its codes as Latin-1 bytes.
std::string als_latin1(const CQString& text);
CQString aus_latin1(const std::string& text);
