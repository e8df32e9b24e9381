// Key catalogue filled at run time: from one section of a catalogue file,
// as a copy of another catalogue, or from a list handed in.
//
// Entry fields as the file fills them: fcode column 1, flangtext column 0
// (with "  (code)" when the line has a column 2), fkurztext, fhtmltext,
// fzusatztext columns 3 to 5 (column 0 where absent or empty), fmodusflags
// the first four characters of column 2, fkennung column 2 from its fifth
// character on.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cinfobasisinterface.h"

#include <QList>

#include <iosfwd>

class CDynInfoBasis;
using CDynInfoBasisListe = QList<CDynInfoBasis*>;

class CDynInfoBasis : public CObjekt, public CInfoBasisInterface {
public:
    ORV_KLASSE

    // Empty; appended to the registry (not owned by it when null).
    CDynInfoBasis(CDynInfoBasisListe* registry, const CQString& name, int kennungsposition);
    // Copy of the entries of quelle that have no "#" code.
    CDynInfoBasis(CInfoBasisInterface* quelle, const CQString& name);
    explicit CDynInfoBasis(const CQString& name);
    ~CDynInfoBasis() override;

    void ausgabe(std::ostream& os) const override;

    CQString gib_htmltext(const CQString& code) const override;
    CQString gib_langtext(const CQString& code) const override;
    CQString gib_kurztext(const CQString& code) const override;
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override;
    CInfoPaarListe gib_alle_langtext(bool mit_gruppen) const override;
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override;
    CInfoPaarListe gib_alle_kurztext(bool mit_gruppen) const override;
    bool existiert_code(const CQString& code, bool nur_blatt) const override;

    // Appends the rows of the section named as the catalogue. False when the
    // file cannot be opened or a line of the section is malformed; a
    // malformed line is logged with file and line number and skipped.
    bool lese_datei(CQString dateiname);
    // Code of the first entry whose field spalte equals wert: 0 long text,
    // 1 code, 2 fkennung, 3 short text, 4 HTML text, 5 additional text, any
    // other the short text.
    CQString gib_schluessel_zu(const CQString& wert, const int& spalte) const;
    void setze_eintraege(CInfoEintraege eintraege);

    const CQString& gib_name() const { return fname; }
    int gib_kennungsposition() const { return fkennungsposition; }
    const CInfoEintraege& gib_eintraege() const { return feintraege; }

private:
    enum class Ergebnis { gelesen, fehlerhaft, nicht_lesbar };
    Ergebnis lese(const CQString& dateiname);
    bool nimmt_zeile(const CQString& kennung) const;
    const CInfoEintrag* finde(const CQString& code) const;
    CInfoPaarListe liste(const CQString* vater, bool mit_gruppen, bool kurz) const;

    CQString fname;
    int fkennungsposition = 0;
    CInfoEintraege feintraege;

    friend bool lade_katalogdatei(CDynInfoBasisListe* registry, CQString dateiname);
};

// lese_datei for every catalogue of the registry, in order. A malformed line
// spoils only the catalogue whose section holds it; an unopenable file ends
// the pass. False when any read failed or no registry is given.
bool lade_katalogdatei(CDynInfoBasisListe* registry, CQString dateiname);
// First catalogue of that exact name; null when there is none.
CDynInfoBasis* finde_katalog(CDynInfoBasisListe* registry, CQString name);
