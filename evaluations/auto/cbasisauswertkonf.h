// Stored configuration of one evaluation: number, name, sheet, operator,
// voltage group, columns, filters and variations, with its one-line text
// form (elements separated by ";", lists by ","). Job files hold one such
// line per entry; "!" starts a comment.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QStringList>

#include <iosfwd>
#include <utility>

class CBasisAuswertKonf : public CObjekt {
public:
    ORV_KLASSE

    // Marks a number that is not given (evaluation, voltage group).
    static constexpr int kein_wert = 99999999;

    CBasisAuswertKonf(const int& nummer, const CQString& name, const CQString& blatt);
    CBasisAuswertKonf(const CBasisAuswertKonf& other);
    CBasisAuswertKonf& operator=(const CBasisAuswertKonf& other);
    ~CBasisAuswertKonf() override;

    void ausgabe(std::ostream& os) const override;

    int gib_nummer() const { return fnummer; }
    void setze_nummer(const int& nummer) { fnummer = nummer; }
    CQString gib_name() const { return fname; }
    CQString gib_blatt() const { return fblatt; }
    CQString gib_evu() const { return fevu; }
    void setze_evu(const CQString& evu) { fevu = evu; }
    int gib_spg() const { return fspg; }
    void setze_spg(const int& spg) { fspg = spg; }
    int gib_jahr() const { return fjahr; }
    void setze_jahr(const int& jahr) { fjahr = jahr; }
    QList<int> gib_spalten() const { return fspalten; }
    void setze_spalten(const QList<int>& spalten) { fspalten = spalten; }
    QStringList gib_filter() const { return ffilter; }
    void setze_filter(const QStringList& filter) { ffilter = filter; }
    QStringList gib_variationen() const { return fvariationen; }
    void setze_variationen(const QStringList& variationen) { fvariationen = variationen; }
    int gib_awmode() const { return fawmode; }
    void setze_awmode(const int& awmode) { fawmode = awmode; }

private:
    CQString fname;
    CQString fblatt;
    CQString fevu;
    int fspg = kein_wert;
    int fjahr = -1;
    int fnummer = kein_wert;
    QList<int> fspalten;
    QStringList ffilter;
    QStringList fvariationen;
    int fawmode = 0;
};

// A configuration made from its text form (plain or "w" form), owned by
// the caller; null for an empty text and, with a logged warning
// ("Zuwenig Elemente :%1:" / "Fehlende Angaben :%1:"), for an invalid one.
CBasisAuswertKonf* konf_from_string(const CQString& text);

// Reads a configuration file into the list of loaded configurations (which
// it empties first); (accepted, rejected) lines. Each rejected line is
// logged with the file name and its line number.
std::pair<int, int> einlesen(const CQString& dateiname);

// The configurations of the last einlesen; the list does not own them.
QList<CBasisAuswertKonf*>& gib_geladene_konfigurationen();
void merke_konfiguration(CBasisAuswertKonf* konf);

// Stores zeile as the entry of name in the job file (loeschen false) or
// removes the entry (loeschen true). An earlier entry of the name is kept
// as a "! " comment after a time stamp; the file as it was is copied to
// "<job file>_bak" first. A sheet another entry already writes is reported
// in a message box and nothing is stored; files that cannot be read or
// written are reported too. True when every step succeeded.
bool aktualisiere_jobdatei(const CQString& jobdatei, const CQString& name, const CQString& blatt,
                           const CQString& zeile, const bool& loeschen);
// The same operation under the name the result window uses.
bool schreibe_auswertejob(const CQString& jobdatei, const CQString& name, const CQString& blatt,
                          const CQString& zeile, const bool& loeschen);
